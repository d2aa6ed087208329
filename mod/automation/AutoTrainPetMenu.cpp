// The disciple's training in the mod menu: the mode (not stored) and the
// attack choice (stored under "auto_pet_mode").
#include <string>

#include "client/world/Char.h"
#include "mod/automation/AutoTrainNewAccount.h"
#include "mod/automation/AutoTrainPet.h"
#include "mod/automation/CharacterHold.h"
#include "mod/foundation/Strings.h"
#include "mod/menu/ModMenuItemValuesConfig.h"
#include "platform/Text.h"

namespace CLIENT_NS {
namespace {

// A stored or typed value as a choice index; -1 (no choice) outside 0 to
// highest, so that no cast runs past an int.
int choice(double value, int highest) {
  return value >= 0 && value <= highest ? static_cast<int>(value) : -1;
}

}  // namespace

std::shared_ptr<const ModMenuItemValuesConfig> AutoTrainPet::TrainPetItem() {
  auto item = std::make_shared<ModMenuItemValuesConfig>();
  item->ID = "Set_AutoTrainPet";
  item->Title = Strings::setAutoTrainPetTitle;
  item->Values = *Strings::setAutoTrainPetChoices.get();
  item->GetValueFunc = [] { return static_cast<double>(Mode()); };
  item->SetValueAction = [](double value) { SetState(choice(value, static_cast<int>(AutoTrainPetMode::Overdrive))); };
  item->GetIsDisabled = [] {
    return !Char::myCharz()->havePet || CharacterHold::holds(CharacterHold::Mover::Questing);
  };
  item->GetDisabledReason = []() -> std::string {
    if (!Char::myCharz()->havePet) return Strings::youDontHaveDisciple + "!";
    return AutoTrainNewAccount::DisabledWhileOnReason();
  };
  return item;
}

std::shared_ptr<const ModMenuItemValuesConfig> AutoTrainPet::AttackWhenNeededItem() {
  auto item = std::make_shared<ModMenuItemValuesConfig>();
  item->ID = "Set_AutoAttackWhenDiscipleNeed";
  item->Title = Strings::setAutoAttackWhenDiscipleNeededTitle;
  item->Values = *Strings::setAutoAttackWhenDiscipleNeededChoices.get();
  item->RMSName = "auto_pet_mode";
  item->GetValueFunc = [] { return static_cast<double>(ModeAttackWhenNeeded()); };
  item->SetValueAction = [](double value) { SetAttackState(choice(value, static_cast<int>(AutoTrainPetAttackMode::AttackMyself))); };
  item->GetIsDisabled = [] { return Mode() == AutoTrainPetMode::Disabled; };
  item->GetDisabledReason = [] {
    return platform::text::format(Strings::functionShouldBeEnabled, {Strings::setAutoTrainPetTitle});
  };
  return item;
}

}  // namespace CLIENT_NS
