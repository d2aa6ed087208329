#include "mod/menu/ModMenuItemValues.h"

// Least form: the prompt comes next.
namespace CLIENT_NS {

ModMenuItemValues::ModMenuItemValues(std::shared_ptr<const ModMenuItemValuesConfig> config)
    : ModMenuItem(config), config_(std::move(config)) {}

double ModMenuItemValues::SelectedValue() const { return config_->GetValueFunc ? config_->GetValueFunc() : 0.0; }
void ModMenuItemValues::setSelectedValue(double value) {
  if (value >= config_->MinValue && value <= config_->MaxValue && config_->SetValueAction) {
    config_->SetValueAction(value);
  }
}
const std::function<double()>& ModMenuItemValues::GetValueFunc() const { return config_->GetValueFunc; }
const std::function<void(double)>& ModMenuItemValues::SetValueAction() const { return config_->SetValueAction; }
const std::vector<std::string>& ModMenuItemValues::Values() const { return config_->Values; }
const std::string& ModMenuItemValues::RMSName() const { return config_->RMSName; }
double ModMenuItemValues::MinValue() const { return config_->MinValue; }
double ModMenuItemValues::MaxValue() const { return config_->MaxValue; }
bool ModMenuItemValues::IsFloatingPoint() const { return config_->IsFloatingPoint; }
const std::string& ModMenuItemValues::TextFieldName() const { return config_->TextFieldTitle; }
const std::string& ModMenuItemValues::TextFieldHint() const { return config_->TextFieldHint; }

std::string ModMenuItemValues::getSelectedValue() const { return {}; }
void ModMenuItemValues::SwitchSelection() {}
void ModMenuItemValues::StartChat(const std::shared_ptr<ChatTextField>& textField) { currentCTF = textField; }
void ModMenuItemValues::onChatFromMe(const std::string&, const std::string&) {}
void ModMenuItemValues::onCancelChat() {}
void ModMenuItemValues::closePrompt() {}

}  // namespace CLIENT_NS
