// The zone character list end to end: logged in headless to the scripted
// world, players the world adds and removes enter and leave the list at the
// next update; a player removed by a message handled after the update is
// still painted that frame; a tap on a row focuses its player and a second
// tap teleports the own character there.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "mod/foundation/Strings.h"
#include "mod/overlays/ListCharsInMap.h"
#include "tests/client/world/InWorldFixture.h"

namespace {

using namespace CLIENT_NS;

constexpr int kGround = 264;
constexpr int kLanId = 501, kMaiId = 502;
// Beside the own character (the client keeps a focus only on characters in
// its reach).
constexpr int kLanDx = 60, kMaiDx = 40;

class ListCharsWorldTest : public road::InWorldFixture {
 protected:
  void SetUp() override {
    InWorldFixture::SetUp();
    ListCharsInMap::Reset();
  }
  void TearDown() override {
    ListCharsInMap::Reset();
    InWorldFixture::TearDown();
  }
  static testsupport::PlayerSpec player(int id, const char* name, int x) {
    testsupport::PlayerSpec p;
    p.id = id;
    p.name = name;
    p.x = x;
    p.y = kGround;
    return p;
  }
  static std::vector<int> listedIds() {
    std::vector<int> out;
    for (const auto& c : ListCharsInMap::listChars) out.push_back(c->charID);
    return out;
  }
  static bool painted(int id) {
    return std::any_of(ListCharsInMap::paintedRows.begin(), ListCharsInMap::paintedRows.end(),
                       [&](const auto& r) { return r.c->charID == id; });
  }
  // Taps the painted row of the character with that id, once the game
  // screen takes the pointer (the map's name box has gone).
  void tapRow(int id) {
    ASSERT_TRUE(run([] { return !InfoDlg::isShow; }, 300)) << "the name box stays";
    for (const auto& r : ListCharsInMap::paintedRows) {
      if (r.c->charID != id) continue;
      tap(GameCanvas::w - ListCharsInMap::x - ListCharsInMap::offsetX - ListCharsInMap::maxLength / 2, r.top + 4);
      return;
    }
    ADD_FAILURE() << "no painted row for " << id;
  }
};

TEST_F(ListCharsWorldTest, PlayersEnterAndLeaveTheListAndTheFocusedRowTeleports) {
  ASSERT_NO_FATAL_FAILURE(enterWorld());
  ListCharsInMap::isEnabled = true;
  const int maiX = me().cx + kMaiDx;
  ASSERT_TRUE(run([] { return !ListCharsInMap::headerText.empty(); }, 50)) << "the list is not painted";
  EXPECT_TRUE(listedIds().empty());

  world->addPlayer(player(kLanId, "lan", me().cx + kLanDx));
  world->addPlayer(player(kMaiId, "mai", maiX));
  ASSERT_TRUE(run([] { return listedIds() == std::vector<int>{kLanId, kMaiId}; }, 200));
  ASSERT_TRUE(run([] { return painted(kLanId) && painted(kMaiId); }, 20));

  // The removal arrives after the frame's update: that frame still paints
  // the player that left, from the list's own reference.
  world->removePlayer(kLanId);
  bool paintedAfterLeaving = false;
  ASSERT_TRUE(run(
      [&] {
        if (!GameScr::findCharInMap(kLanId) && painted(kLanId)) paintedAfterLeaving = true;
        return listedIds() == std::vector<int>{kMaiId} && !painted(kLanId);
      },
      200));
  EXPECT_TRUE(paintedAfterLeaving);

  const auto mai = GameScr::findCharInMap(kMaiId);
  ASSERT_TRUE(mai);
  tapRow(kMaiId);
  ASSERT_TRUE(run([&] { return me().charFocus.lock() == mai; }, 20)) << "the tap did not focus";
  const size_t reports = world->moves().size();
  tapRow(kMaiId);
  ASSERT_TRUE(run([&] { return world->moves().size() > reports && world->moves().back().first == maiX; }, 100))
      << "no position report at the focused player";
  EXPECT_EQ(me().cx, maiX);
}

}  // namespace
