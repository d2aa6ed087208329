#pragma once
// The new-character questing frame's test fixture: the questing reset (and
// off), a hand-moved clock at time scale 1, beans and a bag with room, a game
// tick no gate takes, the session recorded and the travel controller stood
// in for. The scale and the statics it sets go back when the test ends.
#include <gtest/gtest.h>

#include "client/core/GameCanvas.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "mod/automation/AutoTrainNewAccount.h"
#include "platform/Time.h"
#include "tests/mod/automation/AutoTravelRecorder.h"
#include "tests/mod/support/OwnCharFixture.h"
#include "tests/support/FakeClock.h"

namespace modtest {

using namespace CLIENT_NS;

// A tick that is a multiple of every gate (30 and 60) at time scale 1, and
// one that none takes.
inline constexpr int kEveryGateTick = 600;
inline constexpr int kNoGateTick = 601;

class TrainFrameFixture : public OwnCharFixture {
 protected:
  void SetUp() override {
    OwnCharFixture::SetUp();
    AutoTrainNewAccount::reset();
    savedScale_ = platform::Time::timeScale();
    platform::Time::setTimeScale(1.0f);
    clock.advance(100000);
    GameScr::hpPotion = 10;
    // A bag with room.
    me().arrItemBag.assign(20, nullptr);
    GameCanvas::gameTick = kNoGateTick;
  }
  void TearDown() override {
    AutoTrainNewAccount::reset();
    GameScr::hpPotion = 0;
    GameCanvas::gameTick = 0;
    platform::Time::setTimeScale(savedScale_);
    OwnCharFixture::TearDown();
  }
  // One frame at tick; only its own requests stay recorded.
  void frame(int tick = kNoGateTick) {
    GameCanvas::gameTick = tick;
    session.sent.clear();
    AutoTrainNewAccount::Update();
  }

  testsupport::FakeClock clock;
  AutoTravelRecorder travel;

 private:
  float savedScale_ = 1.0f;
};

}  // namespace modtest
