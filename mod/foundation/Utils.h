#pragma once
#include "client/core/Tab.h"

namespace CLIENT_NS {

// The mod's shared helpers. So far only the back key.
class Utils {
 public:
  // Closes the topmost open layer: main panel, second panel, (nothing while
  // the information box shows), message dialog, chat line, menu; with nothing
  // open, asks whether to exit.
  static void CheckBackButtonPress();
};

}  // namespace CLIENT_NS
