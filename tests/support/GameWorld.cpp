/*
 * Plays the scripted world's side of one client connection. A step passes on the frames from seen_
 * onwards between two waits for quiet, and run alternates the test's frames with such steps.
 */
#include "tests/support/GameWorld.h"

#include <thread>

namespace testsupport {

void GameWorldServer::step() {
  settle(std::chrono::steady_clock::now() + kSettleLimit);
  const auto frames = client_.frames();
  for (; seen_ < frames.size(); ++seen_) session_.onFrame(frames[seen_]);
  settle(std::chrono::steady_clock::now() + kSettleLimit);
}

bool GameWorldServer::settle(std::chrono::steady_clock::time_point deadline) const {
  if (!quiet_) return true;
  // Quiet is tested before the deadline, so a connection already quiet gives true even when the
  // time is up.
  while (!quiet_(client_)) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  return true;
}

bool GameWorldServer::run(const std::function<void()>& frame, const std::function<bool()>& cond, int maxFrames) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // What the test had the world send before goes into the first frame.
  settle(deadline);
  for (int i = 0; i < maxFrames && !cond(); ++i) {
    if (std::chrono::steady_clock::now() >= deadline) break;
    frame();
    step();
  }
  // Asked again, so a condition met in the last round counts.
  return cond();
}

}  // namespace testsupport
