// The flight between planets, tick by tick on a fake clock: the "faster"
// offer and its dialog, the streaks' speed, the seconds counter and the one
// arrival request the scripted server receives.
#include "client/world/TransportScr.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "client/net/Cmd.h"
#include "client/net/Controller.h"
#include "client/text/mResources.h"
#include "client/ui/MsgDlg.h"
#include "tests/client/net/MapFixture.h"
#include "tests/support/FakeClock.h"

namespace dispatch {
namespace {

using namespace CLIENT_NS;
using P = testsupport::PayloadWriter;

// One logic tick of 20 ms.
constexpr int kTickMs = 20;

class Transport : public MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    TransportScr::instance.reset();
    ASSERT_TRUE(mResources::faster && mResources::fasterQuestion) << "the pack's texts";
  }
  void TearDown() override {
    TransportScr::instance.reset();
    MapFixture::TearDown();
  }

  // The server's transport command, handled.
  TransportScr& fly(int seconds, int type) {
    dispatch(P().i16(seconds).i8(type).bytes());
    EXPECT_EQ(GameCanvas::currentScreen, TransportScr::instance);
    return TransportScr::gI();
  }
  void dispatch(const Bytes& payload) {
    send(Cmd::TRANSPORT, payload);
    ASSERT_TRUE(flush());
  }
  // One logic tick of the canvas, message reading blocked before it.
  void tick() {
    clock.advance(kTickMs);
    Controller::isStopReadMessage = true;
    canvas().update();
    EXPECT_FALSE(Controller::isStopReadMessage) << "reading resumes every tick";
  }
  // Ticks until the craft has asked to arrive; the ticks it took, or none
  // within the limit.
  std::optional<int> ticksToArrival(int limit = 3000) {
    for (int i = 1; i <= limit; ++i) {
      tick();
      if (TransportScr::gI().transNow) return i;
    }
    return std::nullopt;
  }
  // The arrival requests that reached the server since the last look.
  int arrivals() {
    int n = 0;
    for (const auto& f : requests()) {
      if (f.command != Cmd::TRANSPORT) continue;
      EXPECT_TRUE(f.payload.empty());
      ++n;
    }
    return n;
  }
  static void yes() { TransportScr::gI().perform(TransportScr::ACTION_FASTER_YES, {}); }

  testsupport::FakeClock clock;
};

TEST_F(Transport, FasterIsOfferedOnTheShipToAPlayerHoldingGems) {
  struct Case {
    int type;
    int luong, luongKhoa;
    bool offered;
  };
  const Case cases[] = {
      {0, 1, 0, true}, {0, 0, 1, true}, {0, 0, 0, false}, {1, 50, 50, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " gems " << c.luong << "+" << c.luongKhoa);
    me().luong = c.luong;
    me().luongKhoa = c.luongKhoa;
    const TransportScr& scr = fly(10, c.type);
    ASSERT_EQ(scr.center != nullptr, c.offered);
    if (c.offered) {
      EXPECT_EQ(scr.center->caption, *mResources::faster);
      EXPECT_EQ(scr.center->idAction, TransportScr::ACTION_FASTER);
    }
  }
}

TEST_F(Transport, FasterAsksFirstAndWithoutGemsChangesNothing) {
  me().luong = 1;
  TransportScr& scr = fly(10, 0);
  GameCanvas::keyPressed[CanvasKey::fire()] = true;
  tick();
  EXPECT_EQ(dialogText(), *mResources::fasterQuestion);
  EXPECT_FALSE(scr.isSpeed) << "asked, not yet paid";

  me().luong = 0;  // spent meanwhile
  yes();
  EXPECT_FALSE(scr.isSpeed);
  EXPECT_TRUE(scr.center) << "the offer stays";
  EXPECT_TRUE(GameCanvas::currentDialog);
  scr.perform(TransportScr::ACTION_FASTER_NO, {});
  EXPECT_FALSE(GameCanvas::currentDialog);
  EXPECT_FALSE(scr.isSpeed);

  me().luong = 1;
  scr.perform(TransportScr::ACTION_FASTER, {});
  yes();
  EXPECT_TRUE(scr.isSpeed);
  EXPECT_FALSE(scr.center) << "the offer is taken away";
  EXPECT_FALSE(GameCanvas::currentDialog);
  EXPECT_EQ(arrivals(), 0) << "speeding up sends nothing";
}

TEST_F(Transport, SpedUpTheStreaksReachEightyAndTheCraftArrivesSooner) {
  me().luong = 5;
  fly(10, 0);
  const auto plain = ticksToArrival();
  ASSERT_TRUE(plain);
  int top = 0;
  for (int i = 0; i < 200; ++i) {
    tick();
    top = std::max(top, TransportScr::gI().speed);
  }
  EXPECT_EQ(top, TransportScr::kMaxSpeed);

  TransportScr& scr = fly(10, 0);
  scr.perform(TransportScr::ACTION_FASTER, {});
  yes();
  const auto fast = ticksToArrival();
  ASSERT_TRUE(fast);
  EXPECT_LT(*fast * 3, *plain) << "plain " << *plain << " ticks, sped up " << *fast;
  top = 0;
  for (int i = 0; i < 200; ++i) {
    tick();
    top = std::max(top, scr.speed);
  }
  EXPECT_EQ(top, TransportScr::kMaxFastSpeed);
  EXPECT_EQ(arrivals(), 2) << "one per flight";
}

// The craft crosses half the screen in the flight's seconds, plus the last
// 30 pixels: the request goes out once, however long the screen stays.
TEST_F(Transport, TheArrivalIsAskedForOnceWhenTheShipHasCrossed) {
  TransportScr& scr = fly(4, 0);
  const auto ticks = ticksToArrival();
  ASSERT_TRUE(ticks);
  const int half = GameCanvas::w / 2;
  const int seconds = (4 * (half + TransportScr::kArrivalPastHalf) + half - 1) / half;  // rounded up
  EXPECT_EQ(scr.time, seconds);
  EXPECT_NEAR(*ticks * kTickMs, seconds * 1000, kTickMs);
  for (int i = 0; i < 300; ++i) tick();
  EXPECT_GT(scr.currSpeed, half + TransportScr::kArrivalPastHalf);
  EXPECT_EQ(arrivals(), 1);
}

TEST_F(Transport, TheSpacecraftAdvancesByItselfAndAZeroFlightArrivesAtOnce) {
  const TransportScr& craft = fly(30, 1);
  for (int i = 0; i < 10; ++i) tick();
  EXPECT_EQ(craft.currSpeed, 20);
  EXPECT_EQ(craft.cmx, 0);
  const auto ticks = ticksToArrival();
  ASSERT_TRUE(ticks);
  EXPECT_EQ(10 + *ticks, (GameCanvas::w / 2 + TransportScr::kArrivalPastHalf + 1) / 2);
  EXPECT_EQ(arrivals(), 1);

  for (int seconds : {0, -5}) {
    for (int type : {0, 1}) {
      SCOPED_TRACE(testing::Message() << seconds << " s, type " << type);
      fly(seconds, type);
      EXPECT_EQ(ticksToArrival(1), 1);
      tick();
      EXPECT_EQ(arrivals(), 1);
    }
  }
}

}  // namespace
}  // namespace dispatch
