/*
 * Checks rich text markup first as data and then as pixels. The parse test turns a tagged string
 * into lines of runs and reads the text, colour and point size of those runs. The draw test
 * measures a tagged label, draws it on a cleared frame and scans the pixels against the measured
 * size, so measuring and drawing must agree. It needs an installed font and skips itself without
 * one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/ui/RichText.h"
#include "client/ui/TextStyle.h"
#include "client/ui/mGraphics.h"
#include "platform/Font.h"
#include "platform/Resources.h"
#include "tests/client/world/FrameCapture.h"

namespace {
using namespace CLIENT_NS;

TEST(RichTextParse, TagsSplitRunsAndUnknownOnesStayText) {
  const EngineColor white{1, 1, 1, 1};
  // The newline ends the first line after four runs: a (white, 10), b (red, 10), c (red, 20) and d
  // (white, 10).
  const auto lines = RichText::parse("a<color=red>b<size=20>c</size></color>d\n<i>e</color>", white, 10);
  ASSERT_EQ(lines.size(), 2u);
  ASSERT_EQ(lines[0].size(), 4u);
  EXPECT_EQ(lines[0][1].text, "b");
  EXPECT_EQ(lines[0][1].color.toArgb(), 0xFFFF0000u);
  EXPECT_EQ(lines[0][2].pointSize, 20);
  EXPECT_EQ(lines[0][2].color.toArgb(), 0xFFFF0000u) << "nested inside the colour";
  EXPECT_EQ(lines[0][3].pointSize, 10);
  EXPECT_EQ(lines[0][3].color.toArgb(), 0xFFFFFFFFu);
  ASSERT_EQ(lines[1].size(), 1u);
  EXPECT_EQ(lines[1][0].text, "<i>e</color>") << "unknown tag and unmatched close are text";
  EXPECT_EQ(RichText::plain("<color=#00FF0080>x</color><size=0>y"), "x<size=0>y");
  // The digits are read with alpha last, while toArgb puts alpha first, so 11 22 33 44 becomes 44
  // 11 22 33.
  EXPECT_EQ(RichText::colorOf("#11223344")->toArgb(), 0x44112233u);
  EXPECT_FALSE(RichText::colorOf("#1234"));
  EXPECT_FALSE(RichText::colorOf("teal-ish"));
}

class RichTextDrawTest : public world::FrameCapture, public testing::Test {};

TEST_F(RichTextDrawTest, AColourTagIsDrawnInItsColourAndMeasuredWithoutItsTags) {
  auto bytes = platform::Resources::readFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  if (!bytes) GTEST_SKIP() << "fonts-dejavu-core not installed";
  openFrame(200, 60);
  renderer_->clear({0, 0, 0, 255});
  TextStyle style;
  style.font = platform::Font::fromBytes(*bytes, 14);
  ASSERT_TRUE(style.font);
  const std::string text = "MM<color=red>MM</color>";
  const auto size = RichText::measure(style, text);
  EXPECT_EQ(size.width, style.font->textWidth("MMMM"));
  EXPECT_EQ(size.height, style.font->lineHeight());
  g.drawString(text, 0, 0, style);
  int white = 0, red = 0, past = 0;
  // The untagged and tagged halves hold the same letters, so this column is where white must end
  // and red begin.
  const int half = style.font->textWidth("MM");
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < 200; ++x) {
      const uint32_t p = px(x, y);
      if (x < half && (p >> 16) > 0xC0 && ((p >> 8) & 0xFF) > 0xC0 && (p & 0xFF) > 0xC0) ++white;
      if (x >= half && x < size.width && (p >> 16) > 0xC0 && (p & 0xFFFF) == 0) ++red;
      // Two columns of slack allow for a glyph edge that spills past the measured width.
      if (x >= size.width + 2 && p != 0) ++past;
    }
  }
  EXPECT_GT(white, 20) << "the plain run in the style's colour";
  EXPECT_GT(red, 20) << "the tagged run in red";
  EXPECT_EQ(past, 0) << "the tags themselves are not drawn";
}

}  // namespace
