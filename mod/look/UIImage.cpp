#include "mod/look/UIImage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace CLIENT_NS {

namespace {

constexpr float kFullTurn = 2.0f * std::numbers::pi_v<float>;

}  // namespace

void UIImage::OnStart() {
  if (!image) image = std::make_unique<UIImage>();
}

std::vector<platform::Renderer::Vertex> UIImage::PopulateMesh(float cx, float cy) const {
  std::vector<platform::Renderer::Vertex> out;
  // A NaN share fails both tests and fills nothing.
  if (!(fillAmount > 0) || !(width > 0) || !(height > 0)) return out;
  const float share = std::min(fillAmount, 1.0f);
  const float hw = width / 2, hh = height / 2;
  const platform::Color c = color.toBytes();

  // Angles are measured clockwise on screen from straight up; a direction at
  // angle a is (sin a, -cos a) with y running downwards.
  const float toCorner = std::atan2(hw, hh);
  const std::array<float, 4> cornerAngles{toCorner, std::numbers::pi_v<float> - toCorner,
                                          std::numbers::pi_v<float> + toCorner, kFullTurn - toCorner};
  const std::array<std::array<float, 2>, 4> corners{{{hw, -hh}, {hw, hh}, {-hw, hh}, {-hw, -hh}}};
  const float end = share * kFullTurn;

  std::vector<std::array<float, 2>> rim{{0, -hh}};
  for (size_t i = 0; i < corners.size(); ++i) {
    if (cornerAngles[i] < end) rim.push_back(corners[i]);
  }
  if (share >= 1.0f) {
    rim.push_back({0, -hh});
  } else {
    const float dx = std::sin(end), dy = -std::cos(end);
    const float tx = std::abs(dx) > 0 ? hw / std::abs(dx) : INFINITY;
    const float ty = std::abs(dy) > 0 ? hh / std::abs(dy) : INFINITY;
    const float t = std::min(tx, ty);
    rim.push_back({dx * t, dy * t});
  }
  for (size_t i = 0; i + 1 < rim.size(); ++i) {
    out.push_back({cx, cy, c});
    out.push_back({cx + rim[i][0], cy + rim[i][1], c});
    out.push_back({cx + rim[i + 1][0], cy + rim[i + 1][1], c});
  }
  return out;
}

}  // namespace CLIENT_NS
