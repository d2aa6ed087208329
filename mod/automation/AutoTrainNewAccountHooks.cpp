// What the new-character questing reads from hooks the client does not
// raise, and its mod menu item.
#include <memory>
#include <string>
#include <utility>

#include "client/core/GameCanvas.h"
#include "client/ui/Command.h"
#include "client/world/Char.h"
#include "client/world/Task.h"
#include "mod/automation/AutoTrainNewAccount.h"
#include "mod/automation/CharacterHold.h"
#include "mod/foundation/LocalizedString.h"
#include "mod/foundation/Strings.h"
#include "mod/menu/ModMenuItemBooleanConfig.h"
#include "platform/Text.h"

namespace CLIENT_NS {
namespace {

// A picked map item flies to a point this far above the picker's feet.
constexpr int kPickedItemLift = 10;

}  // namespace

// Returns true only after it has answered the menu itself. That takes the questing switched on and
// exactly two entries, the gift's accept first and its reject second. Anything else returns false
// with the menu untouched.
bool AutoTrainNewAccount::OnMenuStartAt(MyVector<std::shared_ptr<Command>>& menuItems) {
  if (!isEnabled || menuItems.size() != 2) return false;
  const auto accept = menuItems.elementAt(0);
  const auto reject = menuItems.elementAt(1);
  // The null tests come first because || stops at the first true operand, so no caption is read
  // through a null entry.
  if (!accept || !reject || !LocalizedString::getGift.IsEqual(accept->caption) ||
      !LocalizedString::rejectGift.IsEqual(reject->caption)) {
    return false;
  }
  GameCanvas::menu.menuSelectedItem = 0;
  accept->performAction();
  isNhapCodeTanThu = true;
  return true;
}

// Neither flag depends on isEnabled. isNhanBua is what TrainUntilMeStrongEnough reads to leave the
// charm NPC and go to a training map.
void AutoTrainNewAccount::OnAddInfoMe(const std::string& text) {
  if (LocalizedString::magicBeanHarvested.StartsWithReversed(text)) isHarvestingPean = false;
  if (LocalizedString::free1hCharmReceived.ContainsReversed(text)) isNhanBua = true;
}

// Both coordinates must match exactly: with cy at 336 an item ending at yEnd 326 counts, one at
// 325 does not. Without an own character the answer is false.
bool AutoTrainNewAccount::LandsOnMe(int xEnd, int yEnd) {
  const auto& me = Char::myCharz();
  return me && xEnd == me->cx && me->cy == yEnd + kPickedItemLift;
}

void AutoTrainNewAccount::OnSetPointItemMap(int xEnd, int yEnd) {
  if (isEnabled && LandsOnMe(xEnd, yEnd)) isPicking = false;
}

std::shared_ptr<const ModMenuItemBooleanConfig> AutoTrainNewAccount::MenuItemConfig() {
  auto c = std::make_shared<ModMenuItemBooleanConfig>();
  c->ID = "AutoTrainForNewbie_Toggle";
  c->Title = Strings::autoTrainForNewbieTitle;
  c->Description = Strings::autoTrainForNewbieDescription;
  c->GetValueFunc = [] { return isEnabled; };
  c->SetValueAction = [](bool value) { SetState(value); };
  // Evaluated on each call, so the item follows the quest's progress. A missing character or quest
  // disables it too, and those tests must precede the read of taskId.
  c->GetIsDisabled = [] {
    const auto& me = Char::myCharz();
    return !me || !me->taskMaint || me->taskMaint->taskId > kLastQuest;
  };
  c->GetDisabledReason = [] { return Strings::noLongerNewAccount + "!"; };
  return c;
}

std::string AutoTrainNewAccount::DisabledWhileOnReason() {
  return platform::text::format(Strings::functionShouldBeDisabled, {Strings::autoTrainForNewbieTitle});
}

// Wraps the item's own callbacks instead of replacing them. They are moved out before the new ones
// are assigned, and either may be empty. Each further call on the same item adds another layer.
void AutoTrainNewAccount::DisableWhileOn(ModMenuItemConfig& item) {
  auto disabled = std::move(item.GetIsDisabled);
  auto reason = std::move(item.GetDisabledReason);
  const auto questing = [] { return CharacterHold::holds(CharacterHold::Mover::Questing); };
  item.GetIsDisabled = [disabled, questing] { return questing() || (disabled && disabled()); };
  item.GetDisabledReason = [reason, questing] {
    // The questing's reason wins when the item is also disabled on its own account.
    if (questing()) return DisabledWhileOnReason();
    return reason ? reason() : std::string();
  };
}

}  // namespace CLIENT_NS
