// The boss hunt without a server: a tap on a row, then one update per frame
// with the clock moved by hand, the requests read from the recording session.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/mod/overlays/BossFixture.h"

namespace {

using namespace CLIENT_NS;
using bosstest::BossFixture;

// Runs the hunt from the tap on a boss row to its end, with no server behind it. A tap may finish
// the hunt at once, refuse it, or leave a target that Boss::Update carries on frame by frame as
// the clock moves. Server answers are played by calling the zone handlers or by changing the map,
// zone and character state, and progress is read from the recorded requests and the info lines.
// Hunt state is static, so a test that hunts more than once calls Boss::Reset() in between.
class BossHuntTest : public BossFixture {
 protected:
  void SetUp() override {
    BossFixture::SetUp();
    mapNames(30);
    // Renamed after the numbered names are filled in, so that announcements naming this place
    // resolve to map 5, where the character stands.
    TileMap::mapNames[5] = "Núi Arlo";
    mapSize(2000, 1000);
    TileMap::mapID = 5;
    TileMap::zoneID = 0;
    me().cx = 300;
    me().cy = 200;
  }
  // Frames of `step` ms for `ms` ms, one update each.
  void frames(int64_t ms, int64_t step = 100) {
    // The clock moves before each update, so the last update sees the full time: frames(5200) is
    // 52 updates. A time that is no multiple of the step is rounded up, 250 ms becoming 300.
    for (int64_t t = 0; t < ms; t += step) {
      clock.advance(step);
      Boss::Update();
    }
  }
  // The boss is announced in Núi Arlo (zone given or not) and tapped.
  std::shared_ptr<Boss> hunt(const std::string& zonePart = "") {
    // Without a zone part the entry's zone is unknown and the hunt has to scan; " khu vực 3" sends
    // it straight to zone 3.
    auto b = listed("BOSS Vorax vừa xuất hiện tại Núi Arlo" + zonePart);
    Boss::HandleBossRowClick(b);
    return b;
  }
  // The zone change reached: the client is in zone z, the map loaded anew.
  static void arriveInZone(int z) { TileMap::zoneID = z; }
};

TEST_F(BossHuntTest, ABossInSightIsReachedAtOnce) {
  auto boss = addChar("Vorax", -3, 640, 180);
  auto entry = hunt();
  EXPECT_EQ(Boss::targetAutoBoss, nullptr) << "no hunt remains";
  // No update has run yet, so the tap itself moved the character.
  EXPECT_EQ(me().cx, 640);
  EXPECT_EQ(me().charFocus.lock(), boss);
  EXPECT_EQ(lastInfo(), "Đã đến chỗ Vorax!");
  // The announcement gave no zone; the entry takes it from where the boss was seen.
  EXPECT_EQ(entry->zoneId, 0) << "the zone it was found in";
  ASSERT_FALSE(moves().empty());
  EXPECT_EQ(moves().front().x, 640) << "the position is reported";
}

TEST_F(BossHuntTest, TapsThatStartNoHunt) {
  struct Case {
    const char* what;
    std::function<std::shared_ptr<Boss>()> prepare;
    std::string info;  // "" for none
  };
  // The list is empty after the reset, so this kill line has to add the dead entry that back()
  // returns.
  const std::string kill = std::string("Ken") + ": Đã tiêu diệt được " + "Vorax" + " mọi người đều ngưỡng mộ.";
  const std::vector<Case> cases = {
      {"dead with a killer", [&] { Boss::AddBoss(kill); return Boss::listBosses.back(); }, "Boss đã bị Ken tiêu diệt!"},
      {"dead", [] { auto b = listed("BOSS Vorax vừa xuất hiện tại Núi Arlo"); b->isDied = true; return b; },
       "Boss đã chết!"},
      {"unknown map", [] { return listed("BOSS Vorax vừa xuất hiện tại Hành tinh lạ"); },
       "Không xác định được map của Vorax (Hành tinh lạ)!"},
      {"me dead", [] { me().cHP = 0; return listed("BOSS Vorax vừa xuất hiện tại Núi Arlo"); },
       "Nhân vật đang chết, hãy hồi sinh trước!"},
      {"map loading", [] { Char::isLoadingMap = true; return listed("BOSS Vorax vừa xuất hiện tại Núi Arlo"); },
       "Đang di chuyển, vui lòng chờ!"},
      {"map changing", [] { Char::ischangingMap = true; return listed("BOSS Vorax vừa xuất hiện tại Núi Arlo"); },
       "Đang di chuyển, vui lòng chờ!"},
      {"teleporting", [] { me().isTeleport = true; return listed("BOSS Vorax vừa xuất hiện tại Núi Arlo"); },
       "Đang di chuyển, vui lòng chờ!"},
      {"in a spaceship", [] { me().isUsePlane = true; return listed("BOSS Vorax vừa xuất hiện tại Núi Arlo"); },
       "Đang di chuyển, vui lòng chờ!"},
      {"within 800 ms of the last tap",
       [this] { Boss::lastTimeMoveToBoss = clock.utcMillis() - 799; return listed("BOSS Vorax vừa xuất hiện tại Núi Arlo"); },
       ""},
  };
  for (const auto& c : cases) {
    Boss::Reset();
    // A fresh info object keeps the previous case's message from being read as this one's.
    GameScr::info1 = std::make_shared<InfoMe>();
    me().cHP = 100;
    me().isTeleport = me().isUsePlane = false;
    Char::isLoadingMap = Char::ischangingMap = false;
    session.sent.clear();
    // prepare() runs here, after the resets above, because they would wipe the entry and the state
    // it sets up.
    Boss::HandleBossRowClick(c.prepare());
    EXPECT_EQ(Boss::targetAutoBoss, nullptr) << c.what;
    EXPECT_EQ(lastInfo(), c.info) << c.what;
    // A refused tap must not leave a request behind, whether it showed a reason or stayed silent.
    EXPECT_TRUE(session.sent.empty()) << c.what;
  }
  Boss::HandleBossRowClick(nullptr);
  EXPECT_EQ(Boss::targetAutoBoss, nullptr);
}

TEST_F(BossHuntTest, AnotherMapIsReachedByTravelAndAStoppedTravelEndsTheHunt) {
  auto lado = listed("BOSS Lado vừa xuất hiện tại map 7");
  auto kogo = listed("BOSS Kogo vừa xuất hiện tại map 8");
  // Travel another feature started runs: the tap ends it for the boss's map.
  ZiviController::gI().start(12);
  ASSERT_TRUE(ZiviController::gI().IsActing());
  Boss::HandleBossRowClick(lado);
  EXPECT_EQ(Boss::targetAutoBoss, lado);
  EXPECT_TRUE(Boss::hasStartedZivi);
  EXPECT_EQ(ZiviController::gI().destination(), 7);
  EXPECT_EQ(lastInfo(), "Tự động đến Lado (map 7)...");
  // Counted from the first tap, this is 300 ms, inside the 800 ms cool-down.
  clock.advance(300);
  Boss::HandleBossRowClick(kogo);
  EXPECT_EQ(Boss::targetAutoBoss, lado) << "a second tap within 800 ms";
  frames(600);
  EXPECT_EQ(Boss::targetAutoBoss, lado) << "travel runs";
  ZiviController::gI().finishZivi();
  // 300 + 600 + 800 = 1700 ms since the start, so the stopped travel is still tolerated; the next
  // 300 ms reach 2000 and end the hunt.
  frames(800);
  EXPECT_EQ(Boss::targetAutoBoss, lado) << "not yet 2000 ms since the start";
  frames(300);
  EXPECT_EQ(Boss::targetAutoBoss, nullptr) << "travel stopped without reaching the map";
}

TEST_F(BossHuntTest, TheZoneListIsScannedInOrderSkippingFullAndUnreachedZones) {
  auto entry = hunt();
  EXPECT_EQ(zoneListRequests(), 1);
  EXPECT_EQ(lastInfo(), "Đang dò khu tìm Vorax...");
  EXPECT_TRUE(Boss::isWaitingZoneList);
  // One millisecond short of the 5000 ms in which an answer counts as the hunt's own. No update
  // runs meanwhile, so the list is not asked for again.
  clock.advance(4999);
  // Zones 0 (here), 1 full by its counts, 2, 3, 4; the list answers in time.
  zoneTable({0, 1, 2, 3, 4}, {3, 10, 2, 0, 1}, {10, 10, 10, 10, 0});
  EXPECT_TRUE(Boss::HandleZoneDataReceived()) << "the zone page stays closed";
  EXPECT_FALSE(Boss::HandleZoneDataReceived()) << "only the awaited answer";
  Boss::Update();
  // Zone 0 is where the character stands and zone 1 has 10 of 10 players, which leaves zone 2 as
  // the first to try.
  EXPECT_EQ(zoneRequests(), (std::vector<int>{2})) << "the first request at once, the full zone skipped";
  EXPECT_EQ(lastInfo(), "Đang dò khu 2 tìm Vorax...");
  frames(5200);
  EXPECT_EQ(zoneRequests().size(), 1u) << "requests are 5300 ms apart";
  frames(100);
  EXPECT_EQ(zoneRequests(), (std::vector<int>{2, 2})) << "an unreached zone is asked once more";
  frames(5300);
  EXPECT_EQ(zoneRequests(), (std::vector<int>{2, 2, 3})) << "then given up";
  // The server says zone 3 is full: the next zone comes after the spacing.
  EXPECT_TRUE(Boss::HandleZonePopupMessage("Khu vực này đã đầy, hãy chọn khu vực khác"));
  EXPECT_EQ(lastInfo(), "Khu vực này đã đầy, hãy chọn khu vực khác");
  // The refusal does not shorten the wait: 5200 ms after the request for zone 3 nothing is sent,
  // and at 5300 zone 4 follows.
  frames(5200);
  EXPECT_EQ(zoneRequests().size(), 3u);
  frames(100);
  EXPECT_EQ(zoneRequests(), (std::vector<int>{2, 2, 3, 4})) << "a capacity of 0 counts as room";
  arriveInZone(4);
  Boss::Update();
  EXPECT_EQ(Boss::pendingScanZone, -1) << "reached";
  // No zone is left after 4, so the hunt ends once the spacing has passed and the entry's zone
  // stays unknown.
  frames(5300);
  EXPECT_EQ(Boss::targetAutoBoss, nullptr);
  EXPECT_EQ(lastInfo(), "Không tìm thấy Vorax ở các khu của Núi Arlo!");
  EXPECT_EQ(entry->zoneId, -1);
}

TEST_F(BossHuntTest, AListThatNeverComesIsAskedThreeTimes) {
  hunt();
  // At exactly 4000 ms nothing is repeated; the limit has to be passed. With 100 ms frames the
  // requests go out at 0, 4100 and 8200 ms, and the hunt gives up at 12300.
  frames(4000);
  EXPECT_EQ(zoneListRequests(), 1);
  frames(100);
  EXPECT_EQ(zoneListRequests(), 2) << "asked again once 4000 ms passed";
  frames(4100);
  EXPECT_EQ(zoneListRequests(), 3);
  frames(3900);
  EXPECT_NE(Boss::targetAutoBoss, nullptr);
  frames(200);
  EXPECT_EQ(Boss::targetAutoBoss, nullptr) << "about 12 s after the first request";
  EXPECT_EQ(lastInfo(), "Không lấy được danh sách khu của Núi Arlo!");
  EXPECT_EQ(zoneListRequests(), 3);
}

TEST_F(BossHuntTest, ALateListOrAZoneMessageBoxAnswersTheRequest) {
  hunt();
  frames(4100);
  ASSERT_EQ(zoneListRequests(), 2);
  // 9000 ms after the first request but 4900 after the second, so the window has to be counted
  // from the latest one.
  clock.advance(4900);
  EXPECT_TRUE(Boss::HandleZoneDataReceived()) << "within 5000 ms of the latest request";

  Boss::Reset();
  hunt();
  EXPECT_FALSE(Boss::HandleZoneOKDlg("Bạn chưa đủ sức mạnh")) << "not about zones";
  EXPECT_FALSE(Boss::HandleZoneOKDlg(""));
  EXPECT_TRUE(Boss::HandleZoneOKDlg("Không thể mở danh sách khu vực lúc này"));
  EXPECT_EQ(lastInfo(), "Không thể mở danh sách khu vực lúc này");
  // The message box marks the request as failed; it is the next update that ends the hunt.
  Boss::Update();
  EXPECT_EQ(Boss::targetAutoBoss, nullptr);
  EXPECT_EQ(lastInfo(), "Không lấy được danh sách khu của Núi Arlo!");
  EXPECT_FALSE(Boss::HandleZoneOKDlg("khu vực")) << "no hunt";

  Boss::Reset();
  hunt();
  clock.advance(5001);
  EXPECT_FALSE(Boss::HandleZoneDataReceived()) << "too late: the zone page opens";
  EXPECT_FALSE(Boss::HandleZoneOKDlg("khu vực"));
}

TEST_F(BossHuntTest, TheServerRefusingAZoneEndsOrDelaysTheHunt) {
  EXPECT_FALSE(Boss::HandleZonePopupMessage("Khu vực này đã đầy")) << "no hunt";
  struct Case {
    const char* text;
    bool taken, ends;
  };
  // A refusal for now is taken and the hunt goes on, a refusal for good is taken and ends it, and
  // other text is left to be shown as usual.
  for (const Case c : {Case{"Chưa thể chuyển khu vực lúc này", true, false}, Case{"Không thể đến khu vực này", true, true},
                       Case{"Không thể đổi khu vực tại đây", true, true}, Case{"Chào bạn", false, false},
                       Case{"", false, false}}) {
    Boss::Reset();
    hunt(" khu vực 3");
    EXPECT_EQ(Boss::HandleZonePopupMessage(c.text), c.taken) << c.text;
    EXPECT_EQ(Boss::targetAutoBoss == nullptr, c.ends) << c.text;
  }
}

TEST_F(BossHuntTest, AKnownZoneIsRequestedEvery5300MsUntilReached) {
  hunt(" khu vực 3");
  EXPECT_EQ(zoneRequests(), (std::vector<int>{3}));
  EXPECT_EQ(lastInfo(), "Tự động vào khu 3 tìm Vorax...");
  frames(5200);
  EXPECT_EQ(zoneRequests().size(), 1u);
  frames(100);
  EXPECT_EQ(zoneRequests(), (std::vector<int>{3, 3}));
  EXPECT_EQ(lastInfo(), "Tự động vào khu 3...");
  arriveInZone(3);
  // More than two request spacings go by, so a repeated request would have shown up in the count.
  frames(11000);
  EXPECT_EQ(zoneRequests().size(), 2u) << "in the known zone it waits";
  EXPECT_EQ(zoneListRequests(), 0);
  auto boss = addChar("Vorax", -4, 900, 150);
  Boss::Update();
  EXPECT_EQ(me().cx, 900);
  EXPECT_EQ(Boss::targetAutoBoss, nullptr);

  Boss::Reset();
  // With the old character still in the list the tap would reach it at once. The client is still
  // in zone 3, so the hunt has nothing to request and waits.
  GameScr::vCharInMap.removeAllElements();
  hunt(" khu vực 3");
  EXPECT_EQ(lastInfo(), "Đang đợi Vorax xuất hiện...") << "tapped in the known zone";
}

TEST_F(BossHuntTest, ALandingBossIsReachedOnceItHasLanded) {
  auto boss = addChar("Vorax", -3, 700, 0);
  boss->isTeleport = true;
  hunt();
  EXPECT_EQ(lastInfo(), "Đang đợi Vorax hạ cánh...");
  // Five updates pass with the boss in the map, and the character still does not jump to it.
  frames(500);
  EXPECT_NE(Boss::targetAutoBoss, nullptr);
  EXPECT_EQ(me().cx, 300);
  boss->isTeleport = false;
  Boss::Update();
  EXPECT_EQ(me().cx, 700);
  EXPECT_EQ(Boss::targetAutoBoss, nullptr);
}

TEST_F(BossHuntTest, EndingsStopTravelAndSayWhy) {
  struct Case {
    const char* what;
    std::function<void(Boss&)> happen;
    std::string info;
    bool travelStops;
  };
  const std::vector<Case> cases = {
      {"killed", [](Boss& b) { b.isDied = true; }, "Vorax đã bị tiêu diệt!", true},
      {"time-out", [this](Boss&) { clock.advance(Boss::AUTO_BOSS_TIMEOUT_MS + 1); }, "Hết thời gian tìm Vorax!", true},
      {"me dead in the map", [](Boss&) { me().cHP = 0; }, "Nhân vật đã chết, dừng tìm Vorax!", true},
  };
  for (const auto& c : cases) {
    Boss::Reset();
    me().cHP = 100;
    auto entry = hunt(" khu vực 3");
    // Started after the tap, so it is the ending of the hunt that stops this travel and not the
    // tap.
    ZiviController::gI().start(12);  // travel of another feature
    c.happen(*entry);
    Boss::Update();
    EXPECT_EQ(Boss::targetAutoBoss, nullptr) << c.what;
    EXPECT_EQ(lastInfo(), c.info) << c.what;
    EXPECT_EQ(ZiviController::gI().IsActing(), !c.travelStops) << c.what;
  }
}

TEST_F(BossHuntTest, LeavingTheMapMidScanWaitsAndComingBackStartsAfresh) {
  hunt();
  // Player counts and capacities are missing here; zones without counts are still tried, so zone 1
  // comes next after the current zone 0.
  zoneTable({0, 1, 2}, {}, {});
  EXPECT_TRUE(Boss::HandleZoneDataReceived());
  Boss::Update();
  ASSERT_EQ(zoneRequests(), (std::vector<int>{1}));
  TileMap::mapID = 9;
  // Almost four request spacings in another map, without a single new request.
  frames(20000);
  EXPECT_NE(Boss::targetAutoBoss, nullptr) << "the hunt waits";
  EXPECT_EQ(zoneRequests().size(), 1u);
  TileMap::mapID = 5;
  TileMap::zoneID = 2;
  Boss::Update();
  // Zone 0, visited before the character left, is gone from the set, so it may be searched again.
  EXPECT_EQ(Boss::visitedZonesForTarget, (std::set<int>{2})) << "a fresh visited set";
  EXPECT_EQ(zoneListRequests(), 2) << "the old list was discarded and is asked for again";
}

}  // namespace
