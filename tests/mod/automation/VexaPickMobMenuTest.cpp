// The auto-fight popup menu for each focus, its captions against the lists,
// and the three list views.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "mod/automation/VexaPickMob.h"
#include "mod/foundation/MenuBuilder.h"
#include "mod/foundation/Strings.h"
#include "platform/Text.h"
#include "tests/mod/automation/PickMobFixture.h"
#include "tests/mod/support/MenuEntries.h"

namespace {

using namespace CLIENT_NS;
using modtest::captions;
using modtest::choose;
using platform::text::format;
using VP = VexaPickMob;

// Builds the auto-fight menu under different focuses and list contents and compares its captions,
// then chooses entries and checks the lists they change. The fixture supplies one mob and one
// ground item, each with a named template, and the tests put them in focus or leave them out.
// Expected texts are made from the same string table as the menu's, so they do not depend on the
// wording. The last test checks the list texts directly, without a menu.
class PickMobMenu : public modtest::PickMobFixture {
 protected:
  void SetUp() override {
    PickMobFixture::SetUp();
    // The mob has id 4 and template 3, the item template 225 of type 9. The distinct numbers show
    // which one a caption or popup used.
    mobTemplate(3, "Slime");
    itemTemplate(225, 9, "Gold");
    slime = mob(4, 3, 100, 100);
    gold = item(1, 225, 110, 100);
  }
  std::shared_ptr<Mob> slime;
  std::shared_ptr<ItemMap> gold;
};

TEST_F(PickMobMenu, EntriesFollowTheFocus) {
  const std::string resetSkills = Strings::pickMobResetSkillListToDefault,
                    resetItems = Strings::pickMobResetItemListToDefault, viewItems = Strings::pickMobViewItemList,
                    viewSkills = Strings::pickMobViewSkillList;
  const std::string addMob = format(Strings::pickMobAddMobIdToList, {"4"}),
                    addMobType = format(Strings::pickMobAddToList, {"Slime"}),
                    addItem = format(Strings::pickMobAddToList, {"Gold"}),
                    addItemType = format(Strings::pickMobAddItemTypeToList, {"9"}),
                    unblockItem = format(Strings::pickMobRemoveFromDontPickList, {"Gold"}),  // 225 is blocked
                    blockType = format(Strings::pickMobAddItemTypeToDontPickList, {"9"});
  struct Case {
    bool mobFocus, itemFocus;
    std::vector<std::string> entries;
    std::string popup;
  };
  // With both in focus the mob takes the add entries and the popup, while the item keeps its two
  // block entries.
  const Case cases[] = {
      {false, false, {resetSkills, resetItems, viewItems, viewSkills}, ""},
      {true, false, {addMob, addMobType, resetSkills, resetItems, viewItems, viewSkills},
       format(Strings::pickMobFocusedMob, {"Slime", "4", "3"})},
      {false, true, {addItem, addItemType, unblockItem, blockType, resetSkills, resetItems, viewItems, viewSkills},
       format(Strings::pickMobFocusedItem, {"Gold", "225", "9"})},
      {true, true, {addMob, addMobType, unblockItem, blockType, resetSkills, resetItems, viewItems, viewSkills},
       format(Strings::pickMobFocusedMob, {"Slime", "4", "3"})},
  };
  for (const auto& c : cases) {
    me().mobFocus = c.mobFocus ? slime : nullptr;
    me().itemFocus = c.itemFocus ? gold : nullptr;
    const auto menu = VP::BuildMenu();
    EXPECT_EQ(captions(*menu), c.entries) << c.mobFocus << c.itemFocus;
    // A menu without a popup compares as the empty text.
    EXPECT_EQ(menu->chatPopup.value_or(""), c.popup);
  }
}

TEST_F(PickMobMenu, CaptionsFollowTheListsAndEntriesAct) {
  me().mobFocus = slime;
  me().itemFocus = gold;
  me().myskill = learn(2);
  // The call toggles: mob 4 was not listed, so it is added. That turns its caption into the
  // removing one and brings in the entries to clear and view the monster list.
  VP::AddOrRemoveMonsterAutoAttack(4);
  const auto menu = VP::BuildMenu();
  const auto c = captions(*menu);
  // Stops the test here on a wrong count, since the fixed indexes below would then read the wrong
  // entry or past the end.
  ASSERT_EQ(c.size(), 11u);
  EXPECT_EQ(c[0], format(Strings::pickMobRemoveMobIdFromList, {"4"}));
  EXPECT_EQ(c[4], Strings::pickMobClearMonsterList);
  // Skill 2 is in the list from the start, hence the removing caption; choosing it below leaves 0,
  // 17 and 4.
  EXPECT_EQ(c[5], format(Strings::pickMobRemoveFromSkillList, {"skill 2"}));
  EXPECT_EQ(c[8], Strings::pickMobViewMonsterList);

  // The block entries keep the item that was in focus when the menu was built.
  me().itemFocus = nullptr;
  choose(*menu, c[3]);
  EXPECT_EQ(VP::TypeItemBlocks, std::vector<int8_t>{9});
  choose(*menu, c[5]);
  EXPECT_EQ(VP::IdSkillsTanSat, (std::vector<int8_t>{0, 17, 4}));
  choose(*menu, c[4]);
  EXPECT_TRUE(VP::IdMobsTanSat.empty());
  choose(*menu, Strings::pickMobViewSkillList);
  EXPECT_EQ(GameCanvas::currentDialog, GameCanvas::msgdlg);
  // The dialog is global, so it is closed before the test goes on.
  GameCanvas::currentDialog.reset();

  // All four item lists empty: no item view.
  VP::IdItemBlocks.clear();
  // Holds the type 9 that the block entry added above, so both block lists must be emptied for the
  // item view to go.
  VP::TypeItemBlocks.clear();
  me().mobFocus = nullptr;
  // The earlier choices show here: skill 2 is offered for adding again, and the emptied monster
  // list has lost its clear and view entries.
  EXPECT_EQ(captions(*VP::BuildMenu()),
            (std::vector<std::string>{format(Strings::pickMobAddToSkillList, {"skill 2"}),
                                      Strings::pickMobResetSkillListToDefault, Strings::pickMobResetItemListToDefault,
                                      Strings::pickMobViewSkillList}));
}

TEST_F(PickMobMenu, ListViews) {
  const std::string& none = Strings::empty;
  EXPECT_EQ(VP::MonsterListText(),
            Strings::pickMobMonsterIdList + ": " + none + "\n" + Strings::pickMobMonsterTypeList + ": " + none);
  VP::IdMobsTanSat = {4, 7};
  // Type 3 has a template and prints as its name and id. Type 50 has none, so its name is empty
  // and two spaces stand before [50].
  VP::TypeMobsTanSat = {3, 50};
  EXPECT_EQ(VP::MonsterListText(), Strings::pickMobMonsterIdList + ": 4, 7\n" + Strings::pickMobMonsterTypeList +
                                       ": Slime [3],  [50]");

  VP::IdItemBlocks = {225};
  // Picked types print as bare numbers, while a blocked item id prints with its template's name.
  VP::TypeItemPicks = {5};
  EXPECT_EQ(VP::ItemListText(), Strings::pickMobAutoPickItemList + ": " + none + "\n" +
                                    Strings::pickMobAutoPickItemTypeList + ": 5\n" + Strings::pickMobDontPickItemList +
                                    ": Gold [225]\n" + Strings::pickMobDontPickItemTypeList + ": " + none);

  // Only the first listed skill among the class's first eight templates.
  EXPECT_EQ(VP::SkillListText(), Strings::pickMobSkillList + ": ");
  // Nine templates, one more than are looked at. None of the first eight is in the skill list, and
  // 0, which is, comes too late to count.
  givenClass({1, 3, 5, 6, 8, 10, 12, 13, 0});
  EXPECT_EQ(VP::SkillListText(), Strings::pickMobSkillList + ": ");  // 0 is ninth
  // The skill list's order decides, not the class's: 0 is passed over as the ninth template, then
  // 12 is taken, although 3 stands earlier in the class.
  VP::IdSkillsTanSat = {0, 12, 3};
  EXPECT_EQ(VP::SkillListText(), Strings::pickMobSkillList + ": skill 12 [12]");
}

}  // namespace
