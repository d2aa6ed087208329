#include "client/world/BackgroudEffect.h"

#include <algorithm>

#include "client/core/GameCanvas.h"
#include "client/core/Res.h"
#include "client/ui/mGraphics.h"
#include "client/world/GameScr.h"

namespace CLIENT_NS {

BackgroudEffect::BackgroudEffect(int type) : typeEff(type), particles(kParticles) {
  for (auto& p : particles) respawn(p, true);
}

void BackgroudEffect::addEffect(int id) {
  for (const auto& e : vBgEffect) {
    if (e && e->typeEff == id) return;
  }
  vBgEffect.addElement(std::make_shared<BackgroudEffect>(id));
}

void BackgroudEffect::clearEffects() {
  vBgEffect.removeAllElements();
  isFog = false;
}

void BackgroudEffect::updateEff() {
  for (const auto& e : vBgEffect) {
    if (e) e->update();
  }
}

void BackgroudEffect::paintFrontAll(mGraphics& g) {
  for (const auto& e : vBgEffect) {
    if (e) e->paintFront(g);
  }
}

void BackgroudEffect::respawn(Particle& p, bool anywhere) const {
  const int w = std::max(GameCanvas::w, 1), h = std::max(GameCanvas::h, 1);
  p.x = Res::random(0, w);
  p.y = anywhere ? Res::random(0, h) : -Res::random(0, 20);
  if (typeEff == RAIN) {
    p.vx = -1;
    p.vy = 8 + Res::random(0, 4);
  } else {
    p.vx = Res::random(-1, 2);
    p.vy = 1 + Res::random(0, 2);
  }
}

void BackgroudEffect::update() {
  for (auto& p : particles) {
    p.x += p.vx;
    p.y += p.vy;
    if (p.y > GameCanvas::h || p.x < -10 || p.x > GameCanvas::w + 10) respawn(p, false);
  }
}

void BackgroudEffect::paintFront(mGraphics& g) const {
  // The world is drawn shifted by the camera; the particles follow the view.
  const int ox = GameScr::cmx, oy = GameScr::cmy;
  if (typeEff == RAIN) {
    g.setColor(0xA0B8D0);
    for (const auto& p : particles) g.drawLine(ox + p.x, oy + p.y, ox + p.x + p.vx, oy + p.y + 5);
    return;
  }
  g.setColor(0xF0F0F8);
  for (const auto& p : particles) g.fillRect(ox + p.x, oy + p.y, 2, 2);
}

}  // namespace CLIENT_NS
