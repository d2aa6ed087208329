// World, combat and social messages whose handlers are still to be filled
// in: each reads nothing yet.
#include "client/net/Cmd.h"
#include "client/net/ControllerRoutes.h"

namespace CLIENT_NS {

namespace {

using Table = MessageRoute::Table;

void onEnemyList(Message&) {}
void onTop(Message&) {}
void onMapTrasport(Message&) {}
void onGiaoDich(Message&) {}
void onCombinne(Message&) {}
void onFriend(Message&) {}
void onPlayerMenu(Message&) {}
void onArchivement(Message&) {}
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
void onUseItem(Message&) {}
void onItemSale(Message&) {}
void onTradeAccept(Message&) {}
void onGameInfo(Message&) {}
void onRequestItemPlayer(Message&) {}
void onChatThegioiServer(Message&) {}
void onSpeacialSkill(Message&) {}

constexpr MessageRoute kRoutes[] = {
    {Table::First, Cmd::ENEMY_LIST, &onEnemyList, MessageRoute::kWorld},
    {Table::First, Cmd::TOP, &onTop, MessageRoute::kWorld},
    {Table::First, Cmd::MAP_TRASPORT, &onMapTrasport, MessageRoute::kWorld},
    {Table::First, Cmd::GIAO_DICH, &onGiaoDich, MessageRoute::kWorld},
    {Table::First, Cmd::COMBINNE, &onCombinne, MessageRoute::kWorld},
    {Table::First, Cmd::FRIEND, &onFriend, MessageRoute::kWorld},
    {Table::First, Cmd::PLAYER_MENU, &onPlayerMenu, MessageRoute::kWorld},
    {Table::First, Cmd::ARCHIVEMENT, &onArchivement, MessageRoute::kWorld},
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
    {Table::First, Cmd::USE_ITEM, &onUseItem, MessageRoute::kWorld},
    {Table::First, Cmd::ITEM_SALE, &onItemSale, MessageRoute::kWorld},
    {Table::First, Cmd::TRADE_ACCEPT, &onTradeAccept, MessageRoute::kWorld},
    {Table::First, Cmd::GAME_INFO, &onGameInfo, MessageRoute::kWorld},
    {Table::First, Cmd::REQUEST_ITEM_PLAYER, &onRequestItemPlayer, MessageRoute::kWorld},
    {Table::First, Cmd::CHAT_THEGIOI_SERVER, &onChatThegioiServer, MessageRoute::kWorld},
    {Table::First, Cmd::SPEACIAL_SKILL, &onSpeacialSkill, MessageRoute::kWorld},
};

}  // namespace

std::span<const MessageRoute> worldRoutes() { return kRoutes; }

}  // namespace CLIENT_NS
