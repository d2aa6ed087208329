/*
 * Keeps the running effects in vEff: update steps them and drops the ended ones, while the two
 * paint methods split them so that BACKGROUND effects are drawn apart from the rest.
 */
#include "client/world/EffecMn.h"

#include "client/ui/mGraphics.h"
#include "client/world/Effect.h"

namespace CLIENT_NS {

void EffecMn::addEff(std::shared_ptr<Effect> e) {
  if (e && !e->isEnded()) vEff.addElement(std::move(e));
}

void EffecMn::update() {
  // The index advances only past an effect that stays, since a removal moves the next one into
  // slot i.
  for (int i = 0; i < vEff.size();) {
    const auto e = vEff.elementAt(i);
    if (!e || e->isEnded()) {
      vEff.removeElementAt(i);
      continue;
    }
    e->update();
    ++i;
  }
}

void EffecMn::removeEff(int id) {
  // Going backwards keeps the indexes still to be visited valid after a removal.
  for (int i = vEff.size() - 1; i >= 0; --i) {
    if (const auto e = vEff.elementAt(i); e && e->effId == id) vEff.removeElementAt(i);
  }
}

std::shared_ptr<Effect> EffecMn::getEffById(int id) {
  for (const auto& e : vEff) {
    if (e && e->effId == id) return e;
  }
  return nullptr;
}

void EffecMn::paintLayer(mGraphics& g, int layer) {
  for (const auto& e : vEff) {
    if (e && e->layer == layer && e->typeEff != Effect::BACKGROUND) e->paint(g);
  }
}

void EffecMn::paintBackGroundUnderLayer(mGraphics& g, int x, int y, int layerIndex) {
  for (const auto& e : vEff) {
    if (!e || e->typeEff != Effect::BACKGROUND || e->layer != layerIndex) continue;
    g.translate(x, y);
    e->paint(g);
    g.translate(-x, -y);
  }
}

}  // namespace CLIENT_NS
