/*
 * Pins the exact integer results of the Res helpers at their edges: trigonometry in whole degrees
 * scaled by 1024, roots and distances, random ranges, splitting, shortened number texts and the
 * log. The trigonometry tests call Res::init before they read a table or an angle. The random
 * seed, the unit texts and the test-mode flag are shared statics: tests set them before use, and
 * the last two are emptied or switched off again.
 */
#include "client/core/Res.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <thread>

#include "client/core/mSystem.h"
#include "client/text/mResources.h"
#include "tests/support/LogCapture.h"

namespace {

using CLIENT_NS::mResources;
using CLIENT_NS::mSystem;
using CLIENT_NS::Res;

TEST(Res, Tables) {
  Res::init();
  for (int i = 0; i <= 90; ++i) {
    EXPECT_EQ(Res::sinz[i], std::lround(1024 * std::sin(i * M_PI / 180))) << i;
    EXPECT_EQ(Res::cosz[i], Res::sinz[90 - i]) << i;
  }
  EXPECT_EQ(Res::tanz[45], 1024);
  EXPECT_EQ(Res::tanz[0], 0);
  // The tangent of 90 degrees has no finite value; the largest int takes its place, and atan of
  // that number gives 90 back.
  EXPECT_EQ(Res::tanz[90], 2147483647);
}

TEST(Res, Trigonometry) {
  Res::init();
  struct Case {
    const char* what;
    int got, want;
  };
  // sin(210) is -sin(30) = -512, and sin(800) has to drop two turns to reach 80. angle(2000, -1)
  // gives 360 while angle(5, 0) gives 0, so callers can meet both ends of the circle. In the last
  // case 3,000,000 * 1024 = 3,072,000,000 would not fit in a signed 32-bit int.
  const Case cases[] = {
      {"sin(450) = sin(90)", Res::sin(450), 1024},
      {"sin(90)", Res::sin(90), 1024},
      {"sin(30)", Res::sin(30), 512},
      {"sin(210)", Res::sin(210), -512},
      {"sin(-90)", Res::sin(-90), -1024},
      {"sin(800) beyond one turn", Res::sin(800), Res::sin(80)},
      {"cos(180)", Res::cos(180), -1024},
      {"cos(0)", Res::cos(0), 1024},
      {"cos(300)", Res::cos(300), 512},
      {"fixangle(719)", Res::fixangle(719), 359},
      {"fixangle(-360)", Res::fixangle(-360), 0},
      {"fixangle(-1)", Res::fixangle(-1), 359},
      {"atan(0)", Res::atan(0), 0},
      {"atan(-5)", Res::atan(-5), 0},
      {"atan(1024)", Res::atan(1024), 45},
      {"atan(max)", Res::atan(2147483647), 90},
      {"angle(0, 0)", Res::angle(0, 0), 270},
      {"angle(0, 1)", Res::angle(0, 1), 90},
      {"angle(0, -3)", Res::angle(0, -3), 270},
      {"angle(2000, -1)", Res::angle(2000, -1), 360},
      {"angle(-1, 1)", Res::angle(-1, 1), 135},
      {"angle(-1, -1)", Res::angle(-1, -1), 225},
      {"angle(1, 1)", Res::angle(1, 1), 45},
      {"angle(1, -1)", Res::angle(1, -1), 315},
      {"angle(5, 0)", Res::angle(5, 0), 0},
      {"angle(1, 3000000) no overflow", Res::angle(1, 3'000'000), 90},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

TEST(Res, RootsAndDistances) {
  struct Case {
    const char* what;
    int64_t got, want;
  };
  // The roots are not plain floors: 1 gives 0 and 8 gives 3, and two points one apart have
  // distance 0. Sides of 100,000 give a sum of squares of 20,000,000,000, past 32 bits. The
  // extreme points lie farther apart than an int can hold, so the result stops at INT32_MAX.
  const Case cases[] = {
      {"sqrt(0)", Res::sqrt(0), 0},
      {"sqrt(-4)", Res::sqrt(-4), 0},
      {"sqrt(1)", Res::sqrt(1), 0},
      {"sqrt(4)", Res::sqrt(4), 2},
      {"sqrt(8)", Res::sqrt(8), 3},
      {"sqrt(100)", Res::sqrt(100), 10},
      {"sqrt(max int64)", Res::sqrt(INT64_MAX), 3037000499},
      {"distance(0,0,1,0)", Res::distance(0, 0, 1, 0), 0},
      {"distance(0,0,3,4)", Res::distance(0, 0, 3, 4), 5},
      {"distance beyond 32-bit squares", Res::distance(0, 0, 100000, 100000), 141421},
      {"distance of extremes", Res::distance(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX), INT32_MAX},
      {"abs(-7)", Res::abs(-7), 7},
      {"abs(int min) is defined", Res::abs(INT32_MIN), INT32_MIN},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
  // Both edges count as inside, so a width of 10 covers x from 0 to 10, eleven positions.
  EXPECT_TRUE(Res::inRect(0, 0, 10, 10, 10, 10));
  EXPECT_TRUE(Res::inRect(0, 0, 10, 10, 0, 0));
  EXPECT_FALSE(Res::inRect(0, 0, 10, 10, 11, 5));
  EXPECT_FALSE(Res::inRect(0, 0, 10, 10, 5, -1));
}

TEST(Res, RandomRanges) {
  Res::r.setSeed(42);
  // The upper bound is left out, so (5, 5) is an empty range and gives its start.
  EXPECT_EQ(Res::random(5, 5), 5);
  EXPECT_EQ(Res::random(7, 3), 7) << "reversed range gives its start";
  EXPECT_EQ(Res::random(0), 0);
  EXPECT_EQ(Res::random(-3), 0);
  // Zero is not a permitted result, yet it is the only number from 0 up to but without 1, so
  // drawing until nonzero would not end.
  EXPECT_EQ(Res::random_Am_0(1), 1) << "no endless loop";
  EXPECT_EQ(Res::random_Am_0(0), 1);
  std::set<int> seen, seenAm, seenWide;
  for (int i = 0; i < 2000; ++i) {
    seen.insert(Res::random(3, 7));
    seenAm.insert(Res::random_Am_0(-5));
    const int w = Res::random(INT32_MIN, INT32_MAX);
    EXPECT_LT(w, INT32_MAX);
  }
  EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
  EXPECT_EQ(seenAm, (std::set<int>{1, 2, 3, 4}));

  Res::r.setSeed(7);
  const int first = Res::random(1000);
  Res::r.setSeed(7);
  EXPECT_EQ(Res::random(1000), first) << "seedable";

  // Shared with worker threads.
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([] {
      for (int i = 0; i < 10000; ++i) {
        const int v = Res::random(-5, 5);
        if (v < -5 || v >= 5) ADD_FAILURE() << v;
      }
    });
  }
  for (auto& t : threads) t.join();
}

TEST(Res, Split) {
  using V = std::vector<std::string>;
  EXPECT_EQ(Res::split("a,,b", ",", 0), (V{"a", "", "b"}));
  EXPECT_EQ(Res::split("", ",", 0), (V{""}));
  EXPECT_EQ(Res::split(",", ",", 0), (V{"", ""}));
  EXPECT_EQ(Res::split("one\ntwo\n", "\n", 0), (V{"one", "two", ""}));
  EXPECT_EQ(Res::split("a::b", "::", 0), (V{"a", "b"}));
  EXPECT_EQ(Res::split("abc", "", 0), (V{"abc"}));
  const std::string many(200000, ',');
  // Each separator adds one piece, so 200,000 commas give 200,001 empty ones.
  EXPECT_EQ(Res::split(many, ",", 0).size(), 200001u) << "no recursion depth limit";
}

TEST(Res, NumberTexts) {
  mResources::million = " Tr";
  mResources::billion = " Tỷ";
  struct Case {
    int64_t n;
    const char* one;
    const char* two;
  };
  // The first text shortens from a million up, to one decimal; the second already shortens 12,000,
  // to two. Digits are cut, not rounded, and trailing zeros go: 1,099,999 gives 1 Tr in the first
  // and 1,09 Tr in the second.
  const Case cases[] = {
      {999'999, "999999", "999,99k"},
      {9999, "9999", "9999"},
      {12'000, "12000", "12k"},
      {12'057, "12057", "12,05k"},
      {12'500, "12500", "12,5k"},
      {12'570, "12570", "12,57k"},
      {1'000'000, "1 Tr", "1 Tr"},
      {1'500'000, "1,5 Tr", "1,5 Tr"},
      {1'099'999, "1 Tr", "1,09 Tr"},
      {1'050'000, "1 Tr", "1,05 Tr"},
      {2'000'000'000, "2 Tỷ", "2 Tỷ"},
      {2'345'000'000, "2,3 Tỷ", "2,34 Tỷ"},
      {-5, "-5", "-5"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Res::formatNumber(c.n), c.one) << c.n;
    EXPECT_EQ(Res::formatNumber2(c.n), c.two) << c.n;
  }
  mResources::million.clear();
  mResources::billion.clear();
}

TEST(Res, TestLogOnlyInTestMode) {
  testsupport::LogCapture log;
  mSystem::isTest = false;
  Res::outz("quiet");
  Res::err("quiet");
  EXPECT_TRUE(log.lines().empty());
  mSystem::isTest = true;
  Res::outz("hello");
  Res::outz("net", 1);
  Res::err("bad");
  // Switched off before the checks, since a failed ASSERT leaves the test and would keep test mode
  // on for later ones.
  mSystem::isTest = false;
  const auto lines = log.lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].text, "hello");
  EXPECT_EQ(lines[1].text, "<color=#ff0000ff>[LOG_SESSION]</color>net");
  EXPECT_EQ(lines[2].level, platform::Log::Level::Error);
  EXPECT_EQ(Res::changeString("x"), "x");
}

}  // namespace
