// Monsters, NPCs, items, map items, timed icons, skill kinds and the data
// tables they draw from.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/GameError.h"
#include "client/world/EffectData.h"
#include "client/world/Item.h"
#include "client/world/ItemOption.h"
#include "client/world/ItemTime.h"
#include "client/world/Part.h"
#include "client/world/Skills.h"
#include "platform/Resources.h"
#include "tests/client/world/ObjectsFixture.h"
#include "tests/support/FakeClock.h"
#include "tests/support/LogCapture.h"

namespace world {
namespace {

// Drives world objects step by step and compares their state, and feeds the byte-table readers
// short inputs. The monster tests append a template to Mob::arrMobTemplate through mobTemplate,
// which uses the index there as the template's id, then place a monster with mobOf and advance it
// with run. Cooldowns and timed icons depend on the time of day instead, so their tests create a
// FakeClock before they read it. The lists and tables are static and shared, so the tests rely on
// ObjectsFixture to empty them, and objects must be registered before others look them up.
std::shared_ptr<MobTemplate> mobTemplate(int type, int range = 40, int speed = 2, int dartType = 0) {
  auto t = std::make_shared<MobTemplate>();
  t->mobTemplateId = static_cast<int>(Mob::arrMobTemplate.size());
  t->type = static_cast<int8_t>(type);
  t->rangeMove = static_cast<int8_t>(range);
  t->speed = static_cast<int8_t>(speed);
  t->dartType = static_cast<int8_t>(dartType);
  t->name = "mob";
  t->data = std::make_shared<EffectData>();
  Mob::arrMobTemplate.push_back(t);
  return t;
}

// The template must already be in Mob::arrMobTemplate, because the monster is given only its id.
// The monster also joins GameScr::vMob, so the list and the caller share it.
std::shared_ptr<Mob> mobOf(const std::shared_ptr<MobTemplate>& t, int x, int y, int status = Mob::MA_STANDWAIT) {
  auto m = std::make_shared<Mob>(0, false, false, false, false, false, t->mobTemplateId, 0, 100, 1, 100,
                                 static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int8_t>(status), 0);
  GameScr::vMob.addElement(m);
  return m;
}

// The tick goes up before the update, so from tick 0 the first update sees tick 1. The tick is
// shared: a second monster run later in the same test carries on from where the first stopped.
void run(Mob& m, int ticks) {
  for (int i = 0; i < ticks; ++i) {
    ++GameCanvas::gameTick;
    m.update();
  }
}

using MobTest = ObjectsFixture;

TEST_F(MobTest, AWalkingMonsterStopsIntoAWaitAndOnlyDyingOrHellHidesIt) {
  Mob m;
  struct Case {
    int status;
    bool invisible, alive;
  };
  // Statuses 0 and 1 are the hidden, dead pair; 2 to 7 are visible and alive. In this range
  // isAlive is the exact opposite of isInvisible.
  for (const Case c : {Case{0, true, false}, Case{1, true, false}, Case{2, false, true}, Case{3, false, true},
                       Case{4, false, true}, Case{5, false, true}, Case{6, false, true}, Case{7, false, true}}) {
    m.status = c.status;
    EXPECT_EQ(m.isInvisible(), c.invisible) << c.status;
    EXPECT_EQ(m.isAlive(), c.alive) << c.status;
  }
  m.status = Mob::MA_WALK;
  // Non-zero counters show that stopMoving clears them itself, so the wait that follows does not
  // start from leftovers of the walk.
  m.p1 = m.p2 = m.p3 = 4;
  m.stopMoving();
  EXPECT_EQ(m.status, Mob::MA_STANDWAIT);
  EXPECT_EQ(m.p1 + m.p2 + m.p3, 0);
  EXPECT_EQ(m.forceWait, 50);
  m.status = Mob::MA_ATTACK;
  m.stopMoving();
  EXPECT_EQ(m.status, Mob::MA_ATTACK) << "only a walk stops";
}

TEST_F(MobTest, MovementTypesDecideHowAMonsterWanders) {
  const auto standing = mobOf(mobTemplate(Mob::TYPE_DUNG), 200, 100);
  run(*standing, 300);
  EXPECT_EQ(standing->status, Mob::MA_STANDWAIT);
  EXPECT_EQ(standing->x, 200);

  // A range of 40 around x = 200 allows 160 to 240. The position is checked after every single
  // tick, since a look at the end alone would miss a step outside that was later undone.
  const auto walker = mobOf(mobTemplate(Mob::TYPE_DI, 40, 2), 200, 100);
  bool walked = false;
  for (int i = 0; i < 400; ++i) {
    run(*walker, 1);
    // Walking alternates with waiting, so the flag remembers whether a walk was seen at any tick
    // instead of relying on the last status.
    walked = walked || walker->status == Mob::MA_WALK;
    EXPECT_LE(std::abs(walker->x - 200), 40) << "stays within its range";
  }
  EXPECT_TRUE(walked);

  // Same type, range and speed as the walker, so sleepEff alone accounts for the lack of movement.
  const auto sleeper = mobOf(mobTemplate(Mob::TYPE_DI, 40, 2), 200, 100);
  sleeper->sleepEff = true;
  run(*sleeper, 300);
  EXPECT_EQ(sleeper->x, 200) << "a sleeping monster stays";

  // The flyer hovers around its start even with a range of 0. Heights are recorded after each
  // update: entries 0 to 9 run from 101 to 110, then entries 10 to 19 run from 109 back to 100, a
  // full cycle of 20 ticks.
  const auto flyer = mobOf(mobTemplate(Mob::TYPE_BAY, 0), 200, 100, Mob::MA_STANDFLY);
  std::vector<int> ys;
  for (int i = 0; i < 20; ++i) {
    run(*flyer, 1);
    ys.push_back(flyer->y);
  }
  EXPECT_EQ(ys.front(), 101);
  EXPECT_EQ(ys[9], 110) << "1 px per tick for 10 ticks";
  EXPECT_EQ(ys[10], 109) << "then it turns";
  EXPECT_EQ(ys.back(), 100);
}

TEST_F(MobTest, AFallingMonsterLandsOnTheGround) {
  // The map has to exist before the monster falls, because landing depends on the ground cells.
  // Row 8 is the ground, so the feet end at 8 * TileMap::size.
  flatMap(20, 10, 8);
  const auto m = mobOf(mobTemplate(Mob::TYPE_DI), 100, 40, Mob::MA_FALL);
  run(*m, 40);
  EXPECT_EQ(m->status, Mob::MA_STANDWAIT);
  EXPECT_EQ(m->y, groundY(8));
}

TEST_F(MobTest, AttackHurtAndDeath) {
  const auto t = mobTemplate(Mob::TYPE_DUNG);
  const auto m = mobOf(t, 100, 100);
  const auto target = addChar(5, 130, 100);
  m->dame = 12;
  m->setAttack(target);
  EXPECT_EQ(m->status, Mob::MA_ATTACK);
  // The attack takes six updates in all: nothing reaches the target in the first three, the fourth
  // marks it as hurt, and the sixth returns the monster to its wait.
  run(*m, 3);
  EXPECT_FALSE(target->isInjureHp);
  run(*m, 1);
  EXPECT_TRUE(target->isInjureHp) << "the blow lands in the middle of the attack";
  run(*m, 2);
  EXPECT_EQ(m->status, Mob::MA_STANDWAIT);

  // A dartType of 3 is what sets this template apart for the attack. Six updates cover the whole
  // attack of the monster above, so the direct blow had its chance to land and did not.
  const auto thrower = mobOf(mobTemplate(Mob::TYPE_DUNG, 0, 1, 3), 100, 100);
  const auto other = addChar(6, 130, 100);
  thrower->setAttack(other);
  run(*thrower, 6);
  EXPECT_FALSE(other->isInjureHp) << "a dart carries the blow instead";

  // The attack is over by now, so the injury starts from a waiting monster; four updates bring it
  // back to waiting.
  m->setInjure();
  EXPECT_EQ(m->status, Mob::MA_INJURE);
  run(*m, 4);
  EXPECT_EQ(m->status, Mob::MA_STANDWAIT);

  // The freeze is set first to show that it does not hold up dying. startDie changes the status
  // and the hp at once, while the freeze flag is cleared by the next update.
  m->isFreez = true;
  m->startDie();
  EXPECT_EQ(m->status, Mob::MA_DEADFLY);
  EXPECT_EQ(m->hp, 0);
  EXPECT_TRUE(m->isInvisible());
  run(*m, 1);
  EXPECT_FALSE(m->isFreez);
  // Dying passes through two hidden statuses: MA_DEADFLY while the body is still moving away, then
  // MA_INHELL, reached within these 20 updates.
  run(*m, 20);
  EXPECT_EQ(m->status, Mob::MA_INHELL);
  m->setInjure();
  m->setAttack(target);
  EXPECT_EQ(m->status, Mob::MA_INHELL) << "a dead monster neither hurts nor attacks";
}

TEST_F(MobTest, TemplatesAreLookedUpSafelyAndMissingFramesAreAskedForOnce) {
  Mob m;
  // The table is still empty here, so id 3 lies outside it and both lookups give null instead of
  // failing.
  m.templateId = 3;
  EXPECT_FALSE(m.getTemplate());
  EXPECT_FALSE(m.getData());
  const auto t = mobTemplate(Mob::TYPE_DI);
  // A template without data is the case that gets noted in Mob::newMob: getData returns null and
  // records the template.
  t->data.reset();
  m.templateId = t->mobTemplateId;
  EXPECT_EQ(m.getTemplate(), t);
  EXPECT_FALSE(m.getData());
  EXPECT_TRUE(Mob::newMob.contains(t));
  // A second monster of the same template must not add a second entry. The size of 1 also shows
  // that the earlier lookup with an unknown id recorded nothing.
  Mob other;
  other.templateId = t->mobTemplateId;
  other.getData();
  EXPECT_EQ(Mob::newMob.size(), 1);

  // Ids 69 and 73 sit just outside the range 70 to 72 and guard both of its ends. No templates
  // with these ids are in the table, so the answer comes from the id alone.
  for (int id : {69, 70, 71, 72, 73}) {
    m.templateId = id;
    EXPECT_EQ(m.isBigBoss(), id >= 70 && id <= 72) << id;
  }
}

using NpcTest = ObjectsFixture;

TEST_F(NpcTest, HeightsShadowsAndTemplates) {
  // Sixty templates get ids 0 to 59, each equal to its index, so 60 is the first id outside the
  // table. Head, body and leg ids differ from one another, so a mix-up between them would show.
  for (int i = 0; i < 60; ++i) {
    auto t = std::make_shared<NpcTemplate>();
    t->npcTemplateId = i;
    t->name = "npc" + std::to_string(i);
    t->headId = 6;
    t->bodyId = 8;
    t->legId = 7;
    Npc::arrNpcTemplate.push_back(t);
  }
  struct Case {
    int templateId;
    int height;
    bool shadow;
  };
  for (const Case c : {Case{1, 32, true}, Case{23, 45, true}, Case{42, 45, true}, Case{51, 32, false}}) {
    const Npc n(3, 7, 100, 120, c.templateId, 55);
    EXPECT_EQ(n.ch, c.height) << c.templateId;
    EXPECT_EQ(n.isShadown, c.shadow) << c.templateId;
    // Template 51 takes duaHauIndex from the status passed in, which is 7 here; the other
    // templates leave it at 0. It is also the one case without a shadow.
    EXPECT_EQ(n.duaHauIndex, c.templateId == 51 ? 7 : 0) << c.templateId;
    EXPECT_EQ(n.statusMe, 7);
    EXPECT_EQ(n.templateId(), c.templateId);
    EXPECT_EQ(n.head, 6);
    EXPECT_EQ(n.body, 8);
    EXPECT_EQ(n.leg, 7);
    EXPECT_EQ(n.cName, "npc" + std::to_string(c.templateId));
    EXPECT_TRUE(n.isFocus);
    EXPECT_EQ(n.avatar, 55);
    EXPECT_EQ(n.cx, 100);
    EXPECT_EQ(n.cy, 120);
  }
  // Template 5 exists, so it is the npc id of -1 that leaves this NPC without a template. The next
  // two have a valid npc id and fail on the template id, above and below the table.
  EXPECT_FALSE(Npc(-1, 1, 0, 0, 5, 0).template_) << "npc id -1";
  EXPECT_FALSE(Npc(1, 1, 0, 0, 60, 0).template_) << "template outside the table";
  EXPECT_FALSE(Npc(1, 1, 0, 0, -2, 0).template_);
}

using ItemTest = ObjectsFixture;

// Only the type matters to the callers. The item holds the template directly, so it need not be
// registered in ItemTemplates.
std::shared_ptr<Item> itemOfType(int type) {
  auto i = std::make_shared<Item>();
  i->template_ = std::make_shared<ItemTemplate>(1, static_cast<int8_t>(type), 0, "x", "", 0, 0, 0, 0, false);
  return i;
}

TEST_F(ItemTest, WornKindsAndOptions) {
  for (int type = 0; type < 40; ++type) {
    // Types 0 to 5 are worn, and so are the separate types 11, 23, 32 and 35. Going through all of
    // 0 to 39 also catches a type that is wrongly accepted.
    const bool body = type <= 5 || type == 11 || type == 23 || type == 32 || type == 35;
    EXPECT_EQ(itemOfType(type)->isTypeBody(), body) << type;
  }
  EXPECT_FALSE(Item().isTypeBody()) << "no template";

  for (const char* name : {"Tấn công +#%", "$Sức mạnh$ +#", "Không có số"}) {
    auto t = std::make_shared<ItemOptionTemplate>();
    // The id is taken before the push, so it equals the index: the three names become options 0, 1
    // and 2, and 3 is the first unknown id.
    t->id = static_cast<int>(GameScr::iOptionTemplates.size());
    t->name = name;
    GameScr::iOptionTemplates.push_back(t);
  }
  EXPECT_EQ(ItemOption(0, 25).getOptionString(), "Tấn công +25%");
  EXPECT_EQ(ItemOption(1, 7).getOptionString(), "$Sức mạnh$ +7");
  // The two texts treat the marks differently: getOptionString fills in the number and keeps the
  // dollar signs, while getOptiongColor drops the dollar signs and leaves the # in place.
  EXPECT_EQ(ItemOption(1, 7).getOptiongColor(), "Sức mạnh +#");
  EXPECT_EQ(ItemOption(2, 9).getOptionString(), "Không có số") << "no # leaves the text";
  EXPECT_FALSE(ItemOption(3, 1).optionTemplate) << "an id outside the table";
  // An unknown option still answers with an empty text, so a caller can show it without checking
  // for a template first.
  EXPECT_EQ(ItemOption(-1, 1).getOptionString(), "");

  Item item;
  // An item has two option lists, and isHaveOption searches both: option 0 is in itemOption,
  // option 2 in options. The null entry has to be skipped when a search, such as the one for
  // option 1, finds no match before it.
  item.itemOption.push_back(std::make_shared<ItemOption>(0, 1));
  item.options.addElement(std::make_shared<ItemOption>(2, 1));
  item.itemOption.push_back(nullptr);
  EXPECT_TRUE(item.isHaveOption(0));
  EXPECT_TRUE(item.isHaveOption(2));
  EXPECT_FALSE(item.isHaveOption(1));
}

TEST_F(ItemTest, TemplateTablesGiveNothingForUnknownIds) {
  ItemTemplates::add(std::make_shared<ItemTemplate>(7, 1, 0, "a", "", 0, 0, 3, 4, false));
  EXPECT_EQ(ItemTemplates::get(7)->name, "a");
  EXPECT_FALSE(ItemTemplates::get(8));
  auto s = std::make_shared<Skill>();
  s->skillId = 12;
  Skills::add(s);
  EXPECT_EQ(Skills::get(12), s);
  EXPECT_FALSE(Skills::get(13));
}

TEST_F(ItemTest, SkillKinds) {
  struct Case {
    int id, type;
    bool attack, buff, alone;
  };
  // Type 1 means attack except for ids 20, 22 and 23. Id 21 lies between them and still attacks,
  // so the exceptions cannot be written as one range. Type 2 is a buff and type 3 is used alone;
  // types 4 and 0 are none of these.
  for (const Case c : {Case{21, 1, true, false, false}, Case{20, 1, false, false, false},
                       Case{22, 1, false, false, false}, Case{23, 1, false, false, false},
                       Case{5, 2, false, true, false}, Case{6, 3, false, false, true}, Case{7, 4, false, false, false},
                       Case{8, 0, false, false, false}}) {
    SkillTemplate t;
    t.id = static_cast<int8_t>(c.id);
    t.type = c.type;
    EXPECT_EQ(t.isAttackSkill(), c.attack) << c.id << "/" << c.type;
    EXPECT_EQ(t.isBuffToPlayer(), c.buff) << c.id << "/" << c.type;
    EXPECT_EQ(t.isUseAlone(), c.alone) << c.id << "/" << c.type;
  }
}

TEST_F(ItemTest, ASkillCoolsDownFromItsLastUse) {
  // The clock must be in place before utcMillis is read, so that the last use and the later checks
  // are measured on the same time.
  testsupport::FakeClock clock;
  Skill s;
  s.coolDown = 2000;
  s.lastTimeUseThisSkill = platform::Time::utcMillis() - 500;
  EXPECT_EQ(s.coolDownLeft(), 1500);
  // 500 ms had passed, leaving 2000 - 500 = 1500. With 1600 more, 2100 ms have passed, and the
  // result stops at 0 instead of going to -100.
  clock.advance(1600);
  EXPECT_EQ(s.coolDownLeft(), 0);
}

using ItemTimeTest = ObjectsFixture;

TEST_F(ItemTimeTest, CountsDownOncePerSecondAndLeavesTheListWhenItRunsOut) {
  testsupport::FakeClock clock;
  // 125 seconds split into 2 minutes and 5 seconds. per is the share of the starting time that is
  // left, in percent, so it begins at 100.
  auto t = std::make_shared<ItemTime>(static_cast<int16_t>(7), 125);
  EXPECT_EQ(t->minute, 2);
  EXPECT_EQ(t->second, 5);
  EXPECT_EQ(t->per, 100);
  EXPECT_FALSE(t->isPaint_coolDownBar);
  EXPECT_TRUE(ItemTime(14, 3).isPaint_coolDownBar);
  Char::vItemTime.addElement(t);
  EXPECT_TRUE(ItemTime::isExistItem(7));
  EXPECT_FALSE(ItemTime::isExistItem(8));

  // 999 ms is one short of a full second and changes nothing. The unused part is kept: a single
  // further millisecond completes the second.
  clock.advance(999);
  t->update();
  EXPECT_EQ(t->second, 5);
  clock.advance(1);
  t->update();
  EXPECT_EQ(t->minute, 2);
  EXPECT_EQ(t->second, 4);
  // While whole minutes remain the text shows minutes alone, so 2 minutes 4 seconds reads 2'.
  // Below a minute it shows seconds.
  EXPECT_EQ(t->getTime(), "2'");
  clock.advance(64'000);  // several seconds between two ticks count at once
  t->update();
  EXPECT_EQ(t->minute, 1);
  EXPECT_EQ(t->second, 0);
  // 124 - 64 = 60 seconds are left, and 60 * 100 / 125 = 48.
  EXPECT_EQ(t->per, 48);
  clock.advance(59'000);
  t->update();
  EXPECT_EQ(t->getTime(), "1s");
  clock.advance(1'000);
  // The update that reaches zero also removes the icon from Char::vItemTime; the local pointer
  // keeps the object alive through that call.
  t->update();
  EXPECT_FALSE(ItemTime::isExistItem(7));

  auto kept = std::make_shared<ItemTime>(static_cast<int16_t>(9), 1);
  kept->dontClear = true;
  // The type of the second argument picks the constructor: a number is a duration in seconds, true
  // makes an icon without an end. It does not expire and its per stays at 100.
  auto forever = std::make_shared<ItemTime>(static_cast<int16_t>(10), true);
  Char::vItemTime.addElement(kept);
  Char::vItemTime.addElement(forever);
  clock.advance(10'000);
  // The loop walks a copy because update can take an icon out of Char::vItemTime, which would
  // disturb a loop over the list itself.
  for (const auto& i : MyVector(Char::vItemTime)) i->update();
  EXPECT_TRUE(ItemTime::isExistItem(9));
  EXPECT_TRUE(kept->isExpired());
  EXPECT_TRUE(ItemTime::isExistItem(10));
  EXPECT_FALSE(forever->isExpired());
  EXPECT_EQ(forever->per, 100);
}

using ItemMapTest = ObjectsFixture;

TEST_F(ItemMapTest, ADroppedItemLandsAndAPickedOneFliesToItsPickerAndLeaves) {
  // The template must be registered first, since an item on the map finds it by id. Template 31 is
  // not registered, so the item made with it below has none.
  ItemTemplates::add(std::make_shared<ItemTemplate>(30, 9, 0, "vàng", "", 0, 0, 32100, -1, false));
  auto lying = std::make_shared<ItemMap>(5, 1, 30, 50, 60, 0);
  EXPECT_EQ(lying->template_->type, 9);
  EXPECT_EQ(lying->playerId, 5);
  EXPECT_EQ(lying->getW(), 20);
  EXPECT_EQ(lying->getH(), 20);
  EXPECT_FALSE(lying->isInvisible());
  EXPECT_FALSE(std::make_shared<ItemMap>(5, 2, 31, 0, 0, 0)->template_);

  auto drop = ItemMap::drop(3, 30, 100, 80, 136, 100);
  GameScr::vItemMap.addElement(drop);
  // Status 0 means the item has come to rest. The limit of 50 updates turns an item that never
  // lands into a failed check instead of an endless loop.
  for (int i = 0; i < 50 && drop->status != 0; ++i) drop->update();
  EXPECT_EQ(drop->status, 0);
  EXPECT_EQ(drop->x, 136);
  EXPECT_EQ(drop->y, 100);

  // setPoint sends the item towards (300, 100), and its own update removes it from
  // GameScr::vItemMap at the end. The loop therefore walks a copy and stops once the item has
  // gone.
  drop->setPoint(300, 100);
  for (int i = 0; i < 40 && GameScr::vItemMap.contains(drop); ++i) {
    for (const auto& it : MyVector(GameScr::vItemMap)) it->update();
  }
  EXPECT_FALSE(GameScr::vItemMap.contains(drop));
  // The removal must come near the picker and not at the start: from 136 the item has to get
  // within 20 pixels of 300.
  EXPECT_GT(drop->x, 280);
}

using DataTables = ObjectsFixture;

// Values are cut to signed bytes, so 0xFF is stored as -1 and tests can write bytes either way.
std::vector<int8_t> bytes(std::initializer_list<int> v) {
  std::vector<int8_t> out;
  for (int b : v) out.push_back(static_cast<int8_t>(b));
  return out;
}

TEST_F(DataTables, ThePartTableReadsWholeOrNotAtAll) {
  // The first two bytes are the number of parts, high byte first. Each part then has a type, a
  // picture count and four bytes a picture: a two-byte id, dx and dy. So 0x7D, 0, 1, -2 gives id
  // 0x7D00 at (1, -2).
  const auto parts = Part::readParts(bytes({0, 2, 0, 1, 0x7D, 0, 1, -2, 2, 1, 0x7D, 0x10, 0, 0}));
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(parts[0]->type, 0);
  ASSERT_EQ(parts[0]->pi.size(), 1u);
  EXPECT_EQ(parts[0]->pi[0].id, 0x7D00);
  EXPECT_EQ(parts[0]->pi[0].dx, 1);
  EXPECT_EQ(parts[0]->pi[0].dy, -2);
  EXPECT_EQ(parts[1]->type, 2);
  EXPECT_EQ(parts[1]->pi[0].id, 0x7D10);

  EXPECT_TRUE(Part::readParts(bytes({0, 0})).empty());
  // In order: no bytes at all, a part without its picture count, a negative part count, a count of
  // 32639 with two bytes behind it, a picture count byte of 0xFF, and two pictures promised with
  // one given. An empty table with a count of 0 is valid.
  for (const auto& bad : {bytes({}), bytes({0, 1, 0}), bytes({-1, -1}), bytes({0x7F, 0x7F, 0, 0}),
                          bytes({0, 1, 0, 0xFF, 0, 1, 0, 0}), bytes({0, 1, 0, 2, 0, 1, 0, 0})}) {
    EXPECT_THROW(Part::readParts(bad), GameError);
  }
}

TEST_F(DataTables, TheStandinTablesReadAndMatchTheirPictures) {
  const auto table = platform::Resources::readBytes("res/standin/ZQ_part");
  ASSERT_TRUE(table);
  const auto parts = Part::readParts(std::vector<int8_t>(table->begin(), table->end()));
  ASSERT_EQ(parts.size(), 10u);
  const int kinds[] = {0, 1, 2, 0, 1, 2, 0, 1, 2, 3};
  for (size_t p = 0; p < parts.size(); ++p) {
    EXPECT_EQ(parts[p]->type, kinds[p]) << p;
    for (size_t k = 0; k < parts[p]->pi.size(); ++k) {
      const int id = parts[p]->pi[k].id;
      // Ids follow from the position: part 3, picture 1 is 32031. Each part thus has room for ten
      // pictures before it runs into the next part's ids.
      EXPECT_EQ(id, 32000 + static_cast<int>(p) * 10 + static_cast<int>(k));
      EXPECT_TRUE(platform::Resources::exists("res/x1/smallimage/Small" + std::to_string(id) + ".png")) << id;
      EXPECT_TRUE(platform::Resources::exists("res/x2/smallimage/Small" + std::to_string(id) + ".png")) << id;
    }
  }
  // Every picture slot a pose names exists in the stand-in parts of its kind.
  for (const auto& pose : Char::CharInfo) {
    // Parts 0, 1 and 2 have kinds 0, 1 and 2, so the same index picks both the pose's entry and
    // the part it points into.
    EXPECT_LT(static_cast<size_t>(pose[0][0]), parts[0]->pi.size());
    EXPECT_LT(static_cast<size_t>(pose[1][0]), parts[1]->pi.size());
    EXPECT_LT(static_cast<size_t>(pose[2][0]), parts[2]->pi.size());
  }

  const auto mob = platform::Resources::readBytes("res/standin/mob0");
  ASSERT_TRUE(mob);
  EffectData data;
  data.readData(std::vector<int8_t>(mob->begin(), mob->end()));
  EXPECT_EQ(data.imgInfo.size(), 9u);
  EXPECT_EQ(data.frame.size(), 9u);
  EXPECT_EQ(data.arrFrame.size(), 9u);
  EXPECT_EQ(data.width, 20);
  EXPECT_EQ(data.height, 16);
  for (const auto* seq : {&Mob::kStand, &Mob::kMove, &Mob::kMoveFast, &Mob::kAttack1, &Mob::kAttack2, &Mob::kHurt}) {
    for (int i : *seq) EXPECT_LT(static_cast<size_t>(i), data.frame.size());
  }
}

TEST_F(DataTables, AShortFrameFileIsLoggedAndLeavesTheDataAsItWas) {
  testsupport::LogCapture log;
  EffectData data;
  // The ID is set beforehand because the log line names it. Unlike Part::readParts, which throws,
  // readData reports short input in the log and returns, so the capture has to exist before the
  // call.
  data.ID = 12;
  data.readData(bytes({1, 0, 0, 0, 4, 4, 0, 3, 1, 0}));
  EXPECT_TRUE(data.imgInfo.empty());  // no half-read frames
  EXPECT_TRUE(log.contains("EffectData.readData [ID=12] notice: ")) << log.all();
}

}  // namespace
}  // namespace world
