#pragma once
#include "client/core/Tab.h"

namespace CLIENT_NS {

// Not yet built: only the second connection. Filled in with the canvas.
class GameCanvas {
 public:
  // Opens the second session to GameMidlet::IP2:PORT2 unless it is connected.
  static void connect2();
};

}  // namespace CLIENT_NS
