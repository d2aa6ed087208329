#include "platform/Regex.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <string>

#include "platform/GameError.h"

namespace platform {

struct Regex::Code {
  pcre2_code* code = nullptr;
  ~Code() { pcre2_code_free(code); }
};

Regex::Regex(std::string_view pattern) : Regex(pattern, Options{}) {}

Regex::Regex(std::string_view pattern, Options options) : code_(std::make_unique<Code>()) {
  uint32_t flags = 0;
  if (options.ignoreCase) flags |= PCRE2_CASELESS;
  if (options.utf) flags |= PCRE2_UTF | PCRE2_UCP;
  int error = 0;
  PCRE2_SIZE offset = 0;
  code_->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), flags, &error, &offset,
                              nullptr);
  if (!code_->code) {
    PCRE2_UCHAR message[256];
    pcre2_get_error_message(error, message, sizeof message);
    throw GameError("regular expression " + std::string(pattern) + " at " + std::to_string(offset) + ": " +
                    reinterpret_cast<const char*>(message));
  }
}

Regex::~Regex() = default;
Regex::Regex(Regex&&) noexcept = default;
Regex& Regex::operator=(Regex&&) noexcept = default;

std::optional<std::vector<std::string_view>> Regex::match(std::string_view subject) const {
  const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
      pcre2_match_data_create_from_pattern(code_->code, nullptr), pcre2_match_data_free);
  if (!data) throw GameError("regular expression: no memory for a match");
  const int rc = pcre2_match(code_->code, reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), 0, 0,
                             data.get(), nullptr);
  if (rc == PCRE2_ERROR_NOMATCH) return std::nullopt;
  if (rc < 0) throw GameError("regular expression: match failed with code " + std::to_string(rc));
  uint32_t groups = 0;
  pcre2_pattern_info(code_->code, PCRE2_INFO_CAPTURECOUNT, &groups);
  const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data.get());
  std::vector<std::string_view> out;
  out.reserve(groups + 1);
  for (uint32_t i = 0; i <= groups; ++i) {
    const PCRE2_SIZE from = ovector[2 * i], to = ovector[2 * i + 1];
    if (from == PCRE2_UNSET || i >= static_cast<uint32_t>(rc)) {
      out.emplace_back();
    } else {
      out.push_back(subject.substr(from, to - from));
    }
  }
  return out;
}

}  // namespace platform
