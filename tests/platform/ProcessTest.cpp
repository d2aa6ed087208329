// What the process keeps from core files, and secrets wiped from memory.
#include "platform/Process.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/prctl.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Secret.h"

namespace {

// What `ulimit -c` says in a shell the process starts: the limit a child
// inherits.
std::string shellCoreLimit() {
  FILE* p = ::popen("ulimit -c", "r");
  if (!p) return "no shell";
  std::array<char, 64> line{};
  std::string out = std::fgets(line.data(), line.size(), p) ? line.data() : "";
  ::pclose(p);
  while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
  return out;
}

// Run in a child process of its own: the limits cannot be raised again.
void turnOffAndCheck() {
  // First as open as the hard limit lets it be, so the change shows.
  rlimit limit{};
  ::getrlimit(RLIMIT_CORE, &limit);
  limit.rlim_cur = limit.rlim_max;
  ::setrlimit(RLIMIT_CORE, &limit);
  if (!platform::process::keepOutOfCoreDumps()) {
    std::fprintf(stderr, "refused\n");
    std::exit(1);
  }
  ::getrlimit(RLIMIT_CORE, &limit);
  if (limit.rlim_cur != 0 || limit.rlim_max != 0) {
    std::fprintf(stderr, "core limit %llu/%llu\n", static_cast<unsigned long long>(limit.rlim_cur),
                 static_cast<unsigned long long>(limit.rlim_max));
    std::exit(2);
  }
  const rlimit raise{RLIM_INFINITY, RLIM_INFINITY};
  if (::setrlimit(RLIMIT_CORE, &raise) == 0) {
    std::fprintf(stderr, "the limit could be raised again\n");
    std::exit(3);
  }
  if (::prctl(PR_GET_DUMPABLE, 0, 0, 0, 0) != 0) {
    std::fprintf(stderr, "still dumpable\n");
    std::exit(4);
  }
  const std::string shell = shellCoreLimit();
  if (shell != "0") {
    std::fprintf(stderr, "ulimit -c says %s\n", shell.c_str());
    std::exit(5);
  }
  std::exit(0);
}

TEST(ProcessTest, CoreDumpsAreTurnedOffForGood) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(turnOffAndCheck(), testing::ExitedWithCode(0), "");
}

// The whole buffer is zero afterwards, the part past the end a shorter text
// left too, and the text is empty.
TEST(ProcessTest, AWipedTextLeavesNoByteBehind) {
  for (const size_t length : {size_t{7}, size_t{200}}) {
    SCOPED_TRACE(length);
    std::string text(length, 'p');
    text.resize(length / 2);
    const size_t capacity = text.capacity();
    const char* buffer = text.data();
    platform::secret::wipe(text);
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(text.capacity(), capacity);
    ASSERT_EQ(text.data(), buffer);
    for (size_t i = 0; i < capacity; ++i) ASSERT_EQ(buffer[i], 0) << i;
  }
  std::vector<uint8_t> bytes(33, 0xAB);
  platform::secret::wipe(bytes);
  EXPECT_TRUE(bytes.empty());
  for (size_t i = 0; i < bytes.capacity(); ++i) ASSERT_EQ(bytes.data()[i], 0) << i;
}

}  // namespace
