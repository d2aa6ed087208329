#pragma once
// Not yet built: text fields. Only the focus and keyboard start-up reads,
// the keyboard mode and the text the request builder sends.
#include <memory>
#include <string>

#include "client/core/Tab.h"
#include "platform/ScreenKeyboard.h"

namespace CLIENT_NS {

class TField {
 public:
  static constexpr int INPUT_TYPE_ANY = 0;
  static inline TField* currentTField = nullptr;
  static inline std::shared_ptr<platform::ScreenKeyboard> kb;
  static inline bool isQwerty = true;

  std::string text;
};

}  // namespace CLIENT_NS
