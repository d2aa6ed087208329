/*
 * Moves the player's character through the teleport, ground scan and nudge helpers, then compares
 * its position with the move requests that went out. The fixture supplies the character, the map
 * and the list of requests, and the tables call reset() before they set up a case, so that
 * requests from the case before do not count. Most tests share one small hill map whose surfaces
 * are placed to tell a scanned ground from a given y. The teleport clamps its target and looks for
 * the ground where y is 0 or less, while the nudges skip both steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/world/ItemTime.h"
#include "client/world/Npc.h"
#include "client/world/NpcTemplate.h"
#include "mod/foundation/Utils.h"
#include "platform/GameError.h"
#include "tests/mod/support/OwnCharFixture.h"

namespace {

using namespace CLIENT_NS;
using modtest::Move;

// 480 x 240: column 1 stands on row 3 (y 72); column 3 has a surface in row
// 2 (y 48), which the scan never reaches, and one in row 6 (y 144); every
// other column has none.
const std::vector<std::string> kHills = {
    "....................",  //
    "....................",  //
    "...=................",  //
    ".=..................",  //
    "....................",  //
    "....................",  //
    "...=................",  //
    "....................",  //
    "....................",  //
    "....................",  //
};

class Teleport : public modtest::OwnCharFixture {};

TEST_F(Teleport, KeepsInsideTheMapStandsOnTheGroundAndReportsThreeTimes) {
  struct Case {
    const char* name;
    std::function<void()> map;
    std::function<void()> call;
    int x, y;
  };
  const auto hills = [] { grid(kHills); };
  // On the 480 x 240 map x is held to 24..456 and y to at most 216, one 24-pixel tile from the
  // edges. A width of 40 or 0 leaves x alone. Where the ground is looked up, x picks the column:
  // 80 / 24 is column 3, with its surface at 144, and 200 / 24 is column 8, which has none and
  // gives 240 - 24 = 216.
  const std::vector<Case> cases = {
      {"left and top margin", hills, [] { Utils::TeleportMyChar(10, 100); }, 24, 100},
      {"right and bottom margin", hills, [] { Utils::TeleportMyChar(470, 300); }, 456, 216},
      {"narrow map: x as given", [] { mapSize(40, 240); }, [] { Utils::TeleportMyChar(-5, 100); }, -5, 100},
      {"unknown width: x as given", [] { mapSize(0, 240); }, [] { Utils::TeleportMyChar(-5, 100); }, -5, 100},
      {"y 0: the ground under the clamped x", hills, [] { Utils::TeleportMyChar(10, 0); }, 24, 72},
      {"y below 0: the same", hills, [] { Utils::TeleportMyChar(10, -5); }, 24, 72},
      {"x alone: the ground under it", hills, [] { Utils::TeleportMyChar(80); }, 80, 144},
      {"no surface: the bottom margin", hills, [] { Utils::TeleportMyChar(200); }, 200, 216},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    reset();
    c.map();
    // A walk target is planted first; without it the null check below would pass even if the
    // teleport left walks running.
    me().currentMovePoint = std::make_shared<MovePoint>(300, 40);
    c.call();
    EXPECT_EQ(me().cx, c.x);
    EXPECT_EQ(me().cy, c.y);
    EXPECT_EQ(me().currentMovePoint, nullptr) << "a walk in progress stops";
    // The reports are the target, one pixel below it and the target again, for example (24, 100),
    // (24, 101), (24, 100).
    EXPECT_EQ(moves(), (std::vector<Move>{{c.x, c.y}, {c.x, c.y + 1}, {c.x, c.y}}));
  }
}

TEST_F(Teleport, TheAutoTrainingItemGetsTheTargetOnce) {
  grid(kHills);
  auto icon = std::make_shared<ItemTime>();
  // The item counts as in use through its icon id in the character's list of timed items. With it
  // there, the teleport leaves out the step one pixel down and the return.
  icon->idIcon = Utils::ID_ICON_ITEM_TDLT;
  Char::vItemTime.addElement(icon);
  ASSERT_TRUE(Utils::isUsingTDLT());
  Utils::TeleportMyChar(100, 120);
  EXPECT_EQ(moves(), (std::vector<Move>{{100, 120}}));
}

TEST_F(Teleport, StandingOnTheTargetStillReportsTheTwoLastMoves) {
  grid(kHills);
  // Both the position and the last one sent already equal the target, so the first of the three
  // reports drops out. The pixel below and the way back each differ from the place before them and
  // still go out.
  me().cx = me().cxSend = 100;
  me().cy = me().cySend = 120;
  Utils::TeleportMyChar(100, 120);
  EXPECT_EQ(moves(), (std::vector<Move>{{100, 121}, {100, 120}}));
}

TEST_F(Teleport, GroundScanProbesEvery24PixelsFrom74) {
  struct Case {
    const char* name;
    std::function<void()> map;
    int x, ground;
  };
  // The probes fall at 74, 98, 122, 146 and so on. In column 1 the probe at 74 hits row 3 and
  // gives its top, 72; in column 3 the surface at 48 ends above 74, so the probe at 146 finds row
  // 6 and gives 144. An x of 3 is first clamped to 24, which is column 1. Without any probe the
  // result is 50, one step before 74, and with an unknown height the scan ends at 2018 = 50 + 82 x
  // 24.
  const std::vector<Case> cases = {
      {"surface row at y 72", [] { grid(kHills); }, 36, 72},
      {"surface at y 48 is skipped for the next below", [] { grid(kHills); }, 80, 144},
      {"x clamped before the scan", [] { grid(kHills); }, 3, 72},
      {"no surface on a known map", [] { grid(kHills); }, 300, 216},
      {"no surface, height unknown", [] { mapSize(480, 0); }, 300, 2018},
      {"a limit under the start: no probe", [] { mapSize(480, 40); }, 300, 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    reset();
    c.map();
    EXPECT_EQ(Utils::GetYGround(c.x), c.ground);
  }
}

TEST_F(Teleport, NextToAnNpcOnItsShadowRow) {
  grid(kHills);
  auto npc = std::make_shared<Npc>(1, 0, 36, 0, 0, 0);
  npc->template_ = std::make_shared<NpcTemplate>();
  struct Case {
    int ySd, y;
  };
  // The shadow's y is brought down to a multiple of 24: 100 becomes 96. A shadow at 10 becomes 0,
  // which the teleport takes as a request for the ground, so column 1 under x 36 gives 72.
  for (const auto& c : {Case{100, 96}, Case{10, 72}}) {
    SCOPED_TRACE(c.ySd);
    reset();
    grid(kHills);
    npc->ySd = c.ySd;
    Utils::teleToNpc(npc);
    EXPECT_EQ(me().cx, 36);
    EXPECT_EQ(me().cy, c.y);
    EXPECT_EQ(me().npcFocus, npc);
  }
  EXPECT_THROW(Utils::teleToNpc(nullptr), GameError);
  // The empty pointer is given its type so that the call plainly means the world object overload;
  // it raises as the NPC one does.
  EXPECT_THROW(Utils::TeleportMyChar(std::shared_ptr<IMapObject>()), GameError);
}

TEST_F(Teleport, ToAWorldObjectsPlace) {
  grid(kHills);
  auto other = std::make_shared<Char>();
  // The place lies inside the margins and its y is above 0, so it is taken as it is, although
  // column 8 has no surface to stand on.
  other->cx = 200;
  other->cy = 150;
  Utils::TeleportMyChar(other);
  EXPECT_EQ(me().cx, 200);
  EXPECT_EQ(me().cy, 150);
}

TEST_F(Teleport, DistancesWholeAndExact) {
  auto a = std::make_shared<Char>();
  auto b = std::make_shared<Char>();
  a->cx = a->cy = 0;
  b->cx = 3;
  b->cy = 4;
  EXPECT_EQ(Utils::Distance(a, b), 5);
  EXPECT_DOUBLE_EQ(Utils::Distance(0, 0, 3, 4), 5.0);
  // The diagonal of a 1 x 1 square is 1.41...: the overload for objects gives the whole number 1,
  // the one for coordinates the exact root. The 3-4-5 triangle above cannot tell them apart.
  b->cx = 1;
  b->cy = 1;
  EXPECT_EQ(Utils::Distance(a, b), 1);
  EXPECT_DOUBLE_EQ(Utils::Distance(0, 0, 1, 1), std::sqrt(2.0));
  EXPECT_THROW(Utils::Distance(a, nullptr), GameError);
}

TEST_F(Teleport, NudgesMoveFiftyPixelsWithOneRequestAndNoClamping) {
  struct Case {
    const char* name;
    void (*nudge)();
    int x, y;
  };
  const std::vector<Case> cases = {
      {"up", &Utils::KhinhCong, 100, 50},
      {"down", &Utils::DonTho, 100, 150},
      {"left", &Utils::DichTrai, 50, 100},
      {"right", &Utils::DichPhai, 150, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    reset();
    // On a 120 x 120 map the teleport's margin would stop at 96. The nudges to 150 go past the map
    // itself, which shows that they do not clamp.
    mapSize(120, 120);
    me().cx = me().cxSend = 100;
    me().cy = me().cySend = 100;
    c.nudge();
    EXPECT_EQ(me().cx, c.x);
    EXPECT_EQ(me().cy, c.y);
    EXPECT_EQ(moves().size(), 1u);
  }
  reset();
  // From 30 the nudge up ends at 30 - 50 = -20. The character still moves there on the client, but
  // no request is sent.
  me().cy = 30;
  Utils::KhinhCong();
  EXPECT_EQ(me().cy, -20);
  EXPECT_TRUE(session.sent.empty()) << "a y below 1 is not reported";
}

}  // namespace
