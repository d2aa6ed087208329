#pragma once
// Both client instances logged in to the scripted world server (127.0.0.1,
// a free port named in the server list's file), one connection each,
// standing on their first map in front of stand-in scenery (four layer
// pictures) and stepped headless, as in tests/app/TwoWorldsTest.cpp. Built
// once per process on first use; every wait is bounded in frames and time (60 s).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Engine.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TestServer.h"

namespace benchsupport {

class TwoTabs {
 public:
  // Logs both tabs in on first use; std::runtime_error when that fails.
  static TwoTabs& get();
  // Ends the instances' engine (before exit).
  static void shutdown();

  platform::Engine& engine() { return *engine_; }
  // The world server of tab index 0 or 1.
  testsupport::GameWorldServer& world(int tab) { return *worlds_.at(static_cast<size_t>(tab)); }
  // Shows tab index 0 or 1, as the switch does.
  void show(int tab);
  // One host frame of one fixed step (0.02 s).
  void hostFrame();
  // The servers answer what the clients sent.
  void serve();
  // Host frames until cond holds (at most maxFrames and 60 s); true when it held.
  bool framesUntil(const std::function<bool()>& cond, int maxFrames = 1500);
  // The world of tab index `tab` shows n other characters (ids from
  // firstId) standing at homeX(i) on the ground row; false when they did
  // not all arrive. removeOthers takes them away again.
  bool addOthers(int tab, int n, int32_t firstId, const std::function<int(int)>& homeX);
  void removeOthers(int tab, int n, int32_t firstId);
  // Log lines written since the process started.
  static int64_t logLines();
  // Characters of the zone of tab index `tab`.
  static int charsInMap(int tab);

  ~TwoTabs();

 private:
  TwoTabs();
  void logIn(int tab);
  void tap(int tab, int x, int y);

  testsupport::TestServer server_{testsupport::TestServer::ListPort{}};
  std::unique_ptr<platform::Engine> engine_;
  std::vector<std::unique_ptr<testsupport::GameWorldServer>> worlds_;
};

// A frame step's length: one fixed step per frame.
constexpr float kFrameSeconds = 0.02f;
// The top of the first map's ground row.
constexpr int kGroundY = 264;

}  // namespace benchsupport
