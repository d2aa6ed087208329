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
  char32_t character = 0;           // KeyDown from text input (keyCode None)
  int button = 0;                   // mouse events
  Vec2 mousePosition;               // window pixels, y from the TOP edge
  Vec2 delta;                       // ScrollWheel

  bool isRepaint() const { return type == Type::Repaint; }
  bool isKey() const { return type == Type::KeyDown || type == Type::KeyUp; }
};

}  // namespace platform
