#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/core/Tab.h"
#include "mod/foundation/CommandMethod.h"

namespace CLIENT_NS {

// What a chat command and a hotkey share: the operation, its parameters and
// the character between arguments. A command either fits its argument text
// and runs, or reports false; it shows nothing.
class BaseCommand {
 public:
  // Separates the arguments; 0 (a full-name call) never splits the text.
  char16_t delimiter = 0;
  const CommandMethod* method = nullptr;  // a row of the program's table, which outlives every record
  std::vector<ParameterInfo> parameterInfos;

  // Trims args (all white space), splits it at the delimiter keeping empty
  // pieces, checks their number and converts each; true when the text fits,
  // with parameters holding the values.
  bool canExecute(std::string args, std::vector<CommandValue>& parameters) const;
  // canExecute, then the call; true only when the call completed. An error
  // the operation raises is logged with its full name and gives false.
  bool execute(std::string args) const;

  // Takes the operation and its parameters, split at delimiter.
  void bindTo(const CommandMethod& m, char16_t separator) {
    method = &m;
    parameterInfos = m.parameters;
    delimiter = separator;
  }

  // The operation's full name in this instance, for log lines.
  std::string methodFullName() const;

  // One argument piece as a value of type t (the standard text forms: a
  // whole number with blanks around and a sign allowed, a finite fraction
  // with "." whatever the locale, any text); false when it does not convert.
  static bool convert(std::string_view piece, ParameterType t, CommandValue& out);

 protected:
  // Calls the operation with values; false after an error, which is logged.
  bool invoke(std::span<const CommandValue> values) const;

 private:
  static void preprocessingArgs(std::string& args);
  bool checkCountArgs(const std::string& args, std::vector<std::string_view>& arguments) const;
  bool checkTypeArgs(std::span<const std::string_view> arguments, std::vector<CommandValue>& parameters) const;
};

}  // namespace CLIENT_NS
