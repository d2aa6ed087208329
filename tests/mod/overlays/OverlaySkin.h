#pragma once
// What the overlay painters draw with in a headless frame: a label font on
// the skin and a monster HP picture whose arrow sprites are flat colour
// bands, both put back by restore().
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "client/ui/Image.h"
#include "client/ui/mFont.h"
#include "client/world/Mob.h"
#include "platform/Font.h"
#include "platform/Resources.h"

namespace modtest {

class OverlaySkin {
 public:
  // The picture's sprites are 9 × 6 pixels in one 9 pixel wide column.
  static constexpr int kPictureW = 9, kPictureH = 60, kBandH = 6;

  // Installs the font and a picture with the given (top, 0xRRGGBB) bands;
  // false, with nothing changed, when the font is not installed.
  bool install(std::initializer_list<std::pair<int, uint32_t>> bands) {
    const auto bytes = platform::Resources::readFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    if (!bytes) return false;
    savedFont_ = CLIENT_NS::mFont::gUIStyle.font;
    CLIENT_NS::mFont::gUIStyle.font = platform::Font::fromBytes(*bytes, 12);
    savedHp_ = CLIENT_NS::Mob::imgHP;
    std::vector<uint32_t> argb(kPictureW * kPictureH, 0);
    for (const auto& [top, rgb] : bands) {
      for (int y = top; y < top + kBandH; ++y) {
        for (int x = 0; x < kPictureW; ++x) argb[static_cast<size_t>(y * kPictureW + x)] = 0xFF000000u | rgb;
      }
    }
    CLIENT_NS::Mob::imgHP = CLIENT_NS::Image::createImage(kPictureW, kPictureH, argb);
    return true;
  }
  void restore() {
    if (savedHp_ || CLIENT_NS::Mob::imgHP) CLIENT_NS::Mob::imgHP = savedHp_;
    if (savedFont_ || CLIENT_NS::mFont::gUIStyle.font) CLIENT_NS::mFont::gUIStyle.font = savedFont_;
  }

 private:
  std::shared_ptr<platform::Font> savedFont_;
  std::shared_ptr<CLIENT_NS::Image> savedHp_;
};

}  // namespace modtest
