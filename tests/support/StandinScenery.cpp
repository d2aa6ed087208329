/*
 * Paints four scenery layers pixel by pixel at two zooms, saves each as a PNG file, and then puts
 * the given folder ahead of the existing resource roots. The roots change only after the last
 * picture is written, so a failure that throws leaves them as they were.
 */
#include "tests/support/StandinScenery.h"

#include <SDL.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/Resources.h"
#include "tests/support/Pictures.h"

namespace testsupport {

void addStandinScenery(const std::filesystem::path& root) {
  constexpr int kWidth = 192;
  constexpr std::array<int, 4> kHeights{48, 72, 96, 120};
  constexpr std::array<uint32_t, 4> kColours{0xFF6A8CB4, 0xFF4E7A5A, 0xFF3C6A3C, 0xFF2E5430};
  constexpr double kTurn = 6.283185307179586;
  for (const int zoom : {1, 2}) {
    const auto dir = root / "res" / ("x" + std::to_string(zoom)) / "bg";
    std::filesystem::create_directories(dir);
    for (size_t layer = 0; layer < kHeights.size(); ++layer) {
      const int w = kWidth * zoom, h = kHeights[layer] * zoom;
      SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
      if (!s) throw std::runtime_error("no surface for a scenery picture");
      for (int x = 0; x < w; ++x) {
        // Whole waves fit the width, so the edges meet when the picture repeats.
        const double wave = std::sin(kTurn * x / w * static_cast<double>(layer + 1));
        // The edge stays between 0.10 and 0.40 of the height: rows 4 to 19 for h = 48.
        const int top = static_cast<int>((0.25 + 0.15 * wave) * h);
        for (int y = 0; y < h; ++y) {
          const uint32_t shade = static_cast<uint32_t>(y / zoom % 16);
          // The shade adds at most 15 to the blue byte, too little to carry into green.
          static_cast<uint32_t*>(s->pixels)[y * s->pitch / 4 + x] = y < top ? 0 : kColours[layer] + shade;
        }
      }
      const auto file = dir / ("b0" + std::to_string(layer) + ".png");
      const bool saved = savePng(s, file);
      SDL_FreeSurface(s);
      if (!saved) throw std::runtime_error("cannot write " + file.string());
    }
  }
  auto roots = platform::Resources::roots();
  roots.insert(roots.begin(), root);
  platform::Resources::setRoots(roots);
}

}  // namespace testsupport
