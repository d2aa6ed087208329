// Both client instances on the local world (tools/localworld) the way
// `./dev demo` runs them: the world on 127.0.0.1, a server_config.txt naming
// it, and the --play host object taking each tab's Play button.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/AutoPlay.h"
#include "app/InstanceRegistry.h"
#include "app/Management.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "tests/app/BothInstances.h"
#include "tests/app/probes/InstanceProbe.h"
#include "tests/support/HeadlessEngine.h"
#include "tools/localworld/DemoWorld.h"
#include "tools/localworld/LocalWorldServer.h"

namespace {

using namespace std::chrono_literals;

struct Tab {
  bool (*onGameScreen)();
  int (*mapId)();
  int (*myId)();
  int (*charX)(int);
  int (*mobCount)();
};
const Tab kTab1{Game1::probe::onGameScreen, Game1::probe::mapId, Game1::probe::myId, Game1::probe::charX,
                Game1::probe::mobCount};
const Tab kTab2{Game2::probe::onGameScreen, Game2::probe::mapId, Game2::probe::myId, Game2::probe::charX,
                Game2::probe::mobCount};

// Bulma walks about the village (demoWalkers).
constexpr int kBulma = 1001;

class LocalWorldPlay : public testing::Test {
 protected:
  void SetUp() override {
    Management::Reset();
    engine = testsupport::makeHeadlessEngine(640, 360);
    registerBothInstances(*engine);
    platform::Time::setFixedDeltaTime(0.02f);
    world.setLog([this](const std::string& line) {
      std::lock_guard lock(logMutex);
      log.push_back(line);
    });
    world.listen(0);
    std::ofstream(Game1::probe::serverConfigPath()) << "Local world:127.0.0.1:" << world.port() << ":1\n1\n0\n";
    serving = std::thread([this] { world.run(60s); });
  }
  void TearDown() override {
    world.stop();
    serving.join();
    engine.reset();
    InstanceRegistry::clear();
  }
  bool framesUntil(const std::function<bool()>& cond, int limit = 4000) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    for (int i = 0; i < limit && !cond() && std::chrono::steady_clock::now() < deadline; ++i) {
      engine->stepFrame(0.02f);
      std::this_thread::sleep_for(1ms);
    }
    return cond();
  }
  int linesWith(const std::string& text) {
    std::lock_guard lock(logMutex);
    int n = 0;
    for (const auto& line : log) n += line.find(text) != std::string::npos ? 1 : 0;
    return n;
  }

  std::unique_ptr<platform::Engine> engine;
  localworld::LocalWorldServer world{localworld::demoWorld(), localworld::demoData(), localworld::demoWalkers(),
                                     localworld::demoDrops()};
  std::thread serving;
  std::mutex logMutex;
  std::vector<std::string> log;
};

TEST_F(LocalWorldPlay, BothTabsPlayAsGuestsInTheVillageAndSeeEachOther) {
  engine->loadSceneAdditive("ZAZU");
  AutoPlay* play = nullptr;
  engine->registerScene("host", [&play](platform::Scene& s) { play = &s.add(std::make_unique<AutoPlay>()); });
  engine->loadSceneAdditive("host");

  const auto inVillage = [](const Tab& t) { return t.onGameScreen() && t.mapId() == 0; };
  ASSERT_TRUE(framesUntil([&] { return play->done() && inVillage(kTab1) && inVillage(kTab2); }))
      << "tab 1 " << kTab1.onGameScreen() << " map " << kTab1.mapId() << ", tab 2 " << kTab2.onGameScreen() << " map "
      << kTab2.mapId();
  EXPECT_EQ(Management::tab, TabType::Tab1) << "tab 1 is shown again";
  EXPECT_EQ(linesWith("logs in as a guest"), 2);
  EXPECT_EQ(linesWith("enters map 0"), 2);

  // One world: each sees the other's character and the one walking about.
  const int id1 = kTab1.myId(), id2 = kTab2.myId();
  EXPECT_NE(id1, id2);
  ASSERT_TRUE(framesUntil([&] { return kTab1.charX(id2) != -1 && kTab2.charX(id1) != -1; }, 200));
  // The walker is in both zones too; its entry may come a few frames later.
  EXPECT_TRUE(framesUntil([&] { return kTab1.charX(kBulma) != -1 && kTab2.charX(kBulma) != -1; }, 200))
      << "tab 1 sees the walker: " << (kTab1.charX(kBulma) != -1) << ", tab 2: " << (kTab2.charX(kBulma) != -1);
  EXPECT_EQ(kTab1.mobCount(), 2);
}

}  // namespace
