#include "client/world/Char.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <utility>

#include "client/core/Cout.h"
#include "client/core/GameCanvas.h"
#include "platform/GameError.h"
#include "client/core/mSystem.h"
#include "client/net/Service.h"
#include "client/text/mResources.h"
#include "client/ui/Command.h"
#include "client/ui/FrameImage.h"
#include "client/ui/ImgByName.h"
#include "client/ui/Image.h"
#include "client/ui/Info.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/SmallImage.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/Arrowpaint.h"
#include "client/world/CreateCharScr.h"
#include "client/world/EffecMn.h"
#include "client/world/Effect.h"
#include "client/world/EffectCharPaint.h"
#include "client/world/EffectPaint.h"
#include "client/world/GameScr.h"
#include "client/world/Item.h"
#include "client/world/ItemMap.h"
#include "client/world/Mob.h"
#include "client/world/NClass.h"
#include "client/world/Npc.h"
#include "client/world/Part.h"
#include "client/world/PetFollow.h"
#include "client/world/PlayerDart.h"
#include "client/world/ServerEffect.h"
#include "client/world/Skill.h"
#include "client/world/SkillPaint.h"
#include "client/world/SkillTemplate.h"
#include "client/world/SoundMn.h"
#include "client/world/TileMap.h"
#include "client/world/Waypoint.h"

namespace CLIENT_NS {
namespace {

constexpr int kHead = 0, kLeg = 1, kBody = 2;

int sign(int v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

// Whether the grid of the current map is loaded.
bool gridLoaded() { return TileMap::tmw > 0 && TileMap::tmh > 0 && !TileMap::types.empty(); }

bool onTop(int x, int y) { return TileMap::tileTypeAt(x, y, TileMap::T_TOP); }

// A step toward a point: half the distance, at least one pixel.
int halfStep(int d) { return d / 2 != 0 ? d / 2 : sign(d); }

// Whether (x, y) lies in an exit of the map, by the rule of the own character.
bool inExit(int x, int y) {
  const bool air = TileMap::isInAirMap();
  for (const auto& w : TileMap::vGo) {
    if (!w) continue;
    if (TileMap::mapID == 47 || air) {
      if (x > w->minX && x < w->maxX && y <= w->minY + w->maxY) return true;
    } else if (x >= w->minX && x <= w->maxX && y >= w->minY && y <= w->maxY) {
      return true;
    }
  }
  return false;
}

// The camera rectangle with a margin, for visibility tests.
bool onScreen(int x, int y) {
  return x >= GameScr::cmx && x <= GameScr::cmx + GameCanvas::w && y >= GameScr::cmy &&
         y <= GameScr::cmy + GameCanvas::h + 30;
}

int distance(int x0, int y0, int x1, int y1) { return std::max(std::abs(x1 - x0), std::abs(y1 - y0)); }

}  // namespace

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
const std::array<int, Char::kPoseCount> Char::CHAR_WEAPONY = {
    -20, -19, -20, -21, -20, -21, -20, -21, -20, -20, -20, -21, -20, -20, -20, -20,
    -20, -20, -20, -20, -20, -20, -20, -20, -20, -20, -20, -20, -18, -13, -21, -20};

Char::Char() : charEffectTime(std::make_shared<CharEffectTime>()) {}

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

std::shared_ptr<Char> Char::self() { return weak_from_this().lock(); }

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

// ------------------------------------------------------------------ update

void Char::update() {
  if (isHide || isGumoHold) return;

  if (petFollow) {
    if (GameCanvas::gameTick % 3 == 0) {
      petFollow->cmx = cdir == 1 ? cx - 20 : cx + 20;
      petFollow->cmy = cy - 40;
      petFollow->dir = cdir;
      if (TileMap::pxw > 200) petFollow->cmx = std::clamp(petFollow->cmx, 100, TileMap::pxw - 100);
    }
    petFollow->update();
  }

  if (!me && cHP < 1 && clanID != CLAN_NEVER_DIES && statusMe != A_DEADFLY && statusMe != A_DEAD) {
    startDie(static_cast<int16_t>(cx), static_cast<int16_t>(cy));
    cHP = 0;
    testCharId = killCharId = -9999;
    cTypePk = 0;
  }

  if (isInjureHp) {
    if (++twHp >= 20) {
      twHp = 0;
      isInjureHp = false;
    }
  } else if (dHP > cHP) {
    const int64_t d = (static_cast<int64_t>(dHP) - cHP) / 2;
    dHP = static_cast<int>(dHP - std::max<int64_t>(d, 1));
  } else {
    dHP = cHP;
  }

  if (secondPower > 0) {
    const int64_t now = mSystem::currentTimeMillis();
    if (now - lastSecondPower >= 1000) {
      lastSecondPower = now;
      --secondPower;
    }
  }

  if (!me && GameScr::notPaint) return;

  updateStatusEffects();

  if (charFocus && charFocus->cy < 0) charFocus.reset();

  if (isSetPos && ++tpos >= 1) {
    isSetPos = false;
    tpos = 0;
    cx = xPos;
    cy = yPos;
    cp1 = cp2 = cp3 = 0;
    cvx = cvy = 0;
    currentMovePoint.reset();
    vMovePoints.removeAllElements();
    if (typePos != 1) {
      ServerEffect::addServerEffect(60, cx, cy, 1);
      statusMe = onTop(cx, cy) ? A_STAND : A_FALL;
    } else if (me) {
      cxSend = cx;
      cySend = cy;
    }
  }

  if (me && statusMe == A_RUN && cp1 % 5 == 0) SoundMn::gI().charRun(0.1f);
  if (stone) return;

  if (isFreez) {
    updateFreeze();
    return;
  }

  if (isWaitMonkey) {
    isLockMove = true;
    cf = 17;
    if (GameCanvas::gameTick % 5 == 0) {
      ServerEffect::addServerEffect(154, cx, cy, 1);
      ServerEffect::addServerEffect(1, cx, cy, 1);
    }
    if (++tWaitMonkey >= 500) {
      isWaitMonkey = false;
      tWaitMonkey = 0;
      isLockMove = false;
    }
    return;
  }

  const bool charging = isStandAndCharge || isFlyAndCharge;
  if (charging) {
    ++chargeCount;
    cf = isFlyAndCharge ? 22 : 17;
  }

  updateCmdMenu();

  // Shadow under the feet, bubble, after-image, duel result, skill, creature,
  // arrow, dart and hit effects.
  xSd = cx;
  ySd = cy;
  if (chatInfo) chatInfo->update();
  if (shadowLife > 0) --shadowLife;
  if (resultTest > 0 && resultTest != 60 && resultTest != 30 && GameCanvas::gameTick % 2 == 0) --resultTest;
  updateSkillPaint();
  if (mobMe && !GameScr::vMob.contains(mobMe)) mobMe->update();
  if (arr) arr->update();
  if (dart) dart->update();
  updateEffect();

  if (me) {
    updateOwnMapEdge();
  } else {
    updateMovePoint();
  }

  if (me) searchFocus();
  if (!charging) {
    switch (statusMe) {
      case A_STAND:
        updateCharStand();
        break;
      case A_RUN:
        updateCharRun();
        break;
      case A_JUMP:
        updateCharJump();
        break;
      case A_FALL:
        updateCharFall();
        break;
      case A_DEADFLY:
        updateCharDeadFly();
        break;
      case A_NOTHING:
        updateCharNothing();
        break;
      case A_AUTOJUMP:
        updateCharAutoJump();
        break;
      case A_FLY:
        updateCharFly();
        break;
      case A_DEAD:
        updateCharDead();
        break;
      case A_RESETPOINT:
        updateResetPoint();
        break;
      default:  // A_ATTK, A_INJURE, SKILL_STAND, SKILL_FALL, A_HIDE
        break;
    }
  }
  updateMount();
  if (vEffChar.size() > 0) {
    for (const auto& e : MyVector(vEffChar)) {
      if (e) e->update();
    }
  }
}

void Char::updateStatusEffects() {
  const int tick = GameCanvas::gameTick;
  const auto at = [this](int id) {
    if (auto s = self()) {
      ServerEffect::addServerEffect(id, s, 1);
    } else {
      ServerEffect::addServerEffect(id, cx, cy, 1);
    }
  };
  if (sleepEff && tick % 10 == 0) EffecMn::addEff(std::make_shared<Effect>(41, cx, cy, 3, 1, 1));
  if (huytSao) {
    EffecMn::addEff(std::make_shared<Effect>(39, cx, cy, 3, 1, 1));
    huytSao = false;
  }
  if (blindEff && tick % 5 == 0) at(113);
  if (protectEff) {
    if (tick % 5 == 0 || !eProtect) {
      eProtect = std::make_shared<Effect>(33, self(), 3, 1, 1);
      EffecMn::addEff(eProtect);
    }
    eProtect->x = cx;
    eProtect->y = cy;
  }
  if (isNhapThe && tick % 25 == 0) at(114);
  if (isFusion) ++tFusion;
}

void Char::updateFreeze() {
  if (GameCanvas::gameTick % 5 == 0) {
    if (auto s = self()) {
      ServerEffect::addServerEffect(113, s, 1);
    } else {
      ServerEffect::addServerEffect(113, cx, cy, 1);
    }
  }
  cf = 23;
  const int64_t now = mSystem::currentTimeMillis();
  if (lastFreez == 0) lastFreez = now;
  if (now - lastFreez >= 1000) {
    lastFreez = now;
    if (--freezSeconds < 0) {
      isFreez = false;
      seconds = 0;
      lastFreez = 0;
      if (me) {
        isLockMove = false;
        isLockAttack = false;
      }
      return;
    }
  }
  if (gridLoaded() && !onTop(cx, cy)) {
    if (cp3 == 0) cp3 = 1;
    cy += cp3;
    if (++cp2 >= 10) {
      cp2 = 0;
      cp3 = -cp3;
    }
  }
}

void Char::updateCmdMenu() {
  if (!me) return;
  const auto c = charFocus;
  const bool show = GameCanvas::isTouch && c && c->charID >= 0 && c->cx >= 100 && c->cx <= TileMap::pxw - 100 &&
                    !inExit(c->cx, c->cy) && cTypePk != PK_DOSAT && cTypePk != PK_TUYETSAT && TileMap::mapID != 51 &&
                    TileMap::mapID != 52 && std::abs(c->cx - cx) <= 59 && std::abs(c->cy - cy) <= 39;
  if (!show) {
    cmdMenu.reset();
    return;
  }
  if (!cmdMenu) cmdMenu = std::make_shared<Command>(mResources::MENU, 11111);
  cmdMenu->x = c->cx - GameScr::cmx - 17;
  cmdMenu->y = c->cy - c->ch - GameScr::cmy - 30;
}

void Char::updateOwnMapEdge() {
  if (charFocus && !GameScr::vCharInMap.contains(charFocus)) charFocus.reset();
  if (TileMap::pxw > 20) cx = std::clamp(cx, 10, TileMap::pxw - 10);
  if (!ischangingMap && isInWaypoint()) {
    Service::gI().charMove();
    if (TileMap::isTrainingMap()) {
      Service::gI().getMapOffline();
    } else {
      Service::gI().requestChangeMap();
    }
    // One request per exit: the map messages clear the flag.
    ischangingMap = true;
    GameCanvas::clearKeyHold();
    GameCanvas::clearKeyPressed();
    InfoDlg::showWait();
  }
}

bool Char::isInWaypoint() {
  if (isTeleport || isUsePlane) return false;
  if (TileMap::isInAirMap() && TileMap::pxh > 0 && cy >= TileMap::pxh - 48) return true;
  return inExit(cx, cy);
}

void Char::updateMovePoint() {
  if (!currentMovePoint && vMovePoints.size() > 0) {
    currentMovePoint = vMovePoints.firstElement();
    vMovePoints.removeElementAt(0);
  }
  const auto mp = currentMovePoint;
  if (!mp || statusMe == A_AUTOJUMP || statusMe == A_DEAD || statusMe == A_DEADFLY || statusMe == SKILL_STAND ||
      statusMe == SKILL_FALL) {
    return;
  }
  const int dx = mp->xEnd - cx, dy = mp->yEnd - cy;
  if (std::abs(dx) <= 16 && std::abs(dy) <= 24) {
    cx = mp->xEnd;
    cy = mp->yEnd;
    currentMovePoint.reset();
    if (vMovePoints.size() == 0) landOrNothing();
    return;
  }
  if (dx != 0) cdir = sign(dx);
  if (TileMap::tileYofPixel(cy) == TileMap::tileYofPixel(mp->yEnd)) {
    cy = mp->yEnd;
    bool blocked = false;
    cx = walkStop(halfStep(dx), blocked);
    if (blocked) {
      statusMe = A_NOTHING;
      statusBeforeNothing = A_STAND;
      cp1 = 0;
      return;
    }
    if (statusMe != A_RUN) cp1 = 0;
    statusMe = A_RUN;
  } else {
    statusMe = A_AUTOJUMP;
    cp1 = 0;
  }
}

void Char::landOrNothing() {
  cvx = cvy = 0;
  cp1 = 0;
  if (!gridLoaded() || onTop(cx, cy)) {
    statusMe = A_STAND;
  } else {
    statusMe = A_FLY;
  }
}

void Char::standOrFall() {
  cvx = cvy = 0;
  cp1 = 0;
  statusMe = !gridLoaded() || onTop(cx, cy) ? A_STAND : A_FALL;
}

int Char::walkStop(int step, bool& blocked) const {
  blocked = false;
  const int dir = sign(step);
  if (dir == 0 || !gridLoaded()) return cx + step;
  const int wall = dir > 0 ? TileMap::T_LEFT : TileMap::T_RIGHT;
  const int from = (cx + dir * chw) / TileMap::size, to = (cx + step + dir * chw) / TileMap::size;
  for (int col = from;; col += dir) {
    const int px = col * TileMap::size;
    if (px >= 0 && (TileMap::tileTypeAt(px, cy - 1, wall) || TileMap::tileTypeAt(px, cy - chh, wall))) {
      blocked = true;
      return dir > 0 ? px - chw : px + TileMap::size + chw;
    }
    if (col == to) break;
  }
  return cx + step;
}

bool Char::wallAhead(int dir) const {
  if (dir == 0 || !gridLoaded()) return false;
  const int px = cx + dir * chw;
  const int wall = dir > 0 ? TileMap::T_LEFT : TileMap::T_RIGHT;
  return TileMap::tileTypeAt(px, cy - 1, wall) || TileMap::tileTypeAt(px, cy - chh, wall);
}

void Char::updateCharStand() {
  cvx = cvy = 0;
  if (++cp1 >= 30) cp1 = 0;
  cf = cp1 < 15 ? 0 : 1;
  if (me && gridLoaded() && !onTop(cx, cy)) {
    statusMe = A_FALL;
    cp1 = 0;
    return;
  }
  if (me && !currentMovePoint && vMovePoints.size() > 0) {
    currentMovePoint = vMovePoints.firstElement();
    vMovePoints.removeElementAt(0);
  }
  if (me && currentMovePoint && !isLockMove) {
    const int dx = currentMovePoint->xEnd - cx;
    if (dx == 0) {
      currentMovePoint.reset();
      return;
    }
    cdir = sign(dx);
    cvx = cdir * cspeed;
    statusMe = A_RUN;
    cp1 = 0;
  }
}

void Char::updateCharRun() {
  cp1 = (cp1 + 1) % 10;
  cf = cp1 / 2 + 2;
  if (!me) {
    if (wallAhead(cdir)) {
      statusMe = A_NOTHING;
      statusBeforeNothing = A_STAND;
      cp1 = 0;
    } else if (!currentMovePoint && vMovePoints.size() == 0) {
      standOrFall();
    }
    return;
  }
  int speed = cvx;
  if (TileMap::tileTypeAt(cx, cy - 1, TileMap::T_WATERFLOW)) speed /= 2;
  if (speed == 0) {
    standOrFall();
    Service::gI().charMove();
    return;
  }
  cdir = sign(speed);
  const int next = cx + speed;
  const int px = next + cdir * chw;
  const int wall = cdir > 0 ? TileMap::T_LEFT : TileMap::T_RIGHT;
  if (gridLoaded() && (TileMap::tileTypeAt(px, cy - 1, wall) || TileMap::tileTypeAt(px, cy - chh, wall))) {
    cx = cdir > 0 ? TileMap::tileXofPixel(px) - chw : TileMap::tileXofPixel(px) + TileMap::size + chw;
    standOrFall();
    Service::gI().charMove();
    return;
  }
  cx = next;
  if (currentMovePoint && std::abs(currentMovePoint->xEnd - cx) <= std::abs(speed)) {
    cx = currentMovePoint->xEnd;
    currentMovePoint.reset();
    standOrFall();
    Service::gI().charMove();
    if (endMovePointCommand) {
      const auto cmd = endMovePointCommand;
      endMovePointCommand.reset();
      cmd->performAction();
    }
    return;
  }
  if (gridLoaded() && !onTop(cx, cy)) {
    statusMe = A_FALL;
    cvy = 0;
    cp1 = 0;
  }
}

void Char::updateCharJump() {
  cf = 7;
  if (cvx != 0 && !wallAhead(sign(cvx))) cx += cvx;
  cy += cvy;
  ++cvy;
  if (cy < 0) {
    cy = 0;
    cvy = 0;
  }
  if (cvy >= 0) {
    statusMe = A_FALL;
    cp1 = 0;
  }
}

void Char::updateCharFall() {
  cf = 8;
  if (!gridLoaded()) {
    standOrFall();
    return;
  }
  if (cvy < 10) ++cvy;
  if (cvx != 0) {
    if (wallAhead(sign(cvx))) {
      cvx = 0;
    } else {
      cx += cvx;
    }
  }
  const int ny = cy + cvy;
  const int top = TileMap::tileYofPixel(ny);
  if (cvy > 0 && cy <= top && onTop(cx, ny)) {
    cy = top;
    standOrFall();
    startDust();
    if (me) {
      SoundMn::gI().charFall();
      Service::gI().charMove();
    }
    return;
  }
  cy = ny;
  if (TileMap::pxh > 0 && cy >= TileMap::pxh) {
    cy = TileMap::pxh;
    cvx = cvy = 0;
    statusMe = A_STAND;
  }
}

void Char::updateCharDeadFly() {
  cf = 24;
  ++deadFlyTicks;
  // Without a grave position (a character that was never made to die) it
  // falls where it is.
  const int toX = hasDeathTarget ? cxFocus : cx, toY = hasDeathTarget ? cyFocus : cy;
  const int dx = toX - cx;
  if (dx != 0) cx += dx / 4 != 0 ? dx / 4 : sign(dx);
  cy += cvy;
  if (cvy < 8) ++cvy;
  const bool landed = cvy > 0 && ((gridLoaded() && onTop(cx, cy)) || (!gridLoaded() && cy >= toY));
  if (landed || deadFlyTicks > 100) {
    if (gridLoaded() && onTop(cx, cy)) cy = TileMap::tileYofPixel(cy);
    if (!landed) {
      cx = toX;
      cy = toY;
    }
    hasDeathTarget = false;
    statusMe = A_DEAD;
    cp1 = 0;
    cvx = cvy = 0;
    deadFlyTicks = 0;
  }
}

void Char::updateCharNothing() {
  ++cp1;
  if (cvx != 0) {
    if (!wallAhead(sign(cvx))) cx += cvx;
    cvx -= sign(cvx);
  }
  if (cp1 < 6) return;
  if (isDie) {
    startDie(static_cast<int16_t>(cx), static_cast<int16_t>(cy));
    return;
  }
  if (statusBeforeNothing == A_FLY && canFly) {
    statusMe = A_FLY;
    cp1 = 0;
  } else {
    standOrFall();
  }
  if (me) Service::gI().charMove();
}

void Char::updateCharAutoJump() {
  if (!currentMovePoint && vMovePoints.size() > 0) {
    currentMovePoint = vMovePoints.firstElement();
    vMovePoints.removeElementAt(0);
  }
  const auto mp = currentMovePoint;
  if (!mp) {
    standOrFall();
    return;
  }
  cf = 7;
  ++cp1;
  const int dx = mp->xEnd - cx, dy = mp->yEnd - cy;
  if (dx != 0) cdir = sign(dx);
  if (std::abs(dx) <= 16 && std::abs(dy) <= 24) {
    cx = mp->xEnd;
    cy = mp->yEnd;
    currentMovePoint.reset();
    if (vMovePoints.size() == 0) landOrNothing();
    return;
  }
  cx += dx / 3 != 0 ? dx / 3 : sign(dx);
  cy += (dy / 3 != 0 ? dy / 3 : sign(dy)) - (cp1 <= 3 ? 4 : 0);
}

void Char::updateCharFly() {
  ++cp1;
  cf = 10 + (cp1 / 4) % 2;
  if (cp1 == 1) {
    startDust();
    if (me) SoundMn::gI().charFly();
  }
  if (!canFly) {
    statusMe = A_FALL;
    cp1 = 0;
    return;
  }
  if (!me) return;
  if (cvx != 0) {
    if (wallAhead(sign(cvx))) {
      cvx = 0;
    } else {
      cx += cvx;
    }
  }
  if (cvy > 0 && delayFall > 0) {
    --delayFall;
    cvy = 0;
  }
  if (cvy > 0 && gridLoaded()) {
    const int ny = cy + cvy;
    const int top = TileMap::tileYofPixel(ny);
    if (cy <= top && onTop(cx, ny)) {
      cy = top;
      standOrFall();
      Service::gI().charMove();
      return;
    }
  }
  cy = std::max(cy + cvy, 0);
}

void Char::updateCharDead() {
  cp1 = (cp1 + 1) % 31;
  cf = cp1 % 15 > 4 ? 1 : 0;
}

void Char::updateResetPoint() {
  InfoDlg::hide();
  GameCanvas::clearKeyHold();
  GameCanvas::clearKeyPressed();
  cx = cxSend;
  cy = cySend;
  currentMovePoint.reset();
  vMovePoints.removeAllElements();
  standOrFall();
}

void Char::startDust() {
  if (!GameCanvas::instance || !isPaint()) return;
  // Slot 0 drifts left, slot 1 right.
  GameCanvas::instance->startDust(1, cx - 6, cy);
  GameCanvas::instance->startDust(-1, cx + 6, cy);
}

void Char::updateMount() {
  const bool mounted = isHaveMount && statusMe == A_FLY && isMonkey == 0;
  isStartMount = mounted && !isMount;
  isEndMount = !mounted && isMount;
  isMount = mounted;
  if (!isMount) return;
  FrameMount = (GameCanvas::gameTick / 4) % 2;
  xMount = cx;
  yMount = cy;
}

// ------------------------------------------------------------ skill paint

void Char::setSkillPaint(const std::shared_ptr<SkillPaint>& sp, int type) {
  if (!sp) return;
  skillPaint = sp;
  skillPaintRandomPaint = sp;
  sType = type;
  indexSkill = 0;
  hasSendAttack = false;
  cvx = cvy = 0;
  cp1 = 0;
  statusMe = type == 0 ? SKILL_STAND : SKILL_FALL;
  if (me) {
    if (mobFocus) {
      if (mobFocus->x != cx) cdir = sign(mobFocus->x - cx);
    } else if (charFocus && charFocus->cx != cx) {
      cdir = sign(charFocus->cx - cx);
    }
  }
}

void Char::updateSkillPaint() {
  if (!skillPaint) return;
  if (!skillPaintRandomPaint) skillPaintRandomPaint = skillPaint;
  const auto& frames = sType == 0 ? skillPaintRandomPaint->skillStand : skillPaintRandomPaint->skillfly;
  if (static_cast<size_t>(indexSkill) >= frames.size()) {
    endSkillPaint();
    return;
  }
  const SkillInfoPaint& fr = frames[static_cast<size_t>(indexSkill)];
  cf = std::clamp(fr.status, 0, kPoseCount - 1);
  if (indexSkill == 0) {
    // A target standing too close pushes the attacker back.
    int tx = INT_MIN;
    if (me) {
      if (mobFocus) {
        tx = mobFocus->x;
      } else if (charFocus) {
        tx = charFocus->cx;
      }
    } else if (!attMobs.empty() && attMobs[0]) {
      tx = attMobs[0]->x;
    } else if (!attChars.empty() && attChars[0]) {
      tx = attChars[0]->cx;
    }
    if (tx != INT_MIN && std::abs(tx - cx) < 10) cx -= cdir * 10;
    if (me) SoundMn::gI().charPunch(false, 0.1f);
  }
  if (fr.arrowId >= 0 && !arr && static_cast<size_t>(fr.arrowId) < GameScr::arrs.size() &&
      GameScr::arrs[static_cast<size_t>(fr.arrowId)]) {
    arr = std::make_shared<Arrowpaint>(*GameScr::arrs[static_cast<size_t>(fr.arrowId)]);
    arr->charBelong = self();
    arr->ax = cx + fr.adx * cdir;
    arr->ay = cy + fr.ady;
  } else if (fr.arrowId >= 0 && !arr && !dart) {
    // A frame naming no arrow throws the dart of that id, when there is one.
    if (auto info = PlayerDart::findDart(fr.arrowId)) {
      dart = std::make_shared<PlayerDart>(self(), std::move(info), skillPaintRandomPaint, cx + fr.adx * cdir, cy + fr.ady);
    }
  }
  ++indexSkill;
}

void Char::endSkillPaint() {
  if (!hasSendAttack) {
    if (!me) {
      setAttack();
    } else {
      const bool castOnPlayer = myskill && myskill->tmpl() && myskill->tmpl()->isBuffToPlayer();
      const bool target = mobFocus || (charFocus && (isMeCanAttackOtherPlayer(charFocus) || castOnPlayer));
      if (target && !arr && !dart) setAttack();
    }
  }
  if (me && myskill && myskill->tmpl() && myskill->tmpl()->isAttackSkill()) saveLoadPreviousSkill();
  statusBeforeNothing = sType == 1 ? A_FLY : A_STAND;
  cvx = cvy = 0;
  cp1 = 0;
  statusMe = !gridLoaded() || onTop(cx, cy) ? A_STAND : A_NOTHING;
  indexSkill = 0;
  skillPaint.reset();
}

void Char::setAttack() {
  const std::shared_ptr<SkillPaint> paint = dart && dart->skillPaint ? dart->skillPaint : skillPaintRandomPaint;
  if (!paint) return;
  const auto hitEffect = [&paint]() -> std::shared_ptr<EffectCharPaint> {
    const int index = (paint->effectHappenOnMob > 0 ? paint->effectHappenOnMob : 80) - 1;
    if (index < 0 || static_cast<size_t>(index) >= GameScr::efs.size()) return nullptr;
    return GameScr::efs[static_cast<size_t>(index)];
  };
  MyVector<std::shared_ptr<Mob>> vMob;
  MyVector<std::shared_ptr<Char>> vChar;
  const bool alone = me && myskill && myskill->tmpl() && myskill->tmpl()->isUseAlone();
  if (me) {
    if (charFocus) {
      vChar.addElement(charFocus);
    } else if (mobFocus) {
      vMob.addElement(mobFocus);
    }
  } else {
    if (!attMobs.empty()) {
      for (const auto& m : attMobs) {
        if (m) vMob.addElement(m);
      }
    } else {
      for (const auto& c : attChars) {
        if (c) vChar.addElement(c);
      }
    }
    attMobs.clear();
    attChars.clear();
  }
  for (const auto& m : vMob) {
    auto e = std::make_shared<EffectPaint>();
    e->effCharPaint = hitEffect();
    if (!alone) e->eMob = m;
    effPaints.push_back(std::move(e));
  }
  for (const auto& c : vChar) {
    auto e = std::make_shared<EffectPaint>();
    e->effCharPaint = hitEffect();
    e->eChar = c;
    effPaints.push_back(std::move(e));
  }
  if (me) {
    if (vMob.size() == 0 && vChar.size() == 0) stopUseChargeSkill();
    if (!alone && !hasSendAttack) {
      const int type = mobFocus ? 1 : charFocus ? 2 : 0;
      Service::gI().sendPlayerAttack(vMob, vChar, type);
    }
  }
  hasSendAttack = true;
}

void Char::updateEffect() {
  std::erase_if(effPaints, [](const std::shared_ptr<EffectPaint>& e) { return !e || !e->update(); });
}

void Char::useSkillNotFocus() {
  if (!myskill) return;
  const int id = myskill->skillId;
  if (id < 0 || static_cast<size_t>(id) >= GameScr::sks.size()) return;
  setSkillPaint(GameScr::sks[static_cast<size_t>(id)], gridLoaded() && !onTop(cx, cy) ? 1 : 0);
}

void Char::useChargeSkill(bool isGround) {
  isStandAndCharge = isGround;
  isFlyAndCharge = !isGround;
  chargeCount = 0;
  cvx = cvy = 0;
}

void Char::stopUseChargeSkill() {
  const bool wasCharging = isStandAndCharge || isFlyAndCharge;
  isStandAndCharge = isFlyAndCharge = false;
  isUseSkillAfterCharge = false;
  chargeCount = 0;
  if (wasCharging && !skillPaint) standOrFall();
}

bool Char::doUsePotion() {
  for (const auto& it : arrItemBag) {
    if (it && it->template_ && it->template_->type == Item::TYPE_DAUTHAN) {
      Service::gI().useItem(0, 1, -1, it->template_->id);
      return true;
    }
  }
  return false;
}

std::shared_ptr<Skill> Char::getSkill(const std::shared_ptr<SkillTemplate>& t) {
  if (!t) return nullptr;
  for (const auto& s : vSkill) {
    if (s && s->tmpl() && s->tmpl()->id == t->id) return s;
  }
  return nullptr;
}

void Char::saveLoadPreviousSkill() {
  if (!me) return;
  if (myskill && myskill->tmpl() && myskill->tmpl()->isAttackSkill()) return;
  const auto isAttack = [](const std::shared_ptr<Skill>& s) {
    return s && s->tmpl() && s->tmpl()->isAttackSkill();
  };
  std::shared_ptr<Skill> pick;
  for (const auto& s : GameScr::keySkill) {
    if (isAttack(s)) {
      pick = s;
      break;
    }
  }
  if (!pick) {
    for (const auto& s : vSkillFight) {
      if (isAttack(s)) {
        pick = s;
        break;
      }
    }
  }
  if (!pick) return;
  myskill = pick;
  GameScr::gI().lastSkill = pick;
  Service::gI().selectSkill(pick->tmpl()->id);
}

// ------------------------------------------------------------------- focus

void Char::clearFocus(int index) {
  switch (index) {
    case 0:
      deFocusNPC();
      charFocus.reset();
      itemFocus.reset();
      break;
    case 1:
      mobFocus.reset();
      charFocus.reset();
      itemFocus.reset();
      break;
    case 2:
      mobFocus.reset();
      deFocusNPC();
      itemFocus.reset();
      break;
    case 3:
      mobFocus.reset();
      deFocusNPC();
      charFocus.reset();
      break;
    default:
      break;
  }
}

void Char::deFocusNPC() {
  if (!me) return;
  npcFocus.reset();
  if (!GameCanvas::menu.showMenu) chatPopup.reset();
}

void Char::focusManualTo(const std::shared_ptr<IMapObject>& o) {
  if (auto m = std::dynamic_pointer_cast<Mob>(o)) {
    mobFocus = m;
    clearFocus(0);
  } else if (auto n = std::dynamic_pointer_cast<Npc>(o)) {
    npcFocus = n;
    clearFocus(1);
  } else if (auto c = std::dynamic_pointer_cast<Char>(o)) {
    charFocus = c;
    clearFocus(2);
  } else if (auto i = std::dynamic_pointer_cast<ItemMap>(o)) {
    itemFocus = i;
    clearFocus(3);
  }
  isManualFocus = true;
}

bool Char::isMeCanAttackOtherPlayer(const std::shared_ptr<Char>& cAtt) {
  if (!cAtt || !myskill || !myskill->tmpl()) return false;
  const int type = myskill->tmpl()->type;
  if (type == 2 || type == 4) return false;
  if (cAtt->statusMe == A_DEADFLY || cAtt->statusMe == A_DEAD) return false;
  const int a = cTypePk, b = cAtt->cTypePk;
  return (a == PK_DOSAT && b == PK_DOSAT) || a == PK_TUDO || b == PK_TUDO || (a == PK_PHE && b == PK_PHE) ||
         (a == PK_TUYETSAT && b == PK_TUYETSAT) || testCharId == cAtt->charID ||
         ((killCharId == cAtt->charID || cAtt->killCharId == charID) && !isLang(TileMap::mapID)) ||
         (cFlag == 8 && cAtt->cFlag != 0) || (cFlag != 0 && cAtt->cFlag == 8) ||
         (cFlag != 0 && cAtt->cFlag != 0 && cFlag != cAtt->cFlag);
}

bool Char::canAttackFocusedPlayer() { return charFocus && isMeCanAttackOtherPlayer(charFocus); }

void Char::dropDuelFocus() {
  if (cTypePk != PK_DOSAT && cTypePk != PK_TUYETSAT) return;
  if (mobFocus && mobFocus != mobMe) mobFocus.reset();
  deFocusNPC();
  itemFocus.reset();
}

namespace {

bool inNpcBox(const Char& me, const Npc& n) {
  const int dx = std::abs(n.cx - me.cx), dy = std::abs(n.cy - me.cy);
  if (n.templateId() == 6) return dx <= 20 && dy <= 10;
  return dx <= 80 && dy <= 30;
}

bool inWideBox(const Char& me, int x, int y) { return std::abs(x - me.cx) <= 80 && std::abs(y - me.cy) <= 30; }

}  // namespace

bool Char::searchNpc(int& best, std::shared_ptr<Npc>& found) {
  if (npcFocus) {
    if (inNpcBox(*this, *npcFocus)) return true;
    deFocusNPC();
    npcFocus.reset();
  }
  for (const auto& n : GameScr::vNpc) {
    if (!n || n->isHide || !n->isFocus || !inNpcBox(*this, *n)) continue;
    const int d = distance(cx, cy, n->cx, n->cy);
    if (d < best) {
      best = d;
      found = n;
    }
  }
  return false;
}

bool Char::searchItem(bool hadItemFocus, int& best, std::shared_ptr<ItemMap>& found) {
  if (itemFocus) {
    if (inWideBox(*this, itemFocus->x, itemFocus->y)) return true;
    itemFocus.reset();
  }
  const bool onlyGold = GameScr::gI().auto_ > 0 && GameScr::gI().isBagFull();
  for (const auto& i : GameScr::vItemMap) {
    if (!i) continue;
    if (onlyGold && !(i->template_ && i->template_->type == Item::TYPE_GOLD)) continue;
    const bool in = hadItemFocus ? inWideBox(*this, i->x, i->y)
                                 : std::abs(i->x - cx) <= 48 && std::abs(i->y - cy) <= 48;
    if (!in) continue;
    const int d = distance(cx, cy, i->x, i->y);
    if (d < best) {
      best = d;
      found = i;
    }
  }
  return false;
}

void Char::mobBox(int& x0, int& x1, int& y0, int& y1) const {
  const int sdx = myskill ? myskill->dx : 0;
  const int sdy = myskill ? myskill->dy : 0;
  const int cls = nClass ? nClass->classId : -1;
  const int reach = cls == 0 || cls == 1 || cls == 3 || cls == 5 ? -60 : -20;
  x0 = cx - (sdx + 10);
  x1 = cx + (sdx + 10);
  y0 = cy + reach - sdy;
  y1 = std::min(cy + sdy + 20, cy + 30);
}

bool Char::searchMob(int& best, std::shared_ptr<Mob>& found) {
  int x0, x1, y0, y1;
  mobBox(x0, x1, y0, y1);
  const auto in = [&](int x, int y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; };
  if (mobFocus) {
    if (mobFocus->isAlive() && in(mobFocus->x, mobFocus->y)) return true;
    mobFocus.reset();
  }
  for (const auto& m : GameScr::vMob) {
    if (!m || !m->isAlive() || !in(m->x, m->y)) continue;
    const int d = distance(cx, cy, m->x, m->y);
    if (d < best) {
      best = d;
      found = m;
    }
  }
  return false;
}

bool Char::searchChar(int& best, std::shared_ptr<Char>& found) {
  int x0, x1, y0, y1;
  mobBox(x0, x1, y0, y1);
  const auto in = [&](const Char& c) {
    return c.cx >= x0 && c.cx <= x1 && c.cy >= y0 && c.cy <= y1 && !c.isHide && c.statusMe != A_HIDE &&
           !c.isInvisiblez;
  };
  if (charFocus) {
    if (in(*charFocus)) return true;
    charFocus.reset();
  }
  if (wdx != 0 || wdy != 0) return false;
  for (const auto& c : GameScr::vCharInMap) {
    if (!c || !in(*c)) continue;
    const int d = distance(cx, cy, c->cx, c->cy);
    if (d < best) {
      best = d;
      found = c;
    }
  }
  return false;
}

void Char::searchFocus() {
  if (!me) return;
  if (skillPaint || arr || dart) {
    timeFocusToMob = 200;
    return;
  }
  if (timeFocusToMob >= 1) {
    --timeFocusToMob;
    return;
  }
  if (isManualFocus && charFocus && (charFocus->statusMe == A_HIDE || charFocus->isInvisiblez)) charFocus.reset();
  if (GameCanvas::gameTick % 2 != 0) return;
  if (canAttackFocusedPlayer()) return;

  if (isManualFocus) {
    const auto inView = [](int x, int y) {
      return x >= GameScr::cmx - 10 && x <= GameScr::cmx + GameCanvas::w + 10 && y >= GameScr::cmy &&
             y <= GameScr::cmy + GameCanvas::h - GameScr::cmdBarH + 10;
    };
    const bool keep = (mobFocus && mobFocus->isAlive() && inView(mobFocus->x, mobFocus->y)) ||
                      (npcFocus && inView(npcFocus->cx, npcFocus->cy)) ||
                      (charFocus && inView(charFocus->cx, charFocus->cy)) ||
                      (itemFocus && inView(itemFocus->x, itemFocus->y));
    if (keep) {
      dropDuelFocus();
      return;
    }
    isManualFocus = false;
  }

  // Each kind keeps its current focus when it is still in reach; otherwise
  // the nearest candidate of each kind is found.
  int bestMob = INT_MAX, bestNpc = INT_MAX, bestChar = INT_MAX, bestItem = INT_MAX;
  std::shared_ptr<Mob> mob;
  std::shared_ptr<Npc> npc;
  std::shared_ptr<Char> chr;
  std::shared_ptr<ItemMap> item;
  const bool hadItemFocus = itemFocus != nullptr;
  if (searchNpc(bestNpc, npc)) {
    clearFocus(1);
  } else if (searchItem(hadItemFocus, bestItem, item)) {
    clearFocus(3);
  } else if (searchMob(bestMob, mob)) {
    clearFocus(0);
  } else if (searchChar(bestChar, chr)) {
    clearFocus(2);
  } else {
    // Ties: mob before NPC before character before item.
    int best = INT_MAX, kind = -1;
    if (mob && bestMob < best) best = bestMob, kind = 0;
    if (npc && bestNpc < best) best = bestNpc, kind = 1;
    if (chr && bestChar < best) best = bestChar, kind = 2;
    if (item && bestItem < best) best = bestItem, kind = 3;
    switch (kind) {
      case 0:
        mobFocus = mob;
        break;
      case 1:
        npcFocus = npc;
        break;
      case 2:
        charFocus = chr;
        break;
      case 3:
        itemFocus = item;
        break;
      default:
        break;
    }
    clearFocus(kind);
  }
  dropDuelFocus();
}

void Char::searchItem() {
  int best = INT_MAX;
  std::shared_ptr<ItemMap> found;
  if (searchItem(itemFocus != nullptr, best, found)) return;
  if (!found) return;
  itemFocus = found;
  clearFocus(3);
}

void Char::findNextFocusByKey() {
  if (skillPaint || arr || dart) return;
  focus.removeAllElements();
  for (const auto& c : GameScr::vCharInMap) {
    if (c && !c->isHide && !c->isInvisiblez && c->statusMe != A_HIDE && c->isPaint()) focus.addElement(c);
  }
  for (const auto& m : GameScr::vMob) {
    if (m && m->isAlive() && m != mobMe && onScreen(m->x, m->y)) focus.addElement(m);
  }
  for (const auto& i : GameScr::vItemMap) {
    if (i && onScreen(i->x, i->y)) focus.addElement(i);
  }
  for (const auto& n : GameScr::vNpc) {
    if (n && !n->isHide && n->isPaint()) focus.addElement(n);
  }
  if (focus.size() == 0) return;
  std::shared_ptr<IMapObject> current;
  if (mobFocus) {
    current = mobFocus;
  } else if (npcFocus) {
    current = npcFocus;
  } else if (charFocus) {
    current = charFocus;
  } else if (itemFocus) {
    current = itemFocus;
  }
  int next = 0;
  for (int i = 0; i < focus.size(); ++i) {
    if (current && focus.elementAt(i) == current) {
      next = (i + 1) % focus.size();
      break;
    }
  }
  focusManualTo(focus.elementAt(next));
}

// ------------------------------------------------------------------ motion

void Char::moveTo(int toX, int toY, int type) {
  vMovePoints.removeAllElements();
  currentMovePoint.reset();
  const MovePoint target(toX, toY, type, toX >= cx ? 1 : -1);
  if (lastMovePoint && lastMovePoint.use_count() == 1) {
    *lastMovePoint = target;
  } else {
    lastMovePoint = std::make_shared<MovePoint>(target);
  }
  vMovePoints.addElement(lastMovePoint);
}

void Char::setPos(int16_t x, int16_t y, int8_t type) {
  xPos = x;
  yPos = y;
  typePos = type;
  isSetPos = true;
  tpos = 0;
}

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

void Char::doInjure(int hpShow, int mpShow, bool crit, bool isMob) {
  isCrit = crit;
  isInjureHp = true;
  twHp = 0;
  if (hpShow > 0) {
    GameScr::startFlyText("-" + std::to_string(hpShow), cx, cy - ch - 10, 0, -2, crit ? mFont::FATAL : mFont::RED);
  }
  if (mpShow > 0) GameScr::startFlyText("-" + std::to_string(mpShow), cx, cy - ch - 22, 0, -2, mFont::MP);
  if (statusMe == A_DEAD || statusMe == A_DEADFLY || skillPaint || isFreez || stone) return;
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

void Char::waitToDie() {
  isDie = true;
  cvx = cvy = 0;
  cp1 = 0;
  statusBeforeNothing = A_STAND;
  statusMe = A_NOTHING;
}

// ------------------------------------------------------ appearance, values

void Char::setPartTemp(int h, int b, int l, int bg) {
  if (h != -1) head = h;
  if (b != -1) body = b;
  if (l != -1) leg = l;
  if (bg != -1) bag = bg;
}

namespace {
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
void Char::setDefaultPart() {
  setDefaultWeapon();
  body = CreateCharScr::defaultBody[genderSlot(cgender)];
  leg = CreateCharScr::defaultLeg[genderSlot(cgender)];
}

void Char::show() {
  isHide = false;
  isTeleport = false;
}

int Char::avatarz() const {
  for (size_t i = 0; i < idHead.size() && i < idAvatar.size(); ++i) {
    if (idHead[i] == head) return idAvatar[i];
  }
  return -1;
}

bool Char::isOutX() const { return cx < GameScr::cmx || cx > GameScr::cmx + GameCanvas::w; }

bool Char::isPaint() {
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
  std::vector<std::shared_ptr<Effect>> gone;
  for (const auto& e : vEffChar) {
    if (e && e->effId == id) gone.push_back(e);
  }
  for (const auto& e : gone) vEffChar.removeElement(e);
}

void Char::addInfo(const std::string& s) {
  if (!chatInfo) chatInfo = std::make_shared<Info>();
  chatInfo->addInfo(s, 0, self(), false);
}

void Char::setPowerInfo(const std::string& info, int16_t p, int16_t maxp, int16_t sc) {
  strInfo = info;
  powerPoint = p;
  maxPowerPoint = maxp;
  secondPower = sc;
  lastSecondPower = mSystem::currentTimeMillis();
}

void Char::setHoldMob(const std::shared_ptr<Mob>& m) {
  holder = true;
  mobHold = m;
}

void Char::setHoldChar(const std::shared_ptr<Char>& c) {
  holder = true;
  charHold = c;
}

void Char::removeHoldEff() {
  holdEffID = 0;
  auto releaseFrom = [this](const std::shared_ptr<Char>& c) {
    if (c && c->charHold.lock().get() == this) {
      c->holder = false;
      c->charHold.reset();
    }
  };
  if (myChar) releaseFrom(myChar);
  for (const auto& c : GameScr::vCharInMap) releaseFrom(c);
}

void Char::removeEffect() {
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
  for (const auto& e : vEffChar) {
    if (e && e->effId >= 201 && e->effId <= 254) gone.push_back(e);
  }
  for (const auto& e : gone) vEffChar.removeElement(e);
}

void Char::applyCharLevelPercent() {
  try {
    const auto& e = GameScr::exps;
    size_t i = 0;
    while (i < e.size() && cPower >= e[i]) ++i;
    if (e.empty()) {
      cLevelPercent = 0;
      return;
    }
    if (i >= e.size()) {
      cLevelPercent = 10000;
      return;
    }
    const int64_t lo = i == 0 ? 0 : e[i - 1];
    const int64_t hi = e[i];
    if (lo < 0 || hi <= lo) throw GameError("level thresholds do not rise at level " + std::to_string(i));
    const __int128 percent = static_cast<__int128>(cPower - lo) * 10000 / (hi - lo);
    cLevelPercent = static_cast<int64_t>(std::clamp<__int128>(percent, 0, 10000));
  } catch (const GameError& err) {
    Cout::LogError(std::string("Loi char level percent: ") + err.what());
  }
}

std::string Char::getStrLevel() const {
  std::string name;
  if (!strLevel.empty()) {
    name = strLevel[static_cast<size_t>(std::clamp(clevel, 0, static_cast<int>(strLevel.size()) - 1))];
  }
  return name + "+" + std::to_string(cLevelPercent / 100) + "." + std::to_string(cLevelPercent % 100) + "%";
}

// ---------------------------------------------------------------- painting

void Char::loadImages() {
  static int loadedZoom = 0;
  if (loadedZoom == mGraphics::zoomLevel) return;
  loadedZoom = mGraphics::zoomLevel;
  const auto load = [](const char* name) { return GameCanvas::loadImage(std::string("/mainImage/") + name + ".png"); };
  eyeTraiDat = load("myTexture2dmat-trai-dat");
  eyeSylva = load("myTexture2dmat-sylva");
  imgMount_TD = load("myTexture2dthucuoi10");
  imgMount_NM = load("myTexture2dthucuoi20");
  imgMount_NM_1 = load("myTexture2dthucuoi21");
  imgMount_XD = load("myTexture2dthucuoi30");
  imgMount_TD_VIP = load("myTexture2dthucuoi11");
  imgMount_NM_VIP = load("myTexture2dthucuoi22");
  imgMount_NM_1_VIP = load("myTexture2dthucuoi23");
  imgMount_XD_VIP = load("myTexture2dthucuoi31");
  imgEventMount = load("myTexture2drong");
  imgEventMountWing = load("myTexture2dcanhrong");
}

void Char::paint(mGraphics& g) {
  // A character in a spaceship shows when it lands.
  if (isHide || isTeleport) return;
  if (isGumoHold) shiftCameraGumo(g);
  if (!isPaint()) {
    if (skillPaint && (skillPaint->id < 70 || skillPaint->id > 83)) {
      skillPaint.reset();
      indexSkill = 0;
    }
    return;
  }
  loadImages();
  if (me) {
    if (petFollow) petFollow->paint(g);
    if (TileMap::isInAirMap() && TileMap::pxh > 0 && cy >= TileMap::pxh - 48) return;
  }
  paintMount(g, false);
  if (holder && GameCanvas::gameTick % 2 == 0) {
    int tx = 0, ty = 0;
    bool has = false;
    if (const auto c = charHold.lock()) {
      tx = c->cx;
      ty = c->cy - c->ch / 2;
      has = true;
    } else if (const auto m = mobHold.lock()) {
      tx = m->x;
      ty = m->y - m->h / 2;
      has = true;
    }
    if (has) {
      g.setColor(0xF6F900);
      g.drawLine(cx, cy - ch / 2, tx, ty);
    }
  }
  paintSuperEffBehind(g);
  paintAuraBehind(g);
  paintEffBehind(g);
  if (shadowLife > 0) paintCharBody(g, shadowX, shadowY, cdir, shadowLife > 5 ? 25 : 7, false);
  if (statusMe != A_HIDE) paintNameAndBars(g);
  paintCharBody(g, cx, cy, cdir, cf, true);
  if (skillPaint && skillPaintRandomPaint && indexSkill > 0) {
    const auto& frames = sType == 0 ? skillPaintRandomPaint->skillStand : skillPaintRandomPaint->skillfly;
    const size_t i = static_cast<size_t>(indexSkill - 1);
    if (i < frames.size()) {
      const SkillInfoPaint& fr = frames[i];
      const int trans = cdir == 1 ? mGraphics::TRANS_NONE : mGraphics::TRANS_MIRROR;
      const int anchor = mGraphics::HCENTER | mGraphics::VCENTER;
      if (fr.effS0Id > 0) SmallImage::drawSmallImage(g, fr.effS0Id, cx + fr.e0dx * cdir, cy + fr.e0dy, trans, anchor);
      if (fr.effS1Id > 0) SmallImage::drawSmallImage(g, fr.effS1Id, cx + fr.e1dx * cdir, cy + fr.e1dy, trans, anchor);
      if (fr.effS2Id > 0) SmallImage::drawSmallImage(g, fr.effS2Id, cx + fr.e2dx * cdir, cy + fr.e2dy, trans, anchor);
    }
  }
  if (arr) arr->paint(g);
  if (dart) dart->paint(g);
  for (const auto& e : effPaints) {
    if (e) e->paint(g);
  }
  paintMount(g, true);
  paintEff_Pet(g);
  paintSuperEffFront(g);
  paintAuraFront(g);
  paintEffFront(g);
}

void Char::shiftCameraGumo(mGraphics& g) {
  // Once per tick whatever the number of held characters; the camera eases
  // back on its next update.
  static int lastTick = -1;
  if (lastTick == GameCanvas::gameTick) return;
  lastTick = GameCanvas::gameTick;
  const int d = GameCanvas::gameTick / 2 % 2 == 0 ? 2 : -2;
  Npc::shock_x = d;
  GameScr::cmx += d;
  g.translate(-d, 0);
}

std::shared_ptr<FrameImage> Char::getNamedFrames(const std::string& name) {
  if (ImgByName::hashImagePath.containsKey(name)) return mSystem::getFraImage(name);
  if (askedImgByName.contains(name)) return nullptr;
  askedImgByName.insert(name);
  // A picture kept by an earlier run, else the server's.
  auto frames = mSystem::getFraImage(name);
  if (!frames) Service::gI().getImgByName(name);
  return frames;
}

bool Char::showsPictureLayers() const {
  if (statusMe == A_DEAD || statusMe == A_DEADFLY || isMonkey != 0) return false;
  return me || !isHideOtherEffects;
}

void Char::paintNamedLayer(mGraphics& g, const std::string& name, int x, int y) {
  const auto f = getNamedFrames(name);
  if (!f || !f->imgFrame) return;
  const int n = std::max(1, f->nFrame);
  const int frame = GameCanvas::gameTick / 2 % n;
  g.drawRegion(f->imgFrame.get(), 0, frame * f->frameHeight, f->frameWidth, f->frameHeight,
               cdir == 1 ? mGraphics::TRANS_NONE : mGraphics::TRANS_MIRROR, x, y,
               mGraphics::BOTTOM | mGraphics::HCENTER);
}

// Layer pictures stand on the feet, 4 px below them; "_0" behind the body,
// "_1" in front of it.
void Char::paintSuperEffBehind(mGraphics& g) {
  if (idEff_Set_Item < 0 || !isPaintAura2 || !showsPictureLayers()) return;
  paintNamedLayer(g, strEff_Set_Item + std::to_string(idEff_Set_Item) + "_0", cx, cy + 4);
}

void Char::paintSuperEffFront(mGraphics& g) {
  if (idEff_Set_Item < 0 || !isPaintAura2 || !showsPictureLayers()) return;
  paintNamedLayer(g, strEff_Set_Item + std::to_string(idEff_Set_Item) + "_1", cx, cy + 4);
}

void Char::paintAuraBehind(mGraphics& g) {
  if (idAuraEff < 0 || !isPaintAura || !showsPictureLayers()) return;
  paintNamedLayer(g, strEffAura + std::to_string(idAuraEff) + "_0", cx, cy + 4);
}

void Char::paintAuraFront(mGraphics& g) {
  if (idAuraEff < 0 || !isPaintAura || !showsPictureLayers()) return;
  paintNamedLayer(g, strEffAura + std::to_string(idAuraEff) + "_1", cx, cy + 4);
}

void Char::paintEffBehind(mGraphics& g) {
  for (const auto& e : vEffChar) {
    if (e && e->typeEff != Effect::CHAR_PET_EFF && e->layer < 2) e->paint(g);
  }
}

void Char::paintEffFront(mGraphics& g) {
  for (const auto& e : vEffChar) {
    if (e && e->typeEff != Effect::CHAR_PET_EFF && e->layer >= 2) e->paint(g);
  }
}

void Char::paintEff_Pet(mGraphics& g) {
  for (const auto& e : vEffChar) {
    if (e && e->typeEff == Effect::CHAR_PET_EFF) e->paint(g);
  }
}

void Char::paintShadow(mGraphics& g) {
  if (!isShadown || isHide || !isPaint()) return;
  int y = cy;
  if (gridLoaded()) {
    // The ground under the feet, up to five cells down.
    for (int k = 0; k <= 5; ++k) {
      const int py = TileMap::tileYofPixel(cy) + k * TileMap::size;
      if (onTop(cx, py)) {
        y = py;
        break;
      }
    }
  }
  if (TileMap::bong) {
    g.drawImage(TileMap::bong, cx, y, mGraphics::HCENTER | mGraphics::VCENTER);
  } else {
    g.fillRect(cx - 8, y - 2, 16, 3, 0x000000, 50);
  }
}

void Char::paintNameAndBars(mGraphics& g) {
  const int top = cy - ch;
  if (paintName && !cName.empty()) {
    const auto& font = me ? mFont::tahoma_7b_yellow : cTypePk != 0 ? mFont::tahoma_7b_red : mFont::tahoma_7b_white;
    if (font) font->drawString(g, cName, cx, top - 16, mFont::CENTER);
  }
  if (cHPFull <= 0) return;
  const int w = 24, x = cx - w / 2;
  const int64_t hp = std::clamp<int64_t>(dHP, 0, cHPFull);
  g.setColor(0x000000);
  g.fillRect(x, top - 5, w, 4);
  g.setColor(isInjureHp && twHp % 4 < 2 ? 0xFFFFFF : 0xE02020);
  g.fillRect(x, top - 5, static_cast<int>(hp * w / cHPFull), 2);
  if (cMPFull > 0) {
    const int64_t mp = std::clamp<int64_t>(cMP, 0, cMPFull);
    g.setColor(0x2A6BF0);
    g.fillRect(x, top - 3, static_cast<int>(mp * w / cMPFull), 1);
  }
}

void Char::paintMount(mGraphics& g, bool front) {
  if (!isMount) return;
  std::shared_ptr<Image> img;
  if (isEventMount) {
    img = front ? (isPaintWing ? imgEventMountWing : nullptr) : imgEventMount;
  } else if (cgender == 1) {
    img = front ? (isMountVip ? imgMount_NM_1_VIP : imgMount_NM_1) : (isMountVip ? imgMount_NM_VIP : imgMount_NM);
  } else if (!front) {
    img = cgender == 2 ? (isMountVip ? imgMount_XD_VIP : imgMount_XD) : (isMountVip ? imgMount_TD_VIP : imgMount_TD);
  }
  if (!img) return;
  // Two frames stacked in the sheet.
  const int w = img->getWidth(), h = img->getHeight() / 2;
  g.drawRegion(img.get(), 0, FrameMount * h, w, h, cdir == 1 ? mGraphics::TRANS_NONE : mGraphics::TRANS_MIRROR, xMount,
               yMount + 4, mGraphics::BOTTOM | mGraphics::HCENTER);
}

void Char::paintEyes(mGraphics& g, int x, int y, int dir, int f) {
  const auto& eye = cgender == 0 ? eyeTraiDat : cgender == 1 ? eyeSylva : nullptr;
  if (!eye || statusMe == A_DEAD || statusMe == A_DEADFLY) return;
  const auto& e = CharInfo[static_cast<size_t>(f)][kHead];
  if (e[0] != 0 || (GameCanvas::gameTick + std::abs(charID) * 7) % 80 >= 4) return;
  const auto p = partOf(head);
  if (!p || p->pi.empty()) return;
  const int ox = e[1] + p->pi[0].dx + 4, oy = e[2] + p->pi[0].dy + 5;
  if (dir == 1) {
    g.drawImage(eye, x + ox, y + oy, mGraphics::TOP | mGraphics::LEFT);
  } else {
    g.drawRegion(eye.get(), 0, 0, eye->getWidth(), eye->getHeight(), mGraphics::TRANS_MIRROR, x - ox, y + oy,
                 mGraphics::TOP | mGraphics::RIGHT);
  }
}

void Char::paintHead(mGraphics& g, int x, int y, int dir) {
  const auto part = partOf(head);
  if (!part || part->pi.empty()) return;
  SmallImage::drawSmallImage(g, part->pi[0].id, x, y, dir == 1 ? mGraphics::TRANS_NONE : mGraphics::TRANS_MIRROR,
                             mGraphics::HCENTER | mGraphics::VCENTER);
}

void Char::paintCharBody(mGraphics& g, int x, int y, int dir, int f, bool isPaintBag) {
  f = std::clamp(f, 0, kPoseCount - 1);
  ph = partOf(head);
  pl = partOf(leg);
  pb = partOf(body);
  const auto& pose = CharInfo[static_cast<size_t>(f)];
  const auto draw = [&](const std::shared_ptr<Part>& part, const std::array<int, 3>& e, int slot) {
    if (!part || slot < 0 || static_cast<size_t>(slot) >= part->pi.size()) return;
    const PartImage& pic = part->pi[static_cast<size_t>(slot)];
    const int ox = e[1] + pic.dx, oy = e[2] + pic.dy;
    if (dir == 1) {
      SmallImage::drawSmallImage(g, pic.id, x + ox, y + oy, mGraphics::TRANS_NONE, mGraphics::TOP | mGraphics::LEFT);
    } else {
      SmallImage::drawSmallImage(g, pic.id, x - ox, y + oy, mGraphics::TRANS_MIRROR,
                                 mGraphics::TOP | mGraphics::RIGHT);
    }
  };
  if (isPaintBag && bag >= 0) {
    if (const auto b = partOf(bag)) {
      std::vector<int16_t> ids;
      for (const auto& pic : b->pi) ids.push_back(pic.id);
      paintBag(g, ids, x, y, dir, true);
    }
  }
  paintHat(g, x, y, dir, f, false);
  draw(pl, pose[kLeg], pose[kLeg][0]);
  draw(pb, pose[kBody], pose[kBody][0]);
  paintWeapon(g, x, y, dir, f);
  int headSlot = pose[kHead][0];
  if (headSlot == 0 && !fHead.empty()) {
    for (const auto& group : Arr_Head_2Fr) {
      if (std::find(group.begin(), group.end(), head) != group.end()) {
        headSlot = fHead[static_cast<size_t>(GameCanvas::gameTick / 4) % fHead.size()];
        break;
      }
    }
  }
  draw(ph, pose[kHead], headSlot);
  paintEyes(g, x, y, dir, f);
  paintHat(g, x, y, dir, f, true);
}

void Char::paintHat(mGraphics& g, int x, int y, int dir, int f, bool front) {
  // Worn like the outfit; a transformed body has none.
  if (idHat < 0 || isMonkey != 0) return;
  const auto frames = getNamedFrames((front ? strHat_font : strHat_behind) + std::to_string(idHat));
  if (!frames || !frames->imgFrame) return;
  // Sits on the head: its bottom centre 4 px below the head's top, over the
  // head picture's middle (8 px in).
  const auto& e = CharInfo[static_cast<size_t>(f)][kHead];
  const int frame = GameCanvas::gameTick / 2 % std::max(1, frames->nFrame);
  g.drawRegion(frames->imgFrame.get(), 0, frame * frames->frameHeight, frames->frameWidth, frames->frameHeight,
               dir == 1 ? mGraphics::TRANS_NONE : mGraphics::TRANS_MIRROR, x + dir * (e[1] + 8), y + e[2] + 4,
               mGraphics::BOTTOM | mGraphics::HCENTER);
}

void Char::paintWeapon(mGraphics& g, int x, int y, int dir, int f) {
  if (wp <= 0) return;
  const auto part = partOf(wp);
  if (!part || part->pi.empty()) return;
  const PartImage& pic = part->pi[0];
  const int ox = CHAR_WEAPONX[static_cast<size_t>(f)] + pic.dx, oy = CHAR_WEAPONY[static_cast<size_t>(f)] + pic.dy;
  if (dir == 1) {
    SmallImage::drawSmallImage(g, pic.id, x + ox, y + oy, mGraphics::TRANS_NONE, mGraphics::TOP | mGraphics::LEFT);
  } else {
    SmallImage::drawSmallImage(g, pic.id, x - ox, y + oy, mGraphics::TRANS_MIRROR, mGraphics::TOP | mGraphics::RIGHT);
  }
}

void Char::paintBag(mGraphics& g, const std::vector<int16_t>& id, int x, int y, int dir, bool /*isPaintChar*/) {
  if (id.empty()) return;
  size_t frame = 0;
  if (!fBag.empty()) frame = static_cast<size_t>(fBag[static_cast<size_t>(GameCanvas::gameTick / 4) % fBag.size()]);
  const int16_t pic = id[frame % id.size()];
  const auto& e = CharInfo[static_cast<size_t>(std::clamp(cf, 0, kPoseCount - 1))][kBody];
  const int ox = e[1] + 4, oy = e[2] - 1;
  if (dir == 1) {
    SmallImage::drawSmallImage(g, pic, x + ox, y + oy, mGraphics::TRANS_NONE, mGraphics::TOP | mGraphics::RIGHT);
  } else {
    SmallImage::drawSmallImage(g, pic, x - ox, y + oy, mGraphics::TRANS_MIRROR, mGraphics::TOP | mGraphics::LEFT);
  }
}

}  // namespace CLIENT_NS
