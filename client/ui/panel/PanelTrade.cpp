// The trade page: the own bag, the own offer with its coin, lock and confirm
// rows, and the partner's offer (in a second panel docked right on a screen
// wide enough for two); offering items and coins through the panel's prompt,
// locking, confirming and cancelling.
#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/core/Main.h"
#include "client/core/RovinUtil.h"
#include "client/net/Service.h"
#include "client/text/mResources.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/Command.h"
#include "client/ui/Image.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/SmallImage.h"
#include "client/ui/TField.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/Item.h"
#include "client/world/ItemOption.h"
#include "client/world/ItemOptionTemplate.h"
#include "client/world/ItemTemplate.h"
#include "client/world/StaticObj.h"
#include "platform/Text.h"

namespace CLIENT_NS {
namespace {

// Height of one row in pixels; setTabGiaoDich puts it in ITEM_HEIGHT, which the scroll limit and
// the painter both use.
constexpr int kTradeRow = 24;
// The coin, lock and confirm rows after the offer.
constexpr int kTailRows = 3;
// Actions of Service::giaodich.
constexpr int kOffer = 2, kCancel = 3, kLock = 5, kConfirm = 7;
// Nine typed digits reach at most 999,999,999, which still fits a 32-bit int.
constexpr int kMoneyDigits = 9;
// Row colours: selected, locked, plain.
constexpr int kTextSelected = 0xF9FF4A, kTextLocked = 0xD1C9BB, kText = 0xE7DFD2;
constexpr int kIconSelected = 0x919600, kIconLocked = 0x6F6455, kIcon = 0x987B55;
// The icon cell takes the first 24 px of an offer row, the text background starts 2 px further at
// 26, and the text itself at 31.
constexpr int kIconCell = 24;
constexpr int kTextLeft = 31;

// The offered copy of a bag item: its kind, options and slot.
std::shared_ptr<Item> offerCopy(const Item& from, int quantity) {
  // A separate Item lets the offer carry its own quantity while the bag item keeps its full stack.
  // Fields not set here keep the defaults of a new Item.
  auto copy = std::make_shared<Item>();
  copy->template_ = from.template_;
  copy->itemOption = from.itemOption;
  copy->indexUI = from.indexUI;
  copy->quantity = quantity;
  return copy;
}

}  // namespace

// Starts a trade from a clean state. On a screen wider than two panels, the partner's offer moves
// to a second panel and the main one keeps only tabs 0 and 1; otherwise the offer is tab 2 of the
// main panel.
void Panel::setTypeGiaoDich(const std::shared_ptr<Char>& partner) {
  type = TYPE_GIAODICH;
  tabName[TYPE_GIAODICH] = {mResources::inventory, mResources::item_give, mResources::item_receive};
  // State left from an earlier trade must go first: an old isLock would make offerItem refuse
  // every item, and old offers would be counted in the list length.
  isAccept = isLock = isFriendLock = tradeOver = false;
  vMyGD.removeAllElements();
  vFriendGD.removeAllElements();
  moneyGD = friendMoneyGD = 0;
  if (GameCanvas::w > 2 * WIDTH_PANEL) {
    auto second = std::make_shared<Panel>();
    GameCanvas::panel2 = second;
    second->type = TYPE_GIAODICH;
    second->tabName[TYPE_GIAODICH] = {mResources::item_receive};
    second->setType(1);
    second->setTabGiaoDich(false);
    second->charMenu = partner;
    second->show();
    tabName[TYPE_GIAODICH] = {mResources::inventory, mResources::item_give};
  }
  setType(0);
  loadCurrentTab();
  charMenu = partner;
}

// Sizes the list for one side's offer. The three tail rows count even when nothing is offered: 5
// offers give 8 rows, or 192 px, so a view 150 px high can scroll by 42. It has to run again after
// an offer is added or removed, because painting and key handling both rely on currentListLength.
void Panel::setTabGiaoDich(bool isMe) {
  ITEM_HEIGHT = kTradeRow;
  size_tab = 0;
  currentListLength = static_cast<int>((isMe ? vMyGD : vFriendGD).size()) + kTailRows;
  cmyLim = std::max(currentListLength * ITEM_HEIGHT - hScroll, 0);
  // The scroll position saved for this tab, or 0 when there is none; a negative index becomes a
  // huge size_t and so also gives 0.
  const int last = static_cast<size_t>(currentTabIndex) < cmyLast.size() ? cmyLast[static_cast<size_t>(currentTabIndex)] : 0;
  // The saved position may lie beyond the end of a list that has since become shorter.
  cmy = cmtoY = std::clamp(last, 0, cmyLim);
  selected = noSelection();
}

// Tab 0 is the bag only on the main panel; on the second panel it is the partner's offer, which
// just scrolls.
void Panel::updateKeyGiaoDich() {
  if (currentTabIndex == 0 && this == GameCanvas::panel.get()) {
    updateKeyInventory();
  } else {
    updateKeyScrollView();
  }
}

// Handles a press on the selected row. The bag tab goes to the inventory code, the partner's offer
// only shows details, and the own offer also has the coin, lock and confirm rows.
void Panel::doFireGiaoDich() {
  const bool isMain = this == GameCanvas::panel.get();
  if (isMain && currentTabIndex == 0) {
    doFireInventory();
    return;
  }
  if (selected < 0 || selected >= currentListLength) return;
  if (!isMain || currentTabIndex == 2) {
    showOffered(vFriendGD.elementAt(selected));
  } else if (currentTabIndex == 1) {
    const int n = currentListLength;
    // The tail rows are counted back from the end. With 2 offers n is 5: rows 0 and 1 are items, 2
    // is coins, 3 is lock and 4 is confirm.
    if (selected == n - 3) {
      if (!isLock) putMoney();
    } else if (selected == n - 2) {
      if (isAccept) {
        // After confirming, a press on the lock row only withdraws the local confirmation. The
        // lock stays and nothing is sent, so the next press reaches the cancel branch.
        isAccept = false;
      } else if (!isLock) {
        isLock = true;
        Service::gI().giaodich(kLock, -1, -1, -1);
      } else {
        // Unlocking cancels the whole trade.
        isLock = false;
        tradeOver = true;
        Service::gI().giaodich(kCancel, -1, -1, -1);
        timeShow = 0;
        hide();
        InfoDlg::showWait();
      }
    } else if (selected == n - 1) {
      if (isLock && !isAccept && isFriendLock) {
        // Confirming needs both sides locked and no confirmation given yet. Nothing is sent here:
        // YES comes back through tradeAction as ACTION_CONFIRM_TRADE.
        GameCanvas::startYesNoDlg(mResources::do_u_sure_to_trade, command(mResources::YES, ACTION_CONFIRM_TRADE),
                                  command(mResources::NO, ACTION_CLOSE_DIALOG));
      }
    } else if (!isLock) {
      showOffered(vMyGD.elementAt(selected));
    }
  }
  // A touch screen has no standing cursor, so the pressed row must not stay highlighted.
  if (GameCanvas::isTouch) selected = -1;
}

// Shows an offered item with a menu that holds only CLOSE, so an offer can't be taken back from
// here. A null item clears the current one and opens no menu.
void Panel::showOffered(const std::shared_ptr<Item>& item) {
  currItem = item;
  if (!item) {
    cp.reset();
    return;
  }
  MyVector<std::shared_ptr<Command>> list;
  list.addElement(command(mResources::CLOSE, ACTION_CLOSE_OFFER));
  startItemMenu(list);
  addItemDetail(item);
}

void Panel::putMoney() { openTradePrompt(mResources::input_money_to_trade, mResources::input_money, kMoneyDigits); }

void Panel::putQuantily() {
  openTradePrompt(mResources::input_quantity_to_trade, mResources::input_quantity, 0);
}

// Opens the numeric prompt that both questions share. The title doubles as the prompt's identity,
// since tradeAnswer compares strChat with the two titles; they must therefore stay different. A
// digits value of 0 sets no length limit.
void Panel::openTradePrompt(const std::string& title, const std::string& name, int digits) {
  if (!chatTField) chatTField = std::make_shared<ChatTextField>();
  chatTField->strChat = title;
  chatTField->tfChat->name = name;
  chatTField->startChat(this, "");
  chatTField->tfChat->setIputType(TField::INPUT_TYPE_NUMERIC);
  if (digits > 0) chatTField->tfChat->setMaxTextLenght(digits);
}

// Offers a bag item. Lock, offers and prompt are taken from the main panel, whichever panel
// receives the call.
void Panel::offerItem(const std::shared_ptr<Item>& item) {
  Panel& main = GameCanvas::panel ? *GameCanvas::panel : *this;
  if (!item || !item->template_) return;
  if (main.isLock) {
    GameCanvas::startOKDlg(mResources::unlock_item_to_trade);
    return;
  }
  for (const auto& offered : main.vMyGD) {
    // Duplicates are found by bag slot, not by kind, so two stacks of the same item in different
    // slots can both be offered.
    if (offered && offered->indexUI == item->indexUI) {
      GameCanvas::startOKDlg(mResources::already_has_item);
      return;
    }
  }
  if (item->quantity >= 2) {
    // A stack is not offered yet: currItem holds it until tradeAnswer receives the typed quantity,
    // so it must not change in between.
    main.currItem = item;
    main.putQuantily();
    return;
  }
  item->isSelect = true;
  // A single item goes out at once with quantity 0, both in the copy and in the message; the
  // painter draws a count only above 1.
  main.vMyGD.addElement(offerCopy(*item, 0));
  Service::gI().giaodich(kOffer, -1, item->indexUI, 0);
}

// Takes the text typed into the prompt. False means the prompt was not one of the trade's and
// nothing was changed; true is returned even when the answer was refused with a message.
bool Panel::tradeAnswer(const std::string& typed) {
  if (!chatTField) return false;
  const std::string title = chatTField->strChat;
  const bool quantityPrompt = title == mResources::input_quantity_to_trade;
  if (!quantityPrompt && title != mResources::input_money_to_trade) return false;
  // Whole numbers of 0 or more only: a sign or letters send nothing.
  const auto number = platform::text::parseInt<int>(typed, platform::text::kTyped);
  if (quantityPrompt) {
    const auto item = currItem;
    // For a stack of 5, the answers 1 to 5 are accepted, while 0, 6 or text that is no number are
    // refused.
    if (item && number && *number >= 1 && *number <= item->quantity) {
      item->isSelect = true;
      vMyGD.addElement(offerCopy(*item, *number));
      Service::gI().giaodich(kOffer, -1, item->indexUI, *number);
    } else {
      GameCanvas::startOKDlg(mResources::input_quantity_wrong);
    }
  } else if (!number || *number < 0) {
    GameCanvas::startOKDlg(mResources::input_money_wrong);
  } else if (Char::myCharz()->xu >= *number) {
    // The amount replaces the earlier one: 500 followed by 200 offers 200, and 0 offers none.
    // Coins use the same action as items, with -1 in place of the bag slot.
    moneyGD = *number;
    Service::gI().giaodich(kOffer, -1, -1, *number);
  } else {
    GameCanvas::startOKDlg(mResources::not_enough_money);
  }
  // The prompt closes after a refused answer too, so another try has to open it again.
  chatTField->close();
  // Undoes the numeric mode set by openTradePrompt, because the same field object is kept for
  // later prompts.
  chatTField->tfChat->setIputType(TField::INPUT_TYPE_ANY);
  return true;
}

void Panel::tradeAction(int idAction, const std::any& p) {
  switch (idAction) {
    case ACTION_USE_FOR_TRADE: {
      // The pointer form of any_cast gives null instead of throwing when p holds something else;
      // currItem is used then.
      const auto* item = std::any_cast<std::shared_ptr<Item>>(&p);
      offerItem(item ? *item : currItem);
      return;
    }
    case ACTION_CONFIRM_TRADE:
      isAccept = true;
      GameCanvas::endDlg();
      Service::gI().giaodich(kConfirm, -1, -1, -1);
      timeShow = 0;
      hide();
      return;
    case ACTION_CLOSE_OFFER: GameCanvas::menu.showMenu = false; return;
    default: return;
  }
}

// Closes the page as the unlocking branch of doFireGiaoDich does, but sends no cancel message
// itself.
void Panel::endTrade() {
  tradeOver = true;
  timeShow = 0;
  hide();
}

// ---- painting ----------------------------------------------------------------------

void Panel::paintGiaoDich(mGraphics& g, bool isMe) {
  const auto& list = isMe ? vMyGD : vFriendGD;
  const bool locked = isMe ? isLock : isFriendLock;
  const int offers = static_cast<int>(list.size());
  g.setClip(xScroll, yScroll, wScroll, hScroll);
  // Rows are drawn at their place in the whole list and shifted by the scroll; the opposite shift
  // after the loop must use the same cmy.
  g.translate(0, -cmy);
  // One pixel less than the row height leaves a gap between rows.
  const int h = ITEM_HEIGHT - 1;
  const int right = xScroll + wScroll;
  for (int r = 0; r < currentListLength; ++r) {
    const int y = yScroll + r * ITEM_HEIGHT;
    // Skips rows wholly outside the view. With yScroll 80, cmy 48 and hScroll 150, row 0 ends at
    // 104, before 128, and is skipped; rows 1 to 8 are drawn, and row 9 at 296 lies past 278.
    if (y + ITEM_HEIGHT < cmy + yScroll || y > cmy + yScroll + hScroll) continue;
    const bool sel = r == selected;
    if (r < offers) {
      g.setColor(sel ? kTextSelected : locked ? kTextLocked : kText);
      g.fillRect(xScroll + kIconCell + 2, y, wScroll - kIconCell - 2, h);
      g.setColor(sel ? kIconSelected : locked ? kIconLocked : kIcon);
      g.fillRect(xScroll, y, kIconCell, h);
      const auto item = list.elementAt(r);
      if (!item || !item->template_) continue;
      std::string option;
      for (const auto& o : item->itemOption) {
        // Only the first option with a non-empty text is shown, as the row has space for one line
        // of it.
        if (o && o->optionTemplate && option.empty()) option = o->getOptionString();
      }
      drawText(itemNameFont(*item), g, item->template_->name + itemLevelSuffix(*item), xScroll + kTextLeft, y + 1,
           mFont::LEFT);
      drawText(item->compare < 0 ? mFont::tahoma_7_red : mFont::tahoma_7_blue, g, option, xScroll + kTextLeft, y + 11,
           mFont::LEFT);
      SmallImage::drawSmallImage(g, item->template_->iconID, xScroll + kIconCell / 2, y + h / 2, mGraphics::TRANS_NONE,
                                 StaticObj::VCENTER_HCENTER);
      if (item->quantity > 1) {
        drawText(mFont::tahoma_7_yellow, g, std::to_string(item->quantity), xScroll + kIconCell, y + h - 10,
             mFont::RIGHT);
      }
      continue;
    }
    g.setColor(sel ? kTextSelected : kText);
    g.fillRect(xScroll, y, wScroll, h);
    // Counted from the end of the offers: 0 is coins, 1 is lock, 2 is confirm, the order
    // doFireGiaoDich expects.
    const int tail = r - offers;
    const auto button = [&](const std::string& caption) {
      const auto& img = sel ? GameScr::imgLbtnFocus : GameScr::imgLbtn;
      g.drawImage(img, right - 40, y + h / 2, StaticObj::VCENTER_HCENTER);
      drawText(mFont::tahoma_7b_dark, g, caption, right - 40, y + h / 2 - 5, mFont::CENTER);
    };
    if (tail == 0) {
      g.drawImage(imgXu, xScroll + 10, y + h / 2, StaticObj::VCENTER_HCENTER);
      const int coins = isMe ? moneyGD : friendMoneyGD;
      drawText(mFont::tahoma_7_green2, g, RovinUtil::getMoneys(coins) + " " + mResources::XU, xScroll + 22, y + 1,
           mFont::LEFT);
      if (!isMe && locked) {
        drawText(mFont::tahoma_7b_dark, g, mResources::locked_trade_upper, xScroll + 22, y + 11, mFont::LEFT);
      } else {
        drawText(mFont::tahoma_7_green, g, mResources::money_trade, xScroll + 22, y + 11, mFont::LEFT);
      }
    } else if (tail == 1) {
      // Once locked the caption turns to CANCEL, because pressing the row then ends the trade
      // unless it was already confirmed.
      if (isMe) button(isLock ? mResources::CANCEL : mResources::mlock);
      drawText(mFont::tahoma_7_grey, g, mResources::you + (isLock ? mResources::locked_trade : mResources::not_lock_trade),
           xScroll + 5, y + 6, mFont::LEFT);
    } else {
      const bool both = isLock && isFriendLock;
      if (isMe && both) button(mResources::done);
      drawText(mFont::tahoma_7_grey, g,
           mResources::opponent + (isFriendLock ? mResources::locked_trade : mResources::not_lock_trade), xScroll + 5,
           y + 6, mFont::LEFT);
    }
  }
  // The shift and clip are undone before the scroll arrow, which would otherwise move with the
  // list.
  g.translate(0, cmy);
  g.setClip(0, 0, GameCanvas::w, GameCanvas::h);
  paintScrollArrow(g);
}

void Panel::paintGiaoDichInfo(mGraphics& g) {
  const auto& font = mFont::tahoma_7_yellow;
  if (!font) return;
  int y = 4;
  for (const auto* line : {&mResources::select_item, &mResources::lock_trade, &mResources::wait_opp_lock_trade,
                           &mResources::press_done}) {
    font->drawString(g, *line, X + 60, y, mFont::LEFT, mFont::tahoma_7_grey);
    // The first gap is 12 px and the later ones 11, giving lines at 4, 16, 27 and 38.
    y += y == 4 ? 12 : 11;
  }
}

}  // namespace CLIENT_NS
