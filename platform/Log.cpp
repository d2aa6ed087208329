/*
 * Passes each line through write, which adds the thread's tag and gives it to the sink or, when
 * none is set, to stderr. One mutex covers the sink, the tag switch and the output, so lines go
 * out one at a time. The tag is thread-local and needs no lock of its own.
 */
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
  // Declared outside the if because text may view it until the sink returns.
  std::string tagged;
  // Read under the sink's lock: once a tagged line is written, no line of a
  // tagged thread written after it goes out bare.
  std::lock_guard lock(sinkMutex());
  if (const std::string& tag = tagOfThisThread(); tagsShown && !tag.empty()) {
    tagged = "[" + tag + "] ";
    tagged += text;
    text = tagged;
  }
  if (currentSink()) {
    // Runs with the mutex held, so a sink must not log or call setSink or showTags, and must copy
    // text to keep it.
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

void showTags(bool on) {
  std::lock_guard lock(sinkMutex());
  tagsShown = on;
}

}  // namespace platform::Log
