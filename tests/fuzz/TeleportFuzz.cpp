// The teleport list file: whatever it holds, reading it keeps the records
// it can read and counts the others, and the list written back reads as
// the same list with nothing skipped. The input is the file's text.
#include <cstdint>
#include <string>
#include <string_view>

#include "mod/travel/TeleportMenuMain.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using namespace CLIENT_NS;
using fuzzsupport::require;

bool same(const std::vector<TeleportMenuMain::Target>& a, const std::vector<TeleportMenuMain::Target>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i]->Name != b[i]->Name || a[i]->ID != b[i]->ID || a[i]->LastTimeTeleportTo != b[i]->LastTimeTeleportTo) {
      return false;
    }
  }
  return true;
}

}  // namespace

void fuzzsupport::setUpTarget() {}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  int skipped = 0;
  const auto list = TeleportMenuMain::Parse(text, skipped);
  require(skipped >= 0 && list.size() + static_cast<size_t>(skipped) <= size / 2 + 1,
          "each record read or skipped takes at least one character and its end");
  for (const auto& t : list) require(t != nullptr, "a read record is there");
  const std::string written = TeleportMenuMain::Serialize(list);
  int skippedAgain = 0;
  const auto again = TeleportMenuMain::Parse(written, skippedAgain);
  require(skippedAgain == 0, "a written list has no bad record");
  require(same(list, again), "a written list reads as itself");
  require(TeleportMenuMain::Serialize(again) == written, "a list written twice is the same text");
  return 0;
}
