#include "mod/automation/AutomationFeatures.h"

#include "mod/automation/AutoChat.h"
#include "mod/automation/AutoGoback.h"
#include "mod/automation/AutoPean.h"
#include "mod/automation/AutoSellTrashItems.h"
#include "mod/automation/AutoSendAttack.h"
#include "mod/automation/AutoTrainPet.h"
#include "mod/automation/SetDo.h"
#include "mod/automation/VexaPickMob.h"
#include "mod/foundation/FeatureRegistry.h"

namespace CLIENT_NS {
namespace {

constexpr char16_t kGraveAccent = u'`';

void commands(FeatureRegistry& registry) {
  using VP = VexaPickMob;
  const std::string set = "Mod.Set.SetDo", pick = "Mod.PickMob.VexaPickMob", goback = "Mod.Auto.AutoGoback",
                    pean = "Mod.Auto.AutoPean", sell = "Mod.Auto.AutoSellTrashItems",
                    attack = "Mod.Auto.AutoSendAttack", train = "Mod.Auto.AutoTrainPet",
                    chat = "Mod.Auto.AutoChat.AutoChat";
  registry.commands(50, {
      commandMethod<&SetDo::ShowMenu>(set, "ShowMenu", {"set"}, kGraveAccent),

      commandMethod<&VP::ToggleSlaughter>(pick, "ToggleSlaughter", {"ts"}),
      commandMethod<&VP::ToggleSelectedMob>(pick, "ToggleSelectedMob", {"add"}),
      commandMethod<&VP::AddOrRemoveMonsterAutoAttack>(pick, "AddOrRemoveMonsterAutoAttack", {"addm"}),
      commandMethod<&VP::AddOrRemoveItemAutoPick>(pick, "AddOrRemoveItemAutoPick", {"addi"}),
      commandMethod<&VP::ToggleItemOrMobType>(pick, "ToggleItemOrMobType", {"addt"}),
      commandMethod<&VP::AddOrRemoveMonsterTypeAutoAttack>(pick, "AddOrRemoveMonsterTypeAutoAttack", {"addtm"}),
      commandMethod<&VP::AddOrRemoveItemTypeAutoPick>(pick, "AddOrRemoveItemTypeAutoPick", {"addti"}),
      commandMethod<&VP::ClearMonsterToFightList>(pick, "ClearMonsterToFightList", {"clrm"}),
      commandMethod<&VP::ToggleCrossTerrain>(pick, "ToggleCrossTerrain", {"vdh"}),
      commandMethod<&VP::ToggleAvoidSuperMonsters>(pick, "ToggleAvoidSuperMonsters", {"nsq"}),
      commandMethod<&VP::ToggleAutoPickUpItems>(pick, "ToggleAutoPickUpItems", {"anhat"}),
      commandMethod<&VP::ToggleFilterOtherCharItems>(pick, "ToggleFilterOtherCharItems", {"itm"}),
      commandMethod<&VP::TogglePickUpLimit>(pick, "TogglePickUpLimit", {"sln"}),
      commandMethod<&VP::SetPickUpLimit>(pick, "SetPickUpLimit", {"sln"}),
      commandMethod<&VP::ResetItemFilterToDefault>(pick, "ResetItemFilterToDefault", {"clri"}),
      commandMethod<&VP::SetToPickOnlyGems>(pick, "SetToPickOnlyGems", {"cnn"}),
      commandMethod<&VP::ToggleSelectedSkillForSlaughter>(pick, "ToggleSelectedSkillForSlaughter", {"skill"}),
      commandMethod<static_cast<void (*)(int)>(&VP::AddOrRemoveSkillAutoAttack)>(pick, "AddOrRemoveSkillAutoAttack",
                                                                                 {"skill"}),
      commandMethod<static_cast<void (*)(int8_t)>(&VP::AddOrRemoveSkillAutoAttack)>(
          pick, "AddOrRemoveSkillAutoAttack", {"skillid"}),
      commandMethod<&VP::SaveCurrentSkillListAsDefault>(pick, "SaveCurrentSkillListAsDefault", {"clrs"}),
      commandMethod<&VP::BlockFocusedItem>(pick, "BlockFocusedItem", {"blocki"}),
      commandMethod<&VP::BlockFocusedItemType>(pick, "BlockFocusedItemType", {"blockti"}),
      commandMethod<&VP::BlockItem>(pick, "BlockItem", {"blocki"}),
      commandMethod<&VP::BlockItemType>(pick, "BlockItemType", {"blockti"}),
  });
  registry.commands(70, {
      commandMethod<&AutoGoback::ToggleGoBack>(goback, "ToggleGoBack", {"gb", "goback"}),
      commandMethod<&AutoPean::ToggleAutoEat>(pean, "ToggleAutoEat", {"ad"}),
      commandMethod<&AutoPean::SetHpThreshold>(pean, "SetHpThreshold", {"adhp"}),
      commandMethod<&AutoPean::SetKiThreshold>(pean, "SetKiThreshold", {"adki"}),
      commandMethod<&AutoSellTrashItems::ToggleAutoSell>(sell, "ToggleAutoSell", {"autoban"}),
      commandMethod<&AutoSellTrashItems::AddKeptItem>(sell, "AddKeptItem", {"giudo"}),
      commandMethod<&AutoSellTrashItems::RemoveKeptItem>(sell, "RemoveKeptItem", {"xoagiudo"}),
      commandMethod<&AutoSellTrashItems::ViewKeptItems>(sell, "ViewKeptItems", {"xemgiudo"}),
      commandMethod<&AutoSendAttack::toggleAutoAttack>(attack, "toggleAutoAttack", {"ak"}),
      commandMethod<&AutoTrainPet::ToggleAutoTrainPet>(train, "ToggleAutoTrainPet", {"ud", "upde"}),
      commandMethod<&AutoChat::showMenu>(chat, "showMenu", {"openachat"}),
  });
}

}  // namespace

void registerAutomation(FeatureRegistry& registry) { commands(registry); }

}  // namespace CLIENT_NS
