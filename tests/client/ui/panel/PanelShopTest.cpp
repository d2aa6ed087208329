// The shop and consignment pages: the row menus of every kind of shop, the
// market's page turns, the consignment prompts and the requests they send.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/ui/MsgDlg.h"
#include "tests/support/LogCapture.h"
#include "tests/client/ui/panel/PanelFixture.h"

namespace {
using namespace paneltest;

// Shared steps for the shop tests: openShop puts one item on one tab and shows the page, fire
// selects a row and reports the menu it opens, and answer drives the input dialog. A test then
// calls perform with an action and compares the bytes sent. fire comes before perform because it
// is what selects the row and sets the panel's current item.
class PanelShop : public PanelFixture {
 protected:
  // A shop of this kind whose tab 0 holds one item; a market has its four
  // market tabs and the own tab; an ordinary shop gets the bag as last tab.
  Panel& openShop(int kind, const std::shared_ptr<Item>& it, int tab = 0) {
    // The market's own tab is index 4, so that kind needs five lists. Other kinds get two, which
    // puts the bag tab of an ordinary shop at index 2.
    const int tabs = kind == Panel::SHOP_KIGUI ? 5 : 2;
    me().arrItemShop.assign(static_cast<size_t>(tabs), {});
    // The index must be below the tab count. The other tabs stay empty, so row 0 of this tab is
    // the only item row in the shop.
    me().arrItemShop[static_cast<size_t>(tab)] = {it};
    Panel& p = main();
    p.tabName[Panel::TYPE_SHOP].clear();
    for (int t = 0; t < tabs; ++t) p.tabName[Panel::TYPE_SHOP].push_back({"T" + std::to_string(t)});
    if (kind == Panel::SHOP_NORMAL) p.tabName[Panel::TYPE_SHOP].push_back(mResources::inventory);
    p.setTypeShop(kind);
    p.show();
    settle();
    // The page opens on tab 0. Another tab needs both steps: the new index, then setTabShop to
    // bring the page's list in line with it.
    if (tab != 0) {
      p.currentTabIndex = tab;
      p.setTabShop();
    }
    return p;
  }
  // The item carries two ids that requests use differently: ordinary purchases name the template
  // kShirt, while market requests name itemId 77. Keeping them different shows which one was sent.
  static std::shared_ptr<Item> priced(int coin, int gold, std::vector<std::pair<int, int>> options = {}) {
    auto it = item(kShirt, 1, std::move(options));
    it->buyCoin = coin;
    it->buyGold = gold;
    it->itemId = 77;
    return it;
  }
  std::vector<int> fire(Panel& p, int row) {
    // Entries of an earlier menu are dropped first, so a row that opens nothing yields an empty
    // list and not the previous row's ids.
    GameCanvas::menu.showMenu = false;
    GameCanvas::menu.menuItems.removeAllElements();
    p.selected = row;
    p.doFireShop();
    std::vector<int> ids;
    for (const auto& [caption, id] : menuEntries()) ids.push_back(id);
    return ids;
  }
  // The cast gives null both when no dialog is open and when the open one is of another type, such
  // as the input dialog. Both cases read as an empty list, so a comparison with a text fails
  // without a crash.
  static std::vector<std::string> dialogText() {
    const auto dlg = std::dynamic_pointer_cast<MsgDlg>(GameCanvas::currentDialog);
    return dlg ? dlg->info : std::vector<std::string>{};
  }
  // Types into the open input dialog and presses its OK.
  static void answer(const std::string& text) {
    // A failed ASSERT returns from this helper only, not from the test that called it. Callers
    // that must stop there wrap the call in ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(GameCanvas::inputDlg);
    ASSERT_EQ(GameCanvas::currentDialog, GameCanvas::inputDlg);
    GameCanvas::inputDlg->tfInput->setText(text);
    GameCanvas::inputDlg->center->performAction();
  }
  static Bytes pageRequest(int tab, int page) { return P().i8(4).i8(tab).i8(page).bytes(); }
};

TEST_F(PanelShop, EachKindOfShopOffersItsCommands) {
  using A = Panel;
  struct Case {
    const char* what;
    int kind;
    std::shared_ptr<Item> item;
    int tab;
    std::vector<int> actions;
  };
  auto book = priced(0, 0);
  // With both prices at 0 this item would otherwise match the free item case. The required power
  // is what turns the buy command into ACTION_LEARN.
  book->powerRequire = 2000;
  auto spec = priced(10, 10);
  spec->isBuySpec = true;
  spec->buySpec = 7;
  auto specFree = priced(0, 0);
  // buySpec is left unset here, in contrast to the 7 above, and such an item must offer no command
  // at all.
  specFree->isBuySpec = true;
  auto onSale = priced(1, 1);
  // On the own tab buyType picks the menu: 0 can be consigned, 1 is on sale and can be withdrawn
  // or moved up, 2 is sold and can be collected.
  onSale->buyType = 1;
  auto sold = priced(1, 1);
  sold->buyType = 2;
  // Each call builds a new item, so the options of one case can't show up in another.
  const auto free = [&](std::vector<std::pair<int, int>> o = {}) {
    auto it = priced(5, 5, std::move(o));
    it->buyType = 0;
    return it;
  };
  // The same price means different things by kind. An ordinary shop offers coins for an item
  // priced 0 and 0, while in the market -1 marks a currency as not accepted, so 50 and -1 leaves
  // only the coin command. On the own tab, option 87 removes the coin choice and option 86 the gem
  // choice, so an item with both has an empty menu.
  const Case cases[] = {
      {"a free item", 0, priced(0, 0), 0, {A::ACTION_BUY_COIN}},
      {"coins and gems", 0, priced(100, 5), 0, {A::ACTION_BUY_COIN, A::ACTION_BUY_GOLD}},
      {"gems only", 1, priced(0, 5), 0, {A::ACTION_BUY_GOLD}},
      {"a skill book", 0, book, 0, {A::ACTION_LEARN}},
      {"a special price", 3, spec, 0, {A::ACTION_BUY_SPEC}},
      {"a special price of 0", 3, specFree, 0, {}},
      {"the received box", 4, priced(0, 0), 0, {A::ACTION_BOX_RECEIVE, A::ACTION_BOX_DELETE, A::ACTION_BOX_RECEIVE_ALL}},
      {"a row-number shop", 8, priced(10, 20), 0, {A::ACTION_BOX_RECEIVE, A::ACTION_BOX_DELETE}},
      {"the market, both prices", 2, priced(50, 60), 0, {A::ACTION_KIGUI_BUY_COIN, A::ACTION_KIGUI_BUY_GOLD}},
      {"the market, coins only", 2, priced(50, -1), 1, {A::ACTION_KIGUI_BUY_COIN}},
      {"the market, no price", 2, priced(-1, -1), 0, {}},
      {"own, free to consign", 2, free(), 4, {A::ACTION_KIGUI_XU, A::ACTION_KIGUI_LUONG}},
      {"own, option 87", 2, free({{87, 1}}), 4, {A::ACTION_KIGUI_LUONG}},
      {"own, option 86", 2, free({{86, 1}}), 4, {A::ACTION_KIGUI_XU}},
      {"own, options 86 and 87", 2, free({{86, 1}, {87, 1}}), 4, {}},
      {"own, on sale", 2, onSale, 4, {A::ACTION_KIGUI_CANCEL, A::ACTION_KIGUI_UP_TOP}},
      {"own, sold", 2, sold, 4, {A::ACTION_KIGUI_COLLECT}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Panel& p = openShop(c.kind, c.item, c.tab);
    EXPECT_EQ(fire(p, 0), c.actions);
    // Compares pointers, so the panel must hold the very item from the shop list and not an equal
    // copy.
    EXPECT_EQ(p.currItem, c.item);
    EXPECT_TRUE(fire(p, 1).empty()) << "a row past the list opens nothing";
  }
}

TEST_F(PanelShop, TheCommandsSendTheirPurchase) {
  struct Case {
    const char* what;
    int kind;
    std::shared_ptr<Item> item;
    int tab;
    int action;
    int8_t command;
    Bytes payload;
  };
  // ITEM_BUY carries a type byte and a 16-bit number: the template id in ordinary shops, but the
  // row in kinds 4 and 8. The box actions are shared by those two kinds, so ACTION_BOX_DELETE
  // sends type 1, a gem purchase, in kind 8. A market purchase sends 3, the item id, the currency
  // (0 coins, 1 gems) and the price shown, such as 50 or 60.
  const Case cases[] = {
      {"a free item with type 0", 0, priced(0, 0), 0, Panel::ACTION_BUY_COIN, Cmd::ITEM_BUY, P().i8(0).i16(kShirt).bytes()},
      {"gems", 0, priced(0, 9), 0, Panel::ACTION_BUY_GOLD, Cmd::ITEM_BUY, P().i8(1).i16(kShirt).bytes()},
      {"box: the row", 4, priced(0, 0), 0, Panel::ACTION_BOX_RECEIVE_ALL, Cmd::ITEM_BUY, P().i8(2).i16(0).bytes()},
      {"by row: gems", 8, priced(1, 2), 0, Panel::ACTION_BOX_DELETE, Cmd::ITEM_BUY, P().i8(1).i16(0).bytes()},
      {"market coins", 2, priced(50, 60), 0, Panel::ACTION_KIGUI_BUY_COIN, Cmd::KIGUI,
       P().i8(3).i16(77).i8(0).i32(50).bytes()},
      {"market gems", 2, priced(50, 60), 0, Panel::ACTION_KIGUI_BUY_GOLD, Cmd::KIGUI,
       P().i8(3).i16(77).i8(1).i32(60).bytes()},
      {"withdraw", 2, priced(1, 1), 4, Panel::ACTION_KIGUI_CANCEL, Cmd::KIGUI, P().i8(1).i16(77).bytes()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Panel& p = openShop(c.kind, c.item, c.tab);
    fire(p, 0);
    // Discards what opening the shop and the menu may have sent, so the check below sees only the
    // command's own request.
    requests();
    p.perform(c.action, c.item);
    EXPECT_EQ(sentPayloads(c.command), std::vector<Bytes>{c.payload});
    // Closes any dialog the command left open, so the next case starts without it.
    GameCanvas::endDlg();
  }
}

TEST_F(PanelShop, AnOrdinaryShopsLastTabSellsFromTheBag) {
  fill(2, 3);
  Panel& p = openShop(0, priced(1, 1));
  // Two item tabs take indexes 0 and 1, so the appended bag tab is 2.
  p.currentTabIndex = 2;
  p.setTabShop();
  EXPECT_EQ(p.currentListLength, 6) << "the sub-tab row, two worn and three bag slots";
  // Row 0 is the sub-tab row, rows 1 and 2 are worn items and rows 3 to 5 the bag, so row 4 is bag
  // slot 4 - 3 = 1.
  EXPECT_EQ(fire(p, 4), std::vector<int>{Panel::ACTION_SALE});
  requests();
  p.perform(Panel::ACTION_SALE, p.currItem);
  EXPECT_EQ(sentPayloads(Cmd::ITEM_SALE), std::vector<Bytes>{P().i8(0).i8(1).i16(1).bytes()}) << "bag slot 1";

  // The type 3 and id 41 must come back unchanged in the confirmation. Its leading byte is 1,
  // where the first request for a sale had 0.
  p.saleRequest(3, "Sell it?", 41);
  EXPECT_EQ(dialogText(), std::vector<std::string>{"Sell it?"});
  const auto dlg = std::dynamic_pointer_cast<MsgDlg>(GameCanvas::currentDialog);
  ASSERT_TRUE(dlg && dlg->left);
  dlg->left->performAction();
  EXPECT_EQ(sentPayloads(Cmd::ITEM_SALE), std::vector<Bytes>{P().i8(1).i8(3).i16(41).bytes()});
  EXPECT_FALSE(GameCanvas::currentDialog);
}

TEST_F(PanelShop, MarketPagesTurnOnlyWithTwoPagesOrMoreAndWrap) {
  struct Case {
    const char* what;
    int page, pages;
    CK::Index key;
    std::optional<int> requested;
  };
  // Pages count from 0. With three pages, up from 0 gives 2 and down from 2 gives 0. With a single
  // page wrapping would ask for the page already shown, so nothing is sent.
  const Case cases[] = {
      {"one page, up", 0, 1, CK::up(), std::nullopt},
      {"one page, down", 0, 1, CK::down(), std::nullopt},
      {"page 0 back to the last", 0, 3, CK::up(), 2},
      {"the last on to page 0", 2, 3, CK::down(), 0},
      {"a middle page on", 1, 3, CK::down(), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Panel& p = openShop(2, priced(5, 5), 1);
    p.setShopPage(1, c.page, c.pages);
    // The tab has a single row, so row 0 is both first and last, and either key runs off the list
    // and turns the page.
    p.selected = 0;
    requests();
    press(c.key);
    const auto sent = sentPayloads(Cmd::KIGUI);
    if (c.requested) {
      EXPECT_EQ(sent, std::vector<Bytes>{pageRequest(1, *c.requested)});
    } else {
      EXPECT_TRUE(sent.empty());
    }
    EXPECT_EQ(p.shopPage(1), c.page) << "the counter waits for the server's page";
  }

  // Pulling the list down past 51 asks for the previous page, on release.
  Panel& p = openShop(2, priced(5, 5), 0);
  // Page 0 of 4, so the previous page wraps to 3.
  p.setShopPage(0, 0, 4);
  requests();
  const auto [x, y] = row(p, 0);
  pointer::press(x, y);
  tick();
  // The pull is made in steps of 20 with a tick after each, so the panel handles every move before
  // the release.
  for (int d = 20; d <= 200; d += 20) {
    pointer::drag(x, y + d);
    tick();
  }
  // Checks that the pull really passed the limit. Otherwise a missing request below could come
  // from too short a drag.
  ASSERT_LE(p.cmy, -51);
  pointer::release(x, y + 200);
  tick();
  EXPECT_EQ(sentPayloads(Cmd::KIGUI), std::vector<Bytes>{pageRequest(0, 3)});
  EXPECT_EQ(p.shopPages(9), 1) << "a tab outside the counters has one page";
}

TEST_F(PanelShop, ConsigningAsksTheQuantityOfAStackThenThePrice) {
  auto stack = priced(5, 5);
  stack->buyType = 0;
  // A quantity above 1 is what brings up the quantity prompt before the price, and it is also the
  // upper limit for the answer.
  stack->quantity = 5;
  struct Case {
    const char* what;
    std::string quantity, price;
    std::optional<Bytes> sent;
    std::string dialog;
  };
  // An empty price means the quantity must already be refused, so no second answer is typed. The
  // request puts the price before the quantity although they are asked the other way round: 3
  // pieces at 1200 send 1200, then 3. The ten-digit value 9999999999 is above 2147483647, the
  // largest value of the 32-bit fields, and must be refused rather than wrapped.
  const Case cases[] = {
      {"valid", "3", "1200", P().i8(0).i16(77).i8(0).i32(1200).i32(3).bytes(), ""},
      {"quantity 0", "0", "", std::nullopt, mResources::input_quantity_wrong},
      {"letters", "abc", "", std::nullopt, mResources::input_quantity_wrong},
      {"above the stack", "6", "", std::nullopt, mResources::input_quantity_wrong},
      {"ten digits", "9999999999", "", std::nullopt, mResources::input_quantity_wrong},
      {"negative", "-2", "", std::nullopt, mResources::input_quantity_wrong},
      {"price 0", "2", "0", std::nullopt, mResources::input_money_wrong},
      {"price in letters", "2", "x1", std::nullopt, mResources::input_money_wrong},
      {"negative price", "2", "-5", std::nullopt, mResources::input_money_wrong},
      {"price of ten digits", "2", "9999999999", std::nullopt, mResources::input_money_wrong},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameCanvas::endDlg();
    Panel& p = openShop(2, stack, 4);
    fire(p, 0);
    requests();
    p.perform(Panel::ACTION_KIGUI_XU, stack);
    ASSERT_NO_FATAL_FAILURE(answer(c.quantity));
    if (!c.price.empty()) {
      // The price is typed into the same input dialog, so this also fails if the quantity was
      // wrongly refused and a message dialog took its place.
      ASSERT_NO_FATAL_FAILURE(answer(c.price));
    }
    const auto sent = sentPayloads(Cmd::KIGUI);
    if (c.sent) {
      EXPECT_EQ(sent, std::vector<Bytes>{*c.sent});
    } else {
      EXPECT_TRUE(sent.empty());
      EXPECT_EQ(dialogText(), std::vector<std::string>{c.dialog});
    }
  }
}

TEST_F(PanelShop, ASingleItemSkipsTheQuantityAndRubiesAreConfirmed) {
  auto one = priced(5, 5);
  one->buyType = 0;
  one->quantity = 1;
  Panel& p = openShop(2, one, 4);
  fire(p, 0);
  requests();
  p.perform(Panel::ACTION_KIGUI_XU, one);
  ASSERT_TRUE(GameCanvas::inputDlg);
  EXPECT_EQ(GameCanvas::inputDlg->center->idAction, Panel::ACTION_KIGUI_XU_PRICE) << "straight to the price";
  answer("40");
  // The quantity that was never asked is still sent, as 1.
  EXPECT_EQ(sentPayloads(Cmd::KIGUI), std::vector<Bytes>{P().i8(0).i16(77).i8(0).i32(40).i32(1).bytes()});

  GameCanvas::endDlg();
  p.perform(Panel::ACTION_KIGUI_LUONG, one);
  answer("25");
  EXPECT_TRUE(sentPayloads(Cmd::KIGUI).empty()) << "rubies ask first";
  std::string notice;
  // The dialog keeps its text as separate lines, so they are joined with spaces before comparing
  // with the whole notice.
  for (const auto& line : dialogText()) notice += (notice.empty() ? "" : " ") + line;
  EXPECT_EQ(notice, mResources::notiRuby);
  const auto dlg = std::dynamic_pointer_cast<MsgDlg>(GameCanvas::currentDialog);
  ASSERT_TRUE(dlg && dlg->left);
  EXPECT_EQ(dlg->left->idAction, Panel::ACTION_RUBY_ONE);
  dlg->left->performAction();
  // Only the currency byte, now 1, the price and the extra confirmation differ from the coin
  // request.
  EXPECT_EQ(sentPayloads(Cmd::KIGUI), std::vector<Bytes>{P().i8(0).i16(77).i8(1).i32(25).i32(1).bytes()});
}

TEST_F(PanelShop, TheShopMessageFillsTheListsAndOpensThePage) {
  // Two tabs of an ordinary shop: a shirt for coins and gems, a bean free.
  P shop;
  // Shop type 0 and two tabs, each with a name, an item count and its items.
  shop.i8(0).i8(2);
  shop.utf("Clothes\nfor you").i8(1);
  // Template, coin price 1500, gem price 3, a 64-bit field, then one option (6 with value 20), the
  // new mark, and a 0 that says no outfit parts follow. The bean below ends with 1 and four part
  // numbers, the last of which becomes bagTemp.
  shop.i16(kShirt).i32(1500).i32(3).i64(0).i8(1).i8(6).i16(20).i8(1).i8(0);
  shop.utf("Beans").i8(1);
  shop.i16(kBean).i32(0).i32(0).i64(0).i8(0).i8(0).i8(1).i16(10).i16(11).i16(12).i16(13);
  // Claims 200 tabs in ten bytes.
  const Bytes bad = P().i8(0).i8(200).utf("x").i8(0).i8(0).i8(0).i8(0).bytes();
  {
    // The block ends this capture before the valid message is sent. That message must still work
    // after the rejected one.
    testsupport::LogCapture log;
    send(Cmd::SHOP, bad);
    ASSERT_TRUE(flush());
    EXPECT_TRUE(log.contains("(command -44)")) << log.all();
  }
  EXPECT_FALSE(main().isShow) << "nothing opened";
  send(Cmd::SHOP, shop.bytes());
  ASSERT_TRUE(flush());
  Panel& p = main();
  ASSERT_TRUE(p.isShow);
  EXPECT_EQ(p.type, Panel::TYPE_SHOP);
  EXPECT_EQ(p.typeShop, Panel::SHOP_NORMAL);
  // A line break in a tab name splits it into two caption lines. The bag adds a caption but no
  // item list, so arrItemShop stays at two.
  const std::vector<std::vector<std::string>> tabs{{"Clothes", "for you"}, {"Beans"}, mResources::inventory};
  EXPECT_EQ(p.currentTabName, tabs) << "the bag comes last";
  ASSERT_EQ(me().arrItemShop.size(), 2u);
  const auto shirt = me().arrItemShop[0].at(0);
  EXPECT_EQ(shirt->buyCoin, 1500);
  EXPECT_EQ(shirt->buyGold, 3);
  EXPECT_EQ(shirt->itemOption.size(), 1u);
  EXPECT_TRUE(shirt->newItem);
  EXPECT_EQ(me().arrItemShop[1].at(0)->bagTemp, 13);
  EXPECT_EQ(Panel::strWantToBuy, mResources::say_wat_do_u_want_to_buy);
  EXPECT_EQ(p.currentListLength, 1);

  // A shop with an unknown item leaves the open lists.
  testsupport::LogCapture log;
  send(Cmd::SHOP, P().i8(0).i8(1).utf("T").i8(1).i16(999).i32(1).i32(1).i64(0).i8(0).i8(0).i8(0).bytes());
  ASSERT_TRUE(flush());
  EXPECT_TRUE(log.contains("(command -44)")) << log.all();
  // The same shirt pointer shows that the failed message did not replace the list, even though its
  // header and tab name could be read.
  EXPECT_EQ(me().arrItemShop[0].at(0), shirt);
}

TEST_F(PanelShop, TheServersSaleQuestionConfirmsWithItsTypeAndId) {
  send(Cmd::ITEM_SALE, P().i8(1).i16(33).utf("Sell the shirt?").bytes());
  ASSERT_TRUE(flush());
  EXPECT_EQ(dialogText(), std::vector<std::string>{"Sell the shirt?"});
  const auto dlg = std::dynamic_pointer_cast<MsgDlg>(GameCanvas::currentDialog);
  ASSERT_TRUE(dlg && dlg->left && dlg->right);
  // Cleared before the answer, so the empty check covers only what pressing no does.
  requests();
  dlg->right->performAction();
  EXPECT_TRUE(sentPayloads(Cmd::ITEM_SALE).empty()) << "no sells nothing";
  EXPECT_FALSE(GameCanvas::currentDialog);
  // Refusing closed the dialog, so the question has to arrive again before yes can be tested.
  send(Cmd::ITEM_SALE, P().i8(1).i16(33).utf("Sell the shirt?").bytes());
  ASSERT_TRUE(flush());
  std::dynamic_pointer_cast<MsgDlg>(GameCanvas::currentDialog)->left->performAction();
  EXPECT_EQ(sentPayloads(Cmd::ITEM_SALE), std::vector<Bytes>{P().i8(1).i8(1).i16(33).bytes()});
}

}  // namespace
