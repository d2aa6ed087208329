/*
 * Exercises the regex wrapper through both ways of building a pattern and both ways of running
 * one. The constructor throws GameError for a bad pattern, while compile hands back either a regex
 * or an error with message and offset. A subject that does not match gives no groups; a match that
 * breaks off is a failure, which search flags and match throws.
 */
#include "platform/Regex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/GameError.h"

using platform::Regex;
using Groups = std::vector<std::string_view>;

TEST(RegexTest, GroupsOfAWholeLineMatch) {
  // The greedy second group takes in dots and gives back only the last one, so the third group is
  // "FindCharInMap", ended by the space.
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
  // A group that took no part keeps its place as an empty text, so group numbers stay fixed.
  EXPECT_EQ(*m, (Groups{"a", "a", ""}));
  EXPECT_THROW(Regex("(unclosed"), GameError);
}

TEST(RegexTest, CompileReportsWhyAPatternFails) {
  const auto bad = Regex::compile("ab(c", {});
  ASSERT_TRUE(std::holds_alternative<Regex::CompileError>(bad));
  EXPECT_EQ(std::get<Regex::CompileError>(bad).message, "missing closing parenthesis");
  // The offset is the end of the four-character pattern, not the parenthesis at 2.
  EXPECT_EQ(std::get<Regex::CompileError>(bad).offset, 4u);
  EXPECT_TRUE(std::holds_alternative<Regex::CompileError>(Regex::compile("\xff", {.utf = true})));
  EXPECT_TRUE(std::holds_alternative<Regex>(Regex::compile("\xff", {})));
}

// A match reaching its limit fails instead of running on: search says so,
// match raises.
TEST(RegexTest, AMatchLimitEndsARunawayMatch) {
  // Nested repeats can split 4000 letters in exponentially many ways, and the final "b" makes them
  // all fail.
  const std::string subject = std::string(4000, 'a') + "b";
  const Regex limited("^(a+)+$", {.matchLimit = 100000});
  const auto found = limited.search(subject);
  EXPECT_TRUE(found.failed);
  EXPECT_FALSE(found.groups);
  EXPECT_THROW(limited.match(subject), GameError);
  // Too short to reach the limit: a plain mismatch is not a failure.
  EXPECT_FALSE(limited.search("aaab").failed);
  EXPECT_TRUE(limited.search("aaa").groups);

  const Regex utf("(.)", {.utf = true});
  EXPECT_TRUE(utf.search("\xc3").failed) << "a subject that is not UTF-8";
  EXPECT_EQ(utf.search("ắ").groups->at(1), "ắ");
}

// In utf mode no match can end inside a character, so the pieces a search
// cuts are UTF-8 again and may be searched without the check.
TEST(RegexTest, UtfMatchesEndBetweenCharacters) {
  // \C takes a single code unit, which could cut a character in two.
  EXPECT_TRUE(std::holds_alternative<Regex::CompileError>(Regex::compile("(\\C)", {.utf = true})));
  EXPECT_TRUE(std::holds_alternative<Regex>(Regex::compile("(\\C)", {})));
  const Regex r("(.)(.*)", {.utf = true});
  const std::string subject = "ắbc";
  const auto whole = r.search(subject);
  ASSERT_TRUE(whole.groups);
  EXPECT_EQ(whole.groups->at(1), "ắ");
  const auto rest = r.search(whole.groups->at(2), Regex::Subject::Checked);
  ASSERT_TRUE(rest.groups);
  EXPECT_EQ(rest.groups->at(1), "b");
  EXPECT_EQ(rest.groups->at(2), "c");
}
