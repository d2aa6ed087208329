#include "platform/Log.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace platform::Log {
namespace {
std::mutex& sinkMutex() {
  static std::mutex m;
  return m;
}
Sink& currentSink() {
  static Sink s;
  return s;
}
const char* tag(Level level) {
  switch (level) {
    case Level::Info: return "info";
    case Level::Warning: return "warning";
    case Level::Error: return "error";
  }
  return "?";
}
}  // namespace

void write(Level level, std::string_view text) {
  std::lock_guard lock(sinkMutex());
  if (currentSink()) {
    currentSink()(level, text);
    return;
  }
  std::fprintf(stderr, "[%s] %.*s\n", tag(level), static_cast<int>(text.size()), text.data());
}

void info(std::string_view text) { write(Level::Info, text); }
void warning(std::string_view text) { write(Level::Warning, text); }
void error(std::string_view text) { write(Level::Error, text); }

void setSink(Sink sink) {
  std::lock_guard lock(sinkMutex());
  currentSink() = std::move(sink);
}

}  // namespace platform::Log
