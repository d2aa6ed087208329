// Characters: their start, the per-tick update and its states, the skill
// animation and its attack, and the values they compute.
#include "client/world/Char.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "client/ui/Command.h"
#include "client/world/Effect.h"
#include "client/world/EffectCharPaint.h"
#include "client/world/EffectPaint.h"
#include "client/world/Part.h"
#include "client/world/SkillPaint.h"
#include "client/world/Waypoint.h"
#include "tests/client/world/ObjectsFixture.h"
#include "tests/support/FakeClock.h"
#include "tests/support/LogCapture.h"

namespace world {
namespace {

// Raises the global tick before each update, so n calls look like n separate game ticks to code
// that reads GameCanvas::gameTick. No time passes here: tests of timers counted in seconds advance
// a FakeClock themselves.
void tick(Char& c, int n = 1) {
  for (int i = 0; i < n; ++i) {
    ++GameCanvas::gameTick;
    c.update();
  }
}

using CharStart = ObjectsFixture;

TEST_F(CharStart, ANewCharacterStandsAtItsDefaults) {
  const Char c;
  EXPECT_TRUE(c.charEffectTime);
  EXPECT_EQ(c.cx, 24);
  EXPECT_EQ(c.cy, 24);
  EXPECT_EQ(c.statusMe, Char::A_DEADFLY);
  EXPECT_EQ(c.cdir, 1);
  EXPECT_EQ(c.cspeed, 4);
  EXPECT_EQ(c.cw, 22);
  EXPECT_EQ(c.ch, 32);
  EXPECT_EQ(c.chw, 11);
  EXPECT_EQ(c.chh, 16);
  EXPECT_EQ(c.testCharId, -9999);
  EXPECT_EQ(c.killCharId, -9999);
  EXPECT_EQ(c.cdirSend, 1);
  EXPECT_EQ(c.cactFirst, 5);
  EXPECT_EQ(c.perCentMp, 100);
  EXPECT_EQ(c.headICON, -1);
  EXPECT_EQ(c.indexUseSkill, -1);
  EXPECT_EQ(c.idHat, -1);
  EXPECT_EQ(c.idEff_Set_Item, -1);
  EXPECT_TRUE(c.havePet && c.canFly && c.isShadown && c.paintName);
  EXPECT_TRUE(c.cName.empty());

  Char d;
  // getW answers 24 while the field cw holds 22, so the two widths are not interchangeable.
  EXPECT_EQ(d.getW(), 24);
  EXPECT_EQ(d.getH(), 32);
  EXPECT_FALSE(d.isInvisible());
  EXPECT_NE(d.charEffectTime, c.charEffectTime) << "every character makes its own record";
}

TEST_F(CharStart, TheOwnCharacterAndTheDiscipleAreMadeOnFirstUse) {
  Char& me = *Char::myCharz();
  EXPECT_TRUE(me.me);
  EXPECT_TRUE(me.cmtoChar);
  EXPECT_EQ(Char::myCharz().get(), &me);
  EXPECT_EQ(Char::myChar.get(), &me);
  Char& pet = *Char::myPetz();
  EXPECT_FALSE(pet.me);
  EXPECT_NE(&pet, &me);
  // Empties both holders, the disciple's as well as the own character's, so the references me and
  // pet must not be used from here on.
  Char::clearMyChar();
  EXPECT_FALSE(Char::myChar);
  EXPECT_FALSE(Char::myPet);
}

using CharUpdate = ObjectsFixture;

TEST_F(CharUpdate, TheHpBarFallsByHalfTheDifferenceAndFlashesAfterAHit) {
  const auto c = addChar(5, 100, 100);
  c->cHP = 40;
  c->dHP = 100;
  std::vector<int> shown;
  for (int i = 0; i < 7; ++i) {
    tick(*c);
    shown.push_back(c->dHP);
  }
  // Each tick takes off half the remaining difference in whole numbers: 60 / 2 gives 70, 30 / 2
  // gives 55, 15 / 2 = 7 gives 48. The last step cannot come from halving, as 1 / 2 is 0, so a
  // difference of 1 is closed outright; otherwise the bar would stay at 41.
  EXPECT_EQ(shown, (std::vector<int>{70, 55, 48, 44, 42, 41, 40}));

  c->isInjureHp = true;
  c->dHP = 100;
  // The flash lasts 20 ticks: it is still on after 19, and the next one ends it and sets its
  // counter twHp back to 0.
  tick(*c, 19);
  EXPECT_TRUE(c->isInjureHp);
  EXPECT_EQ(c->dHP, 100) << "the bar holds while it flashes";
  tick(*c);
  EXPECT_FALSE(c->isInjureHp);
  EXPECT_EQ(c->twHp, 0);
}

TEST_F(CharUpdate, PowerSecondsDropOncePerSecond) {
  testsupport::FakeClock clock;
  const auto c = addChar(5, 100, 100);
  c->secondPower = 3;
  // The first tick takes a second off at once, 3 to 2. The ten ticks after it change nothing
  // because the fake clock stands still, and once 1000 ms have passed three ticks together take
  // off only one more.
  tick(*c);
  EXPECT_EQ(c->secondPower, 2);
  tick(*c, 10);
  EXPECT_EQ(c->secondPower, 2);
  clock.advance(1000);
  tick(*c, 3);
  EXPECT_EQ(c->secondPower, 1);
}

TEST_F(CharUpdate, AnotherCharacterWithoutHpStartsDyingUnlessItsClanSaysNever) {
  const auto c = addChar(5, 100, 100);
  c->cHP = 0;
  c->cTypePk = 3;
  c->testCharId = 1;
  c->killCharId = 2;
  // Starting to die also ends any fight: the duel and kill ids return to -9999, their value for
  // nobody, and the PK type returns to 0.
  tick(*c);
  EXPECT_EQ(c->statusMe, Char::A_DEADFLY);
  EXPECT_EQ(c->testCharId, -9999);
  EXPECT_EQ(c->killCharId, -9999);
  EXPECT_EQ(c->cTypePk, 0);

  const auto keeper = addChar(6, 100, 100);
  keeper->cHP = 0;
  // Same state as the first character, 0 HP, but this clan id keeps it standing.
  keeper->clanID = Char::CLAN_NEVER_DIES;
  tick(*keeper);
  EXPECT_EQ(keeper->statusMe, Char::A_STAND);

  Char& me = *Char::myCharz();
  // A new character starts in A_DEADFLY, so it has to be put on its feet first; otherwise the
  // check below could not tell a death started by the update from the default state.
  me.statusMe = Char::A_STAND;
  me.cHP = 0;
  tick(me);
  EXPECT_NE(me.statusMe, Char::A_DEADFLY) << "the server says when the own character dies";
}

TEST_F(CharUpdate, OtherCharactersRestWhileTheScreenPausesThem) {
  const auto c = addChar(5, 100, 100);
  c->moveTo(200, 100, 0);
  GameScr::notPaint = true;
  // Three ticks pass without a step, yet the move point survives the pause: the first tick after
  // it moves the character without a new moveTo.
  tick(*c, 3);
  EXPECT_EQ(c->cx, 100);
  GameScr::notPaint = false;
  tick(*c);
  EXPECT_GT(c->cx, 100);
}

// A new target rewrites the character's move point in place, except one
// that something still holds, which keeps its own target.
TEST_F(CharUpdate, AMoveRewritesTheMovePointNothingElseHolds) {
  const auto c = addChar(5, 100, 100);
  c->moveTo(200, 100, 0);
  // A raw pointer on purpose: a copied shared_ptr would be a second owner, and moveTo would then
  // make a new point instead of rewriting this one.
  const MovePoint* first = c->vMovePoints.firstElement().get();
  c->moveTo(50, 120, 1);
  ASSERT_EQ(c->vMovePoints.size(), 1);
  const auto& p = *c->vMovePoints.firstElement();
  EXPECT_EQ(&p, first);
  EXPECT_EQ(p.xEnd, 50);
  EXPECT_EQ(p.yEnd, 120);
  EXPECT_EQ(p.status, 1);
  // The direction comes from the target's side: 50 lies left of the character at 100, so -1. The
  // target 300 further down gives 1.
  EXPECT_EQ(p.dir, -1);

  // This copy is the second owner that makes moveTo leave the point alone and put a new one in the
  // list. It also keeps the reference p valid after the list has let go of the point.
  const auto held = c->vMovePoints.firstElement();
  c->moveTo(300, 100, 0);
  EXPECT_EQ(held->xEnd, 50) << "a held point keeps its target";
  EXPECT_NE(c->vMovePoints.firstElement(), held);
  EXPECT_EQ(c->vMovePoints.firstElement()->xEnd, 300);
  EXPECT_EQ(c->vMovePoints.firstElement()->dir, 1);

  tick(*c);  // walking takes the point as the current one
  // A new target during a walk drops the current point as well, so the walk does not go on to 300
  // first. The list again holds just the newest target.
  c->moveTo(120, 100, 0);
  EXPECT_FALSE(c->currentMovePoint);
  ASSERT_EQ(c->vMovePoints.size(), 1);
  EXPECT_EQ(c->vMovePoints.firstElement()->xEnd, 120);
}

TEST_F(CharUpdate, TheOwnCharacterRunsUntilAWallAndOtherCharactersStopThere) {
  flatMap(20, 10, 8);
  // Blocks the left side of column 10 in every row above the ground. The wall's edge is at x 10 *
  // 24 = 240, and half a body width of 11 stops the character's centre at 229.
  for (int ty = 0; ty < 8; ++ty) setCell(10, ty, TileMap::T_LEFT);
  Char& m = me(200, groundY(8));
  m.statusMe = Char::A_RUN;
  m.cvx = 4;
  tick(m, 20);
  EXPECT_EQ(m.cx, 10 * 24 - m.chw) << "stopped at the wall's edge";
  EXPECT_EQ(m.statusMe, Char::A_STAND);

  const auto other = addChar(5, 200, groundY(8));
  other->moveTo(400, groundY(8), 0);
  // One tick would carry this character half of the 200 px to its target, to x 300 and past the
  // wall. It still ends at 229, so the whole stretch is checked for walls and not just the end
  // point. It stops in A_NOTHING, where the own character goes to A_STAND.
  tick(*other);
  EXPECT_EQ(other->cx, 10 * 24 - other->chw);
  EXPECT_EQ(other->statusMe, Char::A_NOTHING);
}

TEST_F(CharUpdate, RunningWaterHalvesTheSpeed) {
  flatMap(20, 10, 8);
  // The water fills the row just above the ground, where the character's body is. A speed of 4
  // then moves it by 2, from 100 to 102.
  for (int tx = 0; tx < 20; ++tx) setCell(tx, 7, TileMap::T_WATERFLOW);
  Char& m = me(100, groundY(8));
  m.statusMe = Char::A_RUN;
  m.cvx = 4;
  tick(m);
  EXPECT_EQ(m.cx, 102);
}

TEST_F(CharUpdate, FallsOffALedgeAndLandsOnTheNextTop) {
  flatMap(20, 10, 9);
  // The ledge covers columns 0 to 4 and so ends at x 5 * 24 = 120. Starting at 110 with speed 4,
  // the character is at 114, 118 and then 122, so the third tick is the first one past the edge.
  for (int tx = 0; tx < 5; ++tx) setCell(tx, 6, TileMap::T_TOP);
  Char& m = me(110, groundY(6));
  m.statusMe = Char::A_RUN;
  m.cvx = 4;
  tick(m, 3);
  EXPECT_EQ(m.statusMe, Char::A_FALL) << "past the ledge at x 120";
  m.cvx = 0;
  // Stopping cvx makes the rest a straight fall. The limit of 40 ticks turns a character that
  // never lands into a failed check below instead of an endless loop.
  for (int i = 0; i < 40 && m.statusMe != Char::A_STAND; ++i) tick(m);
  EXPECT_EQ(m.statusMe, Char::A_STAND);
  EXPECT_EQ(m.cy, groundY(9));
}

TEST_F(CharUpdate, AJumpRisesThenFallsBackOntoTheGround) {
  flatMap(20, 10, 8);
  Char& m = me(100, groundY(8));
  m.statusMe = Char::A_JUMP;
  // Negative is upwards, as y grows down the map. That is also why the highest point of the jump
  // is tracked with min and has to lie at least 30 px above the ground.
  m.cvy = -8;
  tick(m);
  EXPECT_LT(m.cy, groundY(8));
  int top = m.cy;
  for (int i = 0; i < 40 && m.statusMe != Char::A_STAND; ++i) {
    tick(m);
    top = std::min(top, m.cy);
  }
  EXPECT_EQ(m.statusMe, Char::A_STAND);
  EXPECT_EQ(m.cy, groundY(8));
  EXPECT_LE(top, groundY(8) - 30);
}

TEST_F(CharUpdate, ASetPositionTakesEffectOnTheNextTick) {
  flatMap(20, 10, 8);
  const auto c = addChar(5, 100, groundY(8));
  c->moveTo(300, groundY(8), 0);
  // Overrides the walk ordered just before: the next tick puts the character at 200, and neither
  // the current point nor the list keeps the old target 300.
  c->setPos(200, static_cast<int16_t>(groundY(8)), 0);
  EXPECT_FALSE(c->isPaint()) << "hidden until it lands";
  tick(*c);
  EXPECT_EQ(c->cx, 200);
  EXPECT_EQ(c->statusMe, Char::A_STAND);
  EXPECT_FALSE(c->currentMovePoint);
  EXPECT_EQ(c->vMovePoints.size(), 0);

  c->setPos(150, 50, 0);
  tick(*c);
  EXPECT_EQ(c->statusMe, Char::A_FALL) << "in the air";

  Char& m = me(100, groundY(8));
  m.setPos(120, static_cast<int16_t>(groundY(8)), 1);
  tick(m);
  // For the own character the sent position follows in the same tick, so cxSend and cySend hold
  // the new place and not the one before the jump.
  EXPECT_EQ(m.cxSend, 120);
  EXPECT_EQ(m.cySend, groundY(8));
}

TEST_F(CharUpdate, OtherCharactersCloseHalfTheDistanceToTheirPointAndJumpToAnotherRow) {
  flatMap(40, 10, 8);
  const auto c = addChar(5, 100, groundY(8));
  c->moveTo(200, groundY(8), 0);
  std::vector<int> xs;
  for (int i = 0; i < 4; ++i) {
    tick(*c);
    xs.push_back(c->cx);
  }
  // Half of the remaining way each tick: 100 / 2 gives 150, 50 / 2 gives 175, 25 / 2 = 12 gives
  // 187. With 13 px left, half would give 193, but a short rest is covered in one step, so the
  // walk ends exactly on its point.
  EXPECT_EQ(xs, (std::vector<int>{150, 175, 187, 200}));
  EXPECT_EQ(c->statusMe, Char::A_STAND);

  c->moveTo(300, groundY(4), 0);
  tick(*c);
  // A target on another row starts a jump at once instead of a walk. The jump ends exactly on the
  // point, and without ground there the character stays in the air in A_FLY rather than falling.
  EXPECT_EQ(c->statusMe, Char::A_AUTOJUMP);
  for (int i = 0; i < 30 && c->statusMe == Char::A_AUTOJUMP; ++i) tick(*c);
  EXPECT_EQ(c->cx, 300);
  EXPECT_EQ(c->cy, groundY(4));
  EXPECT_EQ(c->statusMe, Char::A_FLY) << "no ground there";
}

TEST_F(CharUpdate, ADeadCharacterAlternatesTwoFrames) {
  const auto c = addChar(5, 100, 100);
  c->statusMe = Char::A_DEAD;
  std::vector<int> frames;
  for (int i = 0; i < 31; ++i) {
    tick(*c);
    frames.push_back(c->cf);
  }
  // Tick i leaves the counter at (i + 1) % 31. Counts 0 to 4 show frame 0 and 5 to 14 frame 1,
  // then 15 to 19 and 20 to 29 repeat this; 30 shows frame 0 once more before the counter returns
  // to 0.
  for (int i = 0; i < 31; ++i) EXPECT_EQ(frames[static_cast<size_t>(i)], (i + 1) % 31 % 15 > 4 ? 1 : 0) << i;
  EXPECT_EQ(c->cp1, 0) << "the counter loops after 30";
}

TEST_F(CharUpdate, TheDeathFlightEndsDeadOnTheGround) {
  flatMap(20, 10, 8);
  const auto c = addChar(5, 100, groundY(8));
  // startDie gives the flight its end point. The height must match the ground exactly, while x may
  // miss 140 by up to 4 px.
  c->startDie(140, static_cast<int16_t>(groundY(8)));
  for (int i = 0; i < 60 && c->statusMe == Char::A_DEADFLY; ++i) tick(*c);
  EXPECT_EQ(c->statusMe, Char::A_DEAD);
  EXPECT_EQ(c->cy, groundY(8));
  EXPECT_NEAR(c->cx, 140, 4);
}

TEST_F(CharUpdate, ACharacterInTheDeathFlightWithoutAGraveFallsWhereItIs) {
  flatMap(20, 10, 8);
  const auto c = addChar(5, 300, groundY(8) - 30);
  // Setting the state directly, without startDie, leaves the flight with no end point. From 30 px
  // above the ground it drops straight down, so x stays 300.
  c->statusMe = Char::A_DEADFLY;
  c->cvy = 0;
  for (int i = 0; i < 60 && c->statusMe == Char::A_DEADFLY; ++i) tick(*c);
  EXPECT_EQ(c->statusMe, Char::A_DEAD);
  EXPECT_EQ(c->cx, 300);
  EXPECT_EQ(c->cy, groundY(8));
}

TEST_F(CharUpdate, AFreezeHoldsTheCharacterForItsSeconds) {
  testsupport::FakeClock clock;
  Char& m = me(100, 100);
  m.isFreez = true;
  m.freezSeconds = 1;
  m.isLockMove = true;
  m.moveTo(200, 100, 0);
  // Five ticks without any time passing: the frozen pose 23 is held and the pending move to 200 is
  // not begun.
  tick(m, 5);
  EXPECT_EQ(m.cf, 23);
  EXPECT_EQ(m.cx, 100);
  clock.advance(1000);
  tick(m);
  // With freezSeconds at 1 the character is still frozen after the first 1000 ms. The tick after
  // the second 1000 ms releases it and takes the move lock away as well.
  EXPECT_TRUE(m.isFreez);
  clock.advance(1000);
  tick(m);
  EXPECT_FALSE(m.isFreez);
  EXPECT_FALSE(m.isLockMove);
}

TEST_F(CharUpdate, TheMonkeyWaitLocksMovesFor500Ticks) {
  Char& m = me(100, 100);
  m.isWaitMonkey = true;
  // This wait is counted in ticks, not in clock time. The update sets the move lock itself, holds
  // pose 17 through tick 499, and undoes both flags on tick 500.
  tick(m, 499);
  EXPECT_TRUE(m.isWaitMonkey);
  EXPECT_TRUE(m.isLockMove);
  EXPECT_EQ(m.cf, 17);
  tick(m);
  EXPECT_FALSE(m.isWaitMonkey);
  EXPECT_FALSE(m.isLockMove);
}

TEST_F(CharUpdate, TheOwnCharacterDropsLostTargetsAndStaysInsideTheMap) {
  flatMap(20, 10, 8);
  Char& m = me(3, groundY(8));
  m.charFocus = std::make_shared<Char>();  // not in the zone list
  tick(m);
  EXPECT_FALSE(m.charFocus.lock());
  // The own character is kept 10 px inside both side edges: x 3 is moved to 10, and 479 on a map
  // 20 * 24 = 480 px wide is moved to 470.
  EXPECT_EQ(m.cx, 10);
  m.cx = 479;
  tick(m);
  EXPECT_EQ(m.cx, 20 * 24 - 10);

  const auto other = addChar(5, 100, groundY(8));
  other->charFocus = addChar(6, 100, -5);
  tick(*other);
  EXPECT_FALSE(other->charFocus.lock()) << "a target above the map";
}

TEST_F(CharUpdate, TheMenuCommandShowsOverANearbyPlayerOnTouchScreens) {
  flatMap(50, 10, 8);
  GameCanvas::isTouch = true;
  Char& m = me(300, groundY(8));
  const auto p = addChar(7, 350, groundY(8));
  m.charFocus = p;
  m.timeFocusToMob = 1000;  // keep the focus search out of the way
  tick(m);
  ASSERT_TRUE(m.cmdMenu);
  EXPECT_EQ(m.cmdMenu->idAction, 11111);
  // The box stands over the target's head and above both names (drawn 16
  // above each head), the taller character's too, not on them.
  m.ch = p->ch + 10;
  tick(m);
  ASSERT_TRUE(m.cmdMenu);
  // The own character is now the taller one, so its name decides the height. The box has screen
  // coordinates, hence the camera is subtracted, and its lower edge must lie above both names.
  for (const Char* c : {&m, p.get()}) {
    EXPECT_LE(m.cmdMenu->y + m.cmdMenu->h, c->cy - c->ch - 16 - GameScr::cmy) << "over the name of " << c->charID;
  }
  EXPECT_LT(m.cmdMenu->x, p->cx - GameScr::cmx);
  EXPECT_GT(m.cmdMenu->x + m.cmdMenu->w, p->cx - GameScr::cmx);

  struct Case {
    const char* name;
    std::function<void()> change;
  };
  // Each change breaks one condition for showing the command and leaves the others alone. The base
  // distance is 50 px, so 60 is just too far; at the map's edge both characters stand at 90, so
  // distance cannot be the reason.
  const std::vector<Case> away = {
      {"60 px away", [&] { p->cx = 360; }},
      {"40 px higher", [&] { p->cy = groundY(8) - 40; }},
      {"in a duel", [&] { m.cTypePk = Char::PK_DOSAT; }},
      {"on map 51", [&] { TileMap::mapID = 51; }},
      {"near the map's left edge", [&] { m.cx = p->cx = 90; }},
      {"a negative id", [&] { p->charID = -7; }},
      {"no touch screen", [&] { GameCanvas::isTouch = false; }},
  };
  for (const auto& c : away) {
    p->cx = 350;
    p->cy = groundY(8);
    p->charID = 7;
    m.cx = 300;
    m.cTypePk = 0;
    TileMap::mapID = 0;
    GameCanvas::isTouch = true;
    // Every round restores all the conditions and first checks that the command is back, so its
    // absence after the change has that one cause.
    tick(m);
    ASSERT_TRUE(m.cmdMenu) << c.name;
    c.change();
    tick(m);
    EXPECT_FALSE(m.cmdMenu) << c.name;
  }
}

using CharSkill = ObjectsFixture;

// Two standing frames with poses 12 and 13, and a single flying frame with pose 12, so a test can
// tell from the length and from cf which list is playing. hitEffect is an effect number counted
// from 1, not an index.
std::shared_ptr<SkillPaint> twoFramePaint(int hitEffect) {
  auto sp = std::make_shared<SkillPaint>();
  sp->id = 5;
  sp->effectHappenOnMob = hitEffect;
  SkillInfoPaint a, b;
  a.status = 12;
  b.status = 13;
  sp->skillStand = {a, b};
  sp->skillfly = {a};
  return sp;
}

// Effect number i + 1 goes to index i, so number 7 is efs[6]. The effects are appended, so this
// match needs a table that is empty before the call. Each effect has three frames, which sets how
// long a hit stays visible.
void giveHitEffects(int n) {
  for (int i = 0; i < n; ++i) {
    auto e = std::make_shared<EffectCharPaint>();
    e->idEf = i + 1;
    e->arrEfInfo.resize(3);
    GameScr::efs.push_back(e);
  }
}

TEST_F(CharSkill, TheAnimationPlaysItsPosesThenHitsTheFocusedMobOnce) {
  giveHitEffects(80);
  Char& m = me(100, 100);
  const auto mob = addMob(130, 100);
  m.mobFocus = mob;
  m.setSkillPaint(twoFramePaint(7), 0);
  EXPECT_EQ(m.statusMe, Char::SKILL_STAND);
  tick(m);
  EXPECT_EQ(m.cf, 12);
  tick(m);
  EXPECT_EQ(m.cf, 13);
  EXPECT_FALSE(m.hasSendAttack);
  // Two ticks show the two poses; the third finds no frame left, attacks, drops the animation and
  // puts the character back on its feet.
  tick(m);
  EXPECT_TRUE(m.hasSendAttack);
  EXPECT_FALSE(m.skillPaint);
  EXPECT_EQ(m.indexSkill, 0);
  EXPECT_EQ(m.statusMe, Char::A_STAND);
  ASSERT_EQ(m.effPaints.size(), 1u);
  EXPECT_EQ(m.effPaints[0]->effCharPaint, GameScr::efs[6]);
  EXPECT_EQ(m.effPaints[0]->eMob.lock(), mob);

  m.setAttack();  // a second call for the same animation adds its effect but sends nothing more
  EXPECT_TRUE(m.hasSendAttack);
  tick(m, 4);
  EXPECT_TRUE(m.effPaints.empty()) << "hit effects end with their frames";
}

TEST_F(CharSkill, HitEffectsOfTheGameDataAndTheirFallbacks) {
  giveHitEffects(80);
  Char& m = me(100, 100);
  m.mobFocus = addMob(130, 100);
  m.setSkillPaint(twoFramePaint(0), 0);
  m.setAttack();
  ASSERT_EQ(m.effPaints.size(), 1u);
  EXPECT_EQ(m.effPaints[0]->effCharPaint, GameScr::efs[79]) << "0 stands for 80";

  m.effPaints.clear();
  // A number beyond the 80 loaded effects still adds an entry, but one without a picture, so code
  // that draws effPaints must expect a null effCharPaint.
  m.setSkillPaint(twoFramePaint(500), 0);  // no such effect
  m.setAttack();
  ASSERT_EQ(m.effPaints.size(), 1u);
  EXPECT_FALSE(m.effPaints[0]->effCharPaint);
}

TEST_F(CharSkill, ASkillUsedAloneMarksNoMobAndNoFocusStopsTheCharge) {
  Char& m = me(100, 100);
  m.myskill = skill(3);
  m.mobFocus = addMob(130, 100);
  m.setSkillPaint(twoFramePaint(7), 0);
  m.setAttack();
  ASSERT_EQ(m.effPaints.size(), 1u);
  // The hit effect is still added, but it points at no monster although mobFocus is set.
  EXPECT_TRUE(m.effPaints[0]->eMob.expired());

  Char& n = me(100, 100);
  n.mobFocus.reset();
  // The focus and effects of the first half are cleared, so an empty list at the end shows that
  // setAttack added nothing. Without a target it also ends the charge begun below.
  n.effPaints.clear();
  n.useChargeSkill(true);
  n.setSkillPaint(twoFramePaint(7), 0);
  n.setAttack();
  EXPECT_TRUE(n.effPaints.empty());
  EXPECT_FALSE(n.isStandAndCharge);
}

TEST_F(CharSkill, WithoutATargetTheAnimationEndsWithoutAttacking) {
  Char& m = me(100, 100);
  m.setSkillPaint(twoFramePaint(7), 0);
  // As many ticks as the full animation with its hit takes. Without a target the end still clears
  // the paint and returns to standing.
  tick(m, 3);
  EXPECT_FALSE(m.hasSendAttack);
  EXPECT_FALSE(m.skillPaint);
  EXPECT_EQ(m.statusMe, Char::A_STAND);
}

TEST_F(CharSkill, AnotherCharacterHitsTheTargetsTheServerNamed) {
  giveHitEffects(10);
  const auto c = addChar(5, 100, 100);
  const auto a = addMob(120, 100), b = addMob(140, 100);
  c->attMobs = {a, b};
  c->attChars = {addChar(6, 90, 100)};
  c->setSkillPaint(twoFramePaint(3), 0);
  // The third tick makes the attack, one effect for each named monster in list order. Both lists
  // are emptied afterwards, the unused characters too, so they cannot be hit by the next skill.
  tick(*c, 3);
  ASSERT_EQ(c->effPaints.size(), 2u) << "monsters first, characters only without monsters";
  EXPECT_EQ(c->effPaints[1]->eMob.lock(), b);
  EXPECT_TRUE(c->attMobs.empty());
  EXPECT_TRUE(c->attChars.empty());
  EXPECT_TRUE(c->hasSendAttack);
}

TEST_F(CharSkill, ATargetTooCloseTakesTheAttackerBackAndTheFlyingFramesServeInTheAir) {
  Char& m = me(100, 100);
  m.mobFocus = addMob(105, 100);
  m.setSkillPaint(twoFramePaint(7), 0);
  EXPECT_EQ(m.cdir, 1) << "faces its target";
  tick(m);
  // The monster is only 5 px away, so the first tick of the animation moves the attacker from 100
  // back to 90, while it keeps facing right.
  EXPECT_EQ(m.cx, 90);

  Char& f = me(100, 100);
  f.mobFocus.reset();
  // The second argument picks the frames: 0 plays skillStand, 1 plays skillfly and sets
  // SKILL_FALL. The focus was cleared before, so no step back interferes.
  f.setSkillPaint(twoFramePaint(7), 1);
  EXPECT_EQ(f.statusMe, Char::SKILL_FALL);
  tick(f);
  EXPECT_EQ(f.cf, 12);
  tick(f);
  EXPECT_FALSE(f.skillPaint) << "one flying frame";
}

TEST_F(CharSkill, ANonAttackSkillGoesBackToTheFirstAttackSkillOfTheKeyBar) {
  Char& m = me(100, 100);
  const auto buff = skill(2, 30);
  const auto attack = skill(1, 21);
  const auto fight = skill(1, 24);
  m.myskill = buff;
  // The key bar is searched in slot order before vSkillFight. Slot 0 is empty and must be skipped,
  // and slot 2 wins over the fight skill that is also available.
  GameScr::keySkill = {nullptr, skill(1, 20), attack};
  m.vSkillFight.addElement(fight);
  m.saveLoadPreviousSkill();
  EXPECT_EQ(m.myskill, attack) << "slot 1 holds template 20, which is no attack skill";
  EXPECT_EQ(GameScr::gI().lastSkill, attack);

  m.myskill = buff;
  GameScr::keySkill.clear();
  m.saveLoadPreviousSkill();
  EXPECT_EQ(m.myskill, fight);

  // A skill of this kind is left in place, although vSkillFight still offers another one.
  const auto kept = skill(1, 9);
  m.myskill = kept;
  m.saveLoadPreviousSkill();
  EXPECT_EQ(m.myskill, kept);
}

TEST_F(CharSkill, GetSkillFindsTheLearntSkillOfATemplate) {
  Char& m = me(100, 100);
  const auto a = skill(1, 4), b = skill(1, 9);
  m.vSkill.addElement(a);
  m.vSkill.addElement(b);
  EXPECT_EQ(m.getSkill(b->tmpl()), b);
  EXPECT_FALSE(m.getSkill(skill(1, 11)->tmpl()));
  EXPECT_FALSE(m.getSkill(nullptr));
}

using CharValues = ObjectsFixture;

TEST_F(CharValues, LevelPercentAndLevelText) {
  GameScr::exps = {100, 300, 600};
  Char c;
  c.strLevel = {"Tan binh", "Chien binh"};
  struct Case {
    int64_t power;
    int64_t percent;
  };
  // The percent is in hundredths and counts from the last threshold passed. 200 lies halfway
  // between 100 and 300, so 5000; 599 is 299 / 300 of its level, cut to 9966; exactly 100 starts
  // the next level at 0. From the last threshold on it stays at 10000, however large the power.
  for (const Case k : {Case{0, 0}, Case{50, 5000}, Case{100, 0}, Case{200, 5000}, Case{599, 9966}, Case{600, 10000},
                       Case{5'000'000'000'000LL, 10000}}) {
    c.cPower = k.power;
    c.applyCharLevelPercent();
    EXPECT_EQ(c.cLevelPercent, k.percent) << k.power;
  }
  c.cLevelPercent = 1205;
  // A level outside the name list is pulled to its nearest end: 7 takes the last of two names, -3
  // the first. An empty list gives no name at all.
  c.clevel = 7;
  EXPECT_EQ(c.getStrLevel(), "Chien binh+12.5%");
  c.clevel = -3;
  EXPECT_EQ(c.getStrLevel(), "Tan binh+12.5%");
  c.strLevel.clear();
  EXPECT_EQ(c.getStrLevel(), "+12.5%");
}

TEST_F(CharValues, ABadThresholdTableIsLoggedAndLeavesThePercent) {
  testsupport::LogCapture log;
  GameScr::exps = {-5, 10};
  Char c;
  // A recognisable value, to show that the failed calculation neither overwrites nor resets the
  // percent.
  c.cLevelPercent = 42;
  c.cPower = 0;
  c.applyCharLevelPercent();
  EXPECT_EQ(c.cLevelPercent, 42);
  EXPECT_TRUE(log.contains("Loi char level percent: ")) << log.all();
}

TEST_F(CharValues, AvatarsOutfitsGemsAndVisibility) {
  Char::idHead = {10, 11, 12};
  // The two lists are paired by index: head 11 at index 1 gives avatar 511. Head 12 at index 2 has
  // no partner, as this list is shorter, and gives -1 like an unknown head.
  Char::idAvatar = {510, 511};
  Char c;
  c.head = 11;
  EXPECT_EQ(c.avatarz(), 511);
  c.head = 12;
  EXPECT_EQ(c.avatarz(), -1) << "no avatar paired";
  c.head = 99;
  EXPECT_EQ(c.avatarz(), -1);

  // A -1 for the body leaves 0 there, while the bag reads back as -1.
  c.setPartTemp(1, -1, 3, -1);
  EXPECT_EQ(c.head, 1);
  EXPECT_EQ(c.body, 0);
  EXPECT_EQ(c.leg, 3);
  EXPECT_EQ(c.bag, -1);
  c.luong = 5;
  c.luongKhoa = 7;
  EXPECT_EQ(c.checkLuong(), 12);

  GameScr::cmx = 100;
  GameScr::cmy = 50;
  struct Case {
    int x, y;
    bool shown;
  };
  // Both ends of the visible range count as shown: x from 100 to 420 and y from 50 to 320 for a
  // camera at 100, 50. One pixel beyond is hidden.
  for (const Case k : {Case{100, 50, true}, Case{420, 320, true}, Case{99, 60, false}, Case{421, 60, false},
                       Case{200, 49, false}, Case{200, 321, false}}) {
    c.cx = k.x;
    c.cy = k.y;
    EXPECT_EQ(c.isPaint(), k.shown) << k.x << "," << k.y;
  }
  c.cx = 200;
  c.cy = 100;
  c.isFusion = true;
  EXPECT_FALSE(c.isPaint());
}

TEST_F(CharValues, BodyPictureIdsOfLoadedCharactersAreKnown) {
  auto head = std::make_shared<Part>(Part::TYPE_HEAD);
  head->pi = {{501, 0, 0}, {502, 0, 0}};
  auto body = std::make_shared<Part>(Part::TYPE_BODY);
  body->pi = {{601, 0, 0}};
  GameScr::parts = {head, body};
  Char::myCharz()->head = 0;
  Char::myCharz()->body = 5;  // no such part
  EXPECT_TRUE(Char::isCharBodyImageID(502));
  // The part with picture 601 is loaded, but nobody wears it yet. It becomes known only when
  // character 3 takes body 1. The own body 5, outside the part list, is passed over.
  EXPECT_FALSE(Char::isCharBodyImageID(601));
  addChar(3, 0, 0)->body = 1;
  EXPECT_TRUE(Char::isCharBodyImageID(601));
  EXPECT_FALSE(Char::isCharBodyImageID(700));
}

TEST_F(CharValues, EffectsHangingOnTheCharacter) {
  Char c;
  c.addEffChar(std::make_shared<Effect>(5, 0, 0, 1, 1, 1));
  c.addEffChar(std::make_shared<Effect>(201, 0, 0, 1, 1, 1));
  c.addEffChar(std::make_shared<Effect>(254, 0, 0, 1, 1, 1));
  // A null effect is ignored, so three remain. Cleaning the flag and bag effects then takes away
  // 201 and 254 and keeps 5.
  c.addEffChar(nullptr);
  EXPECT_EQ(c.vEffChar.size(), 3);
  EXPECT_EQ(c.getEffById(201)->effId, 201);
  c.cleanFlagBagEffects();
  EXPECT_EQ(c.vEffChar.size(), 1);
  EXPECT_FALSE(c.getEffById(201));
  c.removeEffChar(-1, 5);
  EXPECT_EQ(c.vEffChar.size(), 0);
}

}  // namespace
}  // namespace world
