/*
 * Draws the command bar of a dialog and runs its buttons. Control takes two steps: keyPress only
 * marks a key slot, and the next update finds the slot, or a tap on the button, and performs the
 * command. Both soft keys, fire, up and down accept two key codes each.
 */
#include "client/ui/Dialog.h"

#include "client/core/GameCanvas.h"
#include "client/core/mScreen.h"
#include "client/ui/mGraphics.h"

namespace CLIENT_NS {

void Dialog::paint(mGraphics& g) {
  // Undoes whatever shift and clip the earlier painting left, since the bar is placed in screen
  // coordinates.
  g.translate(-g.getTranslateX(), -g.getTranslateY());
  g.setClip(0, 0, GameCanvas::w, GameCanvas::h);
  GameCanvas::paintz.paintTabSoft(g);
  GameCanvas::paintz.paintCmdBar(g, left, center, right);
}

void Dialog::keyPress(int keyCode) {
  switch (keyCode) {
    case -6:
    case -21: CanvasKey::press(CanvasKey::LEFT_SOFT); break;
    case -7:
    case -22: CanvasKey::press(CanvasKey::RIGHT_SOFT); break;
    case -5:
    case 10: CanvasKey::press(CanvasKey::fire()); break;
    case -1:
    case -38: CanvasKey::press(CanvasKey::up()); break;
    case -2:
    case -39: CanvasKey::press(CanvasKey::down()); break;
    default: break;
  }
}

void Dialog::update() {
  // A button may replace or close this dialog; keep it alive until done.
  const auto self = weak_from_this().lock();
  auto& pressed = GameCanvas::keyPressed;
  // cmd is taken by value so that the command outlives an action that replaces the dialog's
  // buttons. The slot and pointer flags are cleared before the action, so it does not meet the
  // same press again.
  const auto trigger = [&](std::shared_ptr<Command> cmd, CanvasKey::Index slot) {
    if (!cmd) return;
    if (!pressed[slot] && !mScreen::getCmdPointerLast(cmd)) return;
    pressed[slot] = false;
    GameCanvas::isPointerClick = false;
    GameCanvas::isPointerJustRelease = false;
    mScreen::keyTouch = -1;
    cmd->performAction();
  };
  trigger(center, CanvasKey::fire());
  trigger(left, CanvasKey::LEFT_SOFT);
  trigger(right, CanvasKey::RIGHT_SOFT);
  GameCanvas::clearKeyPressed();
  GameCanvas::clearKeyHold();
}

}  // namespace CLIENT_NS
