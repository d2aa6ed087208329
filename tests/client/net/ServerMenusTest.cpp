// Menus, dialogs and timed texts the server opens, the zone list, duel
// invitations, back items and task orders, against the scripted server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/net/Cmd.h"
#include "client/text/mResources.h"
#include "client/ui/Command.h"
#include "client/ui/InputDlg.h"
#include "client/ui/Menu.h"
#include "client/ui/MsgDlg.h"
#include "client/ui/TField.h"
#include "client/world/Effect.h"
#include "client/world/ItemTime.h"
#include "client/world/TaskOrder.h"
#include "tests/client/net/MapFixture.h"
#include "tests/support/LogCapture.h"

namespace dispatch {
namespace {

using namespace CLIENT_NS;
using P = testsupport::PayloadWriter;

// Command numbers of the client's own requests, which answers() uses to pick out the reply to a
// menu or dialog.
constexpr int8_t kNpcMenuRequest = 22;  // Service::menu
constexpr int8_t kMenuIdRequest = 27;   // Service::menuId
constexpr int8_t kTextBoxRequest = 88;  // Service::textBoxId

// Loads a map with a single NPC, template 10, for the menus to belong to. A test sends a server
// message, works the menu or dialog that opens as a player would, and then reads what the client
// sent back.
class ServerMenus : public MapFixture {
 protected:
  // The map comes first because the NPC exists only after it is loaded. Closing everything and
  // reading the requests afterwards discards whatever entering the map opened or sent, so each
  // test starts with nothing on show and nothing pending.
  void SetUp() override {
    MapFixture::SetUp();
    testsupport::MapSpec m = bareMap();
    m.npcs = {{.status = 0, .x = 200, .y = 264, .templateId = 10, .avatar = 70}};
    dispatch(Cmd::MAP_INFO, m.mapInfo(0));
    ASSERT_TRUE(GameScr::findNPCInMap(10));
    closeAll();
    requests();
  }
  void TearDown() override {
    closeAll();
    GameScr::textTime.removeAllElements();
    MapFixture::TearDown();
  }
  // The menu is static, so its entries are removed as well as hidden; otherwise captions() could
  // report those of an earlier case.
  static void closeAll() {
    GameCanvas::menu.showMenu = false;
    GameCanvas::menu.menuItems.removeAllElements();
    GameCanvas::currentDialog.reset();
  }
  void dispatch(int8_t command, const Bytes& payload) {
    send(command, payload);
    ASSERT_TRUE(flush());
  }
  static std::vector<std::string> captions() {
    std::vector<std::string> out;
    for (const auto& c : GameCanvas::menu.menuItems) out.push_back(c->caption);
    return out;
  }
  // The requests of one command sent since the last look.
  std::vector<testsupport::WireFrame> answers(int8_t command) {
    // Reading takes all pending requests, including those of other commands, which are then gone.
    // A second call sees only what was sent in between.
    std::vector<testsupport::WireFrame> out;
    for (const auto& f : requests()) {
      if (f.command == command) out.push_back(f);
    }
    return out;
  }
};

// Each server menu shape: its captions, whether it can be closed, and what
// choosing the second entry sends.
TEST_F(ServerMenus, MenusShowTheirCaptionsAndAnswerTheChoice) {
  struct Case {
    const char* name;
    int8_t command;
    Bytes payload;
    bool closable;
    int8_t answer;
    std::vector<int> answerPayload;  // bytes and shorts as read back
  };
  // The first two shapes are plain captions up to the end of the payload, and their answer holds
  // the NPC's template 10, the chosen entry 1 and a 0. In the third each caption brings its own
  // id, and the answer is just that id; -2 checks that it keeps its sign.
  const Case cases[] = {
      {"npc menu", Cmd::OPEN_UI_MENU, P().utf("Buy").utf("Sell").utf("Bye").bytes(), true, kNpcMenuRequest,
       {10, 1, 0}},
      {"new menu", Cmd::OPEN_UI_NEWMENU, P().utf("Buy").utf("Sell").utf("Bye").bytes(), true, kNpcMenuRequest,
       {10, 1, 0}},
      {"id menu", Cmd::OPEN_MENU_ID,
       P().utf("Pick one").i8(3).utf("Buy").i16(700).utf("Sell").i16(-2).utf("Bye").i16(9).bytes(), false,
       kMenuIdRequest, {-2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    closeAll();
    // The first two menus do not say which NPC they belong to, yet their answer starts with 10, so
    // the focus has to be set before the choice.
    me().npcFocus = GameScr::findNPCInMap(10);
    dispatch(c.command, c.payload);
    ASSERT_TRUE(GameCanvas::menu.showMenu);
    EXPECT_EQ(captions(), (std::vector<std::string>{"Buy", "Sell", "Bye"}));
    EXPECT_EQ(GameCanvas::menu.disableClose, !c.closable);

    // The selection is set along with the action because the NPC answers carry the index of the
    // chosen entry.
    GameCanvas::menu.menuSelectedItem = 1;
    GameCanvas::menu.menuItems.elementAt(1)->performAction();
    const auto sentNow = answers(c.answer);
    ASSERT_EQ(sentNow.size(), 1u);
    testsupport::PayloadReader a(sentNow[0].payload);
    // A menu id comes back as a short, the NPC answers as single bytes. Nothing may be left over
    // after the expected values.
    for (int expected : c.answerPayload) EXPECT_EQ(c.answer == kMenuIdRequest ? a.i16() : a.i8(), expected);
    EXPECT_EQ(a.left(), 0u);
  }
}

// No captions at all, or a count of 0, is a valid message and not an error; it simply opens
// nothing.
TEST_F(ServerMenus, AnEmptyMenuStaysClosed) {
  dispatch(Cmd::OPEN_UI_MENU, {});
  EXPECT_FALSE(GameCanvas::menu.showMenu);
  dispatch(Cmd::OPEN_MENU_ID, P().utf("Nothing").i8(0).bytes());
  EXPECT_FALSE(GameCanvas::menu.showMenu);
}

TEST_F(ServerMenus, TheTextBoxSendsTheTypedTextWithItsId) {
  dispatch(Cmd::OPEN_TEXT_BOX_ID, P().utf("Your code?").i16(321).bytes());
  // The cast also checks the kind of dialog: it gives null for any other, and the test stops at
  // the next line.
  const auto dlg = std::dynamic_pointer_cast<InputDlg>(GameCanvas::currentDialog);
  ASSERT_TRUE(dlg);
  ASSERT_FALSE(dlg->info.empty());
  EXPECT_EQ(dlg->info[0], "Your code?");
  ASSERT_TRUE(dlg->center);
  EXPECT_EQ(dlg->center->caption, mResources::OK);
  EXPECT_EQ(dlg->tfInput->inputType, TField::INPUT_TYPE_ANY);

  dlg->tfInput->setText("AB12");
  dlg->center->performAction();
  const auto sentNow = answers(kTextBoxRequest);
  ASSERT_EQ(sentNow.size(), 1u);
  testsupport::PayloadReader a(sentNow[0].payload);
  EXPECT_EQ(a.i16(), 321);
  EXPECT_EQ(a.utf(), "AB12");
  EXPECT_FALSE(GameCanvas::currentDialog) << "the dialog closes";
}

TEST_F(ServerMenus, TimedTextsAreAddedRenewedAndRemovedById) {
  // Takes a snapshot of ids and texts in list order, so the comparisons below also catch an entry
  // that moved.
  const auto texts = [] {
    std::vector<std::pair<int, std::string>> out;
    for (const auto& t : GameScr::textTime) out.emplace_back(t->idIcon, t->text);
    return out;
  };
  dispatch(Cmd::MESSAGE_TIME, P().i8(3).utf("Event ends").i16(125).bytes());
  dispatch(Cmd::MESSAGE_TIME, P().i8(4).utf("Boss in").i16(30).bytes());
  ASSERT_EQ(texts(), (std::vector<std::pair<int, std::string>>{{3, "Event ends"}, {4, "Boss in"}}));
  // Held across the next message to show that the entry with id 3 is renewed in place: its time
  // changes from 2 minutes to 9 seconds in this same object.
  const auto first = GameScr::textTime.elementAt(0);
  EXPECT_TRUE(first->isText);
  // 125 seconds are shown as whole minutes, 125 / 60 = 2; below a minute the seconds are shown.
  EXPECT_EQ(first->getTime(), "2'");

  dispatch(Cmd::MESSAGE_TIME, P().i8(3).utf("Event ends soon").i16(9).bytes());
  EXPECT_EQ(texts(), (std::vector<std::pair<int, std::string>>{{3, "Event ends soon"}, {4, "Boss in"}}));
  EXPECT_EQ(first->getTime(), "9s") << "the same entry restarts";

  // An empty text with 0 seconds removes the entry of that id.
  dispatch(Cmd::MESSAGE_TIME, P().i8(3).utf("").i16(0).bytes());
  EXPECT_EQ(texts(), (std::vector<std::pair<int, std::string>>{{4, "Boss in"}}));
  dispatch(Cmd::MESSAGE_TIME, P().i8(8).utf("").i16(0).bytes());
  EXPECT_EQ(GameScr::textTime.size(), 1) << "removing an unknown id changes nothing";
}

TEST_F(ServerMenus, ADuelInvitationIsAcceptedOrDeclined) {
  // The byte 3 and the id 5150 come back in the acceptance, after a leading 1. The text is what
  // the dialog shows.
  const Bytes invitation = P().i8(3).i32(5150).i32(1000).utf("Duel with Bob?").bytes();
  dispatch(Cmd::PLAYER_VS_PLAYER, invitation);
  EXPECT_EQ(dialogText(), "Duel with Bob?");
  // Kept in a pointer of its own, since the button's action clears currentDialog while the
  // dialog's command is still running.
  auto dlg = GameCanvas::currentDialog;
  ASSERT_TRUE(dlg && dlg->left && dlg->right);
  dlg->left->performAction();
  EXPECT_FALSE(GameCanvas::currentDialog);
  const auto accepted = answers(Cmd::PLAYER_VS_PLAYER);
  ASSERT_EQ(accepted.size(), 1u);
  testsupport::PayloadReader a(accepted[0].payload);
  EXPECT_EQ(a.i8(), 1);
  EXPECT_EQ(a.i8(), 3);
  EXPECT_EQ(a.i32(), 5150);

  dispatch(Cmd::PLAYER_VS_PLAYER, invitation);
  dlg = GameCanvas::currentDialog;
  ASSERT_TRUE(dlg && dlg->right);
  dlg->right->performAction();
  EXPECT_FALSE(GameCanvas::currentDialog);
  // The acceptance was already taken by the earlier call, so an empty result means that declining
  // sends nothing.
  EXPECT_TRUE(answers(Cmd::PLAYER_VS_PLAYER).empty());
}

TEST_F(ServerMenus, TheZoneListAndTheButtons) {
  // Two zones of five bytes each, with the zone number first and the player count third: 0 with 5
  // players and 1 with 7.
  dispatch(Cmd::OPEN_UI_ZONE, P().i8(2).i8(0).i8(1).i8(5).i8(20).i8(0).i8(1).i8(0).i8(7).i8(20).i8(0).bytes());
  GameScr& scr = GameScr::gI();
  EXPECT_EQ(scr.zones, (std::vector<int>{0, 1}));
  EXPECT_EQ(scr.numPlayer, (std::vector<int>{5, 7}));

  // Removed first, so that the button found afterwards was made by the message.
  scr.cmdMenu.reset();
  dispatch(Cmd::ALERT_MESSAGE, {});
  ASSERT_TRUE(scr.cmdMenu);
  EXPECT_EQ(scr.cmdMenu->caption, mResources::MENU);
}

TEST_F(ServerMenus, ABackItemAndItsEffect) {
  auto other = std::make_shared<Char>();
  other->charID = 77;
  GameScr::vCharInMap.addElement(other);
  me().charID = 42;
  struct Case {
    int id;
    int bag;
    bool effect;
  };
  // The item travels as one byte and is read as unsigned: 205 is sent as -51 and must come back as
  // 205. Items 205 and 254 hang an effect with the same id on the character, while 12 and 255 do
  // not. The own character ends with 12, which the last check relies on.
  const Case cases[] = {{42, 205, true}, {42, 12, false}, {77, 254, true}, {77, 255, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " bag " + std::to_string(c.bag));
    dispatch(Cmd::UPDATE_BAG, P().i32(c.id).i8(static_cast<int8_t>(c.bag)).bytes());
    const auto ch = c.id == 42 ? Char::myCharz() : other;
    EXPECT_EQ(ch->bag, c.bag);
    EXPECT_EQ(ch->getEffById(c.bag) != nullptr, c.effect);
  }
  dispatch(Cmd::UPDATE_BAG, P().i32(9).i8(3).bytes());
  EXPECT_EQ(me().bag, 12) << "a character not on the map";
}

TEST_F(ServerMenus, TaskOrdersAreAddedAndCounted) {
  // Task id, count so far, count needed, two texts, then what to kill and the map. The second
  // order has -1 as its map, so that byte must keep its sign.
  dispatch(Cmd::GET_TASK_ORDER, P().i8(1).i16(0).i16(10).utf("Kill 10 wolves").utf("East woods").i8(4).i8(6).bytes());
  dispatch(Cmd::GET_TASK_ORDER, P().i8(2).i16(0).i16(1).utf("Defeat the boss").utf("").i8(9).i8(-1).bytes());
  const auto& orders = me().taskOrders;
  ASSERT_EQ(orders.size(), 2);
  const auto first = orders.elementAt(0);
  EXPECT_EQ(first->taskId, 1);
  EXPECT_EQ(first->maxCount, 10);
  EXPECT_EQ(first->name, "Kill 10 wolves");
  EXPECT_EQ(first->description, "East woods");
  EXPECT_EQ(first->killId, 4);
  EXPECT_EQ(first->mapId, 6);
  EXPECT_EQ(orders.elementAt(1)->mapId, -1);

  dispatch(Cmd::GET_TASK_UPDATE, P().i8(1).i16(7).bytes());
  // No order has id 5, so neither count may take the 3.
  dispatch(Cmd::GET_TASK_UPDATE, P().i8(5).i16(3).bytes());
  EXPECT_EQ(first->count, 7);
  EXPECT_EQ(orders.elementAt(1)->count, 0);
}

// A payload cut short, or with a count beyond it, fails the message before
// anything is shown or stored; each logs once and the next is handled.
TEST_F(ServerMenus, ShortPayloadsChangeNothing) {
  struct Case {
    const char* name;
    int8_t command;
    Bytes payload;
  };
  // In the first row the second caption announces 5 bytes and holds one, although the caption
  // before it is complete. Nothing read before the break may be shown, so the menu has to stay
  // closed.
  const Case cases[] = {
      {"menu caption cut", Cmd::OPEN_UI_MENU, P().utf("Buy").i16(5).i8('S').bytes()},
      {"id menu count beyond", Cmd::OPEN_MENU_ID, P().utf("t").i8(3).utf("Buy").i16(1).bytes()},
      {"id menu negative count", Cmd::OPEN_MENU_ID, P().utf("t").i8(-1).bytes()},
      {"id menu without id", Cmd::OPEN_MENU_ID, P().utf("t").i8(1).utf("Buyer").bytes()},
      {"text box without id", Cmd::OPEN_TEXT_BOX_ID, P().utf("Code?").bytes()},
      {"timed text without seconds", Cmd::MESSAGE_TIME, P().i8(1).utf("x").bytes()},
      {"duel without text", Cmd::PLAYER_VS_PLAYER, P().i8(3).i32(1).i32(2).bytes()},
      {"back item without item", Cmd::UPDATE_BAG, P().i32(42).bytes()},
      {"task order without map", Cmd::GET_TASK_ORDER, P().i8(1).i16(0).i16(1).utf("a").utf("b").i8(0).bytes()},
      {"task update without count", Cmd::GET_TASK_UPDATE, P().i8(1).bytes()},
  };
  me().charID = 42;
  me().bag = 12;
  // An order with task id 1 and a count of 2, the same id the two task cases use. A message
  // applied in part would show as a second order or a changed count.
  dispatch(Cmd::GET_TASK_ORDER, P().i8(1).i16(2).i16(5).utf("a").utf("b").i8(0).i8(0).bytes());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::LogCapture log;
    dispatch(c.command, c.payload);
    EXPECT_TRUE(log.contains("Controller = "));
    EXPECT_TRUE(log.contains("(command " + std::to_string(c.command) + ")"));
    EXPECT_FALSE(GameCanvas::menu.showMenu);
    EXPECT_FALSE(GameCanvas::currentDialog);
    EXPECT_EQ(GameScr::textTime.size(), 0);
    EXPECT_EQ(me().bag, 12);
    ASSERT_EQ(me().taskOrders.size(), 1);
    EXPECT_EQ(me().taskOrders.elementAt(0)->count, 2);
  }
}

}  // namespace
}  // namespace dispatch
