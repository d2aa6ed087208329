// The boss hunt end to end: logged in to the scripted world of the stand-in
// map graph, a boss notice enters the list, a tap on its row travels with
// the real travel controller, the zones of the boss's map are searched and
// the own character is teleported to the boss when the world shows it. The
// clock is the test's: every frame moves it by the frame's 20 ms.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/core/WorldLock.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/Info.h"
#include "client/ui/InfoItem.h"
#include "client/ui/InfoMe.h"
#include "client/ui/panel/Panel.h"
#include "client/world/GameScr.h"
#include "client/world/TileMap.h"
#include "mod/foundation/Strings.h"
#include "mod/overlays/Boss.h"
#include "mod/travel/ZiviController.h"
#include "platform/Time.h"
#include "tests/client/world/InWorldFixture.h"
#include "tests/mod/support/WorkerHarness.h"
#include "tests/mod/travel/TravelFixture.h"
#include "tests/support/FakeClock.h"
#include "tools/world/WorldBoss.h"

namespace {

using namespace CLIENT_NS;
using Lines = std::vector<std::string>;

constexpr int kBossMap = 39;  // "Đồi hoa cúc", one exit away from the first map
constexpr int kFrameMs = 20;
constexpr int32_t kBossId = -500;

class BossWorldTest : public road::InWorldFixture {
 protected:
  void SetUp() override {
    InWorldFixture::SetUp();
    traveltest::TravelFixture::resetTravel();
    Strings::LoadLanguage(0);
    Boss::Reset();
  }
  void TearDown() override {
    {
      WorldLock lock;
      ZiviController::gI().finishZivi();
      Boss::Reset();
    }
    stopped = true;
    harness.hold = false;
    harness.release();
    harness.joinAll();
    traveltest::TravelFixture::resetTravel();
    clock.reset();
    InWorldFixture::TearDown();
  }

  // The travel world with five zones (zone 2 full by its counts), an NPC
  // in the boss's map to speak the world's pop-ups, and what the test adds.
  void start(const std::function<void(testsupport::World&)>& configure) {
    auto w = testsupport::World::travelSample();
    const auto zone = [](int number, int players) {
      testsupport::ZoneSpec z;
      z.zone = number;
      z.players = players;
      z.capacity = 10;
      return z;
    };
    w.zones = {zone(0, 3), zone(1, 4), zone(2, 10), zone(3, 1), zone(4, 0)};
    for (auto& m : w.maps) {
      if (m.id != kBossMap) continue;
      testsupport::NpcSpec npc;
      npc.x = m.x + 200;
      npc.y = m.y;
      m.npcs.push_back(npc);
    }
    bossX = w.map(kBossMap)->x + 120;
    bossY = w.map(kBossMap)->y;
    configure(w);
    enterWorld(std::move(w), testsupport::World::travelData());
    if (HasFatalFailure()) return;
    // The worker's sleeps last two frames, so a step it handed over has run
    // when it wakes.
    harness.onSleep = [this](size_t) {
      const int seen = played;
      modtest::eventually([&] { return played >= seen + 2 || stopped; });
    };
    clock.emplace(platform::Time::utcMillis(), platform::Time::steadyMillis());
    WorldLock lock;
    Boss::isEnabled = true;
  }
  testsupport::BossSpec boss(int zone) const {
    testsupport::BossSpec b;
    b.id = kBossId;
    b.name = "Vorax";
    b.map = kBossMap;
    b.zone = zone;
    b.x = bossX;
    b.y = bossY;
    return b;
  }

  // Frames with the world answering until done() holds, at most limit; the
  // clock moves 20 ms a frame and the info lines queued on the way are kept.
  bool play(const std::function<bool()>& done, int limit = 3000) {
    for (int i = 0; i < limit; ++i) {
      clock->advance(kFrameMs);
      frame();
      world->step();
      ++played;
      keepInfoLines();
      const size_t seen = zoneAt.size();
      for (size_t z = seen; z < world->boss().zoneRequests().size(); ++z) zoneAt.push_back(now());
      if (done()) return true;
    }
    return false;
  }
  int64_t now() const { return platform::Time::utcMillis(); }
  void keepInfoLines() {
    WorldLock lock;
    for (const auto& i : GameScr::info1->info->infoWaitToShow) {
      if (i && std::find(queued_.begin(), queued_.end(), i) == queued_.end()) queued_.push_back(i);
    }
  }
  bool saw(const std::string& line) const {
    return std::any_of(queued_.begin(), queued_.end(), [&](const auto& i) { return i->s == line; });
  }

  // The notice arrives and shows in the list.
  void announce(int8_t command, const std::string& notice) {
    world->send(command, scripted::WorldBoss::notice(notice));
    ASSERT_TRUE(play([] { return !Boss::listBosses.empty(); }, 200)) << "the notice did not reach the list";
    ASSERT_TRUE(play([] { return !InfoDlg::isShow; }, 400));
  }
  // The first row is tapped where the panel drew it.
  void tapFirstRow() {
    int x = 0, y = 0;
    {
      WorldLock lock;
      const auto p = Boss::GetPanelGeometry(Boss::GetVisibleBossCapacity());
      x = p.contentX + p.contentWidth / 2;
      y = p.listStartY + Boss::rowHeight / 2;
    }
    tap(x, y);
  }
  void announceAndTap(int8_t command, const std::string& notice) {
    announce(command, notice);
    tapFirstRow();
  }
  size_t zoneListRequests() { return sent(scripted::worldcmd::OPEN_UI_ZONE).size(); }
  bool nearBoss() const { return !world->moves().empty() && world->moves().back().first == bossX; }

  std::optional<testsupport::FakeClock> clock;
  std::atomic<int> played{0};
  std::atomic<bool> stopped{false};
  modtest::WorkerHarness harness;
  std::vector<int64_t> zoneAt;  // when each zone change was asked for
  int bossX = 0, bossY = 0;

 private:
  std::vector<std::shared_ptr<InfoItem>> queued_;
};

TEST_F(BossWorldTest, ATapTravelsScansTheZonesAndTeleportsToTheBoss) {
  ASSERT_NO_FATAL_FAILURE(start([this](testsupport::World& w) {
    w.boss.bosses.push_back(boss(3));
    w.boss.fullZones = {1};  // the counts say there is room, the server says no
  }));
  ASSERT_EQ(TileMap::mapID, 0);
  announceAndTap(scripted::worldcmd::CHAT_VIP, "BOSS Vorax vừa xuất hiện tại Đồi hoa cúc");
  EXPECT_EQ(Boss::listBosses.front()->mapId, kBossMap);
  ASSERT_TRUE(play([] { return TileMap::mapID == kBossMap; })) << "travel did not reach the boss's map";
  ASSERT_TRUE(play([this] { return nearBoss(); }, 2000)) << "the boss was not reached";
  EXPECT_EQ(world->boss().zoneRequests(), (std::vector<int>{1, 3})) << "in order, full zones skipped";
  ASSERT_EQ(zoneAt.size(), 2u);
  // Seen by the world a frame or two after they were sent.
  EXPECT_NEAR(static_cast<double>(zoneAt[1] - zoneAt[0]), static_cast<double>(Boss::ZONE_CHANGE_COOLDOWN_MS),
              3.0 * kFrameMs);
  EXPECT_EQ(zoneListRequests(), 1u);
  EXPECT_EQ(TileMap::zoneID, 3);
  EXPECT_FALSE(GameCanvas::panel && GameCanvas::panel->isShow) << "the zone page stayed closed";
  EXPECT_FALSE(ChatPopup::currChatPopup) << "the full-zone pop-up was taken by the hunt";
  EXPECT_TRUE(saw("Going to Vorax (Đồi hoa cúc)..."));
  EXPECT_TRUE(saw("Khu vực này đã đầy, hãy chọn khu vực khác"));
  EXPECT_TRUE(saw("Reached Vorax!"));
  EXPECT_EQ(Boss::targetAutoBoss, nullptr);
  EXPECT_EQ(Boss::listBosses.front()->zoneId, 3);
  EXPECT_FALSE(ZiviController::gI().IsActing());
}

TEST_F(BossWorldTest, AListThatNeverComesEndsTheHuntAfterThreeRequests) {
  ASSERT_NO_FATAL_FAILURE(start([this](testsupport::World& w) {
    w.boss.bosses.push_back(boss(3));
    w.boss.answersZoneList = false;
  }));
  announceAndTap(scripted::worldcmd::SERVER_MESSAGE, "BOSS Vorax vừa xuất hiện tại Đồi hoa cúc");
  ASSERT_TRUE(play([] { return TileMap::mapID == kBossMap; }));
  ASSERT_TRUE(play([this] { return zoneListRequests() == 1; }, 200));
  const int64_t firstAsked = now();
  ASSERT_TRUE(play([] { return Boss::targetAutoBoss == nullptr; }, 1000));
  EXPECT_EQ(zoneListRequests(), 3u);
  // Each request waits a little over 4000 ms; the world sees a request a
  // frame or two after it was sent.
  EXPECT_NEAR(static_cast<double>(now() - firstAsked), 12'060.0, 3.0 * kFrameMs);
  EXPECT_TRUE(saw("The zone list of Đồi hoa cúc could not be read!"));
  EXPECT_TRUE(world->boss().zoneRequests().empty());
}

TEST_F(BossWorldTest, ALandingBossIsReachedOnceItStands) {
  ASSERT_NO_FATAL_FAILURE(start([](testsupport::World&) {}));
  announce(scripted::worldcmd::CHAT_VIP, "BOSS Vorax vừa xuất hiện tại Làng Aru khu vực 0");
  // The boss arrives by spaceship in this zone just before the tap.
  testsupport::PlayerSpec vorax;
  vorax.id = kBossId;
  vorax.name = "Vorax";
  vorax.x = bossX = world->world().map(0)->x + 90;
  vorax.y = world->world().map(0)->y;
  vorax.arrival = 1;
  world->addPlayer(vorax);
  ASSERT_TRUE(play([] {
    WorldLock lock;
    const auto c = Boss::FindBossInCurrentMap("Vorax");
    return c && c->isTeleport;
  }, 50));
  tapFirstRow();
  ASSERT_TRUE(play([this] { return nearBoss(); }, 1500)) << "not reached after landing";
  EXPECT_TRUE(saw("Waiting for Vorax to land...")) << "it was still landing at the tap";
  EXPECT_TRUE(saw("Reached Vorax!"));
  EXPECT_TRUE(world->boss().zoneRequests().empty());
}

TEST_F(BossWorldTest, AHuntStillTravellingAfter240SecondsStopsTravel) {
  ASSERT_NO_FATAL_FAILURE(start([this](testsupport::World& w) { w.boss.bosses.push_back(boss(3)); }));
  harness.hold = true;  // the trip's worker never runs: travel does not arrive
  announceAndTap(scripted::worldcmd::CHAT_VIP, "BOSS Vorax vừa xuất hiện tại Đồi hoa cúc");
  ASSERT_TRUE(play([] { return ZiviController::gI().IsActing(); }, 20));
  clock->advance(Boss::AUTO_BOSS_TIMEOUT_MS - 1000);
  ASSERT_TRUE(play([] { return Boss::targetAutoBoss == nullptr; }, 100));
  EXPECT_TRUE(saw("Time is up searching for Vorax!"));
  EXPECT_FALSE(ZiviController::gI().IsActing()) << "travel was stopped";
  EXPECT_EQ(TileMap::mapID, 0);
}

}  // namespace
