// The zoom and smooth-drawing shortcuts: their records and info lines.
#include <gtest/gtest.h>

#include <string>

#include "client/core/Main.h"
#include "client/core/MotherCanvas.h"
#include "client/core/Rms.h"
#include "client/ui/Image.h"
#include "client/ui/mGraphics.h"
#include "mod/foundation/ChatCommandHandler.h"
#include "mod/foundation/Utils.h"
#include "tests/mod/support/CommandFixture.h"

namespace {

using namespace CLIENT_NS;

class Shortcuts : public modtest::CommandFixture {
 protected:
  // One test switches the client to phone mode, so the PC mode is put back here, before the base
  // fixture takes itself down, even when an assertion ended that test early.
  void TearDown() override {
    Main::isPC = true;
    CommandFixture::TearDown();
  }
};

TEST_F(Shortcuts, AZoomOutsideOneToFiveChangesNothing) {
  const std::string range = "Mức zoom từ 1 đến 5! (1: Rất xa, 2: Xa, 3: Vừa khít chuẩn, 4: Gần/To nét)";
  // A stored 2 lies apart from the values typed below, so a refused line that still wrote its
  // number would show. The phone record is never written here and reads as -1. The line counts as
  // handled all the same, so handleChatText returns true.
  Rms::saveRMSInt("custom_zoom", 2);
  const int zoom = mGraphics::zoomLevel;
  for (const char* line : {"z 0", "z 6", "zoom -1"}) {
    SCOPED_TRACE(line);
    EXPECT_TRUE(ChatCommandHandler::handleChatText(line));
    EXPECT_EQ(lastInfo(), range);
    EXPECT_EQ(mGraphics::zoomLevel, zoom);
    EXPECT_EQ(Rms::loadRMSInt("custom_zoom"), 2);
    EXPECT_EQ(Rms::loadRMSInt("custom_zoom_mobile"), -1);
  }
}

TEST_F(Shortcuts, AZoomIsStoredForTheModeAndTheLevelInForceConfirmed) {
  struct Case {
    bool pc;
    std::string line;
    int storedPc, storedMobile;  // the records after it
    int inForce;                 // the re-layout derives it from "custom_zoom"
  };
  const Case cases[] = {
      {true, "z 1", 1, -1, 1},
      {true, "zoom 4", 4, -1, 2},  // 3 to 5 end as 2 on a PC
      {false, "z 2", 1, 2, 1},     // a phone writes its own record, which nothing reads
  };
  // The client sets itself up (and makes its screen object) on its tenth tick.
  for (int i = 0; i < 60 && !MotherCanvas::instance; ++i) frame();
  ASSERT_TRUE(MotherCanvas::instance);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Only "custom_zoom" goes back to 1 for each case. "custom_zoom_mobile" keeps what a case
    // wrote, so the phone case has to stay last: the PC cases expect -1 there.
    Rms::saveRMSInt("custom_zoom", 1);
    Main::isPC = c.pc;
    EXPECT_TRUE(ChatCommandHandler::handleChatText(c.line));
    EXPECT_EQ(Rms::loadRMSInt("custom_zoom"), c.storedPc);
    EXPECT_EQ(Rms::loadRMSInt("custom_zoom_mobile"), c.storedMobile);
    EXPECT_EQ(mGraphics::zoomLevel, c.inForce);
    // The line names the level in force and not the one typed: "zoom 4" on a PC stores 4 but
    // reports x2, and "z 2" on a phone reports x1.
    EXPECT_EQ(lastInfo(), "Đã đổi Zoom màn hình: x" + std::to_string(c.inForce));
  }
}

TEST_F(Shortcuts, SmoothDrawingTogglesAndStoresEachState) {
  // The starting state is read, not assumed. Two toggles, one through each command word, bring it
  // back, so the test leaves the setting as it found it.
  const bool first = Image::isSmoothGraphics();
  EXPECT_TRUE(ChatCommandHandler::handleChatText("krc"));
  EXPECT_EQ(Image::isSmoothGraphics(), !first);
  EXPECT_EQ(Rms::loadRMSInt("smooth_graphics"), first ? 0 : 1);
  EXPECT_EQ(lastInfo(), first ? "Khử răng cưa: TẮT (Pixel)" : "Khử răng cưa: BẬT (Mượt)");
  EXPECT_TRUE(ChatCommandHandler::handleChatText("smooth"));
  EXPECT_EQ(Image::isSmoothGraphics(), first);
  EXPECT_EQ(Rms::loadRMSInt("smooth_graphics"), first ? 1 : 0);
  EXPECT_EQ(lastInfo(), first ? "Khử răng cưa: BẬT (Mượt)" : "Khử răng cưa: TẮT (Pixel)");
}

}  // namespace
