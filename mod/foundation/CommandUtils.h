#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "client/core/Tab.h"
#include "mod/foundation/CommandMethod.h"

namespace CLIENT_NS {

// The program's table of static operations that commands can run, with the
// chat and hotkey bindings declared on them.
class CommandUtils {
 public:
  // The first part of every full class name of this instance and the other.
  static constexpr std::string_view PREFIX = kTabIndex == 0 ? "Game1" : "Game2";
  static constexpr std::string_view OTHER_PREFIX = kTabIndex == 0 ? "Game2" : "Game1";

  // Every operation of the table: the command rows the feature folders
  // declare (FeatureRegistry), in rank order, each folder's rows in
  // declaration order. Made once, on first use.
  static const std::vector<CommandMethod>& GetMethods();
  // The operations of the class whose full name in this instance equals
  // typeFullName ignoring case; none when no class has that name.
  static std::vector<const CommandMethod*> getMethods(std::string_view typeFullName);

  // "Game2.Mod.Utils" and "Game2.Mod.Utils.setSpeedRun" in tab 2.
  static std::string fullClassName(const CommandMethod& method);
  static std::string fullName(const CommandMethod& method);
  // Every binding separates its arguments by a blank.
  static constexpr char16_t DEFAULT_DELIMITER = u' ';
  // A binding's character as the export files write it (UTF-8).
  static std::string characterText(char16_t c);
  // ASCII case-insensitive equality (full names are ASCII).
  static bool equalsIgnoreCase(std::string_view a, std::string_view b);
};

}  // namespace CLIENT_NS
