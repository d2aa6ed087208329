// The bag, chest, body and disciple pages: sub-tabs of twenty rows, the row
// menus, the item requests on the wire, the opening quantity, the item
// detail, the comparison with the worn item, and the server's item
// confirmation and item options.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/ui/MsgDlg.h"
#include "client/ui/mFont.h"
#include "client/world/Skill.h"
#include "tests/client/ui/panel/PanelFixture.h"
#include "tests/support/LogCapture.h"

namespace paneltest {
namespace {

using PanelBag = PanelFixture;
using Entries = std::vector<std::pair<std::string, int>>;

// GET_ITEM directions and USE_ITEM kinds as the server reads them.
Bytes getItem(int direction, int index) { return P().i8(direction).i8(index).bytes(); }
// In the requests below, kind 0 uses an item, 1 throws it away and 3 confirms the server's
// question; where is 0 for worn slots, 1 for the bag and 2 for the chest. The index counts within
// that place, not in panel rows.
Bytes useItem(int kind, int where, int index) { return P().i8(kind).i8(where).i8(index).bytes(); }

TEST_F(PanelBag, SubTabsOfTwentyRowsShowTheWornSlotsOnTheFirstOnly) {
  // Five worn slots and 32 bag slots make 37 entries, and row 0 of a page is the sub-tab row. The
  // first page holds 5 worn and 15 bag slots (21 rows), the second the other 17 (18 rows).
  fill(5, 32);
  const auto& worn = me().arrItemBody;
  const auto& bag = me().arrItemBag;
  struct Case {
    const char* name;
    int page;
    int rows;
    std::vector<std::pair<int, std::shared_ptr<Item>>> entries;  // row, item it stands for
  };
  const Case cases[] = {
      {"first page: worn slots, then the bag", 0, 21, {{1, worn[0]}, {5, worn[4]}, {6, bag[0]}, {20, bag[14]}}},
      {"second page: 17 bag slots", 1, 18, {{1, bag[15]}, {17, bag[31]}}},
      {"a page past the last is the last", 7, 18, {{1, bag[15]}}},
  };
  Panel& p = openMain(Panel::INVENTORY_TAB);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    p.newSelected = c.page;
    // Reads the page asked for in newSelected and limits it to the last one, so page 7 shows the
    // same rows as page 1.
    p.setTabInventory(true);
    EXPECT_EQ(p.size_tab, 2);
    EXPECT_EQ(p.currentListLength, c.rows);
    for (const auto& [r, expected] : c.entries) {
      p.selected = r;
      p.doFireInventory();
      EXPECT_EQ(p.currItem, expected) << "row " << r;
      // Firing a row opens its menu, so it is closed again before the next row is tried.
      GameCanvas::menu.showMenu = false;
    }
  }

  // Exactly twenty entries must not open an empty second page.
  fill(0, 20);
  p.newSelected = 0;
  p.setTabInventory(true);
  EXPECT_EQ(p.size_tab, 1);
  EXPECT_EQ(p.currentListLength, 21) << "twenty slots fill one page";
}

TEST_F(PanelBag, TheSubTabRowPicksTheSubTabUnderThePointer) {
  fill(5, 32);
  Panel& p = openMain(Panel::INVENTORY_TAB);
  // Two sub-tabs of 86 pixels from x 2.
  tap(p.xScroll + 100, 90);
  // The tap selects row 0 at once, while the sub-tab is checked only after some ticks. The second
  // sub-tab covers 88 to 174 from the panel's left, so 100 lies in it and 20 lies in the first.
  EXPECT_EQ(p.selected, 0);
  tick(10);
  EXPECT_EQ(p.newSelected, 1);
  EXPECT_EQ(p.currentListLength, 18);
  EXPECT_FALSE(GameCanvas::menu.showMenu) << "the sub-tab row has no menu";
  tap(p.xScroll + 20, 90);
  tick(10);
  EXPECT_EQ(p.newSelected, 0);
  EXPECT_EQ(p.currentListLength, 21);
}

TEST_F(PanelBag, AnEmptyBagOrChestHasNoSubTabAndPaintsAndPicksNone) {
  fill(0, 0);
  me().arrItemBox.clear();
  Panel& p = openMain(Panel::INVENTORY_TAB);
  EXPECT_EQ(p.size_tab, 0);
  EXPECT_EQ(p.currentListLength, 0);
  p.selected = 0;
  p.doFireInventory();
  EXPECT_EQ(p.newSelected, 0);
  // No pixel is checked: the point is that painting gets through with no sub-tabs and no rows.
  paintFrame();
  p.setTypeBox();
  EXPECT_EQ(p.size_tab, 0);
  EXPECT_EQ(p.currentListLength, 0);
  p.doFireBox();
  paintFrame();
  EXPECT_FALSE(GameCanvas::menu.showMenu);
}

// With two worn and three bag slots, row 0 is the sub-tab row, rows 1 and 2 are worn, and rows 3
// to 5 are the bag. Slot 1 of the bag, at row 4, holds a shirt so that one bag row is wearable.
// The expected entries pair each caption with its action number, in menu order.
TEST_F(PanelBag, ARowsMenuOffersTheActionsOfItsPlaceAndPage) {
  struct Case {
    const char* name;
    // A function rather than a ready panel, because the cases share one character and one main
    // panel; each state is built only when its turn comes.
    std::function<Panel&()> open;
    int row;
    Entries expected;
  };
  const auto& T = mResources::GETOUT;
  const auto bagTab = [this]() -> Panel& {
    fill(2, 3);
    me().arrItemBag[1] = item(kShirt);
    return openMain(Panel::INVENTORY_TAB);
  };
  const auto withPet = [&]() -> Panel& {
    Panel& p = bagTab();
    // Set after the panel is open: the menu looks at it when the row is fired, not when the page
    // is built.
    me().havePet = true;
    return p;
  };
  // The body page docked right, beside a main panel on page `mainType`.
  const auto bodyBeside = [this](int mainType) {
    // Copies mainType, since the returned function is called long after this one has ended.
    return [this, mainType]() -> Panel& {
      fill(2, 3);
      // The body page's menu depends on the page of the main panel. Beside the trade or upgrade
      // page, a bag row offers only the entry for that page.
      main().type = mainType;
      GameCanvas::panel2 = std::make_shared<Panel>();
      GameCanvas::panel2->setTypeBodyOnly();
      return *GameCanvas::panel2;
    };
  };
  const auto chest = [this](bool clan, int tab) {
    return [this, clan, tab]() -> Panel& {
      fill(2, 3);
      me().arrItemBag[1] = item(kShirt);
      me().arrItemBox = {item(kCard), item(kCard)};
      Panel& p = main();
      // setTypeBox() opens the tab remembered here, so it must be stored first: 0 is the chest, 1
      // the page with worn and bag rows.
      p.lastTabIndex[Panel::TYPE_BOX] = tab;
      p.setTypeBox();
      p.isBoxClan = clan;
      p.show();
      settle();
      return p;
    };
  };
  const Case cases[] = {
      {"worn row", bagTab, 1, {{T, 2002}, {mResources::MOVEOUT, 2003}}},
      {"wearable bag row", bagTab, 4, {{mResources::USE, 2000}, {mResources::MOVEOUT, 2003}}},
      {"other bag row", bagTab, 3, {{mResources::USE, 2001}, {mResources::MOVEOUT, 2003}}},
      {"with a disciple", withPet, 3,
       {{mResources::USE, 2001}, {mResources::MOVEFORPET, 2005}, {mResources::MOVEOUT, 2003}}},
      {"docked right", bodyBeside(Panel::TYPE_MAIN), 3,
       {{mResources::USE, 2001}, {mResources::MOVEOUT, 2003}, {mResources::SALE, 3002}}},
      {"beside the trade page", bodyBeside(Panel::TYPE_GIAODICH), 3, {{mResources::use_for_trade, 7000}}},
      {"beside the upgrade page", bodyBeside(Panel::TYPE_COMBINE), 3, {{mResources::use_for_combine, 6000}}},
      {"worn row beside the trade page", bodyBeside(Panel::TYPE_GIAODICH), 1, {{T, 2002}}},
      {"chest row", chest(false, 0), 1, {{T, 1000}}},
      {"clan chest row", chest(true, 0), 2, {{T, 1000}, {mResources::USE, 2010}, {mResources::MOVEOUT, 2011}}},
      {"chest page's worn row", chest(false, 1), 2, {{mResources::move_to_chest2, 1002}}},
      {"chest page's wearable bag row", chest(true, 1), 4,
       {{mResources::move_to_chest, 1001}, {mResources::USE, 2000}}},
      {"chest page's bag row", chest(false, 1), 3, {{mResources::move_to_chest, 1001}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Panel& p = c.open();
    p.selected = c.row;
    p.doFire();
    ASSERT_TRUE(GameCanvas::menu.showMenu);
    EXPECT_EQ(menuEntries(), c.expected);
    EXPECT_TRUE(p.cp) << "the detail opens with the menu";
    // The detail's bottom edge meets the menu's top, so it has to be placed after the menu's
    // height is known.
    EXPECT_EQ(p.cp->cy, GameCanvas::menu.menuY - p.cp->ch) << "above the menu";
    GameCanvas::menu.showMenu = false;
    p.cp.reset();
    // The next case must not inherit this one's state: a panel left beside the main one, its page
    // type or a disciple would change which entries are offered.
    main().hideNow();
    main().type = Panel::TYPE_MAIN;
    GameCanvas::panel2.reset();
    me().havePet = false;
  }
}

TEST_F(PanelBag, AnEmptySlotARowOutsideTheListAndADeadCharacterOpenNoMenu) {
  fill(2, 3);
  // With two worn slots, bag slot 2 is at row 5, the last row of the list.
  me().arrItemBag[2].reset();
  Panel& p = openMain(Panel::INVENTORY_TAB);
  // Put there by hand, so the check below can see that firing an empty slot removes it.
  p.cp = std::make_shared<ChatPopup>();
  p.selected = 5;
  p.doFireInventory();
  EXPECT_FALSE(GameCanvas::menu.showMenu);
  EXPECT_EQ(p.cp, nullptr) << "an empty slot drops the detail";
  p.selected = 6;
  p.doFireInventory();
  EXPECT_FALSE(GameCanvas::menu.showMenu) << "row 6 of a 6-row list";
  // The row is still outside the list here, so even an action performed directly must not send
  // anything.
  p.perform(Panel::ACTION_THROW, {});
  EXPECT_TRUE(sentPayloads(Cmd::USE_ITEM).empty());

  me().statusMe = Char::A_DEAD;
  // Row 3 holds an item and would open a menu for a living character, so the dialog comes from the
  // state and not from the row.
  p.selected = 3;
  p.doFireInventory();
  EXPECT_FALSE(GameCanvas::menu.showMenu);
  const auto dlg = std::dynamic_pointer_cast<MsgDlg>(GameCanvas::currentDialog);
  ASSERT_TRUE(dlg);
  EXPECT_EQ(dlg->info, std::vector<std::string>{mResources::can_not_do_when_die});
}

// Rows are turned into an index in their own place. On the bag tab, row 4 less the sub-tab row and
// two worn slots is bag index 1; in the chest, row 2 is index 1. The disciple's page has no
// sub-tab row, so row 1 is index 1.
TEST_F(PanelBag, EachTransferSendsItsDirectionAndTheEntrysIndex) {
  struct Case {
    const char* name;
    int page;  // 0 bag tab, 1 chest, 2 chest page's bag tab, 3 disciple
    int row;
    int action;
    int8_t command;
    // Empty means that no message with this command may be sent.
    Bytes payload;
  };
  const Case cases[] = {
      {"worn row into the bag", 0, 1, 2002, Cmd::GET_ITEM, getItem(Panel::BODY_BAG, 0)},
      {"bag row onto the body", 0, 4, 2000, Cmd::GET_ITEM, getItem(Panel::BAG_BODY, 1)},
      {"bag row to the disciple", 0, 5, 2005, Cmd::GET_ITEM, getItem(Panel::BAG_PET, 2)},
      {"bag row thrown away", 0, 4, 2003, Cmd::USE_ITEM, useItem(1, 1, 1)},
      {"worn row thrown away", 0, 2, 2003, Cmd::USE_ITEM, useItem(1, 0, 1)},
      {"bag row used", 0, 4, 2001, Cmd::USE_ITEM, useItem(0, 1, 1)},
      {"worn row used", 0, 2, 2001, Cmd::USE_ITEM, useItem(0, 0, 1)},
      {"chest row into the bag", 1, 2, 1000, Cmd::GET_ITEM, getItem(Panel::BOX_BAG, 1)},
      {"clan chest row used", 1, 2, 2010, Cmd::USE_ITEM, useItem(0, 2, 1)},
      {"clan chest row thrown away", 1, 1, 2011, Cmd::USE_ITEM, useItem(1, 2, 0)},
      {"bag row into the chest", 2, 5, 1001, Cmd::GET_ITEM, getItem(Panel::BAG_BOX, 2)},
      {"worn row into the chest", 2, 1, 1002, Cmd::GET_ITEM, getItem(Panel::BODY_BOX, 0)},
      {"disciple's worn row into the bag", 3, 1, 2006, Cmd::GET_ITEM, getItem(Panel::PET_BAG, 1)},
      // Actions whose row does not hold their kind of entry send nothing.
      {"a worn row into the chest as a bag row", 2, 1, 1001, Cmd::GET_ITEM, {}},
      {"a bag row into the bag as a worn row", 0, 4, 2002, Cmd::GET_ITEM, {}},
      {"the sub-tab row", 0, 0, 2003, Cmd::USE_ITEM, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fill(2, 3);
    me().arrItemBox = {item(kCard), item(kCard)};
    Char::myPetz()->arrItemBody = {item(kShirt), item(kTrousers)};
    Panel& p = main();
    if (c.page == 0) {
      // The panel opens on the tab remembered for its type, so the tab is written before the type
      // is set.
      p.lastTabIndex[Panel::TYPE_MAIN] = Panel::INVENTORY_TAB;
      p.setTypeMain();
    } else if (c.page == 3) {
      p.lastTabIndex[Panel::TYPE_PET_MAIN] = 0;
      p.setTypeMain();
      p.setTypePetMain();
    } else {
      p.lastTabIndex[Panel::TYPE_BOX] = c.page == 1 ? 0 : 1;
      p.setTypeBox();
    }
    p.selected = c.row;
    // This is the item of slot 0, while the bag rows tested expect index 1 or 2: the index sent
    // comes from the selected row, not from the argument.
    const auto arg = c.page == 0 || c.page == 2 ? std::any(me().arrItemBag[0]) : std::any();
    // Using gets a single bean, which is not openable, so the request goes out at once and no
    // quantity is asked for.
    p.perform(c.action, c.action == 2001 ? std::any(item(kBean, 1)) : arg);
    const auto sent = sentPayloads(c.command);
    if (c.payload.empty()) {
      EXPECT_TRUE(sent.empty());
    } else {
      EXPECT_EQ(sent, std::vector<Bytes>{c.payload});
    }
  }
}

TEST_F(PanelBag, TheClanChestsCallItemsCloseTheMainPanelOnceUsed) {
  fill(2, 3);
  me().arrItemBox = {item(kCapsule), item(kCard)};
  Panel& p = main();
  p.setTypeBox();
  p.isBoxClan = true;
  p.show();
  settle();
  // The ordinary item goes first, as the other one closes the panel. cmtoX is where the panel is
  // sliding to: 0 is open, its full width wScroll is closed.
  p.selected = 2;
  p.perform(Panel::ACTION_CLAN_BOX_USE, me().arrItemBox[1]);
  tick();
  EXPECT_EQ(p.cmtoX, 0) << "an ordinary item";
  p.selected = 1;
  p.perform(Panel::ACTION_CLAN_BOX_USE, me().arrItemBox[0]);
  tick();
  EXPECT_EQ(p.cmtoX, p.wScroll) << "item 193 closes the panel";
  // Both requests are sent, in the order used, so closing the panel does not hold back the second.
  EXPECT_EQ(sentPayloads(Cmd::USE_ITEM), (std::vector<Bytes>{useItem(0, 2, 1), useItem(0, 2, 0)}));
}

// use() acts on a stack in the bag, and answer() then completes the prompt that this may open.
// They meet in the static GameCanvas::inputDlg, so answer() may only follow a use() that asks.
class OpeningQuantity : public PanelFixture {
 protected:
  // A stack at bag slot 1 (row 4 behind two worn slots), used.
  void use(int templateId, int quantity) {
    fill(2, 3);
    me().arrItemBag[1] = item(templateId, quantity);
    Panel& p = openMain(Panel::INVENTORY_TAB);
    p.selected = 4;
    p.perform(Panel::ACTION_USE, me().arrItemBag[1]);
  }
  static std::string title() {
    std::string out;
    // The prompt's text is kept in wrapped lines; joining them with spaces makes the check
    // independent of where they break.
    for (const auto& line : GameCanvas::inputDlg->info) out += (out.empty() ? "" : " ") + line;
    return out;
  }
  // Types text into the open prompt and presses its OK.
  void answer(const std::string& text) {
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_EQ(GameCanvas::currentDialog, GameCanvas::inputDlg);
    GameCanvas::inputDlg->tfInput->setText(text);
    // Held in a local because performing the command closes the dialog it belongs to.
    const auto ok = GameCanvas::inputDlg->center;
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->idAction, Panel::ACTION_OPEN_QUANTITY);
    ok->performAction();
    EXPECT_EQ(GameCanvas::currentDialog, nullptr) << "the prompt closes";
  }
  // Kind 4 for bag slot 1, laid out like useItem() but followed by the number to open as 32 bits.
  static Bytes quantity(int q) { return P().i8(4).i8(1).i8(1).i32(q).bytes(); }
};

TEST_F(OpeningQuantity, AStackOfAnOpenableItemAsksHowManyToOpen) {
  use(kCapsule, 5);
  EXPECT_EQ(title(), "Nhập số lượng Capsule pack muốn mở (1 - 5):");
  EXPECT_EQ(GameCanvas::inputDlg->tfInput->inputType, TField::INPUT_TYPE_NUMERIC);
  EXPECT_EQ(GameCanvas::inputDlg->center->caption, mResources::OK);
  EXPECT_TRUE(sentPayloads(Cmd::USE_ITEM).empty()) << "nothing before the answer";

  struct Case {
    const char* name;
    int templateId, quantity;
    bool asks;
  };
  for (const Case& c : {Case{"one of them", kCapsule, 1, false}, Case{"a box by its name", kGiftBox, 2, true},
                        Case{"not openable", kCard, 3, false}, Case{"a bean", kBean, 9, false}}) {
    SCOPED_TRACE(c.name);
    // Closes the prompt left by the case before, so the check below cannot take it for a new one.
    GameCanvas::endDlg();
    use(c.templateId, c.quantity);
    EXPECT_EQ(GameCanvas::currentDialog == GameCanvas::inputDlg, c.asks);
    EXPECT_EQ(sentPayloads(Cmd::USE_ITEM).size(), c.asks ? 0u : 1u) << "used at once otherwise";
  }
}

// The answer must be a number from its first to its last character, so "3x" and " 3" are refused
// while "+2" is taken. A number above the stack is cut to it, 9 to 5, but 99999999999 does not fit
// 32 bits and counts as no number at all. The prompt closes in every case.
TEST_F(OpeningQuantity, OnlyAWholeNumberOfOneOrMoreIsSentCutToTheStack) {
  struct Case {
    const char* typed;
    std::optional<int> sent;
  };
  const Case cases[] = {
      {"3", 3},    {"5", 5},           {"9", 5},     {"+2", 2},   {"0", std::nullopt},  {"-1", std::nullopt},
      {"abc", std::nullopt}, {"3x", std::nullopt}, {" 3", std::nullopt}, {"", std::nullopt},
      {"99999999999", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    use(kCapsule, 5);
    answer(c.typed);
    const auto sent = sentPayloads(Cmd::USE_ITEM);
    if (c.sent) {
      EXPECT_EQ(sent, std::vector<Bytes>{quantity(*c.sent)});
    } else {
      EXPECT_TRUE(sent.empty());
    }
  }
}

TEST_F(PanelBag, TheServersItemQuestionOpensAYesNoDialogWhoseYesUsesTheItemThere) {
  // After the first byte come the place (1, the bag), the index and the question. The answer must
  // give back that same place and index.
  send(Cmd::USE_ITEM, P().i8(0).i8(1).i8(4).utf("Open it now?").bytes());
  ASSERT_TRUE(flush());
  const auto dlg = std::dynamic_pointer_cast<MsgDlg>(GameCanvas::currentDialog);
  ASSERT_TRUE(dlg);
  EXPECT_EQ(dlg->info, std::vector<std::string>{"Open it now?"});
  ASSERT_TRUE(dlg->left && dlg->right);
  EXPECT_EQ(dlg->left->caption, mResources::YES);
  EXPECT_EQ(dlg->right->caption, mResources::NO);

  const auto no = dlg->right;
  no->performAction();
  EXPECT_EQ(GameCanvas::currentDialog, nullptr);
  EXPECT_TRUE(sentPayloads(Cmd::USE_ITEM).empty());

  send(Cmd::USE_ITEM, P().i8(0).i8(1).i8(4).utf("Open it now?").bytes());
  ASSERT_TRUE(flush());
  const auto yes = std::dynamic_pointer_cast<MsgDlg>(GameCanvas::currentDialog)->left;
  yes->performAction();
  EXPECT_EQ(GameCanvas::currentDialog, nullptr);
  // Kind 3 marks the request as the answer to a question, apart from the plain use of kind 0.
  EXPECT_EQ(sentPayloads(Cmd::USE_ITEM), std::vector<Bytes>{useItem(3, 1, 4)});

  testsupport::LogCapture log;
  // Ends before the index and the text, so reading it fails. That must leave a line in the log and
  // no dialog.
  send(Cmd::USE_ITEM, P().i8(0).i8(1).bytes());
  ASSERT_TRUE(flush());
  EXPECT_EQ(GameCanvas::currentDialog, nullptr) << "a short question asks nothing";
  EXPECT_TRUE(log.contains("(command -43)")) << log.all();
}

TEST_F(PanelBag, APlayersItemOptionsReplaceThoseOfItsWornItemAtThatIndex) {
  fill(2, 0);
  auto other = std::make_shared<Char>();
  other->charID = 7;
  // Slot 0 is empty and slot 1 has an option of its own, which the message must replace and not
  // add to.
  other->arrItemBody = {nullptr, item(kTrousers, 1, {{6, 1}})};
  GameScr::vCharInMap.addElement(other);
  const auto options = [](const std::shared_ptr<Item>& it) {
    std::vector<std::pair<int, int>> out;
    // An option without a template shows as -1, so it can be compared without following a null
    // pointer.
    for (const auto& o : it->itemOption) out.emplace_back(o->optionTemplate ? o->optionTemplate->id : -1, o->param);
    return out;
  };
  using Options = std::vector<std::pair<int, int>>;
  testsupport::LogCapture log;

  // The message holds the worn slot, the character's id, the number of options, and then an 8-bit
  // id and 16-bit value for each.
  send(Cmd::REQUEST_ITEM_PLAYER, P().i8(1).i32(1).i8(2).i8(72).i16(5).i8(41).i16(2).bytes());
  // 40000 is above 32767, so it comes back right only if the 16 bits are read as unsigned.
  send(Cmd::REQUEST_ITEM_PLAYER, P().i8(1).i32(7).i8(1).i8(6).i16(40000).bytes());
  ASSERT_TRUE(flush());
  EXPECT_EQ(options(me().arrItemBody[1]), (Options{{72, 5}, {41, 2}})) << "the own character";
  EXPECT_EQ(options(other->arrItemBody[1]), (Options{{6, 40000}})) << "a player of the zone";

  // Nothing changes for a short list, a negative count, a slot or a player
  // that is not there.
  send(Cmd::REQUEST_ITEM_PLAYER, P().i8(1).i32(1).i8(3).i8(6).i16(1).i8(7).i16(1).bytes());
  // Four more that must change nothing: a negative count, an empty slot, slot 5 of a character
  // with two, and the unknown player 99. The short list before them shows that options are
  // replaced only once all have been read.
  send(Cmd::REQUEST_ITEM_PLAYER, P().i8(1).i32(1).i8(-1).bytes());
  send(Cmd::REQUEST_ITEM_PLAYER, P().i8(0).i32(7).i8(1).i8(6).i16(9).bytes());
  send(Cmd::REQUEST_ITEM_PLAYER, P().i8(5).i32(1).i8(1).i8(6).i16(9).bytes());
  send(Cmd::REQUEST_ITEM_PLAYER, P().i8(1).i32(99).i8(1).i8(6).i16(9).bytes());
  ASSERT_TRUE(flush());
  EXPECT_EQ(options(me().arrItemBody[1]), (Options{{72, 5}, {41, 2}}));
  EXPECT_EQ(other->arrItemBody[0], nullptr);
  EXPECT_EQ(options(other->arrItemBody[1]), (Options{{6, 40000}}));
  EXPECT_TRUE(log.contains("(command 90)")) << log.all();
  // The list is static, so this player would otherwise still be in the zone for later tests.
  GameScr::vCharInMap.removeAllElements();
}

class ItemDetail : public PanelFixture {
 protected:
  // The detail pop-up's lines for item, acted on.
  std::vector<std::string> detail(const std::shared_ptr<Item>& it) {
    Panel& p = main();
    p.currItem = it;
    p.addItemDetail(it);
    EXPECT_TRUE(p.cp);
    // ASSERT_TRUE cannot be used in a function that returns a value, so a missing pop-up is
    // reported above and gives no lines here.
    return p.cp ? p.cp->says : std::vector<std::string>{};
  }
};

// The lines carry number prefixes before their text. Some options act on other lines: 72 adds the
// suffix [+4] to the name and has no line itself, and 41 with value 3 turns the name's prefix from
// 0 to 8. Of the three marked options, value 1 and value 0 give a line each with their own prefix,
// and value 2 gives none.
TEST_F(ItemDetail, TheLinesShowRaceNameOptionsExpiryRequirementAndDescription) {
  main().setTypeMain();
  using Lines = std::vector<std::string>;
  struct Case {
    const char* name;
    std::function<std::shared_ptr<Item>()> make;
    Lines expected;
  };
  const Case cases[] = {
      {"a plain item", [] { return item(kShirt); }, {"|0|1|Shirt", "|6|1|", "--", "|6|Shirt text"}},
      {"option 41 param 0: no name line", [] { return item(kShirt, 1, {{41, 0}}); },
       {"", "|1|1|Opt41 0", "|6|1|", "--", "|6|Shirt text"}},
      {"option 41 colours the name", [] { return item(kShirt, 1, {{41, 3}}); },
       {"|8|1|Shirt", "|1|1|Opt41 3", "|6|1|", "--", "|6|Shirt text"}},
      {"option 72 is the level suffix", [] { return item(kShirt, 1, {{72, 4}, {6, 50}}); },
       {"|0|1|Shirt [+4]", "|1|1|HP +50", "|6|1|", "--", "|6|Shirt text"}},
      {"a marked option by its param", [] { return item(kShirt, 1, {{30, 1}, {30, 0}, {30, 2}}); },
       {"|0|1|Shirt", "|1|1|Glows", "|0|1|Glows", "|6|1|", "--", "|6|Shirt text"}},
      {"another race", [] {
         auto it = item(kShirt);
         // The template is copied before it is changed, so the new race stays with this one item.
         it->template_ = std::make_shared<ItemTemplate>(*it->template_);
         it->template_->gender = 1;
         return it;
       },
       {"", "|7|1|" + mResources::from_sylva, "|0|1|Shirt", "|6|1|", "--", "|6|Shirt text"}},
      {"expired", [] {
         auto it = item(kShirt);
         it->isExpires = true;
         return it;
       },
       {"|0|1|Shirt", "|2|1|Hạn sử dụng: " + mResources::expire, "|6|1|", "--", "|6|Shirt text"}},
      {"expiry shown by option 93", [] {
         // Option 93 already shows the expiry, so the separate expiry line must not appear,
         // although the item is marked as expired.
         auto it = item(kShirt, 1, {{93, 3}});
         it->isExpires = true;
         return it;
       },
       {"|0|1|Shirt", "|1|1|Opt93 3", "|6|1|", "--", "|6|Shirt text"}},
      {"a reason", [] {
         auto it = item(kShirt);
         it->reason = "Bound";
         return it;
       },
       {"|0|1|Shirt", "|6|1|", "--", "|6|Shirt text", "--", "|2|Bound"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(detail(c.make()), c.expected);
  }
}

TEST_F(ItemDetail, ThePowerRequirementAndTheStarSlotsComeFromTheItemActedOn) {
  main().setTypeMain();
  // Options 102 and 107 set the filled and the highest number of star slots, 3 and 7.
  auto it = item(kShirt, 1, {{102, 3}, {107, 7}});
  it->template_ = std::make_shared<ItemTemplate>(*it->template_);
  it->template_->strRequire = 1000;
  // With 10 of the 1000 needed, the requirement has prefix 3 and the own power follows it. With
  // 5000, further down, the same requirement has prefix 6.
  me().cPower = 10;
  auto lines = detail(it);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[1], "|3|1|" + mResources::pow_request + ": 1000");
  EXPECT_EQ(lines[2], "|3|1|" + mResources::your_pow + ": 10");
  EXPECT_EQ(main().cp->starSlot, 3);
  EXPECT_EQ(main().cp->maxStarSlot, 7);
  EXPECT_EQ(lines.back(), "") << "room for the star row";
  me().cPower = 5000;
  lines = detail(it);
  EXPECT_EQ(lines[1], "|6|1|" + mResources::pow_request + ": 1000");
  EXPECT_EQ(main().idIcon, 500 + kShirt);

  // The pop-up is 180 wide at the panel's left; a right-hand panel puts it
  // left of itself.
  EXPECT_EQ(main().cp->sayWidth, 180);
  EXPECT_EQ(main().cp->cx, 3);
  GameCanvas::panel2 = std::make_shared<Panel>();
  GameCanvas::panel2->setTypeBodyOnly();
  GameCanvas::panel2->currItem = it;
  GameCanvas::panel2->addItemDetail(it);
  EXPECT_EQ(GameCanvas::panel2->cp->cx, GameCanvas::panel2->X + 3 - 8 - 4);
}

TEST(PanelItems, TheComparisonWithTheWornItemOfTheSameKind) {
  using namespace CLIENT_NS;
  GameScr::iOptionTemplates.clear();
  // Ids 0 to 29 only, so option 200 in the cases below has no template.
  for (int id = 0; id < 30; ++id) {
    auto t = std::make_shared<ItemOptionTemplate>();
    t->id = id;
    GameScr::iOptionTemplates.push_back(t);
  }
  const auto tmpl = [](int type) {
    return std::make_shared<ItemTemplate>(int16_t{1}, static_cast<int8_t>(type), int8_t{0}, "x", "", int8_t{0}, 0,
                                          int16_t{0}, int16_t{0}, false);
  };
  const auto make = [&](int type, std::vector<std::pair<int, int>> options) {
    auto it = std::make_shared<Item>();
    it->template_ = tmpl(type);
    for (const auto& [id, param] : options) it->itemOption.push_back(std::make_shared<ItemOption>(id, param));
    return it;
  };
  Char& me = *Char::myCharz();
  struct Case {
    const char* name;
    std::shared_ptr<Item> item;
    std::vector<std::shared_ptr<Item>> worn;
    int compare;
    bool up;
  };
  // The result is the item's first option less the same option of the worn item of its type: 30 -
  // 10 = 20, passing over the trousers worn before it. If nothing matches, the full 30 counts. The
  // result -1 means nothing to compare and 0 a type not worn on the body. Thousands are converted
  // first: 3 * 1000 - 500 = 2500.
  const Case cases[] = {
      {"nothing", nullptr, {}, -1, true},
      {"not worn on the body", make(Item::TYPE_DAUTHAN, {{6, 5}}), {}, 0, true},
      {"no options", make(Item::TYPE_AO, {}), {}, -1, true},
      {"a first option of no kind", make(Item::TYPE_AO, {{200, 5}}), {}, -1, true},
      {"better than the worn one", make(Item::TYPE_AO, {{6, 30}}), {make(Item::TYPE_QUAN, {{6, 99}}), make(Item::TYPE_AO, {{6, 10}})}, 20, true},
      {"worse than the worn one", make(Item::TYPE_AO, {{6, 30}}), {make(Item::TYPE_AO, {{6, 50}})}, -20, false},
      {"the worn one has no options", make(Item::TYPE_AO, {{6, 30}}), {make(Item::TYPE_AO, {})}, 30, true},
      {"nothing of its kind worn", make(Item::TYPE_AO, {{6, 30}}), {nullptr, make(Item::TYPE_QUAN, {{6, 99}})}, 30, true},
      {"thousands of HP", make(Item::TYPE_AO, {{22, 3}}), {make(Item::TYPE_AO, {{6, 500}})}, 2500, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    me.arrItemBody = c.worn;
    // Starts as the opposite of what is expected, so a call that leaves it alone is noticed.
    Panel::isUp = !c.up;
    EXPECT_EQ(Panel::getCompare(c.item), c.compare);
    // Leaves out 0 and -1, for which the direction is not checked.
    if (c.compare > 0 || c.compare < -1) {
      EXPECT_EQ(Panel::isUp, c.up);
    }
  }
  // Option 22 became option 6 with a thousand times its value, once.
  auto thousands = make(Item::TYPE_AO, {{22, 3}, {23, 2}});
  me.arrItemBody.clear();
  // Called twice on purpose: the first call turns 3 into 3000 under id 6, and the second finds id
  // 6 and leaves the value as it is.
  Panel::getCompare(thousands);
  Panel::getCompare(thousands);
  EXPECT_EQ(thousands->itemOption[0]->optionTemplate->id, 6);
  EXPECT_EQ(thousands->itemOption[0]->param, 3000);
  EXPECT_EQ(thousands->itemOption[1]->optionTemplate->id, 23) << "only the first option";
  // The character and the option list are static; both are dropped so that the worn items and
  // made-up templates do not reach other tests.
  Char::myChar.reset();
  GameScr::iOptionTemplates.clear();
}

TEST(PanelItems, OpenableItemsByIdOrByABoxNameInAnyCase) {
  using namespace CLIENT_NS;
  const auto make = [](int id, int type, std::string name) {
    auto it = std::make_shared<Item>();
    it->template_ = std::make_shared<ItemTemplate>(static_cast<int16_t>(id), static_cast<int8_t>(type), int8_t{0},
                                                   std::move(name), "", int8_t{0}, 0, int16_t{0}, int16_t{0}, false);
    return it;
  };
  struct Case {
    const char* name;
    std::shared_ptr<Item> item;
    bool openable;
  };
  // Two ways to qualify: an id on the list, whatever the name, or type 27 with a box word in the
  // name. The upper-case names hold letters such as Ộ and Ú, so ignoring case for ASCII letters
  // alone would not match them.
  const Case cases[] = {
      {"nothing", nullptr, false},
      {"no template", std::make_shared<Item>(), false},
      {"an id on the list", make(1840, 0, "Quà"), true},
      {"an id off the list", make(1841, 0, "Quà"), false},
      {"a capsule box", make(5, 27, "Capsule Vàng"), true},
      {"an upper-case box", make(5, 27, "HỘP QUÀ"), true},
      {"a chest", make(5, 27, "Rương báu"), true},
      {"a bag", make(5, 27, "TÚI NGỌC"), true},
      {"a box's name on another kind", make(5, 26, "Hộp quà"), false},
      {"another box kind's name", make(5, 27, "Thẻ"), false},
  };
  for (const Case& c : cases) EXPECT_EQ(Panel::isOpenableItem(c.item), c.openable) << c.name;
}

TEST(PanelItems, UpgradeLevelColoursAndRowFonts) {
  using namespace CLIENT_NS;
  // Levels up to 8 have code 0 and those from 14 on have code 6. The codes between do not rise
  // with the level: 9 gives 4, whose background below is 0x135D9A.
  const std::pair<int, int> levels[] = {{-1, 0}, {0, 0}, {8, 0}, {9, 4}, {10, 1}, {11, 5},
                                        {12, 3}, {13, 2}, {14, 6}, {99, 6}};
  for (const auto& [level, code] : levels) EXPECT_EQ(Panel::GetColor_Item_Upgrade(level), code) << level;
  const std::pair<int, int> colours[] = {{0, 0},        {1, 0x2A8600}, {2, 0x6C0099}, {3, 0xBF4E02},
                                         {4, 0x135D9A}, {5, 0xCAA200}, {6, 0xB10000}, {7, 0}};
  for (const auto& [code, rgb] : colours) EXPECT_EQ(Panel::GetColor_ItemBg(code), rgb) << code;
  // Sets the font statics that the checks below compare with, so it has to come first.
  mFont::init();
  EXPECT_EQ(Panel::GetFont(0), mFont::tahoma_7b_dark);
  EXPECT_EQ(Panel::GetFont(8), mFont::tahoma_7b_yellow);
  EXPECT_EQ(Panel::GetFont(6), mFont::tahoma_7);
  EXPECT_EQ(Panel::GetFont(-1), mFont::tahoma_7);
  EXPECT_EQ(Panel::GetFont(42), mFont::tahoma_7);
}

TEST_F(PanelBag, TheDisciplesDetailsOpenItsPageAndOnAWideScreenTheBodyBesideIt) {
  // The details: head, one worn shirt and an empty slot, the numbers, one
  // locked skill slot.
  const auto details = [] {
    // The writes are in the order in which the message is read; nothing names the fields, so one
    // left out or of another width shifts all that follow.
    P w;
    w.i8(2).i16(0).i8(2);
    w.i16(kShirt).i32(1).utf("").utf("").i8(0);
    // An id of -1 is an empty slot and is the whole entry: no quantity, texts or options follow.
    w.i16(-1);
    w.i32(100).i32(100).i32(50).i32(50).i32(10).utf("Pet").utf("Lv 1").i64(1000).i64(0);
    w.i8(0).i16(10).i16(10).i8(0).i16(3);
    // A skill id of -1 marks the locked slot, and the text that says when it opens follows in
    // place of the skill's data.
    w.i8(1).i16(-1).utf("Opens at level 2");
    return w.bytes();
  };
  fill(2, 3);
  send(Cmd::PET_INFO, details());
  ASSERT_TRUE(flush());
  Panel& p = main();
  EXPECT_TRUE(p.isShow);
  EXPECT_EQ(p.type, Panel::TYPE_PET_MAIN);
  EXPECT_EQ(GameCanvas::panel2, nullptr) << "no room for a second panel";
  EXPECT_EQ(p.ITEM_HEIGHT, 30);
  EXPECT_EQ(p.currentListLength, 3) << "two worn slots and one skill";
  EXPECT_EQ(p.strStatus.size(), 5u) << "no lasting fusion for an Earth character";
  // This page has no sub-tab row, so row 0 is already the first worn slot.
  p.selected = 0;
  p.doFire();
  EXPECT_EQ(menuEntries(), (Entries{{mResources::MOVEOUT, 2006}}));
  GameCanvas::menu.showMenu = false;
  paintFrame();
  p.hideNow();

  // Only the width changes before the same message is sent again, so the second panel is due to
  // the wider canvas alone.
  GameCanvas::w = 400;
  send(Cmd::PET_INFO, details());
  ASSERT_TRUE(flush());
  ASSERT_TRUE(GameCanvas::panel2);
  EXPECT_EQ(GameCanvas::panel2->type, Panel::TYPE_BODY);
  EXPECT_TRUE(GameCanvas::panel2->isShow);
  // The sub-tab row, two worn slots and three bag slots make 6.
  EXPECT_EQ(GameCanvas::panel2->currentListLength, 6);
  EXPECT_EQ(p.currentTabName, mResources::petMainTab2) << "the disciple's own tabs only";
}

}  // namespace
}  // namespace paneltest
