#pragma once
// The boss list's tests: the own character in a small world with a recording
// session, a clock the test moves, the list and the panel as at start, and
// travel whose worker is held (it is switched on but never runs).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/core/Main.h"
#include "client/net/Cmd.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/TileMap.h"
#include "mod/overlays/Boss.h"
#include "mod/travel/ZiviController.h"
#include "tests/mod/support/OwnCharFixture.h"
#include "tests/mod/support/WorkerHarness.h"
#include "tests/support/FakeClock.h"

namespace bosstest {

using namespace CLIENT_NS;

class BossFixture : public modtest::OwnCharFixture {
 protected:
  void SetUp() override {
    OwnCharFixture::SetUp();
    harness.hold = true;
    Boss::Reset();
    TileMap::zoneID = 0;
    me().cName = "tester";
    me().charID = 1;
    me().cHP = 100;
    GameScr::gI().zones.clear();
    GameScr::gI().numPlayer.clear();
    GameScr::gI().maxPlayer.clear();
    // The clock starts well past the tap cool-down.
    clock.advance(10'000);
  }
  void TearDown() override {
    // Held workers run once and end: their trip is over.
    ZiviController::gI().finishZivi();
    harness.hold = false;
    harness.release();
    harness.joinAll();
    Boss::Reset();
    GameScr::gI().zones.clear();
    TileMap::zoneID = 0;
    OwnCharFixture::TearDown();
  }

  // A character of the zone.
  static std::shared_ptr<Char> addChar(const std::string& name, int id, int x = 100, int y = 200) {
    auto c = std::make_shared<Char>();
    c->cName = name;
    c->charID = id;
    c->cx = x;
    c->cy = y;
    c->cHP = 100;
    GameScr::vCharInMap.addElement(c);
    return c;
  }
  // A living entry in map `map` (its id resolved from the map names).
  static std::shared_ptr<Boss> listed(const std::string& line) {
    Boss::AddBoss(line);
    return Boss::listBosses.empty() ? nullptr : Boss::listBosses.back();
  }
  // The zone list the game screen holds: zone numbers with players and
  // capacities.
  static void zoneTable(std::vector<int> zones, std::vector<int> players, std::vector<int> capacity) {
    auto& scr = GameScr::gI();
    scr.zones = std::move(zones);
    scr.numPlayer = std::move(players);
    scr.maxPlayer = std::move(capacity);
  }
  // The zone-change requests sent so far, by zone.
  std::vector<int> zoneRequests() const {
    std::vector<int> out;
    for (size_t i = 0; i < session.sent.size(); ++i) {
      if (session.sent[i].command == Cmd::CHANGE_ZONE) out.push_back(static_cast<int8_t>(payload(i).at(0)));
    }
    return out;
  }
  int zoneListRequests() const {
    int n = 0;
    for (const auto& m : session.sent) n += m.command == Cmd::OPEN_UI_ZONE ? 1 : 0;
    return n;
  }
  std::string lastInfo() const {
    const auto lines = infoLines();
    return lines.empty() ? "" : lines.back();
  }

  testsupport::FakeClock clock;
  modtest::WorkerHarness harness;
};

}  // namespace bosstest
