#pragma once
#include <cstdint>

#include "platform/Input.h"

namespace platform {

// One event of the GUI pass. Every input event of a frame is delivered to
// every object in turn, then one Repaint event.
struct GuiEvent {
  enum class Type { Repaint, KeyDown, KeyUp, MouseDown, MouseUp, MouseDrag, MouseMove, ScrollWheel };

  Type type = Type::Repaint;
  KeyCode keyCode = KeyCode::None;  // KeyDown / KeyUp
  // KeyDown: the character the key typed, as the platform reported it with
  // the key (so Shift and the keyboard's layout are in it; 0 when it typed
  // none); with keyCode None, a character typed without a key (an input
  // method, or a text of more than one character).
  char32_t character = 0;
  int button = 0;                   // mouse events
  Vec2 mousePosition;               // window pixels, y from the TOP edge
  Vec2 delta;                       // ScrollWheel

  bool isRepaint() const { return type == Type::Repaint; }
  bool isKey() const { return type == Type::KeyDown || type == Type::KeyUp; }
};

}  // namespace platform
