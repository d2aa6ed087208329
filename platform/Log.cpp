#include "platform/Log.h"

#include <atomic>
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
std::string& tagOfThisThread() {
  thread_local std::string tag;
  return tag;
}
std::atomic<bool> tagsShown{false};

const char* levelName(Level level) {
  switch (level) {
    case Level::Info: return "info";
    case Level::Warning: return "warning";
    case Level::Error: return "error";
  }
  return "?";
}
}  // namespace

void write(Level level, std::string_view text) {
  std::string tagged;
  if (const std::string& tag = tagOfThisThread(); tagsShown && !tag.empty()) {
    tagged = "[" + tag + "] ";
    tagged += text;
    text = tagged;
  }
  std::lock_guard lock(sinkMutex());
  if (currentSink()) {
    currentSink()(level, text);
    return;
  }
  std::fprintf(stderr, "[%s] %.*s\n", levelName(level), static_cast<int>(text.size()), text.data());
}

void info(std::string_view text) { write(Level::Info, text); }
void warning(std::string_view text) { write(Level::Warning, text); }
void error(std::string_view text) { write(Level::Error, text); }

void setSink(Sink sink) {
  std::lock_guard lock(sinkMutex());
  currentSink() = std::move(sink);
}

const std::string& threadTag() { return tagOfThisThread(); }

TagScope::TagScope(std::string tag) : previous_(std::exchange(tagOfThisThread(), std::move(tag))) {}

TagScope::~TagScope() { tagOfThisThread() = std::move(previous_); }

void showTags(bool on) { tagsShown = on; }

}  // namespace platform::Log
