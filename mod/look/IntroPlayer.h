#pragma once
// Not yet built: the intro video. Only the values the mod menu shows.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class IntroPlayer {
 public:
  static inline bool isEnabled = false;
  // A fraction 0..1.
  static inline float volume = 1.0f;
  static void ShowMenu() {}
};

}  // namespace CLIENT_NS
