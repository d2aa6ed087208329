// World, combat and social messages of the current map.
#include "client/net/Controller.h"

#include "client/net/Cmd.h"

namespace CLIENT_NS {

namespace {
using Table = MessageRoute::Table;
}

std::vector<MessageRoute> Controller::worldRoutes() {
  return {
      {Table::First, Cmd::CHAGE_MOD_BODY, &Controller::onChageModBody, nullptr},
      {Table::First, Cmd::PET_INFO, &Controller::onPetInfo, nullptr},
      {Table::First, Cmd::ENEMY_LIST, &Controller::onEnemyList, MessageRoute::kWorld},
      {Table::First, Cmd::ANDROID_IAP, &Controller::onAndroidIap, MessageRoute::kWorld},
      {Table::First, Cmd::UPDATE_ACTIVEPOINT, &Controller::onUpdateActivepoint, nullptr},
      {Table::First, Cmd::TOP, &Controller::onTop, MessageRoute::kWorld},
      {Table::First, Cmd::MOB_ME_UPDATE, &Controller::onMobMeUpdate, nullptr},
      {Table::First, Cmd::UPDATE_COOLDOWN, &Controller::onUpdateCooldown, nullptr},
      {Table::First, Cmd::MAP_TRASPORT, &Controller::onMapTrasport, MessageRoute::kWorld},
      {Table::First, Cmd::UPDATE_BODY, &Controller::onUpdateBody, nullptr},
      {Table::First, Cmd::GIAO_DICH, &Controller::onGiaoDich, MessageRoute::kWorld},
      {Table::First, Cmd::MOB_CAPCHA, &Controller::onMobCapcha, nullptr},
      {Table::First, Cmd::MOB_MAX_HP, &Controller::onMobMaxHp, nullptr},
      {Table::First, Cmd::CALL_DRAGON, &Controller::onCallDragon, nullptr},
      {Table::First, Cmd::COMBINNE, &Controller::onCombinne, MessageRoute::kWorld},
      {Table::First, Cmd::FRIEND, &Controller::onFriend, MessageRoute::kWorld},
      {Table::First, Cmd::PLAYER_MENU, &Controller::onPlayerMenu, MessageRoute::kWorld},
      {Table::First, Cmd::ARCHIVEMENT, &Controller::onArchivement, MessageRoute::kWorld},
      {Table::Second, Cmd::NPC_BOSS, &Controller::onNpcBoss, nullptr},
      {Table::Second, Cmd::NPC_ADD_REMOVE, &Controller::onNpcAddRemove, nullptr},
      {Table::First, Cmd::BIG_MESSAGE, &Controller::onBigMessage, nullptr},
      {Table::First, Cmd::MAXSTAMINA, &Controller::onMaxstamina, nullptr},
      {Table::First, Cmd::STAMINA, &Controller::onStamina, nullptr},
      {Table::First, Cmd::UPDATE_BAG, &Controller::onUpdateBag, nullptr},
      {Table::First, Cmd::GET_BAG, &Controller::onGetBag, MessageRoute::kWorld},
      {Table::First, Cmd::CLAN_IMAGE, &Controller::onClanImage, MessageRoute::kWorld},
      {Table::First, Cmd::UPDATE_CLANID, &Controller::onUpdateClanid, MessageRoute::kWorld},
      {Table::First, Cmd::PLAYER_ATTACK_PLAYER, &Controller::onPlayerAttackPlayer, nullptr},
      {Table::First, Cmd::PLAYER_VS_PLAYER, &Controller::onPlayerVsPlayer, nullptr},
      {Table::First, Cmd::CLAN_INVITE, &Controller::onClanInvite, MessageRoute::kWorld},
      {Table::First, Cmd::CLAN_INFO, &Controller::onClanInfo, MessageRoute::kWorld},
      {Table::First, Cmd::CLAN_UPDATE, &Controller::onClanUpdate, MessageRoute::kWorld},
      {Table::First, Cmd::CLAN_MESSAGE, &Controller::onClanMessage, MessageRoute::kWorld},
      {Table::First, Cmd::CLAN_MEMBER, &Controller::onClanMember, MessageRoute::kWorld},
      {Table::First, Cmd::CLAN_SEARCH, &Controller::onClanSearch, MessageRoute::kWorld},
      {Table::First, Cmd::CLAN_CREATE_INFO, &Controller::onClanCreateInfo, MessageRoute::kWorld},
      {Table::First, Cmd::SKILL_NOT_FOCUS, &Controller::onSkillNotFocus, nullptr},
      {Table::First, Cmd::SHOP, &Controller::onShop, MessageRoute::kWorld},
      {Table::First, Cmd::USE_ITEM, &Controller::onUseItem, MessageRoute::kWorld},
      {Table::First, Cmd::UPDATE_CAPTION, &Controller::onUpdateCaption, MessageRoute::kWorld},
      {Table::First, Cmd::MAGIC_TREE, &Controller::onMagicTree, nullptr},
      {Table::First, Cmd::ITEMMAP_REMOVE, &Controller::onItemmapRemove, nullptr},
      {Table::First, Cmd::ITEMMAP_MYPICK, &Controller::onItemmapMypick, nullptr},
      {Table::First, Cmd::ITEMMAP_PLAYERPICK, &Controller::onItemmapPlayerpick, nullptr},
      {Table::First, Cmd::ME_THROW, &Controller::onMeThrow, nullptr},
      {Table::Second, Cmd::ME_DIE, &Controller::onMeDie, nullptr},
      {Table::Second, Cmd::ME_LIVE, &Controller::onMeLive, nullptr},
      {Table::First, Cmd::PLAYER_THROW, &Controller::onPlayerThrow, nullptr},
      {Table::Second, Cmd::NPC_LIVE, &Controller::onNpcLive, nullptr},
      {Table::Second, Cmd::NPC_DIE, &Controller::onNpcDie, nullptr},
      {Table::Second, Cmd::NPC_ATTACK_ME, &Controller::onNpcAttackMe, nullptr},
      {Table::Second, Cmd::NPC_ATTACK_PLAYER, &Controller::onNpcAttackPlayer, nullptr},
      {Table::Second, Cmd::MOB_HP, &Controller::onMobHp, nullptr},
      {Table::Second, Cmd::PLAYER_DIE, &Controller::onPlayerDie, nullptr},
      {Table::First, Cmd::PLAYER_ATTACK_N_P, &Controller::onPlayerAttackNP, nullptr},
      {Table::First, Cmd::ITEM_SALE, &Controller::onItemSale, MessageRoute::kWorld},
      {Table::Second, Cmd::REQUEST_PLAYERS, &Controller::onRequestPlayers, nullptr},
      {Table::Second, Cmd::UPDATE_ACHIEVEMENT, &Controller::onUpdateAchievement, MessageRoute::kWorld},
      {Table::First, Cmd::PHUBANG_INFO, &Controller::phuban_Info, MessageRoute::kWorld},
      {Table::First, Cmd::OPTION_HAT, &Controller::onOptionHat, nullptr},
      {Table::First, Cmd::OPEN_MENU_ID, &Controller::onOpenMenuId, nullptr},
      {Table::First, Cmd::OPEN_UI_ZONE, &Controller::onOpenUiZone, nullptr},
      {Table::First, Cmd::OPEN_UI_CONFIRM, &Controller::onOpenUiConfirm, nullptr},
      {Table::First, Cmd::OPEN_UI_MENU, &Controller::onOpenUiMenu, nullptr},
      {Table::First, Cmd::OPEN_UI_SAY, &Controller::onOpenUiSay, nullptr},
      {Table::First, Cmd::TRADE_ACCEPT, &Controller::onTradeAccept, MessageRoute::kWorld},
      {Table::Second, Cmd::CHAT_MAP, &Controller::onChatMap, nullptr},
      {Table::Second, Cmd::NPC_MISS, &Controller::onNpcMiss, nullptr},
      {Table::First, Cmd::RESET_POINT, &Controller::onResetPoint, nullptr},
      {Table::First, Cmd::ALERT_MESSAGE, &Controller::onAlertMessage, nullptr},
      {Table::First, Cmd::GAME_INFO, &Controller::onGameInfo, MessageRoute::kWorld},
      {Table::First, Cmd::PLAYER_ATTACK_NPC, &Controller::onPlayerAttackNpc, nullptr},
      {Table::First, Cmd::HAVE_ATTACK_PLAYER, &Controller::onHaveAttackPlayer, nullptr},
      {Table::First, Cmd::OPEN_UI_NEWMENU, &Controller::onOpenUiNewmenu, nullptr},
      {Table::First, Cmd::MOVE_FAST, &Controller::onMoveFast, MessageRoute::kWorld},
      {Table::First, Cmd::ADD_CUU_SAT, &Controller::onAddCuuSat, nullptr},
      {Table::First, Cmd::ME_CUU_SAT, &Controller::onMeCuuSat, nullptr},
      {Table::First, Cmd::CLEAR_CUU_SAT, &Controller::onClearCuuSat, nullptr},
      {Table::First, Cmd::MESSAGE_TIME, &Controller::onMessageTime, nullptr},
      {Table::First, Cmd::ITEMMAP_ADD, &Controller::onItemmapAdd, nullptr},
      {Table::Second, Cmd::NPC_CHANGE, &Controller::onNpcChange, nullptr},
      {Table::First, Cmd::NPC_IS_DISABLE, &Controller::onNpcIsDisable, nullptr},
      {Table::First, Cmd::NPC_IS_MOVE, &Controller::onNpcIsMove, nullptr},
      {Table::First, Cmd::NPC_IS_FIRE, &Controller::onNpcIsFire, nullptr},
      {Table::First, Cmd::NPC_IS_ICE, &Controller::onNpcIsIce, nullptr},
      {Table::First, Cmd::NPC_IS_WIND, &Controller::onNpcIsWind, nullptr},
      {Table::First, Cmd::SUMON_ATTACK, &Controller::onSumonAttack, nullptr},
      {Table::First, Cmd::RETURN_POINT_MAP, &Controller::onReturnPointMap, nullptr},
      {Table::First, Cmd::OPEN_TEXT_BOX_ID, &Controller::onOpenTextBoxId, nullptr},
      {Table::First, Cmd::REQUEST_ITEM_PLAYER, &Controller::onRequestItemPlayer, MessageRoute::kWorld},
      {Table::First, Cmd::CHAT_THEGIOI_SERVER, &Controller::onChatThegioiServer, MessageRoute::kWorld},
      {Table::First, Cmd::CHAT_VIP, &Controller::onChatVip, nullptr},
      {Table::Second, Cmd::GET_TASK_ORDER, &Controller::onGetTaskOrder, nullptr},
      {Table::Second, Cmd::GET_TASK_UPDATE, &Controller::onGetTaskUpdate, nullptr},
      {Table::First, Cmd::SPEACIAL_SKILL, &Controller::onSpeacialSkill, MessageRoute::kWorld},
  };
}

// Filled in with the world, combat and social messages.
void Controller::onEnemyList(Message&) {}
void Controller::onAndroidIap(Message&) {}
void Controller::onTop(Message&) {}
void Controller::onMapTrasport(Message&) {}
void Controller::onGiaoDich(Message&) {}
void Controller::onCombinne(Message&) {}
void Controller::onFriend(Message&) {}
void Controller::onPlayerMenu(Message&) {}
void Controller::onArchivement(Message&) {}
void Controller::onGetBag(Message&) {}
void Controller::onClanImage(Message&) {}
void Controller::onUpdateClanid(Message&) {}
void Controller::onClanInvite(Message&) {}
void Controller::onClanInfo(Message&) {}
void Controller::onClanUpdate(Message&) {}
void Controller::onClanMessage(Message&) {}
void Controller::onClanMember(Message&) {}
void Controller::onClanSearch(Message&) {}
void Controller::onClanCreateInfo(Message&) {}
void Controller::onShop(Message&) {}
void Controller::onUseItem(Message&) {}
void Controller::onUpdateCaption(Message&) {}
void Controller::onItemSale(Message&) {}
void Controller::onUpdateAchievement(Message&) {}
void Controller::phuban_Info(Message&) {}
void Controller::onTradeAccept(Message&) {}
void Controller::onGameInfo(Message&) {}
void Controller::onMoveFast(Message&) {}
void Controller::onRequestItemPlayer(Message&) {}
void Controller::onChatThegioiServer(Message&) {}
void Controller::onSpeacialSkill(Message&) {}

}  // namespace CLIENT_NS
