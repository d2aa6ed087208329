/*
 * Turns an item's options into a description text, the option behind its upgrade effect and a
 * worth-keeping test. The three methods share the option ids below but treat incomplete data
 * differently: GetFullInfo raises an error for an option without template, while the other two
 * skip it. Option order matters, since GetFullInfo writes lines in that order and
 * GetBestItemOption lets later options displace earlier ones.
 */
#include <algorithm>
#include <iterator>
#include <string>

#include "client/text/mResources.h"
#include "client/world/Item.h"
#include "mod/foundation/ExtensionMethods.h"
#include "mod/foundation/ItemTemplateType.h"
#include "platform/GameError.h"

namespace CLIENT_NS {
namespace {

// Option templates with a role here.
constexpr int kOptionUpgrade = 72;
constexpr int kOptionStarSlots = 107;
constexpr int kFirstSunMoonStar = 34, kLastSunMoonStar = 36;
constexpr int kFirstSetOption = 127, kLastSetOption = 135;
constexpr int kKeptOptions[] = {100, 101, 102, kOptionStarSlots};
// A template name beginning with this marks a special option.
constexpr char kSpecialMark = '$';

bool within(int id, int first, int last) { return id >= first && id <= last; }

bool isSpecial(const ItemOption& o) { return o.optionTemplate->name.starts_with(kSpecialMark); }

// Half of v rounded up.
int halfUp(int v) { return v / 2 + (v % 2 > 0 ? 1 : 0); }

}  // namespace

std::string ExtensionMethods::GetFullInfo(const std::shared_ptr<Item>& item) {
  if (!item || !item->template_) throw GameError("describe an item without template");
  // Checked up front so that the loops below can read each option's template without testing it.
  for (const auto& o : item->itemOption) {
    if (!o || !o->optionTemplate) throw GameError("describe an option without template");
  }
  const ItemTemplate& t = *item->template_;
  std::string text = t.name;
  for (const auto& o : item->itemOption) {
    if (o->optionTemplate->id == kOptionUpgrade) {
      text += " [+" + std::to_string(o->param) + "]";
      break;
    }
  }
  for (const auto& o : item->itemOption) {
    if (isSpecial(*o)) {
      // A special option gets a line only when its param is 0 or 1; with another value it is left
      // out of the text.
      if (o->param == 0 || o->param == 1) text += "\n" + o->getOptiongColor();
      continue;
    }
    const std::string line = o->getOptionString();
    if (!line.empty() && o->optionTemplate->id != kOptionUpgrade) text += "\n" + line;
  }
  if (t.strRequire > 1) text += "\n" + mResources::pow_request + ": " + std::to_string(t.strRequire);
  text += "\n" + t.description;
  return text;
}

std::shared_ptr<ItemOption> ExtensionMethods::GetBestItemOption(const std::shared_ptr<Item>& item) {
  if (!item) throw GameError("best option of no item");
  std::shared_ptr<ItemOption> choice;
  const auto choiceIs = [&](int first, int last) { return choice && within(choice->optionTemplate->id, first, last); };
  for (const auto& o : item->itemOption) {
    if (!o || !o->optionTemplate) continue;
    const int id = o->optionTemplate->id;
    // A set option wins over everything and ends the search, whatever was chosen before it.
    if (within(id, kFirstSetOption, kLastSetOption)) return o;
    if (within(id, kFirstSunMoonStar, kLastSunMoonStar)) {
      choice = o;
    } else if (choiceIs(kFirstSunMoonStar, kLastSunMoonStar)) {
      // Once a star option from 34 to 36 is chosen, upgrade and slot options can no longer replace
      // it.
      continue;
    } else if (id == kOptionUpgrade) {
      choice = o;
    } else if (id == kOptionStarSlots) {
      // Slots replace an upgrade only when half their number, rounded up, is greater: 7 slots
      // count as 4, which beats an upgrade of 3 but not one of 4.
      if (!choice || (choiceIs(kOptionUpgrade, kOptionUpgrade) && choice->param < halfUp(o->param))) choice = o;
    }
  }
  return choice;
}

bool ExtensionMethods::IsWearableAndVip(const std::shared_ptr<Item>& item) {
  if (!item || !item->template_) return false;
  // Tested before the type, so an upgraded item is kept even if it is not a wearable.
  if (item->upgrade > 0) return true;
  const int8_t type = item->template_->type;
  if (type > ItemTemplateType::Radar && type != ItemTemplateType::TrainingSuite) return false;
  for (const auto& o : item->itemOption) {
    if (!o || !o->optionTemplate) continue;
    const int id = o->optionTemplate->id;
    if (within(id, kFirstSunMoonStar, kLastSunMoonStar) || within(id, kFirstSetOption, kLastSetOption) ||
        std::ranges::find(kKeptOptions, id) != std::end(kKeptOptions) || isSpecial(*o)) {
      return true;
    }
  }
  return false;
}

}  // namespace CLIENT_NS
