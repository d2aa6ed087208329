#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A compiled regular expression (PCRE2 syntax, byte-wise unless utf is set).
// Matching is thread-safe: each match has its own match state.
namespace platform {

class Regex {
 public:
  struct Options {
    bool ignoreCase = false;
    // UTF-8 subject and pattern, Unicode properties. \C (one byte of a
    // character) does not compile, so a match and its groups always begin
    // and end between characters.
    bool utf = false;
    // Bounds of one match's backtracking (PCRE2's match and depth limits);
    // 0 keeps the library's own. A match that reaches one fails.
    uint32_t matchLimit = 0;
    uint32_t depthLimit = 0;
  };
  // Why a pattern did not compile: the library's message and the byte
  // offset in the pattern where it stopped.
  struct CompileError {
    std::string message;
    size_t offset = 0;
  };
  // The pattern compiled, or why it could not be.
  static std::variant<Regex, CompileError> compile(std::string_view pattern, Options options);
  // Raises GameError for a pattern that does not compile.
  explicit Regex(std::string_view pattern);
  Regex(std::string_view pattern, Options options);
  ~Regex();
  Regex(Regex&&) noexcept;
  Regex& operator=(Regex&&) noexcept;

  // The groups of the first match in subject (group 0 the whole match; a
  // group that took no part is empty), or nothing without a match. The
  // views point into subject.
  // Raises GameError when the match fails (a limit reached, a subject that
  // is not UTF-8 in utf mode).
  std::optional<std::vector<std::string_view>> match(std::string_view subject) const;

  // The same without raising: failed names a match that could not finish.
  struct Search {
    std::optional<std::vector<std::string_view>> groups;
    bool failed = false;
    int code = 0;  // the library's error code when failed
  };
  // In utf mode a subject is checked to be UTF-8 before each search, which
  // takes time in its length. Checked skips that for a subject the caller
  // knows to be valid: one that a search checked already, or a piece of it
  // cut where a match or group began or ended. A subject taken as valid
  // that is not is undefined behaviour of the library.
  enum class Subject { Check, Checked };
  Search search(std::string_view subject, Subject kind = Subject::Check) const;

 private:
  struct Code;
  Regex() = default;
  std::unique_ptr<Code> code_;
};

}  // namespace platform
