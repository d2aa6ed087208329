// The trade page's prompts: the coins and the quantity of a stack, and what
// each answer sends.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/ui/MsgDlg.h"
#include "client/ui/InfoMe.h"
#include "tests/support/LogCapture.h"
#include "tests/client/ui/panel/PanelFixture.h"

namespace {
using namespace paneltest;

// Trade tests drive the real panel from both ends: openTrade brings up the page, the tests then
// press, type or feed in server messages, and check the payloads sent, the dialog shown and the
// panel's own offer lists. The dialog and the record of sent payloads outlive a single step, so
// tests call endDlg and requests before the step they want to judge.
class PanelTrade : public PanelFixture {
 protected:
  Panel& openTrade() {
    auto partner = std::make_shared<Char>();
    partner->charID = 9;
    partner->cName = "Bo";
    Panel& p = main();
    p.setTypeGiaoDich(partner);
    p.show();
    settle();
    return p;
  }
  // Gives an empty list when there is no dialog or it is not a MsgDlg, so a missing dialog shows
  // up as a failed comparison and not as a null access.
  static std::vector<std::string> dialogText() {
    const auto dlg = std::dynamic_pointer_cast<MsgDlg>(GameCanvas::currentDialog);
    return dlg ? dlg->info : std::vector<std::string>{};
  }
  // Builds the payload expected for an own offer: action 2, the bag index in one byte, the amount
  // in four. Coins use index -1, and a single item goes out with amount 0.
  static Bytes offer(int index, int num) { return P().i8(2).i8(index).i32(num).bytes(); }
};

TEST_F(PanelTrade, TheCoinPromptTakesAWholeNumberUpToTheOwnCoins) {
  struct Case {
    const char* typed;
    std::optional<int> sent;
    std::string dialog;
  };
  // The character owns 1000, so 1000 passes and 1001 is refused for lack of money. 9999999999 does
  // not fit a 32-bit int and therefore counts as wrong input, not as too much money. Zero is a
  // valid coin offer, unlike in the stack prompt.
  const Case cases[] = {
      {"500", 500, ""},
      {"0", 0, ""},
      {"1000", 1000, ""},
      {"1001", std::nullopt, mResources::not_enough_money},
      {"abc", std::nullopt, mResources::input_money_wrong},
      {"-5", std::nullopt, mResources::input_money_wrong},
      {"9999999999", std::nullopt, mResources::input_money_wrong},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // A refusal leaves its dialog open; without this the next case could read the text of the one
    // before.
    GameCanvas::endDlg();
    Panel& p = openTrade();
    me().xu = 1000;
    p.putMoney();
    ASSERT_TRUE(p.chatTField && p.chatTField->isShow);
    EXPECT_EQ(p.chatTField->tfChat->inputType, TField::INPUT_TYPE_NUMERIC);
    // Opening the page may have sent something; dropping it here leaves just the answer's own
    // payload for the check below.
    requests();
    p.onChatFromMe(c.typed, "");
    if (c.sent) {
      EXPECT_EQ(sentPayloads(Cmd::GIAO_DICH), std::vector<Bytes>{offer(-1, *c.sent)});
      EXPECT_EQ(p.moneyGD, *c.sent);
    } else {
      EXPECT_TRUE(sentPayloads(Cmd::GIAO_DICH).empty());
      EXPECT_EQ(dialogText(), std::vector<std::string>{c.dialog});
      // The case before offered 1000, so this also shows that a newly opened trade starts from 0
      // coins.
      EXPECT_EQ(p.moneyGD, 0);
    }
    EXPECT_FALSE(p.chatTField->isShow) << "the prompt closes";
    // The numeric filter belongs to this prompt and must not stay on the field once it has closed.
    EXPECT_EQ(p.chatTField->tfChat->inputType, TField::INPUT_TYPE_ANY);
  }
}

TEST_F(PanelTrade, AStackIsOfferedInPartAsASeparateItem) {
  struct Case {
    const char* typed;
    std::optional<int> sent;
  };
  // With five in the stack, 1 to 5 is the valid range: 5 offers the whole stack, while 0 and 6
  // fall just outside it.
  const Case cases[] = {{"3", 3}, {"5", 5}, {"0", std::nullopt}, {"abc", std::nullopt}, {"6", std::nullopt},
                        {"9999999999", std::nullopt}, {"-1", std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    GameCanvas::endDlg();
    fill(1, 2);
    auto stack = item(kBean, 5);
    // The payload names the item by indexUI, so it has to match the bag slot used in the next
    // line.
    stack->indexUI = 1;
    me().arrItemBag[1] = stack;
    Panel& p = openTrade();
    requests();
    p.perform(Panel::ACTION_USE_FOR_TRADE, stack);
    ASSERT_TRUE(p.chatTField && p.chatTField->isShow) << "a stack asks how many";
    EXPECT_TRUE(sentPayloads(Cmd::GIAO_DICH).empty());
    p.onChatFromMe(c.typed, "");
    if (c.sent) {
      EXPECT_EQ(sentPayloads(Cmd::GIAO_DICH), std::vector<Bytes>{offer(1, *c.sent)});
      // Fatal on purpose, as the next line reads element 0.
      ASSERT_EQ(p.vMyGD.size(), 1);
      const auto offered = p.vMyGD.elementAt(0);
      // The offer needs its own object: its quantity becomes the typed number, say 3, while the
      // bag's stack must go on showing 5.
      EXPECT_NE(offered, stack) << "a copy";
      EXPECT_EQ(offered->quantity, *c.sent);
      EXPECT_EQ(stack->quantity, 5);
      EXPECT_TRUE(stack->isSelect) << "the bag item stays marked";
    } else {
      EXPECT_TRUE(sentPayloads(Cmd::GIAO_DICH).empty());
      EXPECT_EQ(dialogText(), std::vector<std::string>{mResources::input_quantity_wrong});
      EXPECT_EQ(p.vMyGD.size(), 0);
    }
  }
}

TEST_F(PanelTrade, OfferingIsRefusedWhileLockedOrTwice) {
  fill(1, 2);
  me().arrItemBag[0]->indexUI = 0;
  Panel& p = openTrade();
  requests();
  p.perform(Panel::ACTION_USE_FOR_TRADE, me().arrItemBag[0]);
  EXPECT_EQ(sentPayloads(Cmd::GIAO_DICH), std::vector<Bytes>{offer(0, 0)}) << "a single item at once";
  p.perform(Panel::ACTION_USE_FOR_TRADE, me().arrItemBag[0]);
  EXPECT_EQ(dialogText(), std::vector<std::string>{mResources::already_has_item});
  // Clears the duplicate warning so that the next text can only come from the lock.
  GameCanvas::endDlg();
  p.isLock = true;
  // Takes the other item, which has not been offered yet, so the refusal is due to the lock and
  // not to the duplicate check.
  p.perform(Panel::ACTION_USE_FOR_TRADE, me().arrItemBag[1]);
  EXPECT_EQ(dialogText(), std::vector<std::string>{mResources::unlock_item_to_trade});
  EXPECT_TRUE(sentPayloads(Cmd::GIAO_DICH).empty());
}

TEST_F(PanelTrade, ThePartnersMessagesFillItsOfferAndEndTheTrade) {
  Panel& p = openTrade();
  const auto dispatch = [&](const Bytes& payload) {
    send(Cmd::GIAO_DICH, payload);
    ASSERT_TRUE(flush());
  };
  // Its offer: 40 coins, two items; it comes locked.
  dispatch(P().i8(6).i32(40).i8(2).i16(kShirt).i32(1).i8(1).i8(6).i16(30).i16(kBean).i32(4).i8(0).bytes());
  // The message is action 6, 40 coins and a count of 2. The shirt has quantity 1 and one extra
  // pair (6, 30), the bean quantity 4 and no pairs; reading the bean's 4 correctly proves that the
  // pair was stepped over.
  ASSERT_EQ(p.vFriendGD.size(), 2);
  EXPECT_EQ(p.friendMoneyGD, 40);
  EXPECT_TRUE(p.isFriendLock);
  EXPECT_EQ(p.vFriendGD.elementAt(1)->quantity, 4);
  // It takes the first back.
  dispatch(P().i8(2).i8(0).bytes());
  ASSERT_EQ(p.vFriendGD.size(), 1);
  // Quantity 4 identifies the bean, so index 0 removed the shirt and the rest moved up.
  EXPECT_EQ(p.vFriendGD.elementAt(0)->quantity, 4);
  {
    // Two malformed messages follow: a removal at index 5 from a list of one, and an offer that
    // announces 30 items but ends inside the first. Each must be logged once and leave the current
    // list as it was.
    testsupport::LogCapture log;
    dispatch(P().i8(2).i8(5).bytes());
    dispatch(P().i8(6).i32(1).i8(30).i16(kShirt).bytes());
    size_t logged = 0;
    for (const auto& line : log.lines()) logged += line.text.find("(command -86)") != std::string::npos ? 1 : 0;
    EXPECT_EQ(logged, 2u) << log.all();
    EXPECT_EQ(p.vFriendGD.size(), 1) << "the offer stays";
  }
  // The partner accepted: a line on the information line.
  send(Cmd::TRADE_ACCEPT);
  ASSERT_TRUE(flush());
  // The trade is over: the page closes without a cancel.
  requests();
  dispatch(P().i8(7).bytes());
  // The page slides out over several ticks, so isShow is read after they have run.
  tick(20);
  EXPECT_FALSE(p.isShow);
  EXPECT_TRUE(sentPayloads(Cmd::GIAO_DICH).empty());
}

TEST_F(PanelTrade, AnInvitationAsksYesOrNo) {
  auto inviter = std::make_shared<Char>();
  inviter->charID = 12;
  inviter->cName = "Ann";
  // The message carries just the id 12; the name in the question comes from the character list of
  // the map.
  GameScr::vCharInMap.addElement(inviter);
  send(Cmd::GIAO_DICH, P().i8(0).i32(12).bytes());
  ASSERT_TRUE(flush());
  const auto dlg = std::dynamic_pointer_cast<MsgDlg>(GameCanvas::currentDialog);
  ASSERT_TRUE(dlg && dlg->left && dlg->right);
  // The question may be wrapped over several lines, so they are joined before looking for the name
  // at its start.
  std::string text;
  for (const auto& line : dlg->info) text += line;
  EXPECT_EQ(text.rfind("Ann", 0), 0u) << text;
  EXPECT_EQ(dlg->left->idAction, GameCanvas::ACTION_ACCEPT_TRADE);
  EXPECT_EQ(dlg->right->idAction, GameCanvas::ACTION_CANCEL_TRADE);
  requests();
  dlg->left->performAction();
  EXPECT_EQ(sentPayloads(Cmd::ACCEPT_INVITE_TRADE), std::vector<Bytes>{P().i32(12).bytes()});
  // The list is global and would carry the inviter into later tests.
  GameScr::vCharInMap.removeAllElements();
}

}  // namespace
