#pragma once
// Not yet built: dialogs. Only the type the canvas holds, its soft-key
// commands and the operations the canvas calls.
#include <memory>

#include "client/core/Tab.h"
#include "client/ui/Command.h"

namespace CLIENT_NS {

class mGraphics;

class Dialog : public std::enable_shared_from_this<Dialog> {
 public:
  virtual ~Dialog() = default;
  std::shared_ptr<Command> left, center, right;
  virtual void paint(mGraphics& /*g*/) {}
  virtual void keyPress(int /*keyCode*/) {}
  virtual void update() {}
  virtual void show() {}
};

}  // namespace CLIENT_NS
