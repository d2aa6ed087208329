/*
 * Converts colours between packed integers, float channels and the renderer's bytes. fromBytes and
 * toArgb are exact inverses, while fromRgb256 followed by toByte can lose one step.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "client/core/Tab.h"
#include "platform/Renderer.h"

namespace CLIENT_NS {

// A colour with float channels 0..1, as painters and fonts keep them.
struct EngineColor {
  float r = 0, g = 0, b = 0, a = 0;

  // Channels of 0xRRGGBB each divided by 256 (0xFF gives 0.99609375).
  static EngineColor fromRgb256(int rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 256.0f, static_cast<float>((rgb >> 8) & 0xFF) / 256.0f,
            static_cast<float>(rgb & 0xFF) / 256.0f, alpha};
  }
  static EngineColor fromBytes(uint32_t argb) {
    return {static_cast<float>((argb >> 16) & 0xFF) / 255.0f, static_cast<float>((argb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(argb & 0xFF) / 255.0f, static_cast<float>(argb >> 24) / 255.0f};
  }
  // Clamps first, so out-of-range channels cannot wrap in the byte. A 0xFF from fromRgb256 is
  // 0.99609375, times 255 about 254.004, and so comes back as 254.
  static uint8_t toByte(float c) { return static_cast<uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); }
  platform::Color toBytes() const { return {toByte(r), toByte(g), toByte(b), toByte(a)}; }
  uint32_t toArgb() const {
    // The casts come before the shifts: a byte would otherwise be promoted to signed int and
    // shifted into its sign bit.
    return static_cast<uint32_t>(toByte(a)) << 24 | static_cast<uint32_t>(toByte(r)) << 16 |
           static_cast<uint32_t>(toByte(g)) << 8 | toByte(b);
  }
};

}  // namespace CLIENT_NS
