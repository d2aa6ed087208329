#pragma once
#include "client/core/Tab.h"
#include "platform/Input.h"

namespace CLIENT_NS {

// Platform keys to the client's key codes: positive codes are characters,
// negative ones special keys; 0 for a key outside the table.
class MyKeyMap {
 public:
  // The key code of Tab.
  static constexpr int TAB = -26;

  static int map(platform::KeyCode key);

  // The code a key's press gives the canvas. `typed` is the character the
  // platform reported with the press (0 for none): it is what the key shows
  // under the keyboard's own layout and Shift, so a printable one is the
  // code. Without one, the key's table code, which Shift turns into its
  // upper-case letter or the symbol a standard (US) keyboard prints on it.
  static int pressCode(platform::KeyCode key, char32_t typed, bool shift);
};

}  // namespace CLIENT_NS
