/*
 * Checks the helpers that search the bag and worn items, read item options, cast healing, find the
 * disciple's race, invite to a trade and look up a character by name. Each test fills the static
 * game state, calls a helper and then compares its result, the messages recorded by the session or
 * the info lines shown to the player. Tests with several stages reset the fixture in between, so
 * earlier messages do not count in the next stage.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/net/Cmd.h"
#include "client/world/NClass.h"
#include "mod/foundation/ItemTemplateType.h"
#include "mod/foundation/Utils.h"
#include "platform/GameError.h"
#include "tests/mod/support/Items.h"
#include "tests/mod/support/OwnCharFixture.h"
#include "tests/support/FakeClock.h"

namespace {

using namespace CLIENT_NS;
using modtest::item;
using modtest::learnt;
using modtest::templateless;
using testsupport::Bytes;

class ItemHelpers : public modtest::OwnCharFixture {
 protected:
  // A bag of n empty slots.
  static void bag(size_t n) { me().arrItemBag.assign(n, nullptr); }
  // The checked access throws if a test names a slot beyond the bag it has made.
  static void put(size_t slot, std::shared_ptr<Item> i) { me().arrItemBag.at(slot) = std::move(i); }
};

TEST_F(ItemHelpers, BagSearchTakesTheFirstMatchingSlotUpTo127) {
  struct Case {
    const char* name;
    std::function<void()> fill;
    int8_t index;
  };
  const std::vector<Case> cases = {
      {"empty bag", [] { bag(0); }, -1},
      {"bag order, not list order",
       [] {
         // The search asks for 921 first, but 454 lies in slot 3 and 921 in slot 7, so the answer
         // 3 shows that the slots decide and not the order of the ids.
         bag(10);
         put(3, item(454, 0));
         put(7, item(921, 0));
       },
       3},
      {"empty slots and template-less items are passed",
       [] {
         bag(6);
         put(1, templateless());
         put(5, item(921, 0));
       },
       5},
      {"slot 127 is the last named",
       [] {
         // The slot number is returned as a signed byte, whose largest value is 127. An item in
         // slot 128 is therefore reported as not found, although it is in the bag.
         bag(200);
         put(127, item(921, 0));
       },
       127},
      {"slot 128 is past one byte",
       [] {
         bag(200);
         put(128, item(921, 0));
       },
       -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.fill();
    EXPECT_EQ(Utils::getIndexItemBag({921, 454}), c.index);
  }
}

TEST_F(ItemHelpers, CapsuleAndEarringUseTheirSlotOrSayThereIsNone) {
  bag(10);
  put(3, item(454, 0));
  put(7, item(921, 0));
  put(8, item(194, 0));
  Utils::useFusora();
  Utils::useCapsule();
  ASSERT_EQ(commands(), (std::vector<int>{Cmd::USE_ITEM, Cmd::USE_ITEM}));
  // The last byte is the bag slot: 3 for the earring, the first match in the bag, and 8 for the
  // capsule.
  EXPECT_EQ(payload(0), (Bytes{0, 1, 3}));
  EXPECT_EQ(payload(1), (Bytes{0, 1, 8}));
  EXPECT_TRUE(infoLines().empty());

  reset();
  // With neither item in the bag nothing is sent, and each helper adds its own line, in the order
  // of the calls.
  Utils::useCapsule();
  Utils::useFusora();
  EXPECT_TRUE(session.sent.empty());
  EXPECT_EQ(infoLines(), (std::vector<std::string>{"Không tìm thấy capsule", "Không tìm thấy bông tai"}));
}

TEST_F(ItemHelpers, ActivationSetsNeedAllFiveBodyItemsAndTheRace) {
  // Dresses the character in five items that carry the set's option in second place, so a check of
  // the first option alone would fail. The item in slot "without" gets no options; -1 leaves none
  // out.
  const auto wear = [](int option, int without) {
    me().arrItemBody.clear();
    for (int slot = 0; slot < 5; ++slot) {
      me().arrItemBody.push_back(slot == without ? item(slot, slot) : item(slot, slot, {{47, 1}, {option, 1}}));
    }
    me().arrItemBody.push_back(nullptr);  // slots past the fifth do not count
  };
  struct Case {
    const char* name;
    int race, option, without;
    bool txh, demonLord, cadro;
  };
  // Race and option must agree: option 127 counts for race 0, but the same five items give race 1
  // no set at all.
  const std::vector<Case> cases = {
      {"race 0 in the 127 set", 0, 127, -1, true, false, false},
      {"race 1 in the 127 set", 1, 127, -1, false, false, false},
      {"race 1 in the 132 set", 1, 132, -1, false, true, false},
      {"race 2 in the 134 set", 2, 134, -1, false, false, true},
      {"the fourth item without options", 0, 127, 3, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    me().cgender = c.race;
    wear(c.option, c.without);
    EXPECT_EQ(Utils::isMeWearingTXHSet(), c.txh);
    EXPECT_EQ(Utils::isMeWearingDemonLordSet(), c.demonLord);
    EXPECT_EQ(Utils::isMeWearingCadroSet(), c.cadro);
  }
  wear(127, -1);
  // A single bad slot among the five is enough to break the set, whether it is empty or holds an
  // item with no template.
  me().arrItemBody[2] = nullptr;
  EXPECT_FALSE(Utils::isMeWearingActivationSet(127)) << "an empty slot";
  me().arrItemBody[2] = templateless();
  EXPECT_FALSE(Utils::isMeWearingActivationSet(127)) << "a template-less item";
  // Fewer than five body slots is an error and not merely an incomplete set, so callers need the
  // array at full length.
  me().arrItemBody.resize(4);
  EXPECT_THROW(Utils::isMeWearingActivationSet(127), GameError);
}

TEST_F(ItemHelpers, StarsAndStarSlotsOfTheStarredKinds) {
  struct Case {
    const char* name;
    std::shared_ptr<Item> it;
    bool has;
    // Expected filled stars and empty star slots. Options are read in order: 102 with 3 and then
    // 107 with 7 gives 3 filled and 7 - 3 = 4 empty.
    uint32_t star, starE;
  };
  const std::vector<Case> cases = {
      {"stars then slots", item(1, ItemTemplateType::Pants, {{102, 3}, {107, 7}}), true, 3, 4},
      {"slots then stars: the stars overwrite the total", item(1, ItemTemplateType::Pants, {{107, 7}, {102, 3}}), true,
       3, 0},
      {"a shirt has none", item(1, ItemTemplateType::Shirt, {{102, 3}, {107, 7}}), false, 0, 0},
      {"a radar has none", item(1, ItemTemplateType::Radar, {{102, 3}, {107, 7}}), false, 0, 0},
      {"slots alone", item(1, ItemTemplateType::Pants, {{107, 5}}), true, 0, 5},
      {"stars alone", item(1, ItemTemplateType::Shoes, {{102, 2}}), true, 2, 0},
      {"fewer slots than stars: no empty slot", item(1, ItemTemplateType::Gloves, {{102, 5}, {107, 3}}), true, 5, 0},
      {"a training suit", item(1, ItemTemplateType::TrainingSuite, {{107, 4}}), true, 0, 4},
      {"other options only", item(1, ItemTemplateType::Pants, {{47, 4}}), false, 0, 0},
      {"no options", item(1, ItemTemplateType::Pants), false, 0, 0},
      {"no item", nullptr, false, 0, 0},
      {"no template", templateless(), false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Starting from 99 proves that both outputs are written even when the answer is false, so a
    // caller never sees leftovers.
    uint32_t star = 99, starE = 99;
    EXPECT_EQ(Utils::HasStarOption(c.it, star, starE), c.has);
    EXPECT_EQ(star, c.star);
    EXPECT_EQ(starE, c.starE);
  }
}

TEST_F(ItemHelpers, ActivationOptionsAre127To144) {
  // Both ends of the range count, 127 and 144, while their neighbours 126 and 145 do not. Here the
  // matching option comes second, so the search has to go past the first.
  EXPECT_TRUE(Utils::HasActivateOption(item(1, 0, {{47, 1}, {144, 1}})));
  EXPECT_TRUE(Utils::HasActivateOption(item(1, 0, {{127, 1}})));
  EXPECT_FALSE(Utils::HasActivateOption(item(1, 0, {{145, 1}})));
  EXPECT_FALSE(Utils::HasActivateOption(item(1, 0, {{126, 1}})));
  EXPECT_FALSE(Utils::HasActivateOption(item(1, 0)));
  EXPECT_FALSE(Utils::HasActivateOption(nullptr));
}

TEST_F(ItemHelpers, HealingSelectsCastsOnMeAndSelectsBack) {
  // Time comes from the fake clock, so the skill's last use can be compared exactly.
  testsupport::FakeClock clock;
  // Four different bytes make the byte order visible in the attack message: 1, 2, 3, 4, highest
  // first.
  me().charID = 0x01020304;
  Utils::buffMe();
  EXPECT_TRUE(session.sent.empty());
  EXPECT_EQ(infoLines(), std::vector<std::string>{"Không tìm thấy kỹ năng Trị thương"});

  reset();
  me().charID = 0x01020304;
  const auto healing = learnt(Utils::ID_SKILL_BUFF);
  const auto attack = learnt(2);
  me().vSkill.addElement(attack.skill);
  me().vSkill.addElement(healing.skill);
  // The skill selected before the cast is the one selected again afterwards, which is why the
  // third message names skill 2.
  me().myskill = attack.skill;
  Utils::buffMe();
  ASSERT_EQ(commands(), (std::vector<int>{Cmd::SELECT_SKILL, Cmd::PLAYER_ATTACK_PLAYER, Cmd::SELECT_SKILL}));
  EXPECT_EQ(payload(0), (Bytes{0, 7}));
  EXPECT_EQ(payload(1), (Bytes{1, 2, 3, 4}));
  EXPECT_EQ(payload(2), (Bytes{0, 2}));
  EXPECT_EQ(healing.skill->lastTimeUseThisSkill, clock.utcMillis());
  EXPECT_TRUE(infoLines().empty());

  reset();
  me().vSkill.addElement(healing.skill);
  Utils::buffMe();
  EXPECT_EQ(commands(), (std::vector<int>{Cmd::SELECT_SKILL, Cmd::PLAYER_ATTACK_PLAYER}))
      << "no attack skill to go back to";
}

TEST_F(ItemHelpers, DisciplesRaceByItsFirstSkillsName) {
  std::vector<modtest::LearntSkill> keep;
  // Builds a class with a single skill template, since the first skill's name is what the race
  // lookup compares.
  const auto cls = [&](int classId, const std::string& firstSkill) {
    auto c = std::make_shared<NClass>();
    c->classId = classId;
    keep.push_back(learnt(classId, 1, firstSkill));
    c->skillTemplates.push_back(keep.back().templ);
    return c;
  };
  GameScr::nClasss = {cls(0, "Chưởng"), cls(1, "Đấm"), cls(2, "Cước")};
  const auto pet = learnt(9, 1, "Đấm");
  Char::myPetz()->arrPetSkill = {pet.skill};
  // The disciple's skill has id 9, which no class has; the result 1 comes from its name matching
  // class 1's first skill.
  EXPECT_EQ(Utils::GetPetGender(), 1);
  // Renaming the shared template changes the answer at once. The result 3 means that none of the
  // three classes matched.
  pet.templ->name = "Bay";
  EXPECT_EQ(Utils::GetPetGender(), 3);
  Char::myPetz()->arrPetSkill = {nullptr};
  EXPECT_EQ(Utils::GetPetGender(), 3) << "an empty slot belongs to no class";
  Char::myPetz()->arrPetSkill.clear();
  // An empty skill list throws, unlike a list whose first slot is null, which gives 3.
  EXPECT_THROW(Utils::GetPetGender(), GameError);
  Char::myPetz()->arrPetSkill = {pet.skill};
  // Class 1 would still match, but with fewer than three classes loaded the helper throws instead
  // of answering.
  GameScr::nClasss.pop_back();
  EXPECT_THROW(Utils::GetPetGender(), GameError);
}

TEST_F(ItemHelpers, TradeInviteToTheFocusedCharacter) {
  Utils::sendGiaoDichToCharFocusing();
  EXPECT_TRUE(session.sent.empty());
  EXPECT_EQ(infoLines(), std::vector<std::string>{"Trỏ vào nhân vật để giao dịch"});

  reset();
  auto partner = std::make_shared<Char>();
  // 258 is 1 * 256 + 2, so the id appears in the message as the bytes 0, 0, 1, 2 after the leading
  // 0.
  partner->charID = 258;
  partner->cName = "[AB]Lan";
  me().charFocus = partner;
  Utils::sendGiaoDichToCharFocusing();
  ASSERT_EQ(commands(), std::vector<int>{Cmd::GIAO_DICH});
  EXPECT_EQ(payload(0), (Bytes{0, 0, 0, 1, 2}));
  EXPECT_EQ(infoLines(), std::vector<std::string>{"Đã gửi lời mời giao dịch đến [AB]Lan"});
}

TEST_F(ItemHelpers, CharacterOfTheZoneByItsUntaggedName) {
  const auto named = [](int id, std::string name) {
    auto c = std::make_shared<Char>();
    c->charID = id;
    c->cName = std::move(name);
    GameScr::vCharInMap.addElement(c);
    return c;
  };
  // Comes first in the zone and begins with the searched name, so a match on the beginning alone
  // would return the wrong character.
  named(1, "lan2");
  const auto lan = named(2, "[AB] #lan");
  named(3, "lan");
  // The tag and the # are dropped before comparing, so "[AB] #lan" equals "lan" and wins over the
  // plain "lan" added after it.
  EXPECT_EQ(Utils::FindCharInMap("lan"), lan);
  EXPECT_EQ(Utils::FindCharInMap("Lan"), nullptr);
  // The searched name is not stripped in turn, so a name given with its tag finds nobody.
  EXPECT_EQ(Utils::FindCharInMap("[AB] #lan"), nullptr);
}

}  // namespace
