/*
 * Holds one game text in several languages and compares strings with all its variants at once, so
 * a caller need not know which language a message is in. The tests share the helper any, which
 * skips empty variants, while text and Replace work on the list directly. The variants sit behind
 * a shared pointer to a constant list. The texts at the end list Vietnamese first, then English,
 * then Indonesian.
 */
#include "mod/foundation/LocalizedString.h"

#include <functional>
#include <utility>

#include "platform/GameError.h"

namespace CLIENT_NS {

LocalizedString::LocalizedString(std::shared_ptr<const List> strings) : strings_(std::move(strings)) {
  // A null list becomes an empty one, which is why the other methods use strings_ without a check.
  if (!strings_) strings_ = std::make_shared<const List>();
}

LocalizedString::LocalizedString(std::initializer_list<std::string> strings)
    : strings_(std::make_shared<const List>(strings)) {}

LocalizedString::LocalizedString(List strings) : strings_(std::make_shared<const List>(std::move(strings))) {}

const std::string& LocalizedString::text() const {
  // front() on an empty vector is undefined, so this case is raised as an error. The reference
  // returned points into the list and is valid as long as the list lives.
  if (strings_->empty()) throw GameError("a localized text without variants");
  return strings_->front();
}

LocalizedString::operator std::string() const { return text(); }

template <class Test>
bool LocalizedString::any(Test&& test) const {
  for (const auto& variant : *strings_) {
    // Empty variants must be skipped: every string contains, starts with and ends with the empty
    // string, so the reversed tests would be true for any input on a text made by onlyVietnamese.
    if (!variant.empty() && test(std::string_view(variant))) return true;
  }
  return false;
}

bool LocalizedString::Contains(std::string_view str) const {
  // Asks whether a variant holds str: goHome contains "home". An empty str is found in any variant
  // that is not empty.
  return any([&](std::string_view v) { return v.find(str) != std::string_view::npos; });
}

bool LocalizedString::ContainsReversed(std::string_view str) const {
  // The other direction, for finding a known phrase inside a longer message: on goHome, "Go home
  // now" passes here and fails Contains.
  return any([&](std::string_view v) { return str.find(v) != std::string_view::npos; });
}

bool LocalizedString::StartsWith(std::string_view str) const {
  return any([&](std::string_view v) { return v.starts_with(str); });
}

bool LocalizedString::StartsWithReversed(std::string_view str) const {
  // Suits a message that goes on after the known words: "Back to Earth" starts with a variant of
  // backTo.
  return any([&](std::string_view v) { return str.starts_with(v); });
}

bool LocalizedString::EndsWith(std::string_view str) const {
  return any([&](std::string_view v) { return v.ends_with(str); });
}

bool LocalizedString::EndsWithReversed(std::string_view str) const {
  return any([&](std::string_view v) { return str.ends_with(v); });
}

bool LocalizedString::IsEqual(std::string_view str) const {
  // An empty str equals nothing here, even when the list has empty variants, because any skips
  // those.
  return any([&](std::string_view v) { return v == str; });
}

// Handles the variants in turn, each on the result of the one before, so a newValue that contains
// a later variant is itself replaced in that later pass.
std::string LocalizedString::Replace(std::string_view text, std::string_view newValue) const {
  std::string current(text);
  for (const auto& variant : *strings_) {
    // An empty pattern is found at every position with length 0, so the loop below would not move
    // forward. Texts made by onlyVietnamese therefore cannot be used with Replace.
    if (variant.empty()) throw GameError("an empty variant cannot be replaced");
    std::string next;
    size_t from = 0;
    // Searching resumes after the match in the old string, so inserted text is not searched again
    // in this pass. Replacing "aa" with "b" in "aaa" gives "ba".
    for (size_t at = current.find(variant); at != std::string::npos; at = current.find(variant, from)) {
      next.append(current, from, at - from).append(newValue);
      from = at + variant.size();
    }
    // Copies what follows the last match, or the whole string when there was none.
    next.append(current, from, std::string::npos);
    current = std::move(next);
  }
  return current;
}

// Hashes the address of the list, not its words: objects sharing a list get the same value, while
// two built separately from equal texts will differ.
size_t LocalizedString::GetHashCode() const { return std::hash<const void*>()(strings_.get()); }

namespace {
// The empty strings keep the three language places filled without taking part in any test.
LocalizedString onlyVietnamese(std::string text) { return {std::move(text), "", ""}; }
}  // namespace

// These objects are built during static initialization, and C++ sets no order for that between
// source files, so another file's static initializer must not rely on them.
const std::vector<LocalizedString> LocalizedString::ziviCantGoHereKeywords = {
    onlyVietnamese("Bạn chưa thể đến khu vực này"),
    onlyVietnamese("Bang hội phải có từ 5 thành viên mới được tham gia"),
    onlyVietnamese("Chỉ tiếp các bang hội, miễn tiếp khách vãng lai"),
    onlyVietnamese("Gia nhập bang hội trên 2 ngày mới được tham gia"),
};
const LocalizedString LocalizedString::free1hCharm{"thưởng bùa 1h ngẫu nhiên", "random 1 hour charm reward",
                                                   "hadiah 1 jam charm"};
const LocalizedString LocalizedString::challengeMirin{"thách đấu thần mèo", "challenge with mirin", "tantang mirin"};
// A repeated variant costs one more comparison and does not change the result of a test.
const LocalizedString LocalizedString::acceptChallenge{"đồng ý giao đấu", "accept fight", "accept fight"};
const LocalizedString LocalizedString::mercenaryTao{"Lão Pảo", "Laopao", "Laopao"};
const LocalizedString LocalizedString::saoMayLuoiThe = onlyVietnamese("sao sư phụ không đánh đi");
const LocalizedString LocalizedString::errorOccurred = onlyVietnamese("Có lỗi xảy ra vui lòng thử lại sau.");
const LocalizedString LocalizedString::goHome{"Về nhà", "Go home", "Pulang"};
const LocalizedString LocalizedString::spaceshipStation{"Trạm tàu vũ trụ", "Spaceship station", "Spaceship station"};
const LocalizedString LocalizedString::backTo{"Về chỗ cũ", "Back to", "Kembali ke"};
const LocalizedString LocalizedString::stoneForest{"Rừng đá", "Stone forest", "Stone forest"};
const LocalizedString LocalizedString::arbitration{"Trọng tài", "Arbitration", "Arbitration"};
const LocalizedString LocalizedString::cantChangeZoneInThisMap{
    "Không thể đổi khu vực trong map này", "Can not change zone in this map", "Tidak bisa mengganti zone di map ini"};
const LocalizedString LocalizedString::magicTreeUpgrading{"Đang nâng cấp", "Upgrading", "Sedang mengupgrade"};
const LocalizedString LocalizedString::magicBeanHarvested{"Bạn vừa thu hoạch được", "You just harvested",
                                                          "Kamu baru saja memanen"};
const LocalizedString LocalizedString::free1hCharmReceived{"Bạn vừa nhận thưởng bùa", "You receive award",
                                                           "Kamu menerima hadiah"};
const LocalizedString LocalizedString::getGift{"Nhận quà", "Get Gift", "Menerima Gift"};
const LocalizedString LocalizedString::rejectGift{"Từ chối", "Reject", "Tolak"};
const LocalizedString LocalizedString::talk{"Nói chuyện", "Talk", "Bicara"};
const LocalizedString LocalizedString::mission{"Nhiệm vụ", "Quest", "Misi"};

}  // namespace CLIENT_NS
