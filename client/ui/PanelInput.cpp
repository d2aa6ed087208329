// The panel's keys and touch: the switch and close buttons, the back and
// select keys, the tab bar, the list's scrolling, flings and selection, the
// mouse wheel and the bag's sub-tabs.
#include <algorithm>
#include <cstdlib>

#include "app/Management.h"
#include "client/core/CanvasKey.h"
#include "client/core/GameCanvas.h"
#include "client/core/mScreen.h"
#include "client/net/Service.h"
#include "client/ui/Command.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/Panel.h"
#include "client/ui/Scroll.h"
#include "client/ui/TField.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/SoundMn.h"
#include "mod/hooks/GameEvents.h"
#include "mod/menu/CustomPanelMenu.h"

namespace CLIENT_NS {
namespace {

using CK = CanvasKey;

// The client-switch button the canvas draws: a square at the top right.
constexpr int kSwitchFromRight = 75;
constexpr int kSwitchSize = 34;
// The close button takes releases in this square, 5 up and left of it.
constexpr int kCloseHit = 30;
// The top strip's chat line (the cultivation realm).
constexpr const char* kRealmChat = "canhgioi";
// A press that moves no more than this is a tap.
constexpr int kTapSlop = 19;
// Ticks a still finger selects the row after.
constexpr int kLongPress = 6;
// A flick faster than this over three ticks flings the list.
constexpr int kFlick = 10;
constexpr int kFling = 1000;
// Ticks until a tapped row's action runs.
constexpr int kTapWait = 10;
// The bag's sub-tab row lies above this much of the list.
constexpr int kSubTabRow = 21;
// A market list pulled this far turns its page.
constexpr int kPullTurn = 51;
constexpr int kPullPast = 50;

// Only reads the flag. A key stays set until keyPressed is filled with false, so several handlers
// in one pass can see the same press.
bool pressed(CK::Index i) { return GameCanvas::keyPressed[i]; }

}  // namespace

bool Panel::isMainTaskTabWithPopUp() const { return type == TYPE_MAIN && currentTabIndex == 0 && cp; }

// Clears the keys and the release along with the pop-up, so the press that dismissed it does not
// also act on the list underneath.
void Panel::closeTaskPopUp() {
  cp.reset();
  GameCanvas::keyPressed.fill(false);
  GameCanvas::isPointerJustRelease = false;
  SoundMn::gI().buttonClick();
}

// A list shorter than its view can give a negative cmyLim; the inner max turns that into 0, so the
// result is never below 0. With cmyLim 120, an offset of 150 gives 120 and -8 gives 0.
int Panel::clampScroll(int offset) const { return std::min(std::max(offset, 0), std::max(cmyLim, 0)); }

// Turns the pointer's y into a row for the given scroll offset, or -1 when no row lies there. With
// offset 48, yScroll 80, py 100 and ITEM_HEIGHT 24 the sum is 68, which is row 2.
int Panel::rowAt(int offset) const {
  if (ITEM_HEIGHT <= 0) return -1;
  const int row = (offset - yScroll + GameCanvas::py) / ITEM_HEIGHT;
  return row >= 0 && row < currentListLength ? row : -1;
}

// True where the current tab pages through items with updateKeyInvenTab. In a trade that holds
// only for the first tab of the main panel, not for the second panel.
bool Panel::isTabInven() const {
  if (type == TYPE_SHOP) return typeShop == SHOP_NORMAL && isShopOwnTab();
  if (type == TYPE_COMBINE) return currentTabIndex == 1;
  if (type == TYPE_GIAODICH) return currentTabIndex == 0 && this == GameCanvas::panel.get();
  return (type == TYPE_MAIN && currentTabIndex == INVENTORY_TAB) || (type == TYPE_BODY && currentTabIndex == 0);
}

// Tells whether the selection sits on the sub-tab row. With two or more tabs that is row 0 alone;
// with fewer, any selected row counts.
bool Panel::IsTabOption() const {
  if (size_tab < 1) return false;
  if (currentTabName.size() >= 2) return selected == 0;
  return selected != -1;
}

// Input passes through a chain of stages, and a stage that takes it returns before the later ones
// run. The order is therefore the priority: switch and close buttons, modal prompts, back and
// select keys, tab bar, then the page's own keys.
void Panel::updateKey() {
  // The close button and the back key drop the second panel.
  const auto self = weak_from_this().lock();
  if (isClose || !isShow) return;

  // The client-switch button.
  if (GameCanvas::isPointerHoldIn(GameCanvas::w - kSwitchFromRight, mGraphics::addYWhenOpenKeyBoard + 2, kSwitchSize,
                                  kSwitchSize)) {
    mScreen::keyTouch = 10000;
    GameCanvas::isPointerJustDown = false;
    if (GameCanvas::isPointerClick && GameCanvas::isPointerJustRelease) {
      Management::ChangeTab(kOtherTabIndex);
      SoundMn::gI().buttonClick();
      GameCanvas::clearAllPointerEvent();
      return;
    }
  }

  // The close button.
  const bool closeHit = cmdClose->isPointerPressInside() ||
                        (GameCanvas::isPointerJustRelease &&
                         GameCanvas::isPointerHoldIn(cmdClose->x - 5, cmdClose->y - 5, kCloseHit, kCloseHit));
  if (closeHit) {
    if (isMainTaskTabWithPopUp()) {
      closeTaskPopUp();
    } else {
      // Lifts the isDoneCombine gate tested further down. The close button is handled ahead of
      // that gate, so it still works while the gate holds back other input.
      isDoneCombine = true;
      // The local copy keeps the command alive for the whole call, even if its action replaces or
      // drops the member.
      const auto close = cmdClose;
      close->performAction();
    }
    return;
  }

  // The flag is read from the main panel, not from this one, so an unfinished combine on the main
  // panel also stops the second panel.
  if ((chatTField && chatTField->isShow) || (GameCanvas::panel && !GameCanvas::panel->isDoneCombine) ||
      InfoDlg::isShow) {
    return;
  }
  if (tabIcon && tabIcon->isShow) {
    tabIcon->updateKey();
    return;
  }

  // Back key.
  if (pressed(CK::RIGHT_SOFT)) {
    // From the map, back returns to the main page instead of hiding the panel, and the pass
    // carries on with the new type.
    if (type == TYPE_MAP) {
      setTypeMain();
      cmx = cmtoX = 0;
    } else if (isMainTaskTabWithPopUp()) {
      closeTaskPopUp();
      return;
    } else {
      hide();
      return;
    }
  }

  // Select keys.
  if (pressed(CK::LEFT_SOFT) || pressed(CK::fire())) {
    if (isMainTaskTabWithPopUp()) {
      closeTaskPopUp();
      return;
    }
    if (left && left->idAction >= 1) {
      perform(left->idAction, left->p);
    } else {
      // With no action of its own on the left command, the key uses the countdown that a tapped
      // row uses, with 2 ticks in place of 10.
      waitToPerform = 2;
    }
  }

  // A tap outside the main panel, alone on the screen, closes it.
  if (this == GameCanvas::panel.get() && !GameCanvas::panel2 && GameCanvas::isPointerJustRelease &&
      !GameCanvas::isPointerHoldIn(X, Y, W, H) && !pointerIsDowning) {
    // The pointerIsDowning test above keeps a drag that began in the list and ended outside from
    // closing the panel; updateKeyScrollView still has to finish that drag.
    if (isMainTaskTabWithPopUp()) {
      closeTaskPopUp();
    } else {
      hide();
    }
    return;
  }

  if (!isClanOption) updateKeyInTabBar();

  if ((type == TYPE_MAIN || type == TYPE_BOX || type == TYPE_COMBINE || type == TYPE_PET_MAIN) &&
      GameCanvas::isPointerJustRelease && GameCanvas::isPointerHoldIn(X + 20, Y, W - 40, 50)) {
    Service::gI().chat(kRealmChat);
    // Spends the release so the page's handler below does not take it as well.
    GameCanvas::isPointerJustRelease = false;
  }

  updatePageKeys();

  // Cleared only after the page has read its keys; clearing sooner would leave updatePageKeys
  // nothing to act on, and not clearing would repeat the key on the next pass.
  GameCanvas::clearKeyHold();
  GameCanvas::keyPressed.fill(false);
}

void Panel::updatePageKeys() {
  switch (type) {
    case TYPE_MAIN:
      // The clan keys (tab 3) come with their page.
      if (currentTabIndex == 0) {
        updateKeyQuest();
      } else if (currentTabIndex == INVENTORY_TAB) {
        updateKeyInventory();
      } else if (isTabClans()) {
        // Tested ahead of the index checks, so tab 3 scrolls as a plain list only when it is not
        // the clan tab and there are four main tabs.
        updateKeyClans();
      } else if (currentTabIndex == 2 || currentTabIndex == 4 || (currentTabIndex == 3 && mainTabName.size() == 4)) {
        updateKeyScrollView();
      }
      break;
    case TYPE_BOX:
    case TYPE_BODY: updateKeyInventory(); break;
    case TYPE_COMBINE: updateKeyCombine(); break;
    case TYPE_GIAODICH: updateKeyGiaoDich(); break;
    case TYPE_SHOP:
      if (isTabInven()) {
        updateKeyInventory();
      } else {
        updateKeyScrollView();
      }
      break;
    case TYPE_KIGUI:
    case TYPE_SPEACIALSKILL:
    case TYPE_ZONE:
    case TYPE_MESS:
    case TYPE_ARCHIVEMENT:
    case PLAYER_MENU:
    case TYPE_FRIEND:
    case TYPE_MAPTRANS:
    case TYPE_TOP:
    case TYPE_ENEMY:
    case TYPE_FLAG:
    case TYPE_OPTION:
    case TYPE_ACCOUNT:
    case TYPE_PET_MAIN:
    case TYPE_GAMEINFO:
    case TYPE_GAMEINFOSUB:
    case CustomPanelMenu::TYPE: updateKeyScrollView(); break;
    case TYPE_MAP: updateKeyMap(); break;
    // The upgrade and trade keys come with their pages.
    default: break;
  }
}

void Panel::chatTFUpdateKey() {
  // The prompt's commands may close this panel.
  const auto self = weak_from_this().lock();
  // Holds the field through all three commands, since one of them may clear chatTField.
  const auto tf = chatTField;
  if (!tf) return;
  // The command is taken by value, so it outlives a change its own action makes to the field's
  // left, right or center.
  const auto run = [](std::shared_ptr<Command> c) {
    if (c) c->performAction();
  };
  if (pressed(CK::LEFT_SOFT) || mScreen::getCmdPointerLast(tf->left)) run(tf->left);
  if (pressed(CK::RIGHT_SOFT) || mScreen::getCmdPointerLast(tf->right)) run(tf->right);
  if (pressed(CK::fire()) || mScreen::getCmdPointerLast(tf->center)) run(tf->center);
  if (GameCanvas::keyAsciiPress != 0) {
    tf->keyPressed(GameCanvas::keyAsciiPress);
    // Reset once delivered, or the same character would be typed again on the next pass.
    GameCanvas::keyAsciiPress = 0;
  }
  GameCanvas::clearKeyHold();
  GameCanvas::keyPressed.fill(false);
}

void Panel::updateKeyInTabBar() {
  // A true result from the hook means it has dealt with the tab bar, and nothing below runs.
  if (GameEvents::OnPanelUpdateKeyInTabBar(*this)) return;
  // A finger that is dragging a list must not switch tabs as it crosses the bar.
  if ((scroll && scroll->pointerIsDowning) || pointerIsDowning) return;
  const int tabs = static_cast<int>(currentTabName.size());
  const int before = currentTabIndex;
  // While the sub-tab row is selected, left and right belong to updateKeyInvenTab, which
  // updateKeyInventory calls later in the same pass.
  if (!IsTabOption() && tabs > 0) {
    bool moved = false;
    if (isTabInven() && selected != -1 && (pressed(CK::right()) || pressed(CK::left()))) {
      updateKeyInvenTab();
    } else if (pressed(CK::right())) {
      // Right on the last tab moves the focus to the second panel if this is the main panel and a
      // second one is open; otherwise it wraps to the first tab.
      if (currentTabIndex + 1 < tabs) {
        ++currentTabIndex;
      } else if (GameCanvas::panel2 && this == GameCanvas::panel.get()) {
        GameCanvas::isFocusPanel2 = true;
      } else {
        currentTabIndex = 0;
      }
      moved = true;
    } else if (pressed(CK::left())) {
      // Left on the first tab wraps to the last: with 3 tabs, 0 becomes 2.
      currentTabIndex = currentTabIndex > 0 ? currentTabIndex - 1 : tabs - 1;
      GameCanvas::isFocusPanel2 = false;
      moved = true;
    }
    if (moved) {
      selected = lastSelect[static_cast<size_t>(currentTabIndex)];
      lastTabIndex[static_cast<size_t>(type)] = currentTabIndex;
    }
  }

  // Worked out afresh each pass, so it stays -1 unless the pointer is over a tab.
  keyTouchTab = -1;
  for (int i = 0; i < tabs; ++i) {
    const int x = startTabPos + i * TAB_W;
    if (!GameCanvas::isPointerHoldIn(x, 52, TAB_W - 1, 25)) continue;
    keyTouchTab = i;
    // A finger still resting on the tab only marks it; the switch waits for the release.
    if (!GameCanvas::isPointerJustRelease) break;
    GameCanvas::isPointerJustRelease = false;
    if (i != currentTabIndex) {
      currentTabIndex = i;
      lastTabIndex[static_cast<size_t>(type)] = i;
      // Tapping the tab already open scrolls its list to the top and resets the selection, but not
      // while a fling is running.
      selected = lastSelect[static_cast<size_t>(i)];
    } else if (cmRun == 0) {
      cmtoY = 0;
      selected = noSelection();
    }
    break;
  }

  if (currentTabIndex != before) {
    // With size_tab at 0, IsTabOption reports false, so the old tab's sub-tab row does not carry
    // over into the load.
    size_tab = 0;
    SoundMn::gI().panelClick();
    loadCurrentTab();
    // Set again after the load, so the row remembered for this tab has the last word.
    selected = lastSelect[static_cast<size_t>(currentTabIndex)];
  }
}

void Panel::updateKeyInvenTab() {
  if (selected == -1) return;
  const auto total = [](const Panel& p) {
    const Char& me = *Char::myCharz();
    if (p.isChestSection()) return static_cast<int>(me.arrItemBox.size());
    return static_cast<int>(me.arrItemBody.size() + me.arrItemBag.size());
  };
  // Rounds up, so a part-filled page counts: 45 items at 20 a page give (45 + 19) / 20 = 3, and
  // newSelected runs from 0 to 2. numItem must be above zero.
  const int pages = (total(*this) + numItem - 1) / numItem;
  if (pressed(CK::left())) {
    if (newSelected > 0) {
      --newSelected;
      reloadItemList(false);
    } else if (const auto main = GameCanvas::panel) {
      // Paging left past the first page hands the focus to the main panel, as paging right past
      // the last hands it to the second, each time landing on row 0.
      GameCanvas::isFocusPanel2 = false;
      main->selected = 0;
    }
  } else if (pressed(CK::right())) {
    if (newSelected + 1 < pages) {
      ++newSelected;
      reloadItemList(false);
    } else if (const auto second = GameCanvas::panel2) {
      GameCanvas::isFocusPanel2 = true;
      second->selected = 0;
    }
  }
}

void Panel::updateKeyInventory() {
  if (IsTabOption()) updateKeyInvenTab();
  updateKeyScrollView();
}

void Panel::updateKeyScrollView() {
  // An empty list takes no input at all; the code below relies on at least one row for last to be
  // a valid index.
  if (currentListLength <= 0) return;
  const int last = currentListLength - 1;
  bool moved = false;
  if (pressed(CK::up())) {
    if (type == TYPE_GAMEINFOSUB) {
      // This page moves three rows at a time and stops at either end, where the other lists wrap
      // or turn a page.
      selected = std::max(selected - 3, 0);
    } else {
      --selected;
    }
    // Going above the first row first asks for the previous market page and stays on row 0 if that
    // is granted. Otherwise the selection leaves the rows (-1) when there are sub-tabs or clan
    // options, or wraps to the last row.
    if (selected < 0 && requestMarketPage(-1)) {
      selected = 0;
    } else if (selected < 0) {
      selected = size_tab >= 1 || isClanOption ? -1 : last;
    }
    moved = true;
  } else if (pressed(CK::down())) {
    if (type == TYPE_GAMEINFOSUB) {
      selected = std::min(selected + 3, last);
    } else {
      ++selected;
    }
    if (selected > last) selected = requestMarketPage(1) ? last : 0;
    moved = true;
  }
  if (moved) {
    if (static_cast<size_t>(currentTabIndex) < lastSelect.size()) {
      lastSelect[static_cast<size_t>(currentTabIndex)] = selected;
    }
    cSelected = 0;
    // Puts the selected row near the middle of the view, and sets position and target together so
    // the list jumps there. Row 10 at height 24 in a view of 120 gives 240 - 60 = 180, then
    // clamped.
    cmtoY = cmy = clampScroll(selected * ITEM_HEIGHT - hScroll / 2);
  }

  const int py = GameCanvas::py;
  if (GameCanvas::isPointerDown) {
    if (!pointerIsDowning && GameCanvas::isPointerHoldIn(xScroll, yScroll, wScroll, hScroll)) {
      pointerIsDowning = true;
      // Despite its name this array holds y positions, newest first. Filling it with the starting
      // y makes the first differences zero.
      pointerDownLastX.fill(py);
      pointerDownFirstX = py;
      // Remembers that this press caught a moving list, so its release stops the list without
      // selecting a row. It must be read before cmRun is cleared.
      isDownWhenRunning = cmRun != 0;
      cmRun = 0;
    } else if (pointerIsDowning) {
      justRelease = false;
      ++pointerDownTime;
      if (pointerDownTime >= kLongPress && pointerDownFirstX == py && !isDownWhenRunning) {
        selected = rowAt(cmtoY);
        // Moves the start far away so the long press selects only once, and so the release fails
        // the tap test and takes the long-press branch instead.
        pointerDownFirstX = -1000;
      }
      indexMouse = -1;
      const int dy = py - pointerDownLastX[0];
      if (dy != 0) selected = cSelected = -1;
      pointerDownLastX = {py, pointerDownLastX[0], pointerDownLastX[1]};
      cmtoY = clampScroll(cmtoY - dy);
      // Past either end the list follows at half speed, so a move of 8 shifts it by 4. The target
      // stays clamped while cmy may overshoot, and that overshoot is what the page-turning pull
      // measures.
      cmy -= cmy < 0 || cmy > cmyLim ? dy / 2 : dy;
      const int h = GameCanvas::h;
      wantUpdateList = cmy < (h / 3 - h) / 2;
    }
  }

  // A market list pulled far enough turns its page on release.
  if (pointerIsDowning && GameCanvas::isPointerJustRelease) {
    // Both ends turn at 51 past the limit, since one test includes its bound and the other does
    // not. If no page is granted, the release goes on to the ordinary handling below.
    const int pull = cmy <= -kPullTurn ? -1 : cmy > cmyLim + kPullPast ? 1 : 0;
    if (pull != 0 && requestMarketPage(pull)) {
      GameCanvas::isPointerJustRelease = false;
      pointerIsDowning = false;
      pointerDownTime = 0;
      cmtoY = 0;
      return;
    }
  }
  if (pointerIsDowning && GameCanvas::isPointerJustRelease) {
    justRelease = true;
    GameCanvas::isPointerJustRelease = false;
    if (std::abs(py - pointerDownLastX[0]) <= kTapSlop && std::abs(py - pointerDownFirstX) <= kTapSlop &&
        !isDownWhenRunning) {
      cmRun = 0;
      pointerDownFirstX = -1000;
      cmtoY = cmy;
      selected = rowAt(cmy);
      pointerDownTime = 0;
      waitToPerform = kTapWait;
      SoundMn::gI().panelClick();
    } else if (selected != -1 && pointerDownTime >= kLongPress) {
      pointerDownTime = 0;
      // The row was already chosen while the finger was held, so its action follows after 1 tick.
      waitToPerform = 1;
    } else if (selected == -1 && !isDownWhenRunning) {
      // A list let go beyond its end is sent back by its target; a fling starts only from within
      // the limits.
      if (cmy < 0) {
        cmtoY = 0;
      } else if (cmy > cmyLim) {
        cmtoY = std::max(cmyLim, 0);
      } else {
        // Compares with the oldest of the three kept positions. A finger moving up from 130 to 100
        // gives -30, hence a positive cmRun, the same direction in which an upward drag raises
        // cmy.
        const int d = py - pointerDownLastX[2];
        cmRun = d < -kFlick ? kFling : d > kFlick ? -kFling : 0;
      }
    }
    if (isTabInven() && py < yScroll + kSubTabRow) {
      // Overrides the row picked above, because the sub-tab strip is row 0 however far the list is
      // scrolled.
      selected = 0;
      updateKeyInvenTab();
    }
    pointerIsDowning = false;
    pointerDownTime = 0;
  }
}

void Panel::updateScroolMouse(int delta) {
  // The wheel takes the list it is over (on a panel docked left that is the
  // test on wScroll alone).
  if (GameCanvas::pxMouse < xScroll - 2 || GameCanvas::pxMouse > xScroll + wScroll) return;
  // A drag resets indexMouse to -1, so the next wheel turn starts again from the selected row.
  if (indexMouse == -1) indexMouse = selected;
  if (delta == 0) return;
  indexMouse = std::max(indexMouse - delta, 0);
  // Each wheel step is worth 12 units of scroll: from index 5, a delta of -1 gives 6 and a target
  // of 72. Only the target moves, not the selection.
  cmtoY = clampScroll(indexMouse * 12);
}

}  // namespace CLIENT_NS
