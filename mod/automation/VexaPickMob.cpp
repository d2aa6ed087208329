/*
 * Keeps the choices for automatic fighting and item pick-up in static flags and lists, and changes
 * them on request. The focus-based methods take the player's focused monster or item, or the
 * selected skill, and pass its id on to code that toggles a list entry and reports the outcome
 * through Utils::ShowInfo. Resets refill the skill and blocked-item lists from base lists and
 * empty the monster lists. Update hands over to PickMobController, while the two mob callbacks
 * maintain a monster's death count.
 */
#include "mod/automation/VexaPickMob.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "client/core/GameCanvas.h"
#include "client/core/mSystem.h"
#include "client/ui/InfoMe.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/ItemMap.h"
#include "client/world/ItemTemplate.h"
#include "client/world/ItemTemplates.h"
#include "client/world/Mob.h"
#include "client/world/MobTemplate.h"
#include "client/world/NClass.h"
#include "client/world/Skill.h"
#include "client/world/SkillTemplate.h"
#include "mod/automation/PickMobController.h"
#include "mod/automation/PickMobLists.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "platform/GameError.h"
#include "platform/Text.h"

namespace CLIENT_NS {
namespace {

using pickmob::itemName;
using pickmob::toggleEntry;

void showToggle(const std::string& title, bool value, const std::string& extra = {}) {
  Utils::ShowInfo(title + ": " + Strings::OnOffStatus(value) + extra);
}

// Both texts receive the same args, so their placeholders must agree. The views may point at
// temporaries such as std::to_string(id), which live until the caller's full expression ends.
void showListChange(bool added, const std::string& addedText, const std::string& removedText,
                    std::initializer_list<std::string_view> args) {
  Utils::ShowInfo(platform::text::format(added ? addedText : removedText, args) + "!");
}

std::vector<std::shared_ptr<SkillTemplate>> classSkills() {
  const auto& me = Char::myCharz();
  if (!me || !me->nClass) return {};
  return me->nClass->skillTemplates;
}

// The list stores the template's id, not its position in the class. The id overload, the index
// overload and the selected-skill toggle all end here; t must not be null.
void toggleSkill(const std::shared_ptr<SkillTemplate>& t) {
  const int8_t id = t->id;
  const bool added = toggleEntry(VexaPickMob::IdSkillsTanSat, id);
  showListChange(added, Strings::pickMobSkillListAdded, Strings::pickMobSkillListRemoved,
                 {t->name, std::to_string(id)});
}

// The block list goes back to its base entries instead of being emptied; the pick list and both
// type lists are cleared.
void resetItemLists() {
  auto& v = VexaPickMob::IdItemBlocks;
  VexaPickMob::IdItemPicks.clear();
  VexaPickMob::TypeItemPicks.clear();
  VexaPickMob::TypeItemBlocks.clear();
  v.assign(VexaPickMob::IdItemBlockBase.begin(), VexaPickMob::IdItemBlockBase.end());
}

}  // namespace

void VexaPickMob::ToggleSlaughter() {
  SetSlaughter(!IsTanSat);
  showToggle(Strings::pickMobTitle, IsTanSat);
}
void VexaPickMob::ToggleAvoidSuperMonsters() {
  SetAvoidSuperMonster(!IsNeSieuQuai);
  showToggle(Strings::pickMobAvoidSuperMobTitle, IsNeSieuQuai);
}
void VexaPickMob::ToggleCrossTerrain() {
  SetCrossTerrain(!IsVuotDiaHinh);
  showToggle(Strings::pickMobVDHTitle, IsVuotDiaHinh);
}
void VexaPickMob::ToggleAutoPickUpItems() {
  SetAutoPickItems(!IsAutoPickItems);
  showToggle(Strings::autoPickItemTitle, IsAutoPickItems);
}
void VexaPickMob::ToggleFilterOtherCharItems() {
  SetAutoPickItemsFromOthers(!IsItemMe);
  showToggle(Strings::pickMobPickMyItemOnlyTitle, IsItemMe);
}
void VexaPickMob::TogglePickUpLimit() {
  SetPickUpLimited(!IsLimitTimesPickItem);
  // The limit is appended only when the switch ends up on; with the 7 that ResetAll sets, the
  // message gains ", 7".
  showToggle(Strings::pickMobLimitPickTimesTitle, IsLimitTimesPickItem,
             IsLimitTimesPickItem ? ", " + std::to_string(TimesAutoPickItemMax) : std::string());
}
void VexaPickMob::SetPickUpLimit(int limit) {
  TimesAutoPickItemMax = limit;
  Utils::ShowInfo(Strings::pickMobLimitPickTimesTitle + ": " + std::to_string(limit));
}

void VexaPickMob::AddOrRemoveMonsterAutoAttack(int mobId) {
  const bool added = toggleEntry(IdMobsTanSat, mobId);
  showListChange(added, Strings::pickMobMonsterAdded, Strings::pickMobMonsterRemoved, {std::to_string(mobId)});
}
void VexaPickMob::AddOrRemoveMonsterTypeAutoAttack(int8_t type) {
  const bool added = toggleEntry(TypeMobsTanSat, type);
  const auto t = pickmob::mobTemplateAt(type);
  // A type without a template is toggled all the same, and the message then has an empty name and
  // the number passed in.
  showListChange(added, Strings::pickMobMonsterTypeAdded, Strings::pickMobMonsterTypeRemoved,
                 {t ? t->name : std::string(), std::to_string(t ? t->mobTemplateId : type)});
}
void VexaPickMob::AddOrRemoveItemAutoPick(int16_t id) {
  const bool added = toggleEntry(IdItemPicks, id);
  showListChange(added, Strings::pickMobAutoPickItemListAdded, Strings::pickMobAutoPickItemListRemoved,
                 {itemName(id), std::to_string(id)});
}
void VexaPickMob::AddOrRemoveItemTypeAutoPick(int8_t type) {
  const bool added = toggleEntry(TypeItemPicks, type);
  showListChange(added, Strings::pickMobAutoPickItemTypesListAdded, Strings::pickMobAutoPickItemTypesListRemoved,
                 {std::to_string(type)});
}
void VexaPickMob::BlockItem(int16_t id) {
  const bool added = toggleEntry(IdItemBlocks, id);
  showListChange(added, Strings::pickMobDontPickItemListAdded, Strings::pickMobDontPickItemListRemoved,
                 {itemName(id), std::to_string(id)});
}
void VexaPickMob::BlockItemType(int8_t type) {
  const bool added = toggleEntry(TypeItemBlocks, type);
  showListChange(added, Strings::pickMobDontPickItemTypeListAdded, Strings::pickMobDontPickItemTypeListRemoved,
                 {std::to_string(type)});
}

// Overload resolution separates the two forms: an int8_t argument is a skill id, while an int,
// including a plain literal such as 3, is a position. An id outside the current class changes
// nothing and shows nothing.
void VexaPickMob::AddOrRemoveSkillAutoAttack(int8_t id) {
  for (const auto& t : classSkills()) {
    if (t && t->id == id) {
      toggleSkill(t);
      return;
    }
  }
}
void VexaPickMob::AddOrRemoveSkillAutoAttack(int index) {
  const auto skills = classSkills();
  // Positions count from 1: with five skills, 1 reads slot 0 and 5 reads slot 4, while 0 and 6
  // throw. A null slot is refused too, since toggleSkill dereferences its argument.
  if (index < 1 || index > static_cast<int>(skills.size()) || !skills[static_cast<size_t>(index - 1)]) {
    throw GameError("skill index " + std::to_string(index) + " outside 1.." + std::to_string(skills.size()));
  }
  toggleSkill(skills[static_cast<size_t>(index - 1)]);
}

void VexaPickMob::ToggleSelectedMob() {
  const auto& me = Char::myCharz();
  // A focused monster wins over a focused item; the item counts only when no monster is focused
  // and its template is present.
  if (me->mobFocus) {
    AddOrRemoveMonsterAutoAttack(me->mobFocus->mobId);
  } else if (me->itemFocus && me->itemFocus->template_) {
    AddOrRemoveItemAutoPick(me->itemFocus->template_->id);
  } else {
    Utils::ShowInfo(Strings::pickMobPlsFocusOnMonsterOrItem + "!");
  }
}
void VexaPickMob::ToggleItemOrMobType() {
  const auto& me = Char::myCharz();
  if (me->mobFocus) {
    const auto t = me->mobFocus->getTemplate();
    AddOrRemoveMonsterTypeAutoAttack(static_cast<int8_t>(t ? t->mobTemplateId : me->mobFocus->templateId));
  } else if (me->itemFocus && me->itemFocus->template_) {
    AddOrRemoveItemTypeAutoPick(me->itemFocus->template_->type);
  } else {
    Utils::ShowInfo(Strings::pickMobPlsFocusOnMonsterOrItem + "!");
  }
}
void VexaPickMob::BlockFocusedItem() {
  const auto& item = Char::myCharz()->itemFocus;
  if (item && item->template_) {
    BlockItem(item->template_->id);
  } else {
    Utils::ShowInfo(Strings::pickMobPlsFocusOnItem + "!");
  }
}
void VexaPickMob::BlockFocusedItemType() {
  const auto& item = Char::myCharz()->itemFocus;
  if (item && item->template_) {
    BlockItemType(item->template_->type);
  } else {
    Utils::ShowInfo(Strings::pickMobPlsFocusOnItem + "!");
  }
}
void VexaPickMob::ToggleSelectedSkillForSlaughter() {
  const auto& skill = Char::myCharz()->myskill;
  const auto t = skill ? skill->tmpl() : nullptr;
  if (t) toggleSkill(t);
}

void VexaPickMob::SaveCurrentSkillListAsDefault() {
  // Copies the base list over the working list; IdSkillsBase itself stays as it was.
  IdSkillsTanSat.assign(IdSkillsBase.begin(), IdSkillsBase.end());
  Utils::ShowInfo(Strings::pickMobSkillListResetToDefault + "!");
}
void VexaPickMob::ClearMonsterToFightList() {
  IdMobsTanSat.clear();
  TypeMobsTanSat.clear();
  Utils::ShowInfo(Strings::pickMobMonsterListCleared + "!");
}
void VexaPickMob::ResetItemFilterToDefault() {
  resetItemLists();
  Utils::ShowInfo(Strings::pickMobItemListResetToDefault + "!");
}
void VexaPickMob::SetToPickOnlyGems() {
  resetItemLists();
  // The reset has just emptied the pick list, so it ends with exactly these two ids, and a second
  // call adds no duplicates.
  IdItemPicks.push_back(ID_ITEM_GEM);
  IdItemPicks.push_back(ID_ITEM_GEM_LOCK);
  Utils::ShowInfo(Strings::pickMobConfiguredPickGemsOnly + "!");
}

void VexaPickMob::Update() { PickMobController::Update(); }

VexaPickMob& VexaPickMob::getInstance() {
  static VexaPickMob instance;
  return instance;
}

void VexaPickMob::MobStartDie(const std::any& obj) {
  // The pointer form of any_cast gives null for a payload of another type instead of throwing, so
  // such calls are ignored, as are a null monster and a status below MA_STANDWAIT.
  const auto* mob = std::any_cast<std::shared_ptr<Mob>>(&obj);
  if (!mob || !*mob || (*mob)->status < Mob::MA_STANDWAIT) return;
  (*mob)->lastTimeDie = mSystem::currentTimeMillis();
  // The count runs from 0 to MAX_COUNT_DIE inclusive: a monster already at MAX_COUNT_DIE goes back
  // to 0 on its next death.
  const int next = (*mob)->countDie + 1;
  (*mob)->countDie = next > MAX_COUNT_DIE ? 0 : next;
}

void VexaPickMob::UpdateCountDieMob(const std::shared_ptr<Mob>& mob) {
  if (mob && mob->levelBoss != 0) mob->countDie = 0;
}

// Assigns the fields directly and shows nothing, unlike the toggles. The skill and blocked-item
// lists end with their base entries, the other lists empty.
void VexaPickMob::ResetAll() {
  IsTanSat = false;
  IsNeSieuQuai = true;
  IsVuotDiaHinh = true;
  IsAutoPickItems = false;
  IsItemMe = true;
  IsLimitTimesPickItem = true;
  IsAttackMonsterBySendCommand = false;
  TimesAutoPickItemMax = 7;
  IdMobsTanSat.clear();
  TypeMobsTanSat.clear();
  IdSkillsTanSat.assign(IdSkillsBase.begin(), IdSkillsBase.end());
  resetItemLists();
}

}  // namespace CLIENT_NS
