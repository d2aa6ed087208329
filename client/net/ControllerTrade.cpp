// Shops, the sale confirmation, trading with another player and the upgrade
// page. Each message is read whole before anything changes, so a short or
// inconsistent one leaves the open page as it was.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/net/Cmd.h"
#include "client/net/ControllerRoutes.h"
#include "client/net/ItemRecord.h"
#include "client/net/Message.h"
#include "client/net/Service.h"
#include "client/net/myReader.h"
#include "client/text/mResources.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/InfoMe.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/mFont.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/Item.h"
#include "client/world/ItemOption.h"
#include "client/world/ItemTemplates.h"
#include "client/world/Npc.h"
#include "platform/GameError.h"
#include "platform/Text.h"

namespace CLIENT_NS {

namespace {

using Table = MessageRoute::Table;

// Smallest sizes on the wire, for count checks.
constexpr int kTabBytes = 3;        // UTF caption, ubyte items
constexpr int kTradeItemBytes = 7;  // short template, int quantity, ubyte options
constexpr int kBagIndexBytes = 1;
// The item's fixed part after its template, by shop kind, and the common
// tail (options count, new, has-part).
constexpr int kKiguiItemBytes = 16;
// A short icon and an int price.
constexpr int kSpecItemBytes = 6;
// An int quantity.
constexpr int kBoxItemBytes = 4;
// Two int prices and a long power requirement: 4 + 4 + 8.
constexpr int kShopItemBytes = 16;
constexpr int kItemTailBytes = 3;

// Trade actions.
constexpr int kInvite = 0, kOpen = 1, kTakenBack = 2, kPartnerOffer = 6, kEnded = 7;
// Upgrade actions: the page, the placed items, then the results; the
// animation kind of each result action.
constexpr int kCombinePage = 0, kCombinePlace = 1, kFirstResult = 2;
// Indexed by action minus kFirstResult: actions 2 and 3 play kind 0, 4 and 5 kind 1, and 6, 7 and
// 8 kinds 2, 3 and 4. The length of the array also sets the highest action accepted.
constexpr int kResultKinds[] = {0, 0, 1, 1, 2, 3, 4};
constexpr int kHelpWidthMargin = 20;

// Least size of one shop item: 2 bytes of template id, the fixed part for the kind and the tail. A
// box item needs 2 + 4 + 3 = 9, an item of a default shop 2 + 16 + 3 = 21. The cases must match
// the reads in readShopItem.
int itemBytes(int shopType) {
  switch (shopType) {
    case Panel::SHOP_KIGUI: return 2 + kKiguiItemBytes + kItemTailBytes;
    case Panel::SHOP_SPEC: return 2 + kSpecItemBytes + kItemTailBytes;
    case Panel::SHOP_BOX: return 2 + kBoxItemBytes + kItemTailBytes;
    default: return 2 + kShopItemBytes + kItemTailBytes;
  }
}

// The template id comes first and the tail last for every kind; just the middle part depends on
// the shop. A new kind needs a case here and in itemBytes.
std::shared_ptr<Item> readShopItem(myReader& r, int shopType) {
  auto item = std::make_shared<Item>();
  item->template_ = knownItemTemplate(r.readShort());
  switch (shopType) {
    case Panel::SHOP_KIGUI:
      readConsignmentTerms(r, *item);
      break;
    case Panel::SHOP_SPEC:
      item->isBuySpec = true;
      item->iconSpec = r.readShort();
      item->buySpec = r.readInt();
      break;
    case Panel::SHOP_BOX: item->quantity = r.readInt(); break;
    default:
      item->buyCoin = r.readInt();
      item->buyGold = r.readInt();
      item->powerRequire = r.readLong();
      break;
  }
  readItemOptions(r, *item);
  item->newItem = r.readSByte() == 1;
  readPreviewParts(r, *item);
  // Comes last, when the template and options of the item have been filled in.
  item->compare = Panel::getCompare(item);
  return item;
}

// Creates the panel when there is none, so the handlers here can use the result without a null
// check.
Panel& mainPanel() {
  if (!GameCanvas::panel) GameCanvas::panel = std::make_shared<Panel>();
  return *GameCanvas::panel;
}

// Holds one tab while the message is being read. The page defaults, 0 of 1, serve the shops that
// send no page numbers.
struct ShopTab {
  std::vector<std::string> caption;
  int page = 0, pages = 1;
  std::vector<std::shared_ptr<Item>> items;
};

// Works in two halves: all tabs are read into locals, then the character's shop lists and the
// panels are changed. A throw in the first half leaves both untouched.
void onShop(Message& msg) {
  myReader& r = msg.reader();
  const int shopType = r.readSByte();
  const int n = r.readUnsignedByte();
  const bool kigui = shopType == Panel::SHOP_KIGUI;
  // A consignment tab has two more bytes, its page and page count, so at least 5 instead of 3.
  r.checkCount(n, kTabBytes + (kigui ? 2 : 0), "shop tabs");
  std::vector<ShopTab> tabs(static_cast<size_t>(n));
  for (auto& tab : tabs) {
    // A line break in the caption separates its lines: "A\nB" becomes two strings.
    tab.caption = platform::text::splitCopy(r.readUTF(), '\n');
    if (kigui) {
      tab.page = r.readSByte();
      tab.pages = r.readSByte();
    }
    const int m = r.readUnsignedByte();
    r.checkCount(m, itemBytes(shopType), "shop items");
    for (int k = 0; k < m; ++k) tab.items.push_back(readShopItem(r, shopType));
  }

  // Reading is done; changes start here.
  InfoDlg::hide();
  auto& shops = Char::myCharz()->arrItemShop;
  shops.clear();
  std::vector<std::vector<std::string>> captions;
  for (auto& tab : tabs) {
    // The items are moved out in tab order, so the index in the shop list equals the tab index
    // that setShopPage gets below.
    shops.push_back(std::move(tab.items));
    captions.push_back(tab.caption);
  }
  Panel::strWantToBuy = shopType == 1 ? mResources::say_wat_do_u_want_to_buy2 : mResources::say_wat_do_u_want_to_buy;
  Panel& panel = mainPanel();
  // Both lists are emptied first, so page numbers of an earlier shop with more tabs do not linger.
  panel.currPageShop.clear();
  panel.maxPageShop.clear();
  for (size_t t = 0; t < tabs.size(); ++t) panel.setShopPage(static_cast<int>(t), tabs[t].page, tabs[t].pages);
  const bool wide = GameCanvas::w > 2 * Panel::WIDTH_PANEL;
  if (kigui && wide) {
    // The own consignments open as their own panel beside the market.
    const std::vector<std::string> own = captions.size() > Panel::KIGUI_OWN_TAB
                                             ? captions[Panel::KIGUI_OWN_TAB]
                                             : std::vector<std::string>{mResources::kigui.value_or("")};
    // The caption of the own tab has been copied above, before this cut, which may remove it from
    // the list.
    if (captions.size() > Panel::KIGUI_MARKET_TABS) captions.resize(Panel::KIGUI_MARKET_TABS);
    panel.tabName[Panel::TYPE_SHOP] = captions;
    panel.setTypeShop(shopType);
    auto second = std::make_shared<Panel>();
    GameCanvas::panel2 = second;
    second->tabName[Panel::TYPE_KIGUI] = {own};
    // Copied after setShopPage has filled them, so both panels start from the same page numbers.
    second->currPageShop = panel.currPageShop;
    second->maxPageShop = panel.maxPageShop;
    second->setTypeKiGuiOnly();
    second->show();
  } else {
    // Adds a caption with no shop list behind it: three tabs sent give four captions but three
    // item lists.
    if (shopType == Panel::SHOP_NORMAL) captions.push_back(mResources::inventory);
    panel.tabName[Panel::TYPE_SHOP] = captions;
    panel.setTypeShop(shopType);
  }
  panel.show();
}

void onItemSale(Message& msg) {
  myReader& r = msg.reader();
  const int type = r.readSByte();
  const int id = r.readShort();
  const std::string info = r.readUTF();
  // The wire has the id before the text, while saleRequest takes the text before the id.
  mainPanel().saleRequest(type, info, id);
}

// The panel that shows the partner's offer: the second one when it is a
// trade page, else the main panel.
Panel& offerHolder() {
  if (GameCanvas::panel2 && GameCanvas::panel2->type == Panel::TYPE_GIAODICH) return *GameCanvas::panel2;
  return mainPanel();
}

void refreshOffer(Panel& holder) {
  // The second panel counts as showing the offer whatever its tab; the main panel does so on tab 2
  // alone. When there is no second panel, its null pointer equals no holder and the tab decides.
  const bool shown = &holder == GameCanvas::panel2.get() || holder.currentTabIndex == 2;
  if (holder.type == Panel::TYPE_GIAODICH && shown) holder.setTabGiaoDich(false);
}

// The action byte selects what follows it. The partner's items are kept in vFriendGD of the panel
// that offerHolder picks, and both the taking back and the full offer go through it.
void onGiaoDich(Message& msg) {
  myReader& r = msg.reader();
  const int action = r.readSByte();
  switch (action) {
    case kInvite: GameScr::giaodich(r.readInt()); return;
    case kOpen: {
      const int id = r.readInt();
      auto partner = GameScr::findCharInMap(id);
      // A partner who is not in the map does not stop the trade: the page opens with a Char that
      // has just the id.
      if (!partner) {
        partner = std::make_shared<Char>();
        partner->charID = id;
      }
      Panel& panel = mainPanel();
      panel.setTypeGiaoDich(partner);
      panel.show();
      Service::gI().getPlayerMenu(id);
      return;
    }
    case kTakenBack: {
      const int slot = r.readSByte();
      Panel& holder = offerHolder();
      // The slot is a position in the offer as it is now. With three items, 0 to 2 pass and 3 or a
      // negative value throws before anything is removed.
      if (slot < 0 || slot >= holder.vFriendGD.size()) throw GameError("trade slot " + std::to_string(slot));
      holder.vFriendGD.removeElementAt(slot);
      refreshOffer(holder);
      return;
    }
    case kPartnerOffer: {
      const int gold = r.readInt();
      const int n = r.readUnsignedByte();
      r.checkCount(n, kTradeItemBytes, "trade items");
      // The items gather here first, so a throw part way keeps the previous offer.
      std::vector<std::shared_ptr<Item>> items;
      for (int k = 0; k < n; ++k) {
        auto item = std::make_shared<Item>();
        item->template_ = knownItemTemplate(r.readShort());
        item->quantity = r.readInt();
        readItemOptions(r, *item);
        item->compare = Panel::getCompare(item);
        items.push_back(std::move(item));
      }
      Panel& holder = offerHolder();
      // The message holds the whole offer, so the old items are removed rather than added to.
      holder.vFriendGD.removeAllElements();
      for (auto& item : items) holder.vFriendGD.addElement(std::move(item));
      holder.friendMoneyGD = gold;
      // The partner's offer comes once it is locked.
      holder.isFriendLock = mainPanel().isFriendLock = true;
      // Done last, when items, gold and lock are all stored, so the tab is rebuilt from the new
      // offer.
      refreshOffer(holder);
      return;
    }
    case kEnded: {
      // Dialogs are closed in any case; the trade itself is ended just when its page is open.
      GameCanvas::endDlg();
      Panel& panel = mainPanel();
      if (panel.type == Panel::TYPE_GIAODICH && panel.isShow) panel.endTrade();
      return;
    }
    default: return;
  }
}

void onTradeAccept(Message&) {
  const Panel& panel = mainPanel();
  // The name comes from the player the panel's menu is for; without one, a general word is used.
  const std::string partner = panel.charMenu ? panel.charMenu->cName : mResources::opponent;
  if (GameScr::info1) GameScr::info1->addInfo(partner + ": " + mResources::done, 0);
}

// Action 0 opens the page, 1 replaces the placed items, and the actions from 2 on report a result.
// The main panel is created, if needed, before the action is looked at.
void onCombinne(Message& msg) {
  myReader& r = msg.reader();
  const int action = r.readSByte();
  Panel& panel = mainPanel();
  if (action == kCombinePage) {
    const std::string info = r.readUTF();
    const std::string top = r.readUTF();
    const int width = Panel::WIDTH_PANEL - kHelpWidthMargin;
    const auto split = [&](const std::string& s) {
      // Without a loaded font the text cannot be measured, so it stays as one unsplit entry.
      return mFont::tahoma_7 ? mFont::tahoma_7->splitFontArray(s, width) : std::vector<std::string>{s};
    };
    panel.combineInfo = split(info);
    panel.combineTopInfo = split(top);
    panel.setTypeCombine();
    panel.show();
    return;
  }
  if (action == kCombinePlace) {
    const int n = r.readSByte();
    r.checkCount(n, kBagIndexBytes, "upgrade items");
    const auto& bag = Char::myCharz()->arrItemBag;
    // The items are collected and checked before the page is touched, so one bad index throws and
    // the earlier selection stays.
    std::vector<std::shared_ptr<Item>> placed;
    for (int k = 0; k < n; ++k) {
      const int index = r.readSByte();
      // The byte is signed, so negative values are ruled out before the cast to size_t. An index
      // that points to an empty bag slot is refused too.
      if (index < 0 || static_cast<size_t>(index) >= bag.size() || !bag[static_cast<size_t>(index)]) {
        throw GameError("upgrade bag index " + std::to_string(index));
      }
      placed.push_back(bag[static_cast<size_t>(index)]);
    }
    panel.cleanCombine();
    for (const auto& item : placed) {
      // The pointers are shared with the bag, so this marks the bag's own item. It follows
      // cleanCombine, which clears the page for the new set.
      item->isSelect = true;
      panel.vItemCombine.addElement(item);
    }
    if (panel.type == Panel::TYPE_COMBINE && panel.currentTabIndex == 0) panel.setTabCombine();
    return;
  }
  // Turns the action into an index of kResultKinds: action 2 gives 0 and 8 gives 6, the last.
  // Anything outside is ignored without reading further.
  const int slot = action - kFirstResult;
  if (slot < 0 || slot >= static_cast<int>(std::size(kResultKinds))) return;
  const int result = r.readSByte();
  const int npc = r.readShort();
  const int16_t icon = r.readShort();
  // Both checks stand before the first change, so a refused result leaves the panel's fields as
  // they were.
  if (result != 0 && result != 1) throw GameError("upgrade result " + std::to_string(result));
  if (panel.type != Panel::TYPE_COMBINE || !panel.isShow) throw GameError("upgrade result without the upgrade page");
  InfoDlg::hide();
  panel.combineSuccess = static_cast<int8_t>(result);
  panel.idNPC = npc;
  panel.iconID3 = icon;
  // The animation plays in screen space, around the NPC when it is here.
  panel.xS = GameCanvas::hw;
  // The middle of the screen is the fallback when no NPC in the list has this template.
  panel.yS = GameCanvas::hh;
  for (const auto& n : GameScr::vNpc) {
    if (n && n->templateId() == npc) {
      // World position minus camera position gives the screen position: an NPC at 500 with the
      // camera at 380 is drawn at 120. The first match is used.
      panel.xS = n->cx - GameScr::cmx;
      panel.yS = n->cy - GameScr::cmy;
      break;
    }
  }
  // Called after the result, icon and position are set, so the animation starts with the values of
  // this message.
  panel.setCombineEff(kResultKinds[slot]);
}

constexpr MessageRoute kRoutes[] = {
    {Table::First, Cmd::SHOP, &onShop, nullptr},
    {Table::First, Cmd::ITEM_SALE, &onItemSale, nullptr},
    {Table::First, Cmd::GIAO_DICH, &onGiaoDich, nullptr},
    {Table::First, Cmd::TRADE_ACCEPT, &onTradeAccept, nullptr},
    {Table::First, Cmd::COMBINNE, &onCombinne, nullptr},
};

}  // namespace

std::span<const MessageRoute> tradeRoutes() { return kRoutes; }

}  // namespace CLIENT_NS
