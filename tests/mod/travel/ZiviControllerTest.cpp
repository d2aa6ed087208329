// Trips of the travel controller on its worker against a scripted map world:
// the test thread plays the main thread, one frame per worker pause, and
// moves the own character to the next map when the request for it arrives.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "client/core/WorldLock.h"
#include "client/core/mSystem.h"
#include "client/net/Cmd.h"
#include "client/net/Service.h"
#include "client/ui/Info.h"
#include "client/ui/InfoItem.h"
#include "client/ui/InfoMe.h"
#include "client/world/GameScr.h"
#include "mod/foundation/MainThreadDispatcher.h"
#include "mod/foundation/Strings.h"
#include "mod/travel/ZiviController.h"
#include "tests/client/support/RecordingSession.h"
#include "tests/mod/support/WorkerHarness.h"
#include "tests/mod/travel/TravelFixture.h"

namespace {

using namespace CLIENT_NS;
using Lines = std::vector<std::string>;

constexpr int kHome = 21;  // the own race's home, where a revival in town lands

class ZiviControllerTest : public traveltest::TravelFixture {
 protected:
  void SetUp() override {
    TravelFixture::SetUp();
    mSystem::markMainThread();
    Strings::LoadLanguage(0);
    savedSession_ = Service::gI().session;
    Service::gI().session = &session_;
    MainThreadDispatcher::update();  // what earlier tests' workers left
    GameScr::info1 = std::make_shared<InfoMe>();
    auto& me = *Char::myCharz();
    me.cHP = 100;
    me.isDie = false;
    me.isTeleport = false;
    Char::ischangingMap = Char::isLoadingMap = false;
    for (int i = 0; i < 40; ++i) TileMap::mapNames.push_back("map " + std::to_string(i));
    // A menu of NPC n on map a leads to map b.
    resources("5 6 1 10 0\n6 7 1 11 1\n21 5 1 13 0\n", "");
    TileMap::mapID = 5;
    harness_.onSleep = [this](size_t) { awaitFrame(); };
  }
  void TearDown() override {
    ZiviController::gI().finishZivi();
    stopped_ = true;
    frameSeen_.notify_all();
    harness_.joinAll();
    MainThreadDispatcher::update();
    Service::gI().session = savedSession_;
    Char::myCharz()->cHP = 100;
    TravelFixture::TearDown();
  }

  // A worker's pause lasts until the next frame (or a second, when none comes).
  void awaitFrame() {
    std::unique_lock lock(frameLock_);
    const long seen = frames_;
    frameSeen_.wait_for(lock, std::chrono::seconds(1), [&] { return frames_ != seen || stopped_; });
  }

  // Frames until done() holds after one, at most limit of them, and the
  // main thread's queue once more.
  bool runFrames(const std::function<bool()>& done, int limit = 2000) {
    for (int i = 0; i < limit; ++i) {
      {
        WorldLock lock;
        MainThreadDispatcher::update();
        playWorld();
        if (onFrame) onFrame();
      }
      {
        std::lock_guard lock(frameLock_);
        ++frames_;
      }
      frameSeen_.notify_all();
      if (done()) {
        // What the worker queued before it ended is shown by the next frame.
        WorldLock lock;
        MainThreadDispatcher::update();
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  // The server's side: each request met once, in order.
  void playWorld() {
    for (; handled_ < session_.sent.size(); ++handled_) {
      const auto& m = session_.sent[handled_];
      const auto data = m.getData();
      if (m.command == Cmd::OPEN_UI_CONFIRM && data.size() >= 2) {
        const int npc = data[1];
        confirmed.push_back(npc);
        const auto hop = menus.find({TileMap::mapID, npc});
        if (hop != menus.end()) arrive(hop->second);
      } else if (m.command == Cmd::RETURN_TOWN) {
        ++revivals;
        Char::myCharz()->cHP = 100;
        arrive(kHome);
      }
    }
  }
  void arrive(int map) {
    TileMap::mapID = map;
    if (onArrive) onArrive(map);
  }

  static Lines infoLines() {
    WorldLock lock;
    Lines out;
    for (const auto& i : GameScr::info1->info->infoWaitToShow) out.push_back(i ? i->s : "");
    return out;
  }
  static bool idle() { return !ZiviController::gI().IsActing(); }

  std::map<std::pair<int, int>, int> menus{{{5, 10}, 6}, {{6, 11}, 7}, {{21, 13}, 5}};
  std::vector<int> confirmed;
  int revivals = 0;
  std::function<void(int)> onArrive;
  std::function<void()> onFrame;
  modtest::WorkerHarness harness_;

 private:
  testsupport::RecordingSession session_;
  size_t handled_ = 0;
  ISession* savedSession_ = nullptr;
  std::mutex frameLock_;
  std::condition_variable frameSeen_;
  long frames_ = 0;
  bool stopped_ = false;
};

TEST_F(ZiviControllerTest, ATwoLinkTripShowsItsLinesInOrderAndReplansAfterADeath) {
  bool killed = false;
  onArrive = [&](int map) {
    if (map == 6 && !killed) {  // dies on arrival at the middle map, once
      killed = true;
      Char::myCharz()->cHP = 0;
    }
  };
  ZiviController::gI().start(7);
  ASSERT_TRUE(runFrames(idle));
  EXPECT_EQ(TileMap::mapID, 7);
  EXPECT_EQ(revivals, 1);
  EXPECT_EQ(confirmed, (std::vector<int>{10, 13, 10, 11})) << "from home the new route goes back through map 5";
  EXPECT_EQ(infoLines(), (Lines{"Đi đến: map 7", "Đã đến nơi!"})) << "no second destination line after the death";
  EXPECT_EQ(ZiviController::gI().destination(), ZiviController::kNoMap);
}

TEST_F(ZiviControllerTest, ATripToAnUnknownOrTheCurrentMapShowsTheNoWayLineAndEnds) {
  struct Case {
    int map;
    Lines lines;
  };
  const Case cases[] = {
      {999, {"Đi đến: Map 999", "Không thể tìm thấy đường đi!"}},
      {5, {"Đi đến: map 5", "Không thể tìm thấy đường đi!"}},
  };
  for (const auto& c : cases) {
    GameScr::info1 = std::make_shared<InfoMe>();
    ZiviController::gI().start(c.map);
    ASSERT_TRUE(runFrames(idle)) << c.map;
    EXPECT_EQ(infoLines(), c.lines) << c.map;
    EXPECT_TRUE(confirmed.empty());
  }
}

TEST_F(ZiviControllerTest, AStartElsewhereWhileTheFirstTripPlansNeverShowsTheOldRoute) {
  auto& zivi = ZiviController::gI();
  bool oldRouteSeen = false;
  onFrame = [&] {
    const auto t = zivi.trip();
    if (t.way && !t.way->empty() && t.way->back().to == 7) oldRouteSeen = true;
  };
  zivi.start(7);
  // The frame that shows the first destination line loads that trip's graph;
  // its worker is in its graph wait, before its route search, when the
  // second start comes.
  ASSERT_TRUE(runFrames([] { return infoLines().size() == 1; }));
  zivi.start(6);
  ASSERT_TRUE(runFrames(idle));
  EXPECT_FALSE(oldRouteSeen);
  EXPECT_EQ(TileMap::mapID, 6);
  EXPECT_EQ(confirmed, (std::vector<int>{10}));
  EXPECT_EQ(infoLines(), (Lines{"Đi đến: map 7", "Đi đến: map 6", "Đã đến nơi!"}));
}

TEST_F(ZiviControllerTest, StartIsRefusedSilentlyWhileTheCharacterCannotLeave) {
  auto& zivi = ZiviController::gI();
  const int before = zivi.CurrentGeneration();
  zivi.start(-5);
  Char::myCharz()->isTeleport = true;
  zivi.start(7);
  Char::myCharz()->isTeleport = false;
  Char::isLoadingMap = true;
  zivi.start(7);
  Char::isLoadingMap = false;
  EXPECT_EQ(zivi.CurrentGeneration(), before);
  EXPECT_FALSE(zivi.IsActing());
  EXPECT_TRUE(infoLines().empty());
}

}  // namespace
