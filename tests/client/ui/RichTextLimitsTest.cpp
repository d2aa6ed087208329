// Tags in labels that carry names the server sent: nesting, tags that are
// malformed or out of range, and a label measured as wide as it is drawn.
#include <gtest/gtest.h>

#include <string>

#include "client/ui/RichText.h"
#include "client/ui/TextStyle.h"
#include "client/ui/mGraphics.h"
#include "platform/Font.h"
#include "platform/Resources.h"
#include "tests/client/world/FrameCapture.h"

namespace {
using namespace CLIENT_NS;

TEST(RichTextLimits, MalformedAndOutOfRangeTagsAreText) {
  struct Case {
    const char* text;
    const char* plain;
  };
  for (const Case c : {Case{"<size=100>a</size>", "a"}, Case{"<size=101>a</size>", "<size=101>a</size>"},
                       Case{"<size=99999999999>a", "<size=99999999999>a"}, Case{"<size=-3>a", "<size=-3>a"},
                       Case{"<color=red", "<color=red"}, Case{"a<", "a<"}, Case{"<color=>x</color>", "<color=>x</color>"},
                       Case{"<color=#12345G>x", "<color=#12345G>x"}, Case{"</size></color>", "</size></color>"}}) {
    EXPECT_EQ(RichText::plain(c.text), c.plain) << c.text;
  }
  // An unclosed tag at the very end of a view is not read past the view.
  const std::string backing = "ab<color=red>cd";
  EXPECT_EQ(RichText::plain(std::string_view(backing).substr(0, 5)), "ab<co");
}

TEST(RichTextLimits, NestedTagsRestoreTheOuterColourAndSize) {
  const EngineColor white{1, 1, 1, 1};
  const auto lines =
      RichText::parse("<color=red>r<color=#00ff00ff>g<size=20>G</size>g</color>r</color>w", white, 10);
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_EQ(lines[0].size(), 6u);
  const uint32_t expected[] = {0xFFFF0000u, 0xFF00FF00u, 0xFF00FF00u, 0xFF00FF00u, 0xFFFF0000u, 0xFFFFFFFFu};
  const int sizes[] = {10, 10, 20, 10, 10, 10};
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(lines[0][i].color.toArgb(), expected[i]) << i;
    EXPECT_EQ(lines[0][i].pointSize, sizes[i]) << i;
  }
}

class RichTextWidthTest : public world::FrameCapture, public testing::Test {};

TEST_F(RichTextWidthTest, ALabelIsMeasuredAsWideAsItIsDrawn) {
  auto bytes = platform::Resources::readFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  if (!bytes) GTEST_SKIP() << "fonts-dejavu-core not installed";
  openFrame(400, 80);
  TextStyle style;
  style.font = platform::Font::fromBytes(*bytes, 14);
  ASSERT_TRUE(style.font);
  for (const char* text : {"HH<color=red>HH<size=24>HH</size></color>H", "H<size=500>H</size>H"}) {
    renderer_->clear({0, 0, 0, 255});
    const auto size = RichText::measure(style, text);
    g.drawString(text, 0, 0, style);
    int left = 400, right = -1;
    for (int y = 0; y < 80; ++y) {
      for (int x = 0; x < 400; ++x) {
        if (px(x, y) == 0) continue;
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    ASSERT_GE(right, 0) << text;
    // "H" has a small side bearing on both sides.
    EXPECT_NEAR(right + 1, size.width, 3) << text;
    EXPECT_LE(left, 3) << text;
  }
}

}  // namespace
