#pragma once
#include <cstdint>

#include "client/core/Tab.h"
#include "client/core/mScreen.h"

namespace CLIENT_NS {

// Not yet built: the personal-information form. Only its construction (the
// form is not shown).
class RegisterScreen : public mScreen {
 public:
  explicit RegisterScreen(int8_t haveName) : haveName(haveName) {}
  int8_t haveName = 0;
};

}  // namespace CLIENT_NS
