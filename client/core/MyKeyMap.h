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
};

}  // namespace CLIENT_NS
