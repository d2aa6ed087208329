// The disciple's training against a recorded session, a hand-moved clock,
// set game ticks and time scale, and a stand-in travel controller.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/net/Cmd.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/Item.h"
#include "client/world/ItemMap.h"
#include "client/world/ItemTemplate.h"
#include "client/world/MagicTree.h"
#include "client/world/Mob.h"
#include "client/world/MobTemplate.h"
#include "client/world/MovePoint.h"
#include "client/world/NClass.h"
#include "client/world/Skill.h"
#include "client/world/SkillTemplate.h"
#include "client/world/TileMap.h"
#include "mod/automation/AutoTrainNewAccount.h"
#include "mod/automation/AutoTrainPet.h"
#include "mod/foundation/MonsterType.h"
#include "mod/foundation/Strings.h"
#include "mod/hooks/GameEvents.h"
#include "mod/menu/ModMenuItemValuesConfig.h"
#include "platform/Time.h"
#include "tests/mod/automation/AutoTravelRecorder.h"
#include "tests/mod/support/Items.h"
#include "tests/mod/support/OwnCharFixture.h"
#include "tests/support/FakeClock.h"

namespace {

using namespace CLIENT_NS;
using modtest::AutoTravelRecorder;
using modtest::Move;
using Pet = AutoTrainPet;
using PetMode = AutoTrainPetMode;

// The disciple shares this number with its sign turned: petInZone gives it charID -100, which is
// how the zone's character is tied to its master.
constexpr int kMe = 100;
constexpr int kX = 300;
// A tick of every gate (30, 60 and 120) at time scale 1, one of the 30-tick
// gate only, and one of none.
constexpr int kEveryGateTick = 1200;
constexpr int kOnly30Tick = 1230;
// 1201 divides by none of 30, 60 and 120, so a frame on it lets Update run without opening a gate.
// The bean test adds 29 to it to reach 1230, a 30-tick frame.
constexpr int kNoGateTick = 1201;
// A teleport reports the place three times (down one pixel and back).
constexpr size_t kTeleport = 3;

// Drives AutoTrainPet through frame(), which stands for one game tick, and reads the result from
// the recorded requests and the static state. The own character stands at kX on a flat floor, and
// the tests play the server: bean counts, map changes and stances change only when a test writes
// them.
class AutoTrainPetTest : public modtest::OwnCharFixture {
 protected:
  void SetUp() override {
    OwnCharFixture::SetUp();
    Strings::LoadLanguage(0);
    savedScale_ = platform::Time::timeScale();
    // The tick gates are multiplied by the time scale, so it is pinned to 1 for kEveryGateTick and
    // kOnly30Tick to hit the gates they are named for.
    platform::Time::setTimeScale(1.0f);
    clock.advance(100000);
    // Both automations keep their state in statics, which would otherwise carry over from the test
    // before.
    Pet::reset();
    AutoTrainNewAccount::reset();
    // A floor across a map 960 px wide.
    std::vector<std::string> rows(8, std::string(40, '.'));
    rows.push_back(std::string(40, '='));
    grid(rows);
    // Read from the tiles, so the grid has to be in place first. Every character, monster and item
    // of these tests is then placed relative to this height.
    ground = Utils::GetYGround(kX);
    me().charID = kMe;
    me().cx = kX;
    me().cy = ground;
    me().cHP = me().cHPFull = 100;
    me().cMP = me().cMPFull = 100;
    pet().cHP = pet().cHPFull = 100;
    pet().cMP = pet().cMPFull = 100;
    pet().cStamina = 100;
    // A non-zero stock keeps the trip home for beans from starting; the tests of that trip set it
    // to 0 themselves.
    GameScr::hpPotion = 5;
    GameScr::vMob.removeAllElements();
    GameScr::gI().magicTree.reset();
    GameScr::gI().lastUsePotion = 0;
    GameCanvas::menu.showMenu = false;
    TileMap::mapID = 5;
    TileMap::zoneID = 3;
  }
  void TearDown() override {
    Pet::reset();
    GameScr::vMob.removeAllElements();
    GameScr::gI().magicTree.reset();
    GameScr::hpPotion = 0;
    GameCanvas::gameTick = 0;
    TileMap::zoneID = 0;
    platform::Time::setTimeScale(savedScale_);
    OwnCharFixture::TearDown();
  }
  // The disciple's own record, which supplies stamina and stance. It is a separate object from the
  // character petInZone adds, so a test can have the one low or dead without the other.
  static Char& pet() { return *Char::myPetz(); }
  // The disciple as a character of the zone.
  std::shared_ptr<Char> petInZone(int x) {
    auto c = std::make_shared<Char>();
    c->charID = -kMe;
    c->cx = x;
    c->cy = ground;
    c->cHP = c->cHPFull = 100;
    GameScr::vCharInMap.addElement(c);
    return c;
  }
  // Training on in mode and the start delay over.
  void start(PetMode mode) {
    // The frame runs before the clock moves so that Update sees the switch-on first and the delay
    // counts from there. Its tick opens no gate, so nothing is sent, and the next gated frame acts
    // at once.
    Pet::SetState(static_cast<int>(mode));
    frame(kNoGateTick);
    clock.advance(Pet::kStartDelayMs);
  }
  void frame(int tick) {
    GameCanvas::gameTick = tick;
    // Cleared before Update, so the assertions after a frame see the requests of that frame alone.
    session.sent.clear();
    Pet::Update();
  }
  std::vector<int> statuses() const {
    std::vector<int> out;
    for (size_t i = 0; i < session.sent.size(); ++i) {
      // The status byte is read back as signed, to compare with the int constants of Pet.
      if (session.sent[i].command == Cmd::PET_STATUS) out.push_back(static_cast<int8_t>(payload(i).at(0)));
    }
    return out;
  }
  int sent(int command) const {
    int n = 0;
    for (const int c : commands()) n += c == command;
    return n;
  }
  // By default a living, ordinary monster that counts as a target; a test turns one property at a
  // time to get it skipped. A levelBoss other than 0 makes it a super monster.
  std::shared_ptr<Mob> mob(int x, int y, int levelBoss = 0) {
    auto m = std::make_shared<Mob>();
    m->x = x;
    m->y = y;
    m->hp = m->maxHp = 100;
    m->status = 5;
    m->levelBoss = static_cast<int8_t>(levelBoss);
    GameScr::vMob.addElement(m);
    return m;
  }
  // An owner of kMe or -1 makes the item one the character may take, while any other id makes it
  // somebody else's. The template is also kept in templates_, so it lives as long as the fixture.
  std::shared_ptr<ItemMap> item(int id, int templateId, int owner, int x) {
    auto t = std::make_shared<ItemTemplate>();
    t->id = static_cast<int16_t>(templateId);
    auto i = std::make_shared<ItemMap>(owner, id, 0, x, ground, 0);
    i->template_ = t;
    i->x = x;
    i->y = ground;
    templates_.push_back(t);
    GameScr::vItemMap.addElement(i);
    return i;
  }
  // A class of seven templates (ids 10 to 16) with the base, support and
  // super-monster skills learnt at these levels.
  void skills(int race, int supportLevel, int superLevel = 0) {
    // The race decides which template holds the super-monster skill, so it has to agree with the
    // race used further down.
    me().cgender = race;
    auto c = std::make_shared<NClass>();
    learnt_.clear();
    for (int i = 0; i < 7; ++i) {
      // Index i in learnt_ is also the index in the class and gives template id 10 + i. The
      // support skill at index 2 therefore shows up in a SELECT_SKILL payload as 12, and the base
      // skill as 10.
      learnt_.push_back(modtest::learnt(10 + i, 1));
      c->skillTemplates.push_back(learnt_.back().templ);
    }
    me().nClass = c;
    me().vSkill.removeAllElements();
    me().vSkill.addElement(learnt_[0].skill);
    // At level 0 the class still has the template, but the character does not own the skill.
    if (supportLevel > 0) {
      learnt_[Pet::kSupportTemplate].skill->point = supportLevel;
      me().vSkill.addElement(learnt_[Pet::kSupportTemplate].skill);
    }
    const size_t super = race == 0 ? Pet::kSuperSkillTemplateRace0 : Pet::kSuperSkillTemplate;
    // For race 0 both indexes are the same, so superLevel is ignored there and supportLevel sets
    // the level. Without this check the one skill would be added twice and its level overwritten.
    if (superLevel > 0 && super != Pet::kSupportTemplate) {
      learnt_[super].skill->point = superLevel;
      me().vSkill.addElement(learnt_[super].skill);
    }
    me().myskill = learnt_[0].skill;
  }
  // Looks up by template index, not by template id, and also finds skills the character has not
  // learnt.
  std::shared_ptr<Skill> skill(size_t at) { return learnt_.at(at).skill; }

  testsupport::FakeClock clock;
  AutoTravelRecorder travel;
  int ground = 0;

 private:
  float savedScale_ = 1.0f;
  std::vector<std::shared_ptr<ItemTemplate>> templates_;
  std::vector<modtest::LearntSkill> learnt_;
};

TEST_F(AutoTrainPetTest, TheStartDelayRunsOnlyAtTheFirstSwitchOnUntilTheServerListArmsItAgain) {
  Pet::SetState(1);
  frame(kEveryGateTick);
  EXPECT_TRUE(session.sent.empty());
  // Traced: 2999 ms after the switch-on the gated frame is still silent, and one more millisecond
  // makes 3000, when the stance goes out. The limit itself is thus already past the delay.
  clock.advance(2999);
  frame(kEveryGateTick);
  EXPECT_TRUE(session.sent.empty()) << "2999 ms are not 3 s";
  clock.advance(1);
  frame(kEveryGateTick);
  EXPECT_EQ(statuses(), std::vector<int>{Pet::kPetAttack});

  // Off and on again within a minute: no second delay.
  Pet::SetState(0);
  frame(kEveryGateTick);
  EXPECT_TRUE(session.sent.empty());
  clock.advance(30000);
  Pet::SetState(1);
  frame(kEveryGateTick);
  // Nothing here answers the request, so petStatus keeps its old value and the same stance is due
  // again.
  EXPECT_EQ(statuses(), std::vector<int>{Pet::kPetAttack});

  GameEvents::OnServerListScreenLoaded();
  frame(kEveryGateTick);
  EXPECT_TRUE(session.sent.empty()) << "armed again";
}

TEST_F(AutoTrainPetTest, OnlyEveryThirtyTicksAndNeverWhileTravelRuns) {
  start(PetMode::Normal);
  frame(kNoGateTick);
  EXPECT_TRUE(session.sent.empty());
  travel.acting = true;
  frame(kEveryGateTick);
  EXPECT_TRUE(session.sent.empty());
  travel.acting = false;
  platform::Time::setTimeScale(2.0f);
  // At scale 2 the 30-tick gate becomes 60: 1230 leaves a remainder of 30 and stays shut, while
  // 1200 divides evenly and opens.
  frame(kOnly30Tick);
  EXPECT_TRUE(session.sent.empty()) << "at twice the speed the gate is 60 ticks";
  frame(kEveryGateTick);
  EXPECT_EQ(statuses(), std::vector<int>{Pet::kPetAttack});
}

TEST_F(AutoTrainPetTest, TheDiscipleIsCalledBackPastFourHundredPixelsOrAfterTenMinutes) {
  struct Case {
    int petX;
    std::vector<int> statuses;
    bool teleported;
  };
  // The limit is exclusive and counts to both sides: 700 is exactly 400 px from 300 and the
  // disciple keeps attacking, while 701 and -101 are 401 px away and call it back.
  for (const Case& c : {Case{kX + 400, {Pet::kPetAttack}, false}, Case{kX + 401, {Pet::kPetFollow}, true},
                        Case{kX - 401, {Pet::kPetFollow}, true}}) {
    SCOPED_TRACE(c.petX);
    Pet::reset();
    GameScr::vCharInMap.removeAllElements();
    petInZone(c.petX);
    start(PetMode::Normal);
    frame(kEveryGateTick);
    EXPECT_EQ(statuses(), c.statuses);
    // The place sent again (a report equal to the last one is left out).
    ASSERT_EQ(!moves().empty(), c.teleported);
    if (c.teleported) {
      EXPECT_EQ(moves().back(), (Move{kX, ground}));
    }
  }

  // Without a disciple in the zone: the first timed call-back 600000 ms
  // after the state was set up, not at 600000.
  Pet::reset();
  GameScr::vCharInMap.removeAllElements();
  start(PetMode::Normal);
  // start() has already moved the clock by the start delay, so this brings the total to exactly
  // kCallBackMs. The call-back needs more than that, hence the single millisecond further down.
  clock.advance(Pet::kCallBackMs - Pet::kStartDelayMs);
  frame(kEveryGateTick);
  EXPECT_EQ(statuses(), std::vector<int>{Pet::kPetAttack});
  clock.advance(1);
  frame(kEveryGateTick);
  EXPECT_EQ(statuses(), std::vector<int>{Pet::kPetFollow});
  // Same clock time as the call-back frame: had the timer not been restarted there, this frame
  // would call the disciple back again.
  frame(kEveryGateTick);
  EXPECT_EQ(statuses(), std::vector<int>{Pet::kPetAttack}) << "the timer started again";
}

TEST_F(AutoTrainPetTest, EachModeSendsItsStanceOnlyWhenItDiffers) {
  struct Case {
    PetMode mode;
    int wanted;
  };
  for (const Case& c : {Case{PetMode::Normal, 2}, Case{PetMode::AvoidSuperMob, 1}, Case{PetMode::Overdrive, 2}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    Pet::reset();
    start(c.mode);
    // 0 differs from both wanted values, 1 and 2, so a stance is due. Once petStatus holds the
    // wanted value the next frame has nothing to send.
    pet().petStatus = 0;
    frame(kEveryGateTick);
    EXPECT_EQ(statuses(), std::vector<int>{c.wanted});
    pet().petStatus = static_cast<int8_t>(c.wanted);
    frame(kEveryGateTick);
    EXPECT_TRUE(statuses().empty());
  }
}

TEST_F(AutoTrainPetTest, AvoidSuperMobWalksToTheNearestGroundMonsterPastTheLeftEdgeOnly) {
  start(PetMode::AvoidSuperMob);
  pet().petStatus = Pet::kPetProtect;
  // Skipped: a super monster, a flyer, a dead one, a player's one.
  mob(kX + 1, ground, 1);
  const auto savedTemplates = Mob::arrMobTemplate;
  auto fly = std::make_shared<MobTemplate>();
  fly->type = MonsterType::Fly;
  // A monster's templateId is an index into this table, so entry 1 makes the second monster a
  // flyer.
  Mob::arrMobTemplate = {std::make_shared<MobTemplate>(), fly};
  mob(kX + 2, ground)->templateId = 1;
  mob(kX + 3, ground)->hp = 0;
  mob(kX + 4, ground)->isMobMe = true;
  const auto near = mob(40, ground);
  frame(kEveryGateTick);
  EXPECT_EQ(Pet::ClosestMob(), near);
  EXPECT_FALSE(me().currentMovePoint) << "x 40 is at the left edge";

  near->x = 51;
  frame(kEveryGateTick);
  ASSERT_TRUE(me().currentMovePoint);
  // The walk does not aim at the monster's exact x: 46 to 55 allows 5 px left to 4 px right of 51.
  EXPECT_GE(me().currentMovePoint->xEnd, 46);
  EXPECT_LE(me().currentMovePoint->xEnd, 55);
  EXPECT_EQ(me().currentMovePoint->yEnd, ground);
  Mob::arrMobTemplate = savedTemplates;
}

TEST_F(AutoTrainPetTest, OverdriveBobsOnePixelUpThenDown) {
  start(PetMode::Overdrive);
  pet().petStatus = Pet::kPetAttack;
  frame(kEveryGateTick);
  // One frame goes up and the following one comes back down, so after two frames the character
  // stands where it began. Both happen on the 30-tick gate, as 1230 opens no other.
  EXPECT_EQ(moves(), (std::vector<Move>{{kX, ground - 1}}));
  frame(kOnly30Tick);
  EXPECT_EQ(moves(), (std::vector<Move>{{kX, ground}}));
  EXPECT_EQ(me().cy, ground);
}

TEST_F(AutoTrainPetTest, ABeanIsEatenForTheTiredLivingDisciple) {
  me().arrItemBag = {modtest::item(13, Item::TYPE_DAUTHAN)};
  start(PetMode::Normal);
  pet().petStatus = Pet::kPetAttack;
  struct Case {
    int stamina, hp;
    bool dead;
    int beans, eats;
  };
  // Stamina has to be below 5: 5 eats nothing, 4 eats one bean. The last two cases are just as
  // tired but dead, once by health 0 and once by the isDie flag, and either sign is enough to save
  // the bean.
  for (const Case& c : {Case{5, 100, false, 5, 0}, Case{4, 100, false, 5, 1}, Case{4, 0, false, 5, 0},
                        Case{4, 100, true, 5, 0}}) {
    pet().cStamina = c.stamina;
    pet().cHP = c.hp;
    pet().isDie = c.dead;
    GameScr::hpPotion = c.beans;
    // Cleared for each case, so that a bean eaten in an earlier one cannot be what holds back a
    // later one.
    GameScr::gI().lastUsePotion = 0;
    frame(kNoGateTick + 29);
    EXPECT_EQ(sent(Cmd::USE_ITEM), c.eats) << c.stamina << " " << c.hp << " " << c.dead;
  }
}

TEST_F(AutoTrainPetTest, TheBeanTripGoesHomeHarvestsComesBackAndEndsAtTheOldPlace) {
  start(PetMode::Normal);
  pet().petStatus = Pet::kPetAttack;
  // The x the trip must end at, 10 px from where the character stands, so that reaching the zone
  // and reaching the place can be told apart.
  Pet::lastX = kX + 10;
  GameScr::hpPotion = 0;
  // Map 5 zone 3, no bean: the trip starts; at a 30-tick only frame nothing
  // more.
  frame(kOnly30Tick);
  EXPECT_TRUE(Pet::isGoHomeGetMorePean);
  EXPECT_EQ(Pet::mapZoneGoBack, (std::pair<int, int>{5, 3}));
  EXPECT_TRUE(travel.starts.empty());
  // The departure sits behind the 60-tick gate: 1230 set the flag and the return place but did not
  // leave, 1200 does. The recorder only notes the target map, so the test moves mapID itself.
  frame(kEveryGateTick);
  EXPECT_EQ(travel.starts, std::vector<int>{21});

  // At home with a ripe tree: one harvest per 60-tick frame, and the frame
  // ends there.
  TileMap::mapID = 21;
  TileMap::zoneID = 0;
  auto tree = std::make_shared<MagicTree>(0, 0, 100, 200, MagicTree::kTemplateId, 0);
  tree->currPeas = 2;
  GameScr::gI().magicTree = tree;
  // A menu left open shows that the harvest closes it after sending its two requests.
  GameCanvas::menu.showMenu = true;
  frame(kEveryGateTick);
  EXPECT_EQ(commands(), (std::vector<int>{Cmd::OPEN_UI_MENU, Cmd::OPEN_UI_CONFIRM}));
  EXPECT_FALSE(GameCanvas::menu.showMenu);
  // Beans in hand do not end the trip. It goes on until the character is back in its map, zone and
  // place.
  GameScr::hpPotion = 3;

  // Empty: the pause starts and the trip back to map 5.
  tree->currPeas = 0;
  frame(kEveryGateTick);
  EXPECT_TRUE(Pet::isMagicTreeOutOfPean);
  EXPECT_EQ(travel.starts, (std::vector<int>{21, 5}));
  EXPECT_TRUE(Pet::isGoHomeGetMorePean);

  // On map 5 in zone 0: the pause (lastTimeCheckMagicTree 0) ends at once;
  // a zone request only every 120 ticks.
  TileMap::mapID = 5;
  TileMap::zoneID = 0;
  // 1260 divides by 60 but not by 120, so the pause is looked at while the zone request waits;
  // 1200 opens both gates. The zone asked for, 3, is the second half of mapZoneGoBack.
  frame(kEveryGateTick + 60);
  EXPECT_FALSE(Pet::isMagicTreeOutOfPean);
  EXPECT_EQ(sent(Cmd::CHANGE_ZONE), 0);
  frame(kEveryGateTick);
  ASSERT_EQ(sent(Cmd::CHANGE_ZONE), 1);
  EXPECT_EQ(payload(0), (testsupport::Bytes{3}));

  // In zone 3 the trip ends only at lastX.
  TileMap::zoneID = 3;
  frame(kEveryGateTick);
  EXPECT_TRUE(Pet::isGoHomeGetMorePean);
  me().cx = kX + 10;
  frame(kEveryGateTick);
  EXPECT_FALSE(Pet::isGoHomeGetMorePean);
}

TEST_F(AutoTrainPetTest, AnEmptyTreePausesTripsTenMinutesAndAnUpgradingOneForTheRun) {
  start(PetMode::Normal);
  pet().petStatus = Pet::kPetAttack;
  GameScr::hpPotion = 0;
  TileMap::mapID = 21;
  // Set to now, so the pause that starts below is measured from this moment; a 0 would let it run
  // out too early.
  Pet::lastTimeCheckMagicTree = mSystem::currentTimeMillis();
  auto tree = std::make_shared<MagicTree>(0, 0, 100, 200, MagicTree::kTemplateId, 0);
  GameScr::gI().magicTree = tree;
  frame(kEveryGateTick);
  EXPECT_TRUE(Pet::isMagicTreeOutOfPean);
  clock.advance(Pet::kEmptyTreePauseMs - 1);
  frame(kEveryGateTick);
  EXPECT_TRUE(Pet::isMagicTreeOutOfPean);
  clock.advance(1);
  tree->isUpdateTree = true;
  frame(kEveryGateTick);
  EXPECT_TRUE(Pet::isMagicTreeUpgrading);
  clock.advance(Pet::kEmptyTreePauseMs);
  // Cleared by hand with the stock still at 0, which would normally start a trip on the next
  // frame. Only the upgrading flag can hold it back, since another full pause has gone by.
  Pet::isGoHomeGetMorePean = false;
  frame(kEveryGateTick);
  EXPECT_FALSE(Pet::isGoHomeGetMorePean) << "no trip for the rest of the run";
}

TEST_F(AutoTrainPetTest, PickUpTakesTemplate74InPlaceWalksToNearOwnItemsTeleportsToFarOnesAndGoesBack) {
  start(PetMode::Normal);
  pet().petStatus = Pet::kPetAttack;
  // Template 74 is taken although it belongs to somebody else and lies 300 px away, and the
  // character does not move for it.
  item(7, 74, 999, kX + 300);
  frame(kEveryGateTick);
  EXPECT_EQ(commands(), std::vector<int>{Cmd::ITEMMAP_MYPICK});
  EXPECT_TRUE(moves().empty());
  EXPECT_FALSE(Pet::isAssignedLastX) << "no walk back";
  GameScr::vItemMap.removeAllElements();

  // Another's item is left, a hidden template goes from the list.
  item(8, 1, 999, kX + 10);
  item(9, 355, -1, kX + 10);
  const auto own = item(10, 1, kMe, kX + 40);
  clock.advance(Pet::kPickSpacingMs);
  frame(kEveryGateTick);
  // The hidden item 9 is still listed although it was added before item 10, so the own item was
  // reached first. It goes in the last frame, when no item that may be taken ends the scan.
  EXPECT_EQ(GameScr::vItemMap.size(), 3) << "the scan stops at the own item";
  ASSERT_TRUE(me().currentMovePoint);
  EXPECT_EQ(me().currentMovePoint->xEnd, kX + 40);
  EXPECT_EQ(sent(Cmd::ITEMMAP_MYPICK), 1);
  EXPECT_TRUE(Pet::isPicking);
  EXPECT_EQ(Pet::lastX, kX);

  // Within 551 ms nothing more; then the far one is teleported to.
  GameScr::vItemMap.removeElement(own);
  // 100 px away is far enough for a teleport, where the 40 px of the item before was walked.
  item(11, 1, -1, kX + 100);
  frame(kEveryGateTick);
  EXPECT_EQ(sent(Cmd::ITEMMAP_MYPICK), 0);
  clock.advance(Pet::kPickSpacingMs);
  frame(kEveryGateTick);
  ASSERT_EQ(moves().size(), kTeleport);
  EXPECT_EQ(moves()[0].x, kX + 100);
  EXPECT_EQ(Pet::lastX, kX) << "kept from the run's first item";

  // Nothing left to take: the hidden one goes, another's stays, and the
  // character goes back to where the run began.
  GameScr::vItemMap.removeElementAt(2);
  clock.advance(Pet::kPickSpacingMs);
  frame(kEveryGateTick);
  EXPECT_EQ(GameScr::vItemMap.size(), 1);
  EXPECT_FALSE(Pet::isPicking);
  EXPECT_FALSE(Pet::isAssignedLastX);
  ASSERT_FALSE(moves().empty());
  EXPECT_EQ(moves()[0].x, kX);
}

TEST_F(AutoTrainPetTest, TheDisciplesDeathParksTheCharacterAtTheLeftEdgeOnceAndItsLifeBringsItBack) {
  const auto zone = petInZone(kX + 20);
  start(PetMode::Normal);
  pet().petStatus = Pet::kPetAttack;
  // Death is read from the zone's character here; the disciple's own record still has full health.
  zone->cHP = 0;
  frame(kEveryGateTick);
  ASSERT_EQ(moves().size(), kTeleport);
  EXPECT_EQ(moves()[0].x, Pet::kSafeX);
  EXPECT_TRUE(statuses().empty()) << "no stance while dead";
  frame(kEveryGateTick);
  frame(kEveryGateTick);
  EXPECT_TRUE(session.sent.empty()) << "one teleport per death";

  zone->cHP = 100;
  frame(kEveryGateTick);
  ASSERT_FALSE(moves().empty());
  EXPECT_EQ(moves()[0].x, kX);
  EXPECT_FALSE(Pet::isMyPetDied);

  // The staying costume keeps the character where it is.
  me().arrItemBody.assign(6, nullptr);
  me().arrItemBody[Pet::kCostumeSlot] = modtest::item(Pet::kStayCostumeTemplate, 5);
  // The second death is told by the flag alone, with health still at 100.
  zone->isDie = true;
  frame(kEveryGateTick);
  EXPECT_TRUE(moves().empty());
}

TEST_F(AutoTrainPetTest, RaceTwoAtNinePercentKiRegeneratesAndPausesTheStancesTenSeconds) {
  // Has to come before start(), whose frame already runs Update on the character's skills.
  // Overdrive is chosen because it would both send a stance and bob, so the pause can be seen to
  // stop the two.
  skills(2, 1);
  start(PetMode::Overdrive);
  me().cMP = 9;
  frame(kEveryGateTick);
  EXPECT_TRUE(Pet::isTTNL);
  EXPECT_EQ(skill(Pet::kSupportTemplate)->lastTimeUseThisSkill, mSystem::currentTimeMillis());
  // Full KI does not end the pause early: isTTNL holds until more than kRegenerationMs has passed.
  // Then the base skill is put back in hand and the stance follows in the same frame.
  me().cMP = 100;
  me().myskill = skill(Pet::kSupportTemplate);
  frame(kEveryGateTick);
  EXPECT_TRUE(statuses().empty());
  EXPECT_TRUE(moves().empty()) << "no bob";
  clock.advance(Pet::kRegenerationMs + 1);
  frame(kEveryGateTick);
  EXPECT_FALSE(Pet::isTTNL);
  EXPECT_EQ(me().myskill, skill(0));
  EXPECT_EQ(statuses(), std::vector<int>{Pet::kPetAttack});
}

TEST_F(AutoTrainPetTest, RaceOneHealsItselfAtLevelTwoAndTheDiscipleInTheZoneAtLevelOne) {
  skills(1, 1);
  start(PetMode::Normal);
  pet().petStatus = Pet::kPetAttack;
  // A missing maximum counts as low; the disciple is not in the zone.
  pet().cHPFull = 0;
  frame(kEveryGateTick);
  EXPECT_EQ(sent(Cmd::SELECT_SKILL), 0);
  EXPECT_EQ(skill(Pet::kSupportTemplate)->lastTimeUseThisSkill, 0) << "nothing cast";

  petInZone(kX);
  frame(kEveryGateTick);
  // The support skill is selected (12), used on the disciple, and the base skill selected again
  // (10). The clock stands still before the next frame, so that one falls into the cool-down.
  EXPECT_EQ(commands(), (std::vector<int>{Cmd::SELECT_SKILL, Cmd::PLAYER_ATTACK_PLAYER, Cmd::SELECT_SKILL}));
  EXPECT_EQ(payload(0), (testsupport::Bytes{0, 12}));
  EXPECT_EQ(payload(2), (testsupport::Bytes{0, 10}));
  frame(kEveryGateTick);
  EXPECT_EQ(sent(Cmd::SELECT_SKILL), 0) << "the cool-down";
}

TEST_F(AutoTrainPetTest, ASuperMonsterIsFocusedAndHitWithTheRaceSkillWhenReady) {
  // Race 0's super-monster skill is its support template's.
  skills(0, 1);
  start(PetMode::AvoidSuperMob);
  pet().petStatus = Pet::kPetProtect;
  // An ordinary monster much nearer than the super one, 30 px against 200, to show that the focus
  // goes by kind and not by distance.
  mob(kX + 30, ground);
  const auto boss = mob(kX + 200, ground, 1);
  frame(kEveryGateTick);
  EXPECT_EQ(me().mobFocus, boss);
  EXPECT_EQ(sent(Cmd::PLAYER_ATTACK_NPC), 1);
  // One selection for the super-monster skill and one back to the skill held before.
  EXPECT_EQ(sent(Cmd::SELECT_SKILL), 2);
  frame(kEveryGateTick);
  EXPECT_EQ(sent(Cmd::PLAYER_ATTACK_NPC), 0) << "the cool-down";
}

TEST_F(AutoTrainPetTest, ClassesWithoutTheSkillsTemplatesSendNoSkill) {
  skills(2, 1, 1);
  // Leaves indexes 0 and 1 only, so the support and super-monster indexes lie past the end. KI at
  // 1 and the super monster on the spot would each call for a skill, so Update has to check the
  // size before it indexes.
  me().nClass->skillTemplates.resize(2);
  me().cMP = 1;
  mob(kX, ground, 1);
  start(PetMode::Normal);
  pet().petStatus = Pet::kPetAttack;
  frame(kEveryGateTick);
  EXPECT_TRUE(session.sent.empty());
  EXPECT_FALSE(Pet::isTTNL);
}

TEST_F(AutoTrainPetTest, TheDisciplesAskingPhraseMakesTheChosenAttack) {
  // Added once for all cases: Pet::reset() leaves the zone's characters alone, so elementAt(0)
  // stays the disciple through the loop.
  petInZone(kX + 10);
  mob(kX + 20, ground);
  struct Case {
    int mode;
    std::vector<int> commands;
  };
  for (const Case& c : {Case{0, {Cmd::PLAYER_ATTACK_NPC}}, Case{1, {Cmd::CHANGE_FLAG, Cmd::PLAYER_ATTACK_PLAYER}},
                        Case{2, {Cmd::CHANGE_FLAG, Cmd::PLAYER_ATTACK_PLAYER}}}) {
    SCOPED_TRACE(c.mode);
    Pet::reset();
    skills(0, 0);
    start(PetMode::Normal);
    pet().petStatus = Pet::kPetAttack;
    Pet::SetAttackState(c.mode);
    // Another speaker, or no phrase, sets nothing.
    auto other = std::make_shared<Char>();
    other->charID = 7;
    GameEvents::OnAddInfoChar(other, "Sao sư phụ không đánh đi");
    GameEvents::OnAddInfoChar(GameScr::vCharInMap.elementAt(0), "chào");
    EXPECT_FALSE(Pet::saoMayLuoiThe);
    // Capitals and the added exclamation mark still match the phrase. Hearing it only sets the
    // flag; the next gated frame makes the attack and clears it, so one phrase gives one attack.
    GameEvents::OnAddInfoChar(GameScr::vCharInMap.elementAt(0), "SAO SƯ PHỤ KHÔNG ĐÁNH ĐI!");
    EXPECT_TRUE(Pet::saoMayLuoiThe);
    frame(kEveryGateTick);
    std::vector<int> expected{Cmd::SELECT_SKILL};
    expected.insert(expected.end(), c.commands.begin(), c.commands.end());
    EXPECT_EQ(commands(), expected);
    EXPECT_FALSE(Pet::saoMayLuoiThe);
  }
}

TEST_F(AutoTrainPetTest, TheToggleSwitchesOffAnyModeAndOnToNormalWithItsInfoLines) {
  Pet::ToggleAutoTrainPet();
  EXPECT_EQ(Pet::Mode(), PetMode::Normal);
  // Toggling from mode 3 goes straight to off instead of to a next mode. SetState itself writes no
  // info line, so the two lines below come from the two toggles.
  Pet::SetState(3);
  Pet::ToggleAutoTrainPet();
  EXPECT_EQ(Pet::Mode(), PetMode::Disabled);
  EXPECT_EQ(infoLines(), (std::vector<std::string>{"Auto up đệ tử: Bật (Thường)", "Auto up đệ tử: Tắt"}));
}

TEST_F(AutoTrainPetTest, TheMenuItemsShowSetAndGuardTheirValues) {
  const auto train = Pet::TrainPetItem();
  const auto attack = Pet::AttackWhenNeededItem();
  EXPECT_EQ(train->ID, "Set_AutoTrainPet");
  EXPECT_TRUE(train->RMSName.empty());
  EXPECT_EQ(attack->RMSName, "auto_pet_mode");
  EXPECT_EQ(train->Values.size(), 4u);
  EXPECT_EQ(attack->Values.size(), 3u);

  me().havePet = false;
  EXPECT_TRUE(train->GetIsDisabled());
  EXPECT_EQ(train->GetDisabledReason(), Strings::youDontHaveDisciple + "!");
  me().havePet = true;
  // The two trainings exclude each other: while the new-character one runs, this item is disabled
  // and its reason names the other.
  AutoTrainNewAccount::SetState(true);
  EXPECT_TRUE(train->GetIsDisabled());
  EXPECT_NE(train->GetDisabledReason().find(Strings::autoTrainForNewbieTitle), std::string::npos);
  AutoTrainNewAccount::SetState(false);
  EXPECT_FALSE(train->GetIsDisabled());

  // The attack choice depends on the training being on, so it stays disabled until the training
  // item is given a mode.
  EXPECT_TRUE(attack->GetIsDisabled());
  EXPECT_NE(attack->GetDisabledReason().find(Strings::setAutoTrainPetTitle), std::string::npos);
  train->SetValueAction(2);
  EXPECT_EQ(train->GetValueFunc(), 2.0);
  EXPECT_FALSE(attack->GetIsDisabled());

  // A stored value outside the choices is ignored, never used as an index.
  attack->SetValueAction(1);
  // The valid choices are 0 to 2. 1e12 does not even fit an int, so the range has to be checked on
  // the double, before the conversion.
  for (const double stored : {9.0, -1.0, 1e12}) {
    attack->SetValueAction(stored);
    EXPECT_EQ(attack->GetValueFunc(), 1.0) << stored;
  }
  train->SetValueAction(9);
  EXPECT_EQ(Pet::Mode(), PetMode::AvoidSuperMob);
}

TEST_F(AutoTrainPetTest, AMapItemLandingOnTheOwnPlaceEndsThePickUpRun) {
  Pet::isPicking = true;
  // The height is 10 px above the character in all three calls, so only the x and the switch
  // decide: 301 leaves the run going, 300 ends it, and with training off even 300 does nothing.
  GameEvents::OnSetPointItemMap(kX, ground - 10);
  EXPECT_TRUE(Pet::isPicking) << "training is off";
  Pet::SetState(1);
  GameEvents::OnSetPointItemMap(kX + 1, ground - 10);
  EXPECT_TRUE(Pet::isPicking);
  GameEvents::OnSetPointItemMap(kX, ground - 10);
  EXPECT_FALSE(Pet::isPicking);
}

}  // namespace
