/*
 * Builds one shared pair of logged-in clients and steps them against scripted world servers, so
 * that a benchmark starts with both tabs on their map. The first get() runs the constructor, which
 * sets up log sink, scenery, engine and scenes, logs tab 0 in, switches with F1 and logs tab 1 in.
 * Waiting goes through framesUntil(), which alternates a host frame with serve(), so clients and
 * servers take turns. A set-up step that fails throws out of get().
 */
#include "benchmarks/TwoTabs.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "app/InstanceRegistry.h"
#include "app/Management.h"
#include "benchmarks/probes/BenchProbe.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "tests/app/probes/InstanceProbe.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/StandinScenery.h"

namespace benchsupport {
namespace {

using testsupport::GameWorldServer;
using testsupport::World;

// One instance's probes as function pointers, so that logIn() and tap() are written once and pick
// Game1 or Game2 by index.
struct Tab {
  bool (*showsServerList)();
  std::array<int, 4> (*playButton)();
  bool (*onGameScreen)();
  int (*zoom)();
  void (*saveAccount)(const std::string&, const std::string&);
};
const std::array<Tab, 2> kTabs{
    Tab{Game1::probe::showsServerList, Game1::probe::playButton, Game1::probe::onGameScreen, Game1::probe::zoom,
        Game1::probe::saveAccount},
    Tab{Game2::probe::showsServerList, Game2::probe::playButton, Game2::probe::onGameScreen, Game2::probe::zoom,
        Game2::probe::saveAccount}};

// Generous, so that the set-up also completes under valgrind.
constexpr auto kWaitLimit = std::chrono::seconds(60);

// Counted up by the log sink and never set back, so a benchmark compares two readings of
// logLines().
std::atomic<int64_t> lines{0};
// Assigned after the constructor has returned, so a failed set-up leaves it empty and the next
// get() tries again.
std::unique_ptr<TwoTabs> shared;

void require(bool ok, const std::string& what) {
  if (!ok) throw std::runtime_error("benchmark set-up: " + what);
}

}  // namespace

TwoTabs& TwoTabs::get() {
  if (!shared) shared.reset(new TwoTabs());
  return *shared;
}

void TwoTabs::shutdown() { shared.reset(); }

int64_t TwoTabs::logLines() { return lines.load(); }

TwoTabs::TwoTabs() {
  // The clients' log lines are counted, not printed.
  platform::Log::setSink([](platform::Log::Level, std::string_view) { ++lines; });
  Management::Reset();
  testsupport::addStandinScenery(std::filesystem::path(std::getenv("TWINTAB_HOME")) / "scenery");
  server_.setAutoKey(testsupport::KeySpec{});
  engine_ = testsupport::makeHeadlessEngine(1024, 600);
  InstanceRegistry::set(TabType::Tab1, &Game1::clientInstance());
  InstanceRegistry::set(TabType::Tab2, &Game2::clientInstance());
  InstanceRegistry::registerScenes(*engine_);
  platform::Time::setFixedDeltaTime(kFrameSeconds);
  {
    // The inner scope closes the stream, so the server line is written out before the probes
    // choose server 0.
    std::ofstream config(Game1::probe::serverConfigPath());
    config << "Test:127.0.0.1:" << server_.port() << ":1\n1\n0\n";
  }
  Game1::probe::chooseServer(0);
  Game2::probe::chooseServer(0);
  engine_->loadSceneAdditive("ZAZU");
  logIn(0);
  // F1: the second tab starts and logs in; the first goes on hidden.
  engine_->injectKey(platform::KeyCode::F1, true);
  // The press and the release each get a frame of their own.
  hostFrame();
  engine_->injectKey(platform::KeyCode::F1, false);
  hostFrame();
  require(Management::tab == TabType::Tab2, "the switch to tab 2");
  // Tab 0 has to log in first: logIn() takes the server's client by tab index and appends its
  // world, so worlds_ is in tab order.
  logIn(1);
  require(kTabs[0].onGameScreen() && kTabs[1].onGameScreen(), "both tabs on their map");
}

TwoTabs::~TwoTabs() {
  // The engine goes while the instances are still registered, and the sink last, so lines logged
  // during the teardown are still counted.
  engine_.reset();
  InstanceRegistry::clear();
  platform::Log::setSink({});
}

void TwoTabs::show(int tab) { Management::ChangeTab(tab); }

void TwoTabs::hostFrame() { engine_->stepFrame(kFrameSeconds); }

void TwoTabs::serve() {
  for (auto& w : worlds_) w->step();
}

// Tests cond before each frame, so a condition that already holds costs no frame. It is asked once
// more at the end, so it must bear repeated calls.
bool TwoTabs::framesUntil(const std::function<bool()>& cond, int maxFrames) {
  const auto deadline = std::chrono::steady_clock::now() + kWaitLimit;
  for (int i = 0; i < maxFrames && !cond() && std::chrono::steady_clock::now() < deadline; ++i) {
    hostFrame();
    // Leaves the bytes a moment to cross the connection before the servers look for them.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    serve();
  }
  return cond();
}

int TwoTabs::charsInMap(int tab) { return tab == 0 ? Game1::bench::charsInMap() : Game2::bench::charsInMap(); }

bool TwoTabs::addOthers(int tab, int n, int32_t firstId, const std::function<int(int)>& homeX) {
  const int before = charsInMap(tab);
  for (int i = 0; i < n; ++i) {
    testsupport::PlayerSpec p;
    p.id = firstId + i;
    p.name = "other" + std::to_string(i);
    p.x = homeX(i);
    p.y = kGroundY;
    world(tab).addPlayer(p);
  }
  // The count must match exactly: with 3 characters before and n = 5 it waits for 8.
  return framesUntil([&] { return charsInMap(tab) == before + n; });
}

void TwoTabs::removeOthers(int tab, int n, int32_t firstId) {
  const int before = charsInMap(tab);
  for (int i = 0; i < n; ++i) world(tab).removePlayer(firstId + i);
  framesUntil([&] { return charsInMap(tab) <= before - n; });
}

// Takes x and y in the client's own units and scales them to host pixels: at zoom 2 the point
// (100, 50) is injected at (200, 100).
void TwoTabs::tap(int tab, int x, int y) {
  const int z = kTabs[static_cast<size_t>(tab)].zoom();
  const platform::Vec2 at{static_cast<float>(x * z), static_cast<float>(y * z)};
  engine_->injectMouseButton(0, true, at);
  // A condition that never holds makes framesUntil() run a fixed number of frames, here one with
  // the button down.
  framesUntil([] { return false; }, 1);
  engine_->injectMouseButton(0, false, at);
  framesUntil([] { return false; }, 2);
}

void TwoTabs::logIn(int tab) {
  const Tab& t = kTabs[static_cast<size_t>(tab)];
  const auto i = static_cast<size_t>(tab);
  t.saveAccount("tester" + std::to_string(i + 1), "secret");
  require(framesUntil(t.showsServerList), "server list of tab " + std::to_string(tab + 1));
  // Waits for the total of connections: one for tab 0, two for tab 1.
  require(server_.waitForClients(i + 1, kWaitLimit), "connection of tab " + std::to_string(tab + 1));
  World w = World::sample();
  w.me.id = static_cast<int32_t>(i + 1);
  worlds_.push_back(std::make_unique<GameWorldServer>(server_.client(i), World::sampleData(), w));
  // A width above 0 tells that the button has been laid out; before that there is no centre to
  // tap.
  require(framesUntil([&] { return t.playButton()[2] > 0; }), "play button of tab " + std::to_string(tab + 1));
  const auto b = t.playButton();
  tap(tab, b[0] + b[2] / 2, b[1] + b[3] / 2);
  GameWorldServer& world = *worlds_.back();
  require(framesUntil([&] { return t.onGameScreen() && world.finishLoadMaps() == 1; }),
          "map entry of tab " + std::to_string(tab + 1));
}

}  // namespace benchsupport
