/*
 * Checks the table of client texts held in static members of mResources: its state before any pack
 * has run, what a language switch fills in, and how replace() puts a value into a text. A switch
 * goes through loadLanguague(), which stores the code, runs the pack for it and so also sets the
 * title image path, the login picture and the server list's web link. allSlots() and snapshot()
 * let the tests look at the table as a whole. Because this state is static, the start values can
 * be seen only before the first load in a process.
 */
#include "client/text/mResources.h"

#include <gtest/gtest.h>

#include "client/text/T3.h"
#include "client/text/WebSite.h"
#include "client/world/LoginScr.h"
#include "client/world/ServerListScreen.h"
#include "tests/client/text/Slots.h"

namespace {

using Game1::LoginScr;
using Game1::mResources;
using Game1::ServerListScreen;
using texttest::allSlots;

// CTest runs every test in a fresh process, so this one sees the table as the
// client instance starts: before any pack has run. (Run alone when running
// the test binary by hand.)
TEST(mResources, StartsWithEmptyTextsUnsetTextsAndBlankLists) {
  EXPECT_EQ(mResources::language, 0);
  int texts = 0, unset = 0, lists = 0, listsOfLists = 0;
  // Each slot holds a pointer to one of four kinds of member, and the matching branch checks its
  // start value and counts it. The last branch takes whatever is left as a list of lists.
  for (const auto& r : allSlots()) {
    SCOPED_TRACE(r.name);
    if (auto* t = std::get_if<texttest::Text*>(&r.slot)) {
      EXPECT_EQ(**t, "");
      ++texts;
    } else if (auto* n = std::get_if<texttest::NullText*>(&r.slot)) {
      EXPECT_FALSE((*n)->has_value());
      ++unset;
    } else if (auto* l = std::get_if<texttest::List*>(&r.slot)) {
      for (size_t i = 0; i < (*l)->size(); ++i) {
        // DES_TASK is the one list with a start entry that is not empty: its first entry is a
        // single space.
        EXPECT_EQ((**l)[i], std::string(r.name) == "DES_TASK" && i == 0 ? " " : "");
      }
      ++lists;
    } else {
      for (const auto& inner : **std::get_if<texttest::Lists*>(&r.slot)) {
        for (const auto& s : inner) EXPECT_EQ(s, "");
      }
      ++listsOfLists;
    }
  }
  // Exact counts, so a text added to or dropped from the slot list makes the test fail until the
  // number here is changed as well.
  EXPECT_EQ(texts, 350);
  EXPECT_EQ(unset, 61);
  EXPECT_EQ(lists, 28);
  EXPECT_EQ(listsOfLists, 5);

  EXPECT_FALSE(mResources::xinchucmung.has_value());
  EXPECT_FALSE(mResources::pet.has_value());
  EXPECT_EQ(mResources::DES_TASK, (std::vector<std::string>{" ", "", "", ""}));
  EXPECT_EQ(mResources::MENUME.size(), 5u);
  EXPECT_EQ(mResources::tips.size(), 12u);
  EXPECT_EQ(mResources::key_skill.size(), 10u);
  EXPECT_EQ(mResources::CHAR_ORDER.size(), 10u);
  EXPECT_EQ(mResources::khau_hieuu.size(), 1u);
  EXPECT_EQ(mResources::clanEmpty.size(), 5u);
  EXPECT_EQ(mResources::mainTab1, (std::vector<std::vector<std::string>>(4, {"", ""})));
  EXPECT_EQ(mResources::mainTab2.size(), 5u);
  EXPECT_EQ(mResources::petMainTab, (std::vector<std::vector<std::string>>(2, {"", ""})));
  EXPECT_EQ(mResources::petMainTab2, (std::vector<std::vector<std::string>>(1, {"", ""})));
  EXPECT_EQ(mResources::hairStyleName, (std::vector<std::vector<std::string>>(3, {"", "", ""})));
  EXPECT_EQ(ServerListScreen::linkweb, "");

  // Indonesian as the first pack leaves the lucky-number text unset.
  Game1::T3::load();
  EXPECT_FALSE(mResources::xinchucmung.has_value());
  EXPECT_EQ(mResources::YES, "Ya");
}

TEST(mResources, SwitchRunsThePackOfTheCodeWithItsTitleImageAndWebLink) {
  struct Case {
    int8_t code;
    const char* yes;
    const char* titleImage;
  };
  // Vietnamese comes twice, after English and after Indonesian, so each step has to replace what
  // another pack left, and the title image changes at every step.
  const Case cases[] = {
      {mResources::ENGLISH, "Yes", "/mainImage/logo1E.png"},
      {mResources::VIETNAM, "Có", "/mainImage/logo1.png"},
      {mResources::INDONESIA, "Ya", "/mainImage/logo1E.png"},
      {mResources::VIETNAM, "Có", "/mainImage/logo1.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // Cleared each round, so the check below cannot pass on the link set by the round before.
    ServerListScreen::linkweb.clear();
    mResources::loadLanguague(c.code);
    EXPECT_EQ(mResources::language, c.code);
    EXPECT_EQ(mResources::YES, c.yes);
    EXPECT_EQ(mResources::titleImagePath, c.titleImage);
    EXPECT_TRUE(LoginScr::imgTitle) << "the stand-in title picture";
    EXPECT_EQ(ServerListScreen::linkweb, Game1::kWebSite);
  }
}

TEST(mResources, UnknownCodeIsStoredAndChangesNothingElse) {
  mResources::loadLanguague(mResources::ENGLISH);
  // Taken after a full English load, so that a pack run by mistake would show up as a difference.
  const auto before = texttest::snapshot();
  // Includes both ends of the int8_t range, -128 and 127, besides values close to zero.
  for (const int8_t code : {int8_t{5}, int8_t{3}, int8_t{-1}, int8_t{-128}, int8_t{127}}) {
    SCOPED_TRACE(code);
    ServerListScreen::linkweb = "unchanged";
    mResources::loadLanguague(code);
    EXPECT_EQ(mResources::language, code);
    EXPECT_TRUE(texttest::snapshot() == before);
    EXPECT_EQ(mResources::titleImagePath, "/mainImage/logo1E.png");
    EXPECT_EQ(ServerListScreen::linkweb, "unchanged");
  }
  // A later valid code switches as usual.
  mResources::loadLanguague(mResources::VIETNAM);
  EXPECT_EQ(mResources::language, mResources::VIETNAM);
  EXPECT_EQ(mResources::CLOSE, "Đóng");
  EXPECT_EQ(mResources::titleImagePath, "/mainImage/logo1.png");
  EXPECT_EQ(ServerListScreen::linkweb, Game1::kWebSite);
}

TEST(mResources, SwitchWithoutCodeLoadsEnglish) {
  // Starting from Vietnamese makes the following load without a code a real change of language.
  mResources::loadLanguague(mResources::VIETNAM);
  mResources::loadLanguague();
  EXPECT_EQ(mResources::language, mResources::ENGLISH);
  EXPECT_EQ(mResources::CLOSE, "Close");
}

TEST(mResources, ReplaceFillsEveryHash) {
  EXPECT_EQ(mResources::replace("Tăng #% HP, # giây", "5"), "Tăng 5% HP, 5 giây");
  // Each hash takes the whole value, so two hashes and "ab" give four letters.
  EXPECT_EQ(mResources::replace("##", "ab"), "abab");
  EXPECT_EQ(mResources::replace("none", "x"), "none");
  EXPECT_EQ(mResources::replace("", "x"), "");
}

}  // namespace
