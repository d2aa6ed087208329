// The zone character list drawn: the rows in two passes (texts and widths,
// then fills and texts), the background, the scroll bar and the header with
// its frame.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "client/core/Cout.h"
#include "client/core/GameCanvas.h"
#include "client/ui/TextStyle.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/Mob.h"
#include "client/world/TileMap.h"
#include "mod/foundation/ExtensionMethods.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "mod/overlays/CharEffectTime.h"
#include "mod/overlays/ListCharsInMap.h"
#include "mod/overlays/OverlayFill.h"
#include "platform/GameError.h"
#include "platform/Text.h"

namespace CLIENT_NS {
namespace {

constexpr int kRowPt = 6, kTitlePt = 7, kFlagLetterPt = 6;
// The arrow sprite of the monster HP picture, active and greyed.
constexpr int kArrowY = 18, kArrowGreyY = 54;
// {3} is not shown as text: it takes the colour string from countColour, which tints the count
// that follows in {4}.
constexpr std::string_view kHeader =
    "<color=yellow>{0}</color> {1} <color=yellow>{2}</color> [<color={3}>{4}</color>/<color=red>{5}</color>]";

// A zoom level of 0 or below counts as 1, so the font sizes multiplied by it stay positive.
int zoom() { return mGraphics::zoomLevel > 0 ? mGraphics::zoomLevel : 1; }

// The skin's label style at pt points (times the zoom), bold and aligned.
TextStyle labelStyle(int pt, TextStyle::Alignment align) {
  // A copy: setting the font and alignment here leaves the style shared by the rest of the client
  // untouched.
  TextStyle s = mFont::gUIStyle;
  s.font = overlay::labelFont(pt * zoom(), true, false);
  s.alignment = align;
  return s;
}

std::string wrap(std::string_view colour, const std::string& text) {
  return "<color=" + std::string(colour) + ">" + text + "</color>";
}

bool hasBlackStar(const Char& c) { return c.charEffectTime && c.charEffectTime->hasBlackStarLumora; }

// The focus is held weakly: once its character is gone, lock() gives null, which equals no listed
// character.
bool isFocused(const std::shared_ptr<Char>& c) { return Char::myCharz()->charFocus.lock() == c; }

// Set at the start of PaintListChars and used by both of its passes, so the second pass asks
// labels for the same style and text and gets the layout already measured.
TextStyle rowStyle;

}  // namespace

// Stores the given top in y, which the button positions and the touch code read later. The rows
// come before the header because PaintRect draws the frame from the maxLength they measure. A
// GameError ends only this frame's drawing: it is logged, and the height is still returned.
int ListCharsInMap::Paint(int _y, mGraphics& g) {
  if (!isEnabled) return 0;
  clampOffset();
  try {
    y = _y;
    maxLength = 0;
    if (!isCollapsed) {
      PaintListChars(g);
      PaintScroll(g);
    }
    PaintRect(g);
  } catch (const GameError& e) {
    Cout::LogError(std::string("Loi ListCharsInMap.Paint: ") + e.what());
  }
  // Outside the try block, so the label cache also ends its frame after a caught GameError.
  labels.endFrame();
  return getSpaceOccupied();
}

void ListCharsInMap::PaintListChars(mGraphics& g) {
  rowStyle = labelStyle(kRowPt, TextStyle::Alignment::UpperRight);
  paintedRows.clear();
  const int L = distanceBetweenLines;
  int unnumbered = 0;
  // offset counts rows up from the end of the list, so 0 shows the last ones. With 10 characters
  // and a window of 6, offset 0 gives positions 4 to 9 and offset 4 gives 0 to 5. The clamp in
  // Paint keeps p from going below 0. k is the row on screen.
  for (int p = firstShown() - offset, k = 0; p < endShown(); ++p, ++k) {
    const std::shared_ptr<Char>& c = listChars[static_cast<size_t>(p)];
    std::string text = wrap("orange", ExtensionMethods::GetClanTag(c)) +
                       ExtensionMethods::GetNameWithoutClanTag(c, true) + " " + formatHP(c);
    if (ExtensionMethods::IsNormalChar(c, false, false)) {
      text += platform::text::format(" - {0} [{1}]",
                                     {ExtensionMethods::GetGender(c, true), std::to_string(c->charID)});
    }
    if (ExtensionMethods::IsPet(c)) {
      text += " - " + ExtensionMethods::GetGender(c, true);
      // A disciple's id is its master's negated, so negating it again finds the master, if he is
      // in the zone.
      if (const auto owner = GameScr::findCharInMap(-c->charID)) {
        text += platform::text::format(Strings::someonePet.str(),
                                       {ExtensionMethods::GetNameWithoutClanTag(owner, true)});
      } else {
        text += Strings::petLostMaster.str();
      }
      ++unnumbered;
    } else if (ExtensionMethods::IsBoss(c)) {
      ++unnumbered;
    } else {
      text = std::to_string(p + 1 - unnumbered) + ". " + text;
    }
    // The order decides: a disciple holding the black star turns red, not cyan. Black for no HP is
    // wrapped last, around either.
    if (hasBlackStar(*c) || ExtensionMethods::IsBoss(c)) {
      text = wrap("red", text);
    } else if (ExtensionMethods::IsPet(c)) {
      text = wrap("cyan", text);
    }
    if (c->cHP < 1) text = wrap("black", text);
    // The widest row, flag included, sets the width for all of them. That is why nothing is filled
    // until every text is measured.
    maxLength = std::max(maxLength, Utils::getWidth(labels.get(rowStyle, text)) + flagWidth(*c));
    paintedRows.push_back({c, std::move(text), y + L * k});
  }
  // Needs the final maxLength, and must come before the row fills to lie beneath them.
  FillBackground(g);
  const int W = GameCanvas::w, z = zoom();
  for (const PaintedRow& r : paintedRows) {
    const Char& c = *r.c;
    const int F = flagWidth(c);
    if (c.cFlag != 0) {
      // With x 6, offsetX 0 and rows 8 apart, the square covers W-13 to W-6. flagWidth is then 9,
      // so the text ends at W-15, two units clear of it.
      const int square = W - x - offsetX - L + 1;
      overlay::fill(g, ExtensionMethods::GetFlagColor(r.c), square, r.top + 1, L - 1, L - 1);
      if (c.cFlag == FLAG_K || c.cFlag == FLAG_M) {
        // Over the opaque square, so it shows: a centred label spans the
        // screen width from its x.
        TextStyle letter = labelStyle(kFlagLetterPt, TextStyle::Alignment::UpperCenter);
        letter.textColor = colorWhite;
        g.drawString(c.cFlag == FLAG_K ? "K" : "M", square + (L - 1) / 2 - W / 2, r.top + z - 3, letter);
      }
    }
    const TextLayout& label = labels.get(rowStyle, r.text);
    const bool hovered = GameCanvas::isMouseFocus(W - x - offsetX - maxLength - F, r.top + 1, maxLength, L - 1);
    // Focus wins over hover: the focused row keeps its colour under the mouse.
    const EngineColor& colour = isFocused(r.c) ? colorRowFocus : hovered ? colorRowHover : colorRow;
    overlay::fill(g, colour, W - x - offsetX - maxLength, r.top + 1, maxLength - F, L - 1);
    if (hovered) {
      const int w = Utils::getWidth(label);
      overlay::fill(g, colorWhite, W - x - offsetX - F - w + 1, r.top + 7, w - 2, 1);
      // At least 1 as divisor, since the maximum may be 0, and clamped so that HP above the
      // maximum can't run past the label. At 25 of 100, h is 0.25: red 1, green 0.5, and a label
      // 42 wide gets 10 of its 40 white units covered.
      const float h = std::clamp(static_cast<float>(c.cHP) / static_cast<float>(std::max(c.cHPFull, 1)), 0.0f, 1.0f);
      const EngineColor bar{std::clamp(2 - 2 * h, 0.0f, 1.0f), std::clamp(2 * h, 0.0f, 1.0f), 0, 1};
      overlay::fill(g, bar, W - x - offsetX - F - w + 1, r.top + 7, static_cast<int>(h * static_cast<float>(w - 2)),
                    1);
    }
    const int lift = ExtensionMethods::IsBoss(r.c) ? 4 : 3;
    // The right-aligned label spans the screen width, so a negative x moves its right end in from
    // the screen edge.
    g.drawLayout(label, -(x + offsetX + F), r.top + z - lift);
  }
}

void ListCharsInMap::FillBackground(mGraphics& g) {
  const int n = listSize();
  if (isCollapsed || n <= 0) return;
  const int s = n > MAX_CHAR ? SCROLL_BAR_WIDTH : 0;
  // P is the scroll bar's width plus a gap of 2, or 0 when all rows fit; R is the number of rows
  // on screen.
  const int P = s > 0 ? s + 2 : 0, R = std::min(MAX_CHAR, n);
  overlay::fill(g, colorBackground, GameCanvas::w - x - offsetX - maxLength - 3, y - 5, maxLength + P + 5,
                R * distanceBetweenLines + 7);
}

void ListCharsInMap::PaintScroll(mGraphics& g) {
  const int n = listSize();
  if (n <= MAX_CHAR || isCollapsed) return;
  const Point up = getButtonUp();
  const int dy = getButtonDown().y;
  const ScrollBar bar = getScrollBar();
  overlay::fill(g, colorRow, up.x, up.y, BUTTON_W, bar.trackHeight + 12);
  // Raising offset moves towards the start of the list, so the upper arrow is lit while offset is
  // below its maximum and the lower one while it is above 0.
  g.drawRegion(Mob::imgHP, 0, offset < n - MAX_CHAR ? kArrowY : kArrowGreyY, BUTTON_W, BUTTON_H,
               mGraphics::TRANS_MIRROR_ROT180, up.x, up.y, 0);
  g.drawRegion(Mob::imgHP, 0, offset > 0 ? kArrowY : kArrowGreyY, BUTTON_W, BUTTON_H, mGraphics::TRANS_NONE, up.x, dy,
               0);
  // The 6 skips the upper arrow. With 10 rows the track is 35 high and the thumb 21: at offset 0
  // the thumb starts 14 down and ends exactly at the lower arrow, at offset 4 it starts at the
  // top.
  const int top = up.y + 6 +
                  static_cast<int>(std::ceil(static_cast<float>(bar.trackHeight) / static_cast<float>(n) *
                                             static_cast<float>(n - offset - MAX_CHAR)));
  overlay::fill(g, colorRowHover, up.x, top, BUTTON_W, bar.thumbHeight);
  overlay::useColour(g, colorThumbBorder);
  g.drawRect(up.x, top, BUTTON_W - 1, bar.thumbHeight - 1);
}

void ListCharsInMap::PaintRect(mGraphics& g) {
  const int count = static_cast<int>(std::count_if(listChars.begin(), listChars.end(), [](const auto& c) {
    return ExtensionMethods::IsNormalChar(c, false, false);
  }));
  const int cap = capacity();
  // countColour runs from green when empty through yellow at half to red when full: 10 of 20 gives
  // full red and full green.
  headerText = platform::text::format(
      kHeader, {TileMap::mapName, Strings::zone, std::to_string(TileMap::zoneID), countColour(count, cap),
                std::to_string(count), std::to_string(cap)});
  TextStyle style = labelStyle(kTitlePt, TextStyle::Alignment::UpperRight);
  style.textColor = colorWhite;
  const TextLayout& header = labels.get(style, headerText);
  // Must be set before getCollapseButton is called below, which places the button left of the
  // title; updateTouch uses it for the header's tap zone.
  titleWidth = Utils::getWidth(header);
  const int W = GameCanvas::w, L = distanceBetweenLines, n = listSize();
  const int S = n > MAX_CHAR ? SCROLL_BAR_WIDTH : 0;
  // Adding S cancels the offsetX that shifts the rows left for the scroll bar, so the header's
  // right end stays at W - x.
  const int right = W + S - x - offsetX;
  overlay::fill(g, colorRowHover, right - titleWidth, y - L, titleWidth, HEADER_H);
  if (GameCanvas::isMouseFocus(right - titleWidth, y - L, titleWidth, HEADER_H)) {
    overlay::fill(g, colorWhite, right - titleWidth, y - 1, titleWidth - 1, 1);
  }
  g.drawLayout(header, right - W, y - L - 2);
  const Point collapse = getCollapseButton();
  g.drawRegion(Mob::imgHP, 0, kArrowY, BUTTON_W, BUTTON_H,
               isCollapsed ? mGraphics::TRANS_ROT90 : mGraphics::TRANS_MIRROR_ROT270, collapse.x, collapse.y, 0);
  if (isCollapsed || n == 0) return;
  const int left = W - x - offsetX - maxLength - 3;
  const int P = S > 0 ? S + 2 : 0, R = std::min(MAX_CHAR, n);
  // The top edge is drawn in two pieces, leaving a gap for the collapse button and the title.
  overlay::fill(g, colorFrame, left, y - 5, maxLength + S - titleWidth - 4, 1);
  overlay::fill(g, colorFrame, right, y - 5, S > 0 ? 4 : 3, 1);
  overlay::fill(g, colorFrame, left, y - 5, 1, R * L + 7);
  // One unit longer than the left edge, to close the corner with the bottom line.
  overlay::fill(g, colorFrame, left + maxLength + P + 5, y - 5, 1, R * L + 8);
  overlay::fill(g, colorFrame, left, y + R * L + 2, maxLength + P + 6, 1);
}

}  // namespace CLIENT_NS
