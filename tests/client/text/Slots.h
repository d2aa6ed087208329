/*
 * Lists the text slots by expanding mResourcesSlots.def into pairs of name and pointer, and copies
 * their current values into a comparable Snapshot. The pointers refer to the static table itself,
 * so the list is built once and still shows the texts of the latest load.
 */
#pragma once
// Every slot of the text table, by name, for tests that walk the whole table.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "client/text/mResources.h"

namespace texttest {

using Game1::mResources;

using Text = std::string;
using NullText = std::optional<std::string>;
using List = std::vector<std::string>;
using Lists = std::vector<std::vector<std::string>>;

struct SlotRef {
  const char* name;
  // The pointer type picks the alternative, so all four macros below can share one body.
  std::variant<Text*, NullText*, List*, Lists*> slot;
};

inline const std::vector<SlotRef>& allSlots() {
  static const std::vector<SlotRef> slots = {
#define MRES_TEXT(n) {#n, &mResources::n},
#define MRES_NULL(n) {#n, &mResources::n},
#define MRES_LIST(n, ...) {#n, &mResources::n},
#define MRES_LISTS(n, ...) {#n, &mResources::n},
#include "client/text/mResourcesSlots.def"
#undef MRES_TEXT
#undef MRES_NULL
#undef MRES_LIST
#undef MRES_LISTS
  };
  return slots;
}

// The whole table as values, to compare two states.
struct Snapshot {
  std::vector<std::string> texts;
  std::vector<NullText> nullTexts;
  std::vector<List> lists;
  std::vector<Lists> listsOfLists;
  bool operator==(const Snapshot&) const = default;
};

inline Snapshot snapshot() {
  Snapshot s;
  for (const SlotRef& r : allSlots()) {
    // The lambda is compiled once per pointer type. if constexpr drops the branches that do not
    // match, which would otherwise fail to compile.
    std::visit(
        [&](auto* p) {
          using T = std::remove_pointer_t<decltype(p)>;
          if constexpr (std::is_same_v<T, Text>) s.texts.push_back(*p);
          if constexpr (std::is_same_v<T, NullText>) s.nullTexts.push_back(*p);
          if constexpr (std::is_same_v<T, List>) s.lists.push_back(*p);
          if constexpr (std::is_same_v<T, Lists>) s.listsOfLists.push_back(*p);
        },
        r.slot);
  }
  return s;
}

}  // namespace texttest
