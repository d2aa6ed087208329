// Stand-ins of the target information bar's effect icons: a filled square of
// the icon's own colour under a dark frame, with a white bar whose length
// tells the icons apart.
#include "tools/standin_art/EffectIcons.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr int kSize = 20;  // logical pixels
constexpr uint32_t kFrame = 0xFF202020, kMark = 0xFFFFFFFF;

struct Icon {
  const char* name;
  uint32_t fill;
};

// In the bar's icon order: the black-star holders of the seven event maps,
// then the effects.
constexpr std::array<Icon, 20> kIcons = {{
    {"zqd1", 0xFFE03030}, {"zqd2", 0xFFE06030}, {"zqd3", 0xFFE09030}, {"zqd4", 0xFFD0C030},
    {"zqd5", 0xFF90C030}, {"zqd6", 0xFF30C060}, {"zqd7", 0xFF30C0A0}, {"shield", 0xFF3070E0},
    {"monkey", 0xFF8B5A2B}, {"whistle", 0xFFC0C0C0}, {"mobme", 0xFF60A040}, {"hypnotize", 0xFF9040C0},
    {"teleport", 0xFF40C0E0}, {"blind", 0xFFF0E060}, {"tie", 0xFF606060}, {"stone", 0xFF909090},
    {"choco", 0xFF5A3212}, {"selfexplode", 0xFFF07020}, {"zqnm", 0xFF20A0A0}, {"qckk", 0xFF2040A0},
}};

void fill(SDL_Surface* s, int x, int y, int w, int h, uint32_t argb) {
  SDL_Rect r{x, y, w, h};
  SDL_FillRect(s, &r, argb);
}

}  // namespace

void makeEffectIcons(const fs::path& res) {
  for (int zoom : {1, 2}) {
    const int side = kSize * zoom;
    for (size_t i = 0; i < kIcons.size(); ++i) {
      SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
      if (!s) throw std::runtime_error(std::string("surface: ") + SDL_GetError());
      fill(s, 0, 0, side, side, kFrame);
      fill(s, zoom, zoom, side - 2 * zoom, side - 2 * zoom, kIcons[i].fill);
      fill(s, 3 * zoom, 9 * zoom, static_cast<int>(i % 14 + 1) * zoom, 2 * zoom, kMark);
      const fs::path file = res / "res" / ("x" + std::to_string(zoom)) / "CharEffect" / (std::string(kIcons[i].name) + ".png");
      fs::create_directories(file.parent_path());
      const int rc = IMG_SavePNG(s, file.string().c_str());
      SDL_FreeSurface(s);
      if (rc != 0) throw std::runtime_error("saving " + file.string() + ": " + SDL_GetError());
    }
  }
}
