#include "platform/Fault.h"

#include <mutex>
#include <string>

#include "platform/Log.h"

namespace platform::Fault {
namespace {
std::mutex handlerMutex;
Handler current;
}  // namespace

void report(std::string_view text) {
  Log::error(text);
  Handler h;
  {
    std::lock_guard lock(handlerMutex);
    h = current;
  }
  if (h) h(text);
}

Handler setHandler(Handler handler) {
  std::lock_guard lock(handlerMutex);
  std::swap(current, handler);
  return handler;
}

}  // namespace platform::Fault
