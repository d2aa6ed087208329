/*
 * Runs a monster's dart from launch to impact. addMonsterDart() fills it in and queues it in
 * vEffect2, update() then flies it toward the target's current position, and hit() applies the
 * damage and removes it. Flight, lifetime and drawing are delegated to PlayerDart.
 */
#include "client/world/MonsterDart.h"

#include "client/world/Char.h"
#include "client/world/DartInfo.h"
#include "client/world/PlayerDart.h"
#include "client/world/SoundMn.h"

namespace CLIENT_NS {

std::shared_ptr<MonsterDart> MonsterDart::addMonsterDart(int x, int y, bool isBoss, int dame, int dameMp,
                                                         const std::shared_ptr<Char>& c, int dartType) {
  if (!c) return nullptr;
  auto d = std::make_shared<MonsterDart>();
  d->x = x;
  d->y = y;
  d->isBoss = isBoss;
  d->dame = dame;
  d->dameMp = dameMp;
  d->dartType = dartType;
  d->target = c;
  d->info = PlayerDart::findDart(dartType);
  d->life = PlayerDart::lifeOf(d->info.get());
  d->dir = c->cx >= x ? 1 : -1;
  vEffect2.addElement(d);
  SoundMn::gI().mobTami(dartType);
  return d;
}

void MonsterDart::update() {
  const auto c = target.lock();
  // The target is held weakly, so a dart whose character is gone leaves without a hit.
  if (!c) {
    removeFrom(vEffect2, this);
    return;
  }
  ++tick;
  const size_t tail = info ? info->tail.size() : 0;
  const bool arrived = PlayerDart::fly(x, y, c->cx, c->cy - c->ch / 2, PlayerDart::speedOf(info.get()), dir, trail, tail);
  if (life > 0) --life;
  // Running out of life counts as a hit too, even if the dart hasn't reached its target.
  if (arrived || life == 0) hit(*c);
}

void MonsterDart::hit(Char& c) {
  // A healing dart carries no damage.
  if (dame > 0 || dameMp > 0) {
    c.doInjure(dame, dameMp, false, true);
    SoundMn::gI().explode_2();
  }
  removeFrom(vEffect2, this);
}

void MonsterDart::paint(mGraphics& g) {
  if (info) PlayerDart::paintDart(g, *info, x, y, dir, tick, trail);
}

}  // namespace CLIENT_NS
