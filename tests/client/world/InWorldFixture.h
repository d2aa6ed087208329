#pragma once
// The client's main road to the game screen against the scripted game world
// (tools/world): the instance starts, the server list's Play logs in and the
// world's first map is shown. A test then plays frames with the world
// answering (run) and sends the client whatever else it scripts.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/core/Rms.h"
#include "client/ui/InfoDlg.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "platform/Input.h"
#include "tests/client/support/Flush.h"
#include "tests/client/support/Quiet.h"
#include "tests/client/world/RoadFixture.h"
#include "tests/support/GameWorld.h"

namespace road {

class InWorldFixture : public RoadFixture {
 protected:
  void SetUp() override {
    RoadFixture::SetUp();
    std::ofstream config(Rms::serverConfigPath());
    config << "Test:127.0.0.1:" << server.port() << ":1\n1\n0\n";
    config.close();
    Rms::saveRMSString("acc", "tester");
    Rms::saveRMSString("pass", "secret");
  }

  // Start to the game screen in this world: the server list's Play logs in,
  // the world answers, and the first map is shown.
  void enterWorld(testsupport::World w = testsupport::World::sample(),
                  testsupport::GameData data = testsupport::World::sampleData()) {
    engine->loadSceneAdditive("ZAZU");
    ASSERT_TRUE(
        framesUntil([] { return GameCanvas::serverScreen && GameCanvas::currentScreen == GameCanvas::serverScreen; }));
    ASSERT_TRUE(server.waitForClients(1));
    world = std::make_unique<testsupport::GameWorldServer>(server.client(0), std::move(data), std::move(w));
    world->quietWhen(testsupport::connectionQuiet);
    ASSERT_TRUE(run([] { return RoadFixture::button(3) != nullptr; }));
    const auto play = button(3);
    tap(*play);
    ASSERT_TRUE(run([this] { return world->loggedIn(); })) << "no login request";
    ASSERT_TRUE(run([this] { return onGameScreen() && world->finishLoadMaps() == 1; })) << "the map was not shown";
  }
  bool run(const std::function<bool()>& cond, int maxFrames = 1500) {
    return world ? world->run([this] { frame(); }, cond, maxFrames) : framesUntil(cond, maxFrames);
  }
  // Waits until what the client queued has reached the world and what the
  // world sent has reached the client.
  void settled() { EXPECT_TRUE(world->settle(std::chrono::steady_clock::now() + std::chrono::seconds(10))); }
  static bool onGameScreen() { return GameScr::instance && GameCanvas::currentScreen == GameScr::instance; }
  static Char& me() { return *Char::myCharz(); }
  // A map pixel of the last frame.
  uint32_t mapPixel(int x, int y) { return pixel(x - GameScr::cmx, y - GameScr::cmy) & 0xFFFFFF; }
  void hold(platform::KeyCode key, bool down) {
    engine->injectKey(key, down);
    frame();
  }
  // A key pressed and let go, a frame each.
  void press(platform::KeyCode key) {
    hold(key, true);
    hold(key, false);
  }
  // A character key typed on the game screen: once the screen takes keys
  // (the map's name box has gone), held until its key tick took the typed
  // character (the tick runs less often than frames), then let go.
  void typeKey(platform::KeyCode key) {
    EXPECT_TRUE(run([] { return !InfoDlg::isShow; }, 300)) << "the name box stays";
    engine->injectKey(key, true);
    EXPECT_TRUE(run([] { return GameCanvas::keyAsciiPress != 0; }, 20)) << "the key typed nothing";
    EXPECT_TRUE(run([] { return GameCanvas::keyAsciiPress == 0; }, 20)) << "nothing took the typed key";
    hold(key, false);
  }
  void type(std::initializer_list<platform::KeyCode> keys) {
    for (const auto k : keys) press(k);
  }
  // The frames of this command the client sent so far.
  std::vector<testsupport::WireFrame> sent(int8_t command) {
    std::vector<testsupport::WireFrame> out;
    for (const auto& f : world->client().frames()) {
      if (f.command == command) out.push_back(f);
    }
    return out;
  }
  // Everything the client sent from the `seen`th frame on, once all it
  // queued has arrived (the flush's markers left out).
  std::vector<testsupport::WireFrame> sentSince(size_t seen) {
    EXPECT_TRUE(testsupport::flush(world->client()));
    std::vector<testsupport::WireFrame> out;
    const auto frames = world->client().frames();
    for (size_t i = seen; i < frames.size(); ++i) {
      if (frames[i].command != testsupport::kMarker) out.push_back(frames[i]);
    }
    return out;
  }
  // The frame of this command that follows the `seen` ones already sent.
  std::optional<testsupport::WireFrame> nextSent(int8_t command, size_t seen) {
    if (!run([&] { return sent(command).size() > seen; }, 300)) return std::nullopt;
    return sent(command)[seen];
  }

  std::unique_ptr<testsupport::GameWorldServer> world;
};

}  // namespace road
