// The top-up card screen: a caption, the card's serial and its code (masked,
// never logged), OK sending both and back to the game screen.
#include "client/world/MoneyCharge.h"

#include <string>

#include "client/core/CanvasKey.h"
#include "client/core/GameCanvas.h"
#include "client/net/Service.h"
#include "client/text/mResources.h"
#include "client/ui/Command.h"
#include "client/ui/TField.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/GameScr.h"

namespace CLIENT_NS {
namespace {

constexpr int kFieldW = 160;
constexpr int kFieldGap = 30;
constexpr int kCaptionY = 30;
constexpr int kFirstFieldY = 60;
// The limit is applied to both fields, the code as well as the serial.
constexpr int kLongestSerial = 20;
constexpr int kBackground = 0x102030;

}  // namespace

MoneyCharge::MoneyCharge() : tfSerial(std::make_shared<TField>()), tfCode(std::make_shared<TField>()) {
  tfSerial->name = "Số seri";
  tfSerial->strInfo = tfSerial->name;
  tfSerial->setIputType(TField::INPUT_TYPE_ANY);
  tfCode->name = "Mã thẻ";
  tfCode->strInfo = tfCode->name;
  tfCode->setIputType(TField::INPUT_TYPE_PASSWORD);
  for (const auto& f : {tfSerial, tfCode}) {
    f->width = kFieldW;
    f->height = mScreen::ITEM_HEIGHT + 2;
    f->setMaxTextLenght(kLongestSerial);
  }
  cmdSend = std::make_shared<Command>(mResources::OK, this, ACTION_SEND, std::any{});
  cmdBack = std::make_shared<Command>(mResources::BACK, this, ACTION_BACK, std::any{});
}

// Each opening starts with empty fields and the serial focused, so nothing typed on an earlier
// visit reappears.
void MoneyCharge::switchToMe() {
  tfSerial->setText("");
  tfCode->setText("");
  focusField(0);
  left = cmdSend;
  center.reset();
  right = cmdBack;
  mScreen::switchToMe();
}

// Focus stays exclusive: index 0 or 1 turns one field on and the other off, and keyPress() routes
// by the same index.
void MoneyCharge::focusField(int index) {
  focus = index;
  tfSerial->setFocus(index == 0);
  tfCode->setFocus(index == 1);
}

// Runs on every update, so the fields stay centred if the canvas width changes; a width of 320
// gives x = 80. The pointer test in updateKey() relies on these positions.
void MoneyCharge::layout() {
  const int x = (GameCanvas::w - kFieldW) / 2;
  tfSerial->x = tfCode->x = x;
  tfSerial->y = kFirstFieldY;
  tfCode->y = kFirstFieldY + kFieldGap;
}

void MoneyCharge::update() {
  layout();
  tfSerial->update();
  tfCode->update();
}

void MoneyCharge::updateKey() {
  // Holds a reference until the method returns, so the screen outlives a command that releases it
  // while keys are being handled.
  const auto self = weak_from_this().lock();
  // With two fields, up and down do the same thing: 1 - focus swaps 0 and 1.
  if (CanvasKey::take(CanvasKey::up()) || CanvasKey::take(CanvasKey::down())) focusField(1 - focus);
  if (GameCanvas::isPointerJustRelease) {
    for (int i = 0; i < 2; ++i) {
      const TField& f = i == 0 ? *tfSerial : *tfCode;
      if (GameCanvas::isPointerHoldIn(f.x, f.y, f.width, f.height)) focusField(i);
    }
  }
  mScreen::updateKey();
  // Clearing comes last, after the base class has had its chance to read the pressed keys.
  GameCanvas::clearKeyPressed();
}

void MoneyCharge::keyPress(int keyCode) {
  (focus == 0 ? tfSerial : tfCode)->keyPressed(keyCode);
  mScreen::keyPress(keyCode);
}

void MoneyCharge::perform(int idAction, const std::any&) {
  switch (idAction) {
    case ACTION_SEND: {
      const std::string serial = tfSerial->getText();
      const std::string code = tfCode->getText();
      // If either field is empty, a dialog opens and the screen stays as it is, keeping what was
      // typed.
      if (serial.empty() || code.empty()) {
        GameCanvas::startOKDlg("Hãy nhập số seri và mã thẻ!");
        return;
      }
      Service::gI().sendCardInfo(serial, code);
      // The code is wiped as soon as it has been handed over; the serial stays in its field until
      // the next switchToMe().
      tfCode->setText("");
      GameScr::gI().switchToMe();
      break;
    }
    case ACTION_BACK: GameScr::gI().switchToMe(); break;
    default: break;
  }
}

void MoneyCharge::paint(mGraphics& g) {
  g.setColor(kBackground);
  g.fillRect(0, 0, GameCanvas::w, GameCanvas::h);
  if (const auto& font = mFont::tahoma_7b_white) {
    // The caption is optional text, so an unset one is drawn as an empty string.
    font->drawString(g, mResources::charger.value_or(""), GameCanvas::w / 2, kCaptionY, mFont::CENTER);
  }
  tfSerial->paint(g);
  tfCode->paint(g);
  mScreen::paint(g);
}

}  // namespace CLIENT_NS
