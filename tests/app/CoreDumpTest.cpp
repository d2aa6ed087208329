// The application as a user starts it keeps its memory out of core files:
// its core limit, read from outside while it runs.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

namespace {

// The soft and hard "Max core file size" of a running process.
std::optional<std::string> coreLimit(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/limits");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("Max core file size", 0) != 0) continue;
    std::istringstream fields(line.substr(18));
    std::string soft, hard;
    fields >> soft >> hard;
    return soft + " " + hard;
  }
  return std::nullopt;
}

TEST(CoreDump, TheRunningProgramWritesNoCoreFile) {
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // Started as open as the hard limit allows, so that the program's own
    // setting is what shows.
    rlimit limit{};
    ::getrlimit(RLIMIT_CORE, &limit);
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_CORE, &limit);
    ::execl(TWINTAB_APP, TWINTAB_APP, "--headless", "--frames", "100000", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  std::optional<std::string> seen;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < end) {
    seen = coreLimit(pid);
    if (seen == "0 0") break;
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid) FAIL() << "the program ended early";
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ::kill(pid, SIGTERM);
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_EQ(seen, "0 0") << "soft and hard core limits of the running program";
  EXPECT_TRUE(WIFEXITED(status)) << "a stop ends it normally";
}

}  // namespace
