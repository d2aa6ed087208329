/*
 * Checks which tagged lines the log switches let through and what then stands in the log file. The
 * switches are static and the file outlives a test, so the fixture removes the file before each
 * test and turns every switch on again after it.
 */
#include "mod/foundation/LogMod.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/FakeClock.h"

namespace {

using CLIENT_NS::LogMod;

std::string readAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ModLog : public testing::Test {
 protected:
  void SetUp() override { std::filesystem::remove(LogMod::pathLog()); }
  void TearDown() override { LogMod::isShowTime = LogMod::logError = LogMod::logDebug = LogMod::logZivi = true; }
};

TEST_F(ModLog, TheFilterDropsOnlyTheLinesOfASwitchedOffTag) {
  struct Case {
    const char* line;
    bool error, debug, zivi;
    bool passes;
  };
  // A line with two tags needs both switches: "[zivi][dbg]" is dropped with debug off though zivi
  // is on. A line without a tag passes with all three off.
  for (const Case& c : {Case{"[zivi][info] map 5", true, true, true, true},
                        Case{"[zivi][info] map 5", true, true, false, false},
                        Case{"[zivi][dbg] step", true, false, true, false},
                        Case{"[err] lost", false, true, true, false},
                        Case{"[err] lost", true, false, false, true},
                        Case{"plain", false, false, false, true}}) {
    LogMod::logError = c.error;
    LogMod::logDebug = c.debug;
    LogMod::logZivi = c.zivi;
    EXPECT_EQ(LogMod::filter(c.line), c.passes) << c.line << c.error << c.debug << c.zivi;
  }
}

TEST_F(ModLog, WriteAppendsAfterTheLocalTimeAndWriteLineDiscards) {
  // The stamp is in local time, so the zone is fixed first; tzset makes the C library read it.
  setenv("TZ", "UTC", 1);
  tzset();
  testsupport::FakeClock clock(1'700'000'000'000);  // 2023-11-14 22:13:20 UTC
  LogMod::writeLine("[zivi][info] gone");
  EXPECT_FALSE(std::filesystem::exists(LogMod::pathLog()));
  LogMod::write("one");
  LogMod::isShowTime = false;
  LogMod::write("|two");
  LogMod::logError = false;
  // Dropped by the filter, so the file ends with "|two", which has no stamp because isShowTime was
  // off by then.
  LogMod::write("[err] three");
  EXPECT_EQ(readAll(LogMod::pathLog()), "2023-11-14 22:13:20 - one|two");
}

}  // namespace
