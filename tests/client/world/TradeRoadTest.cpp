// Shops, trading and upgrading on the client's main road, headless against
// the scripted world at zoom 1 on a screen wide enough for two panels: the
// client logs in, a player of the zone invites it to trade and the whole
// trade plays out; a shop's rows are painted; an upgrade goes to the world
// and its result animation plays to the end.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/core/Rms.h"
#include "client/net/Cmd.h"
#include "client/text/mResources.h"
#include "client/ui/MsgDlg.h"
#include "client/ui/panel/Panel.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/Item.h"
#include "tests/client/world/WideWorldFixture.h"
#include "tests/support/Colour.h"
#include "tests/support/GameWorld.h"

namespace {
using namespace CLIENT_NS;
using testsupport::near;
using P = testsupport::PayloadWriter;
using testsupport::Bytes;

// Character id that ties the spawned player, the invitation and the menu request together.
constexpr int kPartner = 77;

// Plays both sides of a trade: the helpers press the client's own dialogs and rows, while the
// scripted world supplies the partner and records what the client sent. The helpers that wait need
// enterWideWorld to have run first.
class TradeRoad : public road::WideWorldFixture {
 protected:
  // Null when no dialog is open and also when the open one is of another type, so callers check it
  // before they use it.
  static std::shared_ptr<MsgDlg> dialog() { return std::dynamic_pointer_cast<MsgDlg>(GameCanvas::currentDialog); }
  // The trade actions the client sent, as their first byte.
  std::vector<int> tradeActions() {
    std::vector<int> out;
    // The record covers the whole test, not one trade: a second trade appends to the first one's
    // actions.
    for (const auto& f : world->trade().tradeRequests()) out.push_back(static_cast<int8_t>(f.payload.at(0)));
    return out;
  }
  // The partner invites, the client says yes and the page opens.
  void openTrade() {
    // A failed ASSERT leaves just this helper, not the test that called it. Callers therefore
    // check HasFatalFailure right after it.
    testsupport::PlayerSpec partner;
    partner.id = kPartner;
    partner.name = "Partner";
    partner.x = me().cx + 30;
    partner.y = me().cy;
    world->addPlayer(partner);
    // The client must know the partner before the invitation arrives, so the test waits until the
    // character is found in the map.
    ASSERT_TRUE(run([] { return GameScr::findCharInMap(kPartner) != nullptr; }, 100));
    // Prepared before the invitation; it reaches the client later, as the answer to the client's
    // lock.
    world->trade().setPartnerOffer(50, {{1, 1}});
    // Taken as a base because a test may open more than one trade; the check below is for one
    // more, not for a total.
    const int accepted = world->trade().acceptedInvites();
    world->trade().invite(kPartner);
    ASSERT_TRUE(run([] { return dialog() != nullptr; }, 100)) << "no invitation";
    ASSERT_FALSE(dialog()->info.empty());
    // Searching backwards from position 0 can match at the start alone, so this tests for a
    // prefix.
    EXPECT_EQ(dialog()->info[0].rfind("Partner", 0), 0u) << dialog()->info[0];
    ASSERT_TRUE(dialog()->left);
    dialog()->left->performAction();
    ASSERT_TRUE(run([] { return GameCanvas::panel && panel().isShow && panel().type == Panel::TYPE_GIAODICH; }, 100))
        << "the trade page did not open";
    EXPECT_EQ(world->trade().acceptedInvites(), accepted + 1);
    frames(25);
  }
  // Fires a row of the main panel's own offer tab: 1 the confirm row, 2
  // the lock row, 3 the coin row.
  void fireOffer(int fromEnd) {
    Panel& p = panel();
    if (p.currentTabIndex != 1) {
      p.currentTabIndex = 1;
      p.setTabGiaoDich(true);
    }
    // The fixed rows stand at the end, after the offered items, so counting from the end works for
    // any number of items. In a list of 4, fromEnd 1 selects row 3 and fromEnd 3 selects row 1.
    // The length is read after the tab switch, as it belongs to the tab shown.
    p.selected = p.currentListLength - fromEnd;
    p.doFireGiaoDich();
  }
};

TEST_F(TradeRoad, AnInvitationOpensATradeThatLocksAndConfirms) {
  enterWideWorld();
  ASSERT_FALSE(HasFatalFailure());
  openTrade();
  ASSERT_FALSE(HasFatalFailure());
  Panel& p = panel();
  ASSERT_TRUE(GameCanvas::panel2);
  EXPECT_EQ(GameCanvas::panel2->type, Panel::TYPE_GIAODICH) << "the partner's offer at the right";
  EXPECT_EQ(p.charMenu ? p.charMenu->charID : -1, kPartner);
  EXPECT_FALSE(sent(Cmd::PLAYER_MENU).empty()) << "the partner's player menu is asked for";

  // A stack of 5 offered with 3.
  const auto stack = me().arrItemBag.at(0);
  ASSERT_TRUE(stack);
  ASSERT_EQ(stack->quantity, 5);
  // For a stack the panel first asks how many, so nothing is sent until the number is entered
  // through the chat field.
  p.perform(Panel::ACTION_USE_FOR_TRADE, stack);
  ASSERT_TRUE(p.chatTField && p.chatTField->isShow);
  p.onChatFromMe("3", "");
  ASSERT_TRUE(run([this] { return !world->trade().tradeRequests().empty(); }, 100));
  // Action 2, bag slot 0, then the count as four bytes.
  EXPECT_EQ(world->trade().tradeRequests().back().payload, (P().i8(2).i8(0).i32(3).bytes()));
  ASSERT_EQ(p.vMyGD.size(), 1);
  // The offer is an item of its own with the chosen count. The stack in the bag keeps its 5 and is
  // just marked as selected.
  EXPECT_EQ(p.vMyGD.elementAt(0)->quantity, 3);
  EXPECT_EQ(stack->quantity, 5);
  EXPECT_TRUE(stack->isSelect);

  // The confirm row waits for both locks.
  fireOffer(1);
  EXPECT_FALSE(dialog());
  // Lock: the partner answers with its locked offer.
  fireOffer(2);
  EXPECT_TRUE(p.isLock);
  ASSERT_TRUE(run([] { return panel().isFriendLock; }, 100)) << "no offer from the partner";
  // The partner's lock is flagged on the main panel, but its items and money are held by the
  // second panel.
  const auto& friendSide = *GameCanvas::panel2;
  ASSERT_EQ(friendSide.vFriendGD.size(), 1);
  EXPECT_EQ(friendSide.friendMoneyGD, 50);
  EXPECT_EQ(friendSide.currentListLength, 4) << "its item and the three rows";

  frame();
  const int w = GameCanvas::w;
  // Counts the pixels that differ from the row's background; a row left blank would give none.
  EXPECT_GT(unlike(w - 160, 80 + 4, 120, 16, 0xE7DFD2), 10) << "the partner's item row is painted";

  // Confirm.
  fireOffer(1);
  ASSERT_TRUE(dialog());
  EXPECT_EQ(dialog()->info, std::vector<std::string>{mResources::do_u_sure_to_trade});
  dialog()->left->performAction();
  ASSERT_TRUE(run([] { return !panel().isShow; }, 60)) << "the page stays";
  // A few more frames give a wrongly sent cancel time to reach the world before the record is
  // read.
  frames(3);
  // Offer, lock and confirm. Closing an unconfirmed page sends a 3, which must not follow here.
  EXPECT_EQ(tradeActions(), (std::vector<int>{2, 5, 7})) << "confirmed: no cancel";
}

TEST_F(TradeRoad, TheLockRowWithdrawsAConfirmationOrCancelsAndClosingCancels) {
  enterWideWorld();
  ASSERT_FALSE(HasFatalFailure());
  openTrade();
  ASSERT_FALSE(HasFatalFailure());
  Panel& p = panel();
  // The lock row acts by state: it locks an open offer, withdraws a confirmation that was given,
  // and cancels the trade once locked without one.
  fireOffer(2);
  ASSERT_TRUE(run([] { return panel().isFriendLock; }, 100));
  // Set by hand, since confirming through the dialog closes the page and leaves no row to fire.
  p.isAccept = true;
  fireOffer(2);
  EXPECT_FALSE(p.isAccept) << "withdrawn";
  EXPECT_TRUE(p.isLock);
  EXPECT_TRUE(p.isShow);
  // Locked: the lock row cancels and closes.
  fireOffer(2);
  ASSERT_TRUE(run([] { return !panel().isShow; }, 60));
  frames(3);
  // Withdrawing sent nothing. Closing the page cancels as well, so a second 3 here would mean that
  // the row and the closing each sent one.
  EXPECT_EQ(tradeActions(), (std::vector<int>{5, 3})) << "one cancel";

  // A trade closed before it was confirmed is cancelled.
  openTrade();
  ASSERT_FALSE(HasFatalFailure());
  panel().hide();
  ASSERT_TRUE(run([] { return !panel().isShow; }, 60));
  frames(3);
  // The first two actions belong to the first trade; the last 3 comes from hiding the second one,
  // which was not even locked.
  EXPECT_EQ(tradeActions(), (std::vector<int>{5, 3, 3}));
}

TEST_F(TradeRoad, AShopRowShowsBothPrices) {
  enterWideWorld();
  ASSERT_FALSE(HasFatalFailure());
  P shop;
  shop.i8(0).i8(1).utf("Clothes").i8(2);
  // The two amounts after the id are the coin and the gem price: this item costs 1500 and 30, the
  // next 900 and 0, so that one row has two prices and the other one.
  shop.i16(0).i32(1500).i32(30).i64(0).i8(0).i8(0).i8(0);
  shop.i16(1).i32(900).i32(0).i64(0).i8(0).i8(0).i8(0);
  world->send(Cmd::SHOP, shop.bytes());
  ASSERT_TRUE(run([] { return GameCanvas::panel && panel().isShow && panel().type == Panel::TYPE_SHOP; }, 100));
  frames(25);
  frame();
  const Panel& p = panel();
  const int y0 = p.yScroll;  // row 0
  const int right = p.xScroll + p.wScroll;
  // Row 0 is selected (a keyboard selects the first row).
  ASSERT_EQ(p.selected, 0);
  // The mask drops the alpha byte, and kBlend allows for small differences in colour. A selected
  // row has other colours than a plain one, so row 1 is compared with a different pair.
  EXPECT_TRUE(near(pixel(p.xScroll + 4, y0 + 2) & 0xFFFFFF, 0x919600, kBlend)) << "the icon cell";
  EXPECT_TRUE(near(pixel(p.xScroll + 100, y0 + 20) & 0xFFFFFF, 0xF9FF4A, kBlend)) << "the text area";
  EXPECT_GT(unlike(right - 45, y0 + 1, 30, 9, 0xF9FF4A), 5) << "the coin price";
  EXPECT_GT(unlike(right - 45, y0 + 12, 30, 9, 0xF9FF4A), 5) << "the gem price";
  EXPECT_GT(unlike(right - 12, y0 + 2, 10, 10, 0xF9FF4A), 5) << "the coin icon";
  const int y1 = y0 + p.ITEM_HEIGHT;
  EXPECT_TRUE(near(pixel(p.xScroll + 4, y1 + 2) & 0xFFFFFF, 0x987B55, kBlend));
  EXPECT_TRUE(near(pixel(p.xScroll + 100, y1 + 20) & 0xFFFFFF, 0xE7DFD2, kBlend));
  EXPECT_GT(unlike(right - 45, y1 + 1, 30, 9, 0xE7DFD2), 5) << "one price on the upper line";
  // A price of 0 is not painted at all, so the lower line must be pure background, without a
  // single differing pixel.
  EXPECT_EQ(unlike(right - 45, y1 + 13, 30, 8, 0xE7DFD2), 0) << "nothing under it";
}

TEST_F(TradeRoad, AnUpgradeGoesToTheWorldAndItsAnimationPlaysToTheEnd) {
  enterWideWorld();
  ASSERT_FALSE(HasFatalFailure());
  world->send(Cmd::COMBINNE, P().i8(0).utf("Put an item on me").utf("Upgrade").bytes());
  ASSERT_TRUE(run([] { return GameCanvas::panel && panel().isShow && panel().type == Panel::TYPE_COMBINE; }, 100));
  frames(25);
  Panel& p = panel();
  ASSERT_TRUE(GameCanvas::panel2) << "the bag beside the page";
  const auto item = me().arrItemBag.at(0);
  // Chosen in the bag panel, the item lands in the main panel's list, where the upgrade is fired.
  GameCanvas::panel2->perform(Panel::ACTION_USE_FOR_COMBINE, item);
  ASSERT_EQ(p.vItemCombine.size(), 1);
  EXPECT_EQ(p.currentListLength, 2) << "the item and the button";

  frame();
  // Sum of the three colour channels, from 0 to 765. Shifts bind tighter than the mask, so each
  // channel is moved down before it is cut out.
  const auto brightness = [](uint32_t c) { return (c >> 16 & 0xFF) + (c >> 8 & 0xFF) + (c & 0xFF); };
  const int x = GameCanvas::w / 2, y = 40;
  // Both samples have to be taken before the upgrade is fired, as the animation paints over these
  // places.
  const uint32_t before = pixel(x, y) & 0xFFFFFF;
  const uint32_t panelStrip = pixel(60, 30) & 0xFFFFFF;
  // The world needs its answer ready before the request goes out.
  world->trade().setCombineResult({2, true, 5, 0});
  // Row 0 is the item, row 1 the button.
  p.selected = 1;
  p.doFireCombine();
  ASSERT_TRUE(run([] { return panel().combineSuccess == 1; }, 100)) << "no result";
  EXPECT_EQ(world->trade().combineRequests().back().payload, (P().i8(1).i8(1).i8(0).bytes()));

  frames(5);
  const uint32_t during = pixel(x, y) & 0xFFFFFF;
  EXPECT_LT(brightness(during), brightness(before)) << std::hex << during << " not darker than " << before;
  EXPECT_FALSE(near(pixel(60, 30) & 0xFFFFFF, panelStrip, kBlend)) << "the panels give way to the animation";
  // combineSuccess holds 1 while the result plays and returns to -1 at the end, with the page
  // still open. The limit is far larger than for a reply because the whole animation has to run.
  ASSERT_TRUE(run([] { return panel().isDoneCombine; }, 1500)) << "the animation does not end";
  EXPECT_EQ(p.combineSuccess, -1);
  EXPECT_TRUE(p.isShow);
}

}  // namespace
