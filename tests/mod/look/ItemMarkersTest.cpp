// The upgrade sparkle by option and level, read back as the colours drawn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>

#include "client/world/Item.h"
#include "client/world/ItemOption.h"
#include "client/world/ItemOptionTemplate.h"
#include "mod/look/CustomGraphics.h"
#include "tests/client/ui/DrawingFixture.h"

namespace drawing {
namespace {

using CLIENT_NS::CustomGraphics;
using CLIENT_NS::Item;
using CLIENT_NS::ItemOption;
using CLIENT_NS::ItemOptionTemplate;

// Checks the upgrade sparkle of item cells by its pixels, and the path its trails follow by its
// coordinates. itemWith builds an item with a single option, sparkle() paints it on a cleared
// surface and sorts the pixels by the colour table, and the tests compare the rows found with
// those expected for the option and level. The path functions need no surface and are tested as
// plain arithmetic.
std::shared_ptr<Item> itemWith(int id, int param) {
  auto item = std::make_shared<Item>();
  auto option = std::make_shared<ItemOption>();
  option->param = param;
  option->optionTemplate = std::make_shared<ItemOptionTemplate>();
  option->optionTemplate->id = id;
  item->itemOption.push_back(option);
  return item;
}

// Compares red, green and blue separately and ignores alpha. A difference of 3 passes, so 0x66
// matches 0x69 but not 0x6A, which leaves room for rounding when colours are drawn.
bool near(uint32_t argb, int rgb) {
  for (int shift : {16, 8, 0}) {
    if (std::abs(static_cast<int>((argb >> shift) & 0xFF) - ((rgb >> shift) & 0xFF)) > 3) return false;
  }
  return true;
}

class ItemMarkers : public DrawingFixture {
 protected:
  struct Seen {
    std::set<int> trailRows;  // rows of colorBorder drawn
    bool filled = false;
    int painted = 0;
  };
  // Draws the sparkle of a 40 x 40 cell centred on (48, 32) and sorts the
  // pixels by the table colour they show.
  Seen sparkle(const std::shared_ptr<Item>& item, int fill) {
    // Several items are drawn in one test, so pixels of the previous one must go before they are
    // counted.
    clear();
    CustomGraphics::PaintItemEffectInPanel(g, 48, 32, 40, 40, item);
    Seen seen;
    for (uint32_t p : renderer_->readPixels({0, 0, kWidth, kHeight})) {
      if (p == kBlack) continue;
      ++seen.painted;
      // A pixel may match the fill and a trail row too; both are noted, and painted still counts
      // it once. A fill of -1 skips the comparison.
      if (fill >= 0 && near(p, fill)) seen.filled = true;
      for (int row = 0; row < 4; ++row)
        for (int c : CustomGraphics::colorBorder[row])
          if (near(p, c)) seen.trailRows.insert(row);
    }
    return seen;
  }
};

TEST_F(ItemMarkers, SparkleTrailsAndFillByOptionAndLevel) {
  const struct {
    const char* name;
    int id, param;
    std::set<int> rows;
    int fill;  // -1: none expected
  } cases[] = {
      {"star slots 5 is level 3: two trails", 107, 5, {0, 1}, -1},
      {"a set option: all four trails and the top fill", 130, 0, {0, 1, 2, 3}, 0x66000A},
      {"a star option at 6: the fourth trail in the third's colour, no fill", 35, 6, {0, 1, 2}, -1},
      {"upgrade 4: filled, the third trail in the second's colour", 72, 4, {0, 1}, 0x092B09},
      {"upgrade 5: three colours", 72, 5, {0, 1, 2}, 0x331200},
      {"upgrade 1: one trail", 72, 1, {0}, -1},
      {"upgrade 9 counts as the top level", 72, 9, {0, 1, 2, 3}, 0x66000A},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Seen seen = sparkle(itemWith(c.id, c.param), c.fill);
    EXPECT_EQ(seen.trailRows, c.rows);
    EXPECT_EQ(seen.filled, c.fill >= 0);
    if (c.fill >= 0) {
      // A filled cell has its whole area painted, 40 x 40 = 1600 pixels, far more than trails
      // along the border could reach.
      EXPECT_GE(seen.painted, 40 * 40);
    }
  }
}

TEST_F(ItemMarkers, NoSparkle) {
  // Star slots at 1, an upgrade of 0, option 47 whatever its value, and an item without options
  // all stay plain; a null item below must be accepted too.
  for (const auto& item : {itemWith(107, 1), itemWith(72, 0), itemWith(47, 8), std::make_shared<Item>()}) {
    EXPECT_EQ(sparkle(item, -1).painted, 0);
  }
  EXPECT_EQ(sparkle(nullptr, -1).painted, 0);
}

TEST(ItemMarkersPath, RunsClockwiseAroundTheBorder) {
  const struct {
    // With a side of 10 the way round is 40 ticks. Tick 24 is 4 steps along the bottom, which runs
    // leftwards, so x = 10 - 4 = 6; tick 47 is 7 steps into the second round. A negative tick is
    // not wrapped onto the path: -5 gives (0, 15).
    int tick, x, y;
  } cases[] = {{0, 0, 0},    {4, 4, 0},    {10, 10, 0},  {14, 10, 4},  {20, 10, 10}, {24, 6, 10},
               {30, 0, 10},  {34, 0, 6},   {40, 0, 0},   {47, 7, 0},   {-5, 0, 15}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tick);
    EXPECT_EQ(CustomGraphics::upgradeEffectX(c.tick, 10), c.x);
    EXPECT_EQ(CustomGraphics::upgradeEffectY(c.tick, 10), c.y);
  }
  // A side of 0 has a way round of 0, by which no remainder can be taken, so the result is a plain
  // 0.
  EXPECT_EQ(CustomGraphics::upgradeEffectX(5, 0), 0);
}

}  // namespace
}  // namespace drawing
