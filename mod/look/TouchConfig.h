#pragma once
// Not yet built: the on-screen button layout. Only what the pad, the game
// screen and the option page use.
#include <memory>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class mGraphics;
class Image;

class TouchButton {
 public:
  float scale = 1.0f;
};

class TouchConfig {
 public:
  static TouchConfig& gI() {
    static TouchConfig instance;
    return instance;
  }
  static inline bool isEditing = false;
  static void StartEdit() {}
  // One tick of the button editor.
  void UpdateEdit() {}
  // The stored layout of the game screen's touch buttons and skill bar.
  void ApplyToGame() {}
  void ApplySkillBar() {}
  TouchButton btnPad;
  void DrawScaled(mGraphics&, const std::shared_ptr<Image>&, int, int, float, int) {}
};

}  // namespace CLIENT_NS
