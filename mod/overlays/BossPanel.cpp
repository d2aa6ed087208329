// The boss panel's layout and drawing: the title box with its collapse and
// stop buttons, the rows of the list with their scroll bar.
#include <algorithm>
#include <cmath>
#include <string>

#include "client/core/GameCanvas.h"
#include "client/core/Main.h"
#include "client/core/mSystem.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/Mob.h"
#include "client/world/TileMap.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "mod/overlays/Boss.h"
#include "mod/overlays/OverlayFill.h"
#include "mod/travel/ZiviController.h"

namespace CLIENT_NS {
namespace {

// Phone screens lower than this use the compact metrics.
constexpr int kCompactBelowH = 340;
constexpr int kPcCapacity = 6;
constexpr int kMinPhoneCapacity = 3, kMaxPhoneCapacity = 6;
constexpr int kDefaultTop = 50;
// The first value is taken off the screen height; the second replaces that difference while the
// height is not known.
constexpr int kPhoneRoomBelow = 92, kNoScreenRoom = 228;
constexpr int kNoScreenWidth = 480;
constexpr int kPcMinContent = 115, kPhoneMinContent = 120, kPhoneMaxContent = 170;
constexpr int kPcRoomMargin = 24, kPhoneRoomMargin = 135;
constexpr int kMinTitleWidth = 60;
// Font sizes per zoom level: item and title, PC, phone and compact phone.
constexpr int kItemPt[3] = {7, 10, 9}, kTitlePt[3] = {8, 11, 10};
// The monster HP picture's arrow icons.
constexpr int kIconW = 9, kIconH = 6;
constexpr int kIconArrowY = 24, kIconArrowGreyY = 54, kIconCollapseY = 18;
constexpr int kTransUp = 1, kTransDown = 0, kTransCollapsed = 5, kTransOpen = 4;
constexpr int64_t kSecondMs = 1000;
constexpr std::string_view kTargetMark = "<color=#00ff99ff>►</color> ";
constexpr std::string_view kTargetMarkPlain = "► ";

// Picks the column of kItemPt and kTitlePt, so the order here must match theirs.
int metricsIndex() { return Main::isPC ? 0 : (Boss::IsCompactHeight() ? 2 : 1); }

// Falls back to 1, so font sizes multiplied by it cannot become zero.
int zoom() { return mGraphics::zoomLevel > 0 ? mGraphics::zoomLevel : 1; }

TextStyle makeStyle(TextStyle::Alignment align, int pt, bool bold, bool italic, EngineColor colour) {
  TextStyle s;
  s.font = overlay::labelFont(pt, bold, italic);
  s.textColor = colour;
  s.alignment = align;
  return s;
}

// Compares the object, not the name, so two rows for bosses of the same name stay distinct.
bool isTarget(const Boss* b) { return Boss::targetAutoBoss.get() == b; }

}  // namespace

// A height of 0 counts as not compact. On a phone, 339 is compact and 340 is not.
bool Boss::IsCompactHeight() { return !Main::isPC && GameCanvas::h > 0 && GameCanvas::h < kCompactBelowH; }

// A journey started without a hunt also counts, so it can be stopped from the panel as well.
bool Boss::hasCancel() { return targetAutoBoss != nullptr || ZiviController::gI().IsActing(); }

// Derives the sizes from the text heights measured in UpdateCachedStyles. On PC an item height of
// 12 gives rows of 14 and a row pitch of 15. On a normal phone with nothing measured yet, the
// minimum of 20 and the gap of 3 give 23.
void Boss::EnsureLayoutMetrics() {
  const int itemH = cachedMeasuredItemH, titleH = cachedMeasuredTitleH;
  if (Main::isPC) {
    rowGap = 1;
    rowHeight = std::max(itemH + 2, 11);
    titleHeight = std::max(titleH + 2, 13);
    scrollBarWidth = 12;
    scrollArrowHeight = 9;
    scrollThumbMinH = 10;
    collapseButtonW = 13;
    collapseButtonH = 11;
    cancelButtonW = std::max(cachedCancelTextW + 8, 30);
  } else {
    const bool compact = IsCompactHeight();
    const int minRow = compact ? 18 : 20, minTitle = compact ? 19 : 21;
    rowGap = 3;
    rowHeight = itemH > 0 ? std::max(itemH + 5, minRow) : minRow;
    titleHeight = titleH > 0 ? std::max(titleH + 5, minTitle) : minTitle;
    scrollBarWidth = compact ? 20 : 22;
    scrollArrowHeight = compact ? 16 : 18;
    scrollThumbMinH = compact ? 18 : 20;
    collapseButtonW = compact ? 20 : 22;
    collapseButtonH = compact ? 18 : 20;
    cancelButtonW = std::max(cachedCancelTextW + 10, compact ? 38 : 42);
  }
  distanceBetweenLines = rowHeight + rowGap;
}

// Rebuilds fonts and measurements only when the zoom, platform, compact mode or label texts
// change, or a style or the item font is missing. The metrics and text offsets below are worked
// out on every call.
void Boss::UpdateCachedStyles() {
  const int z = zoom();
  const bool compact = IsCompactHeight();
  const std::string labels = Strings::bossListTitle + "\n" + Strings::bossStopHunt;
  if (z != cachedZoomLevel || Main::isPC != cachedIsPC || compact != cachedCompactH || labels != cachedLabels ||
      !cachedItemStyle || !cachedTitleStyle || !cachedEmptyStyle || !cachedCancelStyle || !cachedItemStyle->font) {
    using A = TextStyle::Alignment;
    const int m = metricsIndex();
    const EngineColor skin = mFont::gUIStyle.textColor;
    cachedItemStyle = makeStyle(A::UpperRight, z * kItemPt[m], true, false, skin);
    cachedTitleStyle = makeStyle(A::UpperRight, z * kTitlePt[m], true, false, colorWhite);
    cachedEmptyStyle = makeStyle(A::UpperRight, z * kItemPt[m], false, true, colorYellow);
    cachedCancelStyle = makeStyle(A::UpperLeft, z * kItemPt[m], true, false, colorWhite);
    // Widths measured with the old font no longer hold, so the panel width starts growing afresh.
    stableMaxLength = 0;
    cachedZoomLevel = z;
    cachedIsPC = Main::isPC;
    cachedCompactH = compact;
    cachedLabels = labels;
    // The sample has an accented capital and a letter with a descender, so the height covers both
    // extremes of a row's text.
    cachedMeasuredItemH = Utils::getHeight(*cachedItemStyle, "Ày");
    cachedMeasuredTitleH = Utils::getHeight(*cachedTitleStyle, Strings::bossListTitle);
    cachedCancelTextW = Utils::getWidth(*cachedCancelStyle, Strings::bossStopHunt);
    titleWidth = std::max(Utils::getWidth(*cachedTitleStyle, Strings::bossListTitle), kMinTitleWidth);
  }
  // Has to follow the measuring above and precede the offsets below, which centre the text in the
  // new heights and lift it by one. A row of 14 with text of 12 gives an offset of 0.
  EnsureLayoutMetrics();
  if (cachedMeasuredItemH > 0) cachedItemTextOffsetY = (rowHeight - cachedMeasuredItemH) / 2 - 1;
  if (cachedMeasuredTitleH > 0) cachedTitleTextOffsetY = (titleHeight - cachedMeasuredTitleH) / 2 - 1;
}

// Fits as many rows as the phone screen has room for, within 3 to 6. With a height of 260,
// panelTop() at 50, a title of 19 and a pitch of 21, the room is 260 - 92 - 50 - 19 = 99, which
// gives 4 rows.
int Boss::GetVisibleBossCapacity() {
  if (Main::isPC) return kPcCapacity;
  EnsureLayoutMetrics();
  const int d = distanceBetweenLines > 0 ? distanceBetweenLines : 23;
  int room = (GameCanvas::h > 0 ? GameCanvas::h - kPhoneRoomBelow : kNoScreenRoom) - panelTop() - titleHeight;
  room = std::max(room, 3 * d);
  return std::clamp(room / d, kMinPhoneCapacity, kMaxPhoneCapacity);
}

// With offset 0 the panel shows the end of the list: 10 bosses and room for 6 start at index 4. A
// growing offset moves towards the start of the list.
int Boss::GetStartIndex(int visibleCap) {
  const int n = static_cast<int>(listBosses.size());
  return n > visibleCap ? n - visibleCap : 0;
}

// Keeps offset between 0 and the number of rows that do not fit, which also corrects it after the
// list shrinks or the capacity grows.
void Boss::ClampOffset() {
  const int most = std::max(static_cast<int>(listBosses.size()) - GetVisibleBossCapacity(), 0);
  offset = std::clamp(offset, 0, most);
}

// The height taken from the panel's top, including a margin of 4 below it. The box from
// GetPanelGeometry ends 7 below the title and rows, hence 11. An empty list counts as one row, for
// its notice. Changes to the box's height must be matched here.
int Boss::getSpaceOccupied() {
  if (!isEnabled) return 0;
  if (isCollapsed) return titleHeight + 4;
  const int n = static_cast<int>(listBosses.size());
  const int rows = n == 0 ? 1 : std::min(GetVisibleBossCapacity(), n);
  return rows * distanceBetweenLines + titleHeight - rowGap + 11;
}

// Lays the panel out from the right screen edge to the left, so wider rows push the left side out.
// Drawing depends on maxLength, which the list painters set before they call this.
Boss::PanelGeometry Boss::GetPanelGeometry(int visibleCap) {
  const int n = static_cast<int>(listBosses.size());
  PanelGeometry p;
  p.shownCount = n == 0 ? 1 : std::min(visibleCap, n);
  p.hasScroll = !isCollapsed && visibleCap < n;
  // Room for the scroll bar and its gap, taken from the content side so that panelRight stays put.
  const int s = p.hasScroll ? scrollBarWidth + 4 : 0;
  p.panelRight = GameCanvas::w - x;
  p.contentRight = p.panelRight - s;
  const int wv = GameCanvas::w > 0 ? GameCanvas::w : kNoScreenWidth;
  const int least = Main::isPC ? kPcMinContent : std::clamp(wv - s - x - kPcRoomMargin, kPhoneMinContent, kPhoneMaxContent);
  const int room = wv - s - x - (Main::isPC ? kPcRoomMargin : kPhoneRoomMargin);
  // The text width plus padding is raised to the least width and then cut to the room, but not
  // below the least. On a phone 320 wide with x at 5 and no scroll bar, least is 170 and room 180,
  // so a maxLength of 200 gives 180.
  p.contentWidth = std::min(std::max(maxLength + 10, least), std::max(room, least));
  p.contentX = p.contentRight - p.contentWidth;
  const int top = panelTop();
  p.boxX = p.contentX - 3;
  p.boxY = top + titleHeight + 1;
  p.listStartY = top + titleHeight + 4;
  // With a scroll bar the box reaches over it to 2 past panelRight, without one to 3 past it.
  p.boxW = p.contentRight - p.boxX + (p.hasScroll ? scrollBarWidth + 6 : 3);
  p.boxH = p.shownCount * distanceBetweenLines - rowGap + 6;
  return p;
}

int Boss::GetTitleBoxWidth() { return titleWidth + 8 + (Main::isPC ? 0 : 4); }

// Starts at the same height as listStartY in GetPanelGeometry, so the bar lines up with the first
// row.
Boss::Point Boss::getButtonUp() { return {GameCanvas::w - x - scrollBarWidth, panelTop() + 4 + titleHeight}; }

// The track is the height of the rows less both arrows, and the thumb is the visible share of it.
// On PC with 6 rows at pitch 15 and gap 1, the rows take 89 and the track 71; for 12 bosses the
// thumb is half of that, rounded up to 36.
Boss::ScrollBar Boss::getScrollBar(int visibleCap) {
  const int n = static_cast<int>(listBosses.size());
  ScrollBar b;
  b.barWidth = scrollBarWidth;
  b.trackHeight = std::max(visibleCap * distanceBetweenLines - rowGap, scrollThumbMinH + 2 * scrollArrowHeight) -
                  2 * scrollArrowHeight;
  // The list size is raised to 1, so an empty list does not divide by zero.
  const float share = static_cast<float>(visibleCap) / static_cast<float>(std::max(n, 1));
  const int thumb = static_cast<int>(std::ceil(share * static_cast<float>(b.trackHeight)));
  // The lower bound is itself capped by the track, because clamp needs its low limit not to exceed
  // the high one.
  b.thumbHeight = std::clamp(thumb, std::min(scrollThumbMinH, b.trackHeight), b.trackHeight);
  return b;
}

Boss::Point Boss::getButtonDown(int visibleCap) {
  const Point up = getButtonUp();
  return {up.x, up.y + getScrollBar(visibleCap).trackHeight + scrollArrowHeight};
}

// Placed from the title box and not from the content, so the button stays still when the rows
// change width.
Boss::Point Boss::getCollapseButton() {
  return {GameCanvas::w - x - GetTitleBoxWidth() - collapseButtonW - 3, panelTop() + (titleHeight - collapseButtonH) / 2};
}

Boss::Point Boss::getCancelButton() { return {getCollapseButton().x - cancelButtonW - 3, panelTop()}; }

// Rebuilds the row's texts when its number, map, zone, death or target state changes, and
// otherwise once per second. A change of style alone keeps the texts and only measures them again.
void Boss::RefreshDisplayCache(int rowNumber, int64_t currentSecond, const TextStyle& itemStyle) {
  const bool target = isTarget(this);
  const bool sameKey = cachedRowNum == rowNumber && cachedSecondKey == currentSecond &&
                       cachedMapState == TileMap::mapID && cachedZoneState == TileMap::zoneID &&
                       cachedDiedState == isDied && cachedTargetState == target && !cachedPlainText.empty() &&
                       !cachedRichText.empty();
  const bool sameStyle = cachedStyleZoom == cachedZoomLevel && cachedStyleIsPC == cachedIsPC &&
                         cachedStyleCompactH == cachedCompactH;
  if (sameKey && sameStyle) return;
  if (!sameKey) {
    cachedRowNum = rowNumber;
    cachedSecondKey = currentSecond;
    cachedMapState = TileMap::mapID;
    cachedZoneState = TileMap::zoneID;
    cachedDiedState = isDied;
    cachedTargetState = target;
    const std::string prefix = std::to_string(rowNumber) + ". ";
    cachedPlainText = prefix + ToString();
    cachedRichText = (target ? std::string(kTargetMark) : "") + prefix + ToString(true);
  }
  // Measures the plain text because the rich one carries colour tags. The target mark is added for
  // the measurement, since cachedPlainText is stored without it.
  cachedPlainWidth = Utils::getWidth(itemStyle, (target ? std::string(kTargetMarkPlain) : "") + cachedPlainText);
  cachedStyleZoom = cachedZoomLevel;
  cachedStyleIsPC = cachedIsPC;
  cachedStyleCompactH = cachedCompactH;
}

// The styles come first, because the offset limit needs the row metrics. PaintRect comes last: it
// reads the maxLength set by the list painters, and its frame must lie over their fills. The
// result is the height used, 0 when the panel is disabled.
int Boss::Paint(int _y, mGraphics& g) {
  if (!isEnabled) return 0;
  UpdateCachedStyles();
  ClampOffset();
  y = _y;
  if (!isCollapsed) {
    if (listBosses.empty()) {
      PaintEmptyBosses(g);
    } else {
      PaintListBosses(g);
      PaintScroll(g);
    }
  }
  PaintRect(g);
  return getSpaceOccupied();
}

void Boss::PaintListBosses(mGraphics& g) {
  const int cap = GetVisibleBossCapacity();
  const int n = static_cast<int>(listBosses.size());
  // With 10 bosses, room for 6 and offset 2, first is 2 and last is 8, so indexes 2 to 7 are
  // shown. A list shorter than the capacity starts at 0.
  const int first = GetStartIndex(cap) - offset;
  const int last = n - offset;  // one past the last row shown
  const int64_t second = mSystem::currentTimeMillis() / kSecondMs;
  int widest = 0;
  // A full pass before drawing, because the panel's width must be known before the first row is
  // filled.
  for (int i = std::max(first, 0); i < last; ++i) {
    listBosses[static_cast<size_t>(i)]->RefreshDisplayCache(i + 1, second, *cachedItemStyle);
    widest = std::max(widest, listBosses[static_cast<size_t>(i)]->cachedPlainWidth);
  }
  // The width grows but does not shrink while the list has rows and the styles stay the same, so
  // the panel does not jump as texts change or rows scroll by.
  stableMaxLength = std::max(stableMaxLength, widest);
  maxLength = stableMaxLength;
  const PanelGeometry p = GetPanelGeometry(cap);
  overlay::fill(g, colorDimBg, p.boxX, p.boxY, p.boxW, p.boxH);
  // Negative because the text is right-aligned and placed from the right screen edge. It works out
  // to contentRight - 3 less the screen width, so it must follow GetPanelGeometry when the scroll
  // bar gap changes.
  const int textX = -(x + 3) - (p.hasScroll ? scrollBarWidth + 4 : 0);
  for (int i = std::max(first, 0), k = i - first; i < last; ++i, ++k) {
    const Boss& b = *listBosses[static_cast<size_t>(i)];
    const int rowY = p.listStartY + distanceBetweenLines * k;
    // No hover while a touch is in progress, so the pressed part alone is highlighted.
    const bool hovered = Main::isPC && activeTouchTarget == TouchTarget::None &&
                         GameCanvas::isMouseFocus(p.contentX, rowY, p.contentWidth, rowHeight);
    const bool pressed = activeTouchTarget == TouchTarget::ListBody && !isDraggingList && i == pressedRowIndex;
    // The order sets the priority: the hunted boss keeps its colour under the pointer, and a dead
    // one shows its own only when neither hunted, hovered nor pressed.
    const EngineColor& rowColour = isTarget(&b)             ? colorTrackingRow
                                   : (hovered || pressed) ? colorHover
                                   : b.isDied             ? colorDied
                                                          : colorBg;
    overlay::fill(g, rowColour, p.contentX, rowY, p.contentWidth, rowHeight);
    if (hovered || pressed) overlay::fill(g, colorWhite, p.contentX + 1, rowY + rowHeight - 1, p.contentWidth - 2, 1);
    // Clips only when the content was cut below the widest row plus padding; otherwise the text
    // fits.
    const bool clip = p.contentWidth < widest + 10;
    if (clip) g.setClip(p.contentX + 2, rowY, p.contentWidth - 4, rowHeight + 2);
    g.drawString(b.cachedRichText, textX, rowY + cachedItemTextOffsetY, *cachedItemStyle);
    if (clip) g.resetClip();
  }
}

void Boss::PaintEmptyBosses(mGraphics& g) {
  // Drops the width left by earlier rows, so a list that fills again is measured afresh.
  stableMaxLength = 0;
  maxLength = Utils::getWidth(*cachedEmptyStyle, Strings::bossListEmpty);
  const PanelGeometry p = GetPanelGeometry(GetVisibleBossCapacity());
  overlay::fill(g, colorDimBg, p.boxX, p.boxY, p.boxW, p.boxH);
  overlay::fill(g, colorBg, p.contentX, p.listStartY, p.contentWidth, rowHeight);
  g.drawString(Strings::bossListEmpty, -(x + 3), p.listStartY + cachedItemTextOffsetY, *cachedEmptyStyle);
}

void Boss::PaintScroll(mGraphics& g) {
  const int cap = GetVisibleBossCapacity();
  const int n = static_cast<int>(listBosses.size());
  // The same condition as hasScroll in an open panel, so the bar is drawn exactly when space was
  // kept for it.
  if (cap >= n) return;
  const Point up = getButtonUp();
  const Point down = getButtonDown(cap);
  const ScrollBar bar = getScrollBar(cap);
  overlay::fill(g, colorScrollBg, up.x, up.y, scrollBarWidth, bar.trackHeight + 2 * scrollArrowHeight);
  overlay::fill(g, activeTouchTarget == TouchTarget::ScrollUp ? colorHover : colorArrowBtn, up.x, up.y, scrollBarWidth,
                scrollArrowHeight);
  overlay::fill(g, activeTouchTarget == TouchTarget::ScrollDown ? colorHover : colorArrowBtn, down.x, down.y,
                scrollBarWidth, scrollArrowHeight);
  const int most = std::max(n - cap, 1);
  const int ix = (scrollBarWidth - kIconW) / 2, iy = (scrollArrowHeight - kIconH) / 2;
  // The up arrow turns grey at the largest offset, because scrolling up raises offset. The down
  // arrow turns grey at 0.
  g.drawRegion(Mob::imgHP, 0, offset >= most ? kIconArrowGreyY : kIconArrowY, kIconW, kIconH, kTransUp, up.x + ix,
               up.y + iy, 0);
  g.drawRegion(Mob::imgHP, 0, offset <= 0 ? kIconArrowGreyY : kIconArrowY, kIconW, kIconH, kTransDown, down.x + ix,
               down.y + iy, 0);
  // Inverted, because offset 0 shows the end of the list and puts the thumb at the bottom. With 6
  // hidden rows, offset 2, a track of 71 and a thumb of 36, the travel is 35 and the thumb sits 23
  // below the up arrow.
  const float share = static_cast<float>(most - offset) / static_cast<float>(most);
  const int travel = std::max(bar.trackHeight - bar.thumbHeight, 0);
  const int p = static_cast<int>(std::nearbyint(share * static_cast<float>(travel)));
  const int thumbY = up.y + scrollArrowHeight + p;
  overlay::fill(g, activeTouchTarget == TouchTarget::ScrollTrack ? colorTrackingRow : colorHover, up.x + 1, thumbY,
                scrollBarWidth - 2, bar.thumbHeight);
  overlay::useColour(g, colorThumbBorder);
  g.drawRect(up.x + 1, thumbY, scrollBarWidth - 3, std::max(bar.thumbHeight - 1, 1));
}

// Draws the title and buttons for a collapsed panel too; the yellow frame around the list needs an
// open one.
void Boss::PaintRect(mGraphics& g) {
  const PanelGeometry p = GetPanelGeometry(GetVisibleBossCapacity());
  const int tb = GetTitleBoxWidth();
  const int top = panelTop();
  overlay::fill(g, colorHover, p.panelRight - tb, top, tb, titleHeight);
  const bool header = activeTouchTarget == TouchTarget::Header;
  // A pressed header is underlined on any platform, mere hovering only on PC.
  if (header || (Main::isPC && GameCanvas::isMouseFocus(p.panelRight - tb, top, tb, titleHeight))) {
    overlay::fill(g, colorWhite, p.panelRight - tb, top + titleHeight - 1, tb, 1);
  }
  g.drawString(Strings::bossListTitle, -(x + (Main::isPC ? 4 : 6)), top + cachedTitleTextOffsetY, *cachedTitleStyle);
  const Point collapse = getCollapseButton();
  overlay::fill(g, header ? colorThumbBorder : colorArrowBtn, collapse.x, collapse.y, collapseButtonW, collapseButtonH);
  g.drawRegion(Mob::imgHP, 0, kIconCollapseY, kIconW, kIconH, isCollapsed ? kTransCollapsed : kTransOpen,
               collapse.x + (collapseButtonW - kIconW) / 2, collapse.y + (collapseButtonH - kIconH) / 2, 0);
  if (hasCancel()) {
    const Point cancel = getCancelButton();
    overlay::fill(g, activeTouchTarget == TouchTarget::Cancel ? colorHover : colorCancelBg, cancel.x, cancel.y,
                  cancelButtonW, titleHeight);
    overlay::useColour(g, colorWhite);
    g.drawRect(cancel.x, cancel.y, cancelButtonW - 1, titleHeight - 1);
    // Centres the label in the button, but keeps it at least 2 from the left edge.
    g.drawString(Strings::bossStopHunt, cancel.x + std::max((cancelButtonW - cachedCancelTextW) / 2, 2),
                 cancel.y + cachedTitleTextOffsetY, *cachedCancelStyle);
  }
  if (!isCollapsed) {
    overlay::useColour(g, colorYellow);
    g.drawRect(p.boxX, p.boxY, p.boxW - 1, p.boxH - 1);
  }
}

}  // namespace CLIENT_NS
