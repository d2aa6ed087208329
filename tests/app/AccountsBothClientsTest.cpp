// Both clients keep their own account list over the one shared file: what
// one adds survives the other's later save, which carries its own snapshot,
// and a password one sealed opens in the other.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/app/probes/AccountProbe.h"
#include "tests/app/probes/ModProbe.h"

namespace {

using List = std::vector<std::string>;

TEST(AccountsBothClients, OneAddsTheOtherPausesAndTheFileKeepsBoth) {
  std::error_code ec;
  std::filesystem::remove_all(Game1::modprobe::settingsFolder(), ec);
  Game1::accountprobe::start();
  Game1::accountprobe::addAndSave("u1", "pw1");
  Game2::accountprobe::start();
  ASSERT_EQ(Game2::accountprobe::accounts(), (List{"u1/pw1/unknown"})) << "one key for both clients";

  Game2::accountprobe::snapshot("u1", "Hero");
  Game1::accountprobe::addAndSave("u2", "pw2");
  Game2::accountprobe::pause();
  EXPECT_EQ(Game2::accountprobe::accounts(), (List{"u1/pw1/Hero", "u2/pw2/unknown"}));

  Game1::accountprobe::start();
  EXPECT_EQ(Game1::accountprobe::accounts(), (List{"u1/pw1/Hero", "u2/pw2/unknown"})) << "what the file holds";
  Game1::accountprobe::reset();
  Game2::accountprobe::reset();
}

}  // namespace
