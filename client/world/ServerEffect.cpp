/*
 * Creates, steps and draws animated effects taken from the GameScr::efs table. The add calls go
 * through start, which lists the new effect in vEffect2 or returns null for an unknown id, so they
 * test the result before setting a position, target or end time. An effect stays listed until
 * update finds it out of loops, out of time or without frames. paint draws the frame that update
 * last chose.
 */
#include "client/world/ServerEffect.h"

#include "client/core/GameCanvas.h"
#include "client/core/mSystem.h"
#include "client/ui/SmallImage.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/EffectCharPaint.h"
#include "client/world/GameScr.h"
#include "client/world/Mob.h"
#include "mod/hooks/GameEvents.h"

namespace CLIENT_NS {

std::shared_ptr<ServerEffect> ServerEffect::start(int id, int loops) {
  // Ids count from 1: id 1 is efs[0], and with 30 entries 30 is the last one accepted.
  if (id < 1 || static_cast<size_t>(id) > GameScr::efs.size() || !GameScr::efs[static_cast<size_t>(id - 1)]) {
    return nullptr;
  }
  auto e = std::make_shared<ServerEffect>();
  e->eff = GameScr::efs[static_cast<size_t>(id - 1)];
  e->loopCount = static_cast<short>(loops);
  vEffect2.addElement(e);
  return e;
}

std::shared_ptr<ServerEffect> ServerEffect::addServerEffect(int id, int x, int y, int loopCount) {
  return addServerEffect(id, x, y, loopCount, 0);
}

std::shared_ptr<ServerEffect> ServerEffect::addServerEffect(int id, int x, int y, int loopCount, int trans) {
  auto e = start(id, loopCount);
  if (e) {
    e->x = x;
    e->y = y;
    e->trans = trans;
  }
  return e;
}

std::shared_ptr<ServerEffect> ServerEffect::addServerEffect(int id, std::shared_ptr<Mob> m, int loopCount) {
  auto e = start(id, loopCount);
  if (e) e->m = std::move(m);
  return e;
}

std::shared_ptr<ServerEffect> ServerEffect::addServerEffect(int id, std::shared_ptr<Char> c, int loopCount) {
  return addServerEffect(id, std::move(c), loopCount, 0);
}

std::shared_ptr<ServerEffect> ServerEffect::addServerEffect(int id, std::shared_ptr<Char> c, int loopCount, int trans) {
  auto e = start(id, loopCount);
  if (e) {
    e->c = std::move(c);
    e->trans = trans;
  }
  return e;
}

std::shared_ptr<ServerEffect> ServerEffect::addServerEffectWithTime(int id, int x, int y, int seconds) {
  auto e = addServerEffect(id, x, y, 0);
  // The loop count of 0 passed above plays no part, since update returns before reading loopCount
  // once an end time is set.
  if (e) e->endTime = mSystem::currentTimeMillis() + static_cast<int64_t>(seconds) * 1000;
  return e;
}

std::shared_ptr<ServerEffect> ServerEffect::addServerEffectWithTime(int id, std::shared_ptr<Char> c, int seconds) {
  auto e = addServerEffect(id, std::move(c), 0);
  if (e) e->endTime = mSystem::currentTimeMillis() + static_cast<int64_t>(seconds) * 1000;
  return e;
}

// The list may hold the last reference, so update touches no member after this call.
void ServerEffect::finish() { removeFrom(vEffect2, this); }

void ServerEffect::update() {
  if (!eff || eff->arrEfInfo.empty()) {
    finish();
    return;
  }
  if (endTime != 0) {
    if (++i0 >= static_cast<int>(eff->arrEfInfo.size())) i0 = 0;
    if (mSystem::currentTimeMillis() > endTime) finish();
    return;
  }
  if (++i0 >= static_cast<int>(eff->arrEfInfo.size())) {
    i0 = 0;
    // Lowered each time i0 wraps: a count of 2 ends at the second wrap, while 0 and 1 both end at
    // the first.
    if (--loopCount <= 0) finish();
  }
}

void ServerEffect::paint(mGraphics& g) {
  if (GameEvents::OnServerEffectPaint()) return;
  // The shared counter rises before the view test below, so an effect outside the view also takes
  // one of the seven places.
  if (mGraphics::zoomLevel == 1 && ++GameScr::countEff > 7) return;
  if (!eff || i0 < 0 || static_cast<size_t>(i0) >= eff->arrEfInfo.size()) return;
  // Copied at each paint so that the effect follows its target; a Char goes before a Mob.
  if (c) {
    x = c->cx;
    y = c->cy + GameCanvas::transY;
  } else if (m) {
    x = m->x;
    y = m->y + GameCanvas::transY;
  }
  const auto& frame = eff->arrEfInfo[static_cast<size_t>(i0)];
  const int px = x + dx0 + frame.dx;
  const int py = y + dy0 + frame.dy;
  if (px < GameScr::cmx || px > GameScr::cmx + GameCanvas::w || py < GameScr::cmy ||
      py > GameScr::cmy + GameCanvas::h) {
    return;
  }
  SmallImage::drawSmallImage(g, frame.idImg, px, py, trans, mGraphics::VCENTER | mGraphics::HCENTER);
}

}  // namespace CLIENT_NS
