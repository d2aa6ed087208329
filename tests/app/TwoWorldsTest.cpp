// Both client instances logged in to the scripted game world side by side:
// the hidden one keeps receiving and applying the server's moves, and the
// shown one's frame is read back with its character and map.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/InstanceRegistry.h"
#include "app/Management.h"
#include "platform/Engine.h"
#include "platform/Regex.h"
#include "platform/Renderer.h"
#include "platform/Time.h"
#include "tests/app/BothInstances.h"
#include "tests/app/probes/AutoChatProbe.h"
#include "tests/app/probes/CommandProbe.h"
#include "tests/app/probes/InstanceProbe.h"
#include "tests/app/probes/PickMobProbe.h"
#include "tests/support/Colour.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FileBytes.h"
#include "tests/support/GameWorld.h"
#include "platform/Resources.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Memory.h"
#include "tests/support/Pictures.h"
#include "tests/support/StandinScenery.h"
#include "tests/support/TestServer.h"

namespace {

using testsupport::GameWorldServer;
using testsupport::near;
using testsupport::World;

constexpr uint32_t kGrass = 0x4C9A3C, kBodyA = 0xD03030;

// Drawn colours are blended: within this of the expected one per channel.
constexpr int kBlend = 6;

// What the test needs of one instance, through its probes.
struct Tab {
  bool (*showsServerList)();
  std::array<int, 4> (*playButton)();
  bool (*onGameScreen)();
  int (*mapId)();
  int (*myX)();
  int (*myY)();
  int (*charX)(int);
  int (*cameraX)();
  int (*cameraY)();
  int (*zoom)();
  void (*saveAccount)(const std::string&, const std::string&);
};
#define TWINTAB_TAB(NS)                                                                                          \
  Tab {                                                                                                          \
    NS::probe::showsServerList, NS::probe::playButton, NS::probe::onGameScreen, NS::probe::mapId,               \
        NS::probe::myX, NS::probe::myY, NS::probe::charX, NS::probe::cameraX, NS::probe::cameraY, NS::probe::zoom, \
        NS::probe::saveAccount                                                                                   \
  }
const Tab kTab1 = TWINTAB_TAB(Game1);
const Tab kTab2 = TWINTAB_TAB(Game2);

class TwoWorlds : public testing::Test {
 protected:
  void SetUp() override {
    Management::Reset();
    server.setAutoKey(testsupport::KeySpec{});
    engine = testsupport::makeHeadlessEngine(640, 360);
    registerBothInstances(*engine);
    platform::Time::setFixedDeltaTime(0.02f);
    std::ofstream config(Game1::probe::serverConfigPath());
    config << "Test:127.0.0.1:" << server.port() << ":1\n1\n0\n";
    // Both start on the file's server, never trying the built-in list's port.
    Game1::probe::chooseServer(0);
    Game2::probe::chooseServer(0);
  }
  void TearDown() override {
    engine.reset();
    InstanceRegistry::clear();
    platform::Resources::resetRoots();
  }
  // On the test's clock (once clock is set) a frame moves it on by its length.
  void frame() {
    if (clock) clock->advance(kFrameMs);
    engine->stepFrame(0.02f);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    for (auto& w : worlds) w->step();
  }
  bool framesUntil(const std::function<bool()>& cond, int limit = 1500) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (int i = 0; i < limit && !cond() && std::chrono::steady_clock::now() < deadline; ++i) frame();
    return cond();
  }
  void tap(const Tab& tab, int x, int y) {
    const int z = tab.zoom();
    const platform::Vec2 at{static_cast<float>(x * z), static_cast<float>(y * z)};
    engine->injectMouseButton(0, true, at);
    frame();
    engine->injectMouseButton(0, false, at);
    frame();
    frame();
  }
  // The shown tab from its server list to its first map, on connection i.
  void logIn(const Tab& tab, size_t i, World w = World::sample()) {
    tab.saveAccount("tester" + std::to_string(i + 1), "secret");
    ASSERT_TRUE(framesUntil(tab.showsServerList));
    ASSERT_TRUE(server.waitForClients(i + 1));
    w.me.id = static_cast<int32_t>(i + 1);
    worlds.push_back(std::make_unique<GameWorldServer>(server.client(i), World::sampleData(), w));
    // The connection is quiet once both instances' ends of it are.
    worlds.back()->quietWhen([](const testsupport::TestServer::Client& c) {
      return Game1::probe::connectionQuiet(c) && Game2::probe::connectionQuiet(c);
    });
    ASSERT_TRUE(framesUntil([&] { return tab.playButton()[2] > 0; }));
    const auto b = tab.playButton();
    tap(tab, b[0] + b[2] / 2, b[1] + b[3] / 2);
    GameWorldServer& world = *worlds.back();
    ASSERT_TRUE(framesUntil([&] { return tab.onGameScreen() && world.finishLoadMaps() == 1; }));
  }
  // Tab 1 logs in on connection 0; F1: the second tab starts, reaches its
  // own server list and logs in on connection 1, the first goes on in the
  // background. Tab 2 is shown.
  void logInBoth(const World& w = World::sample()) {
    engine->loadSceneAdditive("ZAZU");
    logIn(kTab1, 0, w);
    ASSERT_FALSE(HasFatalFailure());
    testsupport::pressF1(*engine, [&] { frame(); });
    ASSERT_EQ(Management::tab, TabType::Tab2);
    logIn(kTab2, 1, w);
  }
  uint32_t mapPixel(const Tab& tab, int x, int y) {
    const int z = tab.zoom();
    return engine->renderer().readPixel((x - tab.cameraX()) * z, (y - tab.cameraY()) * z) & 0xFFFFFF;
  }

  testsupport::TestServer server{testsupport::TestServer::ListPort{}};
  std::unique_ptr<platform::Engine> engine;
  std::vector<std::unique_ptr<GameWorldServer>> worlds;
  static constexpr int64_t kFrameMs = 20;
  std::optional<testsupport::FakeClock> clock;
};

TEST_F(TwoWorlds, BothLogInSideBySideAndTheHiddenOneStillAppliesMoves) {
  logInBoth();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(kTab1.onGameScreen());
  EXPECT_EQ(server.clientCount(), 2u) << "one connection each";

  // The hidden tab's world adds a character and moves it.
  GameWorldServer& hidden = *worlds[0];
  testsupport::PlayerSpec bulma;
  bulma.id = 7;
  bulma.name = "Bulma";
  bulma.x = 260;
  bulma.y = 264;
  hidden.addPlayer(bulma);
  ASSERT_TRUE(framesUntil([] { return kTab1.charX(7) == 260; }));
  hidden.movePlayer(7, 330, 264);
  ASSERT_TRUE(framesUntil([] { return kTab1.charX(7) == 330; }, 300)) << "at " << kTab1.charX(7);
  EXPECT_EQ(kTab2.charX(7), -1) << "the other zone has no such character";
  ASSERT_EQ(Management::tab, TabType::Tab2);

  // The shown tab's frame, read back: its own character on the grass.
  frame();
  const int x = kTab2.myX(), y = kTab2.myY();
  EXPECT_EQ(y, 264);
  EXPECT_TRUE(near(mapPixel(kTab2, x, y - 12), kBodyA, kBlend)) << std::hex << mapPixel(kTab2, x, y - 12);
  const int gx = (x / 24 + 2) * 24 + 12;  // the middle of a grass tile, off its border
  EXPECT_TRUE(near(mapPixel(kTab2, gx, 276), kGrass, kBlend)) << std::hex << mapPixel(kTab2, gx, 276);
}

// ---- chat lines naming the other tab's operations ----

// A chat line of the shown tab 2 naming tab 1's run-speed command runs it in
// tab 1 only; one naming tab 2's own runs it there.
TEST_F(TwoWorlds, AFullNameWithTheOtherPrefixActsOnTheOtherTabOnly) {
  logInBoth();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(Game1::cmdprobe::runSpeed(), 4);
  ASSERT_EQ(Game2::cmdprobe::runSpeed(), 4);
  // Both instances go on on the test's clock.
  clock.emplace(platform::Time::utcMillis(), platform::Time::steadyMillis());

  // A line for the other tab runs in that tab's next frame: this waits
  // until both tabs have run what was queued to them so far.
  auto queuesRan = [&] {
    const auto ran1 = Game1::cmdprobe::queueRan(), ran2 = Game2::cmdprobe::queueRan();
    return framesUntil([&] { return ran1() && ran2(); }, 50);
  };
  auto say = [&](const std::string& line) {
    // The chat line takes one line a second.
    clock->advance(1100);
    auto pressReturn = [&] {
      for (const bool down : {true, false}) {
        engine->injectKey(platform::KeyCode::Return, down);
        frame();
      }
    };
    if (!Game2::cmdprobe::chatShown()) pressReturn();
    ASSERT_TRUE(framesUntil(Game2::cmdprobe::chatShown, 50)) << "no chat line";
    Game2::cmdprobe::fillChat(line);
    pressReturn();
    ASSERT_TRUE(framesUntil([] { return Game2::cmdprobe::chatText().empty(); }, 50)) << "not sent";
    ASSERT_TRUE(queuesRan());
  };
  say("Game1.Mod.Utils.setSpeedRun 8");
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Game1::cmdprobe::runSpeed(), 8);
  EXPECT_EQ(Game2::cmdprobe::runSpeed(), 4);
  EXPECT_EQ(Game1::cmdprobe::lastInfo(), "Running speed: 8") << "tab 1's info line confirms it";
  EXPECT_NE(Game2::cmdprobe::lastInfo(), "Running speed: 8");

  say("game2.mod.utils.setspeedrun 6");
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Game1::cmdprobe::runSpeed(), 8);
  EXPECT_EQ(Game2::cmdprobe::runSpeed(), 6);
  EXPECT_EQ(Game2::cmdprobe::lastInfo(), "Running speed: 6");

  // Each tab lists its own operations.
  EXPECT_EQ(Game1::cmdprobe::firstChatFullName(), "Game1.Mod.Boss.ToggleBoss");
  EXPECT_EQ(Game2::cmdprobe::firstChatFullName(), "Game2.Mod.Boss.ToggleBoss");
  struct Case {
    bool fromTab2;
    std::string line;
    bool consumed;
    int speed1, speed2;  // the run speeds after it
  };
  const Case cases[] = {
      {true, "Game2.Mod.Utils.setSpeedRun 5", true, 8, 5},
      {true, "Game1.Mod.Utils.setSpeedRun 3", true, 3, 5},
      {true, "GAME1.MOD.UTILS.SETSPEEDRUN 2", true, 2, 5},
      {true, "Game1.Mod.Utils.setSpeedRun 8 9", false, 2, 5},  // one argument text, no number
      {true, "Game1.Mod.Utils.setSpeedRunX 1", false, 2, 5},
      {true, "Game1.Mod.Nowhere.setSpeedRun 1", false, 2, 5},
      {false, "Game2.Mod.Utils.setSpeedRun 7", true, 2, 7},
      {false, "s9", true, 9, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const bool consumed =
        c.fromTab2 ? Game2::cmdprobe::handleChatText(c.line) : Game1::cmdprobe::handleChatText(c.line);
    EXPECT_EQ(consumed, c.consumed);
    ASSERT_TRUE(queuesRan());
    EXPECT_EQ(Game1::cmdprobe::runSpeed(), c.speed1);
    EXPECT_EQ(Game2::cmdprobe::runSpeed(), c.speed2);
  }
}

// The renderer replaces pixels for opaque fills, pictures and the frame's
// copy instead of blending them; the shown frame of the world (scenery
// layers over the sky, the map, sixteen characters with their names and
// bars, the displays) is the same pixel for pixel as the one drawn blending
// every draw, as the renderer once did.
TEST_F(TwoWorlds, TheShownFrameIsTheSameWhetherOpaqueDrawsBlendOrNot) {
  testsupport::addStandinScenery(std::filesystem::path(std::getenv("TWINTAB_HOME")) / "scenery");
  engine->loadSceneAdditive("ZAZU");
  logIn(kTab1, 0);
  ASSERT_FALSE(HasFatalFailure());
  for (int i = 0; i < 16; ++i) {
    testsupport::PlayerSpec p;
    p.id = 100 + i;
    p.name = "other" + std::to_string(i);
    p.x = 40 + i * 17;
    p.y = 264;
    worlds[0]->addPlayer(p);
  }
  ASSERT_TRUE(framesUntil([] { return kTab1.charX(115) == 40 + 15 * 17; }));
  for (int i = 0; i < 10; ++i) frame();

  platform::Renderer& r = engine->renderer();
  const platform::Rect all{0, 0, r.outputWidth(), r.outputHeight()};
  auto paint = [&](bool blendAlways) {
    r.setBlendAlways(blendAlways);
    r.beginFrame();
    Game1::probe::repaint();
    auto pixels = r.readPixels(all);
    r.endFrame();
    r.setBlendAlways(false);
    return pixels;
  };
  const auto direct = paint(false);
  ASSERT_EQ(direct.size(), static_cast<size_t>(all.w) * static_cast<size_t>(all.h));
  ASSERT_EQ(paint(false), direct) << "a repaint alone changes nothing";
  std::set<uint32_t> colours(direct.begin(), direct.end());
  EXPECT_GT(colours.size(), 40u) << "scenery, map and characters are on the frame";

  const auto blended = paint(true);
  ASSERT_EQ(blended.size(), direct.size());
  size_t differing = 0, first = direct.size();
  for (size_t i = 0; i < direct.size(); ++i) {
    if (direct[i] == blended[i]) continue;
    if (differing++ == 0) first = i;
  }
  EXPECT_EQ(differing, 0u) << "first at x " << first % static_cast<size_t>(all.w) << ", y "
                           << first / static_cast<size_t>(all.w) << std::hex << ": " << direct[first] << " against "
                           << blended[first];
}

// The scenery behind the world is shown from the renderer's copy while it
// draws the same as in the frame before. A run of frames, standing, after
// the camera moved and while a scenery layer drifts, is the same pixel for
// pixel with the copy as without it, and the copy was used.
TEST_F(TwoWorlds, TheShownFrameIsTheSameWithTheSceneryCopiedOrDrawnAgain) {
  testsupport::addStandinScenery(std::filesystem::path(std::getenv("TWINTAB_HOME")) / "scenery");
  engine->loadSceneAdditive("ZAZU");
  logIn(kTab1, 0);
  ASSERT_FALSE(HasFatalFailure());
  for (int i = 0; i < 10; ++i) frame();

  platform::Renderer& r = engine->renderer();
  const platform::Rect all{0, 0, r.outputWidth(), r.outputHeight()};
  const int camera = kTab1.cameraX();
  struct State {
    int cameraDx;
    int driftAt;  // the near layer's drift; 0: still
  };
  const std::vector<State> run = {{0, 0}, {0, 0}, {0, 0}, {37, 0}, {37, 0}, {37, 0}, {90, 0},
                                  {90, 5}, {90, 9}, {90, 13}, {90, 0}, {90, 0}, {0, 0}, {0, 0}};
  constexpr int kNearLayer = 0, kDriftSpeed = 2;  // the near layer moves a pixel for two
  auto frames = [&](bool cached) {
    r.setLayerCache(cached);
    std::vector<std::vector<uint32_t>> out;
    for (const State& s : run) {
      Game1::probe::setCameraX(camera + s.cameraDx);
      Game1::probe::driftScenery(kNearLayer, s.driftAt, s.driftAt == 0 ? 0 : kDriftSpeed);
      r.beginFrame();
      Game1::probe::repaint();
      out.push_back(r.readPixels(all));
      r.endFrame();
    }
    Game1::probe::setCameraX(camera);
    Game1::probe::driftScenery(kNearLayer, 0, 0);
    r.setLayerCache(true);
    return out;
  };
  const uint64_t before = r.cachedLayersShown();
  const auto copied = frames(true);
  // The second and later frames of each still stretch: standing, moved
  // twice, after the drift (the drifting frames differ one from the next).
  EXPECT_EQ(r.cachedLayersShown() - before, 2u + 2u + 0u + 1u + 1u);
  const auto drawn = frames(false);
  ASSERT_EQ(copied.size(), drawn.size());
  for (size_t f = 0; f < run.size(); ++f) {
    ASSERT_EQ(copied[f].size(), static_cast<size_t>(all.w) * static_cast<size_t>(all.h)) << "frame " << f;
    size_t differing = 0, first = 0;
    for (size_t i = 0; i < copied[f].size(); ++i) {
      if (copied[f][i] == drawn[f][i]) continue;
      if (differing++ == 0) first = i;
    }
    EXPECT_EQ(differing, 0u) << "frame " << f << ", first at x " << first % static_cast<size_t>(all.w) << ", y "
                             << first / static_cast<size_t>(all.w) << std::hex << ": " << copied[f][first]
                             << " against " << drawn[f][first];
  }
  EXPECT_NE(copied[3], copied[0]) << "the camera's move shows";
  EXPECT_NE(copied[8], copied[7]) << "the drift shows";
}

}  // namespace

// ---- auto-fight in both tabs at once ----

// Each tab, typed on, kills the nearer monster of its own zone, picks up its
// own drop and turns to the other monster, the hidden tab as well as the shown.
TEST_F(TwoWorlds, AutoFightRunsInBothTabsSideBySide) {
  World w = World::sample();
  w.fight = scripted::FightSpec{60, 0, "Bạn nhặt được vật phẩm"};
  scripted::MobSpec far, near;
  far.x = 700;
  near.x = 260;
  far.y = near.y = 264;
  w.maps[0].mobs = {far, near};
  Game1::pickprobe::reset();
  Game2::pickprobe::reset();
  logInBoth(w);
  ASSERT_FALSE(HasFatalFailure());
  const int bag1 = Game1::pickprobe::bagItems(), bag2 = Game2::pickprobe::bagItems();
  for (const auto handle : {&Game1::cmdprobe::handleChatText, &Game2::cmdprobe::handleChatText}) {
    ASSERT_TRUE(handle("ts"));
    ASSERT_TRUE(handle("anhat"));
  }
  const auto fightFrame = [&] {
    Game1::pickprobe::update();
    Game2::pickprobe::update();
    frame();
  };
  const auto done = [&] {
    return Game1::pickprobe::bagItems() > bag1 && Game2::pickprobe::bagItems() > bag2 &&
           Game1::pickprobe::focusedMob() == 0 && Game2::pickprobe::focusedMob() == 0;
  };
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  for (int i = 0; i < 3000 && !done() && std::chrono::steady_clock::now() < deadline; ++i) fightFrame();
  EXPECT_TRUE(done()) << Game1::pickprobe::bagItems() << " " << Game2::pickprobe::bagItems() << " "
                      << Game1::pickprobe::focusedMob() << " " << Game2::pickprobe::focusedMob();
  Game1::pickprobe::reset();
  Game2::pickprobe::reset();
}

// ---- the automatic chat of both tabs ----

// The shared file's line goes out from both tabs, marked, each tab at the
// delay it holds.
TEST_F(TwoWorlds, AutomaticChatSendsTheSharedLineFromBothTabsAtTheirOwnDelays) {
  logInBoth();
  ASSERT_FALSE(HasFatalFailure());
  std::ofstream(Game1::chatprobe::filePath(), std::ios::binary) << "rao vặt\n6500\n";
  constexpr int kDelays[] = {300, 700};
  Game1::chatprobe::setDelay(kDelays[0]);
  Game2::chatprobe::setDelay(kDelays[1]);
  struct Stop {
    ~Stop() {
      EXPECT_TRUE(Game1::chatprobe::stop());
      EXPECT_TRUE(Game2::chatprobe::stop());
    }
  } stop;
  Game1::chatprobe::switchOn();
  Game2::chatprobe::switchOn();

  // When each world read each tab's lines.
  using Clock = std::chrono::steady_clock;
  std::array<std::vector<Clock::time_point>, 2> seen;
  const auto deadline = Clock::now() + std::chrono::seconds(20);
  while (seen[1].size() < 4 && Clock::now() < deadline) {
    frame();
    for (size_t i = 0; i < 2; ++i) {
      while (worlds[i]->beans().chats().size() > seen[i].size()) seen[i].push_back(Clock::now());
    }
  }
  ASSERT_GE(seen[1].size(), 4u);
  ASSERT_GE(seen[0].size(), 5u);
  const platform::Regex marked("^pzk[1-9][0-9]: rao vặt$");
  for (size_t i = 0; i < 2; ++i) {
    for (const auto& line : worlds[i]->beans().chats()) EXPECT_TRUE(marked.match(line)) << line;
    const auto span = std::chrono::duration_cast<std::chrono::milliseconds>(seen[i].back() - seen[i].front());
    const auto gap = span.count() / static_cast<int64_t>(seen[i].size() - 1);
    EXPECT_GE(gap, kDelays[i] - 40) << "tab " << i + 1;
    EXPECT_LE(gap, kDelays[i] + 250) << "tab " << i + 1;
  }
}

// ---- pictures made to freeze or exhaust the client ----

// Both worlds send the pictures that froze the client or crashed it as icons
// and background items, then a fine icon, then a character stepping in. Both
// tabs show the character within 2 s of the first picture, the process grows
// by less than 400 MB, and each tab decodes the fine icon and none of the
// others, saying so once for each.
TEST_F(TwoWorlds, PictureBombsFromBothWorldsLeaveBothTabsAnswering) {
  using scripted::Bytes;
  using P = scripted::PayloadWriter;
  namespace cmd = scripted::worldcmd;
  logInBoth();
  ASSERT_FALSE(HasFatalFailure());
  std::vector<Bytes> bombs;
  for (const char* name : {"png-small-slow.png", "gif-dropped-first-block.gif", "gif-decoder-bad-free.gif"}) {
    bombs.push_back(testsupport::readFile(std::string(TWINTAB_FUZZ_REGRESSIONS) + "/image/" + name));
    ASSERT_FALSE(bombs.back().empty()) << name;
  }
  const Bytes fine = testsupport::encodedPicture(testsupport::PictureFormat::Png, 256, 256);
  constexpr int kFineIcon = 99;
  testsupport::PlayerSpec walker;
  walker.id = 7;
  walker.name = "Walker";
  walker.x = 260;
  walker.y = 264;

  testsupport::LogCapture log;
  const int64_t before = testsupport::residentBytes();
  const auto start = std::chrono::steady_clock::now();
  for (auto& world : worlds) {
    for (size_t i = 0; i < bombs.size(); ++i) {
      world->send(cmd::REQUEST_ICON, P().i32(static_cast<int32_t>(i)).array(bombs[i]).bytes());
      world->send(cmd::BACKGROUND_TEMPLATE, P().i16(static_cast<int>(i)).array(bombs[i]).bytes());
    }
    world->send(cmd::REQUEST_ICON, P().i32(kFineIcon).array(fine).bytes());
    world->addPlayer(walker);
  }
  ASSERT_TRUE(framesUntil([] { return kTab1.charX(7) == 260 && kTab2.charX(7) == 260; }));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << "a tab answered late";
  ASSERT_TRUE(framesUntil([] { return Game1::probe::iconDecoded(kFineIcon) && Game2::probe::iconDecoded(kFineIcon); }));
  EXPECT_LT(testsupport::peakResidentBytes() - before, int64_t{400} << 20);

  const auto lines = log.lines();
  for (size_t i = 0; i < bombs.size(); ++i) {
    SCOPED_TRACE(i);
    const int id = static_cast<int>(i);
    EXPECT_FALSE(Game1::probe::iconDecoded(id));
    EXPECT_FALSE(Game2::probe::iconDecoded(id));
    const std::string said = "picture icon " + std::to_string(i) + " ";
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [&](const auto& l) { return l.text.find(said) != std::string::npos; }),
              2)
        << log.all();
  }
}
