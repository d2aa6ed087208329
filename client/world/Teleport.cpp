/*
 * Moves spaceships through fall, stand and climb, and switches their characters in and out of view
 * on the way. A ship added with addTeleport is advanced by updateAll once a tick: isDown leads to
 * land, the waiting counters to isUp, and leaving the view to finish, after which the ship drops
 * off the list. The character is looked up anew each time, so one that has left the map does not
 * hold up its ship.
 */
#include "client/world/Teleport.h"

#include <algorithm>
#include <string>

#include "client/core/GameCanvas.h"
#include "client/net/Controller.h"
#include "client/ui/Image.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"

namespace CLIENT_NS {
namespace {
// Where a ship starts and ends: this far above the view's top.
constexpr int kAboveView = 80;
}  // namespace

Teleport::Teleport(int px, int py, int head, int direction, int kind, bool me, int planetId)
    : x(px), y(py), headId(head), dir(direction), type(kind), isMe(me), planet(std::clamp(planetId, 0, 2)) {
  // The smaller of view top and feet is taken, so the ship starts at least 80 above the feet even
  // if they are above the view: view top 300 and feet 500 give 220, feet 250 give 170.
  y2 = std::min(GameScr::cmy, y) - kAboveView;
  vy = 16;
  loadImages();
}

void Teleport::loadImages() {
  static int loadedZoom = 0;
  // The images are shared by all ships and loaded again only when the zoom level has changed.
  if (loadedZoom == mGraphics::zoomLevel) return;
  loadedZoom = mGraphics::zoomLevel;
  for (size_t i = 0; i < maybay.size(); ++i) {
    maybay[i] = GameCanvas::loadImage("/mainImage/myTexture2dmaybay" + std::to_string(i + 1) + ".png");
  }
  hole = GameCanvas::loadImage("/mainImage/hole.png");
}

void Teleport::addTeleport(const std::shared_ptr<Teleport>& t) {
  if (t) vTeleport.addElement(t);
}

void Teleport::removeAll() {
  for (const auto& t : MyVector(vTeleport)) {
    if (!t) continue;
    if (const auto c = t->character()) {
      c->isTeleport = false;
      c->isUsePlane = false;
    }
  }
  vTeleport.removeAllElements();
}

void Teleport::updateAll() {
  if (vTeleport.size() == 0) return;  // copying the list allocates
  // The loop walks a copy because finished ships are removed from the real list inside it.
  for (const auto& t : MyVector(vTeleport)) {
    if (!t) continue;
    t->update();
    if (t->isDone) vTeleport.removeElement(t);
  }
}

void Teleport::paintAll(mGraphics& g) {
  for (const auto& t : vTeleport) {
    if (t) t->paint(g);
  }
}

void Teleport::paintHoles(mGraphics& g) {
  for (const auto& t : vTeleport) {
    if (t) t->paintHole(g);
  }
}

bool Teleport::isTeleporting(int charId) {
  for (const auto& t : vTeleport) {
    // The own ship is skipped: it finds its character through isMe, so its id need not be set.
    if (t && !t->isMe && t->id == charId) return true;
  }
  return false;
}

std::shared_ptr<Char> Teleport::character() const {
  if (isMe) return Char::myCharz();
  return GameScr::findCharInMap(id);
}

void Teleport::update() {
  if (isDone) return;
  if (isDown) {
    // Falls fast, then brakes over the last cells.
    vy = std::max(2, std::min(16, (y - y2) / 3));
    y2 += vy;
    if (y2 >= y) {
      y2 = y;
      land();
    }
    return;
  }
  if (!isUp) {
    if (tHole > 0) --tHole;
    // The twelfth standing tick already counts as the first firing tick, so the climb is released
    // on tick 12 + 8 - 1 = 19.
    if (++tPrepare < kPrepareTicks) return;
    if (++tFire < kFireTicks) return;
    isUp = true;
    vy = 1;
    return;
  }
  vy = std::min(vy + 1, 20);
  y2 -= vy;
  // Compared with the current view top, so a moving camera changes when the ship counts as gone.
  if (y2 < GameScr::cmy - kAboveView) finish();
}

void Teleport::land() {
  isDown = false;
  tHole = kPrepareTicks + kFireTicks;
  const auto c = character();
  if (!c) return;
  // Arriving: the character steps out; departing: it boards the ship.
  c->isTeleport = type == kDeparture;
  if (type != kDeparture) {
    c->cx = x;
    c->cy = y;
  }
}

void Teleport::finish() {
  isDone = true;
  if (const auto c = character()) {
    c->isTeleport = false;
    c->isUsePlane = false;
  }
  if (isMe && type == kDeparture) Controller::isStopReadMessage = false;
}

void Teleport::paint(mGraphics& g) const {
  const auto& img = maybay[static_cast<size_t>(planet)];
  if (!img) return;
  const int trans = dir == 1 ? mGraphics::TRANS_NONE : mGraphics::TRANS_MIRROR;
  g.drawRegion(img.get(), 0, 0, img->getWidth(), img->getHeight(), trans, x, y2,
               mGraphics::BOTTOM | mGraphics::HCENTER);
}

void Teleport::paintHole(mGraphics& g) const {
  if (tHole <= 0 || !hole) return;
  g.drawImage(hole, x, y, mGraphics::VCENTER | mGraphics::HCENTER);
}

}  // namespace CLIENT_NS
