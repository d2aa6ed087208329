#pragma once
// A built menu's entries read and chosen as the game menu would, without
// opening it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mod/foundation/MenuBuilder.h"

namespace modtest {

inline std::vector<std::string> captions(const CLIENT_NS::MenuBuilder& m) {
  std::vector<std::string> out;
  for (const auto& i : m.menuItems) out.push_back(i.caption);
  return out;
}

// Runs the entry with this caption; a test failure when there is none.
inline void choose(const CLIENT_NS::MenuBuilder& m, const std::string& caption) {
  for (size_t i = 0; i < m.menuItems.size(); ++i) {
    if (m.menuItems[i].caption == caption) return m.menuItems[i].action.Invoke(static_cast<int>(i), caption, {});
  }
  ADD_FAILURE() << "no entry " << testing::PrintToString(caption);
}

}  // namespace modtest
