#pragma once
// Not yet built: dialogs. Only the type the canvas holds, its soft-key
// commands and the key entry the canvas calls.
#include <memory>

#include "client/core/Tab.h"
#include "client/ui/Command.h"

namespace CLIENT_NS {

class Dialog {
 public:
  virtual ~Dialog() = default;
  std::shared_ptr<Command> left, center, right;
  virtual void keyPress(int /*keyCode*/) {}
};

}  // namespace CLIENT_NS
