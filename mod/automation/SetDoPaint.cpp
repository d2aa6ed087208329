// SetDo: painting the set page. The rows look like the game's bag rows; the
// items of the current tab's set are framed in red.
#include <string>

#include "client/ui/EngineColor.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/SmallImage.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/Item.h"
#include "client/world/ItemOption.h"
#include "client/world/ItemOptionTemplate.h"
#include "client/world/ItemTemplate.h"
#include "client/world/Mob.h"
#include "mod/automation/SetDo.h"
#include "mod/look/CustomGraphics.h"

namespace CLIENT_NS {
namespace {

// The tab window's arrows: a 9 x 6 cut of the hp picture, turned.
constexpr int kArrowW = 9, kArrowH = 6, kArrowY = 61, kLeftArrowX = 1, kRightArrowInset = 7;
// A turned cut needs no further anchor offset, so both arrows share this one value and differ only
// in x and in the transform given to drawRegion.
constexpr int kArrowAnchor = 0;
// A row: the icon cell, the text area's left edge and the text's.
constexpr int kIconCell = 34, kTextArea = 36, kTextLeft = 41;
constexpr int kNameY = 1, kOptionY = 11;
constexpr int kIconX = 17, kIconAnchor = 3;
constexpr int kEffectX = 18, kEffectY = 12;
// Row colours.
constexpr int kTextOwn = 0xE7DFD2, kTextBag = 0xEFECE7, kTextSelected = 0xF9FF4A;
// The disciple's rows take their text area colour from here; only the icon cell colour is shared
// with the own worn items.
constexpr EngineColor kTextPet{0.9f, 0.87f, 0.72f, 1};
constexpr int kIconWorn = 0x987B55, kIconBag = 0xB49F84, kIconSelected = 0x919600;
constexpr int kMarkedSelected = 0x6B6F0B, kMarked = 0x5C482D;
constexpr EngineColor kFrame{1, 0, 0, 1};
// Star-slot options left out of the option line.
bool isSlotOption(int id) { return id == Item::OPT_STARSLOT || id == Item::OPT_MAXSTARSLOT; }
// Items of this kind are not compared with the worn ones.
constexpr int kUncomparedType = Item::TYPE_HAIR;

enum class RowKind { Own, Bag, Pet };

// Rows are numbered straight through the three lists in the order own, bag, disciple, the order
// RowItem walks too. With 5 worn and 12 bag items, rows 0 to 4 are Own, 5 to 16 Bag, and 17
// onwards Pet. The end of the disciple's list is not checked here; paintRow has already returned
// for a row without an item.
RowKind kindOf(int row) {
  const int own = static_cast<int>(SetDo::arrItemBody.size());
  if (row < own) return RowKind::Own;
  return row < own + static_cast<int>(SetDo::arrItemBag.size()) ? RowKind::Bag : RowKind::Pet;
}

// Reads template_ without a check, so the caller must have one. When several level options are
// present the last one wins; a level of 7 appends " [+7]" to the name.
std::string nameLine(const Item& item) {
  std::string line = item.template_->name;
  std::shared_ptr<ItemOption> level;
  for (const auto& o : item.itemOption) {
    if (o && o->optionTemplate && o->optionTemplate->id == Item::OPT_LVITEM) level = o;
  }
  if (level) line += " [+" + std::to_string(level->param) + "]";
  return line;
}

// Looks at the first two options only. The first is read without a size check, so itemOption must
// not be empty, which paintRow ensures. A null option, one without a template, or a star-slot
// option is not written.
std::string optionLine(const Item& item) {
  const auto shown = [&](size_t i) {
    const auto& o = item.itemOption[i];
    return o && o->optionTemplate && !isSlotOption(o->optionTemplate->id);
  };
  std::string line;
  if (shown(0)) line = item.itemOption[0]->getOptionString();
  if (item.itemOption.size() > 1 && shown(1)) line += "," + item.itemOption[1]->getOptionString();
  return line;
}

void drawText(const std::shared_ptr<mFont>& font, mGraphics& g, const std::string& text, int x, int y, int align) {
  if (font) font->drawString(g, text, x, y, align);
}

// Paints from back to front: the two fills, the mark, the set frame, then the effect, texts and
// icon. Moving a fill later would cover what was drawn before it.
void paintRow(Panel& panel, mGraphics& g, const SetDo* current, int row, int y) {
  const auto item = SetDo::RowItem(row);
  if (!item || !item->template_) return;
  const RowKind kind = kindOf(row);
  const bool selected = row == panel.selected;
  // One less than the row pitch used by PaintSetPanel, which leaves a one-pixel gap between the
  // fills of neighbouring rows.
  const int x0 = panel.xScroll, h = panel.ITEM_HEIGHT - 1;

  if (selected) {
    g.setColor(kTextSelected);
  } else if (kind == RowKind::Pet) {
    g.setColor(kTextPet);
  } else {
    g.setColor(kind == RowKind::Own ? kTextOwn : kTextBag);
  }
  g.fillRect(x0 + kTextArea, y, panel.wScroll - kTextArea, h);

  int icon = selected ? kIconSelected : kind == RowKind::Bag ? kIconBag : kIconWorn;
  // The order matters twice: the first option found wins because of the break, and its position
  // also picks the entry of color1 or color2. An item with both the star and the sun option takes
  // entry 0.
  const int marks[] = {Item::OPT_STAR, Item::OPT_MOON, Item::OPT_SUN};
  for (size_t k = 0; k < 3; ++k) {
    if (item->isHaveOption(marks[k])) {
      icon = (selected ? Panel::color2 : Panel::color1)[k];
      break;
    }
  }
  g.setColor(icon);
  g.fillRect(x0, y, kIconCell, h);
  // Fills the whole icon cell again, so the mark replaces any star, moon or sun colour chosen
  // above.
  if (item->isSelect) {
    g.setColor(selected ? kMarkedSelected : kMarked);
    g.fillRect(x0, y, kIconCell, h);
  }
  // current is null on the new-set tab, where no row gets a frame.
  if (current && current->HasItem(item)) {
    g.setColor(kFrame);
    g.drawRect(x0, y, panel.wScroll - 1, h);
  }
  CustomGraphics::PaintItemEffectInPanel(g, x0 + kEffectX, y + kEffectY, kIconCell, h, item);
  drawText(mFont::tahoma_7_green2, g, nameLine(*item), x0 + kTextLeft, y + kNameY, mFont::LEFT);
  if (!item->itemOption.empty()) {
    const bool worse = item->compare < 0 && item->template_->type != kUncomparedType;
    drawText(worse ? mFont::tahoma_7_red : mFont::tahoma_7_blue, g, optionLine(*item), x0 + kTextLeft, y + kOptionY,
             mFont::LEFT);
  }
  // 17 is half of the 34-pixel icon cell and h / 2 half of the row, so the point passed is the
  // middle of the cell.
  SmallImage::drawSmallImage(g, item->template_->iconID, x0 + kIconX, y + h / 2, mGraphics::TRANS_NONE, kIconAnchor);
  // The font is tested here as well as in drawText, because its height is needed to place the
  // count at the row's bottom. A single item shows no count.
  if (item->quantity > 1 && mFont::tahoma_7_yellow) {
    drawText(mFont::tahoma_7_yellow, g, "x" + std::to_string(item->quantity), x0 + kIconCell,
             y + h - mFont::tahoma_7_yellow->getHeight(), mFont::RIGHT);
  }
  CustomGraphics::PaintItemOptions(g, panel, item, y);
}

}  // namespace

// The arrows are drawn before the clip and the translation are set, so they stay in place while
// the rows scroll.
void SetDo::PaintSetPanel(Panel& panel, mGraphics& g) {
  const int n = static_cast<int>(setDos.size());
  if (offset > 0) {
    g.drawRegion(Mob::imgHP, 0, 0, kArrowW, kArrowH, mGraphics::TRANS_ROT90, kLeftArrowX, kArrowY, kArrowAnchor);
  }
  // At offset n - (kMaxTabs - 1) the last tab of the window is position n, the new-set tab, so
  // nothing is left to the right and the arrow disappears.
  if (offset < n - (kMaxTabs - 1)) {
    g.drawRegion(Mob::imgHP, 0, 0, kArrowW, kArrowH, mGraphics::TRANS_MIRROR_ROT270, panel.wScroll - kRightArrowInset,
                 kArrowY, kArrowAnchor);
  }
  g.setClip(panel.xScroll, panel.yScroll, panel.wScroll, panel.hScroll);
  g.translate(0, -panel.cmy);
  const int p = panel.currentTabIndex + offset;
  const SetDo* current = p >= 0 && p < n ? setDos[static_cast<size_t>(p)].get() : nullptr;
  const int rows = static_cast<int>(arrItemBody.size() + arrItemBag.size() + arrItemBodyPet.size());
  for (int row = 0; row < rows; ++row) {
    const int y = panel.yScroll + panel.ITEM_HEIGHT * row;
    const int onScreen = y - panel.cmy;
    // Drops rows wholly outside the list but keeps those cut by its edge. With yScroll 80, rows of
    // 24 and cmy 60, row 1 lands at 44, below the limit of 56, and is skipped; row 2 lands at 68
    // and is painted, the clip hiding its top.
    if (onScreen < panel.yScroll - panel.ITEM_HEIGHT || onScreen > panel.yScroll + panel.hScroll) continue;
    paintRow(panel, g, current, row, y);
  }
  panel.paintScrollArrow(g);
}

}  // namespace CLIENT_NS
