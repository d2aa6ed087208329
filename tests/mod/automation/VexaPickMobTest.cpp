// Auto-fight settings through the chat line: toggles, the limit, the lists
// with and without a focus, the skill commands, and refused arguments.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "mod/automation/VexaPickMob.h"
#include "mod/foundation/ChatCommandHandler.h"
#include "mod/hooks/GameEvents.h"
#include "mod/foundation/Strings.h"
#include "platform/Text.h"
#include "tests/mod/automation/PickMobFixture.h"
#include "tests/support/FakeClock.h"

namespace {

using namespace CLIENT_NS;
using platform::text::format;
using VP = VexaPickMob;

// Feeds chat lines to the command handler and checks the answer shown in the info line, then reads
// the static settings of VexaPickMob to see what really changed. The helper run() joins the two
// halves: it sends one line, checks whether the handler took it, and hands back the last text
// shown. Within a test the settings carry over from line to line, so the order of the lines
// matters: a repeated command often undoes the one before. The last two tests go past the handler
// and call the death counters, the glued chat form and the hotkeys directly.
class PickMobChat : public modtest::PickMobFixture {
 protected:
  // Runs a line and returns the line it showed ("" for none); the info line
  // is emptied first, since it drops a line equal to one it still holds.
  std::string run(const std::string& line, bool consumed = true) {
    GameScr::info1->info->infoWaitToShow.removeAllElements();
    EXPECT_EQ(ChatCommandHandler::handleChatText(line), consumed) << line;
    const auto lines = infoLines();
    return lines.empty() ? "" : lines.back();
  }
};

TEST_F(PickMobChat, TogglesShowTheirTitleAndTheNewState) {
  const auto on = Strings::OnOffStatus(true), off = Strings::OnOffStatus(false);
  EXPECT_EQ(run("ts"), Strings::pickMobTitle + ": " + on);
  EXPECT_TRUE(VP::IsTanSat);
  EXPECT_EQ(run("anhat"), Strings::autoPickItemTitle + ": " + on);
  EXPECT_EQ(run("anhat"), Strings::autoPickItemTitle + ": " + off);
  EXPECT_FALSE(VP::IsAutoPickItems);
  // The switches behind "nsq", "vdh" and "itm" start on, so their first use reports off, unlike
  // "ts" and "anhat" above.
  EXPECT_EQ(run("nsq"), Strings::pickMobAvoidSuperMobTitle + ": " + off);
  EXPECT_EQ(run("vdh"), Strings::pickMobVDHTitle + ": " + off);
  EXPECT_EQ(run("itm"), Strings::pickMobPickMyItemOnlyTitle + ": " + off);
  // The limit: off, then on with the limit after the word.
  EXPECT_EQ(run("sln"), Strings::pickMobLimitPickTimesTitle + ": " + off);
  // The bare word flips only the switch. The limit of 7 in force beforehand survives being turned
  // off and on again.
  EXPECT_EQ(run("sln"), Strings::pickMobLimitPickTimesTitle + ": " + on + ", 7");
}

TEST_F(PickMobChat, TheLimitTakesAnyWholeNumber) {
  // Zero and negative limits are stored as given, and giving a number also leaves the limit
  // switched on. 12 comes last because the refused lines below must leave it standing.
  for (const int limit : {0, -1, 12}) {
    EXPECT_EQ(run("sln " + std::to_string(limit)), Strings::pickMobLimitPickTimesTitle + ": " + std::to_string(limit));
    EXPECT_EQ(VP::TimesAutoPickItemMax, limit);
    EXPECT_TRUE(VP::IsLimitTimesPickItem);
  }
  // Text that is no number and a number too large for an int are both left unconsumed, so neither
  // reaches the setting.
  run("sln x", false);
  run("sln 99999999999", false);
  EXPECT_EQ(VP::TimesAutoPickItemMax, 12);
}

TEST_F(PickMobChat, AddActsOnTheMonsterAndBlockOnTheItem) {
  mobTemplate(3, "Slime");
  itemTemplate(225, 9, "Gold");
  // The monster has id 4 and template 3, the item template 225 and type 9. Each command reports a
  // different one of these: "add" gives 4, "addt" 3, "blocki" 225 and "blockti" 9.
  me().mobFocus = mob(4, 3, 100, 100);
  me().itemFocus = item(1, 225, 110, 100);

  EXPECT_EQ(run("add"), format(Strings::pickMobMonsterAdded, {"4"}) + "!");
  EXPECT_EQ(VP::IdMobsTanSat, std::vector<int>{4});
  // With both focuses set the monster wins, so the item must not have been listed as well.
  EXPECT_TRUE(VP::IdItemPicks.empty());
  EXPECT_EQ(run("addt"), format(Strings::pickMobMonsterTypeAdded, {"Slime", "3"}) + "!");
  EXPECT_EQ(VP::TypeMobsTanSat, std::vector<int>{3});

  // 225 is on the default block list: out, then back in at the end.
  EXPECT_EQ(run("blocki"), format(Strings::pickMobDontPickItemListRemoved, {"Gold", "225"}) + "!");
  EXPECT_EQ(VP::IdItemBlocks.size(), 9u);
  EXPECT_EQ(run("blocki 225"), format(Strings::pickMobDontPickItemListAdded, {"Gold", "225"}) + "!");
  EXPECT_EQ(VP::IdItemBlocks.back(), 225);
  EXPECT_EQ(run("blocki 225"), format(Strings::pickMobDontPickItemListRemoved, {"Gold", "225"}) + "!");
  EXPECT_EQ(run("blockti"), format(Strings::pickMobDontPickItemTypeListAdded, {"9"}) + "!");

  // Without a monster the same two words fall through to the item. "add" then lists its template
  // 225, not the 1 it was created with.
  me().mobFocus = nullptr;
  EXPECT_EQ(run("add"), format(Strings::pickMobAutoPickItemListAdded, {"Gold", "225"}) + "!");
  EXPECT_EQ(run("addt"), format(Strings::pickMobAutoPickItemTypesListAdded, {"9"}) + "!");
  EXPECT_EQ(VP::TypeItemPicks, std::vector<int8_t>{9});

  me().itemFocus = nullptr;
  EXPECT_EQ(run("add"), Strings::pickMobPlsFocusOnMonsterOrItem + "!");
  EXPECT_EQ(run("addt"), Strings::pickMobPlsFocusOnMonsterOrItem + "!");
  EXPECT_EQ(run("blocki"), Strings::pickMobPlsFocusOnItem + "!");
  EXPECT_EQ(run("blockti"), Strings::pickMobPlsFocusOnItem + "!");
}

TEST_F(PickMobChat, ListCommandsWithArguments) {
  // Adding is a toggle: the same line a second time takes the id out again, so the id list is
  // empty afterwards.
  EXPECT_EQ(run("addm 7"), format(Strings::pickMobMonsterAdded, {"7"}) + "!");
  EXPECT_EQ(run("addm 7"), format(Strings::pickMobMonsterRemoved, {"7"}) + "!");
  // A template index outside the table is listed with an empty name.
  EXPECT_EQ(run("addtm 40"), format(Strings::pickMobMonsterTypeAdded, {"", "40"}) + "!");
  EXPECT_EQ(VP::TypeMobsTanSat, std::vector<int>{40});
  EXPECT_EQ(run("addi 500"), format(Strings::pickMobAutoPickItemListAdded, {"", "500"}) + "!");
  EXPECT_EQ(run("addti 3"), format(Strings::pickMobAutoPickItemTypesListAdded, {"3"}) + "!");
  EXPECT_EQ(run("blockti 3"), format(Strings::pickMobDontPickItemTypeListAdded, {"3"}) + "!");
  // Out of range for their types: refused, nothing changes.
  run("addtm 200", false);
  run("addi 40000", false);
  run("addm abc", false);
  EXPECT_EQ(VP::TypeMobsTanSat, std::vector<int>{40});
  EXPECT_EQ(VP::IdItemPicks, std::vector<int16_t>{500});

  EXPECT_EQ(run("clrm"), Strings::pickMobMonsterListCleared + "!");
  EXPECT_TRUE(VP::TypeMobsTanSat.empty());
  // Clearing an already empty list is still consumed and still answered.
  EXPECT_EQ(run("clrm"), Strings::pickMobMonsterListCleared + "!");

  EXPECT_EQ(run("cnn"), Strings::pickMobConfiguredPickGemsOnly + "!");
  // The two gem ids replace the list instead of joining it: the 500 added above is gone. The block
  // list returns to its base, and both type lists, each holding 3 until now, are emptied.
  EXPECT_EQ(VP::IdItemPicks, (std::vector<int16_t>{77, 861}));
  EXPECT_EQ(VP::IdItemBlocks, std::vector<int16_t>(VP::IdItemBlockBase.begin(), VP::IdItemBlockBase.end()));
  EXPECT_TRUE(VP::TypeItemPicks.empty() && VP::TypeItemBlocks.empty());
  EXPECT_EQ(run("clri"), Strings::pickMobItemListResetToDefault + "!");
  EXPECT_TRUE(VP::IdItemPicks.empty());
}

TEST_F(PickMobChat, SkillCommands) {
  givenClass({0, 1, 6});
  // By position from 1; outside the class it is refused and changes nothing.
  EXPECT_EQ(run("skill 2"), format(Strings::pickMobSkillListAdded, {"skill 1", "1"}) + "!");
  EXPECT_EQ(VP::IdSkillsTanSat, (std::vector<int8_t>{0, 2, 17, 4, 1}));
  EXPECT_EQ(run("skill 99", false), "");
  EXPECT_EQ(run("skill 0", false), "");
  EXPECT_EQ(VP::IdSkillsTanSat.size(), 5u);
  // By template id: only one the class has.
  EXPECT_EQ(run("skillid 0"), format(Strings::pickMobSkillListRemoved, {"skill 0", "0"}) + "!");
  // 9 is a valid argument, so the line is consumed, but the class has no such skill and nothing is
  // shown or listed. 200 does not fit the parameter, so that line is refused outright.
  EXPECT_EQ(run("skillid 9"), "");
  run("skillid 200", false);
  EXPECT_EQ(VP::IdSkillsTanSat, (std::vector<int8_t>{2, 17, 4, 1}));
  // The current skill; none: nothing.
  EXPECT_EQ(run("skill"), "");
  me().myskill = learn(6);
  EXPECT_EQ(run("skill"), format(Strings::pickMobSkillListAdded, {"skill 6", "6"}) + "!");
  EXPECT_EQ(run("clrs"), Strings::pickMobSkillListResetToDefault + "!");
  // The reset brings back the 0 removed above in its old place and drops the added 1 and 6.
  EXPECT_EQ(VP::IdSkillsTanSat, (std::vector<int8_t>{0, 2, 17, 4}));
}

TEST_F(PickMobChat, DeathCounterCountsLivingMonstersAndWrapsAfterTen) {
  // The clock must exist before the first death: the time stamped on the monster is compared for
  // exact equality with it.
  testsupport::FakeClock clock;
  const auto m = mob(0, 0, 0, 0);
  for (int i = 1; i <= 10; ++i) VP::MobStartDie(std::any(m));
  EXPECT_EQ(m->countDie, 10);
  EXPECT_EQ(m->lastTimeDie, clock.utcMillis());
  // The eleventh death takes the count from 10 back to 0, not to 11.
  VP::MobStartDie(std::any(m));
  EXPECT_EQ(m->countDie, 0);
  // A monster already in its death flight is not counted again, and a value that holds no monster
  // is ignored without raising.
  m->status = Mob::MA_DEADFLY;
  VP::MobStartDie(std::any(m));
  VP::MobStartDie(std::any(42));
  EXPECT_EQ(m->countDie, 0);
  m->countDie = 4;
  // This update leaves an ordinary monster's 4 alone; once levelBoss is 1 the same call clears it.
  VP::UpdateCountDieMob(m);
  EXPECT_EQ(m->countDie, 4);
  m->levelBoss = 1;
  VP::UpdateCountDieMob(m);
  EXPECT_EQ(m->countDie, 0);
  // The hooks forward to the counters.
  m->levelBoss = 0;
  // The monster is still marked as dying from the steps above, and the hook would not count it
  // without this.
  m->status = Mob::MA_STANDWAIT;
  GameEvents::OnMobStartDie(std::any(m));
  EXPECT_EQ(m->countDie, 1);
  m->levelBoss = 2;
  GameEvents::OnUpdateMob(m);
  EXPECT_EQ(m->countDie, 0);
  // The client's start of the monster's death counts it, read while it still
  // stands.
  m->startDie();
  // The count would have stayed 0 if the status had turned to dying before the hook looked at it.
  EXPECT_EQ(m->countDie, 1);
}

TEST_F(PickMobChat, LegacyGluedFormAndKeys) {
  EXPECT_TRUE(VP::Chat("sln3"));
  EXPECT_EQ(VP::TimesAutoPickItemMax, 3);
  EXPECT_TRUE(VP::Chat("addm5"));
  EXPECT_EQ(infoLines().back(), "Đã thêm quái id 5 vào danh sách!");
  // This form lists 9 without a class having been set up in this test, whereas "skillid 9" through
  // the handler lists nothing when the class lacks that skill.
  EXPECT_TRUE(VP::Chat("skillid9"));
  EXPECT_EQ(VP::IdSkillsTanSat.back(), 9);
  EXPECT_FALSE(VP::Chat("abf"));
  // A bare "sln" is not taken here, although the handler accepts it as a toggle.
  EXPECT_FALSE(VP::Chat("sln"));
  GameCanvas::keyAsciiPress = 't';
  EXPECT_TRUE(VP::HotKeys());
  EXPECT_TRUE(VP::IsTanSat);
  GameCanvas::keyAsciiPress = 'q';
  EXPECT_FALSE(VP::HotKeys());
  // The pressed key is static and outlives the test, so it is cleared for whatever runs next.
  GameCanvas::keyAsciiPress = 0;
}

}  // namespace
