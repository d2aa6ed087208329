/*
 * Turns the hotkeys in the command table into bindings and runs them when a key is typed.
 * loadDefault appends bindings to the shared hotkeyCommands list and exports it as JSON, and
 * handleHotkey searches that list from the front for each key.
 */
#include "mod/foundation/HotkeyCommandHandler.h"

#include <nlohmann/json.hpp>

#include "mod/foundation/CommandUtils.h"
#include "mod/foundation/Utils.h"

namespace CLIENT_NS {
namespace {

constexpr int kLargestKey = 0xFFFF;  // keys are 16-bit characters

char32_t lowerAscii(char32_t c) { return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c; }

}  // namespace

void HotkeyCommandHandler::loadDefault() { loadDefault(CommandUtils::GetMethods()); }

void HotkeyCommandHandler::loadDefault(std::span<const CommandMethod> methods) {
  for (const auto& m : methods) {
    // Zero marks a command without a hotkey.
    if (m.hotkey == 0) continue;
    HotkeyCommand h;
    h.bindTo(m, CommandUtils::DEFAULT_DELIMITER);
    h.key = m.hotkey;
    h.fullCommand = CommandUtils::fullName(m);
    // A binding whose preset arguments do not fit is dropped.
    if (!h.canExecute(m.hotkeyArgs, h.parameters)) continue;
    // canExecute has filled h.parameters with the converted values by now, so a key press has
    // nothing left to convert.
    hotkeyCommands.push_back(std::move(h));
  }
  save();
}

std::string HotkeyCommandHandler::exportText() {
  auto list = nlohmann::ordered_json::array();
  for (const auto& h : hotkeyCommands) {
    list.push_back({{"key", CommandUtils::characterText(h.key)},
                    {"fullCommand", h.fullCommand},
                    {"delimiter", CommandUtils::characterText(h.delimiter)}});
  }
  return list.dump();
}

void HotkeyCommandHandler::save() {
  Utils::TrySaveData(Utils::PathHotkeyCommand().filename().string(), exportText());
}

bool HotkeyCommandHandler::handleHotkey(int key) {
  // Tested before the cast, because a negative code would turn into a huge unsigned value.
  if (key < 1 || key > kLargestKey) return false;
  const auto typed = static_cast<char32_t>(key);
  for (const auto& h : hotkeyCommands) {
    if (h.key == 0) continue;
    // Typing B runs a binding on b and the reverse; letters outside A to Z must match exactly.
    if (h.key != typed && lowerAscii(h.key) != lowerAscii(typed)) continue;
    // A copy runs: the operation may register hotkeys again.
    const HotkeyCommand run = h;
    run.execute();
    return true;
  }
  return false;
}

}  // namespace CLIENT_NS
