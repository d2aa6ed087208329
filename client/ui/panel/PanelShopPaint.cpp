// The shop and consignment lists' rows, their prices and the shop strip.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/core/Res.h"
#include "client/text/mResources.h"
#include "client/ui/Image.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/SmallImage.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/Item.h"
#include "client/world/ItemOption.h"
#include "client/world/ItemOptionTemplate.h"
#include "client/world/ItemTemplate.h"
#include "client/world/StaticObj.h"

namespace CLIENT_NS {
namespace {

constexpr int kTextSelected = 0xF9FF4A;
constexpr int kText = 0xE7DFD2;
constexpr int kIconSelected = 0x919600;
constexpr int kIcon = 0x987B55;
constexpr int kIconCell = 24;
constexpr int kTextLeft = 31;
// A market list pulled this far shows the spinner (and turns on release).
constexpr int kPullTurn = 51;
// The bottom test is a strict "more than 50" and the top one "51 or more", so both ends need the
// same pull.
constexpr int kPullPast = 50;
// The "new" marker blinks on these ticks of ten.
constexpr int kNewShown = 6;
// Texts of an option line that carry the expiry themselves.
constexpr std::string_view kExpiryWords[] = {"HSD", "ngày", "Vĩnh viễn"};

// Null for an item without options; the entry itself may be null too, so callers test the result.
std::shared_ptr<ItemOption> firstOption(const Item& item) {
  return item.itemOption.empty() ? nullptr : item.itemOption[0];
}

// The second line: the first option's text with the expiry.
std::string secondLine(const Item& item) {
  std::string option;
  if (const auto o = firstOption(item); o && o->optionTemplate) {
    const int id = o->optionTemplate->id;
    // The two star slot options are left out of the text, so such an item shows its expiry alone
    // or nothing.
    if (id != Item::OPT_STARSLOT && id != Item::OPT_MAXSTARSLOT) option = o->getOptionString();
  }
  const std::string expiry = item.getExpireString();
  if (expiry.empty()) return option;
  if (option.empty()) return "[" + expiry + "]";
  // An option that already speaks of the expiry is shown alone, so that it does not appear twice.
  for (const auto word : kExpiryWords) {
    if (option.find(word) != std::string::npos) return option;
  }
  // An expiry E and an option text T give "[E] T".
  return "[" + expiry + "] " + option;
}

}  // namespace

// Paints one row at a y in list coordinates; paintShop has already shifted the canvas by the
// scroll. The backgrounds come first because the texts and icons are drawn over them.
void Panel::paintShopRow(mGraphics& g, const std::shared_ptr<Item>& item, int y, bool isSelected) {
  // One pixel less than the row height leaves a gap between rows.
  const int h = ITEM_HEIGHT - 1;
  g.setColor(isSelected ? kTextSelected : kText);
  g.fillRect(xScroll + kIconCell + 2, y, wScroll - kIconCell - 2, h);
  g.setColor(isSelected ? kIconSelected : kIcon);
  g.fillRect(xScroll, y, kIconCell, h);
  // An empty row keeps its background but gets no content.
  if (!item || !item->template_) return;
  const bool kigui = typeShop == SHOP_KIGUI;
  const bool market = kigui && type == TYPE_SHOP && currentTabIndex < KIGUI_MARKET_TABS;
  // True for the separate consignment panel and for the market's own tab, where buyType selects
  // the price layout.
  const bool ownList = kigui && (type == TYPE_KIGUI || currentTabIndex == KIGUI_OWN_TAB);
  // The player's own offers stand out in green among the market's, on the main panel only.
  const auto font = market && item->isMe && this == GameCanvas::panel.get() ? mFont::tahoma_7b_green : itemNameFont(*item);
  drawText(font, g, item->template_->name + itemLevelSuffix(*item), xScroll + kTextLeft, y + 1, mFont::LEFT);
  // A sold consignment has no second line.
  if (!kigui || item->buyType <= 1) {
    // A negative compare turns the line red, except for hair items, which stay blue.
    const bool worse = item->compare < 0 && item->template_->type != Item::TYPE_HAIR;
    drawText(worse ? mFont::tahoma_7_red : mFont::tahoma_7_blue, g, secondLine(*item), xScroll + kTextLeft, y + 11,
         mFont::LEFT);
  }

  const int right = xScroll + wScroll;
  // Prices end 15 pixels from the right edge, leaving room for the currency icon centred 7 pixels
  // from it.
  const int numberX = right - 15;
  const int iconX = right - 7;
  // Captures kigui, so the market and consignment lists use formatNumber2 and the other shops
  // formatNumber.
  const auto format = [&](int64_t n) { return kigui ? Res::formatNumber2(n) : Res::formatNumber(n); };
  if (ownList && item->buyType == 1) {
    drawText(mFont::tahoma_7_green, g, mResources::dangban.value_or(""), numberX, y + 1, mFont::RIGHT);
    drawText(mFont::tahoma_7b_yellow, g, format(item->buyCoin), numberX, y + 12, mFont::RIGHT);
    g.drawImage(imgXu, iconX, y + 18, StaticObj::VCENTER_HCENTER);
  } else if (ownList && item->buyType == 2) {
    // A sold row shows both amounts, coin above and gold below, even when one of them is 0.
    drawText(mFont::tahoma_7b_blue, g, mResources::daban.value_or(""), numberX - 30, y + 1, mFont::RIGHT);
    g.drawImage(imgXu, iconX, y + 7, StaticObj::VCENTER_HCENTER);
    drawText(mFont::tahoma_7b_yellow, g, format(item->buyCoin), numberX, y + 1, mFont::RIGHT);
    g.drawImage(imgLuongKhoa, iconX, y + 18, StaticObj::VCENTER_HCENTER);
    drawText(mFont::tahoma_7b_red, g, format(item->buyGold), numberX, y + 12, mFont::RIGHT);
  } else if (item->buySpec >= 1) {
    SmallImage::drawSmallImage(g, item->iconSpec, iconX, y + 9, mGraphics::TRANS_NONE, StaticObj::VCENTER_HCENTER);
    drawText(mFont::tahoma_7b_blue, g, Res::formatNumber(item->buySpec), numberX, y + 1, mFont::RIGHT);
  } else if (kigui || item->powerRequire == 0) {
    // No price is 0 in a shop and -1 on the market.
    const bool coin = item->buyCoin > 0;
    const bool gem = item->buyGold > 0;
    // Two prices take the upper and lower line. A single one always takes the upper, whichever
    // currency it is.
    if (coin && gem) {
      g.drawImage(imgXu, iconX, y + 7, StaticObj::VCENTER_HCENTER);
      drawText(mFont::tahoma_7b_yellow, g, format(item->buyCoin), numberX, y + 1, mFont::RIGHT);
      g.drawImage(imgLuong, iconX, y + 18, StaticObj::VCENTER_HCENTER);
      drawText(mFont::tahoma_7b_green, g, format(item->buyGold), numberX, y + 12, mFont::RIGHT);
    } else if (coin) {
      g.drawImage(imgXu, iconX, y + 7, StaticObj::VCENTER_HCENTER);
      drawText(mFont::tahoma_7b_yellow, g, format(item->buyCoin), numberX, y + 1, mFont::RIGHT);
    } else if (gem) {
      g.drawImage(imgLuong, iconX, y + 7, StaticObj::VCENTER_HCENTER);
      drawText(mFont::tahoma_7b_green, g, format(item->buyGold), numberX, y + 1, mFont::RIGHT);
    }
  }

  const int centreX = xScroll + kIconCell / 2;
  SmallImage::drawSmallImage(g, item->template_->iconID, centreX, y + h / 2, mGraphics::TRANS_NONE,
                             StaticObj::VCENTER_HCENTER);
  if (item->quantity > 1) {
    drawText(mFont::tahoma_7_yellow, g, std::to_string(item->quantity), xScroll + kIconCell, y + h - 10, mFont::RIGHT);
  }
  // Shown on ticks 6 to 9 of every ten, so it is visible 4 ticks in 10.
  if (item->newItem && GameCanvas::gameTick % 10 >= kNewShown) {
    g.drawImage(imgNew, centreX, y + 19, StaticObj::VCENTER_HCENTER);
  }
}

void Panel::paintShop(mGraphics& g) {
  if (isTabInven()) {
    paintInventory(g);
    return;
  }
  const bool market = type == TYPE_SHOP && typeShop == SHOP_KIGUI && currentTabIndex < KIGUI_MARKET_TABS;
  // The same choice of list as in setTabShop, so the rows painted are those the scroll limit was
  // computed for.
  const auto& list = shopList(type == TYPE_KIGUI ? KIGUI_OWN_TAB : currentTabIndex);
  g.setClip(xScroll, yScroll, wScroll, hScroll);
  if (market && GameCanvas::isTouch) {
    const int centre = xScroll + wScroll / 2;
    // Pulling the top down makes cmy negative: -20 shows the hint text, -51 the spinner. The
    // bottom mirrors this past cmyLim.
    if (cmy <= -kPullTurn) {
      GameCanvas::paintShukiren(centre, yScroll + 30, g);
    } else if (cmy < 0) {
      drawText(mFont::tahoma_7_grey, g, mResources::getDown.value_or(""), centre, yScroll + 15, mFont::CENTER);
    } else if (cmy > cmyLim + kPullPast) {
      GameCanvas::paintShukiren(centre, yScroll + hScroll - 30, g);
    } else if (cmy > cmyLim) {
      drawText(mFont::tahoma_7_grey, g, mResources::getUp.value_or(""), centre, yScroll + hScroll - 25, mFont::CENTER);
    }
  }
  if (market && list.empty()) {
    drawText(mFont::tahoma_7_grey, g, mResources::notYetSell.value_or(""), xScroll + wScroll / 2,
         yScroll + hScroll / 2 - 10, mFont::CENTER);
  }
  // Rows are placed by their index alone, and this shift moves them by the scroll offset. The
  // hints above are drawn before it so that they stay fixed in the view.
  g.translate(0, -cmy);
  // currentListLength dates from the last tab load and the list may have changed since, so both
  // bounds are checked.
  for (int r = 0; r < currentListLength && static_cast<size_t>(r) < list.size(); ++r) {
    const int y = yScroll + r * ITEM_HEIGHT;
    // Skips rows wholly above or below the view; partly visible ones are painted and cut by the
    // clip.
    if (y + ITEM_HEIGHT < cmy + yScroll || y > cmy + yScroll + hScroll) continue;
    paintShopRow(g, list[static_cast<size_t>(r)], y, r == selected);
  }
  // Undoes the shift before the clip is widened, so the scroll arrow is drawn in screen
  // coordinates.
  g.translate(0, cmy);
  g.setClip(0, 0, GameCanvas::w, GameCanvas::h);
  paintScrollArrow(g);
}

void Panel::paintShopInfo(mGraphics& g) {
  const bool kigui = typeShop == SHOP_KIGUI;
  const bool market = kigui && type == TYPE_SHOP && currentTabIndex < KIGUI_MARKET_TABS;
  const int tab = currentTabIndex;
  // Pages are stored from 0 and shown from 1, so page 0 of 3 reads "1/3".
  const std::string pageLine = mResources::page.value_or("") + " " + std::to_string(shopPage(tab) + 1) + "/" +
                               std::to_string(shopPages(tab));
  const auto& list = shopList(type == TYPE_KIGUI ? KIGUI_OWN_TAB : currentTabIndex);
  const auto item = selected >= 0 && static_cast<size_t>(selected) < list.size() ? list[static_cast<size_t>(selected)]
                                                                                   : nullptr;
  if (!item || !item->template_) {
    // The market's greeting starts higher to make room for a third line: 5, 17 and 29, against 14
    // and 26 elsewhere.
    const int top = kigui ? 5 : 14;
    drawText(mFont::tahoma_7_white, g, mResources::say_hello, X + 60, top, mFont::LEFT);
    drawText(mFont::tahoma_7_white, g, strWantToBuy, X + 60, top + 12, mFont::LEFT);
    if (kigui) drawText(mFont::tahoma_7_white, g, pageLine, X + 60, 29, mFont::LEFT);
    return;
  }
  if (market && this == GameCanvas::panel.get()) drawText(mFont::tahoma_7b_white, g, pageLine, X + 55, 4, mFont::LEFT);
  drawText(mFont::tahoma_7b_white, g, item->template_->name, X + 55, 24, mFont::LEFT);
  std::string require = mResources::pow_request + ": " + Res::formatNumber(item->template_->strRequire);
  if (const std::string expiry = item->getExpireString(); !expiry.empty()) require += " - " + expiry;
  // Yellow warns that the player's power is below the requirement; reaching it exactly counts as
  // enough.
  const bool weak = Char::myCharz()->cPower < item->template_->strRequire;
  drawText(weak ? mFont::tahoma_7_yellow : mFont::tahoma_7_green, g, require, X + 55, 35, mFont::LEFT);
}

}  // namespace CLIENT_NS
