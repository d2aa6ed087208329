// The feature's popup menu and its three list views.
#include <algorithm>
#include <string_view>

#include "client/core/GameCanvas.h"
#include "client/world/Char.h"
#include "client/world/ItemMap.h"
#include "client/world/ItemTemplate.h"
#include "client/world/ItemTemplates.h"
#include "client/world/Mob.h"
#include "client/world/MobTemplate.h"
#include "client/world/NClass.h"
#include "client/world/Skill.h"
#include "client/world/SkillTemplate.h"
#include "mod/automation/PickMobLists.h"
#include "mod/automation/VexaPickMob.h"
#include "mod/foundation/MenuBuilder.h"
#include "mod/foundation/Strings.h"
#include "platform/Text.h"

namespace CLIENT_NS {
namespace {

using pickmob::holds;
using platform::text::format;

// Returns a reference to one of its arguments, so both texts must outlive the use of the result.
const std::string& caption(bool listed, const std::string& add, const std::string& remove) {
  return listed ? remove : add;
}

// Entries joined by ", ", or the empty word.
template <class T, class F>
std::string joined(const std::vector<T>& list, F text) {
  if (list.empty()) return Strings::empty;
  std::string out;
  for (const auto& v : list) {
    // The separator goes before each entry but the first: the ids 3 and 8 give "3, 8", with
    // nothing trailing.
    if (!out.empty()) out += ", ";
    out += text(v);
  }
  return out;
}

// std::to_string is overloaded and cannot be passed to joined by name; this single function can.
// Its int parameter also widens the int8_t and int16_t ids.
std::string number(int v) { return std::to_string(v); }

std::string itemEntry(int16_t id) { return format("{0} [{1}]", {pickmob::itemName(id), std::to_string(id)}); }

// A type without a template gives an empty name, so type 5 would then be listed as " [5]".
std::string mobTemplateName(int index) {
  const auto t = pickmob::mobTemplateAt(index);
  return t ? t->name : std::string();
}

}  // namespace

std::string VexaPickMob::MonsterListText() {
  return Strings::pickMobMonsterIdList + ": " + joined(IdMobsTanSat, number) + "\n" + Strings::pickMobMonsterTypeList +
         ": " + joined(TypeMobsTanSat, [](int t) { return format("{0} [{1}]", {mobTemplateName(t), number(t)}); });
}

std::string VexaPickMob::ItemListText() {
  return Strings::pickMobAutoPickItemList + ": " + joined(IdItemPicks, itemEntry) + "\n" +
         Strings::pickMobAutoPickItemTypeList + ": " + joined(TypeItemPicks, number) + "\n" +
         Strings::pickMobDontPickItemList + ": " + joined(IdItemBlocks, itemEntry) + "\n" +
         Strings::pickMobDontPickItemTypeList + ": " + joined(TypeItemBlocks, number);
}

std::string VexaPickMob::SkillListText() {
  std::string out = Strings::pickMobSkillList + ": ";
  const auto& me = Char::myCharz();
  if (!me || !me->nClass) return out;
  const auto& templates = me->nClass->skillTemplates;
  // Bounds the search by both the view's limit and the real list size, so a class with fewer
  // templates than VIEW_SKILL_TEMPLATES is not read past its end.
  const size_t shown = std::min(templates.size(), static_cast<size_t>(VIEW_SKILL_TEMPLATES));
  for (const int8_t id : IdSkillsTanSat) {
    for (size_t i = 0; i < shown; ++i) {
      if (templates[i] && templates[i]->id == id) return out + format("{0} [{1}]", {templates[i]->name, number(id)});
    }
  }
  return out;
}

// Captions are worked out from the lists and the focus as they are now, while the actions run
// later, when an entry is chosen. A menu kept after a list change would therefore show old
// captions, and ShowMenu builds a new one each time.
std::shared_ptr<MenuBuilder> VexaPickMob::BuildMenu() {
  const auto& me = Char::myCharz();
  const auto mob = me->mobFocus;
  // A focused item without a template is treated as no item, so the code below can use
  // item->template_ unchecked.
  const auto item = me->itemFocus && me->itemFocus->template_ ? me->itemFocus : nullptr;
  const auto mobTemplate = mob ? mob->getTemplate() : nullptr;
  // Follows the same preference as ToggleItemOrMobType, the template's id first and then the
  // monster's templateId. The 0 for no monster is never shown, because mobType is read only where
  // mob is set.
  const int mobType = mobTemplate ? mobTemplate->mobTemplateId : (mob ? mob->templateId : 0);
  auto menu = MenuBuilder::make();

  if (mob) {
    menu->setChatPopup(format(Strings::pickMobFocusedMob,
                              {mobTemplate ? mobTemplate->name : std::string(), number(mob->mobId), number(mobType)}));
  } else if (item) {
    menu->setChatPopup(format(Strings::pickMobFocusedItem, {item->template_->name, number(item->template_->id),
                                                            number(item->template_->type)}));
  }

  if (mob) {
    // This action reads the focus again when chosen and does not capture mob, so it applies to
    // whatever is focused at that moment.
    menu->addItem(format(caption(holds(IdMobsTanSat, mob->mobId), Strings::pickMobAddMobIdToList,
                                 Strings::pickMobRemoveMobIdFromList),
                         {number(mob->mobId)}),
                  [] { ToggleSelectedMob(); });
    menu->addItem(format(caption(holds(TypeMobsTanSat, mobType), Strings::pickMobAddToList,
                                 Strings::pickMobRemoveFromList),
                         {mobTemplate ? mobTemplate->name : std::string()}),
                  [] { ToggleItemOrMobType(); });
  } else if (item) {
    const auto& t = *item->template_;
    menu->addItem(format(caption(holds(IdItemPicks, t.id), Strings::pickMobAddToList, Strings::pickMobRemoveFromList),
                         {t.name}),
                  [] { ToggleSelectedMob(); });
    menu->addItem(format(caption(holds(TypeItemPicks, t.type), Strings::pickMobAddItemTypeToList,
                                 Strings::pickMobRemoveItemTypeFromList),
                         {number(t.type)}),
                  [] { ToggleItemOrMobType(); });
  }
  // Not an else branch: with a monster and an item both focused, the menu offers the two monster
  // toggles above and also the two block entries for the item.
  if (item) {
    // Copied out so that the block actions can capture plain values. They act on the item named in
    // the caption even if the focus has changed by the time the entry is chosen.
    const int16_t id = item->template_->id;
    const int8_t type = item->template_->type;
    menu->addItem(format(caption(holds(IdItemBlocks, id), Strings::pickMobAddToDontPickList,
                                 Strings::pickMobRemoveFromDontPickList),
                         {item->template_->name}),
                  [id] { BlockItem(id); });
    menu->addItem(format(caption(holds(TypeItemBlocks, type), Strings::pickMobAddItemTypeToDontPickList,
                                 Strings::pickMobRemoveItemTypeFromDontPickList),
                         {number(type)}),
                  [type] { BlockItemType(type); });
  }
  const bool anyMonsterEntry = !IdMobsTanSat.empty() || !TypeMobsTanSat.empty();
  menu->addItem(anyMonsterEntry, Strings::pickMobClearMonsterList, [] { ClearMonsterToFightList(); });
  // Without a selected skill, or with one that has no template, this entry is left out.
  if (const auto current = me->myskill ? me->myskill->tmpl() : nullptr) {
    menu->addItem(format(caption(holds(IdSkillsTanSat, current->id), Strings::pickMobAddToSkillList,
                                 Strings::pickMobRemoveFromSkillList),
                         {current->name}),
                  [] { ToggleSelectedSkillForSlaughter(); });
  }
  menu->addItem(Strings::pickMobResetSkillListToDefault, [] { SaveCurrentSkillListAsDefault(); });
  menu->addItem(Strings::pickMobResetItemListToDefault, [] { ResetItemFilterToDefault(); });
  // The text is built inside the action, so it shows the lists as they stand when the entry is
  // chosen, while the flag dates from when the menu was built.
  menu->addItem(anyMonsterEntry, Strings::pickMobViewMonsterList, [] { GameCanvas::startOKDlg(MonsterListText()); });
  // Block entries count as well, so base entries restored by an item reset are enough to make this
  // true.
  const bool anyItemEntry =
      !IdItemPicks.empty() || !TypeItemPicks.empty() || !IdItemBlocks.empty() || !TypeItemBlocks.empty();
  menu->addItem(anyItemEntry, Strings::pickMobViewItemList, [] { GameCanvas::startOKDlg(ItemListText()); });
  menu->addItem(Strings::pickMobViewSkillList, [] { GameCanvas::startOKDlg(SkillListText()); });
  return menu;
}

void VexaPickMob::ShowMenu() { BuildMenu()->start(); }

}  // namespace CLIENT_NS
