#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/core/Main.h"
#include "client/core/mScreen.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/Dialog.h"
#include "tests/client/support/Pointer.h"

namespace {
using namespace CLIENT_NS;

struct Recorder : IActionListener {
  std::vector<int> ids;
  void perform(int idAction, const std::any&) override { ids.push_back(idAction); }
};

struct Screen : mScreen {
  int unloads = 0;
  void unLoad() override { ++unloads; }
};

class ScreenBase : public testing::Test {
 protected:
  void SetUp() override {
    savedPC_ = Main::isPC;
    savedW_ = GameCanvas::w;
    savedH_ = GameCanvas::h;
    GameCanvas::w = 240;
    GameCanvas::h = 160;
    GameCanvas::hw = 120;
    GameCanvas::hh = 80;
    Main::isPC = true;
    reset();
    screen = std::make_shared<Screen>();
    screen->left = std::make_shared<Command>("L", &rec, 1, std::any{});
    screen->center = std::make_shared<Command>("C", &rec, 2, std::any{});
    screen->right = std::make_shared<Command>("R", &rec, 3, std::any{});
    screen->switchToMe();
  }
  void TearDown() override {
    reset();
    GameCanvas::currentScreen.reset();
    Main::isPC = savedPC_;
    GameCanvas::w = savedW_;
    GameCanvas::h = savedH_;
  }
  static void reset() {
    pointer::reset();
    GameCanvas::clearKeyPressed();
    GameCanvas::clearKeyHold();
    GameCanvas::currentDialog.reset();
    ChatPopup::currChatPopup.reset();
    ChatTextField::gI().isShow = false;
    ChatTextField::gI().left.reset();
    ChatTextField::gI().right.reset();
  }
  static void tap(int x, int y) {
    pointer::press(x, y);
    pointer::release(x, y);
  }

  bool savedPC_ = true;
  int savedW_ = 0, savedH_ = 0;
  Recorder rec;
  std::shared_ptr<Screen> screen;
};

TEST_F(ScreenBase, SwitchingClearsTheKeysAndUnloadsThePreviousScreen) {
  GameCanvas::keyPressed[CanvasKey::NUM3] = GameCanvas::keyHold[CanvasKey::PAD_LEFT] = true;
  GameCanvas::isPointerJustRelease = true;
  auto next = std::make_shared<Screen>();
  next->switchToMe();
  EXPECT_EQ(GameCanvas::currentScreen, next);
  EXPECT_EQ(screen->unloads, 1);
  EXPECT_EQ(next->unloads, 0);
  EXPECT_FALSE(GameCanvas::keyPressed[CanvasKey::NUM3]);
  EXPECT_FALSE(GameCanvas::keyHold[CanvasKey::PAD_LEFT]);
  EXPECT_FALSE(GameCanvas::isPointerJustRelease);
}

TEST_F(ScreenBase, ReturnOnADesktopRunsTheCentreCommand) {
  GameCanvas::keyPressedz(-5);
  EXPECT_TRUE(GameCanvas::keyPressed[CanvasKey::DESK_FIRE]);
  EXPECT_TRUE(GameCanvas::keyHold[CanvasKey::SELECT]);
  screen->updateKey();
  EXPECT_EQ(rec.ids, std::vector<int>{2});
  EXPECT_FALSE(GameCanvas::keyPressed[CanvasKey::DESK_FIRE]);
}

TEST_F(ScreenBase, FireIndexFollowsTheKeyboardKind) {
  using CK = CanvasKey;
  struct Case {
    bool pc;
    CK::Index index;
    bool runs;
  };
  for (const Case c : {Case{true, CK::DESK_FIRE, true}, Case{true, CK::PAD_FIRE, false},
                       Case{false, CK::PAD_FIRE, true}, Case{false, CK::DESK_FIRE, false}}) {
    rec.ids.clear();
    Main::isPC = c.pc;
    GameCanvas::keyPressed[c.index] = true;
    screen->updateKey();
    EXPECT_EQ(!rec.ids.empty(), c.runs) << "pc " << c.pc << " index " << c.index;
    GameCanvas::clearKeyPressed();
  }
}

TEST_F(ScreenBase, SoftKeysRunInOneTickAndTheChatLineTakesThem) {
  GameCanvas::keyPressed[CanvasKey::DESK_FIRE] = true;
  GameCanvas::keyPressed[CanvasKey::LEFT_SOFT] = GameCanvas::keyPressed[CanvasKey::RIGHT_SOFT] = true;
  screen->updateKey();
  EXPECT_EQ(rec.ids, (std::vector<int>{2, 1, 3}));

  rec.ids.clear();
  ChatTextField& chat = ChatTextField::gI();
  chat.isShow = true;
  chat.left = std::make_shared<Command>("send", &rec, 41, std::any{});
  GameCanvas::keyPressed[CanvasKey::LEFT_SOFT] = GameCanvas::keyPressed[CanvasKey::RIGHT_SOFT] = true;
  screen->updateKey();
  EXPECT_EQ(rec.ids, std::vector<int>{41}) << "the chat line has no right command: nothing runs";
  EXPECT_FALSE(GameCanvas::keyPressed[CanvasKey::RIGHT_SOFT]);
}

TEST_F(ScreenBase, ATapOnTheBarRunsTheCommandOfItsSlot) {
  struct Case {
    int x, y;
    std::vector<int> ran;
  };
  // Slots are 68 wide, y 129..165: left from 0, centre from 86, right from 172.
  const Case cases[] = {
      {0, 129, {1}}, {68, 160, {1}},  {86, 140, {2}}, {154, 140, {2}},
      {172, 150, {3}}, {239, 159, {3}}, {77, 150, {}},  {10, 128, {}},
  };
  for (const Case& c : cases) {
    rec.ids.clear();
    tap(c.x, c.y);
    screen->updateKey();
    EXPECT_EQ(rec.ids, c.ran) << c.x << "," << c.y;
    pointer::reset();
  }
}

TEST_F(ScreenBase, OnlyAReleasedClickCounts) {
  pointer::press(100, 150);
  EXPECT_FALSE(mScreen::getCmdPointerLast(screen->center));
  EXPECT_EQ(mScreen::keyTouch, 1) << "the held slot is marked";
  pointer::drag(120, 150);  // more than 9 units: no longer a click
  pointer::release(120, 150);
  screen->updateKey();
  EXPECT_TRUE(rec.ids.empty());
  EXPECT_FALSE(mScreen::getCmdPointerLast(nullptr));
}

TEST_F(ScreenBase, ACommandWithItsOwnPlaceIsTestedThere) {
  auto button = std::make_shared<Command>("B", &rec, 9, std::any{}, 20, 30);
  screen->center = button;
  tap(100, 150);  // the centre slot
  EXPECT_FALSE(mScreen::getCmdPointerLast(button));
  tap(25, 35);
  EXPECT_TRUE(mScreen::getCmdPointerLast(button));
}

TEST_F(ScreenBase, WhileASpeechBubbleIsOpenTheCentreSlotTakesAnyCommand) {
  auto other = std::make_shared<Command>("O", &rec, 7, std::any{});
  tap(120, 150);
  EXPECT_FALSE(mScreen::getCmdPointerLast(other));
  ChatPopup::currChatPopup = std::make_shared<ChatPopup>();
  EXPECT_TRUE(mScreen::getCmdPointerLast(other));
}

TEST_F(ScreenBase, WhileADialogIsOpenTheSlotsBelongToIt) {
  auto dlg = std::make_shared<Dialog>();
  dlg->center = std::make_shared<Command>("ok", &rec, 50, std::any{});
  GameCanvas::currentDialog = dlg;
  tap(120, 150);
  EXPECT_FALSE(mScreen::getCmdPointerLast(screen->center));
  EXPECT_EQ(mScreen::keyTouch, 1) << "marked whatever command is asked about";
  EXPECT_TRUE(mScreen::getCmdPointerLast(dlg->center));
  // No left command in the dialog: the left slot is not tested.
  mScreen::keyTouch = -1;
  tap(10, 150);
  EXPECT_FALSE(mScreen::getCmdPointerLast(screen->left));
  EXPECT_EQ(mScreen::keyTouch, -1);
  // The right slot also takes the chat line's right command.
  dlg->right = std::make_shared<Command>("no", &rec, 51, std::any{});
  ChatTextField::gI().right = std::make_shared<Command>("x", &rec, 52, std::any{});
  tap(200, 150);
  EXPECT_TRUE(mScreen::getCmdPointerLast(ChatTextField::gI().right));
  EXPECT_FALSE(mScreen::getCmdPointerLast(screen->right));
}

}  // namespace
