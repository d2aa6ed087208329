/*
 * Reports the process id, turns off core dumps and keeps the argument list behind a mutex.
 */
#include "platform/Process.h"

#include <sys/resource.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

#include <mutex>

namespace platform::process {
namespace {
std::mutex& argsMutex() {
  static std::mutex m;
  return m;
}
std::vector<std::string>& args() {
  static std::vector<std::string> a;
  return a;
}
}  // namespace

int id() { return static_cast<int>(::getpid()); }

bool keepOutOfCoreDumps() {
  const rlimit none{0, 0};
  bool ok = ::setrlimit(RLIMIT_CORE, &none) == 0;
#ifdef __linux__
  // The call stands before "&& ok" so that it runs even when setrlimit has failed.
  ok = ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) == 0 && ok;
#endif
  return ok;
}

void setArguments(std::vector<std::string> list) {
  std::lock_guard lock(argsMutex());
  args() = std::move(list);
}

// Returns a copy made under the lock, so a later setArguments leaves it unchanged.
std::vector<std::string> arguments() {
  std::lock_guard lock(argsMutex());
  return args();
}

}  // namespace platform::process
