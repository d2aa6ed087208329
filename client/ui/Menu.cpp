/*
 * Shows commands as a row of tiles that slide up from the bottom edge and can be scrolled
 * sideways. startAt lays them out; updateMenuKey turns keys and touches into a selection and a
 * countdown in waitToPerform, or into a close. updateMenu moves the tiles and runs the countdown.
 * A normal choice is not run at once: touch is set, the tiles slide out, and doCloseMenu then runs
 * the command. The close flag marks leaving without a choice. Both flags are cleared when a menu
 * starts and when it ends.
 */
#include "client/ui/Menu.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "client/core/Cout.h"
#include "client/core/GameCanvas.h"
#include "client/core/Main.h"
#include "client/core/Res.h"
#include "client/core/mScreen.h"
#include "client/text/mResources.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/Paint.h"
#include "client/ui/Panel.h"
#include "client/ui/Scroll.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/Effect2.h"
#include "client/world/GameScr.h"
#include "client/world/SoundMn.h"
#include "mod/hooks/GameEvents.h"

namespace CLIENT_NS {
namespace {

// While this holds, the menu neither takes input nor is painted.
bool inputFrozen() { return GameScr::activeRongThan && GameScr::isUseFreez; }

void dropPanelBubbles() {
  if (GameCanvas::panel) GameCanvas::panel->cp.reset();
  if (GameCanvas::panel2) GameCanvas::panel2->cp.reset();
}

}  // namespace

void Menu::loadBg() {
  imgMenu1 = GameCanvas::loadImage("/mainImage/myTexture2dbtMenu1.png");
  imgMenu2 = GameCanvas::loadImage("/mainImage/myTexture2dbtMenu2.png");
}

void Menu::startAt(const MyVector<std::shared_ptr<Command>>& items, int /*pos*/) {
  if (showMenu) return;
  // The mod may answer the menu itself (sharing the caller's list).
  if (MyVector<std::shared_ptr<Command>> shared(items.list()); GameEvents::OnMenuStartAt(shared)) return;
  isClose = touch = close = false;
  tDelay = 0;
  left = std::make_shared<Command>(mResources::SELECT, 0);
  right = std::make_shared<Command>(mResources::CLOSE, 0, GameCanvas::w - 71, GameCanvas::h - mScreen::cmdH + 1);
  center.reset();
  // A lone entry with this caption is run directly, without showing tiles.
  if (items.size() == 1 && items.elementAt(0) && items.elementAt(0)->caption == mResources::saying) {
    menuSelectedItem = 0;
    const auto only = items.elementAt(0);
    only->performAction();
    // Set after the action, so a menu opened by it does not stay shown.
    showMenu = false;
    InfoDlg::showWait();
    return;
  }
  SoundMn::gI().openMenu();
  // A true entry lets its command run with the menu left open. The list is reset here, so entries
  // have to be set after startAt.
  isNotClose.assign(static_cast<size_t>(items.size()), false);
  disableClose = false;
  ChatPopup::currChatPopup.reset();
  Effect2::vEffect2.removeAllElements();
  Effect2::vEffect2Outside.removeAllElements();
  InfoDlg::hide();
  // An empty list still closes the chat bubble, the effects and the information box, but opens no
  // menu.
  if (items.size() == 0) return;

  // The menu shares the caller's list, as the callers expect.
  menuItems = MyVector<std::shared_ptr<Command>>(items.list());
  menuW = menuH = 60;
  for (const auto& cmd : menuItems) {
    if (!cmd) continue;
    cmd->isPlaySoundButton = false;
    if (mFont::tahoma_7_yellow) cmd->subCaption = mFont::tahoma_7_yellow->splitFontArray(cmd->caption, menuW - 10);
    Res::outz("c caption= " + cmd->caption);
  }
  const int n = menuItems.size();
  // Every tile starts just below the screen; updateMenu lifts them from there.
  menuTemY.assign(static_cast<size_t>(n), GameCanvas::h);
  const int d = GameCanvas::w - menuW * n;
  // Few tiles are centred, many start at 1 and scroll. On a width of 320, three tiles give menuX =
  // 70 and six give menuX = 1 with cmxLim = 40.
  menuX = d > 1 ? d / 2 : 1;
  menuY = GameCanvas::h - menuH - Paint::hTab - (GameCanvas::isTouch ? 5 : 2) + 27;
  showMenu = true;
  menuSelectedItem = 0;
  cmtoX = cmx = 0;
  cmxLim = std::max(0, menuW * n - GameCanvas::w);
  w = std::min(menuW * n - 1, GameCanvas::w - 2);
  // On touch devices nothing is highlighted until a tile is touched.
  if (GameCanvas::isTouch && !Main::isPC) menuSelectedItem = -1;
}

void Menu::startAt(const MyVector<std::shared_ptr<Command>>& items, int x, int y) {
  // Called first, because it computes a position of its own that x and y then replace.
  startAt(items, x);
  menuX = x;
  menuY = y;
  while (menuY + menuH > GameCanvas::h) menuY -= 2;
}

void Menu::startWithoutCloseButton(const MyVector<std::shared_ptr<Command>>& items, int pos) {
  startAt(items, pos);
  // Has to follow startAt, which sets it to false.
  disableClose = true;
}

bool Menu::isScrolling() const {
  // The last tile speaks for all of them, since it starts moving last.
  if (menuTemY.empty()) return false;
  if (isClose) return menuTemY.back() < GameCanvas::h;
  return menuTemY.back() > menuY;
}

void Menu::moveCamera() {
  // A finger on the strip stops both the coasting and the easing.
  if (cmRun != 0 && !pointerIsDowning) Scroll::coast(cmtoX, cmx, cmRun, cmxLim);
  if (cmtoX != cmx && !pointerIsDowning) Scroll::ease(cmtoX, cmx, cmvx, cmdx);
}

void Menu::updateMenu() {
  moveCamera();
  tDelay += 1;
  const int n = static_cast<int>(menuTemY.size());
  // Staggers the tiles: one moves on the first tick, two on the second, and so on.
  const int moving = std::min(tDelay, n);
  if (isClose) {
    for (int i = 0; i < moving; ++i) {
      int& y = menuTemY[static_cast<size_t>(i)];
      // Moves half the remaining way plus 2, so the tile does reach the edge: 60 left becomes 28,
      // 12, 4 and 0. Tiles already past the edge keep sinking by 1 until the last one arrives.
      y += std::max((GameCanvas::h - y) >> 1, -1) + 2;
    }
    if (n > 0 && menuTemY.back() >= GameCanvas::h) {
      tDelay = 0;
      doCloseMenu();
    }
  } else {
    for (int i = 0; i < moving; ++i) {
      int& y = menuTemY[static_cast<size_t>(i)];
      const int d = y - menuY;
      // Halves the distance but moves at least 1, so 9 becomes 5, 3, 2, 1 and 0 without
      // overshooting.
      if (d > 0) y -= d > 1 ? d / 2 : 1;
    }
    // Back to 0 so that a later closing is staggered from the first tile again.
    if (n > 0 && menuTemY.back() <= menuY) tDelay = 0;
  }
  // The countdown runs only while the tiles are at rest.
  if (!isScrolling() && waitToPerform > 0) {
    waitToPerform -= 1;
    if (waitToPerform == 0) {
      const int sel = menuSelectedItem;
      const bool stays = sel >= 0 && sel < static_cast<int>(isNotClose.size()) && isNotClose[static_cast<size_t>(sel)];
      // No selection or a staying entry: the menu remains open.
      if (sel < 0 || stays) {
        performSelect();
      } else {
        isClose = true;
        touch = true;
        if (GameCanvas::panel) GameCanvas::panel->cp.reset();
      }
    }
  }
}

void Menu::doCloseMenu() {
  Cout::Log("CLOSE MENU");
  isClose = false;
  // Cleared before the command runs, as startAt ignores calls while a menu is shown and the
  // command may open the next one.
  showMenu = false;
  InfoDlg::hide();
  // The closing is used up here, so a later call (a restart, the back key)
  // neither runs the last choice again nor leaves a pending one for the next
  // menu.
  const bool chosen = touch, dropped = close;
  touch = close = false;
  waitToPerform = 0;
  pointerIsDowning = false;
  pointerDownTime = 0;
  cmRun = 0;
  if (dropped) {
    dropPanelBubbles();
    Char::chatPopup.reset();
  } else if (chosen) {
    // Done before the action, so a bubble the action puts on a panel is kept.
    dropPanelBubbles();
    if (menuSelectedItem >= 0) {
      SoundMn::gI().buttonClose();
      // The copy keeps the command alive even if its action replaces menuItems.
      if (const auto cmd = menuItems.elementAt(menuSelectedItem)) cmd->performAction();
    }
  }
}

void Menu::performSelect() {
  InfoDlg::hide();
  if (menuSelectedItem < 0) return;
  if (const auto cmd = menuItems.elementAt(menuSelectedItem)) cmd->performAction();
}

void Menu::updateMenuKey() {
  if (inputFrozen() || !showMenu || isScrolling()) return;
  auto& pressed = GameCanvas::keyPressed;
  const int n = menuItems.size();

  bool moved = false;
  if (pressed[CanvasKey::up()] || pressed[CanvasKey::left()]) {
    moved = true;
    menuSelectedItem -= 1;
    // Wraps round. From -1, the state without a selection, up goes to the last tile and down to
    // the first.
    if (menuSelectedItem < 0) menuSelectedItem = n - 1;
  } else if (pressed[CanvasKey::down()] || pressed[CanvasKey::right()]) {
    moved = true;
    menuSelectedItem += 1;
    if (menuSelectedItem > n - 1) menuSelectedItem = 0;
  } else if (pressed[CanvasKey::fire()]) {
    if (!center) {
      waitToPerform = 2;
    } else if (center->idAction >= 1 && center->actionListener == nullptr) {
      GameScr::gI().actionPerform(center->idAction, center->p);
    }
  } else if (pressed[CanvasKey::LEFT_SOFT]) {
    if (!GameScr::isRongThanMenu) {
      if (isScrolling()) return;
      // The left command made by startAt has id 0, so it selects the highlighted tile.
      if (!left || left->idAction <= 0) waitToPerform = 2;
      SoundMn::gI().buttonClose();
    }
  } else if (pressed[CanvasKey::RIGHT_SOFT] || mScreen::getCmdPointerLast(right)) {
    if (!GameScr::isRongThanMenu && !disableClose) {
      if (isScrolling()) return;
      close = true;
      isClose = true;
      SoundMn::gI().buttonClose();
    }
  }
  if (moved) {
    // Brings the chosen tile near the middle: on a width of 320, index 2 gives 180 - 160 = 20,
    // limited to the scroll range.
    cmtoX = std::clamp(menuW * (menuSelectedItem + 1) - GameCanvas::w / 2, 0, cmxLim);
    // The end tiles jump into view, so wrapping round does not scroll through the whole strip.
    if (menuSelectedItem == 0 || menuSelectedItem == n - 1) cmx = cmtoX;
  }

  // A clipped bubble over the panel takes the pointer held in its strip.
  bool bubbleTook = false;
  if (GameCanvas::panel) {
    if (const auto cp = GameCanvas::panel->cp;
        cp && cp->isClip && GameCanvas::isPointerHoldIn(cp->cx, 0, cp->sayWidth + 2, cp->ch)) {
      cp->updateKey();
      bubbleTook = true;
    }
  }

  // A release outside the strip closes the menu, unless the press began on a tile or a bubble took
  // it.
  if (!disableClose && GameCanvas::isPointerJustRelease && !GameCanvas::isPointer(menuX, menuY, w, menuH) &&
      !pointerIsDowning && !GameScr::isRongThanMenu && !bubbleTook) {
    if (isScrolling()) return;
    pointerDownTime = pointerDownFirstX = 0;
    pointerIsDowning = false;
    GameCanvas::clearAllPointerEvent();
    Cout::Log("menu select= " + std::to_string(menuSelectedItem));
    isClose = close = true;
    SoundMn::gI().buttonClose();
    return;
  }

  const int px = GameCanvas::px;
  if (GameCanvas::isPointerDown) {
    if (!pointerIsDowning && GameCanvas::isPointer(menuX, menuY, w, menuH)) {
      pointerDownLastX.fill(px);
      pointerIsDowning = true;
      // A press that stops a coasting strip must not count as a tap.
      isDownWhenRunning = cmRun != 0;
      pointerDownFirstX = px;
      cmRun = 0;
    } else if (pointerIsDowning) {
      pointerDownTime += 1;
      // Holding still for more than 5 ticks highlights the tile. The -1000 keeps this from
      // repeating and makes the release below fail the tap test, so it lands in the hold branch.
      if (pointerDownTime > 5 && pointerDownFirstX == px && !isDownWhenRunning) {
        pointerDownFirstX = -1000;
        menuSelectedItem = (cmtoX - menuX + px) / menuW;
      }
      const int dx = px - pointerDownLastX[0];
      // Dragging cancels the highlight, and with it the choice on release.
      if (dx != 0) menuSelectedItem = -1;
      pointerDownLastX[2] = pointerDownLastX[1];
      pointerDownLastX[1] = pointerDownLastX[0];
      pointerDownLastX[0] = px;
      cmtoX = std::clamp(cmtoX - dx, 0, cmxLim);
      if (cmx >= 0 && cmx <= cmxLim) {
        cmx -= dx;
      } else {
        // Past either end the strip follows at half speed; cmtoX stays in range, so it eases back
        // after the release.
        cmx -= dx / 2;
      }
    }
  }

  if (GameCanvas::isPointerJustRelease && pointerIsDowning) {
    GameCanvas::isPointerJustRelease = false;
    // A tap: at most 19 pixels from both the start and the last position. Its tile is highlighted
    // for ten ticks before it runs.
    if (std::abs(px - pointerDownLastX[0]) <= 19 && std::abs(px - pointerDownFirstX) <= 19 && !isDownWhenRunning) {
      cmRun = 0;
      cmtoX = cmx;
      pointerDownFirstX = -1000;
      pointerDownTime = 0;
      // Scroll offset plus position in the strip: cmx 40, menuX 1 and px 100 give 139 / 60, tile
      // 2.
      menuSelectedItem = (cmx - menuX + px) / menuW;
      waitToPerform = 10;
    } else if (menuSelectedItem != -1 && pointerDownTime >= 6) {
      pointerDownTime = 0;
      waitToPerform = 1;
    } else if (menuSelectedItem == -1 && !isDownWhenRunning) {
      if (cmx < 0) {
        cmtoX = 0;
      } else if (cmx > cmxLim) {
        cmtoX = cmxLim;
      } else {
        // Measured against an older sample, so a quick flick of more than 10 pixels sets the strip
        // coasting and a slow release does not.
        const int dx = px - pointerDownLastX[2];
        cmRun = dx > 10 ? -1000 : dx < -10 ? 1000 : 0;
      }
    }
    pointerIsDowning = false;
    pointerDownTime = 0;
  }

  // Uses up the keys, so code that reads them later does not act on the same press.
  GameCanvas::clearKeyPressed();
  GameCanvas::clearKeyHold();
}

void Menu::paintMenu(mGraphics& g) {
  if (inputFrozen()) return;
  g.translate(-g.getTranslateX(), -g.getTranslateY());
  g.setClip(0, 0, GameCanvas::w, GameCanvas::h);
  g.translate(-cmx, 0);
  // The list is shared with the caller and may have changed length since the tiles were laid out.
  const int n = std::min(menuItems.size(), static_cast<int>(menuTemY.size()));
  for (int i = 0; i < n; ++i) {
    const auto cmd = menuItems.elementAt(i);
    if (!cmd) continue;
    const bool selected = i == menuSelectedItem;
    const int tileX = menuX + menuW * i;
    const int tileY = menuTemY[static_cast<size_t>(i)];
    g.drawImage(selected ? imgMenu2 : imgMenu1, tileX + 1, tileY, mGraphics::TOP | mGraphics::LEFT);
    const auto& font = selected ? mFont::tahoma_7b_green2 : mFont::tahoma_7b_dark;
    if (!font) continue;
    // Stands in when startAt had no font to wrap the caption with.
    const std::vector<std::string> one{cmd->caption};
    const auto& lines = cmd->subCaption.empty() ? one : cmd->subCaption;
    const int lineCount = static_cast<int>(lines.size());
    for (int j = 0; j < lineCount; ++j) {
      // Centres the lines in the tile: two lines in a height of 60 start at 17.
      font->drawString(g, lines[static_cast<size_t>(j)], tileX + menuW / 2,
                       tileY + (menuH - 14 * lineCount) / 2 + 1 + 14 * j, mFont::CENTER);
    }
  }
  g.translate(-g.getTranslateX(), -g.getTranslateY());
}

}  // namespace CLIENT_NS
