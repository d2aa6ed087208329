// Messages about other players and places: the friend and enemy lists, the
// top lists, a player's information line, world chat lines and the map
// transfer list. Lists are read whole before the page changes.
#include <memory>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/net/Cmd.h"
#include "client/net/ControllerRoutes.h"
#include "client/net/Message.h"
#include "client/net/myReader.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/InfoItem.h"
#include "client/ui/InfoMe.h"
#include "client/ui/panel/Panel.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/TopInfo.h"

namespace CLIENT_NS {

namespace {

using Table = MessageRoute::Table;

// Least bytes of one entry on the wire.
constexpr int kFriendBytes = 18;
// 12 bytes from readPlayer, 2 for the back item, 2 each for the lengths of two empty texts and 1
// for the online flag: 19. A friend has a one-byte back item, hence 18.
constexpr int kEnemyBytes = 19;
// Two ints, three shorts and the lengths of three empty texts: 8 + 6 + 6 = 20.
constexpr int kTopBytes = 20;
// Two empty texts, each a two-byte length.
constexpr int kDestinationBytes = 4;
// FRIEND actions.
constexpr int kFriendList = 0;
// Followed by the int id and a bool, the new online state.
constexpr int kFriendState = 2;
// Followed by the int id alone.
constexpr int kFriendRemoved = 3;
// TOP kinds: 1 is the duel list.
constexpr int kDuelList = 1;

// A player's id and looks as the lists write them: int id, short head,
// short head icon, short body, short leg.
std::shared_ptr<Char> readPlayer(myReader& r) {
  // Builds a fresh Char that is not looked up in or added to the map here. It takes 12 bytes and
  // leaves the name and back item to the caller, because the lists write those differently.
  auto c = std::make_shared<Char>();
  c->charID = r.readInt();
  c->head = r.readShort();
  c->headICON = r.readShort();
  c->body = r.readShort();
  c->leg = r.readShort();
  return c;
}

// Makes one row of the friend or enemy list. The row shares the Char with its caller, and the text
// is taken by value so that it can be moved in.
std::shared_ptr<InfoItem> entry(const std::shared_ptr<Char>& c, std::string info, bool online) {
  auto item = std::make_shared<InfoItem>(std::move(info));
  item->player = c;
  item->isOnline = online;
  return item;
}

// Action 0 replaces the whole list and opens its page; 2 and 3 change a single row of the list
// already held and do not open anything.
void onFriend(Message& msg) {
  myReader& r = msg.reader();
  const int action = r.readSByte();
  const auto& panel = GameCanvas::panel;
  if (action == kFriendList) {
    const int n = r.readUnsignedByte();
    r.checkCount(n, kFriendBytes, "friends");
    MyVector<std::shared_ptr<InfoItem>> list;
    for (int i = 0; i < n; ++i) {
      auto c = readPlayer(r);
      c->bag = r.readUnsignedByte();
      c->cName = r.readUTF();
      // Read in its own statement because C++ does not fix the order in which call arguments are
      // evaluated. Inside the call below, the flag and the text could be read in the wrong order.
      const bool online = r.readBool();
      list.addElement(entry(c, r.readUTF(), online));
    }
    if (!panel) return;
    panel->vFriend = std::move(list);
    panel->setTypeFriend();
    panel->show();
    return;
  }
  // An unknown action ends here, before an id is read that it may not carry.
  if (action != kFriendState && action != kFriendRemoved) return;
  const int id = r.readInt();
  // The && matters for the reader as well as the result: the bool is read for a state change only,
  // as a removal ends after the id.
  const bool online = action == kFriendState && r.readBool();
  if (!panel) return;
  auto& list = panel->vFriend;
  for (int i = 0; i < list.size(); ++i) {
    const auto f = list.elementAt(i);
    // Rows without a player are passed over, since they have no id to compare.
    if (!f || !f->player || f->player->charID != id) continue;
    if (action == kFriendState) {
      // The row is shared with the list, so the change shows there without putting it back.
      f->isOnline = online;
    } else {
      list.removeElementAt(i);
      // Rebuilds the tab just when the friend page is the current one; on another page the list
      // alone changes.
      if (panel->type == Panel::TYPE_FRIEND) panel->setTabFriend();
    }
    // One row is changed at most. Stopping here also means the loop does not go on with an index
    // that the removal has shifted.
    break;
  }
}

void onEnemyList(Message& msg) {
  myReader& r = msg.reader();
  r.readSByte();  // the list's kind: one list is kept
  const int n = r.readUnsignedByte();
  r.checkCount(n, kEnemyBytes, "enemies");
  MyVector<std::shared_ptr<InfoItem>> list;
  for (int i = 0; i < n; ++i) {
    auto c = readPlayer(r);
    c->bag = r.readShort();
    c->cName = r.readUTF();
    // Here the text comes before the online flag, the reverse of the friend list, so the two loops
    // cannot share their reading order.
    std::string info = r.readUTF();
    const bool online = r.readBool();
    list.addElement(entry(c, std::move(info), online));
  }
  const auto& panel = GameCanvas::panel;
  if (!panel) return;
  panel->vEnemy = std::move(list);
  panel->setTypeEnemy();
  panel->show();
}

// Reads kind, title and entries into locals, then hands them to the panel together, so the title
// and the rows shown belong to the same message.
void onTop(Message& msg) {
  myReader& r = msg.reader();
  const int kind = r.readSByte();
  std::string title = r.readUTF();
  const int n = r.readUnsignedByte();
  r.checkCount(n, kTopBytes, "top entries");
  MyVector<std::shared_ptr<TopInfo>> list;
  for (int i = 0; i < n; ++i) {
    auto t = std::make_shared<TopInfo>();
    t->rank = r.readInt();
    t->pId = r.readInt();
    t->headID = r.readShort();
    t->body = r.readShort();
    t->leg = r.readShort();
    t->name = r.readUTF();
    t->info = r.readUTF();
    t->info2 = r.readUTF();
    list.addElement(std::move(t));
  }
  const auto& panel = GameCanvas::panel;
  if (!panel) return;
  panel->vTop = std::move(list);
  panel->topName = std::move(title);
  // Set on each top list, so that opening an ordinary list after the duel list turns the duel mode
  // off again.
  panel->isThachDau = kind == kDuelList;
  panel->setTypeTop();
  panel->show();
}

void onPlayerMenu(Message& msg) {
  myReader& r = msg.reader();
  const int id = r.readInt();
  const int64_t power = r.readLong();
  const std::string info = r.readUTF();
  const auto& me = Char::myCharz();
  // The own character is matched by id first; others are looked up in the map and may be absent,
  // in which case the power is read but not stored.
  const auto c = id == me->charID ? me : GameScr::findCharInMap(id);
  if (c) c->cPower = power;
  const auto& panel = GameCanvas::panel;
  // The text is shown just when the player menu is still open for the same player. An answer that
  // arrives after the user has moved on updates the power and opens nothing.
  if (panel && panel->isShow && panel->type == Panel::PLAYER_MENU && panel->charMenu &&
      panel->charMenu->charID == id) {
    panel->popUpDetailInit(std::make_shared<ChatPopup>(), info);
  }
}

// UTF name, UTF text; a player's line goes on with int id, short head,
// short head icon, short body, short leg, short back item, byte race,
// byte flag.
void onChatThegioiServer(Message& msg) {
  myReader& r = msg.reader();
  const std::string name = r.readUTF();
  const std::string text = r.readUTF();
  std::shared_ptr<Char> c;
  // Nothing in the message says which form it has; bytes left after the two texts mean that a
  // player follows.
  if (r.available() > 0) {
    c = readPlayer(r);
    c->bag = r.readShort();
    c->cgender = r.readSByte();
    c->cFlag = r.readSByte();
  } else {
    c = std::make_shared<Char>();
    // Marks a line that has no player behind it. A Char is made all the same, so that the code
    // below can set the name and pass it on in one way.
    c->charID = -1;
  }
  c->cName = name;
  const std::string line = name + ": " + text;
  if (GameScr::info2) {
    // The information line hands the line to the panel's log.
    GameScr::info2->addInfoWithChar(line, c, true);
  } else if (const auto& panel = GameCanvas::panel) {
    // Without an information line the entry is built here and added to the panel directly. With
    // neither of the two, the line is dropped.
    auto item = std::make_shared<InfoItem>(line);
    item->player = c;
    item->isChatServer = true;
    panel->addChatMessage(item);
  }
}

void onMapTrasport(Message& msg) {
  myReader& r = msg.reader();
  const int n = r.readUnsignedByte();
  r.checkCount(n, kDestinationBytes, "transfer destinations");
  std::vector<std::string> maps, planets;
  for (int i = 0; i < n; ++i) {
    // The two lists are filled in step, so the same index in both describes one destination.
    maps.push_back(r.readUTF());
    planets.push_back(r.readUTF());
  }
  const auto& panel = GameCanvas::panel;
  if (!panel) return;
  panel->mapNames = std::move(maps);
  panel->planetNames = std::move(planets);
  panel->setTypeMapTrans();
  panel->show();
}

constexpr MessageRoute kRoutes[] = {
    {Table::First, Cmd::ENEMY_LIST, &onEnemyList, nullptr},
    {Table::First, Cmd::TOP, &onTop, nullptr},
    {Table::First, Cmd::MAP_TRASPORT, &onMapTrasport, nullptr},
    {Table::First, Cmd::FRIEND, &onFriend, nullptr},
    {Table::First, Cmd::PLAYER_MENU, &onPlayerMenu, nullptr},
    {Table::First, Cmd::CHAT_THEGIOI_SERVER, &onChatThegioiServer, nullptr},
};

}  // namespace

// The span points into the constexpr array, which lives as long as the program, so callers may
// keep it.
std::span<const MessageRoute> socialRoutes() { return kRoutes; }

}  // namespace CLIENT_NS
