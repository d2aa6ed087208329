// Darts: a character's skill dart carries the skill's hit to its target; a
// monster's dart shows its damage on the character it reaches. Dust puffs
// of landings and take-offs.
#include <gtest/gtest.h>

#include <memory>

#include "client/core/MotherCanvas.h"
#include "client/world/DartInfo.h"
#include "client/world/EffectCharPaint.h"
#include "client/world/EffectPaint.h"
#include "client/world/MonsterDart.h"
#include "client/world/PlayerDart.h"
#include "tests/client/world/ObjectsFixture.h"
#include "tests/support/HeadlessEngine.h"

namespace world {
namespace {

// Fixture for dart and dust tests. The dart kinds and running effects live in static lists, so
// they are emptied both before and after each test; a leftover kind or effect would otherwise leak
// into the next one.
class Darts : public ObjectsFixture {
 protected:
  void SetUp() override {
    ObjectsFixture::SetUp();
    GameScr::darts.clear();
    Effect2::vEffect2.removeAllElements();
    GameScr::efs.push_back(std::make_shared<EffectCharPaint>());  // hit effect 1
    GameScr::efs.back()->arrEfInfo.resize(3);
  }
  void TearDown() override {
    GameScr::darts.clear();
    Effect2::vEffect2.removeAllElements();
    ObjectsFixture::TearDown();
  }
  // Registers the kind in GameScr::darts as well as returning it, so a test can hand it to a dart
  // directly or let the code look it up by id. The three tail entries cap the trail at three
  // points.
  static std::shared_ptr<DartInfo> dartInfo(int id, int speed, int life) {
    auto d = std::make_shared<DartInfo>();
    d->id = static_cast<int16_t>(id);
    d->va = static_cast<int16_t>(speed);
    d->nUpdate = static_cast<int16_t>(life);
    d->tail = {1, 2, 3};
    GameScr::darts.push_back(d);
    return d;
  }
  static std::shared_ptr<SkillPaint> paint() {
    auto sp = std::make_shared<SkillPaint>();
    sp->effectHappenOnMob = 1;
    return sp;
  }
  // Updates the own character's dart until it is gone; the updates taken.
  static int flight(Char& c, int limit = 200) {
    for (int n = 1; n <= limit; ++n) {
      c.dart->update();
      if (!c.dart) return n;
    }
    return -1;
  }
};

TEST_F(Darts, ACharactersDartFliesToItsTargetThenCarriesTheHit) {
  struct Case {
    const char* what;
    int speed, life;
    bool mob, chr;  // the focus
    int updates;    // until the dart is gone
    size_t hits;
  };
  // At 10 px a tick the dart is still 10 px short after nine updates and arrives on the tenth. A
  // dart that runs out of life still delivers its hit: 3 updates at 2 px cover 6 of the 100 px,
  // yet one effect is expected.
  const Case cases[] = {
      {"to a monster, 10 px a tick", 10, 100, true, false, 10, 1},
      {"to a character", 10, 100, false, true, 10, 1},
      {"no speed: the default", 0, 100, true, false, (100 - PlayerDart::kHitRange + 7) / PlayerDart::kDefaultSpeed, 1},
      {"life runs out short of the target", 2, 3, true, false, 3, 1},
      {"no target: ends at once", 10, 100, false, false, 1, 0},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    GameScr::vMob.removeAllElements();
    GameScr::vCharInMap.removeAllElements();
    GameScr::darts.clear();
    Char& m = me(100, 150);
    // Reset for each row, so that effPaints counts this dart's hits alone and hasSendAttack can
    // turn true only through this flight.
    m.mobFocus.reset();
    m.charFocus.reset();
    m.effPaints.clear();
    m.hasSendAttack = false;
    if (k.mob) m.mobFocus = addMob(200, 150 + 12);  // its middle at the dart's height
    // A character's middle lies 16 px above its y, a monster's 12. With these offsets the flight
    // is level and exactly 100 px long, which the expected update counts rely on.
    if (k.chr) m.charFocus = addChar(1, 200, 150 + 16);
    const auto info = dartInfo(4, k.speed, k.life);
    m.dart = std::make_shared<PlayerDart>(Char::myChar, info, paint(), 100, 150);
    EXPECT_EQ(flight(m), k.updates);
    EXPECT_EQ(m.effPaints.size(), k.hits);
    // Holds for the row without a target too: the attack is marked as sent although no hit effect
    // appears.
    EXPECT_TRUE(m.hasSendAttack);
  }
}

TEST_F(Darts, ADartKeepsATrailAsLongAsItsTail) {
  Char& m = me(0, 150);
  m.mobFocus = addMob(300, 162);
  const auto info = dartInfo(4, 5, 100);
  m.dart = std::make_shared<PlayerDart>(Char::myChar, info, paint(), 0, 150);
  const auto dart = m.dart;
  // The target is 300 px away, so the dart is in flight throughout. The trail grows 1, 2, 3 and
  // then stays at 3, dropping its oldest point.
  for (int i = 1; i <= 5; ++i) {
    dart->update();
    EXPECT_EQ(dart->trail.size(), std::min<size_t>(static_cast<size_t>(i), 3));
  }
  EXPECT_EQ(dart->x, 25);
  // Five moves of 5 px end at 25; the newest trail point is the position before the last move, 20.
  EXPECT_EQ(dart->trail.front().first, 20) << "newest first";
}

TEST_F(Darts, ASkillFrameNamingADartThrowsIt) {
  Char& m = me(100, 150);
  m.mobFocus = addMob(200, 162);
  dartInfo(7, 10, 100);
  auto sp = paint();
  SkillInfoPaint frame;
  frame.arrowId = 7;  // no arrow of that index
  sp->skillStand = {frame, SkillInfoPaint{}};
  m.setSkillPaint(sp, 0);
  m.update();
  ASSERT_TRUE(m.dart);
  EXPECT_EQ(m.dart->skillPaint, sp);
  EXPECT_FALSE(m.arr);

  frame.arrowId = 8;  // neither an arrow nor a dart
  sp->skillStand = {frame};
  // The dart thrown above would otherwise still be there and hide whether the unknown id threw
  // one.
  m.dart.reset();
  m.setSkillPaint(sp, 0);
  m.update();
  EXPECT_FALSE(m.dart);
}

TEST_F(Darts, AMonstersDartShowsItsDamageOnArrival) {
  struct Case {
    const char* what;
    int dame, dameMp;
    bool injured;
  };
  const Case cases[] = {
      {"a blow", 30, 0, true},
      {"mana only", 0, 12, true},
      {"a healing dart", 0, 0, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    Effect2::vEffect2.removeAllElements();
    const auto c = addChar(1, 200, 150);
    // Each case adds another kind with id 13; the entries are identical, so it makes no difference
    // which one the lookup finds.
    dartInfo(13, 20, 100);
    // The start height 134 is the target's middle, 150 - 16, which keeps the flight a level 100
    // px. Creating the dart also enters it in vEffect2, and updateAll() drops it on arrival.
    const auto d = MonsterDart::addMonsterDart(100, 134, false, k.dame, k.dameMp, c, 13);
    ASSERT_TRUE(d);
    EXPECT_TRUE(Effect2::vEffect2.contains(d));
    int n = 0;
    while (Effect2::vEffect2.contains(d) && n < 50) {
      Effect2::updateAll();
      ++n;
    }
    EXPECT_EQ(n, 5) << "100 px at 20 a tick";
    EXPECT_EQ(c->isInjureHp, k.injured);
  }
}

TEST_F(Darts, AMonstersDartWhoseTargetLeftGoesWithoutAHit) {
  auto c = addChar(1, 200, 150);
  const auto d = MonsterDart::addMonsterDart(100, 134, true, 30, 0, c, 99);  // no such kind: unseen
  ASSERT_TRUE(d);
  EXPECT_FALSE(d->info);
  GameScr::vCharInMap.removeAllElements();
  // Clearing the list is not enough: the test's own pointer would keep the character alive.
  c.reset();
  Effect2::updateAll();
  EXPECT_FALSE(Effect2::vEffect2.contains(d));
  EXPECT_FALSE(MonsterDart::addMonsterDart(0, 0, false, 1, 0, nullptr, 1)) << "no target, no dart";
}

TEST_F(Darts, LandingAndTakingOffRaiseDustAtTheFeet) {
  const auto engine = testsupport::makeHeadlessEngine(320, 240);
  MotherCanvas::instance = std::make_unique<MotherCanvas>();
  auto canvas = std::make_unique<GameCanvas>();
  GameCanvas::lowGraphic = false;
  GameCanvas::w = 320;
  GameCanvas::h = 240;
  GameScr::cmx = GameScr::cmy = 0;
  flatMap(20, 10, 8);
  const int ground = groundY(8);

  // A fall onto the ground.
  Char& m = me(100, ground - 30);
  m.statusMe = Char::A_FALL;
  m.cvy = 5;
  // Stops at the update that lands, so the puffs are still in their first state, 0, when checked
  // below.
  for (int i = 0; i < 20 && m.statusMe == Char::A_FALL; ++i) m.update();
  ASSERT_EQ(m.statusMe, Char::A_STAND);
  ASSERT_EQ(GameCanvas::instance, canvas.get());
  ASSERT_TRUE(m.isPaint());
  ASSERT_FALSE(GameCanvas::lowGraphic);
  EXPECT_EQ(canvas->dustState, (std::array<int, 2>{0, 0}));
  // One puff on each side of the feet, 6 px from the character's x of 100.
  EXPECT_EQ(canvas->dustX, (std::array<int, 2>{94, 106}));
  EXPECT_EQ(canvas->dustY, (std::array<int, 2>{ground, ground}));

  // A take-off of another character, once its puffs are idle again.
  canvas->dustState = {-1, -1};
  const auto other = addChar(1, 200, ground - 40);
  other->statusMe = Char::A_FLY;
  other->update();
  EXPECT_EQ(canvas->dustX, (std::array<int, 2>{194, 206}));
  canvas->dustState = {-1, -1};
  other->update();
  EXPECT_EQ(canvas->dustState, (std::array<int, 2>{-1, -1})) << "only as the flight starts";

  // Nothing for a character out of view.
  const auto away = addChar(2, 900, ground - 40);
  // With the camera at 0 and a view 320 px wide, x 900 is off screen, so the same take-off leaves
  // both puffs idle at -1.
  away->statusMe = Char::A_FLY;
  away->update();
  EXPECT_EQ(canvas->dustState, (std::array<int, 2>{-1, -1}));
  canvas.reset();
  MotherCanvas::instance.reset();
}

}  // namespace
}  // namespace world
