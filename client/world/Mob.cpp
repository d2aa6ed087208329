/*
 * Runs a monster on the client: a state machine advanced by ticks, and the drawing of its current
 * frame. update picks a handler by status; p1 counts the ticks within a state and chooses the
 * frame from a sequence, which is why setAttack, setInjure and startDie reset it. Those calls only
 * set the state up, and the handlers then play it and go back to standing or, after death, to
 * MA_INHELL. Pictures come from the template shared by monsters of one kind, and nothing is drawn
 * until its data is there.
 */
#include "client/world/Mob.h"

#include <algorithm>
#include <cstdlib>

#include "client/core/GameCanvas.h"
#include "client/core/Res.h"
#include "client/core/mSystem.h"
#include "client/net/Service.h"
#include "client/ui/Image.h"
#include "client/ui/mGraphics.h"
#include "client/world/BachTuoc.h"
#include "client/world/BigBoss.h"
#include "client/world/BigBoss2.h"
#include "client/world/Char.h"
#include "client/world/EffecMn.h"
#include "client/world/Effect.h"
#include "client/world/EffectData.h"
#include "client/world/GameScr.h"
#include "client/world/MonsterDart.h"
#include "client/world/ServerEffect.h"
#include "client/world/TileMap.h"
#include "mod/hooks/GameEvents.h"

namespace CLIENT_NS {
namespace {

// The handlers for falling and dying ask this before a tile lookup, because a monster may be
// updated while no map grid is loaded.
bool gridLoaded() { return TileMap::tmw > 0 && TileMap::tmh > 0 && !TileMap::types.empty(); }

bool flying(int type) { return type == Mob::TYPE_BAY || type == Mob::TYPE_BAY_DAU; }

}  // namespace

// An entry is the frame for one tick, so repeats set the pace: standing shows frame 0 for four
// ticks, then frame 1 for four.
const std::vector<int> Mob::kStand{0, 0, 0, 0, 1, 1, 1, 1};
const std::vector<int> Mob::kMove{2, 2, 3, 3};
const std::vector<int> Mob::kMoveFast{2, 3};
// The length also times the blow: updateMobAttack lands it at half the sequence, here at p1 3 of
// 6.
const std::vector<int> Mob::kAttack1{4, 4, 5, 5, 5, 5};
const std::vector<int> Mob::kAttack2{6, 6, 7, 7, 7, 7};
const std::vector<int> Mob::kHurt{8, 8, 8, 8};

Mob::Mob()
    : stand(kStand), move(kMove), moveFast(kMoveFast), attack1(kAttack1), attack2(kAttack2), hurt(kHurt) {}

Mob::Mob(int id, bool disable, bool dontMove, bool fire, bool ice, bool wind, int templ, int system, int life,
         int8_t lv, int maxLife, int16_t px, int16_t py, int8_t st, int8_t bossLevel)
    : Mob() {
  mobId = id;
  isDisable = disable;
  isDontMove = dontMove;
  isFire = fire;
  isIce = ice;
  isWind = wind;
  templateId = templ;
  sys = system;
  hp = life;
  level = lv;
  maxHp = maxLife;
  pointx = px;
  pointy = py;
  // xFirst stays as the home point that pickNextPoint wanders around; the targets start at the
  // same place, so nothing moves at first.
  x = xFirst = toX = xTo = px;
  y = yFirst = yTo = py;
  xSd = x;
  ySd = y;
  status = st;
  levelBoss = bossLevel;
  if (const auto t = getTemplate()) {
    mobName = t->name;
    // If the template has no data yet, w and h keep their defaults.
    if (t->data && t->data->width > 0) {
      w = t->data->width;
      h = t->data->height;
    }
  }
}

// An id outside the table or an empty entry gives null, so callers have to test the result.
std::shared_ptr<MobTemplate> Mob::getTemplate() const {
  if (templateId < 0 || static_cast<size_t>(templateId) >= arrMobTemplate.size()) return nullptr;
  return arrMobTemplate[static_cast<size_t>(templateId)];
}

int Mob::moveType() const {
  const auto t = getTemplate();
  // Without a template the monster counts as TYPE_DUNG, which updateMobStandWait keeps in place.
  return t ? t->type : TYPE_DUNG;
}

// Gives the template's data, or null after asking the server for it. paint calls this for each
// picture; askedData and newMob keep the request from going out every time.
std::shared_ptr<EffectData> Mob::getData() {
  const auto t = getTemplate();
  if (!t) return nullptr;
  if (t->data) return t->data;
  if (!askedData && !newMob.contains(t)) {
    newMob.addElement(t);
    Service::gI().requestModTemplate(templateId);
  }
  askedData = true;
  return nullptr;
}

bool Mob::isBigBoss() const { return templateId == 70 || templateId == 71 || templateId == 72; }

bool Mob::isNewBoss(int id) {
  if (id < 0 || static_cast<size_t>(id) >= arrMobTemplate.size()) return false;
  const auto& t = arrMobTemplate[static_cast<size_t>(id)];
  return t && t->data && (t->data->typeData == 1 || t->data->typeData == 2);
}

void Mob::updateLargeBoss() {
  if (!isUpdate()) return;
  if (status == MA_DEADFLY || status == MA_INJURE || isTypeNewMod()) {
    // The qualified name matters: a plain update() would run a subclass's override, which may be
    // the very caller of this method.
    Mob::update();
    return;
  }
  ++tick;
  ++p1;
  frame = sequenceFrame(stand);
  // A quarter of the way each tick, at least one pixel.
  const auto step = [](int from, int to) {
    const int d = (to - from) / 4;
    // Below a distance of 4 the division gives 0 and the sign takes over: from 10 to 30 moves 5,
    // from 10 to 12 moves 1, and on arrival the step is 0.
    return from + (d != 0 ? d : (to > from) - (to < from));
  };
  if (x != xTo) dir = xTo > x ? 1 : -1;
  x = step(x, xTo);
  y = step(y, yTo);
  xSd = x;
  ySd = y;
}

bool Mob::isTypeNewMod() const {
  const auto t = getTemplate();
  return t && t->data && (t->data->typeData == 1 || t->data->typeData == 2);
}

bool Mob::isUpdate() const { return status != MA_INHELL; }

void Mob::stopMoving() {
  if (status != MA_WALK) return;
  status = MA_STANDWAIT;
  p1 = p2 = p3 = 0;
  // waitThenMove uses up these 50 ticks before its ordinary pause begins.
  forceWait = 50;
}

// p1 may run past the end and wraps round; it must not be negative. An empty sequence gives frame
// 0 and avoids a modulo by zero.
int Mob::sequenceFrame(const std::vector<int>& seq) const {
  if (seq.empty()) return 0;
  return seq[static_cast<size_t>(p1) % seq.size()];
}

// ------------------------------------------------------------------ update

void Mob::update() {
  // Raised before the MA_INHELL test, so the hook hears of dead monsters too, but only of those a
  // shared_ptr owns.
  if (const auto self = weak_from_this().lock()) GameEvents::OnUpdateMob(self);
  if (!isUpdate()) return;
  ++tick;
  // These monsters skip the status effects and the walking and attack handlers; only their frames
  // and their death advance.
  if (isTypeNewMod()) {
    updateNewMod();
    return;
  }
  updateStatusEffects();
  if (levelBoss > 0) updateSuperEff();
  switch (status) {
    case MA_DEADFLY:
      updateDeadFly();
      break;
    case MA_STANDWAIT:
      updateMobStandWait();
      break;
    case MA_ATTACK:
      updateMobAttack();
      break;
    case MA_STANDFLY:
      updateMobStandFly();
      break;
    case MA_WALK:
      updateMobWalk();
      break;
    case MA_FALL:
      updateMobFall();
      break;
    case MA_INJURE:
      updateInjure();
      break;
    default:
      break;
  }
}

void Mob::updateStatusEffects() {
  xSd = x;
  // A flyer's shadow keeps its height while the body bobs up and down.
  if (!flying(moveType())) ySd = y;
  const int t = GameCanvas::gameTick;
  if (sleepEff && t % 10 == 0) EffecMn::addEff(std::make_shared<Effect>(41, x, y, 3, 1, 1));
  const auto on = [this](int id) {
    if (auto self = weak_from_this().lock()) {
      ServerEffect::addServerEffect(id, self, 1);
    } else {
      ServerEffect::addServerEffect(id, x, y, 1);
    }
  };
  if (blindEff && t % 5 == 0) on(113);
  if (isFreez) {
    if (t % 5 == 0) on(113);
    cur = mSystem::currentTimeMillis();
    // Zero means that the clock of this freeze has not started; it is reset at the end so that the
    // next freeze begins with a full second.
    if (last == 0) last = cur;
    if (cur - last >= 1000) {
      last = cur;
      // The freeze ends when the count passes below zero: with seconds 1, the first full second
      // leaves 0 and the second one ends it.
      if (--seconds < 0) {
        isFreez = false;
        seconds = 0;
        last = 0;
      }
    }
  }
}

// Asked while standing, hovering and walking; an attack, an injury or a death plays on regardless.
bool Mob::frozenInPlace() const { return isDontMove || isDisable || isFreez || sleepEff; }

void Mob::pickNextPoint() {
  const auto t = getTemplate();
  const int range = t ? t->rangeMove : 0;
  if (range <= 0) return;
  // Measured from the home point and not from x, so repeated walks cannot carry the monster ever
  // further away.
  toX = xFirst + Res::random(-range, range + 1);
  if (toX == x) return;
  dir = toX > x ? 1 : -1;
  status = MA_WALK;
  p1 = 0;
}

void Mob::waitThenMove() {
  if (forceWait > 0) {
    --forceWait;
    return;
  }
  // The pause depends on mobId, so that a group does not set off together: monster 3 waits 30 + 21
  // = 51 ticks, monster 6 waits 32.
  if (++timeStatus >= 30 + mobId * 7 % 40) {
    timeStatus = 0;
    pickNextPoint();
  }
}

void Mob::updateMobStandWait() {
  frame = sequenceFrame(stand);
  ++p1;
  if (frozenInPlace() || moveType() == TYPE_DUNG) return;
  waitThenMove();
}

void Mob::updateMobStandFly() {
  frame = sequenceFrame(stand);
  ++p1;
  y += dirV;
  // Turns every ten ticks, so the height repeats after twenty. updateMobWalk shares p2 and dirV,
  // and the bobbing carries on across the change of state.
  if (++p2 >= 10) {
    p2 = 0;
    dirV = -dirV;
  }
  if (frozenInPlace()) return;
  waitThenMove();
}

void Mob::updateMobWalk() {
  frame = sequenceFrame(move);
  ++p1;
  if (frozenInPlace()) {
    status = flying(moveType()) ? MA_STANDFLY : MA_STANDWAIT;
    return;
  }
  const auto t = getTemplate();
  // At least 1, because with speed 0 the walk would never reach toX.
  int speed = std::clamp<int>(t ? t->speed : 1, 1, 8);
  if (moveType() == TYPE_LET) speed = std::max(1, speed / 2);
  x += dir * speed;
  if (moveType() == TYPE_NHAY) {
    // Hops: up for half of every ten ticks, down for the other half.
    fy = p1 % 10 < 5 ? fy - 2 : std::min(fy + 2, 0);
  } else if (flying(moveType())) {
    y += dirV;
    if (++p2 >= 10) {
      p2 = 0;
      dirV = -dirV;
    }
  }
  // Compares by direction, since a step may pass the target: at speed 3, x 98 becomes 101 and is
  // set back to a toX of 100.
  if ((dir > 0 && x >= toX) || (dir < 0 && x <= toX)) {
    x = toX;
    fy = 0;
    status = flying(moveType()) ? MA_STANDFLY : MA_STANDWAIT;
    p1 = 0;
    // Ten to 29 ticks of rest by mobId, before the pause in waitThenMove.
    forceWait = 10 + mobId % 20;
  }
}

void Mob::setAttack(const std::shared_ptr<Char>& target) {
  if (!isAlive() || !target) return;
  cFocus = target;
  status = MA_ATTACK;
  p1 = 0;
  p3 = (p3 + 1) % 2;  // alternates the two attacks
  isBusyAttackSomeOne = true;
}

void Mob::attackOtherMob(const std::shared_ptr<Mob>& target) {
  if (!isAlive() || !target || target.get() == this) return;
  mobToAttack = target;
  // Has to be cleared, because updateMobAttack prefers a character to a monster as its target.
  cFocus.reset();
  status = MA_ATTACK;
  p1 = 0;
  p3 = (p3 + 1) % 2;
  isBusyAttackSomeOne = true;
}

void Mob::updateMobAttack() {
  const auto& seq = p3 == 0 ? attack1 : attack2;
  frame = sequenceFrame(seq);
  const auto c = focusChar();
  if (c && c->cx != x) dir = c->cx > x ? 1 : -1;
  if (const auto target = c ? nullptr : mobToAttack.lock()) {
    if (target->x != x) dir = target->x > x ? 1 : -1;
    // Between monsters the blow only plays the target's injury; no damage is counted here.
    if (static_cast<size_t>(p1) == seq.size() / 2) target->setInjure();
  }
  // Equality with the middle of the sequence makes the blow land once per attack. With a dartType
  // above 0 the damage travels with a dart, otherwise it is applied at once.
  if (c && static_cast<size_t>(p1) == seq.size() / 2) {
    const auto t = getTemplate();
    if (t && t->dartType > 0) {
      MonsterDart::addMonsterDart(x + dir * w / 2, y - h / 2, isBoss, dame, dameMp, c, t->dartType);
    } else {
      c->doInjure(dame, dameMp, false, true);
    }
  }
  if (static_cast<size_t>(++p1) >= seq.size()) {
    status = flying(moveType()) ? MA_STANDFLY : MA_STANDWAIT;
    p1 = 0;
    forceWait = 20;
    isBusyAttackSomeOne = false;
    mobToAttack.reset();
  }
}

void Mob::setInjure() {
  // A hit does not interrupt an attack: leaving MA_ATTACK early could skip the blow and would
  // leave isBusyAttackSomeOne set.
  if (!isAlive() || status == MA_ATTACK) return;
  status = MA_INJURE;
  p1 = 0;
}

void Mob::updateInjure() {
  frame = sequenceFrame(hurt);
  if (static_cast<size_t>(++p1) >= hurt.size()) {
    status = flying(moveType()) ? MA_STANDFLY : MA_STANDWAIT;
    p1 = 0;
  }
}

void Mob::removeHoldEff() {
  holdEffID = 0;
  const auto releaseFrom = [this](const std::shared_ptr<Char>& c) {
    // Releases only characters held by this very monster; others may be in the hold of another
    // one.
    if (c && c->mobHold.lock().get() == this) {
      c->holder = false;
      c->mobHold.reset();
      GameEvents::OnCharRemoveHoldEff(c);
    }
  };
  if (Char::myChar) releaseFrom(Char::myChar);
  for (const auto& c : GameScr::vCharInMap) releaseFrom(c);
}

void Mob::startDie() {
  // Raised while the monster still stands, before its state changes.
  if (const auto self = weak_from_this().lock()) GameEvents::OnMobStartDie(std::any(self));
  hp = 0;
  isDie = true;
  injureThenDie = false;
  status = MA_DEADFLY;
  p1 = 0;
  // The body first rises: updateDeadFly adds 1 per tick, so it goes up for five ticks and then
  // falls, at 8 pixels a tick at most.
  vy = -5;
  fy = 0;
}

void Mob::updateDeadFly() {
  isFreez = isFire = isIce = false;
  frame = sequenceFrame(hurt);
  x -= dir;
  y += vy;
  if (vy < 8) ++vy;
  // Ground counts only on the way down, so that a tile passed while rising does not catch the
  // body.
  if (vy > 0 && gridLoaded() && TileMap::tileTypeAt(x, y, TileMap::T_TOP)) {
    y = TileMap::tileYofPixel(y);
    vy = 0;
  }
  // The 21st tick ends the death; in MA_INHELL the monster is neither advanced nor painted.
  if (++p1 > 20) status = MA_INHELL;
}

void Mob::updateMobFall() {
  frame = sequenceFrame(stand);
  if (!gridLoaded()) {
    status = MA_STANDWAIT;
    return;
  }
  if (vy < 10) ++vy;
  const int ny = y + vy;
  const int top = TileMap::tileYofPixel(ny);
  // Lands only if y was at or above the tile's top edge before this step, so a monster already
  // inside a tile is not lifted onto it.
  if (y <= top && TileMap::tileTypeAt(x, ny, TileMap::T_TOP)) {
    y = top;
    vy = 0;
    status = MA_STANDWAIT;
    return;
  }
  y = ny;
  // The lower edge of the map is the last floor and stops a fall that meets no ground.
  if (TileMap::pxh > 0 && y >= TileMap::pxh) {
    y = TileMap::pxh;
    status = MA_STANDWAIT;
  }
}

void Mob::updateNewMod() {
  const auto t = getTemplate();
  const auto n = t && t->data ? t->data->arrFrame.size() : 0;
  // Here frame is a position in arrFrame and not a picture number; paint translates it.
  if (n > 0) frame = static_cast<int>(static_cast<size_t>(frame + 1) % n);
  if (status == MA_DEADFLY && ++p1 > 20) status = MA_INHELL;
}

// ---------------------------------------------------------------- painting

void Mob::paintFrame(mGraphics& g, const EffectData& data, int frameIndex, int px, int py) {
  if (data.frame.empty() || !data.img) return;
  const Frame& f = data.frame[static_cast<size_t>(frameIndex) % data.frame.size()];
  // Stops at the shortest of the three lists, so uneven data is never read past an end.
  for (size_t i = 0; i < f.idImg.size() && i < f.dx.size() && i < f.dy.size(); ++i) {
    const ImageInfo* info = data.getImageInfo(f.idImg[i]);
    if (!info) continue;
    if (dir == 1) {
      g.drawRegion(data.img.get(), info->x0, info->y0, info->w, info->h, mGraphics::TRANS_NONE, px + f.dx[i],
                   py + f.dy[i], mGraphics::TOP | mGraphics::LEFT);
    } else {
      // Flips the figure around px: a part with dx 5 and width 8 covers px + 5 to px + 13 facing
      // right, and px - 13 to px - 5 here.
      g.drawRegion(data.img.get(), info->x0, info->y0, info->w, info->h, mGraphics::TRANS_MIRROR, px - f.dx[i],
                   py + f.dy[i], mGraphics::TOP | mGraphics::RIGHT);
    }
  }
}

void Mob::paint(mGraphics& g) {
  if (status == MA_INHELL) return;
  const auto data = getData();
  if (!data) return;
  int f = frame;
  if (isTypeNewMod() && !data->arrFrame.empty()) f = data->arrFrame[static_cast<size_t>(frame) % data->arrFrame.size()];
  // The rear sparks go before the body and the front ones after it, which makes them circle around
  // it.
  if (levelBoss > 0 && isAlive()) paintSuperEff(g, false);
  paintFrame(g, *data, f, x, y + fy);
  paintElementEffects(g);
  if (levelBoss > 0 && isAlive()) paintSuperEff(g, true);
  // The HP bar of the focused monster.
  const auto me = Char::myChar;
  if ((isHintFocus || (me && me->mobFocus.get() == this)) && maxHp > 0 && isAlive()) {
    // The clamp keeps the bar inside its frame, and 64 bits keep the product below from
    // overflowing. With w_hp_bar 40, half the life fills 19 pixels.
    const int64_t life = std::clamp<int64_t>(hp, 0, maxHp);
    const int bx = x - w_hp_bar / 2, by = y - h - 6;
    g.setColor(0x000000);
    g.fillRect(bx, by, w_hp_bar, h_hp_bar + 2);
    g.setColor(0xE02020);
    g.fillRect(bx + 1, by + 1, static_cast<int>(life * (w_hp_bar - 2) / maxHp), h_hp_bar);
  }
}

// Six degrees per tick make a full turn in 60 ticks.
void Mob::updateSuperEff() { superEffAngle = (superEffAngle + 6) % 360; }

void Mob::paintSuperEff(mGraphics& g, bool front) {
  static constexpr int kColours[3] = {0xFF4020, 0x40A0FF, 0xFFE040};
  const int colour = kColours[std::clamp(typeSuperEff, 0, 2)];
  // A flat ellipse around the middle of the body; sparks on its lower half
  // are in front.
  const int rx = std::max(w / 2 + 6, 12), ry = std::max(h / 6, 4), my = y + fy - h / 2;
  for (int i = 0; i < kSuperEffSparks; ++i) {
    const int a = (superEffAngle + i * 360 / kSuperEffSparks) % 360;
    const int sinA = Res::sin(a);
    // Screen y grows downward, so a positive sine is the lower, front half. A spark therefore
    // appears in exactly one of the two passes.
    if ((sinA > 0) != front) continue;
    // The sine and cosine values are scaled by 1024, so dividing by it turns them into pixels of
    // the radius.
    const int sx = x + Res::cos(a) * rx / 1024, sy = my + sinA * ry / 1024;
    g.setColor(colour);
    g.fillRect(sx - 1, sy - 1, 3, 3);
  }
}

void Mob::paintElementEffects(mGraphics& g) {
  if (!isFire && !isIce && !isWind) return;
  const int left = x - w / 2, top = y + fy - h;
  if (isIce) {
    g.setColor(0xA0E0FF, 0.45f);
    g.fillRect(left, top, w, h);
  }
  if (isFire) {
    // Three flames flickering over the body.
    for (int i = 0; i < 3; ++i) {
      // The height cycles through 4 to 7 pixels, and i shifts each flame so that they do not
      // flicker in step.
      const int fh = 4 + (tick + i * 3) % 4;
      const int fx = left + w * (i + 1) / 4 - 1;
      g.setColor((tick + i) % 2 == 0 ? 0xFF8000 : 0xFFD000, 0.85f);
      g.fillRect(fx, top + h / 2 - fh, 3, fh);
    }
  }
  if (isWind) {
    // Two streaks blowing across the body.
    const int span = std::max(w, 8);
    for (int i = 0; i < 2; ++i) {
      // Moves three pixels per tick and wraps within span; the second streak runs half a span
      // apart from the first.
      const int sx = left + (tick * 3 + i * span / 2) % span;
      g.setColor(0xE0E0E0, 0.8f);
      g.fillRect(sx, top + h * (i + 1) / 3, std::min(8, left + w - sx), 1);
    }
  }
}

void Mob::paintShadow(mGraphics& g) {
  if (!isShadown || status == MA_INHELL) return;
  if (TileMap::bong) {
    g.drawImage(TileMap::bong, xSd, ySd, mGraphics::HCENTER | mGraphics::VCENTER);
  } else {
    g.fillRect(xSd - w / 3, ySd - 2, 2 * w / 3, 3, 0x000000, 50);
  }
}

namespace {

// Finds a boss by its class, so objects of a derived class match too. The first match in the list
// wins, and null means there is none.
template <class Boss>
std::shared_ptr<Mob> firstOf() {
  for (const auto& m : GameScr::vMob) {
    if (std::dynamic_pointer_cast<Boss>(m)) return m;
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<Mob> Mob::getBigBoss() { return firstOf<BigBoss>(); }
std::shared_ptr<Mob> Mob::getBigBoss2() { return firstOf<BigBoss2>(); }
std::shared_ptr<Mob> Mob::getBachTuoc() { return firstOf<BachTuoc>(); }

}  // namespace CLIENT_NS
