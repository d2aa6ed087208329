// The bag clean-up end to end: a full bag on the village map; the client
// travels home, moves the valuables into the chest, travels to the station,
// sells at the shop after each of the shop's confirmations, drops what the
// shop would not buy, travels back to where it stood and resumes auto-fight.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "client/core/WorldLock.h"
#include "client/world/Char.h"
#include "client/world/TileMap.h"
#include "mod/automation/AutoSellTrashItems.h"
#include "mod/automation/VexaPickMob.h"
#include "mod/foundation/ItemTemplateType.h"
#include "tests/mod/travel/TripRoadFixture.h"

namespace {

using namespace CLIENT_NS;
using Sell = AutoSellTrashItems;
using Bytes = testsupport::Bytes;

// Item templates of the test's data: a valuable stone and two kinds of
// worthless shells, the second of which the shop does not buy.
constexpr int kStone = 150, kShell = 120, kOddShell = 121;
constexpr int kVillage = 0, kHome = 21, kStation = 24;

class AutoSellTrashItemsRoadTest : public traveltest::TripRoadFixture {
 protected:
  void SetUp() override {
    TripRoadFixture::SetUp();
    if (HasFatalFailure()) return;
    world->shop().refuse(kOddShell);
    WorldLock lock;
    Sell::reset();
  }
  void TearDown() override {
    {
      WorldLock lock;
      Sell::reset();
      VexaPickMob::IsTanSat = false;
    }
    TripRoadFixture::TearDown();
  }
  testsupport::World worldToPlay() override {
    auto w = testsupport::World::travelSample();
    w.me.power = 2'000'000;
    w.me.bag = {{kStone, 1, "", "", {}},
                {kShell, 1, "", "", {}},
                {kStone, 1, "", "", {}},
                {kOddShell, 1, "", "", {}},
                {kShell, 1, "", "", {}}};
    w.me.box = {{}, {}, {}};
    return w;
  }
  testsupport::GameData dataToPlay() override {
    auto g = testsupport::World::travelData();
    g.item.templates[kStone] = {ItemTemplateType::UpgradeStone, 3, "Đá nâng cấp", "", 0, 0, 600, -1, false};
    return g;
  }
  bool lineShown(const std::string& line) const {
    const auto lines = infoLines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

Bytes bytes(std::initializer_list<int> values) {
  Bytes out;
  for (const int v : values) out.push_back(static_cast<uint8_t>(v));
  return out;
}
std::vector<Bytes> payloads(const std::vector<testsupport::WireFrame>& frames) {
  std::vector<Bytes> out;
  for (const auto& f : frames) out.push_back(f.payload);
  return out;
}

TEST_F(AutoSellTrashItemsRoadTest, AFullBagIsStashedSoldDroppedAndTheCharacterComesBackToFight) {
  ASSERT_EQ(TileMap::mapID, kVillage);
  std::pair<int, int> start;
  {
    WorldLock lock;
    start = {Char::myCharz()->cx, Char::myCharz()->cy};
    VexaPickMob::IsTanSat = true;
    Sell::SetState(true);
  }
  std::vector<int> visited{world->mapId()};
  bool ran = false;
  ASSERT_TRUE(play(
      [&] {
        if (visited.back() != world->mapId()) visited.push_back(world->mapId());
        WorldLock lock;
        ran = ran || Sell::IsRunning();
        return ran && !Sell::IsRunning();
      },
      1'000'000, std::chrono::seconds(90)))
      << "the run did not end; step " << Sell::step();

  EXPECT_EQ(visited, (std::vector<int>{kVillage, kHome, kVillage, kStation, kVillage}));
  // The chest: both stones, the last slot first.
  EXPECT_EQ(payloads(world->shop().chestMoves()), (std::vector<Bytes>{bytes({1, 2}), bytes({1, 0})}));
  EXPECT_GE(world->shop().shopOpened(), 1);
  // The shop: an offer, the confirmation once the shop asked; five offers
  // of the shell it does not buy, then the next one.
  const Bytes offer4 = bytes({0, 1, 0, 4}), confirm4 = bytes({1, 1, 0, 4}), offer3 = bytes({0, 1, 0, 3}),
              offer1 = bytes({0, 1, 0, 1}), confirm1 = bytes({1, 1, 0, 1});
  EXPECT_EQ(payloads(world->shop().sales()),
            (std::vector<Bytes>{offer4, confirm4, offer3, offer3, offer3, offer3, offer3, offer1, confirm1}));
  // The drop of what is left.
  EXPECT_EQ(payloads(world->shop().drops()), (std::vector<Bytes>{bytes({1, 1, 3})}));
  for (const auto& slot : world->shop().bag()) EXPECT_EQ(slot.templateId, -1);
  EXPECT_EQ(world->shop().box()[0].templateId, kStone);
  EXPECT_EQ(world->shop().box()[1].templateId, kStone);

  EXPECT_EQ(world->moves().back(), start) << "back where it stood";
  EXPECT_TRUE(lineShown("Into the chest: Đá nâng cấp"));
  EXPECT_TRUE(lineShown("Sold: Vật phẩm 120"));
  EXPECT_TRUE(lineShown("Thrown away: Vật phẩm 121"));
  EXPECT_TRUE(lineShown("Bag cleared! Back to training."));
  WorldLock lock;
  EXPECT_EQ(TileMap::mapID, kVillage);
  EXPECT_TRUE(VexaPickMob::IsTanSat) << "auto-fight is on again";
  for (const auto& item : Char::myCharz()->arrItemBag) EXPECT_FALSE(item);
}

}  // namespace
