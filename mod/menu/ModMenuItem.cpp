/*
 * Answers a row's questions from its shared record, so a change in a predicate's result shows at
 * the next call.
 */
#include "mod/menu/ModMenuItem.h"

#include <utility>

namespace CLIENT_NS {

// The item shares ownership, so the record lives at least as long as the row.
ModMenuItem::ModMenuItem(std::shared_ptr<const ModMenuItemConfig> config) : config_(std::move(config)) {}

const std::string& ModMenuItem::ID() const { return config_->ID; }
const std::string& ModMenuItem::Title() const { return config_->Title; }
const std::string& ModMenuItem::Description() const { return config_->Description; }
const std::function<bool()>& ModMenuItem::GetIsDisabled() const { return config_->GetIsDisabled; }
const std::function<std::string()>& ModMenuItem::GetDisabledReason() const { return config_->GetDisabledReason; }
// The predicate is tested first, because calling an empty std::function throws.
bool ModMenuItem::IsDisabled() const { return config_->GetIsDisabled && config_->GetIsDisabled(); }
std::string ModMenuItem::DisabledReason() const {
  return config_->GetDisabledReason ? config_->GetDisabledReason() : std::string();
}

}  // namespace CLIENT_NS
