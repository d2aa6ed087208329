#pragma once
#include "client/core/Tab.h"

namespace CLIENT_NS {

// The physical screen size, recorded at set-up and on every size change.
class ScaleGUI {
 public:
  static inline bool scaleScreen = false;
  static inline float WIDTH = 0;
  static inline float HEIGHT = 0;
  static void initScaleGUI();
};

}  // namespace CLIENT_NS
