#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>

// The platform log: information, warnings and errors. Thread-safe.
//
// A thread may carry a tag (the client tab it works for). Once tags are
// shown, each line starts with its thread's tag in brackets: "[Tab2] ...".
namespace platform::Log {

enum class Level { Info, Warning, Error };

void info(std::string_view text);
void warning(std::string_view text);
void error(std::string_view text);
void write(Level level, std::string_view text);

// Replaces the default sink (stderr). An empty function restores it. The
// sink gets each line with its tag.
using Sink = std::function<void(Level, std::string_view)>;
void setSink(Sink sink);

// The calling thread's tag; empty when it has none.
const std::string& threadTag();

// Gives the calling thread a tag for its lifetime, then restores the one
// it had.
class TagScope {
 public:
  explicit TagScope(std::string tag);
  ~TagScope();
  TagScope(const TagScope&) = delete;
  TagScope& operator=(const TagScope&) = delete;

 private:
  std::string previous_;
};

// fn, to run on another thread with the tag of the thread calling this.
template <class Fn>
auto carryTag(Fn fn) {
  return [tag = threadTag(), fn = std::move(fn)]() mutable {
    const TagScope scope(tag);
    fn();
  };
}

// Whether lines start with their thread's tag; off at first.
void showTags(bool on);

}  // namespace platform::Log
