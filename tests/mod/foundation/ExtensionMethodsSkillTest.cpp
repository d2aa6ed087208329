/*
 * Checks whether a skill can be used now, by mana and cool-down, and how many seconds the effects
 * of skills last on a character. Durations for the own character come from its race and the level
 * of the skill in a given class slot; for others they come from what can be seen on them, such as
 * the head, the summoned mob or an effect marked as caused by me, with a fixed value where nothing
 * fits. The fixture builds the class that links slots to skills, and learn() puts a skill into the
 * own character's list. Table tests reuse that one character, so each case sets its state afresh.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/world/Mob.h"
#include "client/world/MobTemplate.h"
#include "client/world/NClass.h"
#include "mod/foundation/ExtensionMethods.h"
#include "mod/foundation/SkillManaUseType.h"
#include "platform/GameError.h"
#include "tests/mod/support/Items.h"
#include "tests/mod/support/OwnCharFixture.h"
#include "tests/support/FakeClock.h"

namespace {

using namespace CLIENT_NS;
using EM = ExtensionMethods;
using modtest::item;
using modtest::learnt;
using modtest::LearntSkill;

// Gives the own character a class with eight skills, none of them learnt yet, and protects the
// shared mob template list that one of the tests rebuilds.
class SkillUse : public modtest::OwnCharFixture {
 protected:
  void SetUp() override {
    OwnCharFixture::SetUp();
    savedMobTemplates_ = Mob::arrMobTemplate;
    // A class of eight skill templates, slot k being template 10 + k.
    auto cls = std::make_shared<NClass>();
    for (int slot = 0; slot < 8; ++slot) {
      // The skill kept in slots_ and the class slot share one template object, which ties a learnt
      // skill to its slot.
      slots_.push_back(learnt(10 + slot));
      cls->skillTemplates.push_back(slots_.back().templ);
    }
    me().nClass = cls;
    me().charEffectTime = std::make_shared<CharEffectTime>();
  }
  void TearDown() override {
    // The static list outlives the test, so it has to be put back for whatever runs next.
    Mob::arrMobTemplate = savedMobTemplates_;
    OwnCharFixture::TearDown();
  }
  // The own character learns the skill of that slot at that level.
  void learn(size_t slot, int level) {
    // at() throws for a slot past the eight. Being in vSkill is what makes a skill learnt;
    // emptying that list unlearns it even though the level stays set here.
    slots_.at(slot).skill->point = level;
    me().vSkill.addElement(slots_.at(slot).skill);
  }
  static std::shared_ptr<Char> other() {
    // A character that is not me, with an effect record whose flags are untouched, so no effect on
    // it counts as mine.
    auto c = std::make_shared<Char>();
    c->charEffectTime = std::make_shared<CharEffectTime>();
    return c;
  }

  std::vector<LearntSkill> slots_;

 private:
  std::vector<std::shared_ptr<MobTemplate>> savedMobTemplates_;
};

TEST_F(SkillUse, ManaNeedByKind) {
  struct Case {
    const char* name;
    int kind, manaUse, mpFull, mp;
    bool enough;
  };
  // By percent, 10 of 1005 is 100.5 and 100 is enough. 50 times 2,000,000,000 no longer fits in 32
  // bits, so the product needs a wider type to give the right 1,000,000,000. The Use100Percent
  // kind asks for a single point and ignores manaUse, here 999. A kind with no rule of its own,
  // such as 7, is compared directly with manaUse.
  const std::vector<Case> cases = {
      {"percent: 10 of 1005 is 100, 99 short", SkillManaUseType::ByPercent, 10, 1005, 99, false},
      {"percent: 100 enough", SkillManaUseType::ByPercent, 10, 1005, 100, true},
      {"percent of a maximum past 32 bits when multiplied", SkillManaUseType::ByPercent, 50, 2'000'000'000, 0, false},
      {"percent of a large maximum, enough", SkillManaUseType::ByPercent, 50, 2'000'000'000, 1'000'000'000, true},
      {"all but one: 0 short", SkillManaUseType::Use100Percent, 999, 1000, 0, false},
      {"all but one: 1 enough", SkillManaUseType::Use100Percent, 999, 1000, 1, true},
      {"plain: 499 short", SkillManaUseType::Normal, 500, 1000, 499, false},
      {"plain: 500 enough", SkillManaUseType::Normal, 500, 1000, 500, true},
      {"another kind is plain", 7, 500, 1000, 500, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = learnt(1);
    s.templ->manaUseType = c.kind;
    s.skill->manaUse = c.manaUse;
    me().cMPFull = c.mpFull;
    me().cMP = c.mp;
    EXPECT_EQ(EM::HasManaToUseSkill(s.skill), c.enough);
  }
  EXPECT_FALSE(EM::HasManaToUseSkill(nullptr));
  EXPECT_FALSE(EM::HasManaToUseSkill(std::make_shared<Skill>())) << "no template";
}

TEST_F(SkillUse, CoolDownMustHavePassedStrictly) {
  testsupport::FakeClock clock;
  auto s = learnt(1);
  s.skill->coolDown = 1000;
  s.skill->manaUse = 10;
  me().cMP = 10;
  // The fake clock stands still until advanced, so exactly 1000 ms have passed here, which is not
  // yet enough; one more millisecond is.
  s.skill->lastTimeUseThisSkill = clock.utcMillis() - 1000;
  EXPECT_FALSE(EM::CanUse(s.skill));
  clock.advance(1);
  EXPECT_TRUE(EM::CanUse(s.skill));
  me().cMP = 9;
  EXPECT_FALSE(EM::CanUse(s.skill)) << "cooled down, not affordable";
  EXPECT_FALSE(EM::CanUse(nullptr));
}

TEST_F(SkillUse, DurationsOfOthersAndOfMe) {
  Mob::arrMobTemplate.clear();
  // Fills the list so that position and id agree from 0 to 50. Template 120 in the cases lies past
  // its end and has to give the fallback of 270 instead of a bad read.
  for (int id = 0; id <= 50; ++id) {
    auto t = std::make_shared<MobTemplate>();
    t->mobTemplateId = id;
    Mob::arrMobTemplate.push_back(t);
  }
  const auto summoner = [](int mobTemplate) {
    auto c = other();
    c->mobMe = std::make_shared<Mob>();
    c->mobMe->templateId = mobTemplate;
    return c;
  };
  const auto headed = [](int head) {
    auto c = other();
    c->head = head;
    return c;
  };
  const auto tied = [] {
    auto c = other();
    c->charEffectTime->isTiedByMe = true;
    return c;
  };
  const auto hypnotised = [] {
    auto c = other();
    c->charEffectTime->isHypnotizedByMe = true;
    return c;
  };
  // This character has no effect record at all, so the hold and hypnosis questions must cope with
  // a null one and give their usual values.
  const auto withoutRecord = [] { return std::make_shared<Char>(); };
  struct Case {
    const char* name;
    int race;
    std::vector<std::pair<size_t, int>> levels;  // slot, level learnt
    std::function<std::shared_ptr<Char>()> who;  // null: me
    // A plain function pointer lets one loop drive all the duration calls, as they share a
    // signature.
    int (*duration)(const std::shared_ptr<Char>&);
    int seconds;
  };
  // A learnt level counts where race and slot fit: slot 3 for race 2 (monkey), slot 4 for race 1
  // (mob), slot 6 for race 2 (hold) and for race 0 (hypnosis); the shield cases use slot 7. A hold
  // caused by me still needs race 2, since race 0 gives the usual 35, while a hypnosis caused by
  // me uses my slot 6 even for race 1.
  const std::vector<Case> cases = {
      {"monkey: head 198", 0, {}, [&] { return headed(198); }, &EM::GetTimeMonkey, 120},
      {"monkey: head 195", 0, {}, [&] { return headed(195); }, &EM::GetTimeMonkey, 70},
      {"monkey: head 201", 0, {}, [&] { return headed(201); }, &EM::GetTimeMonkey, 60},
      {"monkey: me of race 2", 2, {{3, 4}}, nullptr, &EM::GetTimeMonkey, 90},
      {"monkey: me of race 2 unlearnt", 2, {}, nullptr, &EM::GetTimeMonkey, 121},
      {"monkey: me of race 0", 0, {{3, 4}}, nullptr, &EM::GetTimeMonkey, 60},
      {"mob: template 43", 0, {}, [&] { return summoner(43); }, &EM::GetTimeMobMe, 200},
      {"mob: template 9", 0, {}, [&] { return summoner(9); }, &EM::GetTimeMobMe, 60},
      {"mob: an unknown template", 0, {}, [&] { return summoner(120); }, &EM::GetTimeMobMe, 270},
      {"mob: none summoned", 0, {}, [] { return other(); }, &EM::GetTimeMobMe, 270},
      {"mob: me of race 1", 1, {{4, 2}}, nullptr, &EM::GetTimeMobMe, 95},
      {"mob: me of race 1 unlearnt", 1, {}, nullptr, &EM::GetTimeMobMe, 270},
      {"mob: me of race 0", 0, {{4, 2}}, nullptr, &EM::GetTimeMobMe, 60},
      {"shield: me at level 3", 0, {{7, 3}}, nullptr, &EM::GetTimeShield, 25},
      {"shield: me unlearnt", 0, {}, nullptr, &EM::GetTimeShield, 45},
      {"shield: another", 0, {{7, 3}}, [] { return other(); }, &EM::GetTimeShield, 45},
      {"hold: me of race 2", 2, {{6, 4}}, nullptr, &EM::GetTimeHold, 20},
      {"hold: me of race 2 unlearnt", 2, {}, nullptr, &EM::GetTimeHold, 35},
      {"hold: me of race 1", 1, {{6, 4}}, nullptr, &EM::GetTimeHold, 35},
      {"hold: held by me of race 2", 2, {{6, 4}}, tied, &EM::GetTimeHold, 20},
      {"hold: held by me of race 0", 0, {{6, 4}}, tied, &EM::GetTimeHold, 35},
      {"hold: not held by me", 2, {{6, 4}}, [] { return other(); }, &EM::GetTimeHold, 35},
      {"hold: no effect record", 2, {{6, 4}}, withoutRecord, &EM::GetTimeHold, 35},
      {"hypnosis: me of race 0", 0, {{6, 3}}, nullptr, &EM::GetTimeHypnotize, 8},
      {"hypnosis: me of race 0 unlearnt", 0, {}, nullptr, &EM::GetTimeHypnotize, 12},
      {"hypnosis: me of race 1", 1, {{6, 3}}, nullptr, &EM::GetTimeHypnotize, 12},
      {"hypnosis: by me, whatever my race", 1, {{6, 3}}, hypnotised, &EM::GetTimeHypnotize, 8},
      {"hypnosis: not by me", 0, {{6, 3}}, [] { return other(); }, &EM::GetTimeHypnotize, 12},
      {"hypnosis: no effect record", 0, {{6, 3}}, withoutRecord, &EM::GetTimeHypnotize, 12},
      {"stone", 0, {}, [] { return other(); }, &EM::GetTimeStone, 5},
      {"whistle", 0, {}, [] { return other(); }, &EM::GetTimeWhistle, 31},
      {"chocolate", 0, {}, [] { return other(); }, &EM::GetTimeChocolate, 31},
      {"self-explosion", 0, {}, [] { return other(); }, &EM::GetTimeSelfExplode, 3},
      {"QCKK", 0, {}, [] { return other(); }, &EM::GetTimeQCKK, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The own character is shared by all cases, so skills learnt in the case before must go first.
    me().vSkill.removeAllElements();
    me().cgender = c.race;
    for (const auto& [slot, level] : c.levels) learn(slot, level);
    // An empty function object tests as false, which is how a null entry selects the own
    // character.
    EXPECT_EQ(c.duration(c.who ? c.who() : Char::myCharz()), c.seconds);
  }
  EXPECT_THROW(EM::GetTimeMonkey(nullptr), GameError);
}

TEST_F(SkillUse, BlindingByMySlotTwoSkillAndTheSet) {
  me().cgender = 0;
  // The fallback is one less than freezSeconds, so 9 makes the fallback 8, distinct from the 3 and
  // 7 that come from the skill.
  me().freezSeconds = 9;
  learn(2, 4);
  // Five empty body slots: no set is worn, and null items must be tolerated. Level 4 then gives 3.
  me().arrItemBody.assign(5, nullptr);
  EXPECT_EQ(EM::GetTimeBlind(Char::myCharz()), 3);
  me().arrItemBody.clear();
  // One item of each type from 0 to 4, all with option 127, completes the set. Level 4 counts as
  // 8, and one less is 7.
  for (int slot = 0; slot < 5; ++slot) me().arrItemBody.push_back(item(slot, slot, {{127, 1}}));
  EXPECT_EQ(EM::GetTimeBlind(Char::myCharz()), 7) << "the set doubles the level";
  me().vSkill.removeAllElements();
  EXPECT_EQ(EM::GetTimeBlind(Char::myCharz()), 8) << "unlearnt: as for others";
  // With race 1 the skill in slot 2 does not count although it is learnt and the set is still
  // worn, so the answer is again 9 - 1 = 8.
  me().cgender = 1;
  learn(2, 4);
  EXPECT_EQ(EM::GetTimeBlind(Char::myCharz()), 8);
  auto c = other();
  c->freezSeconds = 4;
  EXPECT_EQ(EM::GetTimeBlind(c), 3);
}

}  // namespace
