// The upgrade page: the items put on the upgrading NPC, taken from the bag
// (its tab, or the second panel on a screen wide enough for two), and the
// upgrade button that sends them.
#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/net/Service.h"
#include "client/text/mResources.h"
#include "client/ui/Command.h"
#include "client/ui/Image.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/GameScr.h"
#include "client/world/Item.h"
#include "client/world/ItemTemplate.h"
#include "client/world/StaticObj.h"

namespace CLIENT_NS {
namespace {

// Also the ITEM_HEIGHT that setTabCombine sets, so the scroll limit, the painted rows and the
// button row share one height.
constexpr int kCombineRow = 24;
// A list shorter than its area still scrolls this far.
constexpr int kShortListLimit = 9;
constexpr int kButtonRowSelected = 0xF9FF4A;
constexpr int kInfoLine = 14;

}  // namespace

// Opens the page with one tab when the bag fits beside it in a second panel, or with a bag tab
// when it does not. The two flags set last mean that no upgrade is running and no result is held:
// updateCombineEff takes a combineSuccess of -1 as nothing to play.
void Panel::setTypeCombine() {
  type = TYPE_COMBINE;
  // The comparison is strict, so a screen exactly two panels wide still gets the tabbed layout.
  const bool wide = GameCanvas::w > 2 * WIDTH_PANEL;
  tabName[TYPE_COMBINE] = wide ? std::vector<std::vector<std::string>>{mResources::combine}
                               : std::vector<std::vector<std::string>>{mResources::combine, mResources::inventory};
  setType(0);
  if (currentTabIndex == 0) {
    setTabCombine();
  } else {
    setTabInventory(true);
  }
  if (wide) openCombineBag();
  combineSuccess = -1;
  isDoneCombine = true;
}

// Puts a newly built panel into GameCanvas::panel2, replacing whatever was there. endCombineEff
// calls this again after an animation on a wide screen.
void Panel::openCombineBag() {
  auto second = std::make_shared<Panel>();
  GameCanvas::panel2 = second;
  second->tabName[TYPE_BODY] = {{""}};
  second->setTypeBodyOnly();
  second->show();
}

void Panel::setTabCombine() {
  ITEM_HEIGHT = kCombineRow;
  size_tab = 0;
  // The extra row is the upgrade button, whose index equals the number of items. With 3 items
  // there are 4 rows, 96 pixels; an area 80 high then scrolls by 16, while one 150 high gives a
  // negative limit and falls back to 9.
  currentListLength = static_cast<int>(vItemCombine.size()) + 1;
  cmyLim = currentListLength * ITEM_HEIGHT - hScroll;
  if (cmyLim < 0) cmyLim = kShortListLimit;
  // The tab's remembered scroll position may lie past the end once an item has been taken out,
  // hence the clamp to the new limit. A tab with no remembered position starts at 0.
  const int last = static_cast<size_t>(currentTabIndex) < cmyLast.size() ? cmyLast[static_cast<size_t>(currentTabIndex)] : 0;
  cmy = cmtoY = std::clamp(last, 0, cmyLim);
  selected = noSelection();
}

void Panel::updateKeyCombine() {
  if (currentTabIndex != 0) {
    updateKeyInventory();
    return;
  }
  updateKeyScrollView();
  // The pressed look is dropped on each update and set again below by a click on the button row.
  keyTouchCombine = -1;
  if (selected == vItemCombine.size() && GameCanvas::isPointerClick) {
    // The click is used up here, so later code in the same frame does not see it as its own.
    GameCanvas::isPointerClick = false;
    keyTouchCombine = 1;
  }
}

// Rows below the item count open the item's menu, and the row equal to the count sends the
// upgrade. With an empty list the button is row 0, and firing it does nothing.
void Panel::doFireCombine() {
  if (currentTabIndex != 0) {
    doFireInventory();
    return;
  }
  if (selected < 0 || vItemCombine.size() == 0) return;
  if (selected == vItemCombine.size()) {
    keyTouchCombine = -1;
    // The selection is cleared before sending, so firing again without a new choice stops at the
    // check above.
    selected = noSelection();
    InfoDlg::showWait();
    Service::gI().combine(1, vItemCombine);
    return;
  }
  const Panel& main = GameCanvas::panel ? *GameCanvas::panel : *this;
  currItem = main.vItemCombine.elementAt(selected);
  if (!currItem) return;
  MyVector<std::shared_ptr<Command>> list;
  list.addElement(command(mResources::GETOUT, ACTION_COMBINE_GETOUT, currItem));
  startItemMenu(list);
  addItemDetail(currItem);
}

// Puts an item on the page or takes it back. It works on the main panel's list, because the call
// may come from the second panel, which has a list of its own.
void Panel::combineAction(int idAction, const std::any& p) {
  // The pointer form of any_cast gives null on another type instead of throwing, so a missing or
  // empty payload falls back to currItem.
  const auto* carried = std::any_cast<std::shared_ptr<Item>>(&p);
  const auto item = carried && *carried ? *carried : currItem;
  Panel& main = GameCanvas::panel ? *GameCanvas::panel : *this;
  if (!item) return;
  if (idAction == ACTION_USE_FOR_COMBINE) {
    for (const auto& placed : main.vItemCombine) {
      // Duplicates are judged by template id, not by object: two separate bag entries of the same
      // template cannot both be placed.
      if (placed && placed->template_ && item->template_ && placed->template_->id == item->template_->id) {
        GameCanvas::startOKDlg(mResources::already_has_item);
        return;
      }
    }
    // isSelect follows membership in the list, so it has to change together with each add and
    // remove.
    item->isSelect = true;
    main.vItemCombine.addElement(item);
  } else if (idAction == ACTION_COMBINE_GETOUT) {
    item->isSelect = false;
    main.vItemCombine.removeElement(item);
  } else {
    return;
  }
  // The row count and scroll limit come from the list's size, so they are worked out again, but
  // just when the main panel is showing that list.
  if (main.type == TYPE_COMBINE && main.currentTabIndex == 0) main.setTabCombine();
}

// ---- painting ----------------------------------------------------------------------

void Panel::paintCombine(mGraphics& g) {
  const int items = static_cast<int>(vItemCombine.size());
  g.setClip(xScroll, yScroll, wScroll, hScroll);
  if (items == 0) {
    const int lines = static_cast<int>(combineInfo.size());
    // Centres the block of hint lines: 2 lines in an area 100 high start (100 - 28) / 2 = 36
    // pixels down. They are drawn before the translate, so they do not scroll.
    int y = yScroll + (hScroll - lines * kInfoLine) / 2;
    for (const auto& line : combineInfo) {
      drawText(mFont::tahoma_7b_dark, g, line, xScroll + wScroll / 2, y, mFont::CENTER);
      y += kInfoLine;
    }
  }
  g.translate(0, -cmy);
  std::vector<std::shared_ptr<Item>> rows(vItemCombine.begin(), vItemCombine.end());
  for (int r = 0; r < items; ++r) {
    const int y = yScroll + r * ITEM_HEIGHT;
    // Skips rows wholly outside the view. With rows of 24 and cmy at 48, row 0 ends at 24 and is
    // skipped, while row 1 ends exactly at 48 and is still painted.
    if (y + ITEM_HEIGHT < cmy + yScroll || y > cmy + yScroll + hScroll) continue;
    paintItemRow(g, rows[static_cast<size_t>(r)], y, r == selected, true);
  }
  const int y = yScroll + items * ITEM_HEIGHT;
  // With keys the button lights up while its row is selected; on a touch screen it lights up
  // through keyTouchCombine after a click.
  const bool focused = (selected == items && !GameCanvas::isTouch) || keyTouchCombine == 1;
  if (selected == items && !GameCanvas::isTouch) {
    g.setColor(kButtonRowSelected);
    g.fillRect(xScroll, y, wScroll, ITEM_HEIGHT - 1);
  }
  const int cx = xScroll + wScroll / 2;
  const int cy = y + ITEM_HEIGHT / 2;
  g.drawImage(focused ? GameScr::imgLbtnFocus : GameScr::imgLbtn, cx, cy, StaticObj::VCENTER_HCENTER);
  drawText(focused ? mFont::tahoma_7b_green2 : mFont::tahoma_7b_dark, g, mResources::UPGRADE, cx, cy - 5, mFont::CENTER);
  // The scroll offset is undone before the clip is widened, so the full-screen clip and the scroll
  // arrow use plain screen coordinates.
  g.translate(0, cmy);
  g.setClip(0, 0, GameCanvas::w, GameCanvas::h);
  paintScrollArrow(g);
}

// Paints each line centred on one column, the first at height 5 and the next at 19, 33 and so on.
void Panel::paintCombineInfo(mGraphics& g) {
  int y = 5;
  for (const auto& line : combineTopInfo) {
    drawText(mFont::tahoma_7_white, g, line, X + (W - 50) / 2 + 45, y, mFont::CENTER);
    y += kInfoLine;
  }
}

}  // namespace CLIENT_NS
