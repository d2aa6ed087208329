#include "client/ui/ClientInput.h"

#include <algorithm>
#include <utility>

#include "client/core/GameCanvas.h"
#include "client/net/Service.h"
#include "client/text/mResources.h"
#include "client/ui/Command.h"
#include "client/ui/PopUp.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/GameScr.h"

namespace CLIENT_NS {
namespace {

// Key codes the form takes for itself: the arrows and Tab move the focus;
// Return answers (read from its key flag once the canvas has set it).
constexpr int kKeyUp = -1, kKeyDown = -2, kKeyTab = -26, kKeyReturn = -5;
// The world behind is dimmed.
constexpr int kDim = 0x000000, kDimAlpha = 50;
constexpr int kFrameColour = 0xFFFFFF;

}  // namespace

ClientInput::ClientInput() {
  cmdOK = std::make_shared<Command>(mResources::OK, this, ACTION_OK, std::any{});
  cmdBack = std::make_shared<Command>(mResources::BACK, this, ACTION_BACK, std::any{});
}

void ClientInput::setInput(int n, const std::string& t) {
  title = t;
  tf.clear();
  for (int i = 0; i < n; ++i) tf.push_back(std::make_shared<TField>(this));
  focus = 0;
}

void ClientInput::show() {
  layout();
  left = cmdOK;
  right = cmdBack;
  center.reset();
  if (!tf.empty()) focusField(0, false);
  switchToMe();
}

void ClientInput::layout() {
  wF = std::min(GameCanvas::w - 10, kMaxWidth);
  hF = 30 + static_cast<int>(tf.size()) * kFieldStep;
  xF = (GameCanvas::w - wF) / 2;
  yF = std::max(4, (GameCanvas::h - mScreen::cmdH - hF) / 2);
  for (size_t i = 0; i < tf.size(); ++i) {
    TField& f = *tf[i];
    f.width = wF - 20;
    f.height = mScreen::ITEM_HEIGHT + 2;
    f.x = xF + 10;
    f.y = yF + 36 + static_cast<int>(i) * kFieldStep;
  }
}

void ClientInput::focusField(int index, bool withKeyboard) {
  if (tf.empty()) return;
  focus = (index % static_cast<int>(tf.size()) + static_cast<int>(tf.size())) % static_cast<int>(tf.size());
  for (size_t i = 0; i < tf.size(); ++i) {
    if (static_cast<int>(i) != focus) tf[i]->isFocus = false;
  }
  TField& on = *tf[static_cast<size_t>(focus)];
  if (withKeyboard) {
    on.setFocusWithKb(true);
  } else {
    on.setFocus(true);
  }
}

void ClientInput::close() {
  unLoad();
  GameScr::gI().comeBack();
}

void ClientInput::unLoad() {
  // A hidden form's fields must not keep the keyboard.
  for (const auto& f : tf) {
    if (TField::currentTField == f.get()) {
      TField::clearKb();
      TField::currentTField = nullptr;
    }
  }
}

void ClientInput::perform(int idAction, const std::any&) {
  // The form may be replaced while it answers; keep it alive until done.
  const auto self = instance;
  switch (idAction) {
    case ACTION_OK:
      Service::gI().sendClientInput(tf);
      close();
      break;
    case ACTION_BACK:
      close();
      break;
    default:
      break;
  }
}

void ClientInput::keyPress(int keyCode) {
  switch (keyCode) {
    case kKeyUp:
      focusField(focus - 1, false);
      return;
    case kKeyDown:
    case kKeyTab:
      focusField(focus + 1, false);
      return;
    case kKeyReturn:
      return;
    default:
      break;
  }
  if (!tf.empty()) tf[static_cast<size_t>(focus)]->keyPressed(keyCode);
}

void ClientInput::update() {
  // The world behind goes on, without the keys meant for the form.
  const auto pressed = GameCanvas::keyPressed;
  GameCanvas::keyPressed.fill(false);
  GameScr::gI().update();
  GameCanvas::keyPressed = pressed;
  layout();
  for (const auto& f : tf) f->update();
}

void ClientInput::updateKey() {
  const auto self = instance;
  if (CanvasKey::take(CanvasKey::DESK_FIRE)) {
    perform(ACTION_OK, {});
    return;
  }
  if (GameCanvas::isPointerJustRelease) {
    for (size_t i = 0; i < tf.size(); ++i) {
      const TField& f = *tf[i];
      if (GameCanvas::isPointerHoldIn(f.x, f.y, f.width, f.height)) focusField(static_cast<int>(i), true);
    }
  }
  mScreen::updateKey();
  // Typed letters and digits also set movement and skill keys: none is meant.
  GameCanvas::clearKeyPressed();
}

void ClientInput::paint(mGraphics& g) {
  GameScr::gI().paint(g);
  GameCanvas::resetTrans(g);
  g.fillRect(0, 0, GameCanvas::w, GameCanvas::h, kDim, kDimAlpha);
  PopUp::paintPopUp(g, xF, yF, wF, hF, kFrameColour, false);
  mFont::drawIfAny(g, mFont::tahoma_7b_dark, title, xF + wF / 2, yF + 8, mFont::CENTER);
  for (const auto& f : tf) {
    mFont::drawIfAny(g, mFont::tahoma_7, f->name, f->x, f->y - 12, mFont::LEFT);
    f->paint(g);
  }
  mScreen::paint(g);
}

}  // namespace CLIENT_NS
