/*
 * Gives an option line its text, from a switch's title and state or from a callback. The text is
 * worked out anew on each call, so it follows the current state.
 */
#include "client/world/OptionItem.h"

#include <utility>

namespace CLIENT_NS {

OptionItem::OptionItem(std::string title, std::function<bool()> isChecked, std::function<void()> action)
    : title(std::move(title)), isChecked(std::move(isChecked)), action(std::move(action)) {}

OptionItem::OptionItem(std::function<std::string()> getCustomText, std::function<void()> action)
    : getCustomText(std::move(getCustomText)), action(std::move(action)) {}

std::string OptionItem::GetDisplayText() const {
  if (isChecked) return (isChecked() ? "[x]   " : "[  ]   ") + title;
  return getCustomText ? getCustomText() : std::string();
}

}  // namespace CLIENT_NS
