// The replacing scene load: what it destroys, what it keeps, and a load
// started from inside an object's own call.
#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/Scene.h"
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

// Whether some thread holds the lock (asked from a thread of its own, as a
// recursive mutex lets its holder take it again).
bool heldSomewhere(std::recursive_mutex& lock) {
  return std::async(std::launch::async, [&lock] {
           if (!lock.try_lock()) return true;
           lock.unlock();
           return false;
         }).get();
}

// In its first frame update, under its own world lock, loads the scenes it
// is given (replacing ones marked so) and notes whether each counts as
// loaded at once.
struct Loader final : platform::Behaviour {
  std::vector<std::string>* log;
  std::vector<std::pair<std::string, bool>> loads;  // name, replacing
  bool done = false;
  Loader(std::vector<std::string>* l, std::vector<std::pair<std::string, bool>> s) : log(l), loads(std::move(s)) {}
  void update() override {
    if (done) return;
    done = true;
    for (const auto& [name, replacing] : loads) {
      if (replacing) {
        platform::SceneManager::loadScene(name);
      } else {
        platform::SceneManager::loadSceneAdditive(name);
      }
      log->push_back(name + (platform::SceneManager::isSceneLoaded(name) ? " listed" : " missing"));
    }
    log->push_back("loader returns");
  }
};

// Notes at its awake whether the loader's lock is held, and its updates.
struct Made final : platform::Behaviour {
  std::string name;
  std::vector<std::string>* log;
  std::recursive_mutex* loaderLock;
  Made(std::string n, std::vector<std::string>* l, std::recursive_mutex* lock, bool keep)
      : name(std::move(n)), log(l), loaderLock(lock) {
    if (keep) dontDestroyOnLoad();
  }
  void awake() override { log->push_back(name + (heldSomewhere(*loaderLock) ? " made inside" : " made after")); }
  void update() override { log->push_back(name + " update"); }
};

// A scene loaded inside an object's call counts as loaded at once; its
// objects are made once that call has returned, with the caller's world
// lock released, so no object's awake takes its own lock inside another's.
// A replacing load later in the same call destroys them as it would have.
TEST(SceneReplace, ALoadInsideACallFillsTheSceneOnceTheCallHasReturned) {
  std::vector<std::string> log;
  std::recursive_mutex loaderLock, madeLock;
  auto made = [&](platform::Scene& s, const std::string& name, bool keep) {
    auto m = std::make_unique<Made>(name, &log, &loaderLock, keep);
    m->setWorldLock(&madeLock);
    s.add(std::move(m));
  };

  struct Case {
    std::vector<std::pair<std::string, bool>> loads;
    std::vector<std::string> firstFrame, secondFrame;
    std::vector<std::string> loaded;  // the scenes after them, in order
  };
  const Case cases[] = {
      {{{"B", false}},
       {"B listed", "loader returns", "b made after", "kept made after"},
       {"b update", "kept update"},
       {"L", "B"}},
      {{{"B", false}, {"C", true}},
       {"B listed", "C listed", "loader returns", "b made after", "kept made after", "c made after"},
       {"kept update", "c update"},
       {"B", "C"}},
      {{{"C", false}, {"D", true}},
       {"C listed", "D listed", "loader returns", "c made after", "d made after"},
       {"d update"},
       {"D"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.loads.back().first);
    log.clear();
    auto engine = testsupport::makeHeadlessEngine();
    engine->registerScene("B", [&](platform::Scene& s) {
      made(s, "b", false);
      made(s, "kept", true);
    });
    engine->registerScene("C", [&](platform::Scene& s) { made(s, "c", false); });
    engine->registerScene("D", [&](platform::Scene& s) { made(s, "d", false); });
    engine->registerScene("L", [&](platform::Scene& s) {
      auto loader = std::make_unique<Loader>(&log, c.loads);
      loader->setWorldLock(&loaderLock);
      s.add(std::move(loader));
    });
    engine->loadSceneAdditive("L");
    engine->stepFrame(1.0f / 60);
    EXPECT_EQ(log, c.firstFrame);
    log.clear();
    engine->stepFrame(1.0f / 60);
    EXPECT_EQ(log, c.secondFrame);
    std::vector<std::string> loaded;
    for (int i = 0; i < engine->sceneCount(); ++i) loaded.push_back(engine->sceneNameAt(i));
    EXPECT_EQ(loaded, c.loaded);
  }
}

}  // namespace
