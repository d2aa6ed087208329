#pragma once
#include "client/core/Tab.h"

namespace CLIENT_NS {

// One tick of a scroller's pointer handling.
class ScrollResult {
 public:
  // A press is in progress.
  bool isDowning = false;
  // The row under a tap or long press; -1 for none.
  int selected = -1;
  // A tap or long press completed this tick; the owner acts on selected.
  bool isFinish = false;
};

}  // namespace CLIENT_NS
