/*
 * Keeps an action row's record and hands out its Action, which callers test before running.
 */
#include "mod/menu/ModMenuItemFunction.h"

namespace CLIENT_NS {

ModMenuItemFunction::ModMenuItemFunction(std::shared_ptr<const ModMenuItemFunctionConfig> config)
    : ModMenuItem(config), config_(std::move(config)) {}

const std::function<void()>& ModMenuItemFunction::Action() const { return config_->Action; }

}  // namespace CLIENT_NS
