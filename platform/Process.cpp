#include "platform/Process.h"

#include <unistd.h>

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

void setArguments(std::vector<std::string> list) {
  std::lock_guard lock(argsMutex());
  args() = std::move(list);
}

std::vector<std::string> arguments() {
  std::lock_guard lock(argsMutex());
  return args();
}

}  // namespace platform::process
