/*
 * Fires a button's action and draws the button. The constructors chain down to the default one,
 * which sets the standard size, so a place or a listener is only added on top.
 * isPointerPressInside tests the pointer and records in isFocus whether the button is held; paint
 * reads that flag to pick the highlighted look. performAction passes the action id and argument to
 * the listener, or to the game screen when there is none.
 */
#include "client/ui/Command.h"

#include <utility>

#include "client/core/GameCanvas.h"
#include "client/core/mScreen.h"
#include "client/text/mResources.h"
#include "client/ui/Image.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/GameScr.h"
#include "client/world/ItemMap.h"
#include "client/world/SoundMn.h"

namespace CLIENT_NS {

Command::Command() : w(mScreen::cmdW), h(mScreen::cmdH) {}

Command::Command(std::string caption, IActionListener* actionListener, int action, std::any p, int x, int y)
    : Command(std::move(caption), actionListener, action, std::move(p)) {
  this->x = x;
  this->y = y;
}

Command::Command(std::string caption, IActionListener* actionListener, int action, std::any p) : Command() {
  this->caption = std::move(caption);
  this->actionListener = actionListener;
  idAction = action;
  this->p = std::move(p);
}

// Without a listener, performAction falls back to GameScr::actionPerform.
Command::Command(std::string caption, int action, std::any p) : Command(std::move(caption), nullptr, action, std::move(p)) {}

Command::Command(std::string caption, int action) : Command(std::move(caption), nullptr, action, std::any{}) {}

Command::Command(std::string caption, int action, int x, int y) : Command(std::move(caption), action) {
  this->x = x;
  this->y = y;
}

void Command::perform(const std::string& str) {
  if (actionChat) actionChat(str);
}

// The order counts: pointer events are cleared before the action can run, and the sound comes
// before the id check, so a button with id 0 still clicks although it does nothing.
void Command::performAction() {
  GameCanvas::clearAllPointerEvent();
  // A button with a picture sounds whatever its caption; one without needs a caption other than
  // mResources::saying.
  if (isPlaySoundButton && ((!caption.empty() && caption != mResources::saying) || img)) {
    SoundMn::gI().buttonClick();
  }
  if (idAction < 1) return;
  // The listener may drop this command while it runs.
  const int action = idAction;
  const std::any arg = p;
  // Read no member after either call: the command may be gone by then, which is why the id and
  // argument are local copies.
  if (actionListener) {
    actionListener->perform(action, arg);
  } else {
    GameScr::gI().actionPerform(action, arg);
  }
}

// The wide button: w must match the 160 that paint uses for type 1, or the touch area and the
// drawing part ways; hw centres the caption.
void Command::setType() {
  type = 1;
  w = 160;
  hw = 80;
}

// Rewrites isFocus on each call, so the highlight lasts only while the pointer is down inside. The
// result is true only on the release of a click.
bool Command::isPointerPressInside() {
  isFocus = false;
  if (!GameCanvas::isPointerHoldIn(x, y, w, h)) return false;
  isFocus = GameCanvas::isPointerDown;
  return GameCanvas::isPointerJustRelease && GameCanvas::isPointerClick;
}

void Command::paint(mGraphics& g) {
  const int ky = mGraphics::addYWhenOpenKeyBoard;
  const auto& font = isFocus ? mFont::tahoma_7b_green2 : mFont::tahoma_7b_dark;
  if (img) {
    g.drawImage(img, x, y + ky, mGraphics::TOP | mGraphics::LEFT);
    if (isFocus) {
      if (imgFocus) {
        // The focus mark goes over the normal picture, not in its place.
        g.drawImage(imgFocus, x, y + ky, mGraphics::TOP | mGraphics::LEFT);
      } else if (cmdClosePanel) {
        g.drawImage(ItemMap::imageFlare, x + 8, y + ky + 8, mGraphics::HCENTER | mGraphics::VCENTER);
      } else if (img == GameScr::imgMenu) {
        g.drawImage(ItemMap::imageFlare, x - 10, y + ky, mGraphics::TOP | mGraphics::LEFT);
      } else {
        g.drawImage(ItemMap::imageFlare, x, y + ky, mGraphics::TOP | mGraphics::LEFT);
      }
    }
    if (caption != "menu" && font) {
      font->drawString(g, caption, x + mGraphics::getImageWidth(img.get()) / 2,
                       y + mGraphics::getImageHeight(img.get()) / 2 - 5, mFont::CENTER);
    }
    return;
  }
  if (caption.empty()) return;
  if (isFocus) {
    paintOngMau(btn1left.get(), btn1mid.get(), btn1right.get(), x, y, type == 1 ? 160 : 76, g);
  } else {
    paintOngMau(btn0left.get(), btn0mid.get(), btn0right.get(), x, y, type == 1 ? 160 : 76, g);
  }
  if (font) font->drawString(g, caption, type == 1 ? x + hw : x + 38, y + 7, mFont::CENTER);
}

// Builds a bar of any width from two end pieces and a middle tile repeated every 10 pixels. For
// size 76 the tiles start at 10 to 50, a strip 6 wide fills 60 to 66, and the right end sits at
// 66. For 160 the last tile starts at 140 and no strip is needed.
void Command::paintOngMau(const Image* img0, const Image* img1, const Image* img2, int x, int y, int size,
                          mGraphics& g) {
  const int anchor = mGraphics::TOP | mGraphics::LEFT;
  for (int k = 10; k <= size - 20; k += 10) {
    g.drawImage(img1, x + k, y, anchor);
  }
  const int r = size % 10;
  if (r >= 1) g.drawRegion(img1, 0, 0, r, 24, mGraphics::TRANS_NONE, x + size - r - 10, y, anchor);
  g.drawImage(img0, x, y, anchor);
  g.drawImage(img2, x + size - 10, y, anchor);
}

}  // namespace CLIENT_NS
