#pragma once
// Not yet built: the login screen. Only its title image and what a restart clears.
#include <memory>

#include "client/core/Tab.h"
#include "client/ui/Image.h"

namespace CLIENT_NS {

class LoginScr {
 public:
  static inline std::shared_ptr<Image> imgTitle;
  static inline bool isContinueToLogin = false;
};

}  // namespace CLIENT_NS
