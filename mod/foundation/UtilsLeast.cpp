// Operations the chat commands and hotkeys reach whose features are not built
// yet. Each logs once that it is not there and does nothing.
#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include "mod/automation/AutoChat.h"
#include "mod/automation/AutoGoback.h"
#include "mod/automation/AutoPean.h"
#include "mod/automation/AutoSellTrashItems.h"
#include "mod/automation/AutoTrainPet.h"
#include "mod/automation/SetDo.h"
#include "mod/automation/VexaPickMob.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "mod/look/TouchConfig.h"
#include "mod/menu/ModMenuMain.h"
#include "mod/overlays/Boss.h"
#include "mod/travel/TeleportMenuMain.h"
#include "mod/travel/VexaZivi.h"
#include "platform/Log.h"

namespace CLIENT_NS {
namespace {

void notBuilt(std::string_view operation) {
  static std::mutex lock;
  static std::set<std::string_view> told;
  std::lock_guard guard(lock);
  if (told.insert(operation).second) platform::Log::info(std::string(operation) + ": not built yet");
}

}  // namespace

void Boss::ToggleBoss() { notBuilt("Boss::ToggleBoss"); }
void Boss::Test() { notBuilt("Boss::Test"); }
void TouchConfig::ChatCmdStartEdit() { notBuilt("TouchConfig::ChatCmdStartEdit"); }

void VexaZivi::ToggleUseCapsuleVip() { notBuilt("VexaZivi::ToggleUseCapsuleVip"); }
void VexaZivi::ToggleUseCapsuleNormal() { notBuilt("VexaZivi::ToggleUseCapsuleNormal"); }
void VexaZivi::ShowZiviMenu() { notBuilt("VexaZivi::ShowZiviMenu"); }
void TeleportMenuMain::ShowMenu() { notBuilt("TeleportMenuMain::ShowMenu"); }
void SetDo::ShowMenu() { notBuilt("SetDo::ShowMenu"); }

void VexaPickMob::ToggleSlaughter() { notBuilt("VexaPickMob::ToggleSlaughter"); }
void VexaPickMob::ToggleSelectedMob() { notBuilt("VexaPickMob::ToggleSelectedMob"); }
void VexaPickMob::AddOrRemoveMonsterAutoAttack(int) { notBuilt("VexaPickMob::AddOrRemoveMonsterAutoAttack"); }
void VexaPickMob::AddOrRemoveItemAutoPick(int16_t) { notBuilt("VexaPickMob::AddOrRemoveItemAutoPick"); }
void VexaPickMob::ToggleItemOrMobType() { notBuilt("VexaPickMob::ToggleItemOrMobType"); }
void VexaPickMob::AddOrRemoveMonsterTypeAutoAttack(int8_t) {
  notBuilt("VexaPickMob::AddOrRemoveMonsterTypeAutoAttack");
}
void VexaPickMob::AddOrRemoveItemTypeAutoPick(int8_t) { notBuilt("VexaPickMob::AddOrRemoveItemTypeAutoPick"); }
void VexaPickMob::ClearMonsterToFightList() { notBuilt("VexaPickMob::ClearMonsterToFightList"); }
void VexaPickMob::ToggleCrossTerrain() { notBuilt("VexaPickMob::ToggleCrossTerrain"); }
void VexaPickMob::ToggleAvoidSuperMonsters() { notBuilt("VexaPickMob::ToggleAvoidSuperMonsters"); }
void VexaPickMob::ToggleAutoPickUpItems() { notBuilt("VexaPickMob::ToggleAutoPickUpItems"); }
void VexaPickMob::ToggleFilterOtherCharItems() { notBuilt("VexaPickMob::ToggleFilterOtherCharItems"); }
void VexaPickMob::TogglePickUpLimit() { notBuilt("VexaPickMob::TogglePickUpLimit"); }
void VexaPickMob::SetPickUpLimit(int) { notBuilt("VexaPickMob::SetPickUpLimit"); }
void VexaPickMob::ResetItemFilterToDefault() { notBuilt("VexaPickMob::ResetItemFilterToDefault"); }
void VexaPickMob::SetToPickOnlyGems() { notBuilt("VexaPickMob::SetToPickOnlyGems"); }
void VexaPickMob::ToggleSelectedSkillForSlaughter() { notBuilt("VexaPickMob::ToggleSelectedSkillForSlaughter"); }
void VexaPickMob::AddOrRemoveSkillAutoAttack(int) { notBuilt("VexaPickMob::AddOrRemoveSkillAutoAttack(int)"); }
void VexaPickMob::AddOrRemoveSkillAutoAttack(int8_t) { notBuilt("VexaPickMob::AddOrRemoveSkillAutoAttack(sbyte)"); }
void VexaPickMob::SaveCurrentSkillListAsDefault() { notBuilt("VexaPickMob::SaveCurrentSkillListAsDefault"); }
void VexaPickMob::BlockFocusedItem() { notBuilt("VexaPickMob::BlockFocusedItem"); }
void VexaPickMob::BlockFocusedItemType() { notBuilt("VexaPickMob::BlockFocusedItemType"); }
void VexaPickMob::BlockItem(int16_t) { notBuilt("VexaPickMob::BlockItem"); }
void VexaPickMob::BlockItemType(int8_t) { notBuilt("VexaPickMob::BlockItemType"); }

void ModMenuMain::ShowPanel() { notBuilt("ModMenuMain::ShowPanel"); }
void ModMenuMain::ChatAdminCommand(const std::string&) { notBuilt("ModMenuMain::ChatAdminCommand"); }
void ModMenuMain::OpenDataExtract() { notBuilt("ModMenuMain::OpenDataExtract"); }

void AutoGoback::ToggleGoBack() { notBuilt("AutoGoback::ToggleGoBack"); }
void AutoPean::ToggleAutoEat() { notBuilt("AutoPean::ToggleAutoEat"); }
void AutoPean::SetHpThreshold(int) { notBuilt("AutoPean::SetHpThreshold"); }
void AutoPean::SetKiThreshold(int) { notBuilt("AutoPean::SetKiThreshold"); }
void AutoSellTrashItems::ToggleAutoSell() { notBuilt("AutoSellTrashItems::ToggleAutoSell"); }
void AutoSellTrashItems::AddKeptItem(int16_t) { notBuilt("AutoSellTrashItems::AddKeptItem"); }
void AutoSellTrashItems::RemoveKeptItem(int16_t) { notBuilt("AutoSellTrashItems::RemoveKeptItem"); }
void AutoSellTrashItems::ViewKeptItems() { notBuilt("AutoSellTrashItems::ViewKeptItems"); }
void AutoTrainPet::ToggleAutoTrainPet() { notBuilt("AutoTrainPet::ToggleAutoTrainPet"); }
void AutoChat::showMenu() { notBuilt("AutoChat::showMenu"); }

}  // namespace CLIENT_NS
