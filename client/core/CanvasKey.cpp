/*
 * Picks the key index of the layout in use and wraps the canvas's key arrays, where press() sets
 * an index and take() consumes it.
 */
#include "client/core/CanvasKey.h"

#include "client/core/GameCanvas.h"
#include "client/core/Main.h"

namespace CLIENT_NS {

CanvasKey::Index CanvasKey::pick(Index desk, Index pad) { return Main::isPC ? desk : pad; }
CanvasKey::Index CanvasKey::up() { return pick(DESK_UP, PAD_UP); }
CanvasKey::Index CanvasKey::down() { return pick(DESK_DOWN, PAD_DOWN); }
CanvasKey::Index CanvasKey::left() { return pick(DESK_LEFT, PAD_LEFT); }
CanvasKey::Index CanvasKey::right() { return pick(DESK_RIGHT, PAD_RIGHT); }
CanvasKey::Index CanvasKey::fire() { return pick(DESK_FIRE, PAD_FIRE); }

void CanvasKey::press(Index i) {
  GameCanvas::keyHold[i] = true;
  GameCanvas::keyPressed[i] = true;
}

// Clearing the flag lets one press act once; keyHold stays set until the key's release.
bool CanvasKey::take(Index i) {
  const bool was = GameCanvas::keyPressed[i];
  GameCanvas::keyPressed[i] = false;
  return was;
}

}  // namespace CLIENT_NS
