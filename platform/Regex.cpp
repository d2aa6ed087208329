/*
 * Compiles patterns with PCRE2 and runs them, giving groups back as views into the subject. The
 * constructors go through compile and match goes through search; these two return pattern and
 * match errors as values, which their callers turn into GameError.
 */
#include "platform/Regex.h"

// Must come before the PCRE2 header; 8 makes lengths and offsets count bytes.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <string>

#include "platform/GameError.h"

namespace platform {

struct Regex::Code {
  pcre2_code* code = nullptr;
  pcre2_match_context* context = nullptr;
  // Both free functions accept null, so this also serves a failed compile or a pattern without
  // limits.
  ~Code() {
    pcre2_match_context_free(context);
    pcre2_code_free(code);
  }
};

namespace {

std::string errorMessage(int error) {
  PCRE2_UCHAR message[256];
  if (pcre2_get_error_message(error, message, sizeof message) < 0) return "error " + std::to_string(error);
  return reinterpret_cast<const char*>(message);
}

}  // namespace

Regex::Regex(std::string_view pattern) : Regex(pattern, Options{}) {}

Regex::Regex(std::string_view pattern, Options options) {
  auto compiled = compile(pattern, options);
  if (auto* error = std::get_if<CompileError>(&compiled)) {
    throw GameError("regular expression " + std::string(pattern) + " at " + std::to_string(error->offset) + ": " +
                    error->message);
  }
  *this = std::move(std::get<Regex>(compiled));
}

std::variant<Regex, Regex::CompileError> Regex::compile(std::string_view pattern, Options options) {
  Regex regex;
  regex.code_ = std::make_unique<Code>();
  uint32_t flags = 0;
  if (options.ignoreCase) flags |= PCRE2_CASELESS;
  // \C matches a single byte and could split a character, so patterns using it are refused in UTF
  // mode.
  if (options.utf) flags |= PCRE2_UTF | PCRE2_UCP | PCRE2_NEVER_BACKSLASH_C;
  int error = 0;
  PCRE2_SIZE offset = 0;
  regex.code_->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), flags, &error,
                                    &offset, nullptr);
  if (!regex.code_->code) return CompileError{errorMessage(error), static_cast<size_t>(offset)};
  // A limit of 0 keeps the library's default; with both at 0 the context stays null, which
  // pcre2_match accepts.
  if (options.matchLimit != 0 || options.depthLimit != 0) {
    regex.code_->context = pcre2_match_context_create(nullptr);
    if (!regex.code_->context) throw GameError("regular expression: no memory for a match context");
    if (options.matchLimit != 0) pcre2_set_match_limit(regex.code_->context, options.matchLimit);
    if (options.depthLimit != 0) pcre2_set_depth_limit(regex.code_->context, options.depthLimit);
  }
  return regex;
}

Regex::~Regex() = default;
Regex::Regex(Regex&&) noexcept = default;
Regex& Regex::operator=(Regex&&) noexcept = default;

std::optional<std::vector<std::string_view>> Regex::match(std::string_view subject) const {
  Search found = search(subject);
  if (found.failed) throw GameError("regular expression: match failed: " + errorMessage(found.code));
  return std::move(found.groups);
}

// The groups point into subject, so its bytes must outlive them. Match data is made per call,
// which leaves the Regex itself unchanged.
Regex::Search Regex::search(std::string_view subject, Subject kind) const {
  const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
      pcre2_match_data_create_from_pattern(code_->code, nullptr), pcre2_match_data_free);
  if (!data) throw GameError("regular expression: no memory for a match");
  // With Checked the caller vouches that subject is valid UTF-8, since PCRE2 then skips its own
  // test.
  const uint32_t flags = kind == Subject::Checked ? PCRE2_NO_UTF_CHECK : 0;
  const int rc = pcre2_match(code_->code, reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), 0, flags,
                             data.get(), code_->context);
  Search out;
  // No match is neither a failure nor a result: failed keeps its default and groups stays empty.
  if (rc == PCRE2_ERROR_NOMATCH) return out;
  if (rc < 0) {
    out.failed = true;
    out.code = rc;
    return out;
  }
  uint32_t groups = 0;
  pcre2_pattern_info(code_->code, PCRE2_INFO_CAPTURECOUNT, &groups);
  const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data.get());
  auto& found = out.groups.emplace();
  found.reserve(groups + 1);
  for (uint32_t i = 0; i <= groups; ++i) {
    const PCRE2_SIZE from = ovector[2 * i], to = ovector[2 * i + 1];
    // rc is one more than the highest group that took part. For (a)|(b)|(c) on "b", rc is 3: group
    // 1 is unset, group 2 is "b" and group 3 lies past rc. The result still has four entries, so a
    // group's number is its index.
    if (from == PCRE2_UNSET || i >= static_cast<uint32_t>(rc)) {
      found.emplace_back();
    } else {
      found.push_back(subject.substr(from, to - from));
    }
  }
  return out;
}

}  // namespace platform
