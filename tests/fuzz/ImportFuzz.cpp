// The bulk account import: whatever the two patterns and the pasted text,
// preparing refuses with a message or gives an import whose run hands over
// one login per counted success, each with a listed server, and counts at
// most one cycle per byte of text (and one more). Input form: see
// fuzzinputs::kImportMaxCycles.
#include <cstdint>
#include <string_view>
#include <variant>

#include "mod/accounts/AccountImport.h"
#include "mod/foundation/Strings.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/Inputs.h"

namespace {

using namespace CLIENT_NS;
using fuzzsupport::require;

// A length byte and that many bytes (or what is left); the rest after it.
std::string_view takePiece(std::string_view& rest) {
  if (rest.empty()) return {};
  const size_t n = std::min<size_t>(static_cast<uint8_t>(rest.front()), rest.size() - 1);
  const std::string_view piece = rest.substr(1, n);
  rest.remove_prefix(1 + n);
  return piece;
}

}  // namespace

void fuzzsupport::setUpTarget() { Strings::LoadLanguage(1); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const int serverCount = data[0] & 0x0F;
  const int chosen = (data[0] >> 4) - 1;
  std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::string_view lines = takePiece(rest);
  const std::string_view info = takePiece(rest);
  const std::string_view text = rest;

  auto prepared = AccountImport::Prepare(text, lines, info, serverCount, chosen);
  if (const auto* refused = std::get_if<AccountImport::Refused>(&prepared)) {
    require(!refused->message.empty(), "a refusal has its message");
    return 0;
  }
  const auto& import = std::get<AccountImport>(prepared);
  int handed = 0, cycles = 1;
  const auto counts = import.Run(
      [&](AccountImport::Login login) {
        ++handed;
        require(login.serverIndex >= 0 && login.serverIndex < serverCount, "a login's server is a listed one");
        require(!login.sharedServer || login.serverIndex == chosen, "a shared server is the chosen entry");
      },
      // Each entry's match is bounded; the run as a whole is bounded here so
      // that an input of many short entries stays a quick one.
      [&] { return ++cycles <= fuzzinputs::kImportMaxCycles; });
  require(handed == counts.imported, "every counted login is handed over");
  require(counts.imported + counts.failed <= static_cast<int>(text.size()) + 1,
          "a run takes at most one cycle per byte of text and one more");
  require(counts.imported + counts.failed >= 1, "a run counts its first cycle");
  require(!AccountImport::ResultText(counts).empty(), "the result has its text");
  return 0;
}
