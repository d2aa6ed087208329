#pragma once
// Not yet built: the mod menu. Only its chat commands (which log once and do
// nothing) and the developer character names the build configures.
#include <cstdint>
#include <string>
#include <vector>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class mGraphics;

class ModMenuMain {
 public:
  static void ShowPanel();
  static void ChatAdminCommand(const std::string& text);
  static void OpenDataExtract();

  // ---- called by the game event hooks (not built yet: they do nothing) ----
  static void SaveData() {}
  static void UpdatePosition() {}
  static void UpdateLanguage(int8_t) {}
  static void Paint(mGraphics&) {}
  static bool UpdateTouch() { return false; }

  // The built-in developer character names (the build setting
  // TWINTAB_ADMIN_NAMES, separated by ";"), in the setting's order.
  static const std::vector<std::string>& adminNames();
  // The chat keyword of ChatAdminCommand: the shortest developer name (the
  // first of the shortest).
  static const std::string& adminCommandKeyword();
};

}  // namespace CLIENT_NS
