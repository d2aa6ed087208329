// Menus, dialogs and timed texts the server opens, the zone list, duel
// invitations, purchase questions and the own task orders.
#include <any>
#include <memory>
#include <string>

#include "client/core/GameCanvas.h"
#include "client/net/Cmd.h"
#include "client/net/Controller.h"
#include "client/net/ControllerRoutes.h"
#include "client/net/Service.h"
#include "client/net/myReader.h"
#include "client/text/mResources.h"
#include "client/ui/Command.h"
#include "client/ui/IActionListener.h"
#include "client/ui/InputDlg.h"
#include "client/ui/Menu.h"
#include "client/ui/TField.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/ItemTime.h"
#include "client/world/TaskOrder.h"

namespace CLIENT_NS {

namespace {

using Table = MessageRoute::Table;

// The smallest size an entry can have: two length bytes of an empty caption plus two bytes of the
// id. Only a lower bound, real captions make entries longer.
constexpr int kMenuIdEntryBytes = 4;  // UTF caption, short id
// Duel answers.
constexpr int kAcceptDuel = 1;

// The listener is always the canvas, so the action number alone selects what happens. The type put
// into p matters: std::any gives a value back only under the exact type it was stored with, so an
// int16_t id has to be taken out as int16_t.
std::shared_ptr<Command> canvasCommand(const std::string& caption, int action, const std::any& p = {}) {
  return std::make_shared<Command>(caption, GameCanvas::instance, action, p);
}

// Captions to the end of the payload, each answering with action.
MyVector<std::shared_ptr<Command>> captionsToEnd(myReader& r, int action) {
  // No count precedes the captions; the end of the payload ends the list, and an empty payload
  // gives an empty menu.
  MyVector<std::shared_ptr<Command>> items;
  while (r.available() > 0) items.addElement(canvasCommand(r.readUTF(), action));
  return items;
}

// Travels inside the std::any of the Yes command, from onPlayerVsPlayer to DuelAnswer::perform,
// and so has to stay copyable.
struct DuelInvitation {
  int type = 0;
  int playerId = 0;
};

// Yes of a duel invitation: the acceptance goes to the server.
class DuelAnswer : public IActionListener {
 public:
  void perform(int, const std::any& p) override {
    GameCanvas::endDlg();
    // The pointer form of any_cast yields null for any other content instead of throwing, so then
    // the dialog just closes and nothing is sent.
    if (const auto* duel = std::any_cast<DuelInvitation>(&p)) {
      Service::gI().player_vs_player(kAcceptDuel, duel->type, duel->playerId);
    }
  }
};
// Commands are given the plain address of this object, so it lives as long as the program and not
// inside a handler.
DuelAnswer duelAnswer;

void onOpenUiZone(Message& msg) { GameScr::gI().openUIZone(msg); }

void onOpenUiMenu(Message& msg) {
  GameCanvas::menu.startAt(captionsToEnd(msg.reader(), GameCanvas::ACTION_NPC_MENU_ANSWER), 0);
}

// Same payload as onOpenUiMenu; only the answering action and the menu's second argument differ.
void onOpenUiNewmenu(Message& msg) {
  GameCanvas::menu.startAt(captionsToEnd(msg.reader(), GameCanvas::ACTION_NEW_MENU_ANSWER), 3);
}

void onOpenMenuId(Message& msg) {
  myReader& r = msg.reader();
  // Reads are sequential, so the title has to be consumed here, otherwise its length bytes would
  // be taken for the count.
  r.readUTF();  // the menu's title, not shown by the tile menu
  const int n = r.readSByte();
  // Checked before the loop trusts n: 3 entries, for example, need at least 12 bytes.
  r.checkCount(n, kMenuIdEntryBytes, "menu entries");
  MyVector<std::shared_ptr<Command>> items;
  for (int i = 0; i < n; ++i) {
    // Caption and id are read in separate statements because the evaluation order of call
    // arguments is not fixed, and the caption comes first in the payload.
    std::string caption = r.readUTF();
    const int16_t id = r.readShort();
    items.addElement(canvasCommand(caption, GameCanvas::ACTION_MENU_ID, id));
  }
  GameCanvas::menu.startWithoutCloseButton(items, 3);
}

void onOpenTextBoxId(Message& msg) {
  myReader& r = msg.reader();
  const std::string title = r.readUTF();
  const int16_t id = r.readShort();
  // Made on the first request and reused afterwards, each time with a new title and id.
  if (!GameCanvas::inputDlg) GameCanvas::inputDlg = std::make_shared<InputDlg>();
  GameCanvas::inputDlg->show(title, canvasCommand(mResources::OK, GameCanvas::ACTION_TEXT_BOX_ANSWER, id), TField::INPUT_TYPE_ANY);
}

void onAlertMessage(Message&) { GameScr::gI().resetButton(); }

// Adds, restarts or removes a timed text by id. Id 5 with 30 seconds adds an entry, id 5 with 10
// restarts that entry with the new text, and id 5 with 0 removes it.
void onMessageTime(Message& msg) {
  myReader& r = msg.reader();
  const int id = r.readSByte();
  std::string text = r.readUTF();
  const int16_t seconds = r.readShort();
  std::shared_ptr<ItemTime> entry;
  for (const auto& t : GameScr::textTime) {
    if (t && t->idIcon == id) entry = t;
  }
  if (seconds <= 0) {
    // Removed only after the search loop has ended, as changing the list while iterating over it
    // could invalidate the iteration. An unknown id is ignored.
    if (entry) GameScr::textTime.removeElement(entry);
    return;
  }
  if (!entry) {
    // The cast loses nothing, since id came from a signed byte.
    entry = std::make_shared<ItemTime>(static_cast<int16_t>(id), seconds);
    entry->isText = true;
    GameScr::textTime.addElement(entry);
  } else {
    entry->initTime(seconds);
  }
  // Set for new and existing entries alike, so a restart also replaces the wording.
  entry->text = std::move(text);
}

void onPlayerVsPlayer(Message& msg) {
  myReader& r = msg.reader();
  DuelInvitation duel;
  duel.type = r.readSByte();
  duel.playerId = r.readInt();
  // Stands between the player id and the text, so it must be read to reach the text.
  r.readInt();  // not used
  const std::string info = r.readUTF();
  // Yes carries the whole invitation to duelAnswer, while No only closes the dialog through the
  // canvas, so declining never reaches DuelAnswer.
  GameCanvas::startYesNoDlg(info, std::make_shared<Command>(mResources::YES, &duelAnswer, kAcceptDuel, duel),
                            canvasCommand(mResources::NO, GameCanvas::ACTION_CLOSE_DIALOG));
}

// A purchase question of the store: yes and no both close it.
void onAndroidIap(Message& msg) {
  myReader& r = msg.reader();
  r.readSByte();
  const std::string text = r.readUTF();
  r.readUTF();  // the store's product, not used
  GameCanvas::startYesNoDlg(text, canvasCommand(mResources::YES, GameCanvas::ACTION_CLOSE_DIALOG),
                            canvasCommand(mResources::NO, GameCanvas::ACTION_CLOSE_DIALOG));
}

void onGetTaskOrder(Message& msg) {
  myReader& r = msg.reader();
  auto order = std::make_shared<TaskOrder>();
  order->taskId = r.readSByte();
  order->count = r.readShort();
  order->maxCount = r.readShort();
  order->name = r.readUTF();
  order->description = r.readUTF();
  order->killId = r.readSByte();
  order->mapId = r.readSByte();
  // Appended without looking for an order of the same taskId; onGetTaskUpdate later finds orders
  // by that id.
  Char::myCharz()->taskOrders.addElement(order);
}

void onGetTaskUpdate(Message& msg) {
  myReader& r = msg.reader();
  const int id = r.readSByte();
  const int16_t count = r.readShort();
  for (const auto& order : Char::myCharz()->taskOrders) {
    // Only the progress changes, the goal stays: an order at 3 of 10 that receives 4 stands at 4
    // of 10. An id with no matching order changes nothing.
    if (order && order->taskId == id) order->count = count;
  }
}

// The handlers are local to this file and are reached through these rows. The two task messages
// belong to the second table, so the same command value in the first table would not select them.
constexpr MessageRoute kRoutes[] = {
    {Table::First, Cmd::PLAYER_VS_PLAYER, &onPlayerVsPlayer, nullptr},
    {Table::First, Cmd::ANDROID_IAP, &onAndroidIap, nullptr},
    {Table::First, Cmd::OPEN_MENU_ID, &onOpenMenuId, nullptr},
    {Table::First, Cmd::OPEN_UI_ZONE, &onOpenUiZone, nullptr},
    {Table::First, Cmd::OPEN_UI_MENU, &onOpenUiMenu, nullptr},
    {Table::First, Cmd::ALERT_MESSAGE, &onAlertMessage, nullptr},
    {Table::First, Cmd::OPEN_UI_NEWMENU, &onOpenUiNewmenu, nullptr},
    {Table::First, Cmd::MESSAGE_TIME, &onMessageTime, nullptr},
    {Table::First, Cmd::OPEN_TEXT_BOX_ID, &onOpenTextBoxId, nullptr},
    {Table::Second, Cmd::GET_TASK_ORDER, &onGetTaskOrder, nullptr},
    {Table::Second, Cmd::GET_TASK_UPDATE, &onGetTaskUpdate, nullptr},
};

}  // namespace

// The span only refers to kRoutes, which has static storage and therefore stays valid for every
// caller.
std::span<const MessageRoute> menuRoutes() { return kRoutes; }

}  // namespace CLIENT_NS
