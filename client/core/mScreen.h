#pragma once
#include <memory>

#include "client/core/Tab.h"
#include "client/ui/Command.h"

namespace CLIENT_NS {

class mGraphics;

// Base of every screen: the three soft-key commands of the bottom bar and
// the soft-key logic. Screens are held by std::shared_ptr (switchToMe makes
// the canvas share this one).
class mScreen : public std::enable_shared_from_this<mScreen> {
 public:
  virtual ~mScreen() = default;

  std::shared_ptr<Command> left, center, right;
  // Kept for screens that want one; the base does not use it.
  std::shared_ptr<Command> cmdClose;

  // Height of a text field or list row; set by the canvas.
  static inline int ITEM_HEIGHT = 0;
  static inline int yOpenKeyBoard = 100;
  // Width of a soft-key slot and height of the bottom bar.
  static inline int cmdW = 68;
  static inline int cmdH = 26;
  // Soft-key slot under the pointer: 0 left, 1 centre, 2 right, 10000 the
  // client switch button; -1 none.
  static inline int keyTouch = -1;
  // Desktop hover highlight (10000: the client switch button).
  static inline int keyMouse = -1;

  // Makes this screen current: clears the key flags and unloads the screen
  // that was current.
  virtual void switchToMe();
  virtual void unLoad() {}
  // Every key code while no dialog is open, before the canvas sets its flags.
  virtual void keyPress(int /*keyCode*/) {}
  // Whether keyPress types the keys into one of the screen's text fields.
  // While it does, a printable key is text only: it sets no game key.
  virtual bool typesIntoField() const { return false; }
  virtual void update() {}
  // Soft keys: fire or a tap on the centre slot, left and right soft keys.
  virtual void updateKey();
  // Resets g and draws the bottom bar; screens draw their content first.
  virtual void paint(mGraphics& g);

  // Run after a change of screen size; nothing to do in the base.
  static void initPos() {}
  // Whether the pointer has just tapped cmd: its own box when it has a
  // position, else its slot of the bottom bar.
  static bool getCmdPointerLast(const std::shared_ptr<Command>& cmd);
};

}  // namespace CLIENT_NS
