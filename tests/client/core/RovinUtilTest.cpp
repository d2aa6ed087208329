#include "client/core/RovinUtil.h"

#include <gtest/gtest.h>

#include "tests/support/FakeClock.h"
#include "tests/support/LogCapture.h"

namespace {

using CLIENT_NS::RovinUtil;

TEST(RovinUtil, MoneyAndDurationTexts) {
  struct Case {
    std::string got, want;
  };
  const Case cases[] = {
      {RovinUtil::getMoneys(1'234'567), "1.234.567"},
      {RovinUtil::getMoneys(1000), "1.000"},
      {RovinUtil::getMoneys(1001), "1.001"},
      {RovinUtil::getMoneys(1'010'100), "1.010.100"},
      {RovinUtil::getMoneys(999), "999"},
      {RovinUtil::getMoneys(-5), "-5"},
      {RovinUtil::getMoneys(-999), "-999"},
      {RovinUtil::getMoneys(-1500), ""},
      {RovinUtil::getTime(5), "00:05"},
      {RovinUtil::getTime(60), "00:60"},
      {RovinUtil::getTime(61), "01:01"},
      {RovinUtil::getTime(3659), "60:59"},
      {RovinUtil::getTime(3660), "1h1'"},
      {RovinUtil::getTime(89'999), "24h59'"},
      {RovinUtil::getTime(90'000), "1d1h"},
      {RovinUtil::getTimeAgo(30), "1ph"},
      {RovinUtil::getTimeAgo(60), "1ph"},
      {RovinUtil::getTimeAgo(61), "1ph"},
      {RovinUtil::getTimeAgo(3659), "60ph"},
      {RovinUtil::getTimeAgo(3660), "1h1'"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(RovinUtil, Dates) {
  struct Case {
    std::string got, want;
  };
  const Case cases[] = {
      {RovinUtil::getDate(1'709'649'000), "5/3/2024 14h"},  // 2024-03-05 14:30 UTC
      {RovinUtil::getDate(1'709'251'199), "29/2/2024 23h"},
      {RovinUtil::getDate(-3600), "31/12/1969 23h"},
      {RovinUtil::getDate2(1'709'604'300'000), "9h5m"},  // 02:05 UTC is 9:05 at UTC+7
      {RovinUtil::getDate2(1'709'659'800'000), "0h30m"},  // 17:30 UTC
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(RovinUtil, ReplaceIsPlainText) {
  EXPECT_EQ(RovinUtil::replace("a.b.c", ".", "-"), "a-b-c");
  EXPECT_EQ(RovinUtil::replace("x+x", "x+", "y"), "yx");
  EXPECT_EQ(RovinUtil::replace("aaa", "aa", "b"), "ba");
  EXPECT_EQ(RovinUtil::replace("abc", "", "z"), "abc");
}

TEST(RovinUtil, RandomNumberFromTheClock) {
  testsupport::FakeClock clock;
  const int a = RovinUtil::randomNumber(1000);
  EXPECT_EQ(RovinUtil::randomNumber(1000), a) << "same clock tick, same number";
  for (int i = 0; i < 200; ++i) {
    clock.advance(1);
    const int v = RovinUtil::randomNumber(10);
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 10);
  }
  EXPECT_EQ(RovinUtil::randomNumber(0), 0);
}

// Reader and message with the operations readByteArray uses.
struct FakeReader {
  std::vector<int8_t> bytes;
  size_t pos = 0;
  int8_t readSByte() {
    if (pos >= bytes.size()) throw GameError(" loi doc sbyte eof ");
    return bytes[pos++];
  }
  int32_t readInt() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = v << 8 | static_cast<uint8_t>(readSByte());
    return static_cast<int32_t>(v);
  }
  int available() const { return static_cast<int>(bytes.size() - pos); }
};
struct FakeMessage {
  FakeReader dis;
  FakeReader* reader() { return &dis; }
};

TEST(RovinUtil, ReadByteArray) {
  struct Case {
    const char* what;
    std::vector<int8_t> payload;
    std::optional<std::vector<int8_t>> want;
  };
  const std::vector<Case> cases = {
      {"count then bytes", {0, 0, 0, 2, 7, -8, 99}, std::vector<int8_t>{7, -8}},
      {"empty array", {0, 0, 0, 0}, std::vector<int8_t>{}},
      {"count beyond the payload", {0, 0, 0, 5, 1}, std::nullopt},
      {"negative count", {-1, -1, -1, -1, 1}, std::nullopt},
      {"short count", {0, 0}, std::nullopt},
  };
  for (const auto& c : cases) {
    testsupport::LogCapture log;
    FakeReader r{c.payload};
    EXPECT_EQ(RovinUtil::readByteArray(r), c.want) << c.what;
    FakeMessage m{FakeReader{c.payload}};
    EXPECT_EQ(RovinUtil::readByteArray(m), c.want) << c.what;
    if (c.want) {
      EXPECT_TRUE(log.lines().empty());
    } else {
      const auto lines = log.lines();
      ASSERT_EQ(lines.size(), 2u) << c.what;
      EXPECT_EQ(lines[0].text, "LOI DOC readByteArray dos  ROVINUTIL");
      EXPECT_EQ(lines[1].text, "LOI DOC readByteArray ROVINUTIL");
    }
  }
}

}  // namespace
