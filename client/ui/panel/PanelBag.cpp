// The bag, chest and disciple pages: their lists in sub-tabs of 20 rows, the
// row menus and the item requests their actions send.
//
// The bag list shows the worn slots first and the bag after them; row 0 is
// the sub-tab row and row r of sub-tab p stands for entry p × 20 + r - 1.
#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/net/Service.h"
#include "client/text/mResources.h"
#include "client/ui/Command.h"
#include "client/ui/InputDlg.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/TField.h"
#include "client/world/Char.h"
#include "client/world/Item.h"
#include "client/world/ItemTemplate.h"
#include "platform/Text.h"

namespace CLIENT_NS {
namespace {

constexpr int kBagRow = 24;
constexpr int kPetRow = 30;
// A chest shorter than the list area still scrolls this far.
constexpr int kShortChestLimit = 9;
// Clan chest items that close the panel once used.
constexpr int kClanCallItems[] = {193, 194};

// Rounds up, so a part-filled sub-tab counts: 45 entries at 20 each give 3, and 0 entries give 0.
int pagesOf(int total) { return total / Panel::numItem + (total % Panel::numItem != 0 ? 1 : 0); }

// The rows of sub-tab page: the sub-tab row and its entries; none without
// entries.
int rowsOf(int total, int page) {
  // With 45 entries, sub-tabs 0 and 1 have 21 rows and sub-tab 2 has 5 + 1 = 6. When the total
  // divides evenly, the last sub-tab is full and takes the final return.
  const int pages = pagesOf(total);
  if (pages == 0) return 0;
  if (page == pages - 1 && total % Panel::numItem != 0) return total % Panel::numItem + 1;
  return Panel::numItem + 1;
}

// An index outside the list gives null, the same as an empty slot, so callers need one test for
// both.
std::shared_ptr<Item> at(const std::vector<std::shared_ptr<Item>>& list, int k) {
  return k >= 0 && static_cast<size_t>(k) < list.size() ? list[static_cast<size_t>(k)] : nullptr;
}

int wornSlots() { return static_cast<int>(Char::myCharz()->arrItemBody.size()); }

// The transfers between the bag and the body, chest or disciple: the action,
// its direction, and whether it moves a worn entry (else a bag entry).
struct Transfer {
  int action;
  int direction;
  bool fromWorn;
};
// bagAction looks an action up here before it considers use and throw. The direction is what it
// passes to Service::getItem.
constexpr Transfer kTransfers[] = {
    {Panel::ACTION_BAG_TO_BOX, Panel::BAG_BOX, false}, {Panel::ACTION_BODY_TO_BOX, Panel::BODY_BOX, true},
    {Panel::ACTION_WEAR, Panel::BAG_BODY, false},      {Panel::ACTION_TAKE_OFF, Panel::BODY_BAG, true},
    {Panel::ACTION_GIVE_TO_PET, Panel::BAG_PET, false},
};

}  // namespace

// ---- indexes ---------------------------------------------------------------------

int Panel::GetInventorySelect_body(int row, int page) { return page * numItem + row - 1; }

// Worn slots are expected to fit on sub-tab 0, as no other sub-tab is taken for worn. Row 0 would
// also pass the test with index -1, so callers rule out the sub-tab row first.
bool Panel::GetInventorySelect_isbody(int row, int page, const std::vector<std::shared_ptr<Item>>& body) {
  return page == 0 && page * numItem + row - 1 < static_cast<int>(body.size());
}

// Skips the worn slots that open the joined list. With 10 of them, row 11 of sub-tab 0 is bag slot
// 0, and row 3 of sub-tab 1 is 20 + 3 - 1 - 10 = 12.
int Panel::GetInventorySelect_bag(int row, int page, const std::vector<std::shared_ptr<Item>>& body) {
  return page * numItem + row - 1 - static_cast<int>(body.size());
}

// The index in the joined list of worn and bag slots, or directly in the chest while the chest is
// shown. It has a meaning for rows from 1 up.
int Panel::selectedEntry() const { return GetInventorySelect_body(selected, newSelected); }

// The second panel never counts as the chest, even with the same type and tab, so its rows are
// read as bag rows.
bool Panel::isChestSection() const {
  return type == TYPE_BOX && currentTabIndex == 0 && this != GameCanvas::panel2.get();
}

// Resolves an index of the joined list, with the same sub-tab 0 condition as
// GetInventorySelect_isbody so that both agree on what is worn. Null stands for an empty slot or
// an index past the end.
std::shared_ptr<Item> Panel::bagEntry(int k) const {
  const Char& me = *Char::myCharz();
  const int worn = static_cast<int>(me.arrItemBody.size());
  if (newSelected == 0 && k >= 0 && k < worn) return at(me.arrItemBody, k);
  return at(me.arrItemBag, k - worn);
}

// ---- lists -------------------------------------------------------------------------

void Panel::setTabInventory(bool resetSelect) {
  const Char& me = *Char::myCharz();
  const int total = static_cast<int>(me.arrItemBody.size() + me.arrItemBag.size());
  size_tab = static_cast<int8_t>(pagesOf(total));
  // The list may have shrunk since the sub-tab was chosen: sub-tab 3 becomes 1 when two are left.
  // The inner max keeps the upper bound at 0 for an empty list, since std::clamp needs low <=
  // high.
  newSelected = std::clamp(newSelected, 0, std::max(size_tab - 1, 0));
  ITEM_HEIGHT = kBagRow;
  currentListLength = rowsOf(total, newSelected);
  // The scroll range is the height of the rows that does not fit: 21 rows of 24 are 504, less
  // hScroll, and 0 when they all fit.
  cmyLim = std::max(currentListLength * ITEM_HEIGHT - hScroll, 0);
  const int last = static_cast<size_t>(currentTabIndex) < cmyLast.size() ? cmyLast[static_cast<size_t>(currentTabIndex)] : 0;
  // A remembered scroll position that no longer fits this sub-tab goes back to the top. Setting
  // cmy and cmtoY together leaves no difference between them.
  cmy = cmtoY = last < 0 || last > cmyLim ? 0 : last;
  if (resetSelect) selected = noSelection();
}

void Panel::setTabBox() {
  const Char& me = *Char::myCharz();
  const int total = static_cast<int>(me.arrItemBox.size());
  size_tab = static_cast<int8_t>(pagesOf(total));
  newSelected = std::clamp(newSelected, 0, std::max(size_tab - 1, 0));
  ITEM_HEIGHT = kBagRow;
  currentListLength = rowsOf(total, newSelected);
  cmyLim = currentListLength * ITEM_HEIGHT - hScroll;
  if (cmyLim < 0) cmyLim = kShortChestLimit;
  const int last = static_cast<size_t>(currentTabIndex) < cmyLast.size() ? cmyLast[static_cast<size_t>(currentTabIndex)] : 0;
  // Unlike in the bag list, a remembered position past the end stops at the limit instead of going
  // back to the top.
  cmy = cmtoY = last < 0 ? 0 : std::min(last, cmyLim);
  selected = noSelection();
}

void Panel::setTabPetInventory() {
  const Char& pet = *Char::myPetz();
  // There is no sub-tab row here: row 0 is already the first worn entry, and the skills follow the
  // worn slots.
  size_tab = 0;
  ITEM_HEIGHT = kPetRow;
  currentListLength = static_cast<int>(pet.arrItemBody.size() + pet.arrPetSkill.size());
  cmyLim = std::max(currentListLength * ITEM_HEIGHT - hScroll, 0);
  const int last = static_cast<size_t>(currentTabIndex) < cmyLast.size() ? cmyLast[static_cast<size_t>(currentTabIndex)] : 0;
  cmy = cmtoY = last < 0 || last > cmyLim ? 0 : last;
  selected = noSelection();
}

void Panel::setTabPetStatus() {
  size_tab = 0;
  ITEM_HEIGHT = kBagRow;
  currentListLength = static_cast<int>(strStatus.size());
  cmyLim = std::max(currentListLength * ITEM_HEIGHT - hScroll, 0);
  // The status list starts at the top each time and does not read cmyLast.
  cmy = cmtoY = 0;
  selected = noSelection();
}

// resetSelect matters to the bag alone, as setTabBox clears the selection in any case.
void Panel::reloadItemList(bool resetSelect) {
  if (isChestSection()) {
    setTabBox();
  } else {
    setTabInventory(resetSelect);
  }
}

// Picks the sub-tab under the pointer. With wScroll = 170 and 3 sub-tabs each is 56 wide, so 120
// pixels in gives 120 / 56 = 2. The last 2 pixels would give 3 and are held at 2 by the min. A
// pointer left of the list, or a width that divides to 0, selects sub-tab 0.
void Panel::setNewSelected(int total, bool resetSelect) {
  const int pages = pagesOf(total);
  newSelected = 0;
  if (pages > 0) {
    TAB_W_NEW = wScroll / pages;
    if (TAB_W_NEW > 0 && GameCanvas::px >= xScroll) {
      newSelected = std::min((GameCanvas::px - xScroll) / TAB_W_NEW, pages - 1);
    }
  }
  // The chest's sub-tabs reload the chest, the bag's the bag.
  reloadItemList(resetSelect);
}

// ---- row actions -----------------------------------------------------------------

void Panel::startItemMenu(const MyVector<std::shared_ptr<Command>>& list) {
  // The menu opens at the lower edge of the selected row as scrolled: row 3 of height 24 with
  // yScroll = 80 and cmy = 48 gives 96 + 80 - 48 = 128.
  GameCanvas::menu.startAt(list, X, (selected + 1) * ITEM_HEIGHT + yScroll - cmy);
}

void Panel::doFireInventory() {
  Char& me = *Char::myCharz();
  if (me.statusMe == Char::A_DEAD) {
    GameCanvas::startOKDlg(mResources::can_not_do_when_die);
    return;
  }
  if (selected == -1 || selected >= currentListLength) return;
  // The sub-tab row switches sub-tabs and opens no menu. Passing false keeps that row selected.
  if (selected == 0) {
    setNewSelected(static_cast<int>(me.arrItemBody.size() + me.arrItemBag.size()), false);
    return;
  }
  // Cleared before the lookup, so an empty slot does not leave the previous item current.
  currItem.reset();
  MyVector<std::shared_ptr<Command>> list;
  const int k = selectedEntry();
  const bool worn = GetInventorySelect_isbody(selected, newSelected, me.arrItemBody);
  const auto item = bagEntry(k);
  // The mode is read from the main panel, not from this one, since the bag can be shown in the
  // second panel beside a combine or trade page.
  const int mainType = GameCanvas::panel ? GameCanvas::panel->type : -1;
  const bool combineOrTrade = mainType == TYPE_COMBINE || mainType == TYPE_GIAODICH;
  if (!item) {
    cp.reset();
    return;
  }
  if (worn) {
    list.addElement(command(mResources::GETOUT, ACTION_TAKE_OFF, item));
  } else if (mainType == TYPE_COMBINE) {
    list.addElement(command(mResources::use_for_combine, ACTION_USE_FOR_COMBINE, item));
  } else if (mainType == TYPE_GIAODICH) {
    list.addElement(command(mResources::use_for_trade, ACTION_USE_FOR_TRADE, item));
  } else {
    // One caption covers two requests: an item that goes on the body is worn, which is a transfer,
    // and any other is used.
    list.addElement(command(mResources::USE, item->isTypeBody() ? ACTION_WEAR : ACTION_USE, item));
    if (me.havePet) list.addElement(command(mResources::MOVEFORPET, ACTION_GIVE_TO_PET, item));
  }
  currItem = item;
  me.setPartTemp(item->headTemp, item->bodyTemp, item->legTemp, item->bagTemp);
  // While combining or trading, an item can be neither thrown away nor sold from this menu.
  if (!combineOrTrade) {
    list.addElement(command(mResources::MOVEOUT, ACTION_THROW, item));
    if (position == 1) list.addElement(command(mResources::SALE, ACTION_SALE, item));
  }
  startItemMenu(list);
  addItemDetail(currItem);
}

void Panel::doFireBox() {
  if (selected < 0 || selected >= currentListLength) return;
  Char& me = *Char::myCharz();
  currItem.reset();
  MyVector<std::shared_ptr<Command>> list;
  const int k = selectedEntry();
  const bool chest = isChestSection();
  // The same handler serves both sides of the chest page. Each branch sets currItem just when the
  // row holds an item, and the code after them relies on that.
  if (chest) {
    if (selected == 0) {
      setNewSelected(static_cast<int>(me.arrItemBox.size()), false);
      return;
    }
    if (const auto item = at(me.arrItemBox, k)) {
      list.addElement(command(mResources::GETOUT, ACTION_BOX_TO_BAG, item));
      if (isBoxClan) list.addElement(command(mResources::USE, ACTION_CLAN_BOX_USE, item));
      currItem = item;
    }
  } else {
    if (selected == 0) {
      // Passing true clears the selection after the switch, which the bag page itself does not ask
      // for.
      setNewSelected(static_cast<int>(me.arrItemBody.size() + me.arrItemBag.size()), true);
      return;
    }
    if (const auto item = bagEntry(k)) {
      if (GetInventorySelect_isbody(selected, newSelected, me.arrItemBody)) {
        list.addElement(command(mResources::move_to_chest2, ACTION_BODY_TO_BOX, item));
      } else {
        list.addElement(command(mResources::move_to_chest, ACTION_BAG_TO_BOX, item));
        if (item->isTypeBody()) list.addElement(command(mResources::USE, ACTION_WEAR, item));
      }
      currItem = item;
    }
  }
  if (!currItem) {
    cp.reset();
    return;
  }
  me.setPartTemp(currItem->headTemp, currItem->bodyTemp, currItem->legTemp, currItem->bagTemp);
  // Only a clan chest row can be thrown out of the clan chest.
  if (isBoxClan && chest) list.addElement(command(mResources::MOVEOUT, ACTION_CLAN_BOX_THROW, currItem));
  startItemMenu(list);
  addItemDetail(currItem);
}

void Panel::doFirePetMain() {
  // Sends the click to the handler of the open tab; what follows deals with the disciple's own
  // list in tab 0.
  if (currentTabIndex == 2) {
    doFireInventory();
    return;
  }
  if (currentTabIndex == 1) {
    doFirePetStatus();
    return;
  }
  if (currentTabIndex != 0) return;
  const Char& pet = *Char::myPetz();
  if (selected < 0 || selected >= currentListLength) return;
  currItem.reset();
  // The row is the index itself, without the usual - 1. Rows past the worn slots are skills, for
  // which the lookup gives null and no menu opens.
  const auto item = at(pet.arrItemBody, selected);
  if (!item) {
    cp.reset();
    return;
  }
  MyVector<std::shared_ptr<Command>> list;
  list.addElement(command(mResources::MOVEOUT, ACTION_PET_TAKE_OFF, item));
  currItem = item;
  startItemMenu(list);
  addItemDetail(currItem);
}

void Panel::openQuantityPrompt(const std::shared_ptr<Item>& item, int where, int index) {
  // The place is remembered here because the answer arrives later through bagAction, when another
  // row may be selected. The item and its template must not be null, as the title reads both.
  currItemOpen = item;
  currWhereOpen = where;
  currIndexOpen = index;
  const std::string title = "Nhập số lượng " + item->template_->name + " muốn mở (1 - " +
                            std::to_string(item->quantity) + "):";
  // An empty resource text would leave the button without a caption.
  const std::string caption = mResources::OK.empty() ? std::string("OK") : mResources::OK;
  if (!GameCanvas::inputDlg) GameCanvas::inputDlg = std::make_shared<InputDlg>();
  GameCanvas::inputDlg->show(title, command(caption, ACTION_OPEN_QUANTITY, item), TField::INPUT_TYPE_NUMERIC);
}

void Panel::bagAction(int idAction, const std::any& p) {
  // The order of the tests matters: dialog answers do not depend on the selected row, and the
  // disciple's list allows row 0, so both come before the check that refuses rows below 1.
  Service& service = Service::gI();
  // The answers of the dialogs the panel opened.
  if (idAction == ACTION_CONFIRM_USE) {
    GameCanvas::endDlg();
    // The pointer form of any_cast gives null for another payload type, in which case no request
    // is sent.
    if (const auto* place = std::any_cast<ItemPlace>(&p)) service.useItem(3, place->where, place->index, -1);
    return;
  }
  if (idAction == ACTION_OPEN_QUANTITY) {
    // The text is read before endDlg closes the dialog.
    const std::string typed = GameCanvas::inputDlg ? GameCanvas::inputDlg->tfInput->getText() : std::string();
    GameCanvas::endDlg();
    const auto item = currItemOpen;
    const auto quantity = platform::text::parseInt<int>(typed, platform::text::kTyped);
    // Text that is no number, or a number below 1, sends nothing. A larger number is lowered to
    // the stack: 50 typed for a stack of 12 asks for 12.
    if (item && quantity && *quantity >= 1) {
      service.useItemQuantity(currWhereOpen, currIndexOpen, std::min(*quantity, item->quantity));
    }
    return;
  }
  if (idAction == ACTION_PET_TAKE_OFF) {
    if (selected >= 0 && selected < currentListLength) service.getItem(PET_BAG, selected);
    return;
  }
  // Row actions: the entry of the selected row, which must be in the list.
  if (selected < 1 || selected >= currentListLength) return;
  const int k = selectedEntry();
  const int worn = wornSlots();
  if (isChestSection()) {
    switch (idAction) {
      case ACTION_BOX_TO_BAG: service.getItem(BOX_BAG, k); break;
      case ACTION_CLAN_BOX_USE: {
        // The request goes out by chest index alone; the item carried in p just decides whether
        // the panel closes afterwards.
        service.useItem(0, 2, k, -1);
        const auto* carried = std::any_cast<std::shared_ptr<Item>>(&p);
        const auto item = carried ? *carried : nullptr;
        const int id = item && item->template_ ? item->template_->id : -1;
        if (std::find(std::begin(kClanCallItems), std::end(kClanCallItems), id) != std::end(kClanCallItems)) {
          if (const auto main = GameCanvas::panel) main->hide();
        }
        break;
      }
      case ACTION_CLAN_BOX_THROW: service.useItem(1, 2, k, -1); break;
      default: break;
    }
    return;
  }
  const bool wornRow = GetInventorySelect_isbody(selected, newSelected, Char::myCharz()->arrItemBody);
  // Negative for a worn row, so it is used just where wornRow is false.
  const int bag = k - worn;
  for (const Transfer& t : kTransfers) {
    if (t.action != idAction) continue;
    // A worn entry's index is k, a bag entry's its bag slot.
    if (wornRow == t.fromWorn) service.getItem(t.direction, wornRow ? k : bag);
    return;
  }
  if (idAction != ACTION_USE && idAction != ACTION_THROW) return;
  // The request names the place by 0 for worn and 1 for bag, and the index counts within that
  // place.
  const int where = wornRow ? 0 : 1;
  const int index = wornRow ? k : bag;
  if (idAction == ACTION_THROW) {
    service.useItem(1, where, index, -1);
    return;
  }
  const auto* carried = std::any_cast<std::shared_ptr<Item>>(&p);
  // Prefers the item the menu was opened for and falls back to the selected row when p carries
  // none.
  const auto item = carried && *carried ? *carried : bagEntry(k);
  // A single item, or one that cannot be opened, is used at once; an openable stack of 2 or more
  // first asks how many, and the request then follows from ACTION_OPEN_QUANTITY.
  if (item && item->template_ && item->quantity >= 2 && isOpenableItem(item)) {
    openQuantityPrompt(item, where, index);
  } else {
    service.useItem(0, where, index, -1);
  }
}

}  // namespace CLIENT_NS
