#include "mod/foundation/ChatCommandHandler.h"

#include <exception>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/InstanceRegistry.h"
#include "client/net/Service.h"
#include "client/ui/InfoMe.h"
#include "client/world/GameScr.h"
#include "mod/foundation/CommandUtils.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "platform/Log.h"
#include "platform/Regex.h"
#include "platform/Text.h"

namespace CLIENT_NS {
namespace {


const platform::Regex& runSpeedPattern() {
  static const platform::Regex r("^[sS](\\d+)$");
  return r;
}
const platform::Regex& zonePattern() {
  static const platform::Regex r("^[kK](\\d+)$");
  return r;
}
const platform::Regex& mapPattern() {
  static const platform::Regex r("^[mM](\\d+)$");
  return r;
}
const platform::Regex& beanPattern() {
  static const platform::Regex r("^(?:ad|adhp)(\\d+)$", {.ignoreCase = true});
  return r;
}
const platform::Regex& fullNamePattern() {
  static const platform::Regex r("^(([A-Za-z0-9.]+)\\.([A-Za-z0-9]+))(.*)$");
  return r;
}

// The number a shortcut's digits read as; nothing when the line is not that
// shortcut or the digits do not fit a 32-bit number.
std::optional<int> shortcutNumber(const platform::Regex& pattern, std::string_view line) {
  const auto m = pattern.match(line);
  if (!m) return std::nullopt;
  return platform::text::parseInt<int>((*m)[1]);
}

// A shortcut's operation; an error it raises is logged, and the line stays
// consumed.
void runShortcut(std::string_view operation, const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& e) {
    platform::Log::error("Loi " + std::string(CommandUtils::PREFIX) + "." + std::string(operation) + ": " + e.what());
  }
}

// Runs the command row of a feature folder with one whole-number argument.
void runRow(std::string_view classPath, std::string_view name, int value) {
  for (const auto& m : CommandUtils::GetMethods()) {
    if (m.classPath != classPath || m.name != name) continue;
    const CommandValue argument = static_cast<int32_t>(value);
    m.invoke(std::span(&argument, 1));
    return;
  }
}

bool shortcut(const std::string& line) {
  if (const auto n = shortcutNumber(runSpeedPattern(), line)) {
    runShortcut("Mod.Utils.setSpeedRun", [&] { Utils::setSpeedRun(*n); });
    return true;
  }
  if (const auto n = shortcutNumber(zonePattern(), line)) {
    runShortcut("Mod.Utils.changeZone", [&] {
      if (!Utils::CheckZone(*n)) return;
      Service::gI().requestChangeZone(*n, Utils::ZONE_INDEX_NONE);
      if (GameScr::info1) {
        GameScr::info1->addInfo(platform::text::format(Strings::changingZone, {std::to_string(*n)}), 0);
      }
    });
    return true;
  }
  if (const auto n = shortcutNumber(mapPattern(), line)) {
    runShortcut("Mod.Zivi.ZiviController.start", [&] { runRow("Mod.Zivi.ZiviController", "start", *n); });
    return true;
  }
  if (const auto n = shortcutNumber(beanPattern(), line)) {
    runShortcut("Mod.Auto.AutoPean.SetHpThreshold", [&] { runRow("Mod.Auto.AutoPean", "SetHpThreshold", *n); });
    return true;
  }
  return false;
}

// Whether one of the operations has that name (ignoring case) and takes
// the argument text as one argument.
bool fitsOperation(const std::vector<const CommandMethod*>& methods, std::string_view operation,
                   std::string_view args) {
  for (const CommandMethod* method : methods) {
    if (!CommandUtils::equalsIgnoreCase(method->name, operation)) continue;
    ChatCommand call;
    call.bindTo(*method, 0);
    std::vector<CommandValue> values;
    if (call.canExecute(std::string(args), values)) return true;
  }
  return false;
}

}  // namespace

void ChatCommandHandler::loadDefault() { loadDefault(CommandUtils::GetMethods()); }

void ChatCommandHandler::loadDefault(std::span<const CommandMethod> methods) {
  for (const auto& m : methods) {
    for (const auto& keyword : m.keywords) {
      ChatCommand c;
      c.bindTo(m, CommandUtils::DEFAULT_DELIMITER);
      c.command = keyword;
      c.fullCommand = CommandUtils::fullName(m);
      chatCommands.push_back(std::move(c));
    }
  }
  save();
}

std::string ChatCommandHandler::exportText() {
  auto list = nlohmann::ordered_json::array();
  for (const auto& c : chatCommands) {
    list.push_back({{"command", c.command}, {"fullCommand", c.fullCommand}, {"delimiter", CommandUtils::characterText(c.delimiter)}});
  }
  return list.dump();
}

void ChatCommandHandler::save() { Utils::TrySaveData(Utils::PathChatCommand().filename().string(), exportText()); }

bool ChatCommandHandler::handleChatText(const std::string& text) {
  if (text.empty()) return false;
  const std::string line(platform::text::trimWhiteSpace(text));
  if (shortcut(line)) return true;
  if (line.starts_with('/')) {
    bool any = false;
    for (const auto part : platform::text::split(std::string_view(line).substr(1), ',')) {
      any = execute(std::string(part)) || any;
    }
    return any;
  }
  return execute(line);
}

bool ChatCommandHandler::execute(const std::string& command) {
  // By index, running a copy: an operation may register commands again.
  for (size_t i = 0; i < chatCommands.size(); ++i) {
    const ChatCommand& c = chatCommands[i];
    size_t taken = 0;
    if (!c.command.empty() && command.starts_with(c.command)) {
      taken = c.command.size();
    } else if (!c.fullCommand.empty() && command.starts_with(c.fullCommand)) {
      taken = c.fullCommand.size();
    } else {
      continue;
    }
    const ChatCommand run = c;
    if (run.execute(command.substr(taken))) return true;
  }
  return executeFull(command);
}

bool ChatCommandHandler::executeFull(const std::string& command) {
  const auto m = fullNamePattern().match(command);
  if (!m) return false;
  const std::string_view fullName = (*m)[1], className = (*m)[2], operation = (*m)[3], args = (*m)[4];
  const auto methods = CommandUtils::getMethods(className);
  if (methods.empty()) {
    // The other instance's class. Both instances hold the same table, so
    // this one's tells whether the line names an operation whose argument
    // text fits; the call itself is queued to the other instance, which
    // runs it in its own frame under its own lock (this frame holds this
    // instance's lock, and no thread may hold both).
    const auto dot = className.find('.');
    if (dot == std::string_view::npos || !CommandUtils::equalsIgnoreCase(className.substr(0, dot),
                                                                         CommandUtils::OTHER_PREFIX)) {
      return false;
    }
    const std::string ownClass = std::string(CommandUtils::PREFIX) + std::string(className.substr(dot));
    if (!fitsOperation(CommandUtils::getMethods(ownClass), operation, args)) return false;
    const auto otherTab = static_cast<TabType>(kOtherTabIndex);
    ClientInstance* other = InstanceRegistry::get(otherTab);
    return other && other->tab() == otherTab && other->queueFullCommand(command);
  }
  for (const CommandMethod* method : methods) {
    if (!CommandUtils::equalsIgnoreCase(method->name, operation)) continue;
    // No delimiter: the argument text stays one argument.
    ChatCommand call;
    call.bindTo(*method, 0);
    call.fullCommand = std::string(fullName);
    if (call.execute(std::string(args))) return true;
  }
  return false;
}

}  // namespace CLIENT_NS
