#pragma once
#include "client/core/Tab.h"

namespace CLIENT_NS {

// One on-screen control of the button layout: its centre, size at scale 1
// and scale, in logical pixels, and the defaults it goes back to.
class TouchButton {
 public:
  static constexpr float kMinScale = 0.6f;
  static constexpr float kMaxScale = 1.6f;

  TouchButton() = default;
  TouchButton(int id, int cx, int cy, int baseW, int baseH)
      : id(id), cx(cx), cy(cy), baseW(baseW), baseH(baseH), defaultCx(cx), defaultCy(cy) {}

  int id = 0;
  int cx = 0, cy = 0;
  int baseW = 0, baseH = 0;
  float scale = 1.0f;
  int defaultCx = 0, defaultCy = 0;
  float defaultScale = 1.0f;

  // Scaled size, cut toward zero, and the box's top-left corner.
  int GetW() const { return static_cast<int>(scale * static_cast<float>(baseW)); }
  int GetH() const { return static_cast<int>(scale * static_cast<float>(baseH)); }
  int GetX() const { return cx - GetW() / 2; }
  int GetY() const { return cy - GetH() / 2; }
  // Edges included.
  bool IsPointerInside(int px, int py) const {
    return px >= GetX() && px <= GetX() + GetW() && py >= GetY() && py <= GetY() + GetH();
  }
  void ResetDefault() {
    cx = defaultCx;
    cy = defaultCy;
    scale = defaultScale;
  }
};

}  // namespace CLIENT_NS
