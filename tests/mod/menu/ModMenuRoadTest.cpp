// The mod menu against the scripted world: the button beside the game
// screen's own controls, and the menu's chat commands.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>

#include "client/core/GameCanvas.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/Command.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/TField.h"
#include "mod/foundation/Utils.h"
#include "mod/menu/CustomPanelMenu.h"
#include "mod/menu/ModMenuItemValues.h"
#include "mod/menu/ModMenuMain.h"
#include "tests/client/world/InWorldFixture.h"

namespace {

using namespace CLIENT_NS;
using K = platform::KeyCode;

// Plays the menu in a running client: each test enters the scripted world, waits for the button,
// sends taps, keys or chat lines, and runs frames until the page or a setting has changed. Results
// are read from the second panel and from static menu state, which is dropped after each test.
// Waits are bounded by a frame count, so a step that does not happen fails there. An ASSERT inside
// a helper ends that helper alone, and the test goes on after it.
class ModMenuRoad : public road::InWorldFixture {
 protected:
  void SetUp() override {
    InWorldFixture::SetUp();
    useTestClock();
  }
  void TearDown() override {
    // Left on, the flag would give the next test a fourth tab where it expects three.
    ModMenuMain::IsAdminSession = false;
    ModMenuMain::modMenuItemBools.reset();
    ModMenuMain::modMenuItemValues.reset();
    ModMenuMain::modMenuItemFunctions.reset();
    ModMenuMain::modMenuItemDeveloperFunctions.reset();
    // The button goes together with the lists, because making the button is what fills them.
    ModMenuMain::cmdOpenModMenu.reset();
    InWorldFixture::TearDown();
  }
  static bool pageShown() {
    const auto& p = GameCanvas::panel2;
    // The second panel can hold other pages, so being shown is not enough; the type has to match
    // too.
    return p && p->isShow && p->type == CustomPanelMenu::TYPE;
  }
  // A line typed into the chat line and sent.
  void say(const std::string& line) {
    // The chat line takes one line a second.
    clock->advance(1100);
    auto& chat = ChatTextField::gI();
    // Return opens the line when it is closed but sends when it is open, so it is pressed here
    // only if needed.
    if (!chat.isShow) press(K::Return);
    ASSERT_TRUE(run([&] { return chat.isShow; }, 50)) << "no chat line";
    chat.tfChat->setText(line);
    press(K::Return);
    // A sent line may either close the chat line or leave it open and empty; both count.
    ASSERT_TRUE(run([&] { return !chat.isShow || chat.tfChat->getText().empty(); }, 50)) << "the line was not sent";
  }
  // The page closed once its opening delay has run out.
  void closePage() {
    // The opening delay has to be over before the page is hidden, and the second wait makes sure a
    // later check does not see this page again.
    ASSERT_TRUE(run([] { return GameCanvas::panel2->timeShow <= 0; }, 100));
    GameCanvas::panel2->hideNow();
    ASSERT_TRUE(run([] { return !pageShown(); }, 50));
  }
};

TEST_F(ModMenuRoad, AClickBesideTheButtonOpensThePageAndTheCharacterStaysWhereItIs) {
  enterWorld();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(run([] { return ModMenuMain::cmdOpenModMenu != nullptr; }, 100)) << "no menu button";
  const auto button = ModMenuMain::cmdOpenModMenu;
  const int y = button->y + button->h / 2;
  // One pixel inside the left limit of the button's reach: for a 20 wide button at 300 this is 300
  // - 30 + 1 = 271.
  const int x = button->x - button->w * 3 / 2 + 1;

  // The chat line covers the button: the click reaches the world.
  press(K::Return);
  ASSERT_TRUE(run([] { return ChatTextField::gI().isShow; }, 50));
  tap(x, y);
  EXPECT_FALSE(pageShown());
  ChatTextField::gI().close();
  frame();

  // Noted after the first tap, which was meant for the world, so only the second tap is judged.
  const int cx = me().cx, cy = me().cy;
  tap(x, y);
  ASSERT_TRUE(run([] { return pageShown(); }, 50)) << "the page did not open";
  EXPECT_EQ(GameCanvas::panel2->currentTabName.size(), 3u);
  // Sixty frames give a walk time to show, should the tap have started one.
  for (int i = 0; i < 60; ++i) frame();
  EXPECT_EQ(me().cx, cx) << "the character walked to the click";
  EXPECT_EQ(me().cy, cy);
  EXPECT_EQ(me().currentMovePoint, nullptr);
}

TEST_F(ModMenuRoad, ATappedNumberRowTakesItsAnswerFromThePrompt) {
  enterWorld();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(run([] { return ModMenuMain::cmdOpenModMenu != nullptr; }, 100)) << "no menu button";
  ASSERT_TRUE(ModMenuMain::modMenuItemValues);
  // The catalogue's character speed row, fifth on the number tab.
  constexpr int kSpeedRow = 4;
  ASSERT_GT(ModMenuMain::modMenuItemValues->size(), static_cast<size_t>(kSpeedRow));
  // Ties the fixed row number to the setting, so a reordered catalogue fails here and not at a
  // puzzling tap further down.
  ASSERT_EQ((*ModMenuMain::modMenuItemValues)[kSpeedRow]->ID(), "Set_MyCharSpeed");
  const int savedSpeed = Utils::myCharSpeed;
  // The start value 5 has to appear in the prompt, and the answer 7 differs from it, so the change
  // can be told.
  Utils::myCharSpeed = 5;

  tap(*ModMenuMain::cmdOpenModMenu);
  ASSERT_TRUE(run([] { return pageShown(); }, 50)) << "the page did not open";
  const auto page = GameCanvas::panel2;
  // The taps below are worked out from the panel's resting position, so it must have finished
  // sliding and its opening delay must be over.
  ASSERT_TRUE(run([&] { return page->cmx == page->cmtoX && page->timeShow <= 0; }, 100)) << "the page did not slide in";
  // The middle of the second tab: one full tab width plus half of another from where the tabs
  // start.
  tap(page->startTabPos + page->TAB_W + page->TAB_W / 2, 64);
  ASSERT_TRUE(run([&] { return page->currentTabIndex == ModMenuMain::TAB_VALUES; }, 20)) << "no number tab";
  // The middle of row 4 in an unscrolled list, four and a half row heights below yScroll.
  tap(page->xScroll + 30, page->yScroll + kSpeedRow * page->ITEM_HEIGHT + page->ITEM_HEIGHT / 2);
  ASSERT_TRUE(run([&] { return page->chatTField && page->chatTField->isShow; }, 50)) << "no prompt";
  const auto prompt = page->chatTField;
  EXPECT_EQ(prompt->tfChat->getText(), "5");

  prompt->tfChat->setText("7");
  ASSERT_TRUE(prompt->left);
  tap(*prompt->left);
  // The outcome is kept and asserted later, because a failing ASSERT would return before the
  // static speed is put back.
  const bool taken = run([&] { return Utils::myCharSpeed == 7; }, 50);
  Utils::myCharSpeed = savedSpeed;
  ASSERT_TRUE(taken) << "the answer was not taken";
  EXPECT_FALSE(prompt->isShow);
}

TEST_F(ModMenuRoad, TheMenuCommandsOpenThePageAndTheAdministratorCommandFlipsBackWhenGivenTwice) {
  enterWorld();
  ASSERT_FALSE(HasFatalFailure());
  say("menu");
  ASSERT_TRUE(run([] { return pageShown(); }, 100)) << "\"menu\" opened no page";
  EXPECT_EQ(GameCanvas::panel2->currentTabName.size(), 3u);
  closePage();

  const std::string keyword = ModMenuMain::adminCommandKeyword();
  // The flag starts off, so this "on" sets it; the same line further down flips it back, and the
  // name alone then has to give the fourth tab.
  say(keyword + " on");
  EXPECT_TRUE(ModMenuMain::IsAdminSession);
  say("m");
  ASSERT_TRUE(run([] { return pageShown(); }, 100)) << "\"m\" opened no page";
  EXPECT_EQ(GameCanvas::panel2->currentTabName.size(), 4u) << "the developer tab";
  closePage();
  say(keyword + " on");
  EXPECT_FALSE(ModMenuMain::IsAdminSession);

  // The own character named as an administrator, in other letter case.
  std::string name = ModMenuMain::adminNames().back();
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  me().cName = name;
  say("menu");
  ASSERT_TRUE(run([] { return pageShown(); }, 100));
  EXPECT_EQ(GameCanvas::panel2->currentTabName.size(), 4u);
}

}  // namespace
