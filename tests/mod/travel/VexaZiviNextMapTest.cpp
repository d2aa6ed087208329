// Taking one link by its type with walking off: the requests each kind sends,
// in order, and the links that send nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "client/net/Cmd.h"
#include "client/ui/PopUp.h"
#include "client/world/Npc.h"
#include "client/world/NpcTemplate.h"
#include "client/world/Waypoint.h"
#include "mod/travel/VexaZivi.h"
#include "mod/travel/ZiviUtils.h"
#include "tests/mod/support/OwnCharFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace CLIENT_NS;
using Commands = std::vector<int>;
using testsupport::Bytes;

// Short names for the commands, so that a whole expected sequence fits in one table row. kMove
// never appears in an expected list; it is there to filter moves out.
constexpr int kOpen = Cmd::OPEN_UI_MENU;
constexpr int kConfirm = Cmd::OPEN_UI_CONFIRM;
constexpr int kSelect = Cmd::MAP_TRASPORT;
constexpr int kChange = Cmd::CHANGE_MAP;
constexpr int kOffline = Cmd::MAP_OFFLINE;
constexpr int kMove = Cmd::PLAYER_MOVE;

// Calls VexaZivi::NextMap directly and reads back what the session sent. No frames are played in
// between, so the checks cover what the call does before it returns.
class NextMapTest : public modtest::OwnCharFixture {
 protected:
  void SetUp() override {
    OwnCharFixture::SetUp();
    mapNames(120);
    mapSize(960, 480);
    VexaZivi::isZiviAStar = false;
    // The template table is static and outlives the test, so it is kept here and put back in
    // TearDown.
    savedTemplates_ = Npc::arrNpcTemplate;
    Npc::arrNpcTemplate.clear();
    // Slot i holds template id i. The bound is inclusive so that kWanderingNpc has a slot too.
    for (int i = 0; i <= VexaZivi::kWanderingNpc; ++i) {
      auto t = std::make_shared<NpcTemplate>();
      t->npcTemplateId = i;
      Npc::arrNpcTemplate.push_back(t);
    }
    ZiviUtils::mapCapsuleReturn = ZiviUtils::kNoMap;
  }
  void TearDown() override {
    Npc::arrNpcTemplate = savedTemplates_;
    ZiviUtils::mapCapsuleReturn = ZiviUtils::kNoMap;
    OwnCharFixture::TearDown();
  }

  // An exit whose caption names map `to`, its strip from minX to maxX.
  static void exitTo(int to, short minX, short maxX) {
    auto w = std::make_shared<Waypoint>(minX, 200, maxX, 280, false, false, "");
    // The caption is replaced after construction by a single line, so exitTo(6, 400, 440) reads
    // exactly "map 6".
    w->popup->says = {"map " + std::to_string(to)};
    TileMap::vGo.addElement(w);
  }
  static void npc(int templateId) {
    GameScr::vNpc.addElement(std::make_shared<Npc>(templateId, 0, 100, 200, templateId, 0));
  }
  // The commands sent, move requests left out.
  Commands requests() const {
    Commands out;
    for (int c : commands()) {
      // Moves sent on the way to an exit or a position would otherwise mix with the requests and
      // break the exact comparison.
      if (c != kMove) out.push_back(c);
    }
    return out;
  }

 private:
  std::vector<std::shared_ptr<NpcTemplate>> savedTemplates_;
};

TEST_F(NextMapTest, EachKindSendsItsRequestsInOrder) {
  struct Case {
    const char* what;
    MapNext link;
    bool wanderingNpcHere;
    Commands expected;
    std::vector<Bytes> payloads;  // of the requests, in order, where checked
  };
  // For the npc kinds info starts with the npc id and goes on with the answers: {38, 1, 2} opens
  // with {0, 38}, then confirms with {0, 38, 1} and {0, 38, 2}. An npc panel sends its last value
  // alone, so {12, 1, 3} ends in a select of {3}. Empty payloads mean that only the commands are
  // compared.
  const Case cases[] = {
      {"npc menu, one answer", {5, 6, TypeMapNext::NpcMenu, {10, 0}}, false, {kOpen, kConfirm}, {{0, 10}, {0, 10, 0}}},
      {"npc menu, no answer", {5, 6, TypeMapNext::NpcMenu, {10}}, false, {kOpen}, {{0, 10}}},
      {"npc 38 present, two answers",
       {5, 6, TypeMapNext::NpcMenu, {38, 1, 2}},
       true,
       {kOpen, kConfirm, kConfirm},
       {{0, 38}, {0, 38, 1}, {0, 38, 2}}},
      {"npc panel", {5, 6, TypeMapNext::NpcPanel, {12, 1, 3}}, false, {kOpen, kConfirm, kSelect}, {{0, 12}, {0, 12, 1}, {3}}},
      {"position", {5, 6, TypeMapNext::Position, {300, 200}}, false, {kChange, kOffline}, {}},
      {"capsule", {5, 6, TypeMapNext::Capsule, {4}}, false, {kSelect}, {{4}}},
      {"exit toward map 6", {5, 6, TypeMapNext::AutoWaypoint, {}}, false, {kChange}, {}},
      {"no exit toward map 7", {5, 7, TypeMapNext::AutoWaypoint, {}}, false, {}, {}},
      {"a type without an action", {5, 6, static_cast<TypeMapNext>(9), {1, 2, 3}}, false, {}, {}},
      {"none", {5, 6, TypeMapNext::None, {1}}, false, {}, {}},
  };
  for (const auto& c : cases) {
    // Comes first because the whole sent list is compared, so nothing from the previous case may
    // remain in it.
    reset();
    TileMap::mapID = 5;
    mapSize(960, 480);
    // The only exit leads to map 6, which is why the link toward map 7 expects no request.
    exitTo(6, 400, 440);
    // Npc 38 has to stand on the map for its menu to be opened; when it is absent, the link leads
    // to a map change instead.
    if (c.wanderingNpcHere) npc(VexaZivi::kWanderingNpc);
    VexaZivi::NextMap(c.link);
    EXPECT_EQ(requests(), c.expected) << c.what;
    std::vector<Bytes> payloads;
    for (size_t i = 0; i < session.sent.size(); ++i) {
      // Same filter as in requests(), so payload i belongs to request i.
      if (session.sent[i].command != kMove) payloads.push_back(payload(i));
    }
    // Stops at the shorter list; a missing request is reported by the command comparison above.
    for (size_t i = 0; i < c.payloads.size() && i < payloads.size(); ++i) {
      EXPECT_EQ(payloads[i], c.payloads[i]) << c.what << ", request " << i;
    }
  }
}

TEST_F(NextMapTest, APositionLinkTeleportsThereAndAsksAtOnce) {
  TileMap::mapID = 5;
  VexaZivi::NextMap({5, 6, TypeMapNext::Position, {300, 200}});
  EXPECT_EQ(me().cx, 300);
  EXPECT_EQ(me().cy, 200);
  EXPECT_EQ(requests(), (Commands{kChange, kOffline}));
}

TEST_F(NextMapTest, TheWanderingNpcIsSoughtOnItsOtherMapsWithoutARequestToIt) {
  struct Case {
    int map;
    std::vector<int> towards;  // the exit taken leads to one of these
  };
  // From map 28 either neighbour will do, from 27 or 29 only 28, and from a map outside the three
  // either end.
  const Case cases[] = {{28, {27, 29}}, {29, {28}}, {27, {28}}, {5, {27, 29}}};
  for (const auto& c : cases) {
    // Two of the maps allow two destinations, so one call would show just one of them; repeating
    // gives a varying choice several chances to go wrong.
    for (int round = 0; round < 8; ++round) {
      reset();
      mapSize(960, 480);
      TileMap::mapID = c.map;
      exitTo(27, 0, 40);
      exitTo(28, 460, 500);
      exitTo(29, 900, 940);
      VexaZivi::NextMap({c.map, 6, TypeMapNext::NpcMenu, {38, 1}});
      EXPECT_EQ(requests(), (Commands{kChange})) << "from map " << c.map;
      const int x = me().cx;
      // The three strips lie far apart, so the final x tells which exit was taken: 480 is under
      // 600 and means map 28.
      const int reached = x < 100 ? 27 : x < 600 ? 28 : 29;
      EXPECT_NE(std::find(c.towards.begin(), c.towards.end(), reached), c.towards.end())
          << "from map " << c.map << " toward map " << reached;
    }
  }
}

// The remembered map is the link's start, 42, not its target 24 or the info value 2.
TEST_F(NextMapTest, ACapsuleLinkRemembersTheMapItLeaves) {
  TileMap::mapID = 42;
  VexaZivi::NextMap({42, 24, TypeMapNext::Capsule, {2}});
  EXPECT_EQ(ZiviUtils::mapCapsuleReturn, 42);
}

TEST_F(NextMapTest, AnInfoTooShortForItsKindIsLoggedAndSendsNothing) {
  // Each row is one value short: a menu needs the npc id, a panel three values, a position x and
  // y, a capsule one value.
  const MapNext cases[] = {
      {5, 6, TypeMapNext::NpcMenu, {}},
      {5, 6, TypeMapNext::NpcPanel, {12, 1}},
      {5, 6, TypeMapNext::Position, {300}},
      {5, 6, TypeMapNext::Capsule, {}},
  };
  for (const auto& link : cases) {
    reset();
    TileMap::mapID = 5;
    // Created anew for each link, so every link has to log its own message.
    testsupport::LogCapture log;
    VexaZivi::NextMap(link);
    // Checks commands() rather than requests(), so even a move counts as a failure.
    EXPECT_TRUE(commands().empty()) << static_cast<int>(link.type);
    EXPECT_TRUE(log.contains("info values")) << static_cast<int>(link.type);
  }
  // A rejected capsule link must not leave map 5 behind as the return map.
  EXPECT_EQ(ZiviUtils::mapCapsuleReturn, ZiviUtils::kNoMap);
}

}  // namespace
