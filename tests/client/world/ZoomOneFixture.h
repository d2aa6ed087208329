#pragma once
// The main road against the scripted world at zoom 1, so that the tests'
// pixels are the canvas's logical pixels.
#include <cstdint>

#include "client/core/GameCanvas.h"
#include "client/core/Rms.h"
#include "client/ui/panel/Panel.h"
#include "tests/client/world/InWorldFixture.h"

namespace road {

class ZoomOneFixture : public InWorldFixture {
 protected:
  // How far a sampled pixel may stray from the colour drawn (blending,
  // scaling), and the colour of a panel list's row.
  static constexpr int kBlend = 6;
  static constexpr uint32_t kRow = 0xE7DFD2;

  void SetUp() override {
    InWorldFixture::SetUp();
    CLIENT_NS::Rms::saveRMSInt("custom_zoom", 1);
  }
  void TearDown() override {
    CLIENT_NS::Rms::DeleteStorage("custom_zoom");
    InWorldFixture::TearDown();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // The game screen's menu key opens the panel, then its tab `tab` (of five
  // 34-wide tabs from x 3) is tapped once the panel has slid in.
  void openPanelTab(int tab) {
    using CLIENT_NS::GameCanvas;
    tap(20, GameCanvas::h - 10);
    ASSERT_TRUE(run([] { return GameCanvas::panel && GameCanvas::panel->isShow; }, 50)) << "the menu opens no panel";
    frames(25);
    tap(3 + tab * 34 + 17, 64);
    ASSERT_TRUE(run([tab] { return GameCanvas::panel->currentTabIndex == tab; }, 20)) << "no tab " << tab;
  }
};

}  // namespace road
