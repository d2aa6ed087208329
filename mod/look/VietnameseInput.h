#pragma once
#include <array>
#include <memory>
#include <string>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class MenuBuilder;
struct ModMenuItemFunctionConfig;

// The mod's side of the Vietnamese input method: its menu, the four stored
// settings in the shared settings folder and the conversion of a typed text.
// The engine's state is one for the process (platform::VietnameseEngine), so
// a change made in one client holds in the other. Main thread.
class VietnameseInput {
 public:
  static constexpr const char* kEnabledKey = "vn_input_enabled";
  static constexpr const char* kMethodKey = "vn_input_input_method";
  static constexpr const char* kDiacriticsKey = "vn_input_diacritics";
  static constexpr const char* kConsumeRepeatKey = "vn_input_consume_repeat_key";

  // Sets each engine setting whose file exists and reads. The engine
  // starts with the mode off and smart marking on.
  static void LoadData();
  // Writes the four files from the engine's settings.
  static void SaveData();
  // The settings bubble and five items: the four switches (captions as they
  // stand now) and "Test", the prompt that shows what was typed.
  static void ShowMenu();
  static std::shared_ptr<MenuBuilder> BuildMenu();
  // The mod menu's record "OpenVietnameseInputMenu", for its catalogue.
  static std::shared_ptr<ModMenuItemFunctionConfig> OpenMenuItem();
  // The typed text converted at the caret (characters, caretPos just past
  // the key typed). False, with result empty, when the mode is off, the
  // field is not a plain text field, the text is a "/" command, or nothing
  // changed; else caretPos moves by the change in length.
  static bool ToVietnamese(const std::string& str, std::string& result, int& caretPos, int inputType);

  // The four lines of the bubble, in menu order.
  static std::array<std::string, 4> StatusLines();
};

}  // namespace CLIENT_NS
