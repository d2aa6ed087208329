#pragma once
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

// A compiled regular expression (PCRE2 syntax, byte-wise unless utf is set).
// Matching is thread-safe: each match has its own match state.
namespace platform {

class Regex {
 public:
  struct Options {
    bool ignoreCase = false;
    bool utf = false;  // UTF-8 subject and pattern, Unicode properties
  };
  // Raises GameError for a pattern that does not compile.
  explicit Regex(std::string_view pattern);
  Regex(std::string_view pattern, Options options);
  ~Regex();
  Regex(Regex&&) noexcept;
  Regex& operator=(Regex&&) noexcept;

  // The groups of the first match in subject (group 0 the whole match; a
  // group that took no part is empty), or nothing without a match. The
  // views point into subject.
  std::optional<std::vector<std::string_view>> match(std::string_view subject) const;

 private:
  struct Code;
  std::unique_ptr<Code> code_;
};

}  // namespace platform
