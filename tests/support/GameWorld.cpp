#include "tests/support/GameWorld.h"

namespace testsupport {

void GameWorldServer::step() {
  const auto frames = client_.frames();
  for (; seen_ < frames.size(); ++seen_) session_.onFrame(frames[seen_]);
}

bool GameWorldServer::run(const std::function<void()>& frame, const std::function<bool()>& cond, int maxFrames) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  for (int i = 0; i < maxFrames && !cond(); ++i) {
    if (std::chrono::steady_clock::now() >= deadline) break;
    frame();
    step();
  }
  return cond();
}

}  // namespace testsupport
