#include "platform/Regex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/GameError.h"

using platform::Regex;
using Groups = std::vector<std::string_view>;

TEST(RegexTest, GroupsOfAWholeLineMatch) {
  const Regex r("^(([A-Za-z0-9.]+)\\.([A-Za-z0-9]+))(.*)$");
  const auto m = r.match("Game2.Mod.Utils.FindCharInMap Abc Def");
  ASSERT_TRUE(m);
  EXPECT_EQ(*m, (Groups{"Game2.Mod.Utils.FindCharInMap Abc Def", "Game2.Mod.Utils.FindCharInMap",
                        "Game2.Mod.Utils", "FindCharInMap", " Abc Def"}));
  EXPECT_FALSE(r.match("hello"));
  EXPECT_FALSE(r.match(" a.b"));
}

TEST(RegexTest, CaseAndUnsetGroups) {
  EXPECT_TRUE(Regex("^(?:ad|adhp)(\\d+)$", {.ignoreCase = true}).match("ADHP50"));
  EXPECT_FALSE(Regex("^(?:ad|adhp)(\\d+)$").match("ADHP50"));
  const auto m = Regex("^(a)|(b)$").match("a");
  ASSERT_TRUE(m);
  EXPECT_EQ(*m, (Groups{"a", "a", ""}));
  EXPECT_THROW(Regex("(unclosed"), GameError);
}
