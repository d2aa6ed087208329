#pragma once
// The new-character quest steps' test fixtures: one step per table case,
// keyed by quest, index, race, map and power, and a fixture for the steps
// that read the open menu and the own position. Both record the session and
// stand in for the travel controller.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "client/core/GameCanvas.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/Command.h"
#include "client/ui/IActionListener.h"
#include "client/world/Char.h"
#include "client/world/Task.h"
#include "client/world/TileMap.h"
#include "mod/automation/AutoTrainNewAccount.h"
#include "tests/mod/automation/AutoTravelRecorder.h"
#include "tests/mod/support/OwnCharFixture.h"
#include "tests/support/FakeClock.h"

namespace modtest {

using namespace CLIENT_NS;

inline constexpr int kFullWindow = std::numeric_limits<int>::max();
inline constexpr int kNone = -1;

struct QuestCase {
  const char* what;
  int quest, index, race, map;
  bool travelActing;
  // Expected: the trip started (kNone: none), the fight flag, the window,
  // the NPC whose menu was opened (kNone: none).
  int trip;
  bool fight;
  int minHp, maxHp;
  int menu;
  // The power, whether the free charm was taken, and the HP threshold
  // expected afterwards (none: not checked).
  int64_t power = 0;
  bool charmTaken = false;
  std::optional<int> myMinHp = std::nullopt;
};

class QuestStepTest : public OwnCharFixture, public testing::WithParamInterface<QuestCase> {
 protected:
  void SetUp() override {
    OwnCharFixture::SetUp();
    AutoTrainNewAccount::reset();
  }
  void TearDown() override {
    AutoTrainNewAccount::reset();
    OwnCharFixture::TearDown();
  }
  testsupport::FakeClock clock;
  AutoTravelRecorder travel;
};

// A menu entry's listener that counts the runs of its action.
struct CountingListener : IActionListener {
  int runs = 0;
  void perform(int, const std::any&) override { ++runs; }
};

class QuestMenuFixture : public OwnCharFixture {
 protected:
  void SetUp() override {
    OwnCharFixture::SetUp();
    AutoTrainNewAccount::reset();
    mapSize(2000, 1000);
    closeMenu();
    Char::chatPopup.reset();
  }
  void TearDown() override {
    closeMenu();
    Char::chatPopup.reset();
    AutoTrainNewAccount::reset();
    OwnCharFixture::TearDown();
  }
  static void closeMenu() {
    GameCanvas::menu.showMenu = false;
    GameCanvas::menu.menuItems.removeAllElements();
  }
  static void questAt(int quest, int index, int race, int map, int x, int y) {
    me().cgender = race;
    me().taskMaint = std::make_shared<Task>();
    me().taskMaint->taskId = quest;
    me().taskMaint->index = index;
    TileMap::mapID = map;
    me().cx = x;
    me().cy = y;
  }
  // The menu shown with these captions, under an NPC's speech.
  void showMenu(std::initializer_list<std::string> captions) {
    GameCanvas::menu.menuItems.removeAllElements();
    for (const auto& c : captions) {
      GameCanvas::menu.menuItems.addElement(std::make_shared<Command>(c, &listener, 1, std::any()));
    }
    GameCanvas::menu.showMenu = true;
    Char::chatPopup = std::make_shared<ChatPopup>();
  }
  testsupport::FakeClock clock;
  AutoTravelRecorder travel;
  CountingListener listener;
};

}  // namespace modtest
