/*
 * Plays catalogue effects from a shared list: addServerEffect appends one, updateAll advances them
 * and drops the finished, and paintAll draws the current frame of each.
 */
#include "client/ui/EffectPanel.h"

#include <vector>

#include "client/ui/SmallImage.h"
#include "client/ui/mGraphics.h"
#include "client/world/EffectCharPaint.h"
#include "client/world/GameScr.h"

namespace CLIENT_NS {

std::shared_ptr<EffectPanel> EffectPanel::addServerEffect(int id, int x, int y, int loopCount) {
  // Ids count from 1: id 1 is efs[0], and an id equal to the size is the last entry.
  if (id < 1 || static_cast<size_t>(id) > GameScr::efs.size()) return nullptr;
  const auto& entry = GameScr::efs[static_cast<size_t>(id - 1)];
  if (!entry || entry->arrEfInfo.empty()) return nullptr;
  auto e = std::make_shared<EffectPanel>();
  e->eff = entry;
  e->id = id;
  e->x = x;
  e->y = y;
  e->loopCount = loopCount;
  vEffect.addElement(e);
  return e;
}

void EffectPanel::updateAll() {
  // A copy: an effect may end on the way.
  const std::vector<std::shared_ptr<EffectPanel>> now(vEffect.begin(), vEffect.end());
  for (const auto& e : now) {
    if (e) e->update();
  }
  // Removal waits for a second pass, so an effect that ends during this tick leaves the list in
  // the same tick.
  for (const auto& e : now) {
    if (!e || e->isEnded()) vEffect.removeElement(e);
  }
}

void EffectPanel::paintAll(mGraphics& g) {
  for (const auto& e : vEffect) {
    if (e) e->paint(g);
  }
}

void EffectPanel::update() {
  // Also guards eff: a default-made object has no rounds left, so its null eff is not read.
  if (isEnded()) return;
  // With 3 frames and loopCount 2, the sixth update ends the effect.
  if (++frame >= static_cast<int>(eff->arrEfInfo.size())) {
    frame = 0;
    --loopCount;
  }
}

void EffectPanel::paint(mGraphics& g) {
  if (isEnded() || frame < 0 || static_cast<size_t>(frame) >= eff->arrEfInfo.size()) return;
  const auto& f = eff->arrEfInfo[static_cast<size_t>(frame)];
  SmallImage::drawSmallImage(g, f.idImg, x + f.dx, y + f.dy, mGraphics::TRANS_NONE,
                             mGraphics::VCENTER | mGraphics::HCENTER);
}

}  // namespace CLIENT_NS
