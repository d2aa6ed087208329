/*
 * Asks for one line of text in a dialog at the bottom of the screen. The same field is reused:
 * show with arguments clears it, sets the prompt and buttons, and then makes the dialog current.
 * Keys, updates and painting go to the field first and to the Dialog base after it.
 */
#include "client/ui/InputDlg.h"

#include "client/core/GameCanvas.h"
#include "client/core/Main.h"
#include "client/core/mScreen.h"
#include "client/text/mResources.h"
#include "client/ui/Command.h"
#include "client/ui/TField.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"

namespace CLIENT_NS {

InputDlg::InputDlg() {
  padLeft = GameCanvas::w <= 176 ? 10 : 40;
  // The field lies 10 pixels inside the frame on both sides: a width of 320 gives x = 50 and a
  // width of 220.
  tfInput = std::make_shared<TField>(padLeft + 10, GameCanvas::h - mScreen::ITEM_HEIGHT - 43,
                                     GameCanvas::w - 2 * padLeft - 20, mScreen::ITEM_HEIGHT + 2);
  // Focused without taking the keyboard link: the dialog is not shown yet.
  tfInput->isFocus = true;
  right = tfInput->cmdClear;
}

void InputDlg::show(const std::string& text, std::shared_ptr<Command> ok, int type) {
  tfInput->setText("");
  tfInput->setIputType(type);
  tfInput->setFocus(true);
  if (!Main::isPC) tfInput->setFocusWithKb(true);
  // The prompt is wrapped with this font, so the fonts must be loaded first; if it is still null,
  // the text stays one line.
  if (!mFont::tahoma_8b) mFont::init();
  const int width = GameCanvas::w - 2 * padLeft;
  info = mFont::tahoma_8b ? mFont::tahoma_8b->splitFontArray(text, width) : std::vector<std::string>{text};
  left =
      std::make_shared<Command>(mResources::CLOSE, GameCanvas::instance, GameCanvas::ACTION_CLOSE_DIALOG, std::any{});
  center = std::move(ok);
  show();
}

void InputDlg::show() {
  // Works only while a shared_ptr owns the dialog; otherwise the current dialog is unchanged.
  if (auto self = weak_from_this().lock()) GameCanvas::currentDialog = self;
}

void InputDlg::keyPress(int keyCode) {
  tfInput->keyPressed(keyCode);
  Dialog::keyPress(keyCode);
}

void InputDlg::update() {
  // Holds the dialog until the end of the update, even if an action run in here releases
  // GameCanvas::currentDialog.
  const auto self = weak_from_this().lock();
  tfInput->update();
  Dialog::update();
}

void InputDlg::paint(mGraphics& g) {
  GameCanvas::paintz.paintInputDlg(g, padLeft, GameCanvas::h - mScreen::cmdH - 77, GameCanvas::w - 2 * padLeft, 69,
                                   info);
  tfInput->paint(g);
  Dialog::paint(g);
}

void InputDlg::hide() { GameCanvas::endDlg(); }

}  // namespace CLIENT_NS
