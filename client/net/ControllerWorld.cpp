// World, combat and social messages. Those still to be filled in read
// nothing yet; the item confirmation and a player's item options are built.
#include <memory>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/net/Cmd.h"
#include "client/net/ControllerRoutes.h"
#include "client/net/Message.h"
#include "client/net/myReader.h"
#include "client/ui/Panel.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/Item.h"
#include "client/world/ItemOption.h"

namespace CLIENT_NS {

namespace {

using Table = MessageRoute::Table;

// An item option on the wire: ubyte id, ushort param.
constexpr int kOptionBytes = 3;

void onEnemyList(Message&) {}
void onTop(Message&) {}
void onMapTrasport(Message&) {}
void onGiaoDich(Message&) {}
void onCombinne(Message&) {}
void onFriend(Message&) {}
void onPlayerMenu(Message&) {}
void onGetBag(Message&) {}
void onClanImage(Message&) {}
void onUpdateClanid(Message&) {}
void onClanInvite(Message&) {}
void onClanInfo(Message&) {}
void onClanUpdate(Message&) {}
void onClanMessage(Message&) {}
void onClanMember(Message&) {}
void onClanSearch(Message&) {}
void onClanCreateInfo(Message&) {}
void onShop(Message&) {}
// The server asks to confirm an item action: byte action, byte place, byte
// index, then the question.
void onUseItem(Message& msg) {
  myReader& r = msg.reader();
  const int action = r.readSByte();
  const int where = r.readSByte();
  const int index = r.readSByte();
  const std::string info = r.readUTF();
  if (const auto panel = GameCanvas::panel) panel->itemRequest(action, info, where, index);
}
void onItemSale(Message&) {}
void onTradeAccept(Message&) {}
// The options of a worn item of a character: read whole before anything
// changes.
void onRequestItemPlayer(Message& msg) {
  myReader& r = msg.reader();
  const int index = r.readUnsignedByte();
  const int id = r.readInt();
  const int n = r.readSByte();
  r.checkCount(n, kOptionBytes, "item options");
  std::vector<std::shared_ptr<ItemOption>> options;
  for (int i = 0; i < n; ++i) {
    const int option = r.readUnsignedByte();
    const int param = r.readUnsignedShort();
    options.push_back(std::make_shared<ItemOption>(option, param));
  }
  const auto& me = Char::myCharz();
  const auto c = id == me->charID ? me : GameScr::findCharInMap(id);
  if (!c || static_cast<size_t>(index) >= c->arrItemBody.size()) return;
  if (const auto& item = c->arrItemBody[static_cast<size_t>(index)]) item->itemOption = std::move(options);
}
void onChatThegioiServer(Message&) {}

constexpr MessageRoute kRoutes[] = {
    {Table::First, Cmd::ENEMY_LIST, &onEnemyList, MessageRoute::kWorld},
    {Table::First, Cmd::TOP, &onTop, MessageRoute::kWorld},
    {Table::First, Cmd::MAP_TRASPORT, &onMapTrasport, MessageRoute::kWorld},
    {Table::First, Cmd::GIAO_DICH, &onGiaoDich, MessageRoute::kWorld},
    {Table::First, Cmd::COMBINNE, &onCombinne, MessageRoute::kWorld},
    {Table::First, Cmd::FRIEND, &onFriend, MessageRoute::kWorld},
    {Table::First, Cmd::PLAYER_MENU, &onPlayerMenu, MessageRoute::kWorld},
    {Table::First, Cmd::GET_BAG, &onGetBag, MessageRoute::kWorld},
    {Table::First, Cmd::CLAN_IMAGE, &onClanImage, MessageRoute::kWorld},
    {Table::First, Cmd::UPDATE_CLANID, &onUpdateClanid, MessageRoute::kWorld},
    {Table::First, Cmd::CLAN_INVITE, &onClanInvite, MessageRoute::kWorld},
    {Table::First, Cmd::CLAN_INFO, &onClanInfo, MessageRoute::kWorld},
    {Table::First, Cmd::CLAN_UPDATE, &onClanUpdate, MessageRoute::kWorld},
    {Table::First, Cmd::CLAN_MESSAGE, &onClanMessage, MessageRoute::kWorld},
    {Table::First, Cmd::CLAN_MEMBER, &onClanMember, MessageRoute::kWorld},
    {Table::First, Cmd::CLAN_SEARCH, &onClanSearch, MessageRoute::kWorld},
    {Table::First, Cmd::CLAN_CREATE_INFO, &onClanCreateInfo, MessageRoute::kWorld},
    {Table::First, Cmd::SHOP, &onShop, MessageRoute::kWorld},
    {Table::First, Cmd::USE_ITEM, &onUseItem, nullptr},
    {Table::First, Cmd::ITEM_SALE, &onItemSale, MessageRoute::kWorld},
    {Table::First, Cmd::TRADE_ACCEPT, &onTradeAccept, MessageRoute::kWorld},
    {Table::First, Cmd::REQUEST_ITEM_PLAYER, &onRequestItemPlayer, nullptr},
    {Table::First, Cmd::CHAT_THEGIOI_SERVER, &onChatThegioiServer, MessageRoute::kWorld},
};

}  // namespace

std::span<const MessageRoute> worldRoutes() { return kRoutes; }

}  // namespace CLIENT_NS
