#pragma once
// A fresh instance run by its main object in a headless engine, with a
// scripted server the client's server list can name.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <thread>

#include "app/InstanceRegistry.h"
#include "app/Management.h"
#include "client/core/GameCanvas.h"
#include "client/ui/Command.h"
#include "client/ui/mGraphics.h"
#include "client/world/ServerListScreen.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Renderer.h"
#include "platform/Time.h"
#include "tests/support/FakeClock.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/TestServer.h"

namespace road {

using namespace CLIENT_NS;
using namespace std::chrono_literals;

class RoadFixture : public testing::Test {
 protected:
  void SetUp() override {
    Management::Reset();
    server.setAutoKey(testsupport::KeySpec{});
    engine = testsupport::makeHeadlessEngine(640, 360);
    InstanceRegistry::set(TabType::Tab1, &Game1::clientInstance());
    InstanceRegistry::registerScenes(*engine);
    platform::Time::setFixedDeltaTime(0.02f);
  }
  void TearDown() override {
    engine.reset();
    InstanceRegistry::clear();
    clock.reset();
  }
  // One frame; the connect and receive threads get a moment between frames.
  // On the test's clock (useTestClock) the frame moves it on by its length.
  void frame() {
    if (clock) clock->advance(kFrameMs);
    engine->stepFrame(0.02f);
    std::this_thread::sleep_for(1ms);
  }
  // From now on the instance's clocks are the test's, moved by the frames
  // and by hand (clock->advance).
  void useTestClock() { clock.emplace(platform::Time::utcMillis(), platform::Time::steadyMillis()); }
  template <class Cond>
  bool framesUntil(Cond cond, int limit = 400) {
    for (int i = 0; i < limit && !cond(); ++i) frame();
    return cond();
  }
  uint32_t pixel(int x, int y) {
    const int z = mGraphics::zoomLevel;
    return engine->renderer().readPixel(x * z, y * z);
  }
  static bool nearWhite(uint32_t p) { return (p & 0xF0F0F0u) == 0xF0F0F0u; }
  static bool black(uint32_t p) { return (p & 0xFFFFFFu) == 0; }
  // Logical pixels of the rectangle that are not black.
  int painted(int x, int y, int w, int h) {
    int n = 0;
    for (int j = y; j < y + h; ++j) {
      for (int i = x; i < x + w; ++i) n += black(pixel(i, j)) ? 0 : 1;
    }
    return n;
  }
  // Logical pixels of the rectangle that are neither black nor near white.
  int inked(int x, int y, int w, int h) {
    int n = 0;
    for (int j = y; j < y + h; ++j) {
      for (int i = x; i < x + w; ++i) n += black(pixel(i, j)) || nearWhite(pixel(i, j)) ? 0 : 1;
    }
    return n;
  }
  void tap(int x, int y) {
    const int z = mGraphics::zoomLevel;
    const platform::Vec2 at{static_cast<float>(x * z), static_cast<float>(y * z)};
    engine->injectMouseButton(0, true, at);
    frame();
    engine->injectMouseButton(0, false, at);
    frame();
    frame();
  }
  void tap(const Command& c) { tap(c.x + c.w / 2, c.y + c.h / 2); }
  // Presses and releases a key, a frame after each.
  void press(platform::KeyCode key) {
    engine->injectKey(key, true);
    frame();
    engine->injectKey(key, false);
    frame();
  }
  // Types lower-case letters and digits key by key.
  void type(std::string_view text) {
    using K = platform::KeyCode;
    for (const char c : text) {
      if (c >= 'a' && c <= 'z') press(static_cast<K>(static_cast<int>(K::A) + (c - 'a')));
      if (c >= '0' && c <= '9') press(static_cast<K>(static_cast<int>(K::Alpha0) + (c - '0')));
    }
  }
  // Types printable ASCII key by key as a standard (US) keyboard reports it:
  // Shift held for the characters on a key's upper half, each key's press
  // with the character it typed, then its release, a frame after each.
  void keyboard(std::string_view text) {
    using K = platform::KeyCode;
    const auto on = [](K first, char c, char from) { return static_cast<K>(static_cast<int>(first) + (c - from)); };
    const auto strokeOf = [&](char c) -> std::pair<K, bool> {
      if (c >= 'a' && c <= 'z') return {on(K::A, c, 'a'), false};
      if (c >= 'A' && c <= 'Z') return {on(K::A, c, 'A'), true};
      if (c >= '0' && c <= '9') return {on(K::Alpha0, c, '0'), false};
      constexpr std::string_view shiftedDigits = ")!@#$%^&*(";
      if (const auto at = shiftedDigits.find(c); at != std::string_view::npos) {
        return {on(K::Alpha0, static_cast<char>('0' + at), '0'), true};
      }
      constexpr std::pair<char, K> plain[] = {{' ', K::Space},  {'-', K::Minus},        {'=', K::Equals},
                                              {'[', K::LeftBracket}, {']', K::RightBracket}, {'\\', K::Backslash},
                                              {';', K::Semicolon},   {'\'', K::Quote},        {',', K::Comma},
                                              {'.', K::Period},      {'/', K::Slash},          {'`', K::BackQuote}};
      constexpr std::string_view shifted = " _+{}|:\"<>?~";
      for (size_t i = 0; i < std::size(plain); ++i) {
        if (plain[i].first == c) return {plain[i].second, false};
        if (i > 0 && shifted[i] == c) return {plain[i].second, true};
      }
      ADD_FAILURE() << "no key types '" << c << "'";
      return {K::None, false};
    };
    for (const char c : text) {
      const auto [key, shift] = strokeOf(c);
      if (key == K::None) return;
      if (shift) {
        engine->injectKey(K::LeftShift, true);
        frame();
      }
      engine->injectKey(key, true);
      engine->injectText(std::string(1, c));
      frame();
      engine->injectKey(key, false);
      if (shift) engine->injectKey(K::LeftShift, false);
      frame();
    }
  }
  static std::shared_ptr<Command> button(int action) {
    for (const auto& c : GameCanvas::serverScreen->cmd) {
      if (c->idAction == action) return c;
    }
    return nullptr;
  }

  static constexpr int64_t kFrameMs = 20;

  testsupport::TestServer server{testsupport::TestServer::ListPort{}};
  std::unique_ptr<platform::Engine> engine;
  std::optional<testsupport::FakeClock> clock;
};

}  // namespace road
