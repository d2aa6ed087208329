/*
 * Draws the header line and caption rows of the custom pages, and cuts labels to a pixel width.
 * The collection and coloured-row templates of the class both end in paintCaptionRows, which asks
 * its callbacks for one row's texts at a time and relies on the row count and scroll offset
 * already held by the panel.
 */
#include "mod/menu/PaintPanelTemplates.h"

#include "client/ui/panel/Panel.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "platform/Text.h"
#include "platform/Utf8.h"

namespace CLIENT_NS {
namespace {

// The header stands where the tab buttons would, over a line just above the
// list area.
constexpr int kHeaderTextY = 59, kHeaderLineY = 78;
constexpr int kTextX = 5, kDescriptionY = 11;

}  // namespace

// The tail is kept whole for as long as "..." plus the tail fits in width. If it does not, the
// joined text is passed in again with an empty tail, so the recursion goes one level deep at most.
std::string PaintPanelTemplates::fitted(mFont& font, std::string_view text, int width, std::string_view tail) {
  constexpr std::string_view kEllipsis = "...";
  std::string whole = std::string(text) + std::string(tail);
  if (font.getWidth(whole) <= width) return whole;
  std::string end = std::string(kEllipsis) + std::string(tail);
  if (tail.empty() || font.getWidth(end) > width) {
    if (!tail.empty()) return fitted(font, whole, width);
    if (font.getWidth(kEllipsis) > width) return {};
  }
  // Characters are dropped from the end, measuring with the ending attached each time. If none is
  // left, the result is the ending alone.
  std::string cut(text);
  while (!cut.empty() && font.getWidth(cut + end) > width) platform::utf8::popBack(cut);
  return std::string(platform::text::trim(cut)) + end;
}

std::string PaintPanelTemplates::rowCaption(size_t row, std::string_view caption, bool numbered) {
  if (!numbered) return std::string(caption);
  return platform::text::format("{0}. ", {std::to_string(row + 1)}) + std::string(caption);
}

void PaintPanelTemplates::PaintTabHeaderTemplate(Panel& panel, mGraphics& g, std::string_view header) {
  if (!panel.isShow) return;
  g.setColor(kHeaderLineColour);
  g.fillRect(panel.X + 1, kHeaderLineY, panel.W - 2, 1);
  mFont::drawIfAny(g, mFont::tahoma_7b_dark, header, panel.xScroll + panel.wScroll / 2, kHeaderTextY, mFont::CENTER);
}

void PaintPanelTemplates::paintCaptionRows(Panel& panel, mGraphics& g, long count,
                                           const std::function<std::string(size_t)>& caption,
                                           const std::function<std::string(size_t)>& description, bool captionIndex,
                                           const RowColour& rowColour) {
  g.setClip(panel.xScroll, panel.yScroll, panel.wScroll, panel.hScroll);
  g.translate(0, -panel.cmy);
  g.setColor(0);
  // The callbacks index the collection by row, so a stale count has to stop here: with 5 rows set
  // up and 4 elements left, row 4 would read past the end.
  if (count < 0 || count != panel.currentListLength) return;
  const int x = panel.xScroll, h = panel.ITEM_HEIGHT;
  for (int i = 0; i < panel.currentListLength; ++i) {
    const int y = panel.yScroll + i * h;
    const auto row = static_cast<size_t>(i);
    // A supplied rowColour replaces the selection highlight too. The fill is h - 1 high, which
    // leaves a one-pixel gap between rows.
    g.setColor(rowColour ? rowColour(row) : i == panel.selected ? kSelectedRowColour : kRowColour);
    g.fillRect(x, y, panel.wScroll, h - 1);
    mFont::drawIfAny(g, mFont::tahoma_7_green2, rowCaption(row, caption(row), captionIndex), x + kTextX, y,
                     mFont::LEFT);
    mFont::drawIfAny(g, mFont::tahoma_7_blue, description(row), x + kTextX, y + kDescriptionY, mFont::LEFT);
  }
  panel.paintScrollArrow(g);
}

}  // namespace CLIENT_NS
