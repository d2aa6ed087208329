// The mod menu page's rows: one painter per tab over a shared row loop.
#include <algorithm>
#include <map>
#include <utility>
#include <optional>
#include <tuple>
#include <string>

#include "client/ui/panel/Panel.h"
#include "client/ui/TextInfo.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "mod/menu/ModMenuMain.h"
#include "mod/menu/PaintPanelTemplates.h"
#include "platform/Text.h"

namespace CLIENT_NS {
namespace {

// Text positions in a row: the on/off tab's texts stand 7 from the left,
// the other tabs' 5; the second line 11 below the first.
constexpr int kSwitchTextX = 7, kTextX = 5, kSecondLineY = 11;
constexpr int kSwitchWordFromRight = 6, kNumberFromRight = 2, kNumberFromBottom = 14;
// What a text leaves free before the row's right side or the next text.
constexpr int kGap = 3;
// The scrolling line's box height.
constexpr int kScrollBoxH = 15;

int widthIn(const std::shared_ptr<mFont>& font, std::string_view text) { return font ? font->getWidth(text) : 0; }

// text as font draws it in width. Cutting measures the text once per
// character it drops, so each cut line is kept between frames (the page has
// a few dozen rows; the cache starts over when full).
const std::string& cutToWidth(const std::shared_ptr<mFont>& font, const std::string& text, int width) {
  static std::map<std::tuple<const mFont*, std::string, int>, std::string> cut;
  static const std::string none;
  if (!font) return none;
  constexpr size_t kMostKept = 512;
  auto key = std::make_tuple(font.get(), text, width);
  if (const auto it = cut.find(key); it != cut.end()) return it->second;
  if (cut.size() >= kMostKept) cut.clear();
  return cut.emplace(std::move(key), PaintPanelTemplates::fitted(*font, text, width)).first->second;
}

// The selected row's second line, when it is too wide to cut.
struct Scrolling {
  std::string text;
  int x = 0, y = 0, w = 0;
};

// What a tab's painter draws of one row beyond its background and title,
// given the row's left x, top y and width; a selected row's too-wide second
// line is handed back to scroll.
template <class Item>
using RowPainter = std::optional<Scrolling> (*)(mGraphics& g, const Item& item, int x, int y, int w, int h,
                                                bool scrolls);

template <class Item>
void paintTab(Panel& panel, mGraphics& g, const std::optional<std::vector<std::shared_ptr<Item>>>& list, int titleX,
              int titleRoom, RowPainter<Item> paintRow) {
  const int h = panel.ITEM_HEIGHT;
  if (!list || static_cast<int>(list->size()) != panel.currentListLength || h <= 0) return;
  const int x = panel.xScroll, w = panel.wScroll, count = panel.currentListLength;
  const int first = std::clamp(panel.cmy / h, 0, count);
  const int end = std::clamp(first + 2 + panel.hScroll / h, 0, count);
  std::optional<Scrolling> scrolling;
  for (int i = first; i < end; ++i) {
    const auto& item = (*list)[static_cast<size_t>(i)];
    if (!item) continue;
    const int y = panel.yScroll + i * h;
    const bool selected = i == panel.selected;
    if (item->IsDisabled()) {
      g.setColor(selected ? ModMenuMain::kDisabledSelectedRowColour : ModMenuMain::kDisabledRowColour);
    } else {
      g.setColor(selected ? ModMenuMain::kSelectedRowColour : ModMenuMain::kRowColour);
    }
    g.fillRect(x, y, w, h - 1);
    mFont::drawIfAny(g, mFont::tahoma_7_green2,
                     cutToWidth(mFont::tahoma_7_green2, std::to_string(i + 1) + ". " + item->Title(),
                                w - titleX - titleRoom),
                     x + titleX, y, mFont::LEFT);
    if (auto s = paintRow(g, *item, x, y, w, h, selected && !panel.isClose)) scrolling = std::move(s);
  }
  if (scrolling) {
    TextInfo::paint(g, scrolling->text, scrolling->x, scrolling->y, scrolling->w, kScrollBoxH, mFont::tahoma_7_blue);
    // The list's clip again, taken before its scroll offset as at first.
    g.translate(0, panel.cmy);
    g.setClip(panel.xScroll, panel.yScroll, panel.wScroll, panel.hScroll);
    g.translate(0, -panel.cmy);
  } else {
    TextInfo::reset();
  }
  panel.paintScrollArrow(g);
}

// The second line cut to width, or handed back whole to scroll when it is
// the selected row's and wider than scrollOver.
std::optional<Scrolling> secondLine(mGraphics& g, const std::string& text, int x, int y, int width, bool scrolls) {
  if (width <= 0) return std::nullopt;
  // The scrolling line's box stands a gap further in: its clip is not
  // moved with the panel's slide offset.
  if (scrolls && widthIn(mFont::tahoma_7_blue, text) > width) return Scrolling{text, x, y, width - kGap};
  mFont::drawIfAny(g, mFont::tahoma_7_blue, cutToWidth(mFont::tahoma_7_blue, text, width), x, y, mFont::LEFT);
  return std::nullopt;
}

// The width of a switch row's on or off word and its margin.
int switchWordRoom() {
  return std::max(widthIn(mFont::tahoma_7b_green, Strings::switchOnMark), widthIn(mFont::tahoma_7b_red, Strings::switchOffMark)) + kSwitchWordFromRight +
         kGap;
}

std::optional<Scrolling> paintSwitch(mGraphics& g, const ModMenuItemBoolean& item, int x, int y, int w, int,
                                     bool scrolls) {
  const bool on = item.Value();
  mFont::drawIfAny(g, on ? mFont::tahoma_7b_green : mFont::tahoma_7b_red, on ? Strings::switchOnMark : Strings::switchOffMark,
                   x + w - kSwitchWordFromRight, y, mFont::RIGHT);
  return secondLine(g, item.Description(), x + kSwitchTextX, y + kSecondLineY, w - kSwitchTextX - kGap, scrolls);
}

std::optional<Scrolling> paintValue(mGraphics& g, const ModMenuItemValues& item, int x, int y, int w, int h,
                                    bool scrolls) {
  if (item.IsChoice()) {
    return secondLine(g, item.getSelectedValue(), x + kTextX, y + kSecondLineY, w - kTextX - kGap, scrolls);
  }
  // The number stands at the right of the second line; the description
  // ends before it.
  const std::string value = platform::text::formatDecimalComma(item.SelectedValue());
  mFont::drawIfAny(g, mFont::tahoma_7b_red, value, x + w - kNumberFromRight, y + h - kNumberFromBottom, mFont::RIGHT);
  const int room = widthIn(mFont::tahoma_7b_red, value) + kNumberFromRight + kGap;
  return secondLine(g, item.Description(), x + kTextX, y + kSecondLineY, w - kTextX - room, scrolls);
}

std::optional<Scrolling> paintFunction(mGraphics& g, const ModMenuItemFunction& item, int x, int y, int w, int,
                                       bool scrolls) {
  return secondLine(g, item.Description(), x + kTextX, y + kSecondLineY, w - kTextX - kGap, scrolls);
}

}  // namespace

void ModMenuMain::PaintModMenu(Panel& panel, mGraphics& g) {
  g.setClip(panel.xScroll, panel.yScroll, panel.wScroll, panel.hScroll);
  g.translate(0, -panel.cmy);
  switch (panel.currentTabIndex) {
    case TAB_BOOLS: paintTab<ModMenuItemBoolean>(panel, g, modMenuItemBools, kSwitchTextX, switchWordRoom(), &paintSwitch); break;
    case TAB_VALUES: paintTab<ModMenuItemValues>(panel, g, modMenuItemValues, kTextX, kGap, &paintValue); break;
    case TAB_FUNCTIONS: paintTab<ModMenuItemFunction>(panel, g, modMenuItemFunctions, kTextX, kGap, &paintFunction); break;
    case TAB_DEVELOPER:
      if (IsAdmin()) paintTab<ModMenuItemFunction>(panel, g, modMenuItemDeveloperFunctions, kTextX, kGap,
                                                    &paintFunction);
      break;
    default: break;
  }
}

}  // namespace CLIENT_NS
