/*
 * Reads and writes a switch through its record's two functions, keeping no copy of the value.
 */
#include "mod/menu/ModMenuItemBoolean.h"

namespace CLIENT_NS {

// The base takes a copy before the move, so both pointers hold the same record.
ModMenuItemBoolean::ModMenuItemBoolean(std::shared_ptr<const ModMenuItemBooleanConfig> config)
    : ModMenuItem(config), config_(std::move(config)) {}

bool ModMenuItemBoolean::Value() const { return config_->GetValueFunc && config_->GetValueFunc(); }
void ModMenuItemBoolean::setValue(bool value) {
  if (config_->SetValueAction) config_->SetValueAction(value);
}
const std::function<bool()>& ModMenuItemBoolean::GetValueFunc() const { return config_->GetValueFunc; }
const std::function<void(bool)>& ModMenuItemBoolean::SetValueAction() const { return config_->SetValueAction; }
const std::string& ModMenuItemBoolean::RMSName() const { return config_->RMSName; }
// Without a getter the value reads false, so this writes true each time.
void ModMenuItemBoolean::SwitchSelection() { setValue(!Value()); }

}  // namespace CLIENT_NS
