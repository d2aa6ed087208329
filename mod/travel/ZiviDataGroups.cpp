// The travel menu's destination groups.
#include <algorithm>
#include <string>

#include "client/ui/InfoMe.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "mod/travel/ZiviData.h"
#include "mod/travel/ZiviUtils.h"
#include "platform/GameError.h"
#include "platform/Log.h"
#include "platform/Text.h"

namespace CLIENT_NS {

// Takes two lines per group: 'A|B|C' followed by '1 2 3' gives a group with three names and the
// maps 1, 2 and 3. Groups match only when the whole list of names is equal.
void ZiviData::LoadGroups(std::vector<GroupMap>& into, std::string_view text, std::string_view source) {
  const auto all = platform::text::lines(text);
  for (size_t i = 0; i < all.size(); ++i) {
    const std::string_view caption = platform::text::trim(all[i]);
    if (caption.empty() || caption.front() == '#') continue;
    const size_t captionLine = i + 1;
    // Steps onto the id line, so the loop goes on with the next caption afterwards. A blank or '#'
    // line right after a caption is taken as its id line, not skipped.
    if (++i >= all.size()) {
      throw GameError(std::string(source) + ":" + std::to_string(captionLine) + ": a caption line without its id line");
    }
    // The id line is whatever follows, split at every single blank.
    std::vector<int32_t> ids;
    for (std::string_view piece : platform::text::split(platform::text::trim(all[i]), ' ')) {
      const auto id = platform::text::parseInt<int32_t>(piece, platform::text::kLenient);
      if (!id) {
        throw GameError(std::string(source) + ":" + std::to_string(i + 1) + ": '" + std::string(piece) +
                        "' is not a map id");
      }
      ids.push_back(*id);
    }
    std::vector<std::string> names = platform::text::splitCopy(caption, '|');
    const auto same = std::find_if(into.begin(), into.end(), [&](const GroupMap& g) { return g.names == names; });
    if (same == into.end()) {
      GroupMap group{std::move(names)};
      *group.maps = std::move(ids);
      into.push_back(std::move(group));
      continue;
    }
    auto& maps = *same->maps;
    for (int32_t id : ids) {
      // Checked against the growing list: merging '2 3 3' into {1, 2} gives {1, 2, 3}. A new group
      // above keeps its duplicates.
      if (std::find(maps.begin(), maps.end(), id) == maps.end()) maps.push_back(id);
    }
  }
}

void ZiviData::RemoveMapsHomeInGroupMaps(std::vector<GroupMap>& from, int gender) {
  for (auto& group : from) {
    auto& maps = *group.maps;
    for (int g = 0; g < 3; ++g) {
      // The own home stays; gender 2 and any stranger value keep 23.
      const bool own = gender == 0 || gender == 1 ? g == gender : g == 2;
      if (own) continue;
      // For gender 0 this looks for 22 and 23 and leaves 21. It searches anew for each race, since
      // erase invalidates iterators into the list.
      const auto first = std::find(maps.begin(), maps.end(), ZiviUtils::getIdMapHome(g));
      if (first != maps.end()) maps.erase(first);
    }
  }
}

void ZiviData::LoadGroupMaps() {
  groups.clear();
  const int gender = Char::myCharz()->cgender;
  const std::string resource = resourcePath(kGroupsText);
  try {
    const auto text = readResource(kGroupsText);
    if (!text) throw GameError(resource + ": no such resource");
    LoadGroups(groups, *text, resource);
  } catch (const GameError& e) {
    if (GameScr::info1) GameScr::info1->addInfo(e.what(), 0);
  }
  // Runs whether or not the resource failed, over the groups read before the error.
  RemoveMapsHomeInGroupMaps(groups, gender);
  try {
    if (const auto text = readOverride(kGroupsText)) LoadGroups(groups, *text, overridePath(kGroupsText).string());
  } catch (const GameError& e) {
    platform::Log::warning(std::string("map groups: ") + e.what());
  }
  // Needed again: the file can merge another race's home back into a group or bring new groups.
  RemoveMapsHomeInGroupMaps(groups, gender);
}

}  // namespace CLIENT_NS
