// Each client instance has its own table of the mod's texts.
#include <gtest/gtest.h>

#include "tests/app/probes/ModProbe.h"

namespace {

TEST(ModTextsTabs, LoadingEnglishInTabTwoLeavesTabOneVietnamese) {
  Game1::modprobe::loadModLanguage(0);
  Game2::modprobe::loadModLanguage(0);
  EXPECT_EQ(Game1::modprobe::modZoneWord(), "khu") << "loaded at initialisation";
  Game2::modprobe::loadModLanguage(1);
  EXPECT_EQ(Game2::modprobe::modZoneWord(), "zone");
  EXPECT_EQ(Game1::modprobe::modZoneWord(), "khu");
  Game2::modprobe::loadModLanguage(0);
}

}  // namespace
