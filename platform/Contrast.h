#pragma once
// How far apart two colours are to the eye: the relative luminance of an
// sRGB colour and the contrast ratio of two, as the usual accessibility
// rule measures them (1 for equal colours, 21 for black on white; text
// reads well from 4.5).
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {

// 0 (black) to 1 (white), of a 0xRRGGBB colour.
inline double relativeLuminance(uint32_t rgb) {
  const auto channel = [](uint32_t c) {
    const double v = static_cast<double>(c & 0xFF) / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(rgb >> 16) + 0.7152 * channel(rgb >> 8) + 0.0722 * channel(rgb);
}

inline double contrastRatio(uint32_t rgbA, uint32_t rgbB) {
  const double a = relativeLuminance(rgbA), b = relativeLuminance(rgbB);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

}  // namespace platform
