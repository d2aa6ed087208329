// The rescue skill with recorded requests: the race check, the target modes
// and the order targets are found in, and whether the healing skill goes to
// the target or to the own character.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/net/Cmd.h"
#include "client/world/Char.h"
#include "client/world/Clan.h"
#include "client/world/GameScr.h"
#include "client/world/NClass.h"
#include "mod/automation/AutoSkill.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "tests/mod/support/ResettingFixture.h"
#include "tests/mod/support/Items.h"
#include "tests/support/FakeClock.h"

namespace {

using namespace CLIENT_NS;
using Mode = AutoSkill::TargetMode;

// The id of the own character. Its negative, -500, is the id that marks the own disciple in the
// target mode test.
constexpr int kMe = 500;

// The tests set up the zone list and the own character, call AutoSkill directly and read the
// result from session.sent. AutoSkill's mode and the zone list are static, so clean() has to put
// them back; one test also calls it between its cases.
class Rescue : public modtest::ResettingFixture {
 protected:
  void clean() override {
    AutoSkill::targetMode = Mode::None;
    *Char::myCharz() = Char();
    me().me = true;
    me().charID = kMe;
    me().cgender = AutoSkill::kSylvan;
    me().statusMe = Char::A_STAND;
    me().cHP = me().cHPFull = 100;
    me().cMP = me().cMPFull = 100;
    GameScr::vCharInMap.removeAllElements();
    // A multiple of 30, so AutoSkill::Update() acts on its first call unless a test moves the
    // tick.
    GameCanvas::gameTick = 30;
    session.sent.clear();
    // The info line may not exist yet, hence the check. Old messages must go, or lastInfo() could
    // report one from an earlier test.
    if (GameScr::info1->info) GameScr::info1->info->infoWaitToShow.removeAllElements();
  }
  static Char& me() { return *Char::myCharz(); }
  // A Sylvan class whose third skill heals (template 7), learnt at level.
  void healer(int level, int coolDown = 1000) {
    heal = modtest::learnt(Utils::ID_SKILL_BUFF, level, "heal");
    heal.skill->coolDown = coolDown;
    heal.skill->manaUse = 1;
    heal.templ->type = 2;
    auto c = std::make_shared<NClass>();
    first = modtest::learnt(1);
    // The position matters: the healing skill is looked up as the class's third template, index 2,
    // and not by its place among the learnt skills.
    c->skillTemplates = {first.templ, modtest::learnt(2).templ, heal.templ};
    me().nClass = c;
    me().vSkill.addElement(first.skill);
    me().vSkill.addElement(heal.skill);
    // Starting on the other skill makes both the switch to the healing skill and the switch back
    // visible in selected().
    me().myskill = first.skill;
  }
  static std::shared_ptr<Char> other(int id, bool dead, int flag = 0, std::string name = "someone") {
    auto c = std::make_shared<Char>();
    c->charID = id;
    c->cName = std::move(name);
    c->cHP = dead ? 0 : 100;
    c->cHPFull = 100;
    // Status and health are set together so that the character is plainly dead or plainly alive. A
    // test that revives one has to change both.
    c->statusMe = dead ? Char::A_DEAD : Char::A_STAND;
    c->cFlag = static_cast<int8_t>(flag);
    GameScr::vCharInMap.addElement(c);
    return c;
  }
  // The characters the attack requests aimed at, in order.
  std::vector<int> castOn() const {
    std::vector<int> ids;
    for (const auto& m : session.sent) {
      if (m.command != Cmd::PLAYER_ATTACK_PLAYER) continue;
      ids.push_back(int32At(m.getData()));
    }
    return ids;
  }
  std::vector<int> selected() const {
    std::vector<int> ids;
    for (const auto& m : session.sent) {
      // The skill's template id is the second byte of the request. at() throws on a shorter
      // payload instead of reading past its end.
      if (m.command == Cmd::SELECT_SKILL) ids.push_back(m.getData().at(1));
    }
    return ids;
  }

  testsupport::FakeClock clock;
  // These share their skill objects with the own character's list, so a test can change a
  // cool-down or last use after healer() has run.
  modtest::LearntSkill heal, first;
};

TEST_F(Rescue, OnlyASylvanCharacterTakesAMode) {
  AutoSkill::setReviveTargetMode(2);
  EXPECT_EQ(AutoSkill::targetMode, Mode::OnlyClanMembers);
  EXPECT_TRUE(AutoSkill::shouldReviveDeadChars());
  EXPECT_EQ(lastInfo(), "");

  me().cgender = 0;
  AutoSkill::setReviveTargetMode(2);
  EXPECT_EQ(AutoSkill::targetMode, Mode::None);
  EXPECT_EQ(lastInfo(), Strings::youAreNotSylvan + "!");
  // Drops the refusal just checked, so the empty text below shows that switching off added no
  // message of its own.
  GameScr::info1->info->infoWaitToShow.removeAllElements();
  // Mode 0 is accepted from any race, so a character that is not Sylvan can still switch the
  // rescue off.
  AutoSkill::setReviveTargetMode(0);
  EXPECT_EQ(lastInfo(), "") << "switching off says nothing";
  EXPECT_FALSE(AutoSkill::shouldReviveDeadChars());
}

TEST_F(Rescue, TheFirstDeadTargetOfTheZoneListThenTheOwnCharacter) {
  AutoSkill::targetMode = Mode::Everyone;
  // A living character heads the list, so the search has to skip it and not just take the first
  // entry.
  other(1, false);
  const auto a = other(2, true);
  other(3, true);
  EXPECT_EQ(AutoSkill::getDeadCharInMap(), a) << "the earlier in the list";

  GameScr::vCharInMap.removeAllElements();
  other(1, false);
  EXPECT_EQ(AutoSkill::getDeadCharInMap(), nullptr) << "no one is dead";
  // Only the health changes and the status stays A_STAND: zero health alone is enough for the own
  // character to count as dead.
  me().cHP = 0;
  EXPECT_EQ(AutoSkill::getDeadCharInMap(), Char::myCharz()) << "the own character when no one else";
  // The own character is still dead here, so it is the mode alone that turns the search off.
  AutoSkill::targetMode = Mode::None;
  EXPECT_EQ(AutoSkill::getDeadCharInMap(), nullptr);
}

TEST_F(Rescue, EachModeTakesItsOwnGroup) {
  me().clan = std::make_shared<Clan>();
  me().clan->ID = 9;
  const auto stranger = other(1, true);
  const auto member = other(2, true);
  member->clanID = 9;
  const auto otherPet = other(-3, true, 0, "$pet");
  // Listed after the other disciple on purpose: OnlyMyPet must pass over id -3 and match -500, the
  // own id negated, while OnlyPet takes whichever dead disciple comes first.
  const auto myPet = other(-kMe, true, 0, "$pet");
  struct Case {
    Mode mode;
    std::shared_ptr<Char> found;
  };
  // All four characters are dead and listed in the order stranger, member, otherPet, myPet, so
  // each mode has to filter. Everyone stops at the stranger, and a value outside the enum finds no
  // one.
  const Case cases[] = {
      {Mode::Everyone, stranger},
      {Mode::OnlyClanMembers, member},
      {Mode::OnlyPet, otherPet},
      {Mode::OnlyMyPet, myPet},
      {static_cast<Mode>(7), nullptr},
  };
  for (const auto& c : cases) {
    AutoSkill::targetMode = c.mode;
    EXPECT_EQ(AutoSkill::getDeadCharInMap(), c.found) << static_cast<int>(c.mode);
  }
  // The own disciple alive: another's dead disciple does not count.
  myPet->cHP = 100;
  myPet->statusMe = Char::A_STAND;
  AutoSkill::targetMode = Mode::OnlyMyPet;
  EXPECT_EQ(AutoSkill::getDeadCharInMap(), nullptr);
}

TEST_F(Rescue, ALevelOneSkillHealsATargetOfTheOwnFlagElseTheOwnCharacter) {
  struct Case {
    int level, targetFlag;
    bool onTarget;
  };
  const Case cases[] = {
      {1, 0, true},   // same flag, level 1: the target
      {1, 3, false},  // another flag: the own character
      {2, 0, false},  // level 2: always the own character
      {0, 0, true},
  };
  for (const auto& c : cases) {
    // Without this the target and requests of the previous case would remain, and the older dead
    // character would be found first.
    clean();
    healer(c.level);
    AutoSkill::targetMode = Mode::Everyone;
    other(42, true, c.targetFlag);
    AutoSkill::Update();
    if (c.onTarget) {
      EXPECT_EQ(castOn(), (std::vector<int>{42})) << c.level << " " << c.targetFlag;
      EXPECT_EQ(selected(), (std::vector<int>{Utils::ID_SKILL_BUFF})) << "the healing skill stays selected";
      // The cast stamps the skill with the current time, which is what starts its cool-down.
      EXPECT_EQ(heal.skill->lastTimeUseThisSkill, clock.utcMillis());
    } else {
      EXPECT_EQ(castOn(), (std::vector<int>{kMe})) << c.level << " " << c.targetFlag;
      // Two selections, 7 and then 1: the healing skill is chosen for the cast on the own
      // character, and the skill in use before is chosen again afterwards.
      EXPECT_EQ(selected(), (std::vector<int>{Utils::ID_SKILL_BUFF, 1})) << "the attack skill again";
    }
  }
}

// One condition at a time blocks the cast, and each is put right before the next is tried, so
// every empty record has a single cause.
TEST_F(Rescue, NothingIsCastOffTheBeatWithoutATargetOrAUsableSkill) {
  healer(1);
  AutoSkill::targetMode = Mode::Everyone;
  const auto dead = other(42, true);
  GameCanvas::gameTick = 31;
  AutoSkill::Update();
  EXPECT_TRUE(session.sent.empty()) << "off the 30-tick beat";

  // 60 is on the beat again and stays so for the remaining steps, so the tick no longer explains
  // why nothing is sent.
  GameCanvas::gameTick = 60;
  dead->cHP = 100;
  dead->statusMe = Char::A_STAND;
  AutoSkill::Update();
  EXPECT_TRUE(session.sent.empty()) << "no one dead";

  dead->cHP = 0;
  // 500 ms since the last use is less than the 1000 ms cool-down that healer() sets.
  heal.skill->lastTimeUseThisSkill = clock.utcMillis() - 500;
  AutoSkill::Update();
  EXPECT_TRUE(session.sent.empty()) << "still cooling down";
  heal.skill->lastTimeUseThisSkill = 0;
  // The skill costs 1 mana, so 0 is just short of enough.
  me().cMP = 0;
  AutoSkill::Update();
  EXPECT_TRUE(session.sent.empty()) << "no mana";
  me().cMP = 100;
  // Cuts off index 2, the healing skill's template. The skill itself stays in the learnt list, so
  // the missing template alone must stop the cast.
  me().nClass->skillTemplates.resize(2);
  AutoSkill::Update();
  EXPECT_TRUE(session.sent.empty()) << "a class without a third skill";
  AutoSkill::targetMode = Mode::None;
  // Gives the class its third skill back, so that only the mode is left to prevent a cast.
  healer(1);
  AutoSkill::Update();
  EXPECT_TRUE(session.sent.empty()) << "off";
}

}  // namespace
