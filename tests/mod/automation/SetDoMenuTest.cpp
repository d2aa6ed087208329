// The set menu, the disciple's wear menu, the race checks before wearing and
// clear-all with its yes/no dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/text/mResources.h"
#include "client/ui/Command.h"
#include "client/ui/Dialog.h"
#include "client/world/Char.h"
#include "mod/automation/SetDo.h"
#include "mod/foundation/ChatCommandHandler.h"
#include "mod/foundation/MenuBuilder.h"
#include "tests/mod/automation/SetDoFixture.h"
#include "tests/mod/support/CommandFixture.h"
#include "tests/mod/support/MenuEntries.h"
#include "tests/mod/support/WorkerHarness.h"

namespace {

using namespace CLIENT_NS;
using modtest::captions;
using modtest::choose;
using modtest::gear;

// Builds the set menus from sets put in memory and checks their captions and speech text, or runs
// an entry with choose and checks what follows. SetDo's list, the own character and GameCanvas's
// menu and dialog are static state shared by the tests, so SetUp starts from a fresh character and
// TearDown closes what a test left open. The state member clears the sets when the fixture is made
// and again when it goes.
class SetDoMenu : public modtest::CommandFixture {
 protected:
  void SetUp() override {
    CommandFixture::SetUp();
    *Char::myCharz() = Char();
    Char::myCharz()->me = true;
  }
  void TearDown() override {
    GameCanvas::currentDialog.reset();
    GameCanvas::menu.showMenu = false;
    GameCanvas::menu.menuItems.removeAllElements();
    CommandFixture::TearDown();
  }
  // n unnamed sets, set i holding an item named "I<i>".
  static void sets(int n) {
    // Adds to the sets already there, so a caller that wants exactly n must start from an empty
    // list.
    for (int i = 0; i < n; ++i) SetDo::AddSet("", std::vector{gear("I" + std::to_string(i + 1), 0)});
  }

  modtest::SetDoState state;
  modtest::WorkerHarness workers;
};

TEST_F(SetDoMenu, NoSetsOffersOnlyThePage) {
  Char::myCharz()->havePet = true;
  const auto menu = SetDo::BuildMenu();
  EXPECT_EQ(menu->chatPopup, "Bạn đã lưu 0 set đồ.");
  EXPECT_EQ(captions(*menu), std::vector<std::string>{"Mở danh sách set đồ"});
}

TEST_F(SetDoMenu, SixSetsShowFiveAndTheRestAsDots) {
  sets(6);
  // Naming set 2 shows that labels still count by position: the next set stays 3, not 2.
  SetDo::setDos[1]->Name = "Farm";
  // Kind 1 differs from the kind 0 of I1, so the set gains a second entry instead of replacing the
  // first, and its line reads "I1, Pants".
  SetDo::setDos[0]->AddOrReplaceItem(gear("Pants", 1));
  struct Case {
    bool havePet;
    std::vector<std::string> entries;
  };
  const std::vector<std::string> wear = {"Mặc set\n1", "Mặc set\nFarm", "Mặc set\n3", "Mặc set\n4", "Mặc set\n5"};
  auto withPet = wear, withoutPet = wear;
  withPet.insert(withPet.end(), {"Mặc cho\nđệ tử", "Mở danh sách set đồ", "Xoá hết\nset đồ\nđã lưu"});
  withoutPet.insert(withoutPet.end(), {"Mở danh sách set đồ", "Xoá hết\nset đồ\nđã lưu"});
  // Having a disciple adds one entry between the wear entries and the page entry; the speech text
  // is the same in both rounds.
  for (const auto& c : {Case{true, withPet}, Case{false, withoutPet}}) {
    Char::myCharz()->havePet = c.havePet;
    const auto menu = SetDo::BuildMenu();
    EXPECT_EQ(captions(*menu), c.entries) << c.havePet;
    EXPECT_EQ(menu->chatPopup,
              "Bạn đã lưu 6 set đồ.\nSet 1: I1, Pants\nSet Farm: I2\nSet 3: I3\nSet 4: I4\nSet 5: I5\n...");
  }
  const auto pet = SetDo::BuildMenuPetSet();
  EXPECT_EQ(captions(*pet), (std::vector<std::string>{"Mặc cho\nđệ set\n1", "Mặc cho\nđệ set\nFarm",
                                                      "Mặc cho\nđệ set\n3", "Mặc cho\nđệ set\n4",
                                                      "Mặc cho\nđệ set\n5"}));
  EXPECT_EQ(pet->chatPopup, SetDo::BuildMenu()->chatPopup);
}

TEST_F(SetDoMenu, TheChatCommandOpensTheMenuWithItsBubble) {
  sets(1);
  ASSERT_TRUE(ChatCommandHandler::handleChatText("set"));
  ASSERT_TRUE(GameCanvas::menu.showMenu);
  // Stops the test before elementAt(0) would read from an empty menu.
  ASSERT_GE(GameCanvas::menu.menuItems.size(), 1);
  EXPECT_EQ(GameCanvas::menu.menuItems.elementAt(0)->caption, "Mặc set\n1");
}

TEST_F(SetDoMenu, AnotherRacesItemBlocksWearingWithItsMessage) {
  Char::myCharz()->cgender = 0;
  // The shirt is for race 1 while the character is of race 0, which is enough to refuse the whole
  // set.
  SetDo::AddSet("", std::vector{gear("Sylva shirt", 0, 1)});
  choose(*SetDo::BuildMenu(), "Mặc set\n1");
  EXPECT_EQ(lastInfo(), "Set có chứa đồ khác hệ!");
  // No worker started and nothing sent: the race check comes before any wearing begins.
  EXPECT_EQ(workers.spawned(), 0);
  EXPECT_TRUE(session.sent.empty());
}

TEST_F(SetDoMenu, ClearAllAsksFirst) {
  // The "no" round runs first and must end with Reset, since its five sets survive and the next
  // sets(5) would make ten.
  for (const bool yes : {false, true}) {
    sets(5);
    // A scrolled window makes the difference visible: "yes" takes the offset back to 0, "no"
    // leaves it at 2.
    SetDo::offset = 2;
    choose(*SetDo::BuildMenu(), "Xoá hết\nset đồ\nđã lưu");
    // A copy of the pointer, because the chosen button's action clears currentDialog while the
    // dialog is still in use here.
    const auto dialog = GameCanvas::currentDialog;
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(dialog->left && dialog->right);
    EXPECT_EQ(dialog->left->caption, mResources::YES);
    EXPECT_EQ(dialog->right->caption, mResources::NO);
    (yes ? dialog->left : dialog->right)->performAction();
    EXPECT_FALSE(GameCanvas::currentDialog) << yes;
    if (yes) {
      EXPECT_TRUE(SetDo::setDos.empty());
      EXPECT_EQ(SetDo::offset, 0);
      EXPECT_EQ(lastInfo(), "Đã xoá hết set đồ!");
    } else {
      EXPECT_EQ(SetDo::setDos.size(), 5u);
      EXPECT_EQ(SetDo::offset, 2);
      SetDo::Reset();
    }
  }
}

}  // namespace
