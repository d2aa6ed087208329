#pragma once
// The mod menu: a small button on the game screen that opens the mod's
// settings page in the second panel, with tabs of on/off switches, number
// and choice settings, actions and, for an administrator, developer actions.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "client/core/Tab.h"
#include "mod/menu/ModMenuItemBoolean.h"
#include "mod/menu/ModMenuItemFunction.h"
#include "mod/menu/ModMenuItemValues.h"
#include "mod/menu/ModMenuMainActionListener.h"

namespace platform {
class Texture;
}

namespace CLIENT_NS {

class Command;
class Panel;
class mGraphics;
struct TextStyle;

class ModMenuMain {
 public:
  // Tabs of the page, in order; the developer tab only for an administrator.
  enum Tab : int { TAB_BOOLS = 0, TAB_VALUES = 1, TAB_FUNCTIONS = 2, TAB_DEVELOPER = 3 };
  // Row colours: enabled and disabled, selected and not.
  static constexpr int kRowColour = 0xE7DFD2, kSelectedRowColour = 0xF9FF4A;
  static constexpr int kDisabledRowColour = 0xB7AFA2, kDisabledSelectedRowColour = 0xD0D73B;

  // Case-insensitive ordering of character names.
  struct NameLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
  };

  // Character names that have administrator rights: the build setting
  // TWINTAB_ADMIN_NAMES at start.
  static std::set<std::string, NameLess> AdminNames;
  // Administrator rights switched on by the chat command, until the end.
  static inline bool IsAdminSession = false;

  // The page's lists, one per tab; none until the catalogue is built.
  static inline std::optional<std::vector<std::shared_ptr<ModMenuItemBoolean>>> modMenuItemBools;
  static inline std::optional<std::vector<std::shared_ptr<ModMenuItemValues>>> modMenuItemValues;
  static inline std::optional<std::vector<std::shared_ptr<ModMenuItemFunction>>> modMenuItemFunctions;
  static inline std::optional<std::vector<std::shared_ptr<ModMenuItemFunction>>> modMenuItemDeveloperFunctions;

  // The button's picture: the game's menu icon, drawn mirrored.
  static inline std::shared_ptr<platform::Texture> imgMenu;
  static inline ModMenuMainActionListener actionListener;
  // The menu button; null until it is made.
  static inline std::shared_ptr<Command> cmdOpenModMenu;

  // Measures row texts when they are cut to fit.
  static const TextStyle& style();
  // The canvas's second panel.
  static std::shared_ptr<Panel>& currentPanel();

  // Makes the button once the game's menu icon exists.
  static void Initialize();
  // Builds the catalogue when there is none; makes the button when it can.
  static void EnsureInitialized();
  // Places the button, and the close button of the page when it shows.
  static void UpdatePosition();
  static void Paint(mGraphics& g);
  // True when the button took the click (the game screen then ignores it).
  static bool UpdateTouch();
  static void ShowPanel();
  static bool IsAdmin();
  // Two-line tab names: three, or four for an administrator.
  static std::vector<std::vector<std::string>> GetModMenuTabs();

  // The page's callbacks.
  static void SetTabModMenu(Panel& panel);
  static void DoFireModMenu(Panel& panel);
  static void PaintModMenu(Panel& panel, mGraphics& g);

  // Chat commands.
  static void ChatAdminCommand(const std::string& text);
  static void OpenDataExtract();

  // The catalogue and its stored settings. Until the catalogue is built,
  // LoadModMenuItems makes the missing lists empty and the other two do
  // nothing.
  static void SaveData();
  static void LoadData();
  static void LoadModMenuItems();

  // Called by the language hook once the mod's texts are in the new language:
  // a built catalogue is made again with the new titles (the values stay the
  // features' own; nothing is read from the settings), and a page that shows
  // takes the new tab names.
  static void UpdateLanguage(int8_t newLanguage);

  // The button's hit zone: the button and one and a half button widths to
  // its left. Empty without a button.
  struct Zone {
    int x = 0, y = 0, w = 0, h = 0;
  };
  static Zone hitZone();

  // The built-in administrator names (the build setting TWINTAB_ADMIN_NAMES,
  // separated by ";"), in the setting's order.
  static const std::vector<std::string>& adminNames();
  // The chat keyword of ChatAdminCommand: the shortest administrator name
  // (the first of the shortest).
  static const std::string& adminCommandKeyword();
};

}  // namespace CLIENT_NS
