// Labels laid out once and drawn from their layout give the frames that
// drawing their text gives, and a painter's kept labels are laid out again
// only when their text or style changes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/ui/RichText.h"
#include "client/ui/TextLayout.h"
#include "client/ui/TextLayouts.h"
#include "client/ui/TextStyle.h"
#include "client/ui/mGraphics.h"
#include "platform/Font.h"
#include "platform/Resources.h"
#include "tests/client/world/FrameCapture.h"

namespace {
using namespace CLIENT_NS;

constexpr int kW = 220, kH = 90;

// Font size is fixed at 12 and every style made here uses the same font_, so two labels differ in
// font only where a test swaps in another with atSize().
class TextLayoutTest : public world::FrameCapture, public testing::Test {
 protected:
  void SetUp() override {
    auto bytes = platform::Resources::readFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    // GTEST_SKIP returns from SetUp, so openFrame() is not reached and the test body does not run.
    // TearDown still runs and must not need anything SetUp would have made.
    if (!bytes) GTEST_SKIP() << "fonts-dejavu-core not installed";
    font_ = platform::Font::fromBytes(*bytes, 12);
    ASSERT_TRUE(font_);
    openFrame(kW, kH);
  }
  // The zoom is static and outlives the test. The first test ends its loop at zoom 2, so it goes
  // back to 1 for whichever test runs next.
  void TearDown() override { mGraphics::zoomLevel = 1; }
  // Each frame starts from the same opaque colour, so nothing of an earlier drawing remains and
  // two results can be compared pixel for pixel.
  std::vector<uint32_t> frame(const std::function<void()>& draw) {
    renderer_->clear({20, 40, 60, 255});
    draw();
    return renderer_->readPixels({0, 0, kW, kH});
  }
  TextStyle style(TextStyle::Alignment a, EngineColor colour = {1, 1, 1, 1}) const {
    TextStyle s;
    s.font = font_;
    s.alignment = a;
    s.textColor = colour;
    return s;
  }
  std::shared_ptr<platform::Font> font_;
};

TEST_F(TextLayoutTest, ALabelDrawnFromItsLayoutIsTheFrameItsTextGives) {
  const std::vector<std::string> labels = {
      "plain words",
      "two\nlines",
      "a<color=red>red</color> and <color=#00ff0080>glass</color>",
      "<color=yellow>big <size=20>and</size> small</color>\nsecond <color=cyan>line</color>",
      "<size=0>not a tag</size>",
      "1. <color=orange>[AB]</color><color=yellow>anna</color> <color=white>[<color=#00ff00ff>100</color>]</color>",
  };
  const std::vector<TextStyle::Alignment> alignments = {
      TextStyle::Alignment::UpperLeft, TextStyle::Alignment::UpperCenter, TextStyle::Alignment::UpperRight};
  for (int zoom : {1, 2}) {
    mGraphics::zoomLevel = zoom;
    for (const auto a : alignments) {
      for (const std::string& text : labels) {
        SCOPED_TRACE(text + " zoom " + std::to_string(zoom) + " alignment " + std::to_string(static_cast<int>(a)));
        const TextStyle s = style(a, {1, 0.8f, 0.2f, 1});
        TextLayout layout;
        EXPECT_TRUE(layout.set(s, text));
        const auto size = RichText::measure(s, text);
        EXPECT_EQ(layout.width(), size.width);
        EXPECT_EQ(layout.height(), size.height);
        const int x = a == TextStyle::Alignment::UpperLeft ? 3 : 0;
        const auto drawn = frame([&] { g.drawString(text, x, 4, s); });
        const auto fromLayout = frame([&] { g.drawLayout(layout, x, 4); });
        EXPECT_EQ(fromLayout, drawn);
        // Two blank frames would be equal as well, so the drawing must also differ from the bare
        // background.
        EXPECT_NE(drawn, frame([] {})) << "the label shows";
      }
    }
  }
}

TEST_F(TextLayoutTest, KeptLabelsAreLaidOutAgainOnlyWhenTheirTextOrStyleChanges) {
  TextLayouts kept;
  const TextStyle white = style(TextStyle::Alignment::UpperLeft);
  // The address tells a kept layout from a new one with equal content, so adding other labels must
  // not move this entry.
  const TextLayout* first = &kept.get(white, "<color=red>anna</color> 100");
  kept.get(white, "bob");
  kept.endFrame();
  // Counts layouts made, not layouts held: it never falls when a label is dropped, and reaches 7
  // below.
  EXPECT_EQ(kept.layouts(), 2);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(&kept.get(white, "<color=red>anna</color> 100"), first) << "the same label, kept";
    kept.get(white, "bob");
    kept.endFrame();
  }
  EXPECT_EQ(kept.layouts(), 2);

  const TextLayout& changed = kept.get(white, "<color=red>anna</color> 90");
  EXPECT_EQ(changed.text(), "<color=red>anna</color> 90");
  EXPECT_EQ(kept.layouts(), 3) << "a new text";
  kept.get(style(TextStyle::Alignment::UpperRight), "bob");
  kept.get(style(TextStyle::Alignment::UpperLeft, {0, 1, 0, 1}), "bob");
  TextStyle bigger = white;
  bigger.font = font_->atSize(20);
  kept.get(bigger, "bob");
  // Three were made before, and one for each of the three styles gives 6, although the text "bob"
  // is the same in all.
  EXPECT_EQ(kept.layouts(), 6) << "another alignment, colour and font";
  kept.endFrame();

  // "bob" with the first style was not asked for in that frame: dropped.
  kept.get(white, "bob");
  EXPECT_EQ(kept.layouts(), 7);
  kept.endFrame();
  kept.get(white, "bob");
  // The frame just ended asked for this label, so it is still held and the count stays at 7.
  EXPECT_EQ(kept.layouts(), 7);
}

}  // namespace
