/*
 * Keeps the one table of command operations, finds a class's rows in it and derives full names
 * from them. The table is built on the first GetMethods call and never changes afterwards, so the
 * row pointers that getMethods hands out stay valid until the program exits.
 */
#include "mod/foundation/CommandUtils.h"

#include <algorithm>

#include "mod/foundation/FeatureRegistry.h"
#include "platform/Utf8.h"

namespace CLIENT_NS {

const std::vector<CommandMethod>& CommandUtils::GetMethods() {
  static const std::vector<CommandMethod> table = FeatureRegistry::assembled().commandTable();
  return table;
}

std::vector<const CommandMethod*> CommandUtils::getMethods(std::string_view typeFullName) {
  std::vector<const CommandMethod*> out;
  for (const auto& m : GetMethods()) {
    if (equalsIgnoreCase(fullClassName(m), typeFullName)) out.push_back(&m);
  }
  return out;
}

std::string CommandUtils::fullClassName(const CommandMethod& method) {
  return std::string(PREFIX) + "." + method.classPath;
}

std::string CommandUtils::fullName(const CommandMethod& method) { return fullClassName(method) + "." + method.name; }

std::string CommandUtils::characterText(char16_t c) {
  std::string s;
  platform::utf8::append(s, c);
  return s;
}

bool CommandUtils::equalsIgnoreCase(std::string_view a, std::string_view b) {
  // Only A to Z are folded, so the bytes of any other character must match exactly.
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
           return lower(x) == lower(y);
         });
}

}  // namespace CLIENT_NS
