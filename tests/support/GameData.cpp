/*
 * Hands each recorded client frame to the scripted server once, in order.
 */
#include "tests/support/GameData.h"

namespace testsupport {

bool GameDataServer::step() {
  const auto frames = client_.frames();
  for (; seen_ < frames.size(); ++seen_) server_.onFrame(frames[seen_]);
  return server_.ready();
}

}  // namespace testsupport
