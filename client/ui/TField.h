#pragma once
// Not yet built: text fields. Only the focus and keyboard start-up reads.
#include "client/core/Tab.h"
#include <memory>
#include "platform/ScreenKeyboard.h"
namespace CLIENT_NS {

class TField {
 public:
  static inline TField* currentTField = nullptr;
  static inline std::shared_ptr<platform::ScreenKeyboard> kb;
};

}  // namespace CLIENT_NS
