// The mod's settings files are one set for both client instances.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/app/probes/MenuSettingsProbe.h"
#include "tests/app/probes/ModProbe.h"

namespace {

// Runs the settings code of Game1 and Game2 in one process and checks that both work on the same
// files. What one saves the other loads, and a second save under the same name replaces the first:
// intro_volume goes from 80 to 35 for both. The menus differ in that each holds its own speed in
// memory, which a save writes out and initialising reads back.
TEST(SharedSettings, EachInstanceReadsWhatTheOtherSavedLastWriterWins) {
  EXPECT_EQ(Game1::modprobe::settingsFolder(), Game2::modprobe::settingsFolder());
  Game2::modprobe::saveNumber("intro_volume", 80);
  Game2::modprobe::saveText("teleport_list_127.0.0.1_14445", "[1,2]");
  EXPECT_EQ(Game1::modprobe::loadNumber("intro_volume"), 80);
  EXPECT_EQ(Game1::modprobe::loadText("teleport_list_127.0.0.1_14445"), "[1,2]");
  Game1::modprobe::saveNumber("intro_volume", 35);
  EXPECT_EQ(Game2::modprobe::loadNumber("intro_volume"), 35);
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(Game1::modprobe::settingsFolder()) / "intro_volume"))
      << "no tab suffix";
}

TEST(SharedSettings, TheMenuSavedLastDecidesAndTheOtherTabSeesItWhenItsMenuInitialisesAgain) {
  Game1::menusettingsprobe::initialise();
  Game2::menusettingsprobe::initialise();
  Game1::menusettingsprobe::setCharSpeed(9);
  Game2::menusettingsprobe::setCharSpeed(12);
  // The order decides the result: 9 is written first, then 12 over it.
  Game1::menusettingsprobe::save();
  Game2::menusettingsprobe::save();
  EXPECT_EQ(Game1::menusettingsprobe::charSpeed(), 9) << "a save elsewhere changes nothing here";
  Game1::menusettingsprobe::initialise();
  EXPECT_EQ(Game1::menusettingsprobe::charSpeed(), 12) << "the later save wins";
  EXPECT_EQ(Game2::menusettingsprobe::charSpeed(), 12);
  Game1::menusettingsprobe::forget();
  Game2::menusettingsprobe::forget();
}

}  // namespace
