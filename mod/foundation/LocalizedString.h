#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// One game text in its Vietnamese, English and Indonesian variants, compared
// with texts the server sends; an empty variant never matches.
class LocalizedString {
 public:
  LocalizedString(std::vector<std::string> variants) : strings(std::move(variants)) {}

  // The Vietnamese variant.
  operator std::string() const { return strings.empty() ? std::string() : strings.front(); }
  // Some variant equals str.
  bool IsEqual(std::string_view str) const;
  // str contains some variant.
  bool ContainsReversed(std::string_view str) const;
  // text with every occurrence of every variant replaced by newValue.
  std::string Replace(std::string_view text, std::string_view newValue) const;

  // ---- the shared texts travel compares
  static const LocalizedString goHome;
  static const LocalizedString spaceshipStation;
  static const LocalizedString backTo;
  static const LocalizedString stoneForest;

  std::vector<std::string> strings;
};

}  // namespace CLIENT_NS
