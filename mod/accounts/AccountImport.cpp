/*
 * Turns pasted text into logins by means of two user-written patterns. Prepare checks the text and
 * compiles the patterns, yielding either a refusal with its message or an import that owns all it
 * needs. Run then cuts entry after entry off the front of the text, lets MakeLogin choose the
 * server, and passes each login to the callback while counting successes and failures. ResultText
 * turns those counts into the closing message. The views used during a run point into the import's
 * own text, so the import must outlive the run.
 */
#include "mod/accounts/AccountImport.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "mod/foundation/Strings.h"
#include "platform/Secret.h"
#include "platform/Text.h"
#include "platform/Utf8.h"

namespace CLIENT_NS {

namespace text = platform::text;

namespace {

bool isBlank(std::string_view s) { return text::trimWhiteSpace(s).empty(); }

// Run searches entries with the UTF-8 check switched off, so ill-formed text has to be turned away
// before an import exists.
bool isUtf8(std::string_view s) {
  const auto bytes = std::span(reinterpret_cast<const uint8_t*>(s.data()), s.size());
  for (size_t i = 0; i < bytes.size();) {
    const size_t at = i;
    // A replacement character written as such is text; one decoded from
    // ill-formed bytes is not.
    if (platform::utf8::decodeOne(bytes, i) == platform::utf8::kReplacement &&
        s.substr(at, i - at) != "\xEF\xBF\xBD") {
      return false;
    }
  }
  return true;
}

// The characters (code points) of pattern before byte offset.
size_t characterOffset(std::string_view pattern, size_t offset) {
  // The regex error gives a byte offset, but the user counts characters: in the pattern "é(" byte
  // offset 3 becomes 2, because é takes two bytes. The clamp keeps an offset past the end within
  // the pattern.
  return platform::utf8::decode(pattern.substr(0, std::min(offset, pattern.size()))).size();
}

platform::Regex::Options userPatternOptions() {
  return {.utf = true, .matchLimit = AccountImport::kMatchLimit, .depthLimit = AccountImport::kDepthLimit};
}

// The end of a match in the text it was searched in.
size_t matchEnd(std::string_view subject, std::string_view whole) {
  // Works by pointer distance, so whole must be a view into subject itself; a copy of the matched
  // text would give a meaningless offset.
  return static_cast<size_t>(whole.data() - subject.data()) + whole.size();
}

// A user pattern may define fewer groups than are asked for; a group beyond the list reads as
// empty instead of out of bounds.
std::string_view group(const std::vector<std::string_view>& groups, size_t i) {
  return i < groups.size() ? groups[i] : std::string_view();
}

}  // namespace

AccountImport::AccountImport(std::string data, platform::Regex lines, platform::Regex info, int serverCount,
                             int chosenEntry)
    : data_(std::move(data)),
      lines_(std::make_shared<const platform::Regex>(std::move(lines))),
      info_(std::make_shared<const platform::Regex>(std::move(info))),
      serverCount_(serverCount),
      chosenEntry_(chosenEntry) {}

AccountImport::~AccountImport() { platform::secret::wipe(data_); }

std::variant<AccountImport, AccountImport::Refused> AccountImport::Prepare(std::string_view data,
                                                                           std::string_view linesPattern,
                                                                           std::string_view infoPattern,
                                                                           int serverCount, int chosenEntry) {
  // The size is tested first, so an oversized text is neither scanned nor copied.
  if (data.size() > kMaxDataBytes) {
    return Refused{Refusal::DataTooLarge, text::format(Strings::inGameAccountManagerImportAccountsInputDataTooLarge,
                                                       {std::to_string(kMaxDataBytes >> 20)})};
  }
  if (isBlank(data)) return Refused{Refusal::DataBlank, Strings::inGameAccountManagerImportAccountsInputDataBlank};
  if (!isUtf8(data)) {
    return Refused{Refusal::DataNotText, Strings::inGameAccountManagerImportAccountsInputDataNotText};
  }
  const auto invalid = [](Refusal reason, const std::string& label, std::string_view pattern,
                          const platform::Regex::CompileError& error) {
    return Refused{reason, text::format(Strings::inGameAccountManagerRegexInvalid,
                                        {label, error.message,
                                         std::to_string(characterOffset(pattern, error.offset))})};
  };
  if (isBlank(linesPattern)) return Refused{Refusal::LinesBlank, Strings::inGameAccountManagerRegexMatchLinesBlank};
  auto lines = platform::Regex::compile(linesPattern, userPatternOptions());
  if (auto* error = std::get_if<platform::Regex::CompileError>(&lines)) {
    return invalid(Refusal::LinesInvalid, Strings::inGameAccountManagerRegexMatchLines, linesPattern, *error);
  }
  if (isBlank(infoPattern)) {
    return Refused{Refusal::InfoBlank, Strings::inGameAccountManagerRegexMatchAccountInfoBlank};
  }
  auto info = platform::Regex::compile(infoPattern, userPatternOptions());
  if (auto* error = std::get_if<platform::Regex::CompileError>(&info)) {
    return invalid(Refusal::InfoInvalid, Strings::inGameAccountManagerRegexMatchAccountInfo, infoPattern, *error);
  }
  return AccountImport(std::string(data), std::move(std::get<platform::Regex>(lines)),
                       std::move(std::get<platform::Regex>(info)), serverCount, chosenEntry);
}

// A server index in the entry wins when it is listed; otherwise the chosen entry steps in and the
// login is marked as shared. With 5 servers and entry 2 chosen, "4" gives server 4, while "7"
// gives server 2 with sharedServer set. With -1 chosen, "7" gives no login, and Run counts the
// entry as failed.
std::optional<AccountImport::Login> AccountImport::MakeLogin(const std::vector<std::string_view>& groups) const {
  Login login{std::string(group(groups, 1)), std::string(group(groups, 2))};
  const auto named = text::parseInt<int32_t>(group(groups, 3), text::kLenient);
  if (named && *named >= 0 && *named < serverCount_) {
    login.serverIndex = *named;
    return login;
  }
  if (chosenEntry_ < 0 || chosenEntry_ >= serverCount_) return std::nullopt;
  login.serverIndex = chosenEntry_;
  login.sharedServer = true;
  return login;
}

// Example: the text "a|b", a line break, then "c|d", with a line pattern that needs the break and
// a listed server chosen. Cycle 1 imports a and leaves "c|d". Cycle 2 finds no line, reads the
// whole rest as the entry and imports c. Cycle 3 finds nothing but blank text and ends with 2
// imported, 0 failed.
AccountImport::Counts AccountImport::Run(const std::function<void(Login)>& onLogin,
                                         const std::function<bool()>& keepGoing) const {
  using Subject = platform::Regex::Subject;
  Counts counts;
  std::string_view rest = data_;
  // The first search checks the whole text as UTF-8. Every later subject is
  // the rest after a match or a group of one, which begins and ends between
  // characters, so it is UTF-8 too and is not checked again: a check per
  // entry over the rest of the text made a run take time in the square of
  // its length.
  Subject subject = Subject::Check;
  for (;;) {
    // The subject is still unchecked only in the first cycle, so this test also keeps keepGoing
    // from being asked before any work is done.
    if (subject == Subject::Checked && keepGoing && !keepGoing()) {
      counts.stopped = true;
      break;
    }
    const size_t before = rest.size();
    const platform::Regex::Search lineMatch = lines_->search(rest, subject);
    if (lineMatch.failed) {
      // Where the entry ends is unknown, so nothing after it can be read.
      ++counts.failed;
      break;
    }
    subject = Subject::Checked;
    const auto& m1 = lineMatch.groups;
    // Trailing blank text is the normal end and does not count as a failed entry.
    if (!m1 && isBlank(rest)) break;
    // Without a line match the whole rest is tried as one entry, so a last line lacking its
    // separator is still read.
    const std::string_view entry = m1 ? group(*m1, 1) : rest;
    // Cuts after the whole line match, not after group 1, so separators matched outside the group
    // are consumed too.
    const std::string_view afterEntry = m1 ? rest.substr(matchEnd(rest, (*m1)[0])) : rest;
    const platform::Regex::Search infoMatch = info_->search(entry, Subject::Checked);
    std::optional<Login> login;
    if (infoMatch.groups) login = MakeLogin(*infoMatch.groups);
    if (login) {
      // With no line match to mark the entry's end, only the text up to the end of the account
      // match is used up; what follows gets its own cycle.
      rest = m1 ? afterEntry : rest.substr(matchEnd(rest, (*infoMatch.groups)[0]));
      ++counts.imported;
      onLogin(std::move(*login));
    } else {
      rest = afterEntry;
      ++counts.failed;
    }
    // A cycle that consumed nothing would repeat for ever. This also ends the run after an
    // unmatched rest, which has then been counted as failed once.
    if (rest.size() == before) break;
  }
  return counts;
}

std::string AccountImport::ResultText(Counts counts) {
  const int total = counts.imported + counts.failed;
  const auto share = [total](int n) {
    // An empty run has a total of 0 and shows 0.00 instead of dividing by zero; 3 of 4 gives
    // 75.00.
    const float percent = total == 0 ? 0.0f : static_cast<float>(n) * 100.0f / static_cast<float>(total);
    char out[32];
    std::snprintf(out, sizeof out, "%.2f", static_cast<double>(percent));
    return std::string(out);
  };
  // The shares are already written with two decimals.
  const auto pieces = text::split(Strings::inGameAccountManagerImportAccountsResult, ":F2}");
  // Splitting at ":F2}" also removes the closing brace, so the loop puts it back: "{1:F2}" becomes
  // "{1}", which takes the finished text.
  std::string pattern(pieces.front());
  for (size_t i = 1; i < pieces.size(); ++i) {
    pattern += '}';
    pattern += pieces[i];
  }
  std::string result = text::format(pattern, {std::to_string(counts.imported), share(counts.imported),
                                               std::to_string(counts.failed), share(counts.failed)});
  if (!counts.stopped) return result;
  return text::format(Strings::inGameAccountManagerImportAccountsStopped, {result});
}

}  // namespace CLIENT_NS
