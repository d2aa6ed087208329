// The Vietnamese typing state is one for the process: a change in one tab's
// menu shows in the other's.
#include <gtest/gtest.h>

#include "platform/VietnameseEngine.h"
#include "tests/app/probes/VietnameseProbe.h"

namespace {

TEST(VietnameseTypingTabs, TabOnesModeChangeShowsInTabTwosMenu) {
  Game1::vnprobe::loadTexts();
  Game2::vnprobe::loadTexts();
  platform::VietnameseEngine::setEnabled(false);
  EXPECT_NE(Game2::vnprobe::modeCaption(), Game2::vnprobe::modeOnCaption());
  Game1::vnprobe::chooseModeItem();
  EXPECT_EQ(Game2::vnprobe::modeCaption(), Game2::vnprobe::modeOnCaption());
  Game2::vnprobe::chooseModeItem();
  EXPECT_NE(Game1::vnprobe::modeCaption(), Game1::vnprobe::modeOnCaption());
  EXPECT_FALSE(platform::VietnameseEngine::enabled());
}

}  // namespace
