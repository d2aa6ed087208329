#include <gtest/gtest.h>

#include <cstdint>

#include "platform/Renderer.h"
#include "tests/app/probes/CooldownProbe.h"
#include "tests/support/HeadlessEngine.h"

namespace {

// Each client keeps its own cooldown image: the second client's start does
// not take the first one's away, and both draw in the same frame.
TEST(CooldownBothClients, BothDrawInOneFrame) {
  auto engine = testsupport::makeHeadlessEngine(64, 32);
  platform::Renderer& renderer = engine->renderer();
  renderer.beginFrame();
  renderer.clear({0, 0, 0, 255});
  Game1::cooldownprobe::start();
  Game2::cooldownprobe::start();
  Game1::cooldownprobe::drawFull(16, 16, 22);
  Game2::cooldownprobe::drawFull(48, 16, 22);
  constexpr uint32_t kWhite = 0xffffffffu;
  EXPECT_EQ(renderer.readPixel(16, 16), kWhite) << "the first client's box";
  EXPECT_EQ(renderer.readPixel(48, 16), kWhite) << "the second client's box";
  EXPECT_EQ(renderer.readPixel(32, 16), 0xff000000u) << "nothing between them";

  // Without its image a client draws nothing, and the other still draws.
  Game1::cooldownprobe::forget();
  renderer.clear({0, 0, 0, 255});
  Game1::cooldownprobe::drawFull(16, 16, 22);
  Game2::cooldownprobe::drawFull(48, 16, 22);
  EXPECT_EQ(renderer.readPixel(16, 16), 0xff000000u);
  EXPECT_EQ(renderer.readPixel(48, 16), kWhite);
  Game2::cooldownprobe::forget();
}

}  // namespace
