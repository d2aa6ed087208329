/*
 * Builds menu rows by filling a fresh shared record from the arguments and handing it back.
 * Strings, lists and callbacks come in by value and are moved on, so a caller's temporaries are
 * not copied. Fields a maker does not set keep the record's own defaults.
 */
#include "mod/menu/CatalogueRows.h"

#include <cmath>
#include <utility>

#include "mod/foundation/Strings.h"
#include "platform/Text.h"

namespace CLIENT_NS::catalogue {

// The pattern is read at each call, so a text made earlier keeps the language it was made in.
std::string shouldBeDisabled(const std::string& title) {
  return platform::text::format(Strings::functionShouldBeDisabled, {title});
}

// Drops the fraction toward zero: 2.9 gives 2 and -2.9 gives -2. The truncated value must fit an
// int, since the cast is undefined for anything else, NaN included.
int whole(double value) { return static_cast<int>(std::trunc(value)); }

std::shared_ptr<ValuesConfig> number(std::string id, std::string title, std::string description, std::string key,
                                     std::function<double()> get, std::function<void(double)> set, double min,
                                     double max, std::string prompt, std::string hint) {
  auto item = std::make_shared<ValuesConfig>();
  item->ID = std::move(id);
  item->Title = std::move(title);
  item->Description = std::move(description);
  item->RMSName = std::move(key);
  item->GetValueFunc = std::move(get);
  item->SetValueAction = std::move(set);
  item->MinValue = min;
  item->MaxValue = max;
  item->TextFieldTitle = std::move(prompt);
  item->TextFieldHint = std::move(hint);
  return item;
}

// Leaves the bounds and the prompt texts unset; the list in Values is what a number row does not
// have.
std::shared_ptr<ValuesConfig> choice(std::string id, std::string title, std::vector<std::string> choices,
                                     std::string key, std::function<double()> get, std::function<void(double)> set) {
  auto item = std::make_shared<ValuesConfig>();
  item->ID = std::move(id);
  item->Title = std::move(title);
  item->Values = std::move(choices);
  item->RMSName = std::move(key);
  item->GetValueFunc = std::move(get);
  item->SetValueAction = std::move(set);
  return item;
}

std::shared_ptr<FunctionConfig> action(std::string id, std::string title, std::string description,
                                       std::function<void()> run) {
  auto item = std::make_shared<FunctionConfig>();
  item->ID = std::move(id);
  item->Title = std::move(title);
  item->Description = std::move(description);
  item->Action = std::move(run);
  return item;
}

}  // namespace CLIENT_NS::catalogue
