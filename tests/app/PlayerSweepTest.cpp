// A player's road through every screen, in each tab while the other one
// plays hidden beside it, against the scripted game world: the mod menu
// opened by its button with every row of every tab pressed, the panel's
// pages opened with their rows pressed, every chat command of the command
// table typed into the chat line and every hotkey pressed. Everything goes
// through the engine's pointer and key events. Each press must show
// something (a screen, a page, a menu, a prompt, a dialog or an info line),
// log no error, and be closed again the way a player closes it. The rows,
// pages and commands come from the instance's own tables, so a new one is
// swept without a change here.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/InstanceRegistry.h"
#include "app/Management.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/Utf8.h"
#include "tests/app/BothInstances.h"
#include "tests/app/probes/InstanceProbe.h"
#include "tests/app/probes/SweepProbe.h"
#include "tests/support/FakeClock.h"
#include "tests/support/GameWorld.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestServer.h"

namespace {

using K = platform::KeyCode;
using sweep::Box;
using testsupport::GameWorldServer;
using testsupport::World;
using Clock = std::chrono::steady_clock;

// What the sweep needs of one instance.
struct Tab {
  const char* name;
  bool (*showsServerList)();
  std::array<int, 4> (*playButton)();
  bool (*onGameScreen)();
  int (*zoom)();
  void (*saveAccount)(const std::string&, const std::string&);
  bool (*onPlainGameScreen)();
  Box (*modMenuButton)();
  std::vector<std::vector<sweep::MenuRow>> (*modMenuTabs)();
  bool (*isAdmin)();
  sweep::Page (*page)(int);
  Box (*softKey)(int);
  std::vector<sweep::Layer> (*layers)();
  void (*markInfo)();
  std::vector<std::string> (*infoSinceMark)();
  std::vector<sweep::Command> (*commands)();
  std::string (*modText)();
  bool (*chatLineShown)();
  std::string (*chatLineText)();
  void (*countMarkers)(bool);
  bool (*sendMarker)();
  int (*markers)();
  void (*cancelWorkers)();
  int (*workersRunning)();
};
#define TWINTAB_SWEEP_TAB(NS)                                                                                  \
  Tab {                                                                                                        \
    #NS, NS::probe::showsServerList, NS::probe::playButton, NS::probe::onGameScreen, NS::probe::zoom,        \
        NS::probe::saveAccount, NS::sweepprobe::onGameScreen, NS::sweepprobe::modMenuButton,                 \
        NS::sweepprobe::modMenuTabs, NS::sweepprobe::isAdmin, NS::sweepprobe::page, NS::sweepprobe::softKey, \
        NS::sweepprobe::layers, NS::sweepprobe::markInfo, NS::sweepprobe::infoSinceMark,                     \
        NS::sweepprobe::commands, NS::sweepprobe::modText, NS::sweepprobe::chatLineShown,                    \
        NS::sweepprobe::chatLineText, NS::sweepprobe::countMarkers, NS::sweepprobe::sendMarker,              \
        NS::sweepprobe::markers,                                                                             \
        NS::sweepprobe::cancelWorkers, NS::sweepprobe::workersRunning                                        \
  }
const Tab kTabs[] = {TWINTAB_SWEEP_TAB(Game1), TWINTAB_SWEEP_TAB(Game2)};

// ---- keys ----

// The key a player types a character with on a standard (US) keyboard, and
// whether Shift is held.
struct Stroke {
  K key;
  bool shift = false;
};
std::optional<Stroke> strokeFor(char32_t c) {
  const auto from = [](K first, char32_t c, char32_t base) {
    return static_cast<K>(static_cast<int>(first) + static_cast<int>(c - base));
  };
  if (c >= U'a' && c <= U'z') return Stroke{from(K::A, c, U'a')};
  if (c >= U'A' && c <= U'Z') return Stroke{from(K::A, c, U'A'), true};
  if (c >= U'0' && c <= U'9') return Stroke{from(K::Alpha0, c, U'0')};
  // The symbols over the top-row digits 0 to 9.
  constexpr std::u32string_view shiftedDigits = U")!@#$%^&*(";
  if (const auto at = shiftedDigits.find(c); at != std::u32string_view::npos) {
    return Stroke{from(K::Alpha0, static_cast<char32_t>(U'0' + at), U'0'), true};
  }
  struct Row {
    K key;
    char32_t plain, shifted;
  };
  static const Row rows[] = {
      {K::Space, U' ', 0},           {K::Minus, U'-', U'_'},     {K::Equals, U'=', U'+'},
      {K::LeftBracket, U'[', U'{'},  {K::RightBracket, U']', U'}'}, {K::Backslash, U'\\', U'|'},
      {K::Semicolon, U';', U':'},    {K::Quote, U'\'', U'"'},     {K::Comma, U',', U'<'},
      {K::Period, U'.', U'>'},       {K::Slash, U'/', U'?'},     {K::BackQuote, U'`', U'~'},
  };
  for (const Row& r : rows) {
    if (r.plain == c) return Stroke{r.key};
    if (r.shifted != 0 && r.shifted == c) return Stroke{r.key, true};
  }
  return std::nullopt;
}

// ---- the chat commands' arguments ----

// The argument text a command gets, by its name without the instance
// prefix; "{zoom}" stands for the tab's zoom level. A command not listed
// gets one plain value per parameter.
const std::map<std::string, std::string> kArguments = {
    {"Mod.Utils.setSpeedRun", "6"},
    {"Mod.Utils.setSpeedGame", "1"},
    {"Mod.Utils.setZoomLevel", "{zoom}"},
    {"Mod.Utils.syncKey", "-1"},
    {"Mod.Utils.changeZone", "1"},
    {"Mod.Utils.FindCharInMap", "nobody"},
    {"Mod.Zivi.ZiviController.start", "39"},
    {"Mod.PickMob.VexaPickMob.SetPickUpLimit", "5"},
    {"Mod.ModMenu.ModMenuMain.ChatAdminCommand", "on"},
    {"Mod.Auto.AutoPean.SetHpThreshold", "30"},
    {"Mod.Auto.AutoPean.SetKiThreshold", "30"},
    {"Mod.R.Strings.LoadLanguage", "1"},
};

// Operations the table offers for calls by full name whose work shows
// nothing a player sees: they answer a value or redo other features' work.
// They must still run without an error and without the line going out as
// chat.
const std::map<std::string, std::string> kRunsWithoutAVisibleResult = {
    {"Mod.Utils.FindCharInMap", "answers the character of that name"},
    {"Mod.Utils.GetLastTimePress", "answers the time of the last key press"},
    {"Mod.Utils.UpdateWaypointChangeMap", "files the map's quick exits again"},
    {"Mod.Utils.CheckBackButtonPress", "the back key: closes what shows, and the chat line it came from has closed"},
    {"Mod.GameEvents.OnInfoMapLoaded", "the map-loaded hook's work, done again"},
};

std::string argumentsOf(const sweep::Command& c, int zoom) {
  if (const auto it = kArguments.find(c.name); it != kArguments.end()) {
    std::string text = it->second;
    if (text == "{zoom}") text = std::to_string(zoom);
    return text;
  }
  std::string out;
  for (const auto& p : c.parameters) out += std::string(out.empty() ? "" : " ") + (p == "text" ? "abc" : "1");
  return out;
}

// An operation whose name says it switches something: run twice, so the
// second run switches it back.
bool isSwitch(const sweep::Command& c) {
  const auto dot = c.name.rfind('.');
  const std::string op = c.name.substr(dot + 1);
  return op.starts_with("Toggle") || op.starts_with("toggle");
}

// ---- the fixture ----

// The requests the client sends by itself, not for a press: a picture the
// first time it draws it, and the game screen's regular report of its moves.
constexpr int kPictureRequest = -67, kMoveCheck = -78;
bool ownRequest(int command) {
  return command == kPictureRequest || command == kMoveCheck || command == testsupport::kMarker;
}

std::string joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const auto& p : parts) out += (out.empty() ? "" : "; ") + p;
  return out;
}

class PlayerSweep : public testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    Management::Reset();
    server.setAutoKey(testsupport::KeySpec{});
    engine = testsupport::makeHeadlessEngine(640, 360);
    registerBothInstances(*engine);
    platform::Time::setFixedDeltaTime(0.02f);
    std::ofstream config(Game1::probe::serverConfigPath());
    config << "Test:127.0.0.1:" << server.port() << ":1\n1\n0\n";
    config.close();
    Game1::probe::chooseServer(0);
    Game2::probe::chooseServer(0);
    // The clocks move with the frames only, so waits for time (the chat
    // line's one line a second, the host's pause between tab switches) do
    // not depend on the machine's speed. The instances' times kept from an
    // earlier test of this process (the last chat line's) were read on that
    // test's clock: this one starts where that one stopped, never behind.
    clock.emplace(std::max(platform::Time::utcMillis(), lastUtc),
                  std::max(platform::Time::steadyMillis(), lastSteady));
  }
  void TearDown() override {
    for (const Tab& t : kTabs) t.cancelWorkers();
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while ((kTabs[0].workersRunning() > 0 || kTabs[1].workersRunning() > 0) && Clock::now() < deadline) frame();
    EXPECT_EQ(kTabs[0].workersRunning() + kTabs[1].workersRunning(), 0) << "workers left running";
    if (counting) tab().countMarkers(false);
    lastUtc = platform::Time::utcMillis();
    lastSteady = platform::Time::steadyMillis();
    clock.reset();
    engine.reset();
    InstanceRegistry::clear();
    platform::Resources::resetRoots();
  }

  const Tab& tab() const { return kTabs[GetParam()]; }

  // One frame of both instances and both worlds; the clock moves with it.
  void frame() {
    clock->advance(20);
    engine->stepFrame(0.02f);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    for (auto& w : worlds) w->step();
  }
  // Frames until cond holds, at most limit of them and 20 seconds.
  bool framesUntil(const std::function<bool()>& cond, int limit = 1500) {
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    for (int i = 0; i < limit && !cond() && Clock::now() < deadline; ++i) frame();
    return cond();
  }

  // The shown tab t from its server list (or login screen) to the first
  // map, on the server's next connection; the world of that connection
  // becomes the tab's.
  void enterWorld(const Tab& t, size_t tabIndex, const Box& button) {
    const size_t connection = connections++;
    ASSERT_TRUE(framesUntil([&] { return server.clientCount() > connection; }))
        << "no connection: " << joinedLayers();
    World w = World::sample();
    w.me.id = static_cast<int32_t>(tabIndex + 1);
    auto world = std::make_unique<GameWorldServer>(server.client(connection), World::sampleData(), w);
    GameWorldServer& live = *world;
    if (worlds.size() <= tabIndex) worlds.resize(tabIndex + 1);
    worlds[tabIndex] = std::move(world);
    if (!button.empty()) tap(button);
    ASSERT_TRUE(framesUntil([&] { return t.onGameScreen() && live.finishLoadMaps() == 1; })) << "no map shown";
  }
  void logIn(const Tab& t, size_t i) {
    t.saveAccount("sweeper" + std::to_string(i + 1), "secret");
    ASSERT_TRUE(framesUntil(t.showsServerList));
    ASSERT_TRUE(framesUntil([&] { return t.playButton()[2] > 0; }));
    const auto b = t.playButton();
    enterWorld(t, i, Box{b[0], b[1], b[2], b[3]});
  }
  // From the login screen (a row that changes the account leaves the
  // world) back into the world: its OK soft key, then the server list's
  // Play button.
  void logInAgain() {
    const Box ok = tab().softKey(1);
    ASSERT_FALSE(ok.empty()) << "the login screen has no OK key";
    tap(ok);
    ASSERT_TRUE(framesUntil([&] { return tab().showsServerList() && tab().playButton()[2] > 0; }, 300))
        << "OK showed no server list: " << joinedLayers();
    const auto b = tab().playButton();
    enterWorld(tab(), static_cast<size_t>(GetParam()), Box{b[0], b[1], b[2], b[3]});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(framesUntil([&] { return tab().onPlainGameScreen() && tab().layers().empty(); }, 600))
        << joinedLayers();
  }

  // Both tabs on the game screen, the tab of the test shown.
  void start() {
    engine->loadSceneAdditive("ZAZU");
    logIn(kTabs[0], 0);
    ASSERT_FALSE(HasFatalFailure());
    testsupport::pressF1(*engine, [&] { frame(); });
    ASSERT_EQ(Management::tab, TabType::Tab2);
    logIn(kTabs[1], 1);
    ASSERT_FALSE(HasFatalFailure());
    if (GetParam() == 0) {
      // The host takes a second switch a quarter of a second after the first.
      const int64_t switched = platform::Time::steadyMillis();
      framesUntil([&] { return platform::Time::steadyMillis() - switched > 300; });
      testsupport::pressF1(*engine, [&] { frame(); });
      ASSERT_TRUE(framesUntil([] { return Management::tab == TabType::Tab1; }, 50)) << "F1 did not go back";
    }
    ASSERT_TRUE(framesUntil([&] { return tab().onPlainGameScreen() && tab().layers().empty(); }, 600))
        << joinedLayers();
    tab().countMarkers(true);
    counting = true;
    log.emplace();
  }

  GameWorldServer& world() { return *worlds[static_cast<size_t>(GetParam())]; }
  size_t framesSent() { return world().client().frames().size(); }
  std::vector<int> commandsSince(size_t n) {
    std::vector<int> out;
    const auto frames = world().client().frames();
    for (size_t i = n; i < frames.size(); ++i) {
      const int c = frames[i].command;
      if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    }
    return out;
  }
  // The requests the client sent for a press since the nth frame, by
  // command.
  std::string requestsSince(size_t n) {
    std::string out;
    for (const int c : commandsSince(n)) {
      if (!ownRequest(c)) out += (out.empty() ? "" : " ") + std::to_string(c);
    }
    return out.empty() ? "" : "request " + out;
  }
  // What a line or key did besides layers and info lines: the requests it
  // sent since the nth frame (a move, a teleport), or the mod's texts in
  // another language than `text`.
  std::function<std::string()> effect(size_t sent, std::string text) {
    return [this, sent, text] {
      if (const std::string now = tab().modText(); now != text) return "mod texts \"" + text + "\" -> \"" + now + "\"";
      return requestsSince(sent);
    };
  }

  // ---- input, in the shown tab's canvas pixels (before the test's tab is
  // shown, the other one's) ----
  platform::Vec2 at(int x, int y) const {
    const int z = kTabs[Management::tab == TabType::Tab1 ? 0 : 1].zoom();
    return {static_cast<float>(x * z + z / 2), static_cast<float>(y * z + z / 2)};
  }
  void tap(int x, int y) {
    engine->injectMouseButton(0, true, at(x, y));
    frame();
    engine->injectMouseButton(0, false, at(x, y));
    frame();
    frame();
  }
  void tap(const Box& b) { tap(b.cx(), b.cy()); }
  void press(K key, bool shift = false) {
    if (shift) engine->injectKey(K::LeftShift, true);
    engine->injectKey(key, true);
    frame();
    engine->injectKey(key, false);
    if (shift) engine->injectKey(K::LeftShift, false);
    frame();
  }
  // A slow drag of the pointer from y0 to y1 at x: a move of a few pixels a
  // frame, so the list follows the finger without a fling.
  void drag(int x, int y0, int y1) {
    engine->injectMouseButton(0, true, at(x, y0));
    frame();
    frame();
    const int step = y1 > y0 ? 3 : -3;
    for (int y = y0; (step > 0 ? y < y1 : y > y1);) {
      y = step > 0 ? std::min(y + step, y1) : std::max(y + step, y1);
      engine->injectMouseMove(at(x, y));
      frame();
    }
    frame();
    engine->injectMouseButton(0, false, at(x, y1));
    frame();
    frame();
  }
  // Types a text the way a quick typist does on a keyboard: the keys of a
  // run of characters that share the Shift key go down in one frame, each
  // press carrying the character it typed, and up in the next.
  void typeText(const std::string& text) {
    const std::u32string chars = platform::utf8::decode(text);
    for (size_t i = 0; i < chars.size();) {
      const auto first = strokeFor(chars[i]);
      ASSERT_TRUE(first) << "no key types " << static_cast<uint32_t>(chars[i]);
      std::vector<K> keys;
      size_t j = i;
      if (first->shift) engine->injectKey(K::LeftShift, true);
      for (; j < chars.size(); ++j) {
        const auto s = strokeFor(chars[j]);
        ASSERT_TRUE(s) << "no key types " << static_cast<uint32_t>(chars[j]);
        if (s->shift != first->shift) break;
        keys.push_back(s->key);
        engine->injectKey(s->key, true);
        engine->injectText(platform::utf8::encode(std::u32string(1, chars[j])));
      }
      frame();
      for (const K k : keys) engine->injectKey(k, false);  // a key typed twice comes up twice
      if (first->shift) engine->injectKey(K::LeftShift, false);
      frame();
      i = j;
    }
  }

  // ---- what shows ----
  std::vector<std::string> layerNames() {
    std::vector<std::string> out;
    for (const auto& l : tab().layers()) out.push_back(l.what);
    return out;
  }
  std::string joinedLayers() { return joined(layerNames()); }

  // What a press showed: the layers over the game screen that were not
  // there before it, and its info lines.
  struct Shown {
    std::vector<std::string> layers, info;
    bool any() const { return !layers.empty() || !info.empty(); }
    std::string text() const {
      std::vector<std::string> all = layers;
      for (const auto& i : info) all.push_back("info \"" + i + "\"");
      return all.empty() ? "nothing" : joined(all);
    }
  };
  Shown shownSince(const std::vector<std::string>& before) {
    Shown s;
    for (const auto& l : layerNames()) {
      if (std::find(before.begin(), before.end(), l) == before.end()) s.layers.push_back(l);
    }
    s.info = tab().infoSinceMark();
    return s;
  }

  // Runs a player's input and waits until it shows something new, at most
  // `limit` frames: a new layer, an info line, or what `change` reports (a
  // row's value, a request the server got). The error lines logged
  // meanwhile fail the test. Returns what it showed, also printed for the
  // coverage list.
  Shown act(const std::string& label, const std::function<void()>& input,
            const std::function<std::string()>& change = {}, int limit = 300) {
    const auto before = layerNames();
    tab().markInfo();
    const size_t logged = log->lines().size();
    const size_t sent = framesSent();
    input();
    Shown s;
    const auto look = [&] {
      s = shownSince(before);
      if (change) {
        if (auto c = change(); !c.empty()) s.layers.push_back(std::move(c));
      }
      return s.any();
    };
    framesUntil(look, limit);
    // What the press asked the world for has been answered, and the answer
    // taken, before what it showed is read.
    flushWorld(sent);
    look();
    const auto lines = log->lines();
    for (size_t i = logged; i < lines.size(); ++i) {
      if (lines[i].level == platform::Log::Level::Error) {
        ADD_FAILURE() << label << ": error line \"" << lines[i].text << "\"";
      }
    }
    std::printf("[sweep] %s %s -> %s\n", tab().name, label.c_str(), s.text().c_str());
    return s;
  }
  // Once every request the client sent has reached the world (its marker
  // has), the world has answered them: when the press sent any since the
  // nth frame, the world's marker follows its answers, and the frames go on
  // until the client has dispatched it. Nothing while the client is not
  // connected (a press that left the world).
  void flushWorld(size_t n) {
    const size_t markersIn = world().client().count(testsupport::kMarker);
    if (!tab().sendMarker()) return;  // the press left the world
    EXPECT_TRUE(world().client().waitForCount(testsupport::kMarker, markersIn + 1)) << "the client's marker never came";
    if (requestsSince(n).empty()) return;
    world().step();
    const int seen = tab().markers();
    world().send(testsupport::kMarker, {});
    EXPECT_TRUE(framesUntil([&] { return tab().markers() > seen; })) << "the world's marker never came";
  }
  // The chat lines the shown tab's world has received.
  size_t chatsHeard() { return world().beans().chats().size(); }
  std::string chatHeard(size_t i) { return world().beans().chats()[i]; }

  // Takes away every layer the way a player does (the topmost first) until
  // keep holds or nothing is left over the game screen.
  void closeAll(const std::string& label, const std::function<bool(const std::vector<sweep::Layer>&)>& keep = {}) {
    const size_t logged = log->lines().size();
    for (int round = 0; round < 12; ++round) {
      const auto layers = tab().layers();
      if (layers.empty() || (keep && keep(layers))) break;
      const auto& top = layers.front();
      if (top.what == "screen LoginScr") {
        logInAgain();
        if (HasFatalFailure()) return;
        continue;
      }
      switch (top.close.kind) {
        case sweep::Close::Kind::Tap: tap(top.close.at); break;
        case sweep::Close::Kind::Key: press(top.close.key); break;
        case sweep::Close::Kind::Wait: break;
      }
      // Until it goes, or the way to close it changed (a menu's tiles have
      // slid in, a button moved): then it is closed that way.
      framesUntil(
          [&] {
            const auto now = tab().layers();
            if (now.size() < layers.size() || (!now.empty() && now.front().what != top.what)) return true;
            const sweep::Close& was = top.close;
            const sweep::Close& is = now.front().close;
            return is.kind != was.kind || is.key != was.key || is.at.x != was.at.x || is.at.y != was.at.y;
          },
          60);
    }
    const auto left = tab().layers();
    if (!keep) {
      EXPECT_TRUE(left.empty()) << label << ": still shown: " << joinedLayers();
    }
    const auto lines = log->lines();
    for (size_t i = logged; i < lines.size(); ++i) {
      if (lines[i].level == platform::Log::Level::Error) {
        ADD_FAILURE() << label << " (closing): error line \"" << lines[i].text << "\"";
      }
    }
  }

  // The workers a press started are retired and gone.
  void awaitWorkers(const std::string& label) {
    if (tab().workersRunning() == 0) return;
    tab().cancelWorkers();
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (tab().workersRunning() > 0 && Clock::now() < deadline) frame();
    EXPECT_EQ(tab().workersRunning(), 0) << label << ": its workers did not end";
  }

  // ---- the mod menu ----
  void openModMenu() {
    if (tab().page(1).modMenu && tab().page(1).ready) return;
    closeAll("before the mod menu");
    ASSERT_TRUE(framesUntil([&] { return !tab().modMenuButton().empty(); }, 100)) << "no mod menu button";
    tap(tab().modMenuButton());
    ASSERT_TRUE(framesUntil([&] { return tab().page(1).modMenu && tab().page(1).ready; }, 100))
        << "the button opened no mod menu: " << joinedLayers();
  }
  void selectTab(int slot, int index) {
    auto p = tab().page(slot);
    ASSERT_LT(static_cast<size_t>(index), p.tabs.size());
    if (p.tab != index) tap(p.tabs[static_cast<size_t>(index)]);
    ASSERT_TRUE(framesUntil([&] { return tab().page(slot).tab == index; }, 30)) << "tab " << index << " not chosen";
  }
  // The row's box once the list shows it whole: the list is dragged until
  // it does.
  Box rowBox(int slot, int row) {
    for (int i = 0; i < 20; ++i) {
      const auto p = tab().page(slot);
      const int top = p.list.y + row * p.itemHeight - p.scroll;
      if (top >= p.list.y && top + p.itemHeight <= p.list.y + p.list.h) {
        return {p.list.x + 20, top + 2, std::min(p.list.w - 40, 80), p.itemHeight - 4};
      }
      // Drag by what is missing, a little more, at least past a tap's slop.
      const int missing = top < p.list.y ? top - p.list.y : top + p.itemHeight - (p.list.y + p.list.h);
      const int by = (missing > 0 ? 1 : -1) * std::clamp(std::abs(missing) + 8, 24, p.list.h / 2);
      const int x = p.list.x + p.list.w / 2;
      const int from = by > 0 ? p.list.y + p.list.h - 10 : p.list.y + 10;
      drag(x, from, from - by);
      framesUntil([&] { return !tab().page(slot).scrolling; }, 100);
    }
    ADD_FAILURE() << "row " << row << " never came into view";
    return {};
  }
  // The row tapped and run.
  void tapRow(int slot, int row) {
    const Box b = rowBox(slot, row);
    if (b.empty()) return;
    tap(b);
  }

  void sweepModMenuTab(size_t t);
  void sweepCommands(size_t half);

  // ---- chat lines ----
  void say(const std::string& line) {
    // The chat line takes one line a second.
    clock->advance(1100);
    if (!tab().chatLineShown()) press(K::Return);
    ASSERT_TRUE(framesUntil(tab().chatLineShown, 50)) << "no chat line";
    typeText(line);
    ASSERT_EQ(tab().chatLineText(), line) << "the keys typed another line";
    press(K::Return);
  }

  testsupport::TestServer server{testsupport::TestServer::ListPort{}};
  std::unique_ptr<platform::Engine> engine;
  std::vector<std::unique_ptr<GameWorldServer>> worlds;
  std::optional<testsupport::FakeClock> clock;
  std::optional<testsupport::LogCapture> log;
  size_t connections = 0;
  bool counting = false;  // the tab counts markers
  // Where the last test's clock stopped.
  static inline int64_t lastUtc = 0, lastSteady = 0;
};

// ---- the mod menu's rows ----

// What an action row opens, by its id: the start of what it shows. An
// action row not listed must show something.
const std::map<std::string, std::string> kActionShows = {
    {"OpenMercenaryMenu", "server chat \"bot\""},  // the server answers with its menu
    {"OpenZiviMenu", "menu ["},
    {"OpenPickMobMenu", "menu ["},
    {"OpenTeleportMenu", "menu ["},
    {"OpenCustomBackgroundMenu", "menu ["},
    {"OpenIntroMenu", "menu ["},
    {"OpenVietnameseInputMenu", "menu ["},
    {"CustomTouchControls", "touch-button editor"},
    {"GetGameData", "menu ["},
};

// Every row of one tab of the mod menu, opened by the menu's button and
// pressed where the page draws it. A switch is pressed twice and a choice
// through all its choices, so each ends as it was; a number row's prompt and
// whatever an action row opens are closed again.
void PlayerSweep::sweepModMenuTab(size_t t) {
  openModMenu();
  ASSERT_FALSE(HasFatalFailure());
  const auto tabs = tab().modMenuTabs();
  ASSERT_EQ(tabs.size(), tab().page(1).tabs.size()) << "one list per tab";
  ASSERT_LT(t, tabs.size());
  ASSERT_FALSE(tabs[t].empty());
  for (size_t r = 0; r < tabs[t].size(); ++r) {
    const sweep::MenuRow& row = tabs[t][r];
    const std::string label =
        "mod menu tab " + std::to_string(t) + " row " + std::to_string(r) + " \"" + row.title + "\" (" + row.id + ")";
    SCOPED_TRACE(label);
    const int presses = row.disabled ? 1 : row.choices > 0 ? row.choices : row.number ? 1 : t == 0 ? 2 : 1;
    for (int n = 0; n < presses; ++n) {
      openModMenu();
      ASSERT_FALSE(HasFatalFailure());
      selectTab(1, static_cast<int>(t));
      ASSERT_FALSE(HasFatalFailure());
      const std::string value = tab().modMenuTabs()[t][r].value;
      const size_t chats = chatsHeard();
      const auto change = [&]() -> std::string {
        if (chatsHeard() > chats) return "server chat \"" + chatHeard(chats) + "\"";
        const auto tabsNow = tab().modMenuTabs();
        if (t >= tabsNow.size() || r >= tabsNow[t].size()) return "";
        const std::string now = tabsNow[t][r].value;
        return now == value ? "" : "row value \"" + value + "\" -> \"" + now + "\"";
      };
      const Shown s = act(label + (presses > 1 ? " press " + std::to_string(n + 1) : ""),
                          [&] { tapRow(1, static_cast<int>(r)); }, change);
      EXPECT_TRUE(s.any()) << label << " showed nothing";
      if (row.number && !row.disabled) {
        EXPECT_TRUE(tab().page(1).prompt) << label << ": no prompt";
      }
      if (const auto it = kActionShows.find(row.id); it != kActionShows.end() && !row.disabled) {
        EXPECT_TRUE(s.text().starts_with(it->second)) << label << " showed " << s.text();
      }
      closeAll(label, [](const std::vector<sweep::Layer>& l) { return l.size() == 1 && l[0].what == "mod menu page"; });
      awaitWorkers(label);
    }
  }
  closeAll("the mod menu");
}

TEST_P(PlayerSweep, EverySwitchOfTheModMenuSaysItsNewState) {
  start();
  ASSERT_FALSE(HasFatalFailure());
  sweepModMenuTab(0);
}

TEST_P(PlayerSweep, EveryNumberAndChoiceOfTheModMenuAsksOrShowsItsNewValue) {
  start();
  ASSERT_FALSE(HasFatalFailure());
  sweepModMenuTab(1);
}

TEST_P(PlayerSweep, EveryActionOfTheModMenuOpensWhatItNames) {
  start();
  ASSERT_FALSE(HasFatalFailure());
  sweepModMenuTab(2);
}

// The developer tab shows once the administrator command is typed.
TEST_P(PlayerSweep, EveryDeveloperActionOfTheModMenuOpensWhatItNames) {
  start();
  ASSERT_FALSE(HasFatalFailure());
  std::string keyword;
  for (const auto& c : tab().commands()) {
    if (c.name == "Mod.ModMenu.ModMenuMain.ChatAdminCommand" && !c.keywords.empty()) keyword = c.keywords[0];
  }
  ASSERT_FALSE(keyword.empty());
  act("chat \"" + keyword + " on\"", [&] { say(keyword + " on"); });
  ASSERT_TRUE(tab().isAdmin());
  closeAll("the administrator command");
  sweepModMenuTab(3);
}

// ---- the panel's pages ----

// The main page of the panel, opened by the game screen's menu key, with
// every tab and every row; a row that opens another page of the panel has
// that page's rows pressed too, then the page is left by its close button.
// A row shows something, changes its own text (pressed again, it changes
// back), or asks the server (the scripted world leaves some requests
// unanswered); only a row with nothing in it (an empty bag slot) may do
// nothing.
TEST_P(PlayerSweep, EveryPageOfThePanelOpensAndItsRowsShowWhatTheyName) {
  start();
  ASSERT_FALSE(HasFatalFailure());
  const auto mainPage = [](const std::vector<sweep::Layer>& l) { return l.size() == 1 && l[0].what == "main panel page 0"; };
  const auto openMain = [&] {
    if (mainPage(tab().layers()) && tab().page(0).ready) return;
    closeAll("before the panel");
    const Box menuKey = tab().softKey(0);
    ASSERT_FALSE(menuKey.empty()) << "the game screen has no menu key";
    tap(menuKey);
    ASSERT_TRUE(framesUntil([&] { return tab().page(0).ready && tab().page(0).type == 0; }, 100))
        << "the menu key opened no panel: " << joinedLayers();
  };
  // One row of the shown page pressed; again when it changed its text.
  const auto pressRow = [&](const std::string& label, int r) {
    const auto once = [&](const std::string& name) {
      const auto before = tab().page(0);
      const size_t sent = framesSent();
      const auto change = [&]() -> std::string {
        const auto now = tab().page(0);
        const auto i = static_cast<size_t>(r);
        if (now.type == before.type && i < now.rowTexts.size() && i < before.rowTexts.size() &&
            now.rowTexts[i] != before.rowTexts[i]) {
          return "row text \"" + before.rowTexts[i] + "\" -> \"" + now.rowTexts[i] + "\"";
        }
        return requestsSince(sent);
      };
      const bool blank = static_cast<size_t>(r) < before.blank.size() && before.blank[static_cast<size_t>(r)];
      // A row with nothing in it is given less time to show nothing.
      const Shown s = act(name, [&] { tapRow(0, r); }, change, blank ? 30 : 300);
      if (!blank) {
        EXPECT_TRUE(s.any()) << name << " showed nothing";
      }
      return s;
    };
    if (once(label).text().starts_with("row text")) once(label + " again");
  };
  openMain();
  ASSERT_FALSE(HasFatalFailure());
  const size_t tabs = tab().page(0).tabs.size();
  ASSERT_GT(tabs, 0u);
  for (size_t t = 0; t < tabs; ++t) {
    openMain();
    ASSERT_FALSE(HasFatalFailure());
    selectTab(0, static_cast<int>(t));
    ASSERT_FALSE(HasFatalFailure());
    const int rows = tab().page(0).rows;
    for (int r = 0; r < rows; ++r) {
      const std::string label = "panel tab " + std::to_string(t) + " row " + std::to_string(r);
      SCOPED_TRACE(label);
      openMain();
      ASSERT_FALSE(HasFatalFailure());
      selectTab(0, static_cast<int>(t));
      ASSERT_FALSE(HasFatalFailure());
      pressRow(label, r);
      const auto sub = tab().page(0);
      if (sub.shown && sub.type != 0) {
        // Another page of the panel: its rows, then back.
        ASSERT_TRUE(framesUntil([&] { return tab().page(0).ready; }, 100));
        const int type = sub.type;
        const auto onSub = [type, this](const std::vector<sweep::Layer>&) {
          return tab().page(0).shown && tab().page(0).type == type && tab().layers().size() == 1;
        };
        for (int rr = 0; rr < tab().page(0).rows; ++rr) {
          const std::string subLabel = label + " page " + std::to_string(type) + " row " + std::to_string(rr);
          SCOPED_TRACE(subLabel);
          pressRow(subLabel, rr);
          closeAll(subLabel, onSub);
          awaitWorkers(subLabel);
          ASSERT_FALSE(HasFatalFailure());
          if (!onSub(tab().layers())) break;  // the row left the page
        }
      }
      closeAll(label, mainPage);
      awaitWorkers(label);
      ASSERT_FALSE(HasFatalFailure());
    }
  }
  closeAll("the panel");
}

// ---- chat commands ----

// What a typed line or a pressed key did besides its layers and info lines:
// the requests it sent (a move, a teleport) and a change of the mod's texts.
// Every operation of the command table, by each of its chat keywords (or by
// its full name when it has none) with a sensible argument, typed into the
// chat line; one that switches something is typed twice. The line is the
// mod's: it never goes to the server as chat. The table is swept in two
// halves, a test each.
void PlayerSweep::sweepCommands(size_t half) {
  const auto commands = tab().commands();
  ASSERT_FALSE(commands.empty());
  const size_t mid = commands.size() / 2;
  for (size_t i = half == 0 ? 0 : mid; i < (half == 0 ? mid : commands.size()); ++i) {
    const sweep::Command& c = commands[i];
    std::vector<std::string> calls = c.keywords;
    if (calls.empty()) calls.push_back(c.fullName);
    const std::string args = argumentsOf(c, tab().zoom());
    const auto quiet = kRunsWithoutAVisibleResult.find(c.name);
    for (const auto& call : calls) {
      const std::string line = args.empty() ? call : call + " " + args;
      const std::string label = "chat \"" + line + "\" (" + c.name + ")";
      SCOPED_TRACE(label);
      for (int n = 0; n < (isSwitch(c) ? 2 : 1); ++n) {
        const size_t chats = chatsHeard();
        // A quiet one is given less time to show nothing.
        const Shown s = act(label, [&] { say(line); }, effect(framesSent(), tab().modText()),
                            quiet == kRunsWithoutAVisibleResult.end() ? 300 : 20);
        ASSERT_FALSE(HasFatalFailure());
        // A line the mod did not take stays in the chat line: that shows the
        // chat line, not the command's work.
        ASSERT_FALSE(tab().chatLineShown() && tab().chatLineText() == line) << label << " stayed in the chat line";
        if (quiet == kRunsWithoutAVisibleResult.end()) {
          EXPECT_TRUE(s.any()) << label << " showed nothing";
        } else {
          std::printf("[sweep] %s %s: shows nothing by design: %s\n", tab().name, label.c_str(), quiet->second.c_str());
        }
        EXPECT_EQ(chatsHeard(), chats) << label << " went to the server as chat";
        closeAll(label);
        awaitWorkers(label);
      }
    }
  }
}

TEST_P(PlayerSweep, EveryChatCommandOfTheTablesFirstHalfRunsAndShowsSomething) {
  start();
  ASSERT_FALSE(HasFatalFailure());
  sweepCommands(0);
}

TEST_P(PlayerSweep, EveryChatCommandOfTheTablesSecondHalfRunsAndShowsSomething) {
  start();
  ASSERT_FALSE(HasFatalFailure());
  sweepCommands(1);
}

// ---- hotkeys ----

// Every hotkey of the command table, pressed on the game screen: it runs
// its operation instead of opening the chat line with its character.
TEST_P(PlayerSweep, EveryHotkeyRunsItsCommandAndShowsSomething) {
  start();
  ASSERT_FALSE(HasFatalFailure());
  int pressed = 0;
  for (const auto& c : tab().commands()) {
    if (c.hotkey.empty()) continue;
    const std::u32string key = platform::utf8::decode(c.hotkey);
    const std::string label = "hotkey '" + c.hotkey + "' (" + c.name + ")";
    ASSERT_EQ(key.size(), 1u) << label;
    ASSERT_TRUE(strokeFor(key[0])) << label << ": no key types it";
    SCOPED_TRACE(label);
    for (int n = 0; n < (isSwitch(c) ? 2 : 1); ++n) {
      const Shown s = act(label, [&] { typeText(c.hotkey); }, effect(framesSent(), tab().modText()));
      EXPECT_TRUE(s.any()) << label << " showed nothing";
      EXPECT_FALSE(tab().chatLineShown() && tab().chatLineText() == c.hotkey) << label << " opened the chat line";
      closeAll(label);
      awaitWorkers(label);
    }
    ++pressed;
  }
  EXPECT_GT(pressed, 0);
}

INSTANTIATE_TEST_SUITE_P(BothTabs, PlayerSweep, testing::Values(0, 1),
                         [](const testing::TestParamInfo<int>& i) { return i.param == 0 ? "Tab1" : "Tab2"; });

}  // namespace
