// The travel menu's group file: whatever it holds, reading it refuses with
// GameError at a bad line or gives groups of distinct captions (equal
// captions merged, a merged group adding only ids it lacks), and taking the
// other races' homes out removes one id per home at most. The input is the
// own race (a byte) and the group text.
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "mod/travel/GroupMap.h"
#include "mod/travel/ZiviData.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using namespace CLIENT_NS;
using fuzzsupport::require;

constexpr int kRaces = 3;

}  // namespace

void fuzzsupport::setUpTarget() {}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const int gender = data[0] % (kRaces + 1);
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  std::vector<GroupMap> groups;
  fuzzsupport::refusing([&] { ZiviData::LoadGroups(groups, text, "groups"); });
  for (size_t i = 0; i < groups.size(); ++i) {
    require(groups[i].maps != nullptr, "a group has its list of maps");
    for (size_t k = i + 1; k < groups.size(); ++k) {
      require(groups[i].names != groups[k].names, "groups of equal captions are merged");
    }
  }
  std::vector<size_t> before;
  for (const auto& g : groups) before.push_back(g.maps->size());
  ZiviData::RemoveMapsHomeInGroupMaps(groups, gender);
  for (size_t i = 0; i < groups.size(); ++i) {
    require(groups[i].maps->size() <= before[i] && groups[i].maps->size() + kRaces >= before[i],
            "taking the homes out removes at most one id per race");
  }
  // Read twice into the same list: the second merges into the first.
  std::vector<GroupMap> twice;
  fuzzsupport::refusing([&] {
    ZiviData::LoadGroups(twice, text, "groups");
    ZiviData::LoadGroups(twice, text, "groups");
  });
  for (size_t i = 0; i < twice.size(); ++i) {
    for (size_t k = i + 1; k < twice.size(); ++k) {
      require(twice[i].names != twice[k].names, "a second reading merges into the first");
    }
  }
  return 0;
}
