/*
 * Flies a thrown dart toward its owner's current focus and sets off the owner's attack when the
 * flight ends. Each update aims afresh, moves the dart through fly and counts down its life;
 * arrival, a spent life or a lost focus leads to endMe. The flight and drawing steps are static
 * and take their state as arguments, so they work without a PlayerDart object.
 */
#include "client/world/PlayerDart.h"

#include <algorithm>
#include <cstdlib>

#include "client/ui/SmallImage.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/DartInfo.h"
#include "client/world/GameScr.h"
#include "client/world/Mob.h"

namespace CLIENT_NS {

PlayerDart::PlayerDart(const std::shared_ptr<Char>& owner, std::shared_ptr<DartInfo> d, std::shared_ptr<SkillPaint> sp,
                       int px, int py)
    : skillPaint(std::move(sp)), info(std::move(d)), charBelong(owner), x(px), y(py) {
  life = lifeOf(info.get());
  if (owner) dir = owner->cdir;
}

std::shared_ptr<DartInfo> PlayerDart::findDart(int id) {
  for (const auto& d : GameScr::darts) {
    if (d && d->id == id) return d;
  }
  return nullptr;
}

// The result lies between 1 and 64, so fly gets a positive step.
int PlayerDart::speedOf(const DartInfo* d) { return d && d->va > 0 ? std::min<int>(d->va, 64) : kDefaultSpeed; }

int PlayerDart::lifeOf(const DartInfo* d) { return d && d->nUpdate > 0 ? d->nUpdate : kDefaultLife; }

bool PlayerDart::fly(int& x, int& y, int tx, int ty, int speed, int& dir, std::vector<std::pair<int, int>>& trail,
                     size_t trailLength) {
  if (trailLength > 0) {
    // The old position is stored before the move, which keeps the newest at index 0; the resize
    // then drops the oldest.
    trail.insert(trail.begin(), {x, y});
    if (trail.size() > trailLength) trail.resize(trailLength);
  }
  const int dx = tx - x, dy = ty - y;
  if (dx != 0) dir = dx > 0 ? 1 : -1;
  const int dist = std::max(std::abs(dx), std::abs(dy));
  // This also catches a distance of 0, so the division below never divides by zero.
  if (dist <= speed) {
    x = tx;
    y = ty;
    return true;
  }
  // The longer axis moves by the full speed and the other in proportion. With dx = 30, dy = -40
  // and speed 8, dist is 40 and the step is (6, -8). The 64-bit product cannot overflow.
  x += static_cast<int>(static_cast<int64_t>(dx) * speed / dist);
  y += static_cast<int>(static_cast<int64_t>(dy) * speed / dist);
  return std::max(std::abs(tx - x), std::abs(ty - y)) <= kHitRange;
}

void PlayerDart::update() {
  const auto owner = charBelong.lock();
  if (!owner) return;
  int tx = 0, ty = 0;
  // A focused monster wins over a focused character, and the aim is half the target's height above
  // its y.
  if (const auto& m = owner->mobFocus) {
    tx = m->x;
    ty = m->y - m->h / 2;
  } else if (const auto c = owner->charFocus.lock()) {
    tx = c->cx;
    ty = c->cy - c->ch / 2;
  } else {
    endMe();
    return;
  }
  ++tick;
  const size_t tail = info ? info->tail.size() : 0;
  const bool arrived = fly(x, y, tx, ty, speedOf(info.get()), dir, trail, tail);
  if (life > 0) --life;
  if (arrived || life == 0) endMe();
}

void PlayerDart::endMe() {
  const auto owner = charBelong.lock();
  // A dart that its owner has already replaced or dropped must not attack, so a second call does
  // nothing.
  if (!owner || owner->dart.get() != this) return;
  // The thrower's pointer may be the last one holding this dart.
  const auto keep = owner->dart;
  // The attack runs while the owner still holds the dart, whose skill paint it needs; the reset
  // must come after it.
  owner->setAttack();
  owner->dart.reset();
  if (owner == Char::myChar) owner->saveLoadPreviousSkill();
}

void PlayerDart::paint(mGraphics& g) {
  if (info) paintDart(g, *info, x, y, dir, tick, trail);
}

void PlayerDart::paintDart(mGraphics& g, const DartInfo& d, int x, int y, int dir, int tick,
                           const std::vector<std::pair<int, int>>& trail) {
  const int trans = dir == 1 ? mGraphics::TRANS_NONE : mGraphics::TRANS_MIRROR;
  const int anchor = mGraphics::HCENTER | mGraphics::VCENTER;
  // The tail fades out: the oldest positions get the last pictures.
  for (size_t i = 0; i < trail.size() && i < d.tail.size(); ++i) {
    if (i < d.tailBorder.size()) SmallImage::drawSmallImage(g, d.tailBorder[i], trail[i].first, trail[i].second, trans, anchor);
    SmallImage::drawSmallImage(g, d.tail[i], trail[i].first, trail[i].second, trans, anchor);
  }
  const auto frameOf = [tick](const std::vector<std::vector<int16_t>>& frames) -> const std::vector<int16_t>* {
    if (frames.empty()) return nullptr;
    return &frames[static_cast<size_t>(tick) % frames.size()];
  };
  for (const auto* frame : {frameOf(d.headBorder), frameOf(d.head)}) {
    if (!frame) continue;
    for (int16_t id : *frame) SmallImage::drawSmallImage(g, id, x, y, trans, anchor);
  }
}

}  // namespace CLIENT_NS
