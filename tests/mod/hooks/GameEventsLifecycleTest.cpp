/*
 * Calls the game's pause, closing, start and update hooks directly and checks which steps they
 * take, in what order and how often. A probe set into the hooks records each step by name and can
 * make one of them raise, which shows whether the steps after it still run. The hooks keep their
 * state in statics, so the tests set the flags they depend on first or compare against a value
 * read beforehand. The update tests run inside an engine instance, where the dispatcher queue and
 * the screen size are at hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/core/Main.h"
#include "mod/foundation/MainThreadDispatcher.h"
#include "mod/foundation/UIReportersManager.h"
#include "mod/hooks/GameEvents.h"
#include "platform/GameError.h"
#include "platform/Screen.h"
#include "tests/mod/support/InstanceEngine.h"
#include "tests/support/FakeClock.h"
#include "tests/support/LogCapture.h"

namespace {

using CLIENT_NS::GameEvents;

// Records the steps the hooks report; a step named in failing raises.
class Steps {
 public:
  Steps() {
    // The name is recorded before the failure is raised, so a failing step still appears in
    // `seen`. The raise happens inside the hook, as if the step itself had failed.
    GameEvents::probe = [this](std::string_view step) {
      seen.emplace_back(step);
      if (step == failing) throw GameError("disk full");
      return false;
    };
  }
  // The probe holds a pointer to this object, so it has to be cleared before the object goes; a
  // later hook call would otherwise use a dead one.
  ~Steps() { GameEvents::probe = nullptr; }
  int count(std::string_view step) const { return static_cast<int>(std::count(seen.begin(), seen.end(), step)); }

  std::vector<std::string> seen;
  std::string failing;
};

TEST(GamePause, SavesOnlyAfterMoreThanASecondAndNeverOnTheFirstNotice) {
  testsupport::FakeClock clock;
  GameEvents::isFirstPause = true;
  GameEvents::lastTimeGamePause = 0;
  Steps steps;
  struct Notice {
    int64_t afterMs;
    bool paused;
    bool saves;
  };
  // The first notice only records the time, however long after start;
  // 800 and exactly 1000 ms are too close; 1001 ms saves.
  const Notice notices[] = {{0, true, false}, {800, false, false}, {1000, true, false}, {1001, false, true}};
  int saves = 0;
  for (const auto& n : notices) {
    // Each gap is measured from the notice just before, whether that one saved or not: measured
    // from the first, the third notice would come after 800 + 1000 = 1800 ms and save. The notice
    // that does save is a resume, so the direction does not matter.
    clock.advance(n.afterMs);
    GameEvents::OnGamePause(n.paused);
    saves += n.saves;
    EXPECT_EQ(steps.count("ModMenuMain.SaveData"), saves) << "after " << n.afterMs << " ms";
  }
  EXPECT_EQ(steps.seen, (std::vector<std::string>{"ModMenuMain.SaveData", "CustomBackground.SaveData",
                                                  "InGameAccountManager.OnCloseAndPause"}));
  EXPECT_FALSE(GameEvents::isFirstPause);
}

TEST(GameClosing, AFailingSaveIsLoggedAndTheRestStillRun) {
  Steps steps;
  // The step chosen to fail is in the middle of the list, so the names after it prove that one
  // failure does not end the closing.
  steps.failing = "Setup.clearStringTrash";
  testsupport::LogCapture log;
  EXPECT_NO_THROW(GameEvents::OnGameClosing());
  EXPECT_EQ(steps.seen,
            (std::vector<std::string>{"ModMenuMain.SaveData", "CustomBackground.SaveData", "Setup.clearStringTrash",
                                      "TeleportMenuMain.SaveData", "SetDo.SaveData", "VietnameseInput.SaveData",
                                      "InGameAccountManager.OnCloseAndPause", "CustomBackground.StopWorkers"}));
  EXPECT_TRUE(log.contains("Loi OnGameClosing: Setup.clearStringTrash: disk full")) << log.all();
}

TEST(GameStart, AFailingStepIsLoggedAndTheHookRunsOnceFromThenOn) {
  Steps steps;
  steps.failing = "Strings.LoadLanguage";
  testsupport::LogCapture log;
  GameEvents::gameStarted = false;
  // The list of reporters is static and may already hold entries, so the test compares growth and
  // not a total. The second call must add nothing, or both lists would be registered twice.
  const auto painters = CLIENT_NS::UIReportersManager::reporters.size();
  GameEvents::OnGameStart();
  EXPECT_TRUE(log.contains("Loi OnGameStart: Strings.LoadLanguage: disk full")) << log.all();
  EXPECT_EQ(steps.count("ChatCommandHandler.loadDefault"), 1) << "the steps after the failed one run";
  EXPECT_EQ(steps.seen.back(), "InGameAccountManager.OnStart");
  EXPECT_EQ(CLIENT_NS::UIReportersManager::reporters.size(), painters + 2) << "the boss list and the zone list";
  // A second raise, as the intro player's before the host object's.
  GameEvents::OnGameStart();
  EXPECT_EQ(steps.count("ChatCommandHandler.loadDefault"), 1);
  EXPECT_EQ(CLIENT_NS::UIReportersManager::reporters.size(), painters + 2);
}

class UpdateMain : public modtest::InstanceEngine {};

TEST_F(UpdateMain, BeforeTheStartOnlyFramesAreCountedAndTheQueueWaits) {
  int ran = 0;
  CLIENT_NS::MainThreadDispatcher::Dispatch([&ran] { ++ran; });
  // With the client not yet started, the update counts the frame and returns before the queue. The
  // action is kept, not dropped, and runs in the first update after the start.
  CLIENT_NS::Main::started = false;
  const int counted = GameEvents::fpsFrameCount;
  GameEvents::OnUpdateMain();
  EXPECT_EQ(ran, 0);
  EXPECT_EQ(GameEvents::fpsFrameCount, counted + 1);
  CLIENT_NS::Main::started = true;
  GameEvents::OnUpdateMain();
  EXPECT_EQ(ran, 1);
}

TEST_F(UpdateMain, AChangedHeightAloneLaysTheInterfaceOutOnce) {
  Steps steps;
  const auto w = static_cast<float>(platform::Screen::width());
  const auto h = static_cast<float>(platform::Screen::height());
  GameEvents::OnUpdateMain();
  // The first update has to leave the stored size equal to the screen's; only then is the height
  // changed below the one difference.
  ASSERT_EQ(GameEvents::_previousWidth, w);
  ASSERT_EQ(GameEvents::_previousHeight, h);
  EXPECT_EQ(steps.count("relayout"), 0) << "the size has not changed";
  // The window's height moves away from what the interface was laid out for.
  GameEvents::_previousHeight = h + 40;
  GameEvents::OnUpdateMain();
  GameEvents::OnUpdateMain();
  EXPECT_EQ(steps.count("relayout"), 1);
  EXPECT_EQ(GameEvents::_previousHeight, h);
}

}  // namespace
