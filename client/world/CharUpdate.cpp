// A character's tick: hanging states, the own character's map edge, the walk
// of the others and the motion state machine.
#include "client/world/Char.h"

#include <algorithm>
#include <cstdlib>

#include "client/core/GameCanvas.h"
#include "client/core/mSystem.h"
#include "client/net/Service.h"
#include "client/text/mResources.h"
#include "client/ui/Command.h"
#include "client/ui/Info.h"
#include "client/ui/InfoDlg.h"
#include "client/world/Arrowpaint.h"
#include "client/world/EffecMn.h"
#include "client/world/Effect.h"
#include "client/world/GameScr.h"
#include "client/world/Mob.h"
#include "client/world/PetFollow.h"
#include "client/world/PlayerDart.h"
#include "client/world/ServerEffect.h"
#include "client/world/SoundMn.h"
#include "client/world/TileMap.h"
#include "client/world/Waypoint.h"
#include "mod/hooks/GameEvents.h"

namespace CLIENT_NS {
namespace {

// A step toward a point: half the distance, at least one pixel.
int halfStep(int d) { return d / 2 != 0 ? d / 2 : d; }

// Whether (x, y) lies in an exit of the map, by the rule of the own character.
bool inExit(int x, int y) {
  // The map kind is asked once because it is the same for every exit in the loop.
  const bool air = TileMap::isInAirMap();
  for (const auto& w : TileMap::vGo) {
    if (!w) continue;
    if (TileMap::mapID == 47 || air) {
      // Here an exit has no upper bound: anything at or above minY + maxY counts, and x must lie
      // strictly between the sides. The other branch tests a closed box with all four borders
      // included.
      if (x > w->minX && x < w->maxX && y <= w->minY + w->maxY) return true;
    } else if (x >= w->minX && x <= w->maxX && y >= w->minY && y <= w->maxY) {
      return true;
    }
  }
  return false;
}

}  // namespace

// ------------------------------------------------------------------ update

void Char::update() {
  // The effect timers follow every character, hidden ones too.
  if (const auto self = weak_from_this().lock()) GameEvents::OnUpdateChar(self);
  // Neither pet, HP bar nor movement advances for such a character; its state stays as it was
  // until the flag is cleared.
  if (isHide || isGumoHold) return;

  if (petFollow) {
    // The pet's goal is renewed on every third tick, while its own update runs on all of them, so
    // it trails behind instead of sticking to the character.
    if (GameCanvas::gameTick % 3 == 0) {
      petFollow->cmx = cdir == 1 ? cx - 20 : cx + 20;
      petFollow->cmy = cy - 40;
      petFollow->dir = cdir;
      // std::clamp needs its lower bound not above the upper one; a map wider than 200 guarantees
      // that for 100 and pxw - 100.
      if (TileMap::pxw > 200) petFollow->cmx = std::clamp(petFollow->cmx, 100, TileMap::pxw - 100);
    }
    petFollow->update();
  }

  // Another character without HP is put to death here. The isDeadOrDying test keeps this from
  // starting the death again on the next tick.
  if (!me && cHP < 1 && clanID != CLAN_NEVER_DIES && !isDeadOrDying()) {
    startDie(static_cast<int16_t>(cx), static_cast<int16_t>(cy));
    cHP = 0;
    testCharId = killCharId = -9999;
    cTypePk = 0;
  }

  // While isInjureHp is set, dHP stands still for 20 ticks. Then it closes half of its gap to cHP
  // per tick: from 100 toward 40 it goes 70, 55, 48 and so on. A raised cHP is taken over at once.
  if (isInjureHp) {
    if (++twHp >= 20) {
      twHp = 0;
      isInjureHp = false;
    }
  } else if (dHP > cHP) {
    // The difference is formed in 64 bits so that it cannot overflow an int. The minimum of 1
    // closes the last gap, where halving would give 0.
    const int64_t d = (static_cast<int64_t>(dHP) - cHP) / 2;
    dHP = static_cast<int>(dHP - std::max<int64_t>(d, 1));
  } else {
    dHP = cHP;
  }

  if (secondPower > 0) {
    const int64_t now = mSystem::currentTimeMillis();
    // At most one second is taken off per tick and the clock restarts from now, so a long pause
    // between ticks is not made up for.
    if (now - lastSecondPower >= 1000) {
      lastSecondPower = now;
      --secondPower;
    }
  }

  // For the others, death and the HP bar above still advance while nothing is painted; effects,
  // movement and states wait.
  if (!me && GameScr::notPaint) return;

  updateStatusEffects();

  if (const auto c = charFocus.lock(); c && c->cy < 0) charFocus.reset();

  // A forced placement. Speed, counters and the remaining route are dropped together, since a
  // leftover move point would pull the character away from its new place.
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
      // The placed position becomes the last sent one, which is also where updateResetPoint puts
      // the character back.
      cxSend = cx;
      cySend = cy;
    }
  }

  // updateCharRun cycles cp1 through 0 to 9, so the step sounds at 0 and 5, twice per cycle.
  if (me && statusMe == A_RUN && cp1 % 5 == 0) SoundMn::gI().charRun(0.1f);
  // Stone stops all that follows, but a placement has already been carried out above.
  if (stone) return;

  if (isFreez) {
    updateFreeze();
    return;
  }

  // The wait is counted in ticks, 500 of them. The move lock is renewed on each one and released
  // on the last.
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

  // The frame set here has to last until painting, so the state machine further down is skipped
  // while charging; its handlers would overwrite cf.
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
  // The countdown loses one every second tick and halts at 60 and 30 until another value is set.
  // From 59 it runs down to 30 and stays there.
  if (resultTest > 0 && resultTest != 60 && resultTest != 30 && GameCanvas::gameTick % 2 == 0) --resultTest;
  updateSkillPaint();
  // A creature that is also in GameScr::vMob is not ticked from here.
  if (mobMe && !GameScr::vMob.contains(mobMe)) mobMe->update();
  if (arr) arr->update();
  if (dart) dart->update();
  updateEffect();

  // These three ways of moving exclude one another. They run before the state machine, so a state
  // chosen by updateMovePoint is already handled in this same tick.
  if (isMoveFast) {
    updateMoveFast();
  } else if (me) {
    updateOwnMapEdge();
  } else {
    updateMovePoint();
  }

  if (me) searchFocus();
  if (!charging && !isMoveFast) {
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
  // The mount comes after the state machine because it depends on the final statusMe and position
  // of this tick.
  updateMount();
  if (vEffChar.size() > 0) {
    // The loop walks over a copy, so an effect may change vEffChar from its own update without
    // upsetting the iteration.
    for (const auto& e : MyVector(vEffChar)) {
      if (e) e->update();
    }
  }
}

void Char::updateStatusEffects() {
  const int tick = GameCanvas::gameTick;
  // The effect is tied to the character when self() yields one; otherwise it is put at the present
  // coordinates.
  const auto at = [this](int id) {
    if (auto s = self()) {
      ServerEffect::addServerEffect(id, s, 1);
    } else {
      ServerEffect::addServerEffect(id, cx, cy, 1);
    }
  };
  if (sleepEff && tick % 10 == 0) EffecMn::addEff(std::make_shared<Effect>(41, cx, cy, 3, 1, 1));
  // A one-time effect: the flag is cleared as soon as it has been added.
  if (huytSao) {
    EffecMn::addEff(std::make_shared<Effect>(39, cx, cy, 3, 1, 1));
    huytSao = false;
  }
  if (blindEff && tick % 5 == 0) at(113);
  if (protectEff) {
    // The effect is replaced every fifth tick, or at once if there is none, so eProtect is set by
    // the time its position is written below. That write carries it along between replacements.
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
  // Zero marks a clock that has not started, so the first tick of a freeze begins a full second.
  // The end of the freeze sets it back to zero for the next one.
  if (lastFreez == 0) lastFreez = now;
  if (now - lastFreez >= 1000) {
    lastFreez = now;
    // The freeze ends when the count drops below zero, not at zero: freezSeconds 3 goes 2, 1, 0,
    // -1 and thus lasts four seconds.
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
  // In the air the frozen character bobs: cp3 is the step and cp2 counts to ten before the step
  // turns round. From cp3 = 0 it sinks ten pixels in ten ticks, then rises the same ten.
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
  const auto c = charFocus.lock();
  // The menu needs a touch device and a focused character close by, at most 59 pixels sideways and
  // 39 up or down, that stands clear of the map's sides and exits.
  const bool show = GameCanvas::isTouch && c && c->charID >= 0 && c->cx >= 100 && c->cx <= TileMap::pxw - 100 &&
                    !inExit(c->cx, c->cy) && cTypePk != PK_DOSAT && cTypePk != PK_TUYETSAT && TileMap::mapID != 51 &&
                    TileMap::mapID != 52 && std::abs(c->cx - cx) <= 59 && std::abs(c->cy - cy) <= 39;
  if (!show) {
    cmdMenu.reset();
    return;
  }
  // The command is created once and kept while the menu shows; its place is computed anew each
  // tick, from world to screen coordinates, because both target and camera move.
  if (!cmdMenu) cmdMenu = std::make_shared<Command>(mResources::MENU, 11111);
  cmdMenu->x = c->cx - GameScr::cmx - 17;
  cmdMenu->y = c->cy - c->ch - GameScr::cmy - 30;
}

void Char::updateOwnMapEdge() {
  // A weak pointer stays valid as long as someone holds the character, so having left the map must
  // be tested separately.
  if (const auto c = charFocus.lock(); c && !GameScr::vCharInMap.contains(c)) charFocus.reset();
  if (TileMap::pxw > 20) cx = std::clamp(cx, 10, TileMap::pxw - 10);
  if (!ischangingMap && isInWaypoint()) {
    // The position is sent ahead of the request to change maps, so the request follows the spot
    // that caused it.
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
  // In an air map the lowest 48 pixels act as an exit over the whole width.
  if (TileMap::isInAirMap() && TileMap::pxh > 0 && cy >= TileMap::pxh - 48) return true;
  return inExit(cx, cy);
}

void Char::updateMovePoint() {
  if (!currentMovePoint && vMovePoints.size() > 0) {
    currentMovePoint = vMovePoints.firstElement();
    vMovePoints.removeElementAt(0);
  }
  // This copy keeps the point alive: arriveIfNear receives it by reference and resets
  // currentMovePoint while still working.
  const auto mp = currentMovePoint;
  if (!mp || statusMe == A_AUTOJUMP || isDeadOrDying() || statusMe == SKILL_STAND || statusMe == SKILL_FALL) {
    return;
  }
  const int dx = mp->xEnd - cx, dy = mp->yEnd - cy;
  if (arriveIfNear(*mp, dx, dy)) return;
  if (dx != 0) cdir = sign(dx);
  // A goal in the same tile row is walked to, with y set to the goal's at once. Any other row is
  // reached through A_AUTOJUMP.
  if (TileMap::tileYofPixel(cy) == TileMap::tileYofPixel(mp->yEnd)) {
    cy = mp->yEnd;
    bool blocked = false;
    // The speed follows from the distance. For 80 pixels the steps are 40, 20 and 10; the 10 left
    // are within arriveIfNear's range and are closed by a jump onto the goal.
    cx = walkStop(halfStep(dx), blocked);
    if (blocked) {
      statusMe = A_NOTHING;
      statusBeforeNothing = A_STAND;
      cp1 = 0;
      return;
    }
    // The counter restarts only on entering the run, otherwise the animation would hang on its
    // first frame.
    if (statusMe != A_RUN) cp1 = 0;
    statusMe = A_RUN;
  } else {
    statusMe = A_AUTOJUMP;
    cp1 = 0;
  }
}

bool Char::arriveIfNear(const MovePoint& mp, int dx, int dy) {
  if (std::abs(dx) > 16 || std::abs(dy) > 24) return false;
  cx = mp.xEnd;
  cy = mp.yEnd;
  currentMovePoint.reset();
  // The state is settled only after the last point, so a longer route goes on without a stop in
  // between.
  if (vMovePoints.size() == 0) landOrNothing();
  return true;
}

void Char::landOrNothing() {
  cvx = cvy = 0;
  cp1 = 0;
  if (!gridLoaded() || onTop(cx, cy)) {
    statusMe = A_STAND;
  } else {
    // Unlike standOrFall, this leaves a character without ground under it hovering instead of
    // falling.
    statusMe = A_FLY;
  }
}

void Char::standOrFall() {
  cvx = cvy = 0;
  cp1 = 0;
  statusMe = !gridLoaded() || onTop(cx, cy) ? A_STAND : A_FALL;
}

// Returns the x a step may reach. The columns passed by the leading edge are tested one by one, so
// a step longer than a tile cannot jump through a wall.
int Char::walkStop(int step, bool& blocked) const {
  blocked = false;
  const int dir = sign(step);
  if (dir == 0 || !gridLoaded()) return cx + step;
  const int wall = dir > 0 ? TileMap::T_LEFT : TileMap::T_RIGHT;
  // With tiles of 24, chw 10, cx 100 and step 40, the edge goes from 110 to 150 and columns 4 to 6
  // are tested. A wall in column 6 starts at 144 and stops cx at 134.
  const int from = (cx + dir * chw) / TileMap::size, to = (cx + step + dir * chw) / TileMap::size;
  for (int col = from;; col += dir) {
    const int px = col * TileMap::size;
    // The body is tested at two heights, just above the feet and chh above them. Columns left of
    // the map are passed over.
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
  // This looks at the body's edge where it is now, not at where the next step would put it.
  const int px = cx + dir * chw;
  const int wall = dir > 0 ? TileMap::T_LEFT : TileMap::T_RIGHT;
  return TileMap::tileTypeAt(px, cy - 1, wall) || TileMap::tileTypeAt(px, cy - chh, wall);
}

void Char::updateCharStand() {
  cvx = cvy = 0;
  if (++cp1 >= 30) cp1 = 0;
  cf = cp1 < 15 ? 0 : 1;
  // Only the own character starts falling from here; the others change height through their move
  // points.
  if (me && gridLoaded() && !onTop(cx, cy)) {
    statusMe = A_FALL;
    cp1 = 0;
    return;
  }
  if (me && !currentMovePoint && vMovePoints.size() > 0) {
    currentMovePoint = vMovePoints.firstElement();
    vMovePoints.removeElementAt(0);
  }
  // The own walk aims at the point's x alone. Under isLockMove the point is kept and taken up once
  // the lock is gone.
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
  // Ten ticks give the frames 2 to 6, two ticks apiece.
  cf = cp1 / 2 + 2;
  // The others have already been moved by updateMovePoint; what remains is to stop them at a wall
  // or at the end of their route.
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
  // Flowing water halves the step but leaves cvx alone. A speed of 1 becomes 0 and ends the run.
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
    // The body is set flush against the wall tile instead of being left a partial step short.
    cx = cdir > 0 ? TileMap::tileXofPixel(px) - chw : TileMap::tileXofPixel(px) + TileMap::size + chw;
    standOrFall();
    Service::gI().charMove();
    return;
  }
  cx = next;
  // The goal counts as reached when no more than one step remains, so the character cannot
  // overshoot it and turn back.
  if (currentMovePoint && std::abs(currentMovePoint->xEnd - cx) <= std::abs(speed)) {
    cx = currentMovePoint->xEnd;
    currentMovePoint.reset();
    standOrFall();
    Service::gI().charMove();
    if (endMovePointCommand) {
      // The command is taken out before it runs, so that one set during performAction is not
      // erased afterwards.
      const auto cmd = endMovePointCommand;
      endMovePointCommand.reset();
      cmd->performAction();
    }
    return;
  }
  // Past an edge the fall begins from zero, while cvx is kept and carries the character forward.
  if (gridLoaded() && !onTop(cx, cy)) {
    statusMe = A_FALL;
    cvy = 0;
    cp1 = 0;
  }
}

void Char::updateCharJump() {
  cf = 7;
  if (cvx != 0 && !wallAhead(sign(cvx))) cx += cvx;
  // y grows downward, so a jump has a negative cvy. From -10 it rises 10, 9 down to 1, 55 pixels
  // in ten ticks, and turns into a fall when cvy reaches 0.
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
  // Landing requires that the tile's top lies between the old and the new height. Without cy <=
  // top, a character already beside the tile would be lifted onto it.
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
  // A quarter of the remaining way per tick, at least one pixel: from 40 away the steps are 10,
  // then 7.
  if (dx != 0) cx += dx / 4 != 0 ? dx / 4 : sign(dx);
  cy += cvy;
  if (cvy < 8) ++cvy;
  // With a tile grid the ground decides the landing, without one the target height. After 100
  // ticks the flight ends anyway and the character is put on its target.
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
    // Leftover sideways speed fades by one per tick during the six ticks of this pause.
    cvx -= sign(cvx);
  }
  if (cp1 < 6) return;
  // A pending death goes before any return to flying or standing.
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
  if (arriveIfNear(*mp, dx, dy)) return;
  cx += dx / 3 != 0 ? dx / 3 : sign(dx);
  // For the first three ticks four extra pixels of height bend the path into a small hop; after
  // that it closes a third of the distance per tick.
  cy += (dy / 3 != 0 ? dy / 3 : sign(dy)) - (cp1 <= 3 ? 4 : 0);
}

void Char::updateCharFly() {
  ++cp1;
  cf = 10 + (cp1 / 4) % 2;
  // Entering the state with cp1 at 0 makes this the first tick, so dust and sound come once per
  // flight.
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
  // While delayFall lasts, each tick uses up one count and cancels the descent, so the character
  // holds its height.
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
  // Frame 0 shows for five ticks and frame 1 for ten, twice over, with one more tick of frame 0 at
  // cp1 = 30.
  cf = cp1 % 15 > 4 ? 1 : 0;
}

void Char::updateResetPoint() {
  InfoDlg::hide();
  GameCanvas::clearKeyHold();
  GameCanvas::clearKeyPressed();
  cx = cxSend;
  cy = cySend;
  currentMovePoint.reset();
  // The old route is dropped as well; it would lead away again from the position just restored.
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
  // Both flags compare with the previous tick's isMount, so they must be set before it is
  // overwritten. Each holds for a single tick.
  isStartMount = mounted && !isMount;
  isEndMount = !mounted && isMount;
  isMount = mounted;
  if (!isMount) return;
  FrameMount = (GameCanvas::gameTick / 4) % 2;
  xMount = cx;
  yMount = cy;
}

}  // namespace CLIENT_NS
