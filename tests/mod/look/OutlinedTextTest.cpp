// Text with an outline, drawn with an engine font.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "client/ui/TextStyle.h"
#include "platform/Font.h"
#include "platform/Resources.h"
#include "mod/look/CustomGraphics.h"
#include "tests/client/ui/WidgetFixture.h"

namespace widgets {
namespace {

// Draws white text with a red outline two pixels thick and counts both colours in the pixels read
// back. The test needs a font installed on the system and skips itself when the file is not there.
constexpr uint32_t kWhite = 0xFFFFFFFFu;
const EngineColor kRedInk{1, 0, 0, 1};

using OutlinedText = WidgetFixture;

TEST_F(OutlinedText, KeepsItsStyleAndRingsTheText) {
  auto bytes = platform::Resources::readFile("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
  if (!bytes) GTEST_SKIP() << "no DejaVu font installed";
  TextStyle style;
  style.font = platform::Font::fromBytes(*bytes, 12);
  ASSERT_TRUE(style.font);
  style.textColor = {1, 1, 1, 1};
  CustomGraphics::DrawOutline({20, 20, 60, 20}, "HH", style, 2, kRedInk);
  // The style is shared with the caller, so drawing the red copies must not leave its text colour
  // changed.
  EXPECT_EQ(style.textColor.toArgb(), kWhite);
  int white = 0, red = 0, redLeftOfAllWhite = 0;
  // Starts past the right edge and is settled in a pass of its own, because the red pixels can be
  // compared with it only once the leftmost white one is known.
  int firstWhiteX = kW;
  const auto all = renderer_->readPixels({0, 0, kW, kH});
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      if (all[static_cast<size_t>(y) * kW + x] == kWhite) firstWhiteX = std::min(firstWhiteX, x);
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      const uint32_t p = all[static_cast<size_t>(y) * kW + x];
      white += p == kWhite;
      red += (p & 0x00FFFFFFu) == 0xFF0000u;
      redLeftOfAllWhite += (p & 0x00FFFFFFu) == 0xFF0000u && x < firstWhiteX;
    }
  }
  EXPECT_GT(white, 10);
  EXPECT_GT(red, white);
  // The outline reaches two pixels left of the text.
  EXPECT_GT(redLeftOfAllWhite, 0);
}

}  // namespace
}  // namespace widgets
