/*
 * Exercises a text that holds three language variants, through its shared instances and a few
 * local ones: the stored variants, the text form, the comparisons and searches, replacement and
 * identity. The table from shared() drives the first test, and the later tests pick single
 * instances out for one rule each. The conversion to text gives the first variant alone, while the
 * queries try every variant that is not empty. An empty variant is passed over by the queries but
 * makes Replace throw.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "mod/foundation/LocalizedString.h"
#include "platform/GameError.h"

namespace {

using CLIENT_NS::LocalizedString;
using L = LocalizedString;

// Every shared instance but the keyword list, with its variants.
std::vector<std::pair<const L*, std::vector<std::string>>> shared() {
  // Pointers, so the checks run on the shared objects themselves and not on copies. The variants
  // stand in the order Vietnamese, English, Indonesian; a missing one is written as "" because the
  // whole list is compared, its length included.
  return {
      {&L::free1hCharm, {"thưởng bùa 1h ngẫu nhiên", "random 1 hour charm reward", "hadiah 1 jam charm"}},
      {&L::challengeMirin, {"thách đấu thần mèo", "challenge with mirin", "tantang mirin"}},
      {&L::acceptChallenge, {"đồng ý giao đấu", "accept fight", "accept fight"}},
      {&L::mercenaryTao, {"Lão Pảo", "Laopao", "Laopao"}},
      {&L::saoMayLuoiThe, {"sao sư phụ không đánh đi", "", ""}},
      {&L::errorOccurred, {"Có lỗi xảy ra vui lòng thử lại sau.", "", ""}},
      {&L::goHome, {"Về nhà", "Go home", "Pulang"}},
      {&L::spaceshipStation, {"Trạm tàu vũ trụ", "Spaceship station", "Spaceship station"}},
      {&L::backTo, {"Về chỗ cũ", "Back to", "Kembali ke"}},
      {&L::stoneForest, {"Rừng đá", "Stone forest", "Stone forest"}},
      {&L::arbitration, {"Trọng tài", "Arbitration", "Arbitration"}},
      {&L::cantChangeZoneInThisMap,
       {"Không thể đổi khu vực trong map này", "Can not change zone in this map",
        "Tidak bisa mengganti zone di map ini"}},
      {&L::magicTreeUpgrading, {"Đang nâng cấp", "Upgrading", "Sedang mengupgrade"}},
      {&L::magicBeanHarvested, {"Bạn vừa thu hoạch được", "You just harvested", "Kamu baru saja memanen"}},
      {&L::free1hCharmReceived, {"Bạn vừa nhận thưởng bùa", "You receive award", "Kamu menerima hadiah"}},
      {&L::getGift, {"Nhận quà", "Get Gift", "Menerima Gift"}},
      {&L::rejectGift, {"Từ chối", "Reject", "Tolak"}},
      {&L::talk, {"Nói chuyện", "Talk", "Bicara"}},
      {&L::mission, {"Nhiệm vụ", "Quest", "Misi"}},
  };
}

TEST(LocalizedString, SharedInstancesHoldTheirThreeVariants) {
  for (const auto& [instance, variants] : shared()) {
    SCOPED_TRACE(variants.front());
    EXPECT_EQ(*instance->strings(), variants);
    EXPECT_EQ(static_cast<std::string>(*instance), variants.front());
    EXPECT_TRUE(instance->Contains("")) << "a non-empty variant contains the empty text";
    // The reversed form asks whether the argument contains a variant. Only an empty variant could
    // lie in "", and those are skipped, so saoMayLuoiThe with its two empty variants gives false
    // here too.
    EXPECT_FALSE(instance->ContainsReversed(""));
    EXPECT_FALSE(instance->IsEqual(""));
  }
  // An ASSERT, since the loops below index the shared list up to the size of the local one and
  // would run past the end of a shorter one.
  ASSERT_EQ(L::ziviCantGoHereKeywords.size(), 4u);
  const std::vector<std::string> keywords = {
      "Bạn chưa thể đến khu vực này", "Bang hội phải có từ 5 thành viên mới được tham gia",
      "Chỉ tiếp các bang hội, miễn tiếp khách vãng lai", "Gia nhập bang hội trên 2 ngày mới được tham gia"};
  for (size_t i = 0; i < keywords.size(); ++i) {
    EXPECT_EQ(*L::ziviCantGoHereKeywords[i].strings(), (std::vector<std::string>{keywords[i], "", ""}));
    for (size_t j = 0; j < keywords.size(); ++j) {
      // All 16 pairs of instance j and text i are compared: each text matches its own keyword and
      // none of the other three.
      EXPECT_EQ(L::ziviCantGoHereKeywords[j] == keywords[i], i == j) << i << " against " << j;
    }
  }
}

TEST(LocalizedString, MatchesAnyNonEmptyVariantByteForByte) {
  struct Case {
    const char* name;
    bool got, expected;
  };
  // The queries run while the table is built; the loop only compares results. The plain forms look
  // for the argument in a variant ("ship st" in "Spaceship station"), the reversed ones for a
  // variant in the argument ("Kembali ke" in "Kembali ke Desa").
  const std::vector<Case> cases = {
      {"English equals", L::goHome == "Go home", true},
      {"the text form is Vietnamese only", static_cast<std::string>(L::goHome) == "Go home", false},
      {"text on the left", std::string("Pulang") == L::goHome, true},
      {"case counts", L::arbitration == "arbitration", false},
      {"not equal", std::string("Arbitration") != L::arbitration, false},
      {"an empty variant never equals", L::saoMayLuoiThe == "", false},
      {"no accent folding", L::goHome == "Ve nha", false},
      {"contains", L::spaceshipStation.Contains("ship st"), true},
      {"contains, not the other way", L::spaceshipStation.Contains("Spaceship station 2"), false},
      {"contains reversed", L::backTo.ContainsReversed("Kembali ke Desa"), true},
      {"only the Vietnamese variant can be in a text", L::saoMayLuoiThe.ContainsReversed("xx sao sư phụ không đánh đi"),
       true},
      {"starts with", L::talk.StartsWith("Bic"), true},
      {"starts with reversed", L::magicBeanHarvested.StartsWithReversed("You just harvested 3 beans"), true},
      {"starts with reversed, not in the middle", L::magicBeanHarvested.StartsWithReversed("Oh, You just harvested"),
       false},
      {"ends with", L::mission.EndsWith("vụ"), true},
      {"ends with reversed", L::mission.EndsWithReversed("Main Quest"), true},
      {"ends with reversed, not at the start", L::mission.EndsWithReversed("Quest 2"), false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.name;
}

TEST(LocalizedString, ReplacesEveryVariantInTurn) {
  EXPECT_EQ(L::backTo.Replace("Back to Rừng đá", ""), " Rừng đá") << "the blank after the words stays";
  // The first variant turns the text into "* Back toBack to", the second into "* **", and the
  // third finds nothing.
  EXPECT_EQ(L::backTo.Replace("Về chỗ cũ Back toBack to", "*"), "* **");
  const L chained{"ab", "cc", "x"};
  // "ab" becomes "c", which gives "cc"; the second variant then finds that "cc" and leaves "c".
  EXPECT_EQ(chained.Replace("abc", "c"), "c") << "each variant works on the text the previous one left";
  // The match at index 1 is replaced by the same two letters, so a scan that started again on its
  // own output would never end.
  EXPECT_EQ(chained.Replace("aabb", "ab"), "aabb") << "one pass, left to right: no replacing the new text";
}

TEST(LocalizedString, EmptyVariantsAndEmptyLists) {
  // The text does not hold the first variant either: the empty one raises even when there is
  // nothing to replace.
  EXPECT_THROW(L::saoMayLuoiThe.Replace("x", ""), GameError) << "an empty variant cannot be searched for";
  const L none(std::make_shared<const L::List>());
  // The text form needs a first variant, so an empty list raises, while the queries below have
  // nothing to try and give false.
  EXPECT_THROW(static_cast<std::string>(none), GameError);
  EXPECT_FALSE(none.Contains(""));
  EXPECT_FALSE(none == "");
}

TEST(LocalizedString, IdentityIsTheSharedList) {
  const auto list = std::make_shared<const L::List>(L::List{"a", "b", "c"});
  // Both wrap the same list, while equalContents builds one of its own: Equals goes by the list's
  // address and not by its texts, and the hash agrees for objects that are equal.
  const L one(list), sameList(list);
  const L equalContents{"a", "b", "c"};
  EXPECT_TRUE(one.Equals(one));
  EXPECT_TRUE(one.Equals(sameList));
  EXPECT_EQ(one.GetHashCode(), sameList.GetHashCode());
  EXPECT_FALSE(one.Equals(equalContents));
  EXPECT_FALSE(one.Equals(nullptr));
  EXPECT_EQ(one.strings(), list) << "kept, not copied";
}

}  // namespace
