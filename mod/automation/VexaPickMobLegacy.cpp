// The older chat form (a keyword glued to its number) and single keys of the
// feature. Nothing calls them; they are kept working for a caller that does.
#include <algorithm>
#include <concepts>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "client/core/GameCanvas.h"
#include "client/ui/InfoMe.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/ItemTemplate.h"
#include "client/world/ItemTemplates.h"
#include "client/world/Mob.h"
#include "client/world/MobTemplate.h"
#include "client/world/NClass.h"
#include "client/world/SkillTemplate.h"
#include "mod/automation/PickMobLists.h"
#include "mod/automation/VexaPickMob.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "platform/Text.h"

namespace CLIENT_NS {
namespace {

using pickmob::itemName;

// T fixes the range as well as the type: a number that does not fit T gives nothing. A matching
// keyword alone is not enough, which lets one keyword begin another: "skillid5" starts with
// "skill", but the rest, "id5", is no number, so Chat moves on to the "skillid" form.
template <std::integral T>
std::optional<T> glued(std::string_view text, std::string_view keyword) {
  if (!text.starts_with(keyword)) return std::nullopt;
  return platform::text::parseInt<T>(text.substr(keyword.size()));
}

// The feature's own confirmation of a list change.
void showListChange(bool added, const std::string& addedText, const std::string& removedText,
                    std::initializer_list<std::string_view> args) {
  Utils::ShowInfo(platform::text::format(added ? addedText : removedText, args) + "!");
}

// An id the current class lacks, or a missing character or class, gives an empty name; the caller
// still shows the id.
std::string skillName(int8_t id) {
  const auto& me = Char::myCharz();
  if (!me || !me->nClass) return std::string();
  for (const auto& t : me->nClass->skillTemplates) {
    if (t && t->id == id) return t->name;
  }
  return std::string();
}

}  // namespace

// The first form that yields a number is used, and true means the line was consumed. The result is
// false, with no message, when no form fits or a skill position is refused.
bool VexaPickMob::Chat(const std::string& text) {
  if (const auto n = glued<int>(text, "sln")) {
    TimesAutoPickItemMax = *n;
    Utils::ShowInfo(Strings::pickMobLimitPickTimesTitle + ": " + std::to_string(*n));
  } else if (const auto id = glued<int16_t>(text, "addi")) {
    // The toggle runs while the message's arguments are evaluated, so this call changes the list
    // as well as reporting it. With item 12 not yet listed, "addi12" adds it and a second "addi12"
    // removes it.
    showListChange(pickmob::toggleEntry(IdItemPicks, *id), Strings::pickMobAutoPickItemListAdded,
                   Strings::pickMobAutoPickItemListRemoved, {itemName(*id), std::to_string(*id)});
  } else if (const auto id = glued<int16_t>(text, "blocki")) {
    showListChange(pickmob::toggleEntry(IdItemBlocks, *id), Strings::pickMobDontPickItemListAdded,
                   Strings::pickMobDontPickItemListRemoved, {itemName(*id), std::to_string(*id)});
  } else if (const auto t = glued<int8_t>(text, "addti")) {
    showListChange(pickmob::toggleEntry(TypeItemPicks, *t), Strings::pickMobAutoPickItemTypesListAdded,
                   Strings::pickMobAutoPickItemTypesListRemoved, {std::to_string(*t)});
  } else if (const auto t = glued<int8_t>(text, "blockti")) {
    showListChange(pickmob::toggleEntry(TypeItemBlocks, *t), Strings::pickMobDontPickItemTypeListAdded,
                   Strings::pickMobDontPickItemTypeListRemoved, {std::to_string(*t)});
  } else if (const auto m = glued<int>(text, "addm")) {
    showListChange(pickmob::toggleEntry(IdMobsTanSat, *m), Strings::pickMobMonsterAdded,
                   Strings::pickMobMonsterRemoved, {std::to_string(*m)});
  } else if (const auto m = glued<int>(text, "addtm")) {
    // The toggle does not depend on the template lookup, so a type without a template is still
    // listed, under an empty name.
    const bool added = pickmob::toggleEntry(TypeMobsTanSat, *m);
    const auto t = pickmob::mobTemplateAt(*m);
    showListChange(added, Strings::pickMobMonsterTypeAdded, Strings::pickMobMonsterTypeRemoved,
                   {t ? t->name : std::string(), std::to_string(*m)});
  } else if (const auto n = glued<int>(text, "skill")) {
    const auto& me = Char::myCharz();
    // Positions count from 1. With four skills, "skill4" reads slot 3, while "skill0" and "skill5"
    // return false; the int overload of AddOrRemoveSkillAutoAttack throws in that case.
    if (!me->nClass || *n < 1 || *n > static_cast<int>(me->nClass->skillTemplates.size())) return false;
    const auto& t = me->nClass->skillTemplates[static_cast<size_t>(*n - 1)];
    if (!t) return false;
    showListChange(pickmob::toggleEntry(IdSkillsTanSat, t->id), Strings::pickMobSkillListAdded,
                   Strings::pickMobSkillListRemoved, {t->name, std::to_string(t->id)});
  } else if (const auto s = glued<int8_t>(text, "skillid")) {
    // Unlike "skill", this form takes the skill's id, and the class is consulted only for the
    // name.
    showListChange(pickmob::toggleEntry(IdSkillsTanSat, *s), Strings::pickMobSkillListAdded,
                   Strings::pickMobSkillListRemoved, {skillName(*s), std::to_string(*s)});
  } else {
    return false;
  }
  return true;
}

bool VexaPickMob::HotKeys() {
  // True tells the caller that the key was taken. Only lower-case letters match, so 'A' falls to
  // the default.
  switch (GameCanvas::keyAsciiPress) {
    case 'a': ToggleSelectedMob(); return true;
    case 'n': ToggleAutoPickUpItems(); return true;
    case 't': ToggleSlaughter(); return true;
    case 'b': Chat("abf"); return true;
    default: return false;
  }
}

}  // namespace CLIENT_NS
