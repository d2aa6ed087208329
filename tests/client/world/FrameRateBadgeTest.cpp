// The frame-rate badge in a headless frame: where it sits and when it hides.
#include <gtest/gtest.h>

#include "client/core/GameCanvas.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/mFont.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "mod/hooks/GameEvents.h"
#include "tests/client/world/FrameCapture.h"

namespace world {
namespace {

using namespace CLIENT_NS;

// Finds the badge by its pixels on a white frame, with the text and rate fixed so that nothing
// depends on real timing.
class FrameRateBadge : public FrameCapture, public testing::Test {
 protected:
  static constexpr int kW = 160, kH = 80, kWhite = 0xFFFFFF;
  void SetUp() override {
    openFrame(kW, kH);
    mFont::init();
    GameEvents::isShowFPS = true;
    GameEvents::currentFPS = 60;
    GameEvents::fpsString = "FPS: 60";
  }
  void TearDown() override {
    // These are static and would otherwise carry over into the next test.
    GameCanvas::currentScreen.reset();
    GameCanvas::panel.reset();
    GameScr::instance.reset();
    Char::myCharz()->secondPower = 0;
  }
  // The first row darkened in the badge's left margin (x 3), -1 for none.
  int badgeTop() {
    renderer_->beginFrame();
    g.setColor(kWhite);
    // All white first, so the first row at x 3 that is no longer white is the badge's top edge.
    g.fillRect(0, 0, kW, kH);
    GameEvents::OnPaintGameCanvas(g);
    for (int y = 0; y < kH; ++y) {
      if (!near(px(3, y), kWhite)) return y;
    }
    return -1;
  }
};

TEST_F(FrameRateBadge, SitsBelowTheBarsOnTheGameScreenAndHidesUnderAPanel) {
  GameScr::gI();
  struct Case {
    const char* name;
    bool gameScr;
    int secondPower;
    bool panel;
    int top;
  };
  // The second power bar pushes the badge down by 10 rows, from 34 to 44, and on another screen it
  // sits at 28.
  const Case cases[] = {{"game screen", true, 0, false, 34},
                        {"second power bar", true, 5, false, 44},
                        {"other screen", false, 0, false, 28},
                        {"panel shown", true, 0, true, -1}};
  for (const auto& c : cases) {
    // A null current screen stands for any screen other than the game screen.
    GameCanvas::currentScreen = c.gameScr ? std::static_pointer_cast<mScreen>(GameScr::instance) : nullptr;
    Char::myCharz()->secondPower = static_cast<int16_t>(c.secondPower);
    GameCanvas::panel = std::make_shared<Panel>();
    GameCanvas::panel->isShow = c.panel;
    EXPECT_EQ(badgeTop(), c.top) << c.name;
    if (c.top >= 0) {
      // Eleven rows of black at 45 % over white.
      EXPECT_TRUE(near(px(3, c.top + 10), 0x8C8C8C)) << c.name << " " << std::hex << px(3, c.top + 10);
      // Row top + 10 is still dark and row top + 11 is white, which fixes the height at eleven
      // rows.
      EXPECT_TRUE(near(px(3, c.top + 11), kWhite)) << c.name;
    }
  }
  GameEvents::isShowFPS = false;
  // The last case left the panel shown, which hides the badge by itself. It is closed so that -1
  // can come from the switch alone.
  GameCanvas::panel->isShow = false;
  EXPECT_EQ(badgeTop(), -1) << "switched off";
}

}  // namespace
}  // namespace world
