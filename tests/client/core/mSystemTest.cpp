#include "client/core/mSystem.h"

#include <gtest/gtest.h>

#include <thread>

#include "client/core/ArrayCast.h"
#include "tests/support/FakeClock.h"

namespace {

using CLIENT_NS::ArrayCast;
using CLIENT_NS::mSystem;

TEST(mSystem, NumberTostring) {
  struct Case {
    int64_t n;
    const char* want;
  };
  const Case cases[] = {
      {0, "0"},           {999, "999"},          {1000, "1k"},          {1500, "1,5k"},
      {1234, "1,23k"},    {1050, "1,05k"},       {1005, "1k"},          {999'999, "999,99k"},
      {12'345'678, "12,34m"}, {1'000'000, "1m"}, {2'500'000'000, "2,5b"}, {-1500, "-1,5k"},
      {-12, "-12"},       {INT64_MIN, "-9223372036,85b"},
  };
  for (const auto& c : cases) EXPECT_EQ(mSystem::numberTostring(c.n), c.want) << c.n;
}

TEST(mSystem, CountDown) {
  testsupport::FakeClock clock;
  const int64_t now = mSystem::currentTimeMillis();
  EXPECT_EQ(now, clock.utcMillis());
  struct Case {
    int64_t leftMs;
    bool onlySecond, shortText;
    const char* want;
  };
  const Case cases[] = {
      {999, false, false, ""},
      {0, false, false, ""},
      {-5000, false, true, ""},
      {61'000, false, false, "1m01"},
      {61'000, false, true, "1m"},
      {75'000, false, false, "1m15"},
      {61'000, true, false, "61"},
      {5'000, false, false, "05"},
      {5'000, false, true, "5s"},
      {45'000, false, false, "45"},
      {3'600'000, false, false, "1h"},
      {3'900'000, false, false, "1h05m"},
      {5'400'000, false, false, "1h30m"},
      {5'400'000, false, true, "1h"},
      {86'400'000, false, false, "1d"},
      {90'000'000, false, false, "1d01h"},
      {86'400'000 + 11 * 3'600'000, false, false, "1d11h"},
      {90'000'000, false, true, "1d"},
  };
  for (const auto& c : cases) {
    // timeStart + secondCount seconds lies leftMs ahead of now.
    EXPECT_EQ(mSystem::getTimeCountDown(now + c.leftMs - 10'000, 10, c.onlySecond, c.shortText), c.want) << c.leftMs;
  }
}

TEST(mSystem, ByteConversions) {
  EXPECT_EQ(mSystem::convertToSbyte(std::vector<uint8_t>{0, 127, 128, 255}), (std::vector<int8_t>{0, 127, -128, -1}));
  EXPECT_EQ(mSystem::convertToSbyte("Aé€z"), (std::vector<int8_t>{'A', '?', '?', 'z'}));
  const std::vector<int8_t> s = {-1, 0, 5, -128};
  const auto u = ArrayCast::cast(s);
  EXPECT_EQ(u, (std::vector<uint8_t>{255, 0, 5, 128}));
  EXPECT_EQ(ArrayCast::cast(u), s);
}

TEST(mSystem, ConnectionEventsGoToTheSink) {
  std::vector<mSystem::ConnectionEvent> seen;
  mSystem::onConnectOK();  // no sink: nothing
  mSystem::connectionEventSink = [&](mSystem::ConnectionEvent e) { seen.push_back(e); };
  mSystem::onConnectOK();
  mSystem::onConnectionFail();
  mSystem::onDisconnected();
  mSystem::connectionEventSink = nullptr;
  EXPECT_EQ(seen, (std::vector{mSystem::ConnectionEvent::ConnectOK, mSystem::ConnectionEvent::ConnectionFail,
                               mSystem::ConnectionEvent::Disconnected}));
}

TEST(mSystem, MainThreadMark) {
  bool otherIsMain = true;
  mSystem::markMainThread();
  EXPECT_TRUE(mSystem::isMainThread());
  std::thread([&] { otherIsMain = mSystem::isMainThread(); }).join();
  EXPECT_FALSE(otherIsMain);
}

TEST(mSystem, SmallOperations) {
  mSystem::curINAPP = 3;
  mSystem::resetCurInapp();
  EXPECT_EQ(mSystem::curINAPP, 0);
  EXPECT_EQ(mSystem::clientType, mSystem::PC);
  EXPECT_EQ(mSystem::maxINAPP, 5);
  mSystem::gcc();
}

}  // namespace
