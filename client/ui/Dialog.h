#pragma once
#include <memory>

#include "client/core/Tab.h"
#include "client/ui/Command.h"

namespace CLIENT_NS {

class mGraphics;

// Base of the modal dialogs: three soft-key buttons. The canvas holds the one
// current dialog (GameCanvas::currentDialog) by std::shared_ptr, ticks it,
// paints it above everything and feeds it the keys while it is open.
class Dialog : public std::enable_shared_from_this<Dialog> {
 public:
  virtual ~Dialog() = default;

  std::shared_ptr<Command> left, center, right;
  int lenCaption = 0;

  // Soft-key tab and the command bar of the three buttons.
  virtual void paint(mGraphics& g);
  // Soft keys, fire, up and down become key slots (pressed and held).
  virtual void keyPress(int keyCode);
  // Runs a triggered button (centre, left, right), then swallows every key
  // of the tick.
  virtual void update();
  virtual void show() {}
};

}  // namespace CLIENT_NS
