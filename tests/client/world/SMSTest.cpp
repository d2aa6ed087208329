// The message sender's tick: whole seconds on a fake clock.
#include "client/world/SMS.h"

#include <gtest/gtest.h>

#include "tests/support/FakeClock.h"

namespace {
using namespace CLIENT_NS;

// Moves a fake clock by hand and checks that the seconds counter keeps remainders: 999 ms gives 0,
// 1000 gives 1, one late tick at 3500 gives 3, and 4000 gives 4.
TEST(SMSTick, CountsWholeSecondsAndCatchesUpAfterALateTick) {
  testsupport::FakeClock clock;
  SMS::reset();
  SMS::update();
  EXPECT_EQ(SMS::seconds, 0);
  clock.advance(999);
  SMS::update();
  EXPECT_EQ(SMS::seconds, 0);
  clock.advance(1);
  SMS::update();
  EXPECT_EQ(SMS::seconds, 1);
  clock.advance(2500);
  SMS::update();
  EXPECT_EQ(SMS::seconds, 3);
  clock.advance(500);
  SMS::update();
  EXPECT_EQ(SMS::seconds, 4) << "the half second left over counts";
  SMS::reset();
}

}  // namespace
