// Map entry, the own character and the other characters of the map.
#include "client/net/Controller.h"

#include "client/net/Cmd.h"

namespace CLIENT_NS {

namespace {
using Table = MessageRoute::Table;
}

std::vector<MessageRoute> Controller::mapRoutes() {
  return {
      {Table::First, Cmd::TILE_SET, &Controller::onTileSet, MessageRoute::kMapAndChars},
      {Table::First, Cmd::TELEPORT, &Controller::onTeleport, MessageRoute::kMapAndChars},
      {Table::First, Cmd::ME_LOAD_POINT, &Controller::onMeLoadPoint, MessageRoute::kMapAndChars},
      {Table::First, Cmd::BODY, &Controller::onBody, MessageRoute::kMapAndChars},
      {Table::First, Cmd::BAG, &Controller::onBag, MessageRoute::kMapAndChars},
      {Table::First, Cmd::BOX, &Controller::onBox, MessageRoute::kMapAndChars},
      {Table::First, Cmd::MAP_INFO, &Controller::onMapInfo, MessageRoute::kMapAndChars},
      {Table::First, Cmd::MAP_CLEAR, &Controller::onMapClear, MessageRoute::kMapAndChars},
      {Table::Second, Cmd::PLAYER_MOVE, &Controller::onPlayerMove, MessageRoute::kMapAndChars},
      {Table::Second, Cmd::PLAYER_REMOVE, &Controller::onPlayerRemove, MessageRoute::kMapAndChars},
      {Table::Second, Cmd::PLAYER_ADD, &Controller::onPlayerAdd, MessageRoute::kMapAndChars},
      {Table::Second, Cmd::PLAYER_UP_EXP, &Controller::onPlayerUpExp, MessageRoute::kMapAndChars},
      {Table::Second, Cmd::ME_UP_COIN_LOCK, &Controller::onMeUpCoinLock, MessageRoute::kMapAndChars},
      {Table::Second, Cmd::ME_CHANGE_COIN, &Controller::onMeChangeCoin, MessageRoute::kMapAndChars},
      {Table::First, Cmd::ITEM_BUY, &Controller::onItemBuy, MessageRoute::kMapAndChars},
      {Table::First, Cmd::TASK_GET, &Controller::onTaskGet, MessageRoute::kMapAndChars},
      {Table::First, Cmd::TASK_NEXT, &Controller::onTaskNext, MessageRoute::kMapAndChars},
      {Table::First, Cmd::TASK_UPDATE, &Controller::onTaskUpdate, MessageRoute::kMapAndChars},
      {Table::Second, Cmd::ME_UP_COIN_BAG, &Controller::onMeUpCoinBag, MessageRoute::kMapAndChars},
      {Table::NotMap, Cmd::REQUEST_MAPTEMPLATE, &Controller::onRequestMaptemplate, MessageRoute::kMapAndChars},
      {Table::SubCommand, Cmd::ME_LOAD_ALL, &Controller::onMeLoadAll, MessageRoute::kMapAndChars},
      {Table::SubCommand, Cmd::ME_LOAD_CLASS, &Controller::onMeLoadClass, MessageRoute::kMapAndChars},
      {Table::SubCommand, Cmd::ME_LOAD_SKILL, &Controller::onMeLoadSkill, MessageRoute::kMapAndChars},
      {Table::SubCommand, Cmd::ME_LOAD_INFO, &Controller::onMeLoadInfo, MessageRoute::kMapAndChars},
      {Table::SubCommand, Cmd::ME_LOAD_HP, &Controller::onMeLoadHp, MessageRoute::kMapAndChars},
      {Table::SubCommand, Cmd::ME_LOAD_MP, &Controller::onMeLoadMp, MessageRoute::kMapAndChars},
      {Table::SubCommand, Cmd::PLAYER_LOAD_ALL, &Controller::onPlayerLoadAll, MessageRoute::kMapAndChars},
      {Table::SubCommand, Cmd::PLAYER_SPEED, &Controller::onPlayerSpeed, MessageRoute::kMapAndChars},
      {Table::SubCommand, Cmd::PLAYER_LOAD_LEVEL, &Controller::onPlayerLoadLevel, MessageRoute::kMapAndChars},
      {Table::SubCommand, Cmd::PLAYER_LOAD_VUKHI, &Controller::onPlayerLoadVukhi, MessageRoute::kMapAndChars},
      {Table::SubCommand, Cmd::PLAYER_LOAD_AO, &Controller::onPlayerLoadAo, MessageRoute::kMapAndChars},
      {Table::SubCommand, Cmd::PLAYER_LOAD_QUAN, &Controller::onPlayerLoadQuan, MessageRoute::kMapAndChars},
      {Table::SubCommand, Cmd::PLAYER_LOAD_BODY, &Controller::onPlayerLoadBody, MessageRoute::kMapAndChars},
      {Table::SubCommand, Cmd::PLAYER_LOAD_HP, &Controller::onPlayerLoadHp, MessageRoute::kMapAndChars},
      {Table::SubCommand, Cmd::PLAYER_LOAD_LIVE, &Controller::onPlayerLoadLive, MessageRoute::kMapAndChars},
      {Table::SubCommand, Cmd::BOX_SORT, &Controller::onBoxSort, MessageRoute::kMapAndChars},
      {Table::SubCommand, Cmd::BOX_COIN_OUT, &Controller::onBoxCoinOut, MessageRoute::kMapAndChars},
      {Table::SubCommand, Cmd::ME_ADD_SKILL, &Controller::onMeAddSkill, MessageRoute::kMapAndChars},
      {Table::SubCommand, Cmd::UPDATE_TYPE_PK, &Controller::onUpdateTypePk, MessageRoute::kMapAndChars},
      {Table::SubCommand, Cmd::LOAD_RMS, &Controller::onLoadRms, MessageRoute::kMapAndChars},
      {Table::SubCommand, Cmd::ME_UPDATE_SKILL, &Controller::onMeUpdateSkill, MessageRoute::kMapAndChars},
      {Table::SubCommand, Cmd::GET_PLAYER_MENU, &Controller::onGetPlayerMenu, MessageRoute::kMapAndChars},
  };
}

// Filled in with map entry and the characters' state.
void Controller::onTileSet(Message&) {}
void Controller::onTeleport(Message&) {}
void Controller::onMeLoadPoint(Message&) {}
void Controller::onBody(Message&) {}
void Controller::onBag(Message&) {}
void Controller::onBox(Message&) {}
void Controller::onMapInfo(Message&) {}
void Controller::onMapClear(Message&) {}
void Controller::onPlayerMove(Message&) {}
void Controller::onPlayerRemove(Message&) {}
void Controller::onPlayerAdd(Message&) {}
void Controller::onPlayerUpExp(Message&) {}
void Controller::onMeUpCoinLock(Message&) {}
void Controller::onMeChangeCoin(Message&) {}
void Controller::onItemBuy(Message&) {}
void Controller::onTaskGet(Message&) {}
void Controller::onTaskNext(Message&) {}
void Controller::onTaskUpdate(Message&) {}
void Controller::onMeUpCoinBag(Message&) {}
void Controller::onRequestMaptemplate(Message&) {}
void Controller::onMeLoadAll(Message&) {}
void Controller::onMeLoadClass(Message&) {}
void Controller::onMeLoadSkill(Message&) {}
void Controller::onMeLoadInfo(Message&) {}
void Controller::onMeLoadHp(Message&) {}
void Controller::onMeLoadMp(Message&) {}
void Controller::onPlayerLoadAll(Message&) {}
void Controller::onPlayerSpeed(Message&) {}
void Controller::onPlayerLoadLevel(Message&) {}
void Controller::onPlayerLoadVukhi(Message&) {}
void Controller::onPlayerLoadAo(Message&) {}
void Controller::onPlayerLoadQuan(Message&) {}
void Controller::onPlayerLoadBody(Message&) {}
void Controller::onPlayerLoadHp(Message&) {}
void Controller::onPlayerLoadLive(Message&) {}
void Controller::onBoxSort(Message&) {}
void Controller::onBoxCoinOut(Message&) {}
void Controller::onMeAddSkill(Message&) {}
void Controller::onUpdateTypePk(Message&) {}
void Controller::onLoadRms(Message&) {}
void Controller::onMeUpdateSkill(Message&) {}
void Controller::onGetPlayerMenu(Message&) {}
void Controller::loadCurrMap(int8_t) {}

}  // namespace CLIENT_NS
