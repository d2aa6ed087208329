#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "client/core/Tab.h"
#include "platform/Regex.h"

namespace CLIENT_NS {

// One bulk import of saved logins from pasted text. The line pattern cuts
// the text into entries (its group 1 is the entry); the account pattern takes
// user name (group 1), password (group 2) and, optionally, the listed server
// index (group 3) out of an entry.
//
// Everything a run reads is copied in by Prepare on the main thread: the
// text, both compiled patterns, the number of listed servers and the server
// entry chosen when the import started. Run touches no game state and takes
// no lock, so it may run on a worker; it hands each login to a callback in
// the order of the entries.
class AccountImport {
 public:
  // Bounds of one pattern match: a runaway user pattern fails its entry
  // instead of running for ever.
  static constexpr uint32_t kMatchLimit = 1'000'000;
  static constexpr uint32_t kDepthLimit = 10'000;

  // One login the text yields. sharedServer: the server is the listed entry
  // chosen in the dialog (the screen's shared listed server), not one the
  // entry named.
  struct Login {
    std::string user;
    std::string password;
    int serverIndex = 0;
    bool sharedServer = false;
    friend bool operator==(const Login&, const Login&) = default;
  };
  // The most pasted text an import takes: about 100,000 entries of the
  // help's form with long names. A larger text is refused with one message.
  static constexpr size_t kMaxDataBytes = size_t{8} << 20;

  struct Counts {
    int imported = 0;
    int failed = 0;
    // The run was stopped before the end of the text.
    bool stopped = false;
  };
  // Why an import does not start, in the order the checks run.
  enum class Refusal {
    DataTooLarge,
    DataBlank,
    DataNotText,
    LinesBlank,
    LinesInvalid,
    InfoBlank,
    InfoInvalid,
  };
  struct Refused {
    Refusal reason;
    // The dialog's text, without its closing "!".
    std::string message;
  };

  // chosenEntry: the index chosen in the server list; an index outside
  // 0..serverCount - 1 (the custom entry, none) names no listed server.
  static std::variant<AccountImport, Refused> Prepare(std::string_view data, std::string_view linesPattern,
                                                       std::string_view infoPattern, int serverCount,
                                                       int chosenEntry);

  AccountImport(AccountImport&&) noexcept = default;
  AccountImport& operator=(AccountImport&&) noexcept = default;
  // The text, which holds the passwords, does not stay behind in freed
  // memory.
  ~AccountImport();

  // Walks the whole text: one cycle per entry until the text is used up, a
  // cycle consumes nothing, or keepGoing (asked before every cycle after
  // the first) says no. Takes time in the length of the text: the text is
  // checked as UTF-8 once, not again for each entry.
  Counts Run(const std::function<void(Login)>& onLogin, const std::function<bool()>& keepGoing = {}) const;

  // The result dialog's text, without its closing "!"; a stopped run says
  // so first.
  static std::string ResultText(Counts counts);

 private:
  AccountImport(std::string data, platform::Regex lines, platform::Regex info, int serverCount, int chosenEntry);

  // The login an entry's account match gives, or none when its server is not
  // a listed one.
  std::optional<Login> MakeLogin(const std::vector<std::string_view>& groups) const;

  std::string data_;
  std::shared_ptr<const platform::Regex> lines_;
  std::shared_ptr<const platform::Regex> info_;
  int serverCount_ = 0;
  int chosenEntry_ = -1;
};

}  // namespace CLIENT_NS
