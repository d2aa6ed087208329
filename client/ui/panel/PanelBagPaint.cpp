// The rows of the bag, chest and disciple lists and their information
// strips.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/text/mResources.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/Image.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/SmallImage.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/Item.h"
#include "client/world/ItemMap.h"
#include "client/world/ItemOption.h"
#include "client/world/ItemOptionTemplate.h"
#include "client/world/ItemTemplate.h"
#include "client/world/Skill.h"
#include "client/world/SkillTemplate.h"
#include "client/world/StaticObj.h"

namespace CLIENT_NS {
namespace {

// Sub-tab boxes.
constexpr int kSubTabCurrent = 0xF9FF4A;
constexpr int kSubTabOther = 0xEFECE7;
constexpr int kSubTabBar = 0xCE5E0C;
// Text areas and icon cells: selected, worn slot, bag or chest slot.
constexpr int kTextSelected = 0xF9FF4A;
constexpr int kTextWorn = 0xE7DFD2;
constexpr int kTextOther = 0xEFECE7;
constexpr int kIconSelected = 0x919600;
constexpr int kIconWorn = 0x987B55;
constexpr int kIconOther = 0xB49F84;
// An item chosen for the upgrade, selected or not.
constexpr int kIconCombineSelected = 0x6B6F0B;
constexpr int kIconCombine = 0x5C482D;
// Upgrade levels from this one colour the icon cell.
constexpr int kColouredLevel = 9;
// The sub-tab row's height above the item rows.
constexpr int kSubTabRow = 21;
// The icon cell's width and the text's left edge in a row.
constexpr int kIconCell = 34;
// The text area starts at 36 (kIconCell plus a two pixel gap), so 41 leaves five pixels between
// its edge and the first letter.
constexpr int kTextLeft = 41;

// Scans the options in order and returns the first one with this template id, or null. Entries
// that are null or have no template are skipped, so callers need to test just the result.
std::shared_ptr<ItemOption> option(const Item& item, int id) {
  for (const auto& o : item.itemOption) {
    if (o && o->optionTemplate && o->optionTemplate->id == id) return o;
  }
  return nullptr;
}

// The first two options other than the star slots, as one line.
std::string optionLine(const Item& item) {
  // With a star slot option followed by A, B and C the result is "A,B". The counter moves on for
  // printed options alone, so skipped entries neither use up one of the two places nor leave a
  // stray comma.
  std::string line;
  int shown = 0;
  for (const auto& o : item.itemOption) {
    if (!o || !o->optionTemplate) continue;
    const int id = o->optionTemplate->id;
    if (id == Item::OPT_STARSLOT || id == Item::OPT_MAXSTARSLOT) continue;
    line += (shown == 0 ? "" : ",") + o->getOptionString();
    if (++shown == 2) break;
  }
  return line;
}

}  // namespace

// A level option with param 7 gives " [+7]". Without that option the suffix is empty, so it can be
// appended to a name unconditionally.
std::string Panel::itemLevelSuffix(const Item& item) {
  const auto level = option(item, Item::OPT_LVITEM);
  return level ? " [+" + std::to_string(level->param) + "]" : std::string();
}

// The option's param picks the font. A param outside 1 to 4 falls through to the same green as an
// item without the option.
std::shared_ptr<mFont> Panel::itemNameFont(const Item& item) {
  if (const auto colour = option(item, Item::OPT_COLORNAME)) {
    switch (colour->param) {
      case 1: return GetFont(0);
      case 2: return GetFont(2);
      case 3: return GetFont(8);
      case 4: return GetFont(7);
      default: break;
    }
  }
  return mFont::tahoma_7_green2;
}

void Panel::paintSubTabs(mGraphics& g) {
  // Besides skipping an empty row, this keeps the division below from dividing by zero.
  if (size_tab <= 0) return;
  // Whole pixels per tab: a width of 170 over 3 tabs gives 56, and the last 2 pixels on the right
  // stay unpainted.
  TAB_W_NEW = wScroll / size_tab;
  for (int k = 0; k < size_tab; ++k) {
    const bool current = k == newSelected;
    // While the selection is on the sub-tab row (selected is 0), the current tab sits one pixel
    // higher for 7 of every 10 ticks, which makes it bob. With the selection on an item row it
    // stays still.
    const int d = current && selected == 0 && GameCanvas::gameTick % 10 < 7 ? -1 : 0;
    const int x = xScroll + k * TAB_W_NEW;
    g.setColor(current ? kSubTabCurrent : kSubTabOther);
    g.fillRect(x, 79 + d, TAB_W_NEW - 1, 21);
    if (current) {
      g.setColor(kSubTabBar);
      g.fillRect(x, 97 + d, TAB_W_NEW - 1, 3);
    }
    drawText(mFont::tahoma_7_grey, g, std::to_string(k + 1), x + TAB_W_NEW / 2, 81 + d, mFont::CENTER);
  }
}

// Each mark the item has is drawn as two pictures on the same centre: picture 0 as the base, then
// picture i + 1 on top. OPT_MOON, at index 1, draws o_0 and then o_2. An item with several marks
// stacks them in the order of the array.
void Panel::paintOptItem(mGraphics& g, const std::shared_ptr<Item>& item, int x, int y) {
  const int marks[] = {Item::OPT_STAR, Item::OPT_MOON, Item::OPT_SUN};
  for (size_t i = 0; i < 3; ++i) {
    if (!item->isHaveOption(marks[i])) continue;
    for (size_t slot : {size_t{0}, i + 1}) {
      // Pictures are loaded the first time a mark needs them and kept in imgo for later frames.
      if (!imgo[slot]) imgo[slot] = GameCanvas::loadImage("/mainImage/o_" + std::to_string(slot) + ".png");
      g.drawImage(imgo[slot], x, y, StaticObj::VCENTER_HCENTER);
    }
  }
}

// The flare appears when the star slot count is above ChatPopup::numSlot; a count equal to it
// draws nothing.
void Panel::paintOptSlotItem(mGraphics& g, const std::shared_ptr<Item>& item, int x, int y) {
  const auto stars = option(*item, Item::OPT_STARSLOT);
  if (stars && stars->param > ChatPopup::numSlot) g.drawImage(ItemMap::imageFlare, x, y, StaticObj::VCENTER_HCENTER);
}

void Panel::paintItemRow(mGraphics& g, const std::shared_ptr<Item>& item, int y, bool isSelected, bool worn) {
  // One pixel less than the row pitch, which leaves a thin line between neighbouring rows.
  const int h = ITEM_HEIGHT - 1;
  g.setColor(isSelected ? kTextSelected : worn ? kTextWorn : kTextOther);
  g.fillRect(xScroll + kIconCell + 2, y, wScroll - kIconCell - 2, h);
  g.setColor(isSelected ? kIconSelected : worn ? kIconWorn : kIconOther);
  g.fillRect(xScroll, y, kIconCell, h);
  // An empty slot ends here with just its two backgrounds. paintPetInventory relies on this and
  // passes null to get a bare row for a skill.
  if (!item || !item->template_) return;
  // The level colour covers the whole icon cell, the selected shade included, so a selected item
  // of level 9 or more shows its selection in the text area alone. A colour of 0 means there is
  // none, and the earlier shade stays.
  if (const auto level = option(*item, Item::OPT_LVITEM); level && level->param >= kColouredLevel) {
    if (const int colour = GetColor_ItemBg(GetColor_Item_Upgrade(level->param)); colour != 0) {
      g.setColor(colour);
      g.fillRect(xScroll, y, kIconCell, h);
    }
  }
  // Painted after the level colour so that a chosen item stands out at any level. The type is read
  // from GameCanvas::panel and not from this object, so rows painted by another panel follow it
  // too.
  if (GameCanvas::panel && GameCanvas::panel->type == TYPE_COMBINE && item->isSelect) {
    g.setColor(isSelected ? kIconCombineSelected : kIconCombine);
    g.fillRect(xScroll, y, kIconCell, h);
  }
  drawText(itemNameFont(*item), g, item->template_->name + itemLevelSuffix(*item), xScroll + kTextLeft, y + 1, mFont::LEFT);
  drawText(mFont::tahoma_7_blue, g, optionLine(*item), xScroll + kTextLeft, y + 11, mFont::LEFT);
  const int iconX = xScroll + kIconCell / 2;
  const int iconY = y + ITEM_HEIGHT / 2;
  SmallImage::drawSmallImage(g, item->template_->iconID, iconX, iconY, mGraphics::TRANS_NONE,
                             StaticObj::VCENTER_HCENTER);
  paintOptItem(g, item, iconX, iconY);
  paintOptSlotItem(g, item, iconX, iconY);
  // A single item shows no number. The count is drawn after the icon so that it stays readable on
  // top of it.
  if (item->quantity > 1) {
    drawText(mFont::tahoma_7_yellow, g, std::to_string(item->quantity), xScroll + kIconCell, y + ITEM_HEIGHT - 11,
         mFont::RIGHT);
  }
}

// Row 0 belongs to the sub-tabs, so item rows start at 1. wornSlots is how many leading indexes
// refer to worn items instead of entries of list.
void Panel::paintItemRows(mGraphics& g, const std::vector<std::shared_ptr<Item>>& list, int wornSlots) {
  // Comes before the clip and the shift by cmy, so the tabs stay in place while the rows scroll
  // beneath them.
  paintSubTabs(g);
  g.setClip(xScroll, yScroll + kSubTabRow, wScroll, hScroll - kSubTabRow);
  g.translate(0, -cmy);
  const Char& me = *Char::myCharz();
  for (int r = 1; r < currentListLength; ++r) {
    const int y = yScroll + r * ITEM_HEIGHT;
    // Skips rows outside the visible band. With yScroll 80, cmy 48 and a row height of 24, row 1
    // ends at 128, above the band's start at 149, and is skipped; row 2 ends at 152 and is
    // painted.
    if (y + ITEM_HEIGHT < cmy + yScroll + kSubTabRow || y > cmy + yScroll + hScroll) continue;
    // k counts the worn slots first and then the list. On the first sub-tab with 10 worn slots, k
    // = 3 is worn slot 3 and k = 12 is list[2].
    const int k = GetInventorySelect_body(r, newSelected);
    const bool worn = newSelected == 0 && k < wornSlots;
    std::shared_ptr<Item> item;
    if (worn) {
      // The sign is tested before the cast, as a negative index would turn into a huge size_t. An
      // index out of range paints an empty row.
      item = k >= 0 && static_cast<size_t>(k) < me.arrItemBody.size() ? me.arrItemBody[static_cast<size_t>(k)] : nullptr;
    } else {
      const int i = k - wornSlots;
      item = i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : nullptr;
    }
    paintItemRow(g, item, y, r == selected, worn);
  }
  // Takes back the shift and the clip, so that the arrow and whatever is painted next are not
  // moved or cut off.
  g.translate(0, cmy);
  g.setClip(0, 0, GameCanvas::w, GameCanvas::h);
  paintScrollArrow(g);
}

void Panel::paintInventory(mGraphics& g) {
  const Char& me = *Char::myCharz();
  // The body size goes in as wornSlots so that bag indexes begin right after the worn ones.
  paintItemRows(g, me.arrItemBag, static_cast<int>(me.arrItemBody.size()));
}

// With no worn slots the row's index is used on the chest list directly.
void Panel::paintBox(mGraphics& g) { paintItemRows(g, Char::myCharz()->arrItemBox, 0); }

// There are no sub-tabs here, so row 0 is already the first worn slot, and the skills follow the
// last one. With 6 worn slots, row 7 shows skill 1.
void Panel::paintPetInventory(mGraphics& g) {
  const Char& pet = *Char::myPetz();
  const int worn = static_cast<int>(pet.arrItemBody.size());
  g.setClip(xScroll, yScroll, wScroll, hScroll);
  g.translate(0, -cmy);
  for (int r = 0; r < currentListLength; ++r) {
    const int y = yScroll + r * ITEM_HEIGHT;
    if (y + ITEM_HEIGHT < cmy + yScroll || y > cmy + yScroll + hScroll) continue;
    if (r < worn) {
      paintItemRow(g, pet.arrItemBody[static_cast<size_t>(r)], y, r == selected, true);
      continue;
    }
    const size_t s = static_cast<size_t>(r - worn);
    const auto skill = s < pet.arrPetSkill.size() ? pet.arrPetSkill[s] : nullptr;
    paintItemRow(g, nullptr, y, r == selected, false);
    const int iconX = xScroll + kIconCell / 2;
    const int iconY = y + ITEM_HEIGHT / 2;
    g.drawImage(GameScr::imgSkill, iconX, iconY, StaticObj::VCENTER_HCENTER);
    // A row past the skill list, or one holding null, keeps the bare row and the skill frame.
    if (!skill) continue;
    if (const auto t = skill->tmpl()) {
      drawText(mFont::tahoma_7_blue, g, t->name, xScroll + kTextLeft, y + 1, mFont::LEFT);
      drawText(mFont::tahoma_7_green2, g, mResources::level + ": " + std::to_string(skill->point), xScroll + kTextLeft,
           y + 11, mFont::LEFT);
      SmallImage::drawSmallImage(g, t->iconId, iconX, iconY, mGraphics::TRANS_NONE, StaticObj::VCENTER_HCENTER);
    } else {
      // A locked slot: its text; the lock picture comes with the character
      // effects' pictures.
      drawText(mFont::tahoma_7_green2, g, skill->moreInfo, xScroll + kTextLeft, y + 5, mFont::LEFT);
    }
  }
  g.translate(0, cmy);
  g.setClip(0, 0, GameCanvas::w, GameCanvas::h);
  paintScrollArrow(g);
}

void Panel::paintItemBodyBagInfo(mGraphics& g) {
  const auto& font = mFont::tahoma_7_yellow;
  // The lambda below calls the font directly, so a font that is not loaded has to be caught here.
  if (!font) return;
  const Char& me = *Char::myCharz();
  const int x = X + 60;
  const auto line = [&](const std::string& s, int y) { font->drawString(g, s, x, y, mFont::LEFT, mFont::tahoma_7_grey); };
  line(mResources::HP + ": " + std::to_string(me.cHP) + " / " + std::to_string(me.cHPFull), 2);
  line(mResources::KI + ": " + std::to_string(me.cMP) + " / " + std::to_string(me.cMPFull), 14);
  // This label is joined straight to its number, while the other labels get ": " added here.
  line(mResources::hit_point + std::to_string(me.cDamFull), 26);
  line(mResources::armor + ": " + std::to_string(me.cDefull) + ", " + mResources::critical + ": " +
           std::to_string(me.cCriticalFull) + "%",
       38);
}

// The second line sets hasUse against the number of chest slots, as in "3/20". The total is the
// size of the array, so it counts empty slots as well.
void Panel::paintItemBoxInfo(mGraphics& g) {
  const Char& me = *Char::myCharz();
  drawText(mFont::tahoma_7_yellow, g, mResources::chest, X + 60, 4, mFont::LEFT);
  drawText(mFont::tahoma_7_yellow, g,
       mResources::used + ": " + std::to_string(hasUse) + "/" + std::to_string(me.arrItemBox.size()) + " " +
           mResources::place,
       X + 60, 16, mFont::LEFT);
}

}  // namespace CLIENT_NS
