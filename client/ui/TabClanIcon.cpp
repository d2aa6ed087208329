/*
 * Opens, slides, draws and closes the emblem box and sends the choice to the server. show and
 * showRequest set the mode flags and call init, which computes the layout from them. From then on
 * update moves cmx towards cmtoX, and the painting shifts the box by -cmx. updateKey changes
 * lastSelect and runs the commands, which come back to perform. hide only sets a new slide target;
 * isShow turns false in update when the box has nearly arrived, so update must keep running after
 * hide.
 */
#include "client/ui/TabClanIcon.h"

#include <algorithm>
#include <cstdlib>

#include "client/core/CanvasKey.h"
#include "client/core/GameCanvas.h"
#include "client/core/mScreen.h"
#include "client/net/Service.h"
#include "client/text/mResources.h"
#include "client/ui/ClanImage.h"
#include "client/ui/Command.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/PopUp.h"
#include "client/ui/SmallImage.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/Clan.h"
#include "client/world/StaticObj.h"

namespace CLIENT_NS {
namespace {

using CK = CanvasKey;

constexpr int kWidth = 170;
constexpr int kHeight = 170;
constexpr int kNameEntryHeight = 118;
// A canvas this low lifts the list box.
constexpr int kLowCanvas = 239;
constexpr int kLowLift = 10;
// The slide snaps from this close, and ends the chooser this close to its end.
constexpr int kSnap = 10;
constexpr int kCaptionBand = 17;
constexpr int kPreviewY = 45;
constexpr int kRightButton = 68;

void draw(const std::shared_ptr<mFont>& font, mGraphics& g, const std::string& s, int x, int y, int align) {
  if (font) font->drawString(g, s, x, y, align);
}

}  // namespace

TabClanIcon::TabClanIcon() {
  left = std::make_shared<Command>(mResources::SELECT, this, ACTION_SELECT, std::any{});
  right = std::make_shared<Command>(mResources::CLOSE, this, ACTION_CLOSE, std::any{});
}

void TabClanIcon::show(bool getName) {
  isUpdate = Char::myCharz()->clan != nullptr;
  isShow = true;
  isGetName = getName;
  init();
}

void TabClanIcon::showRequest(int id) {
  isShow = true;
  isRequest = true;
  msgID = id;
  init();
}

void TabClanIcon::init() {
  w = kWidth;
  h = isGetName ? kNameEntryHeight : kHeight;
  x = GameCanvas::w / 2 - w / 2;
  y = GameCanvas::h / 2 - h / 2;
  // On a canvas 239 high the list box moves from 34 up to 24, which leaves more room below it for
  // the commands.
  if (!isGetName && GameCanvas::h <= kLowCanvas) y -= kLowLift;
  cmtoX = 0;
  // Painting at x - cmx, the box starts at the left edge of the canvas and slides right to x as
  // cmx falls to 0.
  cmx = x;
  // Counted once: if the list grows while the box is open, keys and touch reach the new rows only
  // after another init.
  nItem = isRequest ? vItems.size() : ClanImage::vClanImage.size();
  if (GameCanvas::isTouch) {
    left->x = x;
    left->y = y + h + 5;
    right->x = x + w - kRightButton;
    right->y = y + h + 5;
  }
  scrMain = Scroll();
  // WIDTH is the height of a row; painting and moveTo use the same step.
  scrMain.setStyle(nItem, WIDTH, x, y + disStart, w, h - disStart, true, 1);
}

void TabClanIcon::hide() {
  // Sends the box to -w, just outside the left edge.
  cmtoX = x + w;
  SmallImage::clearHastable();
}

void TabClanIcon::update() {
  scrMain.updatecm();
  if (cmx != cmtoX) {
    // Moves a quarter of the remaining way per update, in sixteenths of a pixel. For a distance of
    // 100, cmvx is 400 and the step is 25. What the shift drops stays in cmdx for the next update,
    // also when moving left: -115 gives a step of -29 and leaves 4.
    cmvx = (cmtoX - cmx) << 2;
    cmdx += cmvx;
    cmx += cmdx >> 4;
    cmdx &= 15;
    if (std::abs(cmtoX - cmx) < kSnap) cmx = cmtoX;
  }
  if (cmtoX == x + w && cmx >= x + w - kSnap) isShow = false;
}

void TabClanIcon::updateKey() {
  const auto run = [](const std::shared_ptr<Command>& c) {
    if (c) c->performAction();
  };
  if (GameCanvas::keyPressed[CK::LEFT_SOFT] || mScreen::getCmdPointerLast(left)) {
    // The key is cleared before the command runs, so one press acts once.
    GameCanvas::keyPressed[CK::LEFT_SOFT] = false;
    run(left);
  }
  if (GameCanvas::keyPressed[CK::RIGHT_SOFT] || mScreen::getCmdPointerLast(right)) {
    GameCanvas::keyPressed[CK::RIGHT_SOFT] = false;
    run(right);
  }
  if (center && (GameCanvas::keyPressed[CK::fire()] || mScreen::getCmdPointerLast(center))) run(center);
  if (isGetName) {
    GameCanvas::clearKeyHold();
    return;
  }
  if (GameCanvas::isTouch) {
    sr = scrMain.updateKey();
    if (sr.isFinish && sr.selected >= 0 && sr.selected < nItem) select = lastSelect = sr.selected;
  }
  bool moved = false;
  if (GameCanvas::keyPressed[CK::up()]) {
    select = std::max(select - 1, 0);
    moved = true;
  } else if (GameCanvas::keyPressed[CK::down()]) {
    // With an empty list this gives -1, and the test below then skips the move.
    select = std::min(select + 1, nItem - 1);
    moved = true;
  }
  if (moved && select >= 0) {
    lastSelect = select;
    scrMain.moveTo(select * WIDTH);
  }
  // Drops the remaining keys, so that whatever reads them later in the same tick doesn't react
  // too.
  GameCanvas::keyPressed.fill(false);
}

void TabClanIcon::paint(mGraphics& g) {
  paintIcon(g);
  paintPeans(g);
}

void TabClanIcon::paintIcon(mGraphics& g) {
  g.translate(-cmx, 0);
  PopUp::paintPopUp(g, x, y - kCaptionBand, w, h + kCaptionBand, -1, true);
  draw(mFont::tahoma_7b_dark, g, mResources::select_clan_icon, x + w / 2, y - 7, mFont::CENTER);
  const auto& list = ClanImage::vClanImage;
  Char& me = *Char::myCharz();
  if (const auto chosen = list.elementAt(lastSelect)) {
    if (chosen->idImage) {
      me.paintBag(g, *chosen->idImage, GameCanvas::w / 2, y + kPreviewY, 1, false);
    } else {
      // The emblem's pictures aren't there yet; the request is repeated on each paint until
      // idImage is set.
      Service::gI().clanImage(chosen->ID);
    }
  }
  // Painted after the emblem, so the body covers it where they overlap.
  me.paintCharBody(g, GameCanvas::w / 2, y + kPreviewY, 1, 0, false);
  g.setClip(x, y + disStart, w, h - disStart - 10);
  g.translate(0, -scrMain.cmy);
  for (int i = 0; i < list.size(); ++i) {
    const int rowY = y + disStart + WIDTH * i;
    // Skips rows fully outside the list area. Scrolled by 100, row 3 ends 4 pixels above the top
    // and is skipped, while row 4 still shows 20 pixels.
    if (rowY + WIDTH - scrMain.cmy < y + disStart || rowY - scrMain.cmy > y + disStart + h) continue;
    const auto ci = list.elementAt(i);
    if (!ci) continue;
    const auto& font = i == lastSelect ? mFont::tahoma_7_blue : mFont::tahoma_7_grey;
    draw(font, g, ci->name, x + 30, rowY, mFont::LEFT);
    // A price in xu wins over one in luong; with neither above 0 no price is drawn.
    if (ci->xu > 0) {
      draw(font, g, std::to_string(ci->xu) + " " + mResources::XU, x + w - 10, rowY, mFont::RIGHT);
    } else if (ci->luong > 0) {
      draw(font, g, std::to_string(ci->luong) + " " + mResources::LUONG, x + w - 10, rowY, mFont::RIGHT);
    }
    if (ci->idImage && !ci->idImage->empty()) {
      SmallImage::drawSmallImage(g, (*ci->idImage)[0], x + 10, rowY, mGraphics::TRANS_NONE, StaticObj::TOP_LEFT);
    }
  }
  // Undoes the scroll and the slide, so the command bar stays fixed on the canvas.
  g.translate(0, scrMain.cmy);
  g.translate(cmx, 0);
  g.setClip(0, 0, GameCanvas::w, GameCanvas::h);
  GameCanvas::paintz.paintCmdBar(g, left, center, right);
}

void TabClanIcon::perform(int idAction, const std::any&) {
  if (idAction == ACTION_CLOSE) {
    hide();
    return;
  }
  // Selecting works only in the list mode and after a row was chosen; lastSelect starts at -1.
  if (idAction != ACTION_SELECT || isGetName || isRequest || lastSelect < 0) return;
  const auto ci = ClanImage::vClanImage.elementAt(lastSelect);
  if (!ci) return;
  hide();
  Char& me = *Char::myCharz();
  if (me.clan) {
    // The own clan shows the new emblem at once, without waiting for the server's answer.
    me.clan->imgID = ci->ID;
    me.bag = ci->ID;
    Service::gI().requestBagImage(ci->ID);
    Service::gI().getClan(4, ci->ID, "");
    if (const auto panel = GameCanvas::panel; panel && panel->isShow) panel->initTabClans();
  } else {
    Service::gI().getClan(2, ci->ID, text);
  }
}

}  // namespace CLIENT_NS
