/*
 * Lays out the text prompt, feeds it keys and taps, draws it and hands the typed text to its
 * owner. Each opener stores the owner and target and runs initChatTextField, so the box fits the
 * present screen size. The buttons come back through perform as 8000 and 8001. While isShow is
 * false, update and paint do nothing and keys are not passed to the field. The owner is a plain
 * pointer and has to stay alive as long as the prompt can call it.
 */
#include "client/ui/ChatTextField.h"

#include <algorithm>

#include "client/core/GameCanvas.h"
#include "client/core/Main.h"
#include "client/core/mScreen.h"
#include "client/core/mSystem.h"
#include "client/text/mResources.h"
#include "client/ui/IChatable.h"
#include "client/ui/PopUp.h"
#include "client/ui/TField.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"

namespace CLIENT_NS {

ChatTextField& ChatTextField::gI() {
  static ChatTextField instance;
  return instance;
}

ChatTextField::ChatTextField() : tfChat(std::make_shared<TField>()) {
  tfChat->showSubTextField = false;
  if (Main::isIPhone) tfChat->isPaintMouse = false;
  tfChat->name = "Nh\u1EADp n\u1ED9i dung...";
  tfChat->strInfo = tfChat->name;
  // Focused without taking the keyboard link while the line is hidden.
  tfChat->isFocus = true;
  tfChat->setMaxTextLenght(80);
  initChatTextField();
}

void ChatTextField::initChatTextField() {
  const int cw = GameCanvas::w, chh = GameCanvas::h;
  // A 480 wide screen gives 280 and a 240 wide one 210. At 190 the minimum of 180 would leave too
  // little edge, so the next line cuts it to 170.
  int W = cw > 340 ? 280 : std::max(cw - 30, 180);
  if (W > cw - 20) W = cw - 20;
  tfChat->width = W - 24;
  tfChat->height = mScreen::ITEM_HEIGHT + 2;
  tfChat->showSubTextField = false;
  w = W;
  h = tfChat->height + 56;
  x = (cw - W) / 2;
  if (GameCanvas::isTouch || !Main::isPC) {
    y = chh > 260 ? 20 : 12;
  } else {
    y = chh - h - 35;
  }
  tfChat->x = x + 12;
  tfChat->y = y + 20;
  // Two buttons of 76 with a gap of 12 make the 164 that is centred here; the second starts 76 +
  // 12 = 88 further right.
  left = std::make_shared<Command>(mResources::OK, this, 8000, std::any{}, x + (W - 164) / 2, y + h - 27);
  left->w = 76;
  left->h = 24;
  right = std::make_shared<Command>(mResources::CLOSE, this, 8001, std::any{}, left->x + 88, left->y);
  right->w = 76;
  right->h = 24;
  center.reset();
  // Has to be set on every layout, because left is a new command each time.
  tfChat->cmdDoneAction = left;
  yBegin = tfChat->y;
  yUp = y;
}

void ChatTextField::showField() {
  isShow = true;
  tfChat->setFocus(true);
  if (!Main::isPC) tfChat->setFocusWithKb(true);
}

void ChatTextField::open(IChatable* owner, const std::string& target, bool resetCaption) {
  parentScreen = owner;
  if (resetCaption && right) right->caption = mResources::CLOSE;
  to = target;
  initChatTextField();
  tfChat->showSubTextField = false;
  if (Main::isIPhone) tfChat->isPaintMouse = false;
  // Under an open dialog the prompt is prepared but stays hidden.
  if (!GameCanvas::currentDialog) showField();
  tfChat->setText("");
  tfChat->clearAll();
}

void ChatTextField::startChat(IChatable* owner, const std::string& target) { open(owner, target, true); }

void ChatTextField::startChat2(IChatable* owner, const std::string& target) { open(owner, target, false); }

void ChatTextField::startChat(int firstCharacter, IChatable* owner, const std::string& target) {
  if (right) right->caption = mResources::CLOSE;
  parentScreen = owner;
  to = target;
  initChatTextField();
  // Goes straight to the field, because this class's own keyPressed passes nothing on while the
  // prompt is hidden.
  tfChat->keyPressed(firstCharacter);
  if (!tfChat->getText().empty() && !GameCanvas::currentDialog) showField();
}

void ChatTextField::keyPressed(int keyCode) {
  if (isShow) tfChat->keyPressed(keyCode);
  if (right) right->caption = tfChat->getText().empty() ? mResources::CLOSE : mResources::DELETE;
}

void ChatTextField::update() {
  if (!isShow) return;
  auto& pressed = GameCanvas::keyPressed;
  tfChat->update();
  if (pressed[CanvasKey::SELECT]) {
    // The local copy keeps the command alive if the action leads to a new layout that replaces
    // left.
    if (const auto ok = left; ok && !tfChat->getText().empty()) ok->performAction();
    // Cleared even when the field is empty, so the press does not go on to code that reads the
    // keys later.
    pressed[CanvasKey::SELECT] = false;
    pressed[CanvasKey::fire()] = false;
  }
  if (pressed[CanvasKey::CLEAR]) {
    if (const auto cancel = right) cancel->performAction();
    pressed[CanvasKey::CLEAR] = false;
  }
  if (GameCanvas::isPointerJustRelease && GameCanvas::isPointerClick) {
    const int px = GameCanvas::px, py = GameCanvas::py;
    if (px < x || px > x + w || py < y || py > y + h) {
      close();
      // Uses up the tap, so it does not also act on what lies behind the box.
      GameCanvas::clearAllPointerEvent();
    }
  }
}

void ChatTextField::paint(mGraphics& g) {
  if (!isShow || Main::isIPhone) return;
  // Undoes any translation still in force, since the box is placed in screen coordinates.
  g.translate(-g.getTranslateX(), -g.getTranslateY());
  g.setClip(0, 0, GameCanvas::w, GameCanvas::h);
  g.fillRect(0, 0, GameCanvas::w, GameCanvas::h, 0x000000, 45);
  PopUp::paintPopUp(g, x, y, w, h, -1, true);
  if (const auto& font = mFont::tahoma_7b_green2) {
    font->drawString(g, to.empty() ? mResources::CHAT : mResources::chat_with + " " + to, tfChat->x, y + 5,
                     mFont::LEFT);
  }
  GameCanvas::paintz.paintCmdBar(g, left, center, right);
  tfChat->paint(g);
}

void ChatTextField::hide() {
  isShow = false;
  // Gives up the keyboard only if this field has it, so another field's focus is not disturbed.
  if (tfChat && TField::currentTField == tfChat.get()) tfChat->setFocusWithKb(false);
}

void ChatTextField::close() {
  tfChat->setText("");
  TField::clearKb();
  hide();
}

void ChatTextField::perform(int idAction, const std::any&) {
  if (idAction == 8000) {
    if (!parentScreen) return;
    const int64_t now = mSystem::currentTimeMillis();
    // Sends at most once a second; an earlier press is ignored and the text stays in the field.
    if (now - lastChatTime < 1000) return;
    lastChatTime = now;
    // Owners read the field while they answer.
    if (const std::string text = tfChat->getText(); !text.empty()) parentScreen->onChatFromMe(text, std::string(to));
    tfChat->setText("");
    if (right) right->caption = mResources::CLOSE;
    TField::clearKb();
    if (GameCanvas::isTouch) hide();
    return;
  }
  if (idAction == 8001) {
    // An empty field means close and tell the owner. With text in it the same button only clears,
    // and the prompt stays open.
    if (tfChat->getText().empty()) {
      TField::clearKb();
      hide();
      if (parentScreen) parentScreen->onCancelChat();
    }
    tfChat->clear();
  }
}

}  // namespace CLIENT_NS
