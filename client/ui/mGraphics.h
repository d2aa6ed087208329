#pragma once
// Not yet built: the drawing context. Only what start-up uses.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class mGraphics {
 public:
  static inline int zoomLevel = 2;
  static inline int addYWhenOpenKeyBoard = 0;
  bool isClip = false;
  bool isTranslate = false;
  int translateX = 0;
  int translateY = 0;
  void CreateLineMaterial() {}
};

}  // namespace CLIENT_NS
