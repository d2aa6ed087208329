#pragma once
// Not yet built: dialogs. Only the type the canvas holds.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class Dialog {
 public:
  virtual ~Dialog() = default;
};

}  // namespace CLIENT_NS
