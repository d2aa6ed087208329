/*
 * Switches screens and runs the three soft keys of the bottom bar. updateKey takes a key flag or a
 * tap found by getCmdPointerLast, clears that input and then performs the command. The input
 * flags, the current screen and the current dialog are shared state in GameCanvas, so whatever is
 * handled first must use up its input before the next test. Painting draws the same three
 * commands.
 */
#include "client/core/mScreen.h"

#include "client/core/GameCanvas.h"
#include "client/core/Main.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/Dialog.h"
#include "client/ui/mGraphics.h"

namespace CLIENT_NS {
namespace {

bool tapped() { return GameCanvas::isPointerClick && GameCanvas::isPointerJustRelease; }

// Slot x of the bottom bar: 0 left, 1 centre, 2 right.
int slotX(int slot) {
  switch (slot) {
    case 0: return 0;
    case 1: return (GameCanvas::w - mScreen::cmdW) / 2;
    default: return GameCanvas::w - mScreen::cmdW;
  }
}

// Five pixels taller than the bar at both ends: with cmdH 26 the box starts at h - 31 and is 36
// high.
bool inSlot(int slot) {
  return GameCanvas::isPointerHoldIn(slotX(slot), GameCanvas::h - mScreen::cmdH - 5, mScreen::cmdW,
                                     mScreen::cmdH + 10);
}

// The pointer over a slot marks it; a tap there counts for cmd when cmd owns it.
bool testSlot(int slot, bool owns) {
  // The slot is marked before ownership is tested, so keyTouch changes even when the tap does not
  // count for the command.
  if (!inSlot(slot)) return false;
  mScreen::keyTouch = slot;
  return owns && tapped();
}

// One soft-key command of the current screen.
std::shared_ptr<Command> currentCommand(std::shared_ptr<Command> mScreen::*member) {
  const auto& screen = GameCanvas::currentScreen;
  return screen ? (*screen).*member : nullptr;
}

}  // namespace

void mScreen::switchToMe() {
  GameCanvas::clearKeyPressed();
  GameCanvas::clearKeyHold();
  // The local copy keeps the old screen alive through its unLoad, which still sees it as the
  // current one.
  if (const auto previous = GameCanvas::currentScreen) previous->unLoad();
  // Needs this screen to be owned by a shared_ptr already; otherwise shared_from_this throws.
  GameCanvas::currentScreen = shared_from_this();
}

bool mScreen::getCmdPointerLast(const std::shared_ptr<Command>& cmd) {
  if (!cmd) return false;
  if (cmd->x >= 0 && cmd->y != 0) return cmd->isPointerPressInside();
  // An open dialog takes over the bar: the screen's own commands are not tried in its slots.
  if (const auto dlg = GameCanvas::currentDialog) {
    if (dlg->center && testSlot(1, cmd == dlg->center)) return true;
    if (dlg->left && testSlot(0, cmd == dlg->left)) return true;
    if (dlg->right && testSlot(2, cmd == dlg->right || cmd == ChatTextField::gI().right)) return true;
    return false;
  }
  const auto screen = GameCanvas::currentScreen;
  if (!screen) return false;
  if (cmd == screen->left && testSlot(0, true)) return true;
  if (cmd == screen->right && testSlot(2, true)) return true;
  if ((cmd == screen->center || ChatPopup::currChatPopup) && testSlot(1, true)) return true;
  return false;
}

void mScreen::updateKey() {
  // A command may replace the current screen; keep this one alive until done.
  const auto self = weak_from_this().lock();
  const auto fire = CanvasKey::fire();
  auto& pressed = GameCanvas::keyPressed;
  const auto run = [](const std::shared_ptr<Command>& cmd) {
    if (cmd) cmd->performAction();
  };
  // The tap is tested against the current screen's command, while the command performed is this
  // screen's own.
  if (pressed[fire] || getCmdPointerLast(currentCommand(&mScreen::center))) {
    pressed[fire] = false;
    keyTouch = -1;
    // Uses up the release, so the same tap cannot also fire the left or right command below.
    GameCanvas::isPointerJustRelease = false;
    // Passes a copy, so the command outlives its own action even if that action replaces the
    // field.
    run(std::shared_ptr<Command>(center));
  }
  ChatTextField& chat = ChatTextField::gI();
  if (pressed[CanvasKey::LEFT_SOFT] || getCmdPointerLast(currentCommand(&mScreen::left))) {
    pressed[CanvasKey::LEFT_SOFT] = false;
    keyTouch = -1;
    GameCanvas::isPointerJustRelease = false;
    // An open chat field takes over the left and right keys; the centre key above stays with the
    // screen.
    run(chat.isShow ? std::shared_ptr<Command>(chat.left) : std::shared_ptr<Command>(left));
  }
  if (pressed[CanvasKey::RIGHT_SOFT] || getCmdPointerLast(currentCommand(&mScreen::right))) {
    pressed[CanvasKey::RIGHT_SOFT] = false;
    keyTouch = -1;
    GameCanvas::isPointerJustRelease = false;
    run(chat.isShow ? std::shared_ptr<Command>(chat.right) : std::shared_ptr<Command>(right));
  }
}

void mScreen::paint(mGraphics& g) {
  // Undoes whatever offset the content left behind. This and the clip come before the early
  // return, so g is reset even when no bar is drawn.
  g.translate(-g.getTranslateX(), -g.getTranslateY());
  g.setClip(0, 0, GameCanvas::w, GameCanvas::h + 1);
  if ((ChatTextField::gI().isShow && Main::isPC) || GameCanvas::currentDialog || GameCanvas::menu.showMenu) return;
  GameCanvas::paintz.paintCmdBar(g, left, center, right);
}

}  // namespace CLIENT_NS
