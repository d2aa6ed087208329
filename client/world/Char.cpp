/*
 * Holds the pose tables of a character and the operations that start or end its states, while the
 * per-tick state handlers are only called or declared here. An event method such as moveTo,
 * moveFast, startDie or doInjure stores a target, sets statusMe and resets the counters cp1 to cp3
 * where the new state needs them; the tick then carries the motion on. isDeadOrDying acts as the
 * gate that keeps a dash or a flinch from replacing a death. Looks, effects and holds are plain
 * fields changed in place, and a hold has two sides that must be released together. Mod events are
 * raised with a shared pointer to the character, so they are skipped for one that no shared_ptr
 * owns.
 */
#include "client/world/Char.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "client/core/Cout.h"
#include "client/core/GameCanvas.h"
#include "platform/GameError.h"
#include "client/core/mSystem.h"
#include "client/ui/Info.h"
#include "client/ui/mFont.h"
#include "client/world/CreateCharScr.h"
#include "client/world/Effect.h"
#include "client/world/GameScr.h"
#include "client/world/Npc.h"
#include "client/world/Part.h"
#include "client/world/TileMap.h"
#include "mod/hooks/GameEvents.h"

namespace CLIENT_NS {
// Per pose: { head, leg, body }, each { picture slot, dx, dy } from the feet
// when facing right. See docs/data-formats.md, "Character poses".
const std::array<std::array<std::array<int, 3>, 3>, Char::kPoseCount> Char::CharInfo = {{
    {{{0, -8, -32}, {0, -6, -8}, {0, -7, -19}}},   // 0 stand
    {{{0, -8, -31}, {0, -6, -8}, {0, -7, -18}}},   // 1 stand, breathing
    {{{0, -8, -32}, {1, -6, -8}, {1, -7, -19}}},   // 2 run
    {{{0, -8, -33}, {2, -6, -8}, {1, -7, -20}}},   // 3 run
    {{{0, -8, -32}, {1, -6, -8}, {1, -7, -19}}},   // 4 run
    {{{0, -8, -33}, {2, -6, -8}, {1, -7, -20}}},   // 5 run
    {{{0, -8, -32}, {0, -6, -8}, {1, -7, -19}}},   // 6 run
    {{{0, -8, -33}, {3, -6, -9}, {2, -7, -20}}},   // 7 jump
    {{{0, -8, -32}, {3, -6, -8}, {2, -7, -19}}},   // 8 fall
    {{{0, -8, -32}, {0, -6, -8}, {2, -7, -19}}},   // 9 landing
    {{{0, -8, -32}, {3, -6, -8}, {2, -7, -19}}},   // 10 fly
    {{{0, -8, -33}, {3, -6, -7}, {2, -7, -20}}},   // 11 fly
    {{{0, -7, -32}, {0, -6, -8}, {3, -6, -19}}},   // 12 attack
    {{{0, -6, -32}, {4, -6, -8}, {3, -5, -19}}},   // 13 attack
    {{{0, -7, -32}, {0, -6, -8}, {3, -6, -19}}},   // 14 attack
    {{{2, -9, -32}, {0, -6, -8}, {4, -8, -19}}},   // 15 hurt
    {{{2, -10, -32}, {0, -6, -8}, {4, -9, -19}}},  // 16 hurt
    {{{0, -8, -32}, {0, -6, -8}, {5, -7, -19}}},   // 17 charge, monkey wait
    {{{0, -7, -32}, {4, -5, -8}, {3, -6, -19}}},   // 18 kick
    {{{0, -6, -32}, {4, -4, -8}, {3, -5, -19}}},   // 19 kick
    {{{0, -8, -32}, {0, -6, -8}, {0, -7, -19}}},   // 20 kick end
    {{{0, -7, -32}, {3, -6, -8}, {3, -6, -19}}},   // 21 fly attack
    {{{0, -7, -32}, {3, -6, -8}, {5, -6, -19}}},   // 22 fly attack, fly charge
    {{{2, -8, -32}, {0, -6, -8}, {4, -7, -19}}},   // 23 frozen
    {{{2, -8, -32}, {3, -6, -8}, {4, -7, -19}}},   // 24 death flight
    {{{0, -6, -32}, {1, -6, -8}, {2, -7, -19}}},   // 25 dash
    {{{0, -8, -32}, {0, -6, -8}, {5, -7, -19}}},   // 26 cast
    {{{1, -8, -32}, {0, -6, -8}, {5, -7, -19}}},   // 27 cast
    {{{0, -8, -30}, {3, -6, -6}, {0, -7, -17}}},   // 28 sit
    {{{2, -20, -12}, {0, 8, -8}, {4, -6, -12}}},   // 29 lying
    {{{0, -7, -33}, {3, -6, -9}, {3, -6, -20}}},   // 30 jump attack
    {{{0, -7, -32}, {3, -6, -8}, {5, -6, -19}}},   // 31 fall attack
}};

// The weapon is held at the front hand: just before the body's front edge,
// pushed forward in the attack poses.
const std::array<int, Char::kPoseCount> Char::CHAR_WEAPONX = {
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 5, 7, 5, 1, 0, 2, 3, 4, 2, 5, 3, 2, 2, 2, 2, 2, 2, 3, 5, 3};
// Each value is the body's dy in CharInfo less 1: sitting (pose 28) has body dy -17 and -18 here,
// lying (29) has -12 and -13. A changed body offset needs the same change here, or the weapon
// leaves the hand.
const std::array<int, Char::kPoseCount> Char::CHAR_WEAPONY = {
    -20, -19, -20, -21, -20, -21, -20, -21, -20, -20, -20, -21, -20, -20, -20, -20,
    -20, -20, -20, -20, -20, -20, -20, -20, -20, -20, -20, -20, -18, -13, -21, -20};

Char::Char() : charEffectTime(std::make_shared<CharEffectTime>()) {}

// Returns a reference to the static pointer itself, so after clearMyChar a kept reference reads
// null until the next call makes a new character; copy the pointer to keep the object. The me flag
// set here is what makes startDie and the end of a dash treat it as the own character.
const std::shared_ptr<Char>& Char::myCharz() {
  if (!myChar) {
    myChar = std::make_shared<Char>();
    myChar->me = true;
    myChar->cmtoChar = true;
  }
  return myChar;
}

const std::shared_ptr<Char>& Char::myPetz() {
  if (!myPet) myPet = std::make_shared<Char>();
  return myPet;
}

void Char::clearMyChar() {
  myChar.reset();
  myPet.reset();
  // The next login asks again for the pictures this one never received.
  askedImgByName.clear();
}

// Gives null where shared_from_this would throw, for instance on a character that no shared_ptr
// holds, so callers must test the result.
std::shared_ptr<Char> Char::self() { return weak_from_this().lock(); }

// An id of -1, as an absent bag has, and an id past the table both give null.
std::shared_ptr<Part> Char::partOf(int id) {
  if (id < 0 || static_cast<size_t>(id) >= GameScr::parts.size()) return nullptr;
  return GameScr::parts[static_cast<size_t>(id)];
}

bool Char::isLang(int mapId) {
  for (int id : {1, 10, 17, 22, 27, 32, 38, 43, 48, 72}) {
    if (mapId == id) return true;
  }
  return false;
}

// -------------------------------------------------------------- the ground

bool Char::gridLoaded() { return TileMap::tmw > 0 && TileMap::tmh > 0 && !TileMap::types.empty(); }

bool Char::onTop(int x, int y) { return TileMap::tileTypeAt(x, y, TileMap::T_TOP); }

int Char::sign(int v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

// ------------------------------------------------------------------ motion

namespace {
// A dash covers this many pixels a tick; its after-image lasts these ticks.
constexpr int kMoveFastStep = 40;
constexpr int kMoveFastShadowTicks = 10;
}  // namespace

void Char::moveTo(int toX, int toY, int type) {
  vMovePoints.removeAllElements();
  currentMovePoint.reset();
  const MovePoint target(toX, toY, type, toX >= cx ? 1 : -1);
  // The queue and currentMovePoint were emptied first, so a count of 1 means nobody else sees the
  // old point and it can be overwritten without an allocation. If something still holds it, a new
  // point is made so that the holder's copy does not change under it.
  if (lastMovePoint && lastMovePoint.use_count() == 1) {
    *lastMovePoint = target;
  } else {
    lastMovePoint = std::make_shared<MovePoint>(target);
  }
  vMovePoints.addElement(lastMovePoint);
}

// Only records the dash and the place of the after-image; the position changes in updateMoveFast.
// Facing turns toward the target at once, and stays as it is for a purely vertical dash.
void Char::moveFast(int toX, int toY, int endDir) {
  if (isDeadOrDying()) return;
  vMovePoints.removeAllElements();
  currentMovePoint.reset();
  shadowX = cx;
  shadowY = cy;
  shadowLife = kMoveFastShadowTicks;
  moveFastX = toX;
  moveFastY = toY;
  moveFastDir = endDir;
  isMoveFast = true;
  cvx = cvy = 0;
  if (toX != cx) cdir = toX > cx ? 1 : -1;
}

// The longer axis covers 40 px a tick and the other keeps the proportion. With 100 px across and
// 50 down the steps are (40, 20), (40, 20), then the last (20, 10) lands exactly. The remainder is
// measured afresh each tick, so integer rounding does not add up, and the distance is above 40
// wherever it divides.
void Char::updateMoveFast() {
  const int dx = moveFastX - cx, dy = moveFastY - cy;
  const int dist = std::max(std::abs(dx), std::abs(dy));
  if (dist > kMoveFastStep) {
    cx += dx * kMoveFastStep / dist;
    cy += dy * kMoveFastStep / dist;
    return;
  }
  cx = moveFastX;
  cy = moveFastY;
  isMoveFast = false;
  if (moveFastDir != 0) cdir = moveFastDir;
  cp1 = cp2 = cp3 = 0;
  // Without a loaded grid no ground can be looked up, so the character stands rather than falling.
  statusMe = !gridLoaded() || onTop(cx, cy) ? A_STAND : A_FALL;
  if (me) {
    // The server placed it: nothing to report.
    cxSend = cx;
    cySend = cy;
  }
}

// Leaves cx and cy alone and only notes the request. While isSetPos is true, isPaint answers
// false.
void Char::setPos(int16_t x, int16_t y, int8_t type) {
  xPos = x;
  yPos = y;
  typePos = type;
  isSetPos = true;
  tpos = 0;
}

// The upward speed is negative because y grows downwards. A new character also begins in A_DEADFLY
// by its field default, but with hasDeathTarget false; the flag tells that apart from a death with
// a place to fly to.
void Char::startDie(int16_t toX, int16_t toY) {
  statusMe = A_DEADFLY;
  cxFocus = toX;
  cyFocus = toY;
  hasDeathTarget = true;
  cvx = 0;
  cvy = -6;
  cp1 = cp2 = cp3 = 0;
  deadFlyTicks = 0;
  skillPaint.reset();
  indexSkill = 0;
  if (me) meDead = true;
}

// Shows a hit but does not change cHP or cMP. An amount of 0 or less gets no flying text, though
// isInjureHp is set all the same; the MP text starts 12 px above the HP text so the two do not
// overlap.
void Char::doInjure(int hpShow, int mpShow, bool crit, bool isMob) {
  isCrit = crit;
  isInjureHp = true;
  twHp = 0;
  if (hpShow > 0) {
    GameScr::startFlyText("-" + std::to_string(hpShow), cx, cy - ch - 10, 0, -2, crit ? mFont::FATAL : mFont::RED);
  }
  if (mpShow > 0) GameScr::startFlyText("-" + std::to_string(mpShow), cx, cy - ch - 22, 0, -2, mFont::MP);
  // The numbers above appear in any state, but the flinch must not interrupt a death, a running
  // skill animation, a freeze or stone.
  if (isDeadOrDying() || skillPaint || isFreez || stone) return;
  // Jumps, falls and the other states go on undisturbed. The interrupted state is remembered in
  // statusBeforeNothing, and a monster's hit pushes 2 px a tick against the facing: -2 when facing
  // right.
  if (statusMe == A_STAND || statusMe == A_RUN || statusMe == A_FLY) {
    statusBeforeNothing = statusMe;
    statusMe = A_NOTHING;
    cp1 = 0;
    cvx = isMob ? -cdir * 2 : 0;
    cvy = 0;
    cf = 15;
  }
}

void Char::liveFromDead() {
  meDead = false;
  isDie = false;
  cp1 = 0;
  cf = 0;
  standOrFall();
}

// Marks the character as dying while statusMe is A_NOTHING, so isDeadOrDying is still false until
// startDie begins the flight.
void Char::waitToDie() {
  isDie = true;
  cvx = cvy = 0;
  cp1 = 0;
  statusBeforeNothing = A_STAND;
  statusMe = A_NOTHING;
}

// ------------------------------------------------------------------- quest

void Char::clearTask() {
  taskMaint.reset();
  Npc::clearEffTask();
}

// ------------------------------------------------------ appearance, values

void Char::setPartTemp(int h, int b, int l, int bg) {
  // -1 keeps a part. The live look fields are written, not the Temp ones, so setPartOld has to run
  // first if the look is to come back.
  if (h != -1) head = h;
  if (b != -1) body = b;
  if (l != -1) leg = l;
  if (bg != -1) bag = bg;
}

// A second call before resetPartTemp replaces the remembered look with the one being tried on.
void Char::setPartOld() {
  headOld = head;
  bodyOld = body;
  legOld = leg;
  bagOld = bag;
  hasPartOld = true;
}

void Char::resetPartTemp() {
  if (!hasPartOld) return;
  head = headOld;
  body = bodyOld;
  leg = legOld;
  bag = bagOld;
  hasPartOld = false;
}

namespace {
// Keeps an unexpected gender inside the three-entry tables: 5 becomes 2, -3 becomes 0.
size_t genderSlot(int gender) { return static_cast<size_t>(std::clamp(gender, 0, 2)); }
}  // namespace

void Char::setDefaultWeapon() {
  if (wp == -1) wp = 0;
}
void Char::setDefaultBody() {
  if (body == -1) body = CreateCharScr::defaultBody[genderSlot(cgender)];
}
void Char::setDefaultLeg() {
  if (leg == -1) leg = CreateCharScr::defaultLeg[genderSlot(cgender)];
}
// Unlike the two setters above, this replaces body and leg even when they are set; the weapon
// changes only if it is -1.
void Char::setDefaultPart() {
  setDefaultWeapon();
  body = CreateCharScr::defaultBody[genderSlot(cgender)];
  leg = CreateCharScr::defaultLeg[genderSlot(cgender)];
}

void Char::show() {
  isHide = false;
  isTeleport = false;
}

// The two lists run in parallel and may differ in length, so the shorter one bounds the search.
// The first match wins, and -1 means the head has no avatar.
int Char::avatarz() const {
  for (size_t i = 0; i < idHead.size() && i < idAvatar.size(); ++i) {
    if (idHead[i] == head) return idAvatar[i];
  }
  return -1;
}

bool Char::isOutX() const { return cx < GameScr::cmx || cx > GameScr::cmx + GameCanvas::w; }

bool Char::isPaint() {
  // cy is at the feet, so a character up to 30 px below the view can still show its head and is
  // kept.
  if (cy < GameScr::cmy || cy > GameScr::cmy + GameCanvas::h + 30 || isOutX() || isSetPos) return false;
  return !isFusion;
}

bool Char::isCharBodyImageID(int id) {
  const auto has = [id](const Char& c) {
    for (int partId : {c.head, c.leg, c.body, c.bag}) {
      if (const auto p = partOf(partId)) {
        for (const auto& pic : p->pi) {
          if (pic.id == id) return true;
        }
      }
    }
    return false;
  };
  // Reads the pointers directly, as myCharz and myPetz would create a character just to answer the
  // question.
  if (myChar && has(*myChar)) return true;
  if (myPet && has(*myPet)) return true;
  for (const auto& c : GameScr::vCharInMap) {
    if (c && has(*c)) return true;
  }
  for (const auto& n : GameScr::vNpc) {
    if (n && has(*n)) return true;
  }
  return false;
}

void Char::addEffChar(const std::shared_ptr<Effect>& e) {
  if (e) vEffChar.addElement(e);
}

void Char::removeEffChar(int type, int id) {
  if (type == -1) {
    vEffChar.removeAllElements();
    return;
  }
  // Matches are collected first because removing from the vector while looping over it would upset
  // the iteration.
  std::vector<std::shared_ptr<Effect>> gone;
  for (const auto& e : vEffChar) {
    if (e && e->effId == id) gone.push_back(e);
  }
  for (const auto& e : gone) vEffChar.removeElement(e);
}

void Char::addInfo(const std::string& s) {
  if (!chatInfo) chatInfo = std::make_shared<Info>();
  // No speaker: the bubble over the character's own head is a plain entry,
  // wrapped and drawn in it (a spoken entry is the ticker's chat line, drawn
  // only while its countdown runs, which this one has not).
  chatInfo->addInfo(s, 0, nullptr, false);
  if (const auto self = weak_from_this().lock()) GameEvents::OnAddInfoChar(self, s);
}

void Char::setPowerInfo(const std::string& info, int16_t p, int16_t maxp, int16_t sc) {
  strInfo = info;
  powerPoint = p;
  maxPowerPoint = maxp;
  secondPower = sc;
  lastSecondPower = mSystem::currentTimeMillis();
}

// The monster is held weakly, so a hold does not keep it alive. An earlier charHold is left as it
// was.
void Char::setHoldMob(const std::shared_ptr<Mob>& m) {
  holder = true;
  mobHold = m;
  if (const auto self = weak_from_this().lock()) GameEvents::OnCharSetHoldMob(self);
}

void Char::setHoldChar(const std::shared_ptr<Char>& c) {
  holder = true;
  charHold = c;
  if (const auto self = weak_from_this().lock()) GameEvents::OnCharSetHoldChar(self, c);
}

void Char::removeHoldEff() {
  holdEffID = 0;
  // The character is free, and so is whoever held it.
  const auto self = weak_from_this().lock();
  if (self) GameEvents::OnCharRemoveHoldEff(self);
  // An expired charHold locks to null and never matches. Resetting it also means a character
  // visited twice, as myChar and in the zone list, is released and reported once; the test against
  // self spares a second event for one that holds itself.
  auto releaseFrom = [this, &self](const std::shared_ptr<Char>& c) {
    if (c && c->charHold.lock().get() == this) {
      c->holder = false;
      c->charHold.reset();
      if (c != self) GameEvents::OnCharRemoveHoldEff(c);
    }
  };
  if (myChar) releaseFrom(myChar);
  for (const auto& c : GameScr::vCharInMap) releaseFrom(c);
}

void Char::removeEffect() {
  // The test keeps the release event from firing for a character that is not held. A freeze
  // (isFreez) is not ended here.
  if (holdEffID != 0) removeHoldEff();
  protectEff = blindEff = sleepEff = huytSao = stone = false;
  eProtect.reset();
}

std::shared_ptr<Effect> Char::getEffById(int id) {
  for (const auto& e : vEffChar) {
    if (e && e->effId == id) return e;
  }
  return nullptr;
}

void Char::cleanFlagBagEffects() {
  std::vector<std::shared_ptr<Effect>> gone;
  // Both ends count: 201 and 254 are removed, 200 and 255 stay.
  for (const auto& e : vEffChar) {
    if (e && e->effId >= 201 && e->effId <= 254) gone.push_back(e);
  }
  for (const auto& e : gone) vEffChar.removeElement(e);
}

// Finds the first threshold above cPower and measures the progress from the one before it. With
// thresholds 1000 and 3000 and a power of 1500, i is 1 and the result is 500 * 10000 / 2000 =
// 2500, a quarter of the level.
void Char::applyCharLevelPercent() {
  try {
    const auto& e = GameScr::exps;
    size_t i = 0;
    while (i < e.size() && cPower >= e[i]) ++i;
    if (e.empty()) {
      cLevelPercent = 0;
      return;
    }
    // At or past the last threshold there is no next one to measure against, so the level counts
    // as full.
    if (i >= e.size()) {
      cLevelPercent = 10000;
      return;
    }
    const int64_t lo = i == 0 ? 0 : e[i - 1];
    const int64_t hi = e[i];
    // For i above 0 the loop already ensures hi > lo, so what ends here is a negative lo or a
    // first threshold of 0 or less. The catch below logs it and cLevelPercent keeps its last
    // value.
    if (lo < 0 || hi <= lo) throw GameError("level thresholds do not rise at level " + std::to_string(i));
    // In 64 bits the product would overflow once the gained power passes about 9.2e14, hence the
    // wider type.
    const __int128 percent = static_cast<__int128>(cPower - lo) * 10000 / (hi - lo);
    cLevelPercent = static_cast<int64_t>(std::clamp<__int128>(percent, 0, 10000));
  } catch (const GameError& err) {
    Cout::LogError(std::string("Loi char level percent: ") + err.what());
  }
}

std::string Char::getStrLevel() const {
  std::string name;
  if (!strLevel.empty()) {
    // A level beyond the list takes the last name: level 50 with 20 names reads entry 19. With no
    // names at all the text is just the percentage.
    name = strLevel[static_cast<size_t>(std::clamp(clevel, 0, static_cast<int>(strLevel.size()) - 1))];
  }
  return name + "+" + std::to_string(cLevelPercent / 100) + "." + std::to_string(cLevelPercent % 100) + "%";
}

}  // namespace CLIENT_NS
