/*
 * Flies an arrow toward whatever its shooter has in focus, a mob before a character, and ends it
 * on arrival, when its life runs out or when the target is gone. Each update asks for the aim
 * point again, so the arrow follows a moving target. Ending it detaches it from the shooter and
 * calls the shooter's setAttack, and painting picks picture and transform from the direction to
 * the last aim point.
 */
#include "client/world/Arrowpaint.h"

#include "client/core/Res.h"
#include "client/ui/SmallImage.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/Mob.h"

namespace CLIENT_NS {
namespace {

// One axis of the flight: nothing at 0, a snap within 4 px, else an eased
// step with a 4-bit remainder.
void moveAxis(int& pos, int to, int& speed, int& rest, int shift) {
  const int d = to - pos;
  if (d == 0) return;
  if (d >= -4 && d <= 4) {
    pos = to;
    return;
  }
  // With d 41 and shift 4, speed is 164: the arrow moves 10 px and keeps 4 as the remainder for
  // the next tick.
  speed = d << 2;
  const int step = rest + speed;
  pos += step >> shift;
  rest = step & 15;
}

}  // namespace

bool Arrowpaint::target(int& tx, int& ty, int& rx, int& ry) const {
  const auto shooter = charBelong.lock();
  if (!shooter) return false;
  if (const auto& m = shooter->mobFocus) {
    tx = m->x;
    ty = m->y - m->h / 4;
    rx = m->w / 4;
    ry = m->h / 4;
    return true;
  }
  if (const auto c = shooter->charFocus.lock()) {
    tx = c->cx;
    ty = c->cy - c->ch / 4;
    rx = c->cw / 4;
    ry = c->ch / 4;
    return true;
  }
  return false;
}

void Arrowpaint::update() {
  int tx = 0, ty = 0, rx = 0, ry = 0;
  if (!target(tx, ty, rx, ry)) {
    endMe();
    return;
  }
  axTo = tx;
  ayTo = ty;
  const int far = Res::abs(tx - ax) + Res::abs(ty - ay);
  // Shift 3 covers about half of the remaining distance per tick, shift 4 about a quarter, so the
  // arrow closes in faster within 60 px.
  const int shift = far < 60 ? 3 : 4;
  moveAxis(ax, tx, avx, adx, shift);
  moveAxis(ay, ty, avy, ady, shift);
  // A life of 1 ends in this tick; a negative life never runs out.
  if (life > 0) --life;
  const bool inside = ax >= tx - rx && ax <= tx + rx && ay >= ty - ry && ay <= ty + ry;
  if (life == 0 || inside) endMe();
}

void Arrowpaint::endMe() {
  const auto shooter = charBelong.lock();
  ax = ay = 0;
  avx = avy = 0;
  adx = ady = 0;
  if (!shooter) return;
  // The shooter's pointer may be the last one holding this arrow.
  const auto self = shooter->arr;
  if (shooter->arr.get() == this) shooter->arr.reset();
  shooter->setAttack();
  if (shooter == Char::myCharz()) shooter->saveLoadPreviousSkill();
}

int Arrowpaint::findDirIndexFromAngle(int angle) {
  for (size_t i = 0; i + 1 < ARROWINDEX.size(); ++i) {
    // Each sector includes its lower bound and excludes its upper one. Sectors from 16 on, and
    // angles outside the table, use direction 0.
    if (angle >= ARROWINDEX[i] && angle < ARROWINDEX[i + 1]) return i >= 16 ? 0 : static_cast<int>(i);
  }
  return 0;
}

void Arrowpaint::paint(mGraphics& g) {
  const int index = findDirIndexFromAngle(Res::angle(axTo - ax, ay - ayTo));
  const auto frame = static_cast<size_t>(FRAME[static_cast<size_t>(index)]);
  if (frame >= imgId.size()) return;
  SmallImage::drawSmallImage(g, imgId[frame], ax, ay, TRANSFORM[static_cast<size_t>(index)],
                             mGraphics::VCENTER | mGraphics::HCENTER);
}

}  // namespace CLIENT_NS
