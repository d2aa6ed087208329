// The game screen's touch hook: the skill bar, and the chat button and hover
// codes of an offline map.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/core/Main.h"
#include "client/core/mScreen.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/Command.h"
#include "client/world/GameScr.h"
#include "client/world/Mob.h"
#include "client/world/MovePoint.h"
#include "client/world/Skill.h"
#include "client/world/TileMap.h"
#include "mod/hooks/GameEvents.h"
#include "tests/mod/support/Items.h"
#include "tests/mod/support/OwnCharFixture.h"

namespace {

using namespace CLIENT_NS;
using Skills = std::vector<std::shared_ptr<Skill>>;

// An offline map and an ordinary one.
constexpr int kOfflineMap = 21;
constexpr int kOrdinaryMap = 5;
// Hover code left by an earlier frame, to see it kept.
constexpr int kEarlierKey = 77;

class TouchHook : public modtest::OwnCharFixture {
 public:
  void SetUp() override {
    OwnCharFixture::SetUp();
    GameScr::xC = 200;
    GameScr::yC = 0;
    GameScr::gW = 400;
    GameScr::gH = 300;
    GameScr::setTouchBtn();
    learntSkills.clear();
    for (int i = 0; i < 6; ++i) learntSkills.push_back(modtest::learnt(i + 1));
    me().cHP = 100;
    me().statusMe = Char::A_STAND;
    screen().selectedIndexSkill = screen().keyTouchSkill = -1;
    mScreen::keyMouse = mScreen::keyTouch = kEarlierKey;
  }
  void TearDown() override {
    GameScr::keySkill.clear();
    GameScr::onScreenSkill.clear();
    GameScr::gI().mobCapcha.reset();
    GameScr::gI().cmdMenu.reset();
    GameCanvas::isTouchControl = false;
    Main::isPC = true;
    ChatTextField::gI().isShow = false;
    GameCanvas::clearAllPointerEvent();
    GameCanvas::isPointerDown = false;
    mScreen::keyMouse = mScreen::keyTouch = -1;
    OwnCharFixture::TearDown();
  }
  static GameScr& screen() { return GameScr::gI(); }
  std::shared_ptr<Skill> skill(int i) const { return learntSkills[static_cast<size_t>(i)].skill; }
  // A bar of n slots holding skill(i) in the listed slots.
  Skills bar(size_t n, std::vector<int> filled) const {
    Skills out(n);
    for (int i : filled) out[static_cast<size_t>(i)] = skill(i);
    return out;
  }
  // The pointer held at (x, y); with click also just let go after a click.
  static void pointer(int x, int y, bool click) {
    GameCanvas::px = GameCanvas::pxMouse = x;
    GameCanvas::py = GameCanvas::pyMouse = y;
    GameCanvas::isPointerDown = !click;
    GameCanvas::isPointerJustRelease = GameCanvas::isPointerClick = click;
    GameCanvas::isPointerJustDown = true;
  }
  static void onSlot(int i, bool click) {
    const auto s = GameScr::skillSlot(i);
    pointer(s.x + s.w / 2, s.y + s.h / 2, click);
  }

  std::vector<modtest::LearntSkill> learntSkills;
};

TEST_F(TouchHook, TheSkillBarTakesThePointerAndSelectsTheClickedSlot) {
  // With the bar's corner at x 200, slots 0-4 are the column at x 174 (y 40,
  // 66, ...), slots 5-9 the one at x 148; each 24 wide.
  struct Case {
    std::string name;
    std::function<void(TouchHook&)> arrange;
    std::function<void()> point;
    bool consumed;
    int selected;  // selectedIndexSkill, -1 untouched
    int myskill;   // the index of the skill now selected, -1 none
  };
  const auto onScreen01 = [](TouchHook& t) { GameScr::onScreenSkill = t.bar(5, {0, 1}); Main::isPC = false; };
  const Case cases[] = {
      {"a slot clicked", onScreen01, [] { onSlot(1, true); }, true, 1, 1},
      // Slot 0 ends at y 64, slot 1 starts at 66.
      {"between two slots", onScreen01, [] { pointer(184, 65, true); }, true, -1, -1},
      {"left of the bar", onScreen01, [] { pointer(150, 50, true); }, false, -1, -1},
      {"above the bar's margin", onScreen01, [] { pointer(184, 34, true); }, false, -1, -1},
      {"inside the top margin", onScreen01, [] { pointer(184, 36, true); }, true, -1, -1},
      {"an empty bar", [](TouchHook&) { GameScr::onScreenSkill = Skills(5); Main::isPC = false; },
       [] { onSlot(0, true); }, false, -1, -1},
      {"dead", [&](TouchHook& t) { onScreen01(t); Char::myCharz()->isDie = true; }, [] { onSlot(1, true); }, false, -1, -1},
      {"no hit points", [&](TouchHook& t) { onScreen01(t); Char::myCharz()->cHP = 0; }, [] { onSlot(1, true); }, false, -1, -1},
      {"lying dead", [&](TouchHook& t) { onScreen01(t); Char::myCharz()->statusMe = Char::A_DEAD; }, [] { onSlot(1, true); },
       false, -1, -1},
      {"charging", [&](TouchHook& t) { onScreen01(t); Char::myCharz()->isStandAndCharge = true; }, [] { onSlot(1, true); },
       false, -1, -1},
      {"a captcha shown", [&](TouchHook& t) { onScreen01(t); screen().mobCapcha = std::make_shared<Mob>(); },
       [] { onSlot(1, true); }, false, -1, -1},
      // A keyboard bounds the bar by the key skills but tests the touch slots:
      // slot 5 is inside only because key slot 5 holds a skill, and picks it.
      {"keyboard: key bar bounds, key skill chosen",
       [](TouchHook& t) { GameScr::keySkill = t.bar(10, {0, 5}); GameScr::onScreenSkill = t.bar(10, {0}); },
       [] { onSlot(5, true); }, true, 5, 5},
      {"touch: the same slot is off the bar",
       [](TouchHook& t) {
         Main::isPC = false;
         GameScr::keySkill = t.bar(10, {0, 5});
         GameScr::onScreenSkill = t.bar(5, {0});
       },
       [] { onSlot(5, true); }, false, -1, -1},
      // Fewer touch slots than the key bar shows: slot 5 has no touch slot.
      {"keyboard: no touch slot under the pointer",
       [](TouchHook& t) { GameScr::keySkill = t.bar(10, {0, 5}); GameScr::onScreenSkill = t.bar(2, {0}); },
       [] { onSlot(5, true); }, true, -1, -1},
      {"touch control on an ordinary map",
       [&](TouchHook& t) { onScreen01(t); GameCanvas::isTouchControl = true; TileMap::mapID = kOrdinaryMap; },
       [] { onSlot(1, true); }, false, -1, -1},
      {"touch control on an offline map",
       [&](TouchHook& t) { onScreen01(t); GameCanvas::isTouchControl = true; TileMap::mapID = kOfflineMap; },
       [] { onSlot(1, true); }, true, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    c.arrange(*this);
    c.point();
    EXPECT_EQ(GameEvents::OnUpdateTouchGameScr(screen()), c.consumed);
    EXPECT_EQ(screen().selectedIndexSkill, c.selected);
    EXPECT_EQ(me().myskill, c.myskill < 0 ? nullptr : skill(c.myskill));
    // Only a slot under the pointer uses the press up; the rest of the bar
    // just keeps the client's touch control off it.
    EXPECT_EQ(GameCanvas::isPointerJustDown, c.selected < 0);
    if (c.selected >= 0) {
      EXPECT_FALSE(GameCanvas::isPointerJustRelease || GameCanvas::isPointerClick) << "the click is used up";
    }
  }
}

TEST_F(TouchHook, AHeldSlotIsMarkedAndTheWorldDoesNotSeeThePress) {
  Main::isPC = false;
  GameScr::onScreenSkill = bar(5, {0, 1, 2});
  screen().isPointerDowning = true;
  onSlot(2, false);
  EXPECT_TRUE(GameEvents::OnUpdateTouchGameScr(screen()));
  EXPECT_EQ(screen().keyTouchSkill, 2);
  EXPECT_EQ(screen().selectedIndexSkill, -1) << "nothing is chosen before the release";
  EXPECT_EQ(me().myskill, nullptr);
  EXPECT_FALSE(GameCanvas::isPointerJustDown || screen().isPointerDowning) << "the world must not see the press";
}

TEST_F(TouchHook, AnOfflineMapSetsTheHoverCodeOfItsTouchTargets) {
  GameCanvas::isTouchControl = true;
  TileMap::mapID = kOfflineMap;
  auto menu = std::make_shared<Command>("menu", 0, 100, 200);
  menu->w = 60;
  menu->h = 20;
  const auto chat = GameScr::chatButton(), fire = GameScr::fireButton();
  struct Case {
    std::string name;
    int x, y;
    bool hasMenu, dead;
    int code;
  };
  const Case cases[] = {
      {"chat button", chat.x + 1, chat.y + 1, true, false, 15},
      {"chat button while dead", chat.x + 1, chat.y + 1, true, true, 15},
      {"fire button", fire.x + 1, fire.y + 1, true, false, 5},
      {"fire button while dead", fire.x + 1, fire.y + 1, true, true, kEarlierKey},
      {"menu, left half", 110, 210, true, false, 1},
      {"menu, left half while dead", 110, 210, true, true, 1},
      {"menu, right half", 150, 210, true, false, -1},
      {"no menu command", 110, 210, false, false, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    mScreen::keyMouse = kEarlierKey;
    screen().cmdMenu = c.hasMenu ? menu : nullptr;
    me().statusMe = c.dead ? Char::A_DEAD : Char::A_STAND;
    // Hovering only: no press anywhere.
    GameCanvas::pxMouse = c.x;
    GameCanvas::pyMouse = c.y;
    GameCanvas::isPointerDown = GameCanvas::isPointerJustRelease = false;
    GameEvents::OnUpdateTouchGameScr(screen());
    EXPECT_EQ(mScreen::keyMouse, c.code);
  }
}

TEST_F(TouchHook, TheOfflineChatButtonOpensTheChatLineOnRelease) {
  GameCanvas::isTouchControl = true;
  TileMap::mapID = kOfflineMap;
  me().currentMovePoint = std::make_shared<MovePoint>(10, 10);
  const auto chat = GameScr::chatButton();

  pointer(chat.x + 2, chat.y + 2, false);
  EXPECT_TRUE(GameEvents::OnUpdateTouchGameScr(screen()));
  EXPECT_EQ(mScreen::keyTouch, 15);
  EXPECT_FALSE(GameCanvas::isPointerJustDown);
  EXPECT_FALSE(ChatTextField::gI().isShow) << "a press alone opens nothing";
  EXPECT_NE(me().currentMovePoint, nullptr);

  pointer(chat.x + 2, chat.y + 2, true);
  EXPECT_TRUE(GameEvents::OnUpdateTouchGameScr(screen()));
  EXPECT_TRUE(ChatTextField::gI().isShow);
  EXPECT_EQ(me().currentMovePoint, nullptr) << "the walk in progress stops";
  EXPECT_FALSE(GameCanvas::isPointerClick || GameCanvas::isPointerJustRelease) << "every pointer event is cleared";

  // On an ordinary map the client's own touch control has the button.
  ChatTextField::gI().isShow = false;
  TileMap::mapID = kOrdinaryMap;
  pointer(chat.x + 2, chat.y + 2, true);
  EXPECT_FALSE(GameEvents::OnUpdateTouchGameScr(screen()));
  EXPECT_FALSE(ChatTextField::gI().isShow);
}

}  // namespace
