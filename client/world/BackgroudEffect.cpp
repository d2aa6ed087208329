/*
 * Keeps the running weather effects in one shared list, moves them once per update and draws them
 * in separate passes for the different depths. The static functions forward to each effect, and an
 * effect ignores the passes that don't belong to its kind. Rain and flakes recycle a fixed set of
 * particles, clouds re-enter at the right edge, and fog is one picture repeated across the view.
 * The GameEvents hooks can suppress adding, loading, moving or drawing when they return true.
 */
#include "client/world/BackgroudEffect.h"

#include <algorithm>

#include "client/core/GameCanvas.h"
#include "client/core/Res.h"
#include "client/ui/Image.h"
#include "client/ui/mGraphics.h"
#include "client/world/GameScr.h"
#include "client/world/TileMap.h"
#include "mod/hooks/GameEvents.h"

namespace CLIENT_NS {

namespace {
// Room a cloud takes while its picture is not at hand.
constexpr int kCloudWidth = 100;
// Ticks per pixel of the clouds' and the fog's drift.
constexpr int kCloudSlowness = 4;
constexpr int kFogSlowness = 2;

// Never less than the view width or 1, so clouds have a usable range even when the map is narrower
// than the screen or has no size yet.
int mapWidth() { return std::max({TileMap::pxw, GameCanvas::w, 1}); }
}  // namespace

// The first particles and clouds are scattered everywhere, so the weather doesn't start with an
// empty view. Fog needs no list, only its drift.
BackgroudEffect::BackgroudEffect(int type) : typeEff(type) {
  if (typeEff == CLOUD) {
    cloudList.resize(kClouds);
    for (auto& c : cloudList) placeCloud(c, true);
  } else if (isParticles()) {
    particles.resize(kParticles);
    far.resize(kFarParticles);
    for (auto& p : particles) respawn(p, true, false);
    for (auto& p : far) respawn(p, true, true);
  }
}

void BackgroudEffect::addEffect(int id) {
  // Reduced graphics add no weather.
  if (GameEvents::OnBackgroundEffectAddEffect()) return;
  // The flags are set before the search for a running effect, so adding the same id again still
  // switches them on.
  if (id == FOG) isFog = true;
  if (id == CLOUD) GameCanvas::isBoltEff = true;
  for (const auto& e : vBgEffect) {
    if (e && e->typeEff == id) return;
  }
  vBgEffect.addElement(std::make_shared<BackgroudEffect>(id));
}

void BackgroudEffect::clearEffects() {
  vBgEffect.removeAllElements();
  isFog = false;
}

void BackgroudEffect::clearImage() {
  imgCloud1.reset();
  imgFog.reset();
  imagesLoaded = false;
}

void BackgroudEffect::loadImages() {
  // Reduced graphics keep no cloud or fog pictures (loaded once they end).
  if (imagesLoaded || GameEvents::OnBackgroundEffectInitCloud()) return;
  // Set before loading, so a missing picture is not tried again at each paint; clearImage allows a
  // new attempt.
  imagesLoaded = true;
  if (!imgCloud1) imgCloud1 = GameCanvas::loadImage("/bg/cloud1.png");
  if (!imgFog) imgFog = GameCanvas::loadImage("/bg/fog.png");
}

void BackgroudEffect::updateEff() {
  for (const auto& e : vBgEffect) {
    if (e) e->update();
  }
}

void BackgroudEffect::paintBehindTileAll(mGraphics& g) {
  for (const auto& e : vBgEffect) {
    if (e) e->paintBehindTile(g);
  }
}

void BackgroudEffect::paintBackAll(mGraphics& g) {
  if (!isFog) return;
  for (const auto& e : vBgEffect) {
    if (e) e->paintBack(g);
  }
}

void BackgroudEffect::paintFrontAll(mGraphics& g) {
  for (const auto& e : vBgEffect) {
    if (e) e->paintFront(g);
  }
}

void BackgroudEffect::paintFarAll(mGraphics& g) {
  for (const auto& e : vBgEffect) {
    if (e) e->paintFar(g);
  }
}

// Gives a particle a new place and speed. With anywhere false it starts at a random height just
// above the view, so recycled particles don't fall in one line. Far ones fall more slowly or
// without sideways drift, which makes them look distant.
void BackgroudEffect::respawn(Particle& p, bool anywhere, bool isFar) const {
  const int w = std::max(GameCanvas::w, 1), h = std::max(GameCanvas::h, 1);
  p.x = Res::random(0, w);
  p.y = anywhere ? Res::random(0, h) : -Res::random(0, 20);
  if (typeEff == RAIN) {
    p.vx = -1;
    p.vy = isFar ? 4 + Res::random(0, 2) : 8 + Res::random(0, 4);
  } else {
    p.vx = isFar ? 0 : Res::random(-1, 2);
    p.vy = 1 + (isFar ? 0 : Res::random(0, 2));
  }
}

// Places a cloud in the upper third of the map, either anywhere across it or at its right edge,
// from where it drifts left.
void BackgroudEffect::placeCloud(Particle& p, bool anywhere) const {
  p.x = anywhere ? Res::random(0, mapWidth()) : mapWidth();
  p.y = Res::random(0, std::max(TileMap::pxh / 3, 1));
  p.vx = -1;
}

void BackgroudEffect::update() {
  ++tick;
  if (typeEff == FOG) {
    if (tick % kFogSlowness == 0 && !GameEvents::OnBackgroundEffectUpdateFog()) ++fogX;
    return;
  }
  if (typeEff == CLOUD) {
    if (tick % kCloudSlowness != 0 || GameEvents::OnBackgroundEffectUpdateCloud2()) return;
    // A cloud is moved back only when its whole width has passed the map's left edge, so it
    // doesn't vanish while partly visible.
    const int cw = imgCloud1 ? imgCloud1->getWidth() : kCloudWidth;
    for (auto& c : cloudList) {
      c.x += c.vx;
      if (c.x < -cw) placeCloud(c, false);
    }
    return;
  }
  for (auto* list : {&particles, &far}) {
    for (auto& p : *list) {
      p.x += p.vx;
      p.y += p.vy;
      // The sides have 10 px of slack: in a view 320 wide, a particle is recycled below -10 or
      // above 330.
      if (p.y > GameCanvas::h || p.x < -10 || p.x > GameCanvas::w + 10) respawn(p, false, list == &far);
    }
  }
}

void BackgroudEffect::paintBehindTile(mGraphics& g) const {
  if (typeEff != CLOUD || GameEvents::OnBackgroundEffectPaintCloud2()) return;
  loadImages();
  if (!imgCloud1) return;
  for (const auto& c : cloudList) g.drawImage(imgCloud1, c.x, c.y, mGraphics::TOP | mGraphics::LEFT);
}

void BackgroudEffect::paintBack(mGraphics& g) const {
  if (typeEff != FOG || GameEvents::OnBackgroundEffectPaintFog()) return;
  loadImages();
  if (!imgFog) return;
  const int fw = imgFog->getWidth();
  // A width of 0 would divide by zero below and keep the loop from advancing.
  if (fw <= 0) return;
  // Tiles of the picture across the view, shifted by the drift.
  const int left = GameScr::cmx, right = GameScr::cmx + GameCanvas::w;
  // Finds the last tile start at or before the left edge. With left 100, fogX 30 and fw 64, the
  // offset is 6 and x is 94. The second modulo handles a negative difference: left 0 and fogX 10
  // give -54, not a gap at 10.
  int x = left - ((left - fogX) % fw + fw) % fw;
  for (; x < right; x += fw) g.drawImage(imgFog, x, yfog, mGraphics::TOP | mGraphics::LEFT);
}

void BackgroudEffect::paintFront(mGraphics& g) const {
  if (isParticles()) paintParticles(g, particles, false);
}

void BackgroudEffect::paintFar(mGraphics& g) const {
  if (isParticles()) paintParticles(g, far, true);
}

void BackgroudEffect::paintParticles(mGraphics& g, const std::vector<Particle>& list, bool isFar) const {
  // In front, the world is drawn shifted by the camera and the particles
  // follow the view; the scenery draws in view coordinates.
  const int ox = isFar ? 0 : GameScr::cmx, oy = isFar ? 0 : GameScr::cmy;
  if (typeEff == RAIN) {
    g.setColor(isFar ? 0x708498 : 0xA0B8D0);
    const int len = isFar ? 3 : 5;
    // The slant comes from vx, but the length is fixed and doesn't depend on the falling speed.
    for (const auto& p : list) g.drawLine(ox + p.x, oy + p.y, ox + p.x + p.vx, oy + p.y + len);
    return;
  }
  g.setColor(isFar ? 0xB8B8C8 : 0xF0F0F8);
  const int sz = isFar ? 1 : 2;
  for (const auto& p : list) g.fillRect(ox + p.x, oy + p.y, sz, sz);
}

}  // namespace CLIENT_NS
