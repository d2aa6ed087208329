/*
 * Runs a question that counts down in seconds and closes itself without choosing an answer.
 * setPopUp resets the clock, the texts and the scroll; update then places the box, counts and
 * scrolls, and paint only draws what update left. Since the position is set in update, it has to
 * run before the first paint, or the box appears at the top left corner.
 */
#include "client/ui/PopUpYesNo.h"

#include "client/core/GameCanvas.h"
#include "client/core/mSystem.h"
#include "client/text/mResources.h"
#include "client/ui/Command.h"
#include "client/ui/PopUp.h"
#include "client/ui/TField.h"
#include "client/ui/TextParse.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/GameScr.h"

namespace CLIENT_NS {

void PopUpYesNo::setPopUp(const std::string& text, std::shared_ptr<Command> yes, std::shared_ptr<Command> no) {
  info = {text};
  H = 29;
  cmdYes = std::move(yes);
  cmdNo = std::move(no);
  // The list holds copies of the pointers, but they lead to the same commands, so the changes
  // reach cmdYes and cmdNo. Either may be null.
  for (const auto& cmd : {cmdYes, cmdNo}) {
    if (!cmd) continue;
    cmd->img = GameScr::imgNut;
    cmd->imgFocus = GameScr::imgNutF;
    cmd->w = mGraphics::getImageWidth(GameScr::imgNut.get());
    cmd->h = mGraphics::getImageHeight(GameScr::imgNut.get());
  }
  last = mSystem::currentTimeMillis();
  const int length = TextParse::length(text);
  // Longer text gets more time, a second for every three characters: 44 characters give 15
  // seconds, 60 give 20.
  dem = length < 45 ? 15 : length / 3;
  textWidth = mFont::tahoma_7 ? mFont::tahoma_7->getWidth(text) : 0;
  // Without a measured width, five pixels a character are assumed, so that long text still
  // scrolls.
  if (textWidth <= 0) textWidth = length * 5;
  textDx = 0;
  textDelay = 0;
  isBack = false;
}

void PopUpYesNo::update() {
  // Holds the object through this call, because the reset below may drop its last owner.
  const auto self = weak_from_this().lock();
  if (W + 155 < GameCanvas::w - 50) {
    X = GameCanvas::w - W - 55;
    Y = 5;
  } else {
    X = GameCanvas::w - W - 5;
    Y = 45;
  }
  if (cmdYes) {
    cmdYes->x = X - 35;
    cmdYes->y = Y;
  }
  curr = mSystem::currentTimeMillis();
  if (curr - last >= 1000) {
    // Moves on by exactly a second rather than to curr, so late ticks lose no time; after a long
    // pause each update takes off one second until it has caught up.
    last += 1000;
    if (--dem <= 0) {
      // The screen is cleared only if it still shows this question, so a newer one stays.
      if (GameScr::gI().popUpYesNo.get() == this) GameScr::gI().popUpYesNo.reset();
      return;
    }
  }
  if (textWidth <= W - 25) return;
  if (isBack) {
    // While sliding back, textDx is negative and about halves each time: -95, -47, -23, -11, -5,
    // -2, 0. The added 1 keeps it moving at -1, where the half is zero.
    textDx += -textDx / 2 + 1;
    if (textDx >= 0) {
      textDx = 0;
      isBack = false;
      textDelay = 0;
    }
  } else if (textDelay < 20) {
    ++textDelay;
  } else if (++textDx >= textWidth) {
    // Once the text has left on the left, a negative offset puts it at the right side, from where
    // it slides back in.
    textDx = 25 - W;
    isBack = true;
  }
}

void PopUpYesNo::paint(mGraphics& g) {
  const bool touch = GameCanvas::isTouch;
  PopUp::paintPopUp(g, X, Y, W, H + (touch ? 0 : 10), 16777215, false);
  const int textY = Y + H / 2 - 4 - (touch ? 0 : 2);
  if (const auto& font = mFont::tahoma_7; font && !info.empty()) {
    // The clip keeps scrolling text inside the box and must be widened to the whole canvas again
    // for whatever is drawn next.
    g.setClip(X + 5, textY, W - 10, H);
    if (textWidth > W - 25) {
      font->drawString(g, info[0], X + 8 - textDx, textY, mFont::LEFT);
    } else {
      font->drawString(g, info[0], X + (W - 10) / 2 + 5, textY, mFont::CENTER);
    }
    g.setClip(0, 0, GameCanvas::w, GameCanvas::h);
  }
  if (touch) {
    if (cmdYes) {
      cmdYes->paint(g);
      if (const auto& yellow = mFont::tahoma_7_yellow) {
        yellow->drawStringBorder(g, std::to_string(dem), cmdYes->x + cmdYes->w / 2, cmdYes->y + cmdYes->h,
                                 mFont::CENTER, mFont::tahoma_7_grey);
      }
    }
  } else if (const auto& blue = mFont::tahoma_7b_blue) {
    const std::string& accept = TField::isQwerty ? mResources::do_accept_qwerty : mResources::do_accept;
    blue->drawString(g, accept + std::to_string(dem) + ")", X + W / 2, Y + H - 6, mFont::CENTER);
  }
}

}  // namespace CLIENT_NS
