// The shop page and the consignment market: the openers, the tab loaders,
// the row menus of buying, selling and consigning, their prompts and
// requests, the market's page turns and the sale confirmation.
//
// An ordinary shop's last tab is the bag (to sell), the market's last tab
// the own consignments, both only while no second panel exists; with one,
// and in the other kinds of shop, every tab is a shop list.
#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/core/Res.h"
#include "client/net/Service.h"
#include "client/text/mResources.h"
#include "client/ui/Command.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/InputDlg.h"
#include "client/ui/MsgDlg.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/TField.h"
#include "client/world/Char.h"
#include "client/world/Item.h"
#include "client/world/ItemTemplate.h"
#include "platform/Text.h"

namespace CLIENT_NS {
namespace {

// Both tab loaders copy this into ITEM_HEIGHT, from which scroll limits and row positions are
// worked out.
constexpr int kShopRow = 24;
// Options that keep an item off one currency of the market.
constexpr int kNoRubiesOption = 86;    // no consigning for rubies
constexpr int kNoGoldBarsOption = 87;  // no consigning for gold bars
// Consignment states of an own item (buyType).
constexpr int kFreeToConsign = 0;
constexpr int kOnSale = 1;
constexpr int kSold = 2;
// Kinds of Service::buyItem.
constexpr int kBuyCoin = 0, kBuyGold = 1, kBuyAll = 2, kBuySpec = 3;
// Actions of Service::kigui.
constexpr int kConsign = 0, kWithdraw = 1, kCollect = 2, kBuyOffer = 3, kPage = 4, kUpTop = 5;
// Prompts take at most this many digits.
constexpr int kPromptDigits = 9;
// Used only when mResources::notiRuby is empty. It tells the player that a sale pays in Hồng Ngọc
// and asks whether to go on.
constexpr const char* kRubyNotice =
    "Khi bán thành công sẽ nhận lại Hồng Ngọc không phải Ngọc, bạn có muốn tiếp tục kí gửi?";

// shopList returns a reference, so an out-of-range tab needs an empty list that outlives the call.
const std::vector<std::shared_ptr<Item>> kNoItems;

// The pointer form of any_cast gives null instead of throwing when the payload is missing or of
// another type, such as a SaleConfirm.
std::shared_ptr<Item> carriedItem(const std::any& p) {
  const auto* item = std::any_cast<std::shared_ptr<Item>>(&p);
  return item ? *item : nullptr;
}

// Gives -1 when there is no item or no template, so callers may pass a null item.
int templateId(const std::shared_ptr<Item>& item) { return item && item->template_ ? item->template_->id : -1; }

std::string priceCaption(int64_t price, const std::string& currency) {
  return mResources::buy_with + "\n" + Res::formatNumber2(price) + "\n" + currency;
}

// Gives an empty string while no input dialog has been created yet.
std::string typedText() { return GameCanvas::inputDlg ? GameCanvas::inputDlg->tfInput->getText() : std::string(); }

// Empty when the text does not parse as an int. The prompt answers treat that like an out-of-range
// number.
std::optional<int> typedNumber() { return platform::text::parseInt<int>(typedText(), platform::text::kTyped); }

}  // namespace

// ---- page counters -----------------------------------------------------------------

int Panel::shopPage(int tab) const {
  // Pages count from 0; a tab with no recorded page is on page 0.
  return tab >= 0 && static_cast<size_t>(tab) < currPageShop.size() ? currPageShop[static_cast<size_t>(tab)] : 0;
}

// An unrecorded tab counts as having one page, which requestMarketPage takes as nothing to turn.
int Panel::shopPages(int tab) const {
  return tab >= 0 && static_cast<size_t>(tab) < maxPageShop.size() ? maxPageShop[static_cast<size_t>(tab)] : 1;
}

// Records a tab's page and page count, growing both lists as needed. Setting tab 2 first leaves
// tabs 0 and 1 at page 0 of 1.
void Panel::setShopPage(int tab, int page, int pages) {
  // A negative tab would turn into a huge size_t below, and the resize would fail.
  if (tab < 0) return;
  const size_t t = static_cast<size_t>(tab);
  if (currPageShop.size() <= t) currPageShop.resize(t + 1, 0);
  if (maxPageShop.size() <= t) maxPageShop.resize(t + 1, 1);
  currPageShop[t] = page;
  maxPageShop[t] = pages;
}

// ---- openers and tabs --------------------------------------------------------------

void Panel::setTypeShop(int kind) {
  type = TYPE_SHOP;
  setType(0);
  typeShop = kind;
  // setTabShop picks the list and the remembered scroll by this index, so it is reset first.
  currentTabIndex = 0;
  setTabShop();
}

// Opens the own consignments as a panel of their own. With TYPE_KIGUI the list code reads
// KIGUI_OWN_TAB whatever the tab index is.
void Panel::setTypeKiGuiOnly() {
  type = TYPE_KIGUI;
  setType(1);
  typeShop = SHOP_KIGUI;
  currentTabIndex = 0;
  setTabKiGui();
}

bool Panel::isShopOwnTab() const {
  const int tabs = static_cast<int>(currentTabName.size());
  // With four tabs only index 3 qualifies. The tabs > 0 test keeps an index of -1 from matching
  // when there are no tabs.
  return !GameCanvas::panel2 && tabs > 0 && currentTabIndex == tabs - 1;
}

// The reference points into the player's own arrItemShop, so it must not be held across a change
// of that list.
const std::vector<std::shared_ptr<Item>>& Panel::shopList(int tab) const {
  const auto& shops = Char::myCharz()->arrItemShop;
  return tab >= 0 && static_cast<size_t>(tab) < shops.size() ? shops[static_cast<size_t>(tab)] : kNoItems;
}

void Panel::setTabShop() {
  ITEM_HEIGHT = kShopRow;
  // The bag tab has its own loader, and nothing below applies to it.
  if (isTabInven()) {
    setTabInventory(true);
    return;
  }
  size_tab = 0;
  currentListLength = static_cast<int>(shopList(type == TYPE_KIGUI ? KIGUI_OWN_TAB : currentTabIndex).size());
  // The furthest scroll offset. With a 180-pixel view, 20 rows give 480 - 180 = 300, while 5 rows
  // would give -60 and so become 0.
  cmyLim = std::max(currentListLength * ITEM_HEIGHT - hScroll, 0);
  const int last = static_cast<size_t>(currentTabIndex) < cmyLast.size() ? cmyLast[static_cast<size_t>(currentTabIndex)] : 0;
  // The remembered offset may come from a longer list, so it is clamped to the present one.
  // Position and target get the same value, so the two start out equal.
  cmy = cmtoY = std::clamp(last, 0, cmyLim);
  selected = noSelection();
}

// Same steps as setTabShop, but with no bag branch and always on the own consignments.
void Panel::setTabKiGui() {
  ITEM_HEIGHT = kShopRow;
  size_tab = 0;
  currentListLength = static_cast<int>(shopList(KIGUI_OWN_TAB).size());
  cmyLim = std::max(currentListLength * ITEM_HEIGHT - hScroll, 0);
  const int last = static_cast<size_t>(currentTabIndex) < cmyLast.size() ? cmyLast[static_cast<size_t>(currentTabIndex)] : 0;
  cmy = cmtoY = std::clamp(last, 0, cmyLim);
  selected = noSelection();
}

// ---- the row action ----------------------------------------------------------------

void Panel::doFireShop() {
  // Cleared first because shopAction falls back to currItem. After an early return no earlier
  // row's item can be acted on.
  currItem.reset();
  if (selected < 0) return;
  MyVector<std::shared_ptr<Command>> list;
  std::shared_ptr<Item> item;
  // Only ordinary shops and the market have an own-items tab; every tab of
  // the other kinds is a shop list.
  const bool ownTab = isShopOwnTab() && (typeShop == SHOP_NORMAL || typeShop == SHOP_KIGUI);
  // A TYPE_KIGUI panel holds own consignments even where isShopOwnTab says no, so it is excluded
  // by type.
  const bool shopSection = type != TYPE_KIGUI && !ownTab;
  if (shopSection) {
    const auto& shop = shopList(currentTabIndex);
    // The selection can lie past the end of the list, and that is treated like an empty row.
    item = static_cast<size_t>(selected) < shop.size() ? shop[static_cast<size_t>(selected)] : nullptr;
    if (!item) {
      cp.reset();
      return;
    }
    // A special price is tested before the kind of shop. Below 1 it adds no command, but the
    // item's details still open.
    if (item->isBuySpec) {
      if (item->buySpec >= 1) {
        list.addElement(command(mResources::buy_with + "\n" + Res::formatNumber2(item->buySpec), ACTION_BUY_SPEC, item));
      }
    } else if (typeShop == SHOP_BOX) {
      // These three actions send the selected row number, not the item's template id.
      list.addElement(command(mResources::receive_upper, ACTION_BOX_RECEIVE, item));
      list.addElement(command(mResources::DELETE, ACTION_BOX_DELETE, item));
      list.addElement(command(mResources::receive_all, ACTION_BOX_RECEIVE_ALL, item));
    } else if (item->buyCoin == 0 && item->buyGold == 0) {
      // With both prices 0 the item is either learnt for potential or free. Market offers mark a
      // missing price with -1, so one with a single price does not land here.
      if (item->powerRequire != 0) {
        list.addElement(command(mResources::learn_with + "\n" + Res::formatNumber(item->powerRequire) + " \n" +
                                    mResources::potential,
                                ACTION_LEARN, item));
      } else {
        // A free item goes out as an ordinary coin purchase.
        list.addElement(command(mResources::receive_upper + mResources::free, ACTION_BUY_COIN, item));
      }
    } else if (typeShop == SHOP_KIGUI) {
      // An offer can carry either price or both, and each one present gets its own button.
      if (item->buyCoin != -1) {
        list.addElement(command(priceCaption(item->buyCoin, mResources::XU), ACTION_KIGUI_BUY_COIN, item));
      }
      if (item->buyGold != -1) {
        list.addElement(command(priceCaption(item->buyGold, mResources::LUONG), ACTION_KIGUI_BUY_GOLD, item));
      }
    } else {
      // This kind of shop borrows the box actions because they send the row number with the same
      // coin and gold kinds. ACTION_BUY_COIN would send the template id instead.
      const bool byRow = typeShop == SHOP_BY_ROW;
      if (item->buyCoin >= 1) {
        list.addElement(
            command(priceCaption(item->buyCoin, mResources::XU), byRow ? ACTION_BOX_RECEIVE : ACTION_BUY_COIN, item));
      }
      if (item->buyGold >= 1) {
        list.addElement(
            command(priceCaption(item->buyGold, mResources::LUONG), byRow ? ACTION_BOX_DELETE : ACTION_BUY_GOLD, item));
      }
    }
  } else if (typeShop == SHOP_NORMAL) {
    // Row 0 of the bag tab is not an item. Firing it passes the count of worn and bag entries to
    // setNewSelected and opens no menu.
    if (selected == 0) {
      const Char& me = *Char::myCharz();
      setNewSelected(static_cast<int>(me.arrItemBody.size() + me.arrItemBag.size()), false);
      return;
    }
    item = bagEntry(selectedEntry());
    if (item) list.addElement(command(mResources::SALE, ACTION_SALE, item));
  } else {
    const auto& own = shopList(type == TYPE_KIGUI ? KIGUI_OWN_TAB : currentTabIndex);
    item = static_cast<size_t>(selected) < own.size() ? own[static_cast<size_t>(selected)] : nullptr;
    if (item) {
      // The consignment's state decides the menu: collect when sold, withdraw or move up when on
      // sale, and offer when free. An item with both blocking options gets no consign command.
      switch (item->buyType) {
        case kSold: list.addElement(command(mResources::nhantien.value_or(""), ACTION_KIGUI_COLLECT, item)); break;
        case kOnSale:
          list.addElement(command(mResources::huykigui.value_or(""), ACTION_KIGUI_CANCEL, item));
          list.addElement(command(mResources::upTop.value_or(""), ACTION_KIGUI_UP_TOP, item));
          break;
        case kFreeToConsign:
          if (!item->isHaveOption(kNoGoldBarsOption)) {
            list.addElement(command(mResources::kiguiXu.value_or(""), ACTION_KIGUI_XU, item));
          }
          if (!item->isHaveOption(kNoRubiesOption)) {
            list.addElement(command(mResources::kiguiLuong.value_or(""), ACTION_KIGUI_LUONG, item));
          }
          break;
        default: break;
      }
    }
  }
  if (!item) {
    cp.reset();
    return;
  }
  // Stored before the menu opens, since later dialog commands carry no item and rely on currItem.
  currItem = item;
  Char::myCharz()->setPartTemp(item->headTemp, item->bodyTemp, item->legTemp, item->bagTemp);
  startItemMenu(list);
  addItemDetail(currItem);
}

// ---- actions -----------------------------------------------------------------------

void Panel::saleRequest(int saleType, const std::string& info, int id) {
  // The YES command carries the sale's type and id, and ACTION_CONFIRM_SALE unpacks them. The sale
  // therefore does not depend on what is selected by then.
  GameCanvas::startYesNoDlg(info, command(mResources::YES, ACTION_CONFIRM_SALE, SaleConfirm{saleType, id}),
                            command(mResources::NO, ACTION_CLOSE_DIALOG));
}

// Runs in two stages. The first switch takes actions that need no item or check for themselves;
// the second needs an item and ends in one shared wait notice.
void Panel::shopAction(int idAction, const std::any& p) {
  Service& service = Service::gI();
  const auto carried = carriedItem(p);
  // The item attached to the command wins. currItem serves commands that were built without one.
  const auto item = carried ? carried : currItem;
  switch (idAction) {
    case ACTION_BUY_COIN: service.buyItem(kBuyCoin, templateId(item), 0); return;
    case ACTION_BUY_GOLD:
      if (GameCanvas::msgdlg) GameCanvas::msgdlg->pleasewait();
      service.buyItem(kBuyGold, templateId(item), 0);
      return;
    case ACTION_LEARN:
    case ACTION_BUY_SPEC: service.buyItem(kBuySpec, templateId(item), 0); return;
    case ACTION_SALE: {
      GameCanvas::endDlg();
      // Row 0 is no item, and the list may have shrunk since the menu opened.
      if (selected < 1 || selected >= currentListLength) return;
      const int k = selectedEntry();
      // Entries count worn items first, then the bag. With 10 worn slots, entry 13 is bag slot 3,
      // which is why worn is subtracted in the bag case.
      const int worn = static_cast<int>(Char::myCharz()->arrItemBody.size());
      if (GetInventorySelect_isbody(selected, newSelected, Char::myCharz()->arrItemBody)) {
        service.saleItem(0, 0, k);
      } else {
        service.saleItem(0, 1, k - worn);
      }
      return;
    }
    case ACTION_CONFIRM_SALE:
      GameCanvas::endDlg();
      // The leading 1 marks the confirmed sale, where ACTION_SALE sent 0. A payload of another
      // type sends nothing.
      if (const auto* sale = std::any_cast<SaleConfirm>(&p)) service.saleItem(1, sale->type, sale->id);
      return;
    case ACTION_BOX_RECEIVE: service.buyItem(kBuyCoin, selected, 0); return;
    case ACTION_BOX_DELETE: service.buyItem(kBuyGold, selected, 0); return;
    case ACTION_BOX_RECEIVE_ALL: service.buyItem(kBuyAll, selected, 0); return;
    case ACTION_KIGUI_XU:
    case ACTION_KIGUI_LUONG: openKiguiPrompt(idAction, p); return;
    case ACTION_KIGUI_XU_QUANTITY:
    case ACTION_KIGUI_XU_PRICE:
    case ACTION_KIGUI_LUONG_QUANTITY:
    case ACTION_KIGUI_LUONG_PRICE: kiguiPromptAnswer(idAction); return;
    case ACTION_RUBY_ONE:
    case ACTION_RUBY_MANY:
      GameCanvas::endDlg();
      if (currItem) {
        // quantilyToBuy was set by the quantity prompt, or to 1 for a single piece.
        const int quantity = idAction == ACTION_RUBY_ONE ? 1 : std::max(1, currItem->quantilyToBuy);
        // The third argument is the currency: 1 for rubies here, 0 for gold bars in
        // kiguiPromptAnswer.
        service.kigui(kConsign, currItem->itemId, 1, currItem->buyRuby, quantity);
        InfoDlg::showWait();
      }
      return;
    case ACTION_RUBY_NO:
      if (chatTField) chatTField->close();
      GameCanvas::endDlg();
      return;
    default: break;
  }
  // Everything below reads the item's id or price.
  if (!item) return;
  switch (idAction) {
    case ACTION_KIGUI_CANCEL: service.kigui(kWithdraw, item->itemId, -1, -1, -1); break;
    case ACTION_KIGUI_COLLECT: service.kigui(kCollect, item->itemId, -1, -1, -1); break;
    // The price shown goes along with the request, after the currency: 0 for coin, 1 for gold.
    case ACTION_KIGUI_BUY_COIN: service.kigui(kBuyOffer, item->itemId, 0, item->buyCoin, -1); break;
    case ACTION_KIGUI_BUY_GOLD: service.kigui(kBuyOffer, item->itemId, 1, item->buyGold, -1); break;
    case ACTION_KIGUI_UP_TOP: service.kigui(kUpTop, item->itemId, -1, -1, -1); break;
    // Returns instead of breaking, so an unknown action does not raise a wait notice that no
    // request would answer.
    default: return;
  }
  InfoDlg::showWait();
}

// First step of consigning: quantity, then price, then for rubies a yes or no question, then the
// request. A single piece skips the quantity. Each answer comes back through shopAction.
void Panel::openKiguiPrompt(int idAction, const std::any& p) {
  // The prompt's OK command carries no item, so the answer finds it in currItem.
  if (const auto item = carriedItem(p)) currItem = item;
  const auto item = currItem;
  if (!item || !item->template_) return;
  const bool gold = idAction == ACTION_KIGUI_XU;
  GameCanvas::clearAllPointerEvent();
  GameCanvas::clearKeyPressed();
  if (!GameCanvas::inputDlg) GameCanvas::inputDlg = std::make_shared<InputDlg>();
  const std::string caption = mResources::OK.empty() ? std::string("OK") : mResources::OK;
  int next = 0;
  std::string title;
  if (item->quantity < 2) {
    // Also overwrites an amount left on the item by an earlier prompt.
    item->quantilyToBuy = 1;
    next = gold ? ACTION_KIGUI_XU_PRICE : ACTION_KIGUI_LUONG_PRICE;
    title = gold ? "Nhập giá bán bằng vàng (Thỏi vàng):" : "Nhập giá bán bằng ngọc (Hồng ngọc):";
  } else {
    next = gold ? ACTION_KIGUI_XU_QUANTITY : ACTION_KIGUI_LUONG_QUANTITY;
    title = "Nhập số lượng " + item->template_->name + " muốn bán (1 - " + std::to_string(item->quantity) + "):";
  }
  GameCanvas::inputDlg->show(title, command(caption, next), TField::INPUT_TYPE_NUMERIC);
  // Nine digits reach 999,999,999 at most, which still fits the int that typedNumber parses.
  GameCanvas::inputDlg->tfInput->maxTextLenght = kPromptDigits;
}

void Panel::kiguiPromptAnswer(int idAction) {
  const auto item = currItem;
  // Read while the prompt is still up, before endDlg closes it.
  const auto number = typedNumber();
  GameCanvas::endDlg();
  if (!item) return;
  switch (idAction) {
    case ACTION_KIGUI_XU_QUANTITY:
    case ACTION_KIGUI_LUONG_QUANTITY: {
      // With 5 pieces, 1 to 5 pass; 0, 6 and an empty field get the error. The prompt is already
      // closed by then, so the player starts again from the menu.
      if (!number || *number < 1 || *number > item->quantity) {
        GameCanvas::startOKDlg(mResources::input_quantity_wrong);
        return;
      }
      // Kept on the item because the price prompt's answer arrives as a separate action.
      item->quantilyToBuy = *number;
      const bool gold = idAction == ACTION_KIGUI_XU_QUANTITY;
      if (!GameCanvas::inputDlg) GameCanvas::inputDlg = std::make_shared<InputDlg>();
      const std::string caption = mResources::OK.empty() ? std::string("OK") : mResources::OK;
      GameCanvas::inputDlg->show(gold ? "Nhập giá bán bằng vàng (Thỏi vàng):" : "Nhập giá bán bằng ngọc (Hồng ngọc):",
                                 command(caption, gold ? ACTION_KIGUI_XU_PRICE : ACTION_KIGUI_LUONG_PRICE),
                                 TField::INPUT_TYPE_NUMERIC);
      GameCanvas::inputDlg->tfInput->maxTextLenght = kPromptDigits;
      return;
    }
    case ACTION_KIGUI_XU_PRICE:
      if (!number || *number <= 0) {
        GameCanvas::startOKDlg(mResources::input_money_wrong);
        return;
      }
      // A gold bar price is sent at once, while a ruby price first goes through the notice below.
      Service::gI().kigui(kConsign, item->itemId, 0, *number, std::max(1, item->quantilyToBuy));
      InfoDlg::showWait();
      return;
    case ACTION_KIGUI_LUONG_PRICE: {
      if (!number || *number <= 0) {
        GameCanvas::startOKDlg(mResources::input_money_wrong);
        return;
      }
      // The question's commands carry no price, so ACTION_RUBY_ONE and ACTION_RUBY_MANY read it
      // from the item.
      item->buyRuby = *number;
      const std::string notice = mResources::notiRuby.empty() ? std::string(kRubyNotice) : mResources::notiRuby;
      GameCanvas::startYesNoDlg(notice,
                                command(mResources::YES, item->quantilyToBuy <= 1 ? ACTION_RUBY_ONE : ACTION_RUBY_MANY),
                                command(mResources::NO, ACTION_RUBY_NO));
      return;
    }
    default: return;
  }
}

// ---- market pages ------------------------------------------------------------------

bool Panel::requestMarketPage(int step) {
  // Only the main panel turns pages, and only while it shows the market. False tells the caller
  // that no request was sent.
  if (this != GameCanvas::panel.get() || type != TYPE_SHOP || typeShop != SHOP_KIGUI) return false;
  const int tab = currentTabIndex;
  // The own consignments are not paged, and the index must also name an existing tab.
  if (tab < 0 || tab >= KIGUI_MARKET_TABS || tab >= static_cast<int>(currentTabName.size())) return false;
  const int pages = shopPages(tab);
  if (pages < 2) return false;
  // Turning wraps at both ends. With 3 pages, a step of +1 from page 2 gives 3 and becomes 0; -1
  // from page 0 becomes 2.
  int page = shopPage(tab) + step;
  if (page < 0) page = pages - 1;
  if (page >= pages) page = 0;
  InfoDlg::showWait();
  // Only asks for the page. The stored page number stays as it is here and changes through
  // setShopPage.
  Service::gI().kigui(kPage, -1, tab, page, -1);
  return true;
}

}  // namespace CLIENT_NS
