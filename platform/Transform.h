#pragma once
#include <cmath>
#include <numbers>

namespace platform {

// An affine map of the drawing plane: (x, y) goes to
// (a x + c y + tx, b x + d y + ty), y running downwards.
class Transform {
 public:
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  struct Point {
    float x = 0, y = 0;
  };
  Point apply(float x, float y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
  bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
  // This map after inner: inner is applied first.
  Transform after(const Transform& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b, a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }

  static Transform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
  // The unit square's edges go to xAxis and yAxis, its corner to origin.
  static Transform axes(float xAxisX, float xAxisY, float yAxisX, float yAxisY, float originX, float originY) {
    return {xAxisX, xAxisY, yAxisX, yAxisY, originX, originY};
  }
  // Scaled by (sx, sy) with (px, py) staying where it is.
  static Transform scaleAbout(float sx, float sy, float px, float py) {
    return {sx, 0, 0, sy, px - sx * px, py - sy * py};
  }
  // Turned clockwise on screen by degrees about (px, py).
  static Transform rotateAbout(double degrees, float px, float py) {
    const double rad = degrees * std::numbers::pi / 180.0;
    const auto cs = static_cast<float>(std::cos(rad)), sn = static_cast<float>(std::sin(rad));
    return {cs, sn, -sn, cs, px - cs * px + sn * py, py - sn * px - cs * py};
  }
};

}  // namespace platform
