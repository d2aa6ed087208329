#pragma once
// Filled in with the login screen; for now only its title image.
#include <memory>

#include "client/core/Tab.h"
#include "client/ui/Image.h"

namespace CLIENT_NS {

class LoginScr {
 public:
  static inline std::shared_ptr<Image> imgTitle;
};

}  // namespace CLIENT_NS
