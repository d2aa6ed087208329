// The item detail of the panel's pop-up, the comparison with the worn item,
// the items opened in a chosen quantity, and the colour and font tables of
// item rows.
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "client/text/mResources.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/TextCase.h"
#include "client/ui/mFont.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/Item.h"
#include "client/world/ItemOption.h"
#include "client/world/ItemOptionTemplate.h"
#include "client/world/ItemTemplate.h"

namespace CLIENT_NS {
namespace {

// Options whose value is thousands of another stat: 22 of option 6, 23 of 7.
constexpr int kThousandsOf[][2] = {{22, 6}, {23, 7}};
// Options that show the item's expiry themselves.
constexpr int kExpiryOptions[] = {63, 64, 93, 231};
// Counts as showing the expiry just when its template has a name, unlike the options listed above.
constexpr int kNamedExpiryOption = 73;
// The item kind opened in a quantity when its name says it is a box.
constexpr int kBoxType = 27;
// These ids count as openable whatever their type or name.
constexpr int kOpenableIds[] = {193, 194, 380, 570, 571, 572, 648, 736, 1170, 1171, 1510,
                                1511, 1560, 1591, 1592, 1594, 1757, 1775, 1776, 1777, 1821, 1840};
// The words must be in lower case, since isOpenableItem lowers the item's name before searching
// it.
constexpr std::string_view kBoxWords[] = {"capsule", "hộp", "rương", "gói", "túi"};

// Gives -1 for an empty entry or one without a template, so a search for a real id passes over it.
int optionId(const std::shared_ptr<ItemOption>& o) { return o && o->optionTemplate ? o->optionTemplate->id : -1; }

// Returns the first match when an option occurs twice. A result for a real id has a template,
// which showsOwnExpiry relies on when it reads the name.
std::shared_ptr<ItemOption> findOption(const Item& item, int id) {
  for (const auto& o : item.itemOption) {
    if (optionId(o) == id) return o;
  }
  return nullptr;
}

// The name line's prefix by option 41; nothing for a param without a colour.
std::optional<std::string> namePrefix(const Item& item) {
  const auto colour = findOption(item, Item::OPT_COLORNAME);
  if (!colour) return "|0|1|";
  switch (colour->param) {
    case 1: return "|0|1|";
    case 2: return "|2|1|";
    case 3: return "|8|1|";
    case 4: return "|7|1|";
    default: return std::nullopt;
  }
}

bool showsOwnExpiry(const Item& item) {
  for (int id : kExpiryOptions) {
    if (findOption(item, id)) return true;
  }
  const auto named = findOption(item, kNamedExpiryOption);
  return named && !named->optionTemplate->name.empty();
}

}  // namespace

// Builds the pop-up's text line by line, each styled line opening with numbers between bars, and
// hands it to popUpDetailInit. The order is origin, name, options, expiry, power requirement,
// description and reason. An item without a template removes the pop-up instead.
void Panel::addItemDetail(const std::shared_ptr<Item>& item) {
  if (!item || !item->template_) {
    cp.reset();
    return;
  }
  const ItemTemplate& t = *item->template_;
  const Char& me = *Char::myCharz();
  auto popup = std::make_shared<ChatPopup>();
  std::string text;
  // An origin line appears just for an item of another gender than the character's, and for values
  // 0 to 2; any other value adds nothing.
  if (t.gender != me.cgender) {
    if (t.gender == 0) text += "\n|7|1|" + mResources::from_earth;
    if (t.gender == 1) text += "\n|7|1|" + mResources::from_sylva;
    if (t.gender == 2) text += "\n|7|1|" + mResources::from_korran;
  }
  const auto level = findOption(*item, Item::OPT_LVITEM);
  // A level option with param 7 turns the name into "name [+7]". The option loop below skips that
  // option so it is not shown twice.
  const std::string suffix = level ? " [+" + std::to_string(level->param) + "]" : std::string();
  // After a race line the name starts a line of its own.
  if (const auto prefix = namePrefix(*item)) text += (text.empty() ? "" : "\n") + *prefix + t.name + suffix;

  for (const auto& o : item->itemOption) {
    if (!o || !o->optionTemplate) continue;
    // For options whose name starts with a dollar sign the param picks the style: 1 and 0 give
    // different prefixes, and any other value leaves the option out.
    if (!o->optionTemplate->name.empty() && o->optionTemplate->name[0] == '$') {
      if (o->param == 1) text += "\n|1|1|" + o->getOptiongColor();
      if (o->param == 0) text += "\n|0|1|" + o->getOptiongColor();
      continue;
    }
    const std::string line = o->getOptionString();
    const int id = o->optionTemplate->id;
    if (line.empty() || id == Item::OPT_LVITEM) continue;
    // The two star options are stored as numbers on the pop-up and add no text line.
    if (id == Item::OPT_STARSLOT) {
      popup->starSlot = static_cast<int8_t>(o->param);
    } else if (id == Item::OPT_MAXSTARSLOT) {
      popup->maxStarSlot = static_cast<int8_t>(o->param);
    } else {
      text += "\n|1|1|" + line;
    }
  }

  if (const std::string expiry = item->getExpireString(); !expiry.empty() && !showsOwnExpiry(*item)) {
    text += "\n|2|1|Hạn sử dụng: " + expiry;
  }

  // The requirement and the comparison are those of the item acted on.
  if (const auto acted = currItem; acted && acted->template_) {
    const int require = acted->template_->strRequire;
    // A requirement of 0 or 1 counts as none and leaves a line without words. Otherwise one line
    // states it, and a second line with the character's own power follows when that is too low.
    if (require < 2) {
      text += "\n|6|1|";
    } else {
      const std::string r = mResources::pow_request + ": " + std::to_string(require);
      if (me.cPower < require) {
        text += "\n|3|1|" + r + "\n|3|1|" + mResources::your_pow + ": " + std::to_string(me.cPower);
      } else {
        text += "\n|6|1|" + r;
      }
    }
    // Runs after the option lines are built, and may rewrite the first option of the item it is
    // given.
    acted->compare = getCompare(acted);
  }

  text += "\n--\n|6|" + t.description;
  if (!item->reason.empty()) {
    if (!t.description.empty()) text += "\n--";
    text += "\n|2|" + item->reason;
  }
  // Two more line breaks end the text when the item has star slots.
  if (popup->maxStarSlot >= 1) text += "\n\n";
  popUpDetailInit(popup, text);
  idIcon = t.iconID;
  // Clears what an earlier pop-up of another kind may have left in these two fields.
  partID.reset();
  charInfo.reset();
}

// Compares the item's first option with that of the worn item of the same type. It gives -1 when
// there is nothing to compare and 0 for items that are not worn, leaving isUp as it was. A real
// difference can also be -1 or 0, so the number alone does not tell these cases apart.
int Panel::getCompare(const std::shared_ptr<Item>& item) {
  if (!item || !item->template_) return -1;
  if (!item->isTypeBody()) return 0;
  if (item->itemOption.empty() || !item->itemOption[0] || !item->itemOption[0]->optionTemplate) return -1;
  const auto& first = item->itemOption[0];
  for (const auto& [from, to] : kThousandsOf) {
    if (first->optionTemplate->id != from) continue;
    // The conversion changes the item itself: option 22 with param 5 becomes option 6 with param
    // 5000. The id no longer matches afterwards, so a second call does not multiply again. Without
    // the target template the option stays as it is.
    if (static_cast<size_t>(to) < GameScr::iOptionTemplates.size() && GameScr::iOptionTemplates[static_cast<size_t>(to)]) {
      first->optionTemplate = GameScr::iOptionTemplates[static_cast<size_t>(to)];
      first->param *= 1000;
    }
    break;
  }
  for (const auto& worn : Char::myCharz()->arrItemBody) {
    if (!worn || !worn->template_ || worn->template_->type != item->template_->type) continue;
    const auto& other = worn->itemOption;
    // A worn item without a first option counts as 0. A param of 120 against a worn 100 gives 20
    // and sets isUp; 80 gives -20 and clears it.
    const int result = !other.empty() && other[0] ? first->param - other[0]->param : first->param;
    isUp = result >= 0;
    return result;
  }
  // With nothing of that type worn, the whole value counts as gain.
  isUp = true;
  return first->param;
}

// An item qualifies by its id alone, or by being of the box type with one of the box words
// anywhere in its name.
bool Panel::isOpenableItem(const std::shared_ptr<Item>& item) {
  if (!item || !item->template_) return false;
  const ItemTemplate& t = *item->template_;
  if (std::find(std::begin(kOpenableIds), std::end(kOpenableIds), t.id) != std::end(kOpenableIds)) return true;
  if (t.type != kBoxType) return false;
  const std::string name = TextCase::toLower(t.name);
  return std::any_of(std::begin(kBoxWords), std::end(kBoxWords),
                     [&](std::string_view word) { return name.find(word) != std::string::npos; });
}

// Gives codes 0 to 6, the range GetColor_ItemBg handles. Level 9 gives 4, which is 0x135D9A there;
// level 14 and above give 6, and levels below 9 give 0. The codes do not rise with the level.
int Panel::GetColor_Item_Upgrade(int level) {
  switch (level) {
    case 9: return 4;
    case 10: return 1;
    case 11: return 5;
    case 12: return 3;
    case 13: return 2;
    default: return level > 13 ? 6 : 0;
  }
}

int Panel::GetColor_ItemBg(int code) {
  switch (code) {
    case 1: return 0x2A8600;
    case 2: return 0x6C0099;
    case 3: return 0xBF4E02;
    case 4: return 0x135D9A;
    case 5: return 0xCAA200;
    case 6: return 0xB10000;
    default: return 0;
  }
}

// Number 6 has no case of its own and gets the plain font, as does any number outside the table.
std::shared_ptr<mFont> Panel::GetFont(int colour) {
  switch (colour) {
    case 0: return mFont::tahoma_7b_dark;
    case 1: return mFont::tahoma_7b_green;
    case 2: return mFont::tahoma_7b_blue;
    case 3: return mFont::tahoma_7_red;
    case 4: return mFont::tahoma_7_green;
    case 5: return mFont::tahoma_7_blue;
    case 7: return mFont::tahoma_7b_red;
    case 8: return mFont::tahoma_7b_yellow;
    default: return mFont::tahoma_7;
  }
}

}  // namespace CLIENT_NS
