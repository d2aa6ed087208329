// The scripted world's go-to-player answer: the place of a character it
// placed, nothing for one it did not place or took away.
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "tools/world/WorldTeleport.h"

namespace {

using scripted::WorldTeleport;

scripted::WireFrame goTo(int32_t id) {
  return {scripted::worldcmd::REQUEST_PLAYERS, scripted::PayloadWriter().i32(id).bytes()};
}

TEST(WorldTeleport, AnswersWithThePlacedCharactersLastPlaceAndRecordsEveryRequest) {
  WorldTeleport t;
  t.placed(7, 100, 264);
  t.placed(9, 40, 200);
  t.placed(7, 300, 264);  // moved
  EXPECT_EQ(t.goTo(goTo(7)), (std::optional<std::pair<int, int>>{{300, 264}}));
  EXPECT_EQ(t.goTo(goTo(8)), std::nullopt) << "never placed";
  t.removed(9);
  EXPECT_EQ(t.goTo(goTo(9)), std::nullopt) << "gone from the map";
  EXPECT_EQ(t.goTo(goTo(-5)), std::nullopt);
  EXPECT_EQ(t.requests(), (std::vector<int32_t>{7, 8, 9, -5}));
}

}  // namespace
