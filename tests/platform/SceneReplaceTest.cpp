// The replacing scene load: what it destroys, what it keeps, and a load
// started from inside an object's own call.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "tests/support/HeadlessEngine.h"

namespace {

struct Named final : platform::Behaviour {
  std::string name;
  std::vector<std::string>* log;
  std::string loadAtStart;
  Named(std::string n, std::vector<std::string>* l, bool keep, std::string load = {})
      : name(std::move(n)), log(l), loadAtStart(std::move(load)) {
    if (keep) dontDestroyOnLoad();
  }
  void start() override {
    if (!loadAtStart.empty()) platform::SceneManager::loadScene(loadAtStart);
  }
  void update() override { log->push_back(name); }
};

TEST(SceneReplace, KeepsOnlyMarkedObjectsAndUnloadsTheEmptiedScenes) {
  std::vector<std::string> log;
  auto engine = testsupport::makeHeadlessEngine();
  engine->registerScene("intro", [&](platform::Scene& s) {
    s.add(std::make_unique<Named>("intro", &log, false, "game"));
  });
  engine->registerScene("host", [&](platform::Scene& s) {
    s.add(std::make_unique<Named>("watch", &log, true));
    s.add(std::make_unique<Named>("helper", &log, false));
  });
  engine->registerScene("game", [&](platform::Scene& s) { s.add(std::make_unique<Named>("game", &log, false)); });
  engine->loadSceneAdditive("intro");
  engine->loadSceneAdditive("host");
  EXPECT_FALSE(engine->loadScene("nope"));
  EXPECT_EQ(engine->sceneCount(), 2) << "an unknown name changes nothing";

  engine->stepFrame(1.0f / 60);  // the intro's start loads the game
  EXPECT_TRUE(engine->isSceneLoaded("game"));
  EXPECT_TRUE(engine->isSceneLoaded("host")) << "it keeps the watcher";
  EXPECT_FALSE(engine->isSceneLoaded("intro"));
  EXPECT_EQ(log, (std::vector<std::string>{"watch"})) << "the destroyed get no further call that frame";
  log.clear();
  engine->stepFrame(1.0f / 60);
  EXPECT_EQ(log, (std::vector<std::string>{"watch", "game"}));
}

}  // namespace
