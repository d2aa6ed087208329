#pragma once
// Not yet built: text fields. Only the focus and keyboard start-up reads,
// the keyboard mode, the text the request builder sends and the text, type
// and length the dialogs and the canvas set.
#include <memory>
#include <string>

#include "client/core/Tab.h"
#include "platform/ScreenKeyboard.h"

namespace CLIENT_NS {

class TField {
 public:
  static constexpr int INPUT_TYPE_ANY = 0;
  static constexpr int INPUT_TYPE_NUMERIC = 1;
  static constexpr int INPUT_TYPE_PASSWORD = 2;

  static inline TField* currentTField = nullptr;
  static inline std::shared_ptr<platform::ScreenKeyboard> kb;
  static inline bool isQwerty = true;

  std::string text;
  int maxTextLenght = 500;
  int inputType = INPUT_TYPE_ANY;

  void setText(const std::string& t) { text = t; }
  const std::string& getText() const { return text; }
  void setMaxTextLenght(int n) { maxTextLenght = n; }
  void setIputType(int t) {
    inputType = t;
    maxTextLenght = 500;
  }
};

}  // namespace CLIENT_NS
