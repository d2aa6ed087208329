#include "client/ui/Dialog.h"

#include "client/core/GameCanvas.h"
#include "client/core/Main.h"
#include "client/core/mScreen.h"
#include "client/ui/mGraphics.h"

namespace CLIENT_NS {
namespace {

void setKey(int slot) {
  GameCanvas::keyPressed[static_cast<size_t>(slot)] = true;
  GameCanvas::keyHold[static_cast<size_t>(slot)] = true;
}

}  // namespace

void Dialog::paint(mGraphics& g) {
  g.translate(-g.getTranslateX(), -g.getTranslateY());
  g.setClip(0, 0, GameCanvas::w, GameCanvas::h);
  GameCanvas::paintz.paintTabSoft(g);
  GameCanvas::paintz.paintCmdBar(g, left, center, right);
}

void Dialog::keyPress(int keyCode) {
  switch (keyCode) {
    case -6:
    case -21: setKey(12); break;
    case -7:
    case -22: setKey(13); break;
    case -5:
    case 10: setKey(Main::isPC ? 25 : 5); break;
    case -1:
    case -38: setKey(Main::isPC ? 21 : 2); break;
    case -2:
    case -39: setKey(Main::isPC ? 22 : 8); break;
    default: break;
  }
}

void Dialog::update() {
  // A button may replace or close this dialog; keep it alive until done.
  const auto self = weak_from_this().lock();
  auto& pressed = GameCanvas::keyPressed;
  const auto trigger = [&](std::shared_ptr<Command> cmd, int slot) {
    if (!cmd) return;
    if (!pressed[static_cast<size_t>(slot)] && !mScreen::getCmdPointerLast(cmd)) return;
    pressed[static_cast<size_t>(slot)] = false;
    GameCanvas::isPointerClick = false;
    GameCanvas::isPointerJustRelease = false;
    mScreen::keyTouch = -1;
    cmd->performAction();
  };
  trigger(center, Main::isPC ? 25 : 5);
  trigger(left, 12);
  trigger(right, 13);
  GameCanvas::clearKeyPressed();
  GameCanvas::clearKeyHold();
}

}  // namespace CLIENT_NS
