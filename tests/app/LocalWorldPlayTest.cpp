// Both client instances on the local world (tools/localworld) the way
// `./dev demo` runs them: the world on 127.0.0.1, a server_config.txt naming
// it, and the --play host object taking each tab's Play button; then travel
// in tab 1 with the keys a player presses.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/AutoPlay.h"
#include "app/InstanceRegistry.h"
#include "app/Management.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "tests/app/BothInstances.h"
#include "tests/app/probes/CommandProbe.h"
#include "tests/app/probes/InstanceProbe.h"
#include "tests/app/probes/TravelProbe.h"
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
  // Starts the world's clients and plays until both tabs are in the village.
  void playBoth() {
    engine->loadSceneAdditive("ZAZU");
    engine->registerScene("host", [this](platform::Scene& s) { play = &s.add(std::make_unique<AutoPlay>()); });
    engine->loadSceneAdditive("host");
    const auto inVillage = [](const Tab& t) { return t.onGameScreen() && t.mapId() == 0; };
    ASSERT_TRUE(framesUntil([&] { return play->done() && inVillage(kTab1) && inVillage(kTab2); }))
        << "tab 1 " << kTab1.onGameScreen() << " map " << kTab1.mapId() << ", tab 2 " << kTab2.onGameScreen()
        << " map " << kTab2.mapId();
  }
  // A key pressed and let go on the shown tab, a frame after each.
  void press(platform::KeyCode key) {
    for (const bool down : {true, false}) {
      engine->injectKey(key, down);
      engine->stepFrame(0.02f);
    }
  }
  // Return opens tab 1's chat line, the line is typed key by key (lower-case
  // letters, digits and blanks), Return sends it.
  void typeLine(std::string_view line) {
    using K = platform::KeyCode;
    // The game screen takes no keys while the map's name shows: Return again
    // until the line opens.
    for (int i = 0; i < 300 && !Game1::cmdprobe::chatShown(); ++i) press(K::Return);
    ASSERT_TRUE(Game1::cmdprobe::chatShown()) << "no chat line";
    for (const char c : line) {
      if (c >= 'a' && c <= 'z') press(static_cast<K>(static_cast<int>(K::A) + (c - 'a')));
      if (c >= '0' && c <= '9') press(static_cast<K>(static_cast<int>(K::Alpha0) + (c - '0')));
      if (c == ' ') press(K::Space);
    }
    ASSERT_EQ(Game1::cmdprobe::chatText(), line);
    press(K::Return);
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
  AutoPlay* play = nullptr;
  std::mutex logMutex;
  std::vector<std::string> log;
};

TEST_F(LocalWorldPlay, BothTabsPlayAsGuestsInTheVillageAndSeeEachOther) {
  playBoth();
  ASSERT_FALSE(HasFatalFailure());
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

// A trip typed in tab 1's chat line to the island crosses every kind of
// link the demo has: an exit to the station, the station keeper's flight to
// the market, the market keeper's to the city and the city guard's
// destination list; the information line says it arrived. The key x then
// opens the travel menu (whose speech box comes from the mod's speaker), and
// after it a trip to a map no route reaches says so on the information line.
TEST_F(LocalWorldPlay, ATripTypedInTheChatLineCrossesExitsNpcsAndAListAndTheMenuLeavesTheInformationLine) {
  playBoth();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(Management::tab, TabType::Tab1);

  typeLine("xmp 5");
  ASSERT_FALSE(HasFatalFailure());
  std::vector<std::string> shown;
  const auto noteShown = [&] {
    const std::string now = Game1::travelprobe::shownInfo();
    if (!now.empty() && (shown.empty() || shown.back() != now)) shown.push_back(now);
  };
  ASSERT_TRUE(framesUntil([&] {
    noteShown();
    return kTab1.mapId() == 5 && Game1::travelprobe::tripTo() == -1 && !shown.empty() &&
           shown.back() == "Destination reached!";
  })) << "map " << kTab1.mapId() << ", trip to " << Game1::travelprobe::tripTo();
  EXPECT_EQ(shown.front(), "Go to: Đảo Rùa");
  for (const char* map : {"enters map 24", "enters map 84", "enters map 19", "enters map 5"}) {
    EXPECT_EQ(linesWith(map), 1) << map;
  }

  // The travel menu: held until the key tick took it.
  engine->injectKey(platform::KeyCode::X, true);
  ASSERT_TRUE(framesUntil([] { return !Game1::travelprobe::menuCaptions().empty(); }, 100)) << "no travel menu";
  engine->injectKey(platform::KeyCode::X, false);
  EXPECT_EQ(Game1::travelprobe::menuCaptions(),
            (std::vector<std::string>{"Villages", "Homes", "Stations", "Far lands", "Settings"}));
  // The right soft key closes it once it has slid into place.
  for (int i = 0; i < 100 && !Game1::travelprobe::menuCaptions().empty(); ++i) press(platform::KeyCode::F2);
  ASSERT_TRUE(Game1::travelprobe::menuCaptions().empty()) << "the menu stays";

  typeLine("xmp 41");
  ASSERT_FALSE(HasFatalFailure());
  shown.clear();
  EXPECT_TRUE(framesUntil([&] {
    noteShown();
    return !shown.empty() && shown.back() == "No possible way was found!";
  }, 1000)) << "shown: " << (shown.empty() ? "nothing" : shown.back());
  EXPECT_EQ(Game1::travelprobe::tripTo(), -1);
  EXPECT_EQ(kTab1.mapId(), 5);
}

}  // namespace
