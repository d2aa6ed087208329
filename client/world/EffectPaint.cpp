/*
 * Steps through a hit effect's frames and draws the current one centred on the middle of its
 * target. update() moves the index and paint() reads it. The target is held weakly, so the effect
 * does not keep it alive.
 */
#include "client/world/EffectPaint.h"

#include "client/ui/SmallImage.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/EffectCharPaint.h"
#include "client/world/Mob.h"

namespace CLIENT_NS {

bool EffectPaint::update() {
  if (!effCharPaint) return false;
  if (eMob.expired() && eChar.expired()) return false;
  // With 3 frames and index 0, the calls return true, true, then false.
  return static_cast<size_t>(++index) < effCharPaint->arrEfInfo.size();
}

void EffectPaint::paint(mGraphics& g) {
  if (!effCharPaint || index < 0 || static_cast<size_t>(index) >= effCharPaint->arrEfInfo.size()) return;
  int x = 0, y = 0;
  if (const auto m = eMob.lock()) {
    x = m->x;
    y = m->y - m->h / 2;
  } else if (const auto c = eChar.lock()) {
    x = c->cx;
    y = c->cy - c->ch / 2;
  } else {
    return;
  }
  const EffectInfoPaint& f = effCharPaint->arrEfInfo[static_cast<size_t>(index)];
  SmallImage::drawSmallImage(g, f.idImg, x + f.dx, y + f.dy, 0, mGraphics::HCENTER | mGraphics::VCENTER);
}

}  // namespace CLIENT_NS
