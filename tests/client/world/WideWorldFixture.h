#pragma once
// The main road into the scripted world at zoom 1 on a screen wide enough
// for two panels, with the panel and pixel helpers of the panel tests.
#include <gtest/gtest.h>

#include <cstdint>

#include "client/core/GameCanvas.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/mGraphics.h"
#include "tests/client/world/ZoomOneFixture.h"
#include "tests/support/Colour.h"

namespace road {

class WideWorldFixture : public ZoomOneFixture {
 protected:
  // The road to the game screen, at zoom 1 on a screen wide for two panels.
  void enterWideWorld() {
    enterWorld();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(CLIENT_NS::mGraphics::zoomLevel, 1);
    ASSERT_GT(CLIENT_NS::GameCanvas::w, 2 * CLIENT_NS::Panel::WIDTH_PANEL) << "room for two panels";
  }
  static CLIENT_NS::Panel& panel() { return *CLIENT_NS::GameCanvas::panel; }
  // Pixels of the rectangle that are not near colour.
  int unlike(int x, int y, int w, int h, uint32_t colour) {
    int n = 0;
    for (int j = y; j < y + h; ++j) {
      for (int i = x; i < x + w; ++i) n += testsupport::near(pixel(i, j) & 0xFFFFFF, colour, kBlend) ? 0 : 1;
    }
    return n;
  }
};

}  // namespace road
