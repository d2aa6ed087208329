// The new-character questing's hooks the client does not raise, its menu
// item and the items it disables while it runs.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/world/Char.h"
#include "client/world/Task.h"
#include "mod/automation/AutoTrainNewAccount.h"
#include "mod/foundation/Strings.h"
#include "mod/hooks/GameEvents.h"
#include "mod/menu/ModMenuItemBooleanConfig.h"
#include "tests/mod/support/OwnCharFixture.h"

namespace {

using namespace CLIENT_NS;
using Train = AutoTrainNewAccount;

// The questing keeps its state in static members, so it is reset both before and after each test;
// otherwise a switch left on would reach the next one.
class AutoTrainHooksTest : public modtest::OwnCharFixture {
 protected:
  void SetUp() override {
    OwnCharFixture::SetUp();
    // Fixes the language, so the texts compared with Strings do not depend on what an earlier test
    // loaded.
    Strings::LoadLanguage(0);
    Train::reset();
  }
  void TearDown() override {
    Train::reset();
    OwnCharFixture::TearDown();
  }
};

TEST_F(AutoTrainHooksTest, InfoLinesEndTheHarvestOnlyWhenTheyStartWithItAndMarkTheCharmAnywhere) {
  struct Case {
    const char* text;
    bool harvesting, charm;
  };
  // The third text has the harvest words after "Xong. " and so leaves the harvest running, while
  // the fourth has the gift words after "Chúc mừng! " and still marks the charm.
  for (const Case& c : {Case{"Bạn vừa thu hoạch được 5 hạt đậu", false, false},
                        Case{"You just harvested 3 beans", false, false},
                        Case{"Xong. Bạn vừa thu hoạch được 5 hạt đậu", true, false},
                        Case{"Chúc mừng! Bạn vừa nhận thưởng bùa 1 giờ", true, true},
                        Case{"Kamu menerima hadiah", true, true}, Case{"", true, false}}) {
    // Both flags start opposite to what a matching line would make them, so a line that matches
    // neither must leave them exactly so.
    Train::isHarvestingPean = true;
    Train::isNhanBua = false;
    // Read whether the questing is on or not.
    GameEvents::OnAddInfoMe(c.text);
    EXPECT_EQ(Train::isHarvestingPean, c.harvesting) << c.text;
    EXPECT_EQ(Train::isNhanBua, c.charm) << c.text;
  }
}

TEST_F(AutoTrainHooksTest, AnItemFlyingToTheOwnFeetEndsThePickUpWhileOn) {
  me().cx = 300;
  me().cy = 410;
  struct Case {
    const char* what;
    bool on;
    int xEnd, yEnd;
    bool picking;
  };
  // The character stands at 300, 410. A match needs the same x and a y exactly 10 above its own,
  // 400, so landing on 410 itself does not end the pick-up.
  for (const Case& c : {Case{"to the own character", true, 300, 400, false},
                        Case{"a pixel beside", true, 301, 400, true}, Case{"to the feet", true, 300, 410, true},
                        Case{"while off", false, 300, 400, true}}) {
    Train::SetState(c.on);
    // Set after the switch, so nothing SetState() does to the flag can decide the result.
    Train::isPicking = true;
    GameEvents::OnSetPointItemMap(c.xEnd, c.yEnd);
    EXPECT_EQ(Train::isPicking, c.picking) << c.what;
  }
}

TEST_F(AutoTrainHooksTest, TheMenuItemReadsAndSetsTheSwitchAndIsDisabledPastTheLastQuest) {
  const auto item = Train::MenuItemConfig();
  EXPECT_EQ(item->ID, "AutoTrainForNewbie_Toggle");
  EXPECT_EQ(item->Title, Strings::autoTrainForNewbieTitle);
  EXPECT_EQ(item->Description, Strings::autoTrainForNewbieDescription);
  EXPECT_TRUE(item->RMSName.empty()) << "not stored";
  item->SetValueAction(true);
  EXPECT_TRUE(Train::isEnabled);
  EXPECT_TRUE(item->GetValueFunc());
  item->SetValueAction(false);
  EXPECT_FALSE(item->GetValueFunc());
  // With no quest object at all the item is disabled too, so the rule has to test for null before
  // it reads the quest's id.
  EXPECT_TRUE(item->GetIsDisabled()) << "no main quest yet";
  me().taskMaint = std::make_shared<Task>();
  // Quest 11 is the last one that leaves the item usable, and 12 is the first that disables it.
  for (const auto& [quest, disabled] : {std::pair{0, false}, std::pair{11, false}, std::pair{12, true}}) {
    me().taskMaint->taskId = quest;
    EXPECT_EQ(item->GetIsDisabled(), disabled) << quest;
  }
  EXPECT_EQ(item->GetDisabledReason(), "Bạn đã qua nhiệm vụ vào bang!");
}

TEST_F(AutoTrainHooksTest, ItemsDisabledWhileOnKeepTheirOwnRuleWhenOff) {
  ASSERT_EQ(std::size(Train::kItemsDisabledWhileOn), 4u);
  ModMenuItemBooleanConfig plain;
  plain.ID = "PickMob_Toggle";
  ModMenuItemBooleanConfig own;
  own.ID = "Set_AutoTrainPet";
  bool ownDisabled = true;
  // Reads the local variable each time it is called, so the later change to ownDisabled shows
  // whether the rule is asked afresh or its first answer was kept.
  own.GetIsDisabled = [&] { return ownDisabled; };
  own.GetDisabledReason = [] { return std::string("no disciple"); };
  // Wraps the rule the item has at this moment, so an item's own functions must be set before this
  // call. An item without them counts as enabled and gives an empty reason.
  Train::DisableWhileOn(plain);
  Train::DisableWhileOn(own);
  EXPECT_FALSE(plain.GetIsDisabled());
  EXPECT_EQ(plain.GetDisabledReason(), "");
  EXPECT_TRUE(own.GetIsDisabled());
  EXPECT_EQ(own.GetDisabledReason(), "no disciple");
  ownDisabled = false;
  EXPECT_FALSE(own.GetIsDisabled());
  // ownDisabled is false by now, so both items are disabled by the questing alone, and its reason
  // takes the place of "no disciple".
  Train::SetState(true);
  for (const auto* item : {&plain, &own}) {
    EXPECT_TRUE(item->GetIsDisabled()) << item->ID;
    EXPECT_EQ(item->GetDisabledReason(), "Bạn cần tắt chức năng \"" + Strings::autoTrainForNewbieTitle + "\"!")
        << item->ID;
  }
}

}  // namespace
