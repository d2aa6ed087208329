#pragma once
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// One text that reaches the client from the server, in its Vietnamese,
// English and Indonesian variants; it matches a given text when any
// non-empty variant does, so a feature recognises the text whatever language
// the server speaks. All comparisons are byte by byte (case counts, no
// normalisation). The variant list is shared, never copied and never changed:
// the shared instances below are made once, before any thread starts, and
// read from the travel worker without a lock.
class LocalizedString {
 public:
  using List = std::vector<std::string>;

  // Keeps the given list.
  explicit LocalizedString(std::shared_ptr<const List> strings);
  // A new instance over a new list of these variants.
  LocalizedString(std::initializer_list<std::string> strings);
  LocalizedString(List strings);

  const std::shared_ptr<const List>& strings() const { return strings_; }

  // The first (Vietnamese) variant, whatever language is in use. GameError
  // for an instance without variants.
  explicit operator std::string() const;
  const std::string& text() const;

  // Some variant contains str / str contains some variant; and so on for the
  // prefix and suffix forms. Empty variants never match.
  bool Contains(std::string_view str) const;
  bool ContainsReversed(std::string_view str) const;
  bool StartsWith(std::string_view str) const;
  bool StartsWithReversed(std::string_view str) const;
  bool EndsWith(std::string_view str) const;
  bool EndsWithReversed(std::string_view str) const;
  bool IsEqual(std::string_view str) const;
  // Also gives str == localized and the two != forms.
  bool operator==(std::string_view str) const { return IsEqual(str); }

  // text with every occurrence of each variant, in list order, replaced by
  // newValue (left to right, no overlaps). GameError when a variant is empty.
  std::string Replace(std::string_view text, std::string_view newValue) const;

  // The same shared list, not equal contents.
  bool Equals(const LocalizedString& other) const { return strings_ == other.strings_; }
  bool Equals(const LocalizedString* other) const { return other && Equals(*other); }
  // From the list's identity; it differs from run to run.
  size_t GetHashCode() const;

  // The shared instances.
  static const std::vector<LocalizedString> ziviCantGoHereKeywords;
  static const LocalizedString free1hCharm;
  static const LocalizedString challengeMirin;
  static const LocalizedString acceptChallenge;
  static const LocalizedString mercenaryTao;
  static const LocalizedString saoMayLuoiThe;
  static const LocalizedString errorOccurred;
  static const LocalizedString goHome;
  static const LocalizedString spaceshipStation;
  static const LocalizedString backTo;
  static const LocalizedString stoneForest;
  static const LocalizedString arbitration;
  static const LocalizedString cantChangeZoneInThisMap;
  static const LocalizedString magicTreeUpgrading;
  static const LocalizedString magicBeanHarvested;
  static const LocalizedString free1hCharmReceived;
  static const LocalizedString getGift;
  static const LocalizedString rejectGift;
  static const LocalizedString talk;
  static const LocalizedString mission;

 private:
  template <class Test>
  bool any(Test&& test) const;

  std::shared_ptr<const List> strings_;
};

}  // namespace CLIENT_NS
