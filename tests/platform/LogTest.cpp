// The log's thread tags: a call's tag, the tag a started thread carries, and
// the prefix only once tags are shown.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/Log.h"
#include "tests/support/LogCapture.h"

namespace {
namespace Log = platform::Log;

// Tag display is a setting shared by the whole process, so TearDown turns it off again for the
// tests that follow; the captured lines live in the fixture.
class LogTags : public testing::Test {
 protected:
  void TearDown() override { Log::showTags(false); }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const auto& l : log.lines()) out.push_back(l.text);
    return out;
  }
  testsupport::LogCapture log;
};

TEST_F(LogTags, ALineStartsWithItsThreadsTagOnlyOnceTagsAreShown) {
  {
    const Log::TagScope tab("Tab1");
    Log::info("one client");
    Log::showTags(true);
    // The tag was set before tags were shown, yet it appears now: a scope records its tag either
    // way, and showTags decides about the prefix alone.
    Log::warning("two clients");
    {
      const Log::TagScope inner("Tab2");
      Log::error("the other tab's call");
    }
    Log::info("back in the first");
  }
  Log::info("no tab");
  EXPECT_EQ(texts(), (std::vector<std::string>{"one client", "[Tab1] two clients", "[Tab2] the other tab's call",
                                               "[Tab1] back in the first", "no tab"}));
  EXPECT_EQ(Log::threadTag(), "");
}

TEST_F(LogTags, AStartedThreadCarriesTheTagOfItsStarterNotOfWhoeverRunsLater) {
  Log::showTags(true);
  std::thread worker;
  {
    const Log::TagScope tab("Tab2");
    // carryTag has to be called while the scope is alive, since it takes the tag of the calling
    // thread. The worker may run after the scope has ended and still logs as Tab2.
    worker = std::thread(Log::carryTag([] { Log::info("from the worker"); }));
  }
  worker.join();
  std::thread bare([] { Log::info("untagged thread"); });
  bare.join();
  EXPECT_EQ(texts(), (std::vector<std::string>{"[Tab2] from the worker", "untagged thread"}));
}

}  // namespace
