#pragma once
// The small makers the feature folders build their catalogue rows with.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/core/Tab.h"
#include "mod/menu/ModMenuItemBooleanConfig.h"
#include "mod/menu/ModMenuItemFunctionConfig.h"
#include "mod/menu/ModMenuItemValuesConfig.h"

namespace CLIENT_NS::catalogue {

using BoolConfig = ModMenuItemBooleanConfig;
using ValuesConfig = ModMenuItemValuesConfig;
using FunctionConfig = ModMenuItemFunctionConfig;

// "{title} should be disabled" in the current language.
std::string shouldBeDisabled(const std::string& title);

// The value of a whole-number item as the feature takes it.
int whole(double value);

// A stored switch, never disabled.
constexpr auto flag = &BoolConfig::Make;

std::shared_ptr<ValuesConfig> number(std::string id, std::string title, std::string description, std::string key,
                                     std::function<double()> get, std::function<void(double)> set, double min,
                                     double max, std::string prompt, std::string hint);

std::shared_ptr<ValuesConfig> choice(std::string id, std::string title, std::vector<std::string> choices,
                                     std::string key, std::function<double()> get, std::function<void(double)> set);

std::shared_ptr<FunctionConfig> action(std::string id, std::string title, std::string description,
                                       std::function<void()> run);

}  // namespace CLIENT_NS::catalogue
