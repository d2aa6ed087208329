// The bag clean-up's item rules and its keep list.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "client/core/Rms.h"
#include "client/ui/InfoMe.h"
#include "client/world/GameScr.h"
#include "client/world/Item.h"
#include "client/world/ItemTemplate.h"
#include "mod/automation/AutoSellTrashItems.h"
#include "mod/foundation/ExtensionMethods.h"
#include "mod/foundation/ItemTemplateType.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "platform/GameError.h"
#include "platform/Log.h"
#include "platform/Text.h"

namespace CLIENT_NS {
namespace {

using T = ItemTemplateType;

// True when the template's name contains at least one of texts, letter case ignored. It reads
// item.template_ unchecked, as typeIn, idIn and isBodyItem do, so hasTemplate must have passed
// first.
bool nameHas(const Item& item, std::initializer_list<std::string_view> texts) {
  const std::string& name = item.template_->name;
  return std::ranges::any_of(texts, [&](std::string_view t) { return platform::text::containsIgnoreCase(name, t); });
}
bool typeIn(const Item& item, std::initializer_list<int8_t> types) {
  return std::ranges::find(types, item.template_->type) != types.end();
}
bool idIn(const Item& item, std::initializer_list<int> ids) {
  return std::ranges::find(ids, item.template_->id) != ids.end();
}
// Relies on the numeric order of the types: each type up to and including Radar counts as worn
// gear, and TrainingSuite is tested on its own. A new type numbered below Radar would be treated
// as gear by the chest and trash rules.
bool isBodyItem(const Item& item) {
  const int8_t type = item.template_->type;
  return type <= T::Radar || type == T::TrainingSuite;
}
bool hasTemplate(const std::shared_ptr<Item>& item) { return item && item->template_; }

// The chest's body items: high level or named for the great sets.
constexpr int kChestLevel = 12;
// Template ids of the upgrade gems kept in the chest.
constexpr int kFirstGem = 14, kLastGem = 20;

}  // namespace

// The first of three rules. The chest and trash rules both ask it before their own tests, so a yes
// here overrides them. An empty slot or an item without a template counts as kept, which leaves it
// alone.
bool AutoSellTrashItems::ShouldKeepInBag(const std::shared_ptr<Item>& item) {
  if (!hasTemplate(item)) return true;
  const Item& i = *item;
  // Must come before the list is read; otherwise the first item checked would miss the player's
  // own ids.
  ensureLoaded();
  if (std::ranges::find(customKeptItemIds_, i.template_->id) != customKeptItemIds_.end()) return true;
  if (idIn(i, {193, 194, 379, 380, 1559, 1634})) return true;  // capsules
  if (nameHas(i, {"capsule"}) || typeIn(i, {T::SecretSkillsBook})) return true;
  if (typeIn(i, {T::AvatarAndDisguise, T::MagicBean}) || nameHas(i, {"cải trang", "avatar"})) return true;
  if (idIn(i, {454, 521, 921})) return true;
  if (nameHas(i, {"bông tai"})) return true;
  if (idIn(i, {457}) || nameHas(i, {"fusora", "thỏi vàng"})) return true;
  if (typeIn(i, {T::FlyPlatform, T::VIPFlyPlatform, T::Backpack, T::Title, T::Charm, T::CollectionCard})) return true;
  return i.template_->type == T::QuestItem;
}

bool AutoSellTrashItems::ShouldMoveItemToChest(const std::shared_ptr<Item>& item) {
  if (!hasTemplate(item) || ShouldKeepInBag(item)) return false;
  const Item& i = *item;
  if (ExtensionMethods::IsWearableAndVip(item)) return true;
  // Either test is enough for gear: level 13 passes and 12 does not, while a matching name passes
  // at any level. The two spellings of one name differ in which letter carries the tone mark, so
  // both are listed.
  if (isBodyItem(i) &&
      (i.template_->level > kChestLevel || nameHas(i, {"thần", "huỷ diệt", "hủy diệt", "thiên sứ"}))) {
    return true;
  }
  if (typeIn(i, {T::Lumora, T::UpgradeStone, T::Crystal, T::SkillBook, T::SecretSkillsBook, T::SkillBook2})) {
    return true;
  }
  const int id = i.template_->id;
  // Both ends of the gem range count, so ids 14 and 20 go to the chest, while 13 and 21 need
  // another rule to match.
  if ((id >= kFirstGem && id <= kLastGem) || id == 1128 || id == 1129) return true;
  if (typeIn(i, {T::MagicBottle, T::ConsumableBuffItem, T::VietnameseCake})) return true;
  // One price above 0 is enough. A miscellaneous item with all three at 0 is left for IsTrashItem
  // to judge.
  return i.template_->type == T::Miscellaneous && (i.buyGold > 0 || i.buyCoin > 0 || i.buyRuby > 0);
}

// Runs last: an item is trash only after the keep and chest rules have both refused it. An item
// that all three refuse simply stays where it is.
bool AutoSellTrashItems::IsTrashItem(const std::shared_ptr<Item>& item) {
  if (!hasTemplate(item) || ShouldKeepInBag(item) || ShouldMoveItemToChest(item)) return false;
  const Item& i = *item;
  // These names protect an item of any type, while the chest rule looks at such names on body
  // items only. An unpriced miscellaneous item with "thần" in its name is therefore neither moved
  // nor trash.
  if (nameHas(i, {"cải trang", "avatar", "capsule", "bông tai", "fusora", "thỏi vàng", "thần", "thiên sứ"})) {
    return false;
  }
  if (typeIn(i, {T::Gold, T::GreenGem, T::Ruby, T::QuestItem})) return false;
  // One upgrade level is enough to spare gear: at upgrade 0 it is trash, at upgrade 1 it is not.
  if (isBodyItem(i)) return i.upgrade <= 0 && !ExtensionMethods::IsWearableAndVip(item);
  return i.template_->type == T::Miscellaneous;
}

// ---- the keep list

void AutoSellTrashItems::ensureLoaded() {
  if (!loaded_) LoadConfig();
}

const std::vector<int16_t>& AutoSellTrashItems::keptItemIds() {
  ensureLoaded();
  return customKeptItemIds_;
}

void AutoSellTrashItems::LoadConfig() {
  // Set before the read, so a missing, empty or failing entry is not read again by ensureLoaded
  // for each item checked.
  loaded_ = true;
  customKeptItemIds_.clear();
  try {
    const auto text = Rms::loadRMSString(kKeptIdsKey);
    if (!text || text->empty()) return;
    for (const auto piece : platform::text::split(*text, ',')) {
      const auto id = platform::text::parseInt<int16_t>(piece, platform::text::kLenient);
      // A piece that yields no number is skipped, and a repeated id keeps its first place:
      // "457,74,457" loads as 457, 74.
      if (id && std::ranges::find(customKeptItemIds_, *id) == customKeptItemIds_.end()) {
        customKeptItemIds_.push_back(*id);
      }
    }
  } catch (const GameError& e) {
    platform::Log::error(std::string("the bag clean-up's keep list: ") + e.what());
  }
}

void AutoSellTrashItems::SaveConfig() {
  std::string text;
  // Writes the form LoadConfig splits: ids 457 and 74 become "457,74". An empty list is saved as
  // an empty text, which loads as no ids.
  for (const int16_t id : customKeptItemIds_) text += (text.empty() ? "" : ",") + std::to_string(id);
  try {
    Rms::saveRMSString(kKeptIdsKey, text);
  } catch (const GameError& e) {
    platform::Log::error(std::string("the bag clean-up's keep list: ") + e.what());
  }
}

void AutoSellTrashItems::AddKeptItem(int16_t id) {
  ensureLoaded();
  // An id already listed is not added twice, but the list is still saved and the message still
  // shown.
  if (std::ranges::find(customKeptItemIds_, id) == customKeptItemIds_.end()) customKeptItemIds_.push_back(id);
  SaveConfig();
  Utils::ShowInfo(platform::text::format(Strings::keptItemAdded, {std::to_string(id)}));
}

void AutoSellTrashItems::RemoveKeptItem(int16_t id) {
  ensureLoaded();
  const auto it = std::ranges::find(customKeptItemIds_, id);
  if (it == customKeptItemIds_.end()) {
    Utils::ShowInfo(platform::text::format(Strings::keptItemNotFound, {std::to_string(id)}));
    return;
  }
  customKeptItemIds_.erase(it);
  SaveConfig();
  Utils::ShowInfo(platform::text::format(Strings::keptItemRemoved, {std::to_string(id)}));
}

void AutoSellTrashItems::ViewKeptItems() {
  ensureLoaded();
  if (customKeptItemIds_.empty()) {
    Utils::ShowInfo(Strings::keptItemsEmpty);
    return;
  }
  std::string list;
  for (const int16_t id : customKeptItemIds_) list += (list.empty() ? "" : ", ") + std::to_string(id);
  Utils::ShowInfo(platform::text::format(Strings::keptItems, {list}));
}

}  // namespace CLIENT_NS
