/*
 * Ties an option's value to a shared kind from GameScr's table and builds its texts from the
 * kind's name.
 */
#include "client/world/ItemOption.h"

#include "client/world/GameScr.h"

namespace CLIENT_NS {

ItemOption::ItemOption(int optionTemplateId, int value) : param(value) {
  // The id is the position in the table; param is kept even when no kind is found.
  if (optionTemplateId >= 0 && static_cast<size_t>(optionTemplateId) < GameScr::iOptionTemplates.size()) {
    optionTemplate = GameScr::iOptionTemplates[static_cast<size_t>(optionTemplateId)];
  }
}

std::string ItemOption::getOptionString() const {
  if (!optionTemplate) return "";
  const std::string value = std::to_string(param);
  std::string out;
  for (char c : optionTemplate->name) {
    // With param 15, "HP +#" gives "HP +15"; a "$" stays in.
    if (c == '#') {
      out += value;
    } else {
      out += c;
    }
  }
  return out;
}

std::string ItemOption::getOptiongColor() const {
  if (!optionTemplate) return "";
  std::string out;
  for (char c : optionTemplate->name) {
    // Here "#" stays as it is, without the value.
    if (c != '$') out += c;
  }
  return out;
}

}  // namespace CLIENT_NS
