// The target information bar drawn in a headless frame: nothing without a
// focused character or while off, the name bar alone, the icon row with its
// labels, missing icons and the black-star holder outside the event maps;
// and the stand-in icons it loads.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/ui/mFont.h"
#include "client/world/Char.h"
#include "client/world/TileMap.h"
#include "mod/overlays/CharEffectMain.h"
#include "mod/overlays/CharEffectTime.h"
#include "tests/client/world/FrameCapture.h"
#include "tests/mod/support/OwnCharFixture.h"

namespace {

using namespace CLIENT_NS;
using testsupport::near;
using Labels = std::vector<std::pair<int, std::string>>;

constexpr int kW = 400, kH = 160;
// Matches the {100, 100, 100} the frame is cleared to, since 0x64 is 100, so any pixel off this
// colour was painted. Under 40 % black it becomes 100 * 0.6 = 60, which is the 0x3C of kShaded.
constexpr uint32_t kGrey = 0x646464;
// The grey under the bar's 40 % black.
constexpr uint32_t kShaded = 0x3C3C3C;
// Neither colour is a grey, so a single pixel tells which icon landed there and cannot be confused
// with the background or the shade.
constexpr uint32_t kIconColour[] = {0xFF00FF, 0x00FFFF};

class CharEffectBarTest : public modtest::OwnCharFixture, public world::FrameCapture {
 protected:
  void SetUp() override {
    OwnCharFixture::SetUp();
    CharEffectMain::Reset();
    // The icon array is static and outlives the test. It is kept here and put back in TearDown;
    // emptied in between, it holds just the icons a test sets itself.
    savedIcons_ = CharEffectMain::charEffectImages;
    CharEffectMain::charEffectImages = {};
    openFrame(kW, kH);
    mFont::init();
    renderer_->clear({100, 100, 100, 255});
    GameCanvas::w = kW;
    GameCanvas::h = kH;
    CharEffectMain::isEnabled = true;
    target = std::make_shared<Char>();
    target->cName = "[AB]kato";
    target->charID = 77;
    target->cHP = 1500;
    target->cHPFull = 3000;
  }
  void TearDown() override {
    CharEffectMain::charEffectImages = savedIcons_;
    CharEffectMain::Reset();
    OwnCharFixture::TearDown();
  }
  // 400 pixels fill the 20 x 20 image. The alpha byte is forced to 0xFF so the colour reaches the
  // frame unblended and can be compared exactly.
  static std::shared_ptr<Image> square(uint32_t rgb) {
    return Image::createImage(20, 20, std::vector<uint32_t>(400, 0xFF000000u | rgb));
  }
  // The columns of row y that are shaded.
  std::pair<int, int> shadedSpan(int y) {
    // Only the outermost shaded columns count, so text pixels that interrupt the shade do not
    // matter. A row without shade gives {-1, -1}.
    int first = -1, last = -1;
    for (int x = 0; x < kW; ++x) {
      if (!near(px(x, y), kShaded, 2)) continue;
      if (first < 0) first = x;
      last = x;
    }
    return {first, last};
  }
  // Counts over the full width of rows y0 up to but not including y1; 0 means nothing was drawn
  // there.
  int changed(int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = 0; x < kW; ++x) n += near(px(x, y), kGrey, 2) ? 0 : 1;
    }
    return n;
  }

  // The focus holds its character weakly, so this member is what keeps the target alive while the
  // bar is painted.
  std::shared_ptr<Char> target;

 private:
  std::array<std::shared_ptr<Image>, CharEffectMain::ICON_COUNT> savedIcons_;
};

TEST_F(CharEffectBarTest, NothingWithoutAFocusedCharacterOrWhileOff) {
  CharEffectMain::Paint(g);
  EXPECT_EQ(changed(0, kH), 0) << "no focus";
  // The focus is set before switching off, so the switch alone can explain the empty frame.
  me().charFocus = target;
  CharEffectMain::isEnabled = false;
  CharEffectMain::Paint(g);
  EXPECT_EQ(changed(0, kH), 0) << "switched off";
}

TEST_F(CharEffectBarTest, WithoutEffectsOnlyTheNameBarWithItsIdPart) {
  struct Case {
    int id;
    std::string text;
  };
  // Only a positive id is appended to the text: 77 adds " [77]", while 0 and -77 add nothing.
  for (const Case& k : {Case{77, "[AB]kato - 1.5k/3k [77]"}, Case{0, "[AB]kato - 1.5k/3k"},
                        Case{-77, "[AB]kato - 1.5k/3k"}}) {
    SCOPED_TRACE(k.id);
    // Without a new clear, the bar of the previous case would still be in the frame and could
    // widen the measured span.
    renderer_->clear({100, 100, 100, 255});
    target->charID = k.id;
    me().charFocus = target;
    CharEffectMain::Paint(g);
    const int tw = mFont::tahoma_7b_red->getWidth(k.text);
    const auto [first, last] = shadedSpan(52);
    // The shade follows the text width. For a text 100 px wide it runs from 200 - 50 - 5 = 145 to
    // 145 + 107 = 252.
    EXPECT_EQ(first, kW / 2 - tw / 2 - 5);
    EXPECT_EQ(last, kW / 2 - tw / 2 - 5 + tw + 7);
    EXPECT_EQ(changed(62, kH), 0) << "no icon row";
  }
}

TEST_F(CharEffectBarTest, RunningEffectsShowCentredIconsAMissingOneKeepsItsPlace) {
  CharEffectMain::charEffectImages[0] = square(0xFFFFFF);  // the width every icon is laid out by
  CharEffectMain::charEffectImages[CharEffectMain::ICON_SHIELD] = square(kIconColour[0]);
  CharEffectMain::charEffectImages[CharEffectMain::ICON_SYLVAN] = square(kIconColour[1]);
  auto& e = *target->charEffectTime;
  e.hasShield = true;
  e.timeShield = 12;
  e.hasMonkey = true;  // no icon loaded for it
  e.timeMonkey = 3;
  e.hasSylvanLumora = true;
  me().charFocus = target;
  CharEffectMain::Paint(g);
  // Three icons of 20 px with two gaps of 5 make 70, so the row starts at 200 - 35 = 165 and the
  // icons at 165, 190 and 215. The probes at +10, +35 and +60 hit their middles.
  const int total = 20 * 3 + 5 * 2;
  const int x = kW / 2 - total / 2;
  EXPECT_TRUE(near(px(x + 10, 66), kIconColour[0]));
  EXPECT_TRUE(near(px(x + 35, 66), kShaded, 2)) << "the missing icon's place is kept empty";
  EXPECT_TRUE(near(px(x + 60, 66), kIconColour[1]));
  EXPECT_TRUE(near(px(x - 3, 63), kShaded, 2));
  EXPECT_TRUE(near(px(x - 4, 63), kGrey, 2)) << "the row's shade starts 3 px left of the first icon";
  EXPECT_GT(changed(mFont::tahoma_7b_white->getHeight() + 74, mFont::tahoma_7b_white->getHeight() + 84), 0)
      << "the labels under the icons";
}

TEST_F(CharEffectBarTest, LabelsInTheBarsOrder) {
  auto& e = *target->charEffectTime;
  TileMap::mapID = 87;
  e.hasBlackStarLumora = true;
  e.timeHoldingBlackStarLumora = 280;
  e.hasShield = true;
  e.timeShield = 12;
  e.isHypnotized = true;
  e.timeHypnotized = 4;
  e.isTied = true;
  e.timeTied = 5;
  e.isTiedByMe = true;
  e.hasSylvanLumora = true;
  e.isQCKK = true;
  e.timeQCKK = 2;
  EXPECT_EQ(CharEffectMain::EffectLabels(*target),
            (Labels{{2, "280s"}, {7, "~12s"}, {11, "~4s"}, {14, ""}, {18, "???"}, {19, "2s"}}));
  TileMap::mapID = 5;
  // Hypnosis by the own character blanks its label just as the own hold does: "~4s" becomes "".
  e.isHypnotizedByMe = true;
  EXPECT_EQ(CharEffectMain::EffectLabels(*target),
            (Labels{{-1, "280s"}, {7, "~12s"}, {11, ""}, {14, ""}, {18, "???"}, {19, "2s"}}))
      << "outside the event maps the black star has its label only";
}

TEST_F(CharEffectBarTest, TheStandInIconsAreTwentyLogicalPixelsInBothZooms) {
  for (const int zoom : {1, 2}) {
    mGraphics::zoomLevel = zoom;
    // The zoom has to be set before loading, because the loaded pixel size depends on it: at zoom
    // 2 an icon is 40 px wide, and getWidth() divides that back to 20.
    CharEffectMain::Init();
    for (size_t i = 0; i < CharEffectMain::charEffectImages.size(); ++i) {
      const auto& img = CharEffectMain::charEffectImages[i];
      ASSERT_TRUE(img) << CharEffectMain::iconPaths[i];
      EXPECT_EQ(img->w, 20 * zoom) << CharEffectMain::iconPaths[i];
      EXPECT_EQ(img->getWidth(), 20) << CharEffectMain::iconPaths[i];
    }
  }
  // The zoom is static and would carry over into whatever runs next in this process.
  mGraphics::zoomLevel = 1;
}

}  // namespace
