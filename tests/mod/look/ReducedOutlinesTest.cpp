// Reduced graphics' drawn stand-ins, read back as pixels.
#include <gtest/gtest.h>

#include <memory>

#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "mod/look/GraphicsReducer.h"
#include "tests/client/ui/DrawingFixture.h"

namespace drawing {
namespace {

using CLIENT_NS::GraphicsReducer;

class ReducedOutlines : public DrawingFixture {
 protected:
  void TearDown() override {
    GraphicsReducer::SetLevel(0);
    CLIENT_NS::GameScr::cmx = 0;
    DrawingFixture::TearDown();
  }
};

TEST_F(ReducedOutlines, MountOutlineByLevelAndCamera) {
  auto ch = std::make_shared<CLIENT_NS::Char>();
  ch->xMount = 40;
  ch->yMount = 20;
  const struct {
    int level, cmx;
    bool skipped, drawn;
  } cases[] = {{0, 0, false, false}, {1, 0, false, false}, {2, 0, true, true},
               {3, 0, true, true},   {2, 40, true, false}, {2, 40 - kWidth, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " camera " << c.cmx);
    clear();
    GraphicsReducer::SetLevel(c.level);
    CLIENT_NS::GameScr::cmx = c.cmx;
    EXPECT_EQ(GraphicsReducer::OnCharPaintMount1(*ch, g), c.skipped);
    EXPECT_EQ(paintedCount() > 0, c.drawn);
    if (c.drawn) {
      // The 40 x 15 frame from (20, 20), in RGB (0, 255, 141).
      const uint32_t p = px(20, 20);
      EXPECT_EQ(p >> 16 & 0xFF, 0u);
      EXPECT_GE(p >> 8 & 0xFF, 0xFCu);
      EXPECT_NEAR(static_cast<int>(p & 0xFF), 141, 2);
      EXPECT_NE(px(60, 35), kBlack);
      EXPECT_EQ(px(40, 27), kBlack);
      EXPECT_EQ(paintedCount(), 40 + 14 + 16 + 40);
    }
  }
}

}  // namespace
}  // namespace drawing
