// The item row markers: "$" and star counts, and the upgrade sparkle around
// an item's icon.
#include <memory>
#include <string>

#include "client/core/GameCanvas.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/Item.h"
#include "client/world/ItemOption.h"
#include "client/world/ItemOptionTemplate.h"
#include "mod/foundation/ExtensionMethods.h"
#include "mod/foundation/Utils.h"
#include "mod/look/CustomGraphics.h"

namespace CLIENT_NS {

namespace {

// The row's right end inside the panel: the second panel's stands further in.
constexpr int kSecondPanelInset = 4, kPanelInset = 2;
// Indexes size and each row of colorBorder, so it must not exceed their length of 6.
constexpr int kSparklePositions = 6;
// The trails follow one another this many ticks apart.
constexpr int kTrailGap = 4;
// The second trail runs this far ahead along x and y.
constexpr int kAheadX = 68, kAheadY = 48;
// Sparkling options: upgrade stars, set and star-slot kinds, and the
// sun/moon/star range that always sparkles at the top level.
constexpr int kStarSlots = 107, kFirstTopOption = 127, kLastTopOption = 135;
// kTopLevel is also the last index of array2, so a higher one needs a longer table.
constexpr int kTopLevel = 7, kTopParam = 8, kFirstFilledLevel = 4;

bool sparkles(int id) {
  return id == 34 || id == 35 || id == 36 || id == 72 || id == kStarSlots || (id >= kFirstTopOption && id <= kLastTopOption);
}
bool unfilled(int id) { return id == 34 || id == 35 || id == 36; }

// Without the font the width counts as 0 and number draws nothing, while the star pictures still
// appear.
int textWidth(const std::string& s) { return mFont::tahoma_7b_red ? mFont::tahoma_7b_red->getWidth(s) : 0; }

void number(mGraphics& g, const std::string& s, int x, int y) {
  if (mFont::tahoma_7b_red) mFont::tahoma_7b_red->drawString(g, s, x, y, mFont::LEFT);
}

}  // namespace

void CustomGraphics::PaintItemOptions(mGraphics& g, Panel& panel, const std::shared_ptr<Item>& item, int y) {
  const bool second = GameCanvas::panel2.get() == &panel;
  int x = panel.X + Panel::WIDTH_PANEL - (second ? kSecondPanelInset : kPanelInset);
  if (Utils::HasActivateOption(item)) {
    if (mFont::tahoma_7b_red) mFont::tahoma_7b_red->drawString(g, "$", x, y, mFont::RIGHT);
    // The stars are right-aligned at x, so x moves left past the "$" and a gap of 2.
    x -= textWidth("$") + 2;
  }
  uint32_t star = 0, starE = 0;
  if (Utils::HasStarOption(item, star, starE)) PaintStarOption(g, x, y, star, starE);
}

void CustomGraphics::PaintStarOption(mGraphics& g, int x, int y, uint32_t star, uint32_t starE) {
  const int wStar = mGraphics::getImageWidth(Panel::imgStar.get());
  const int wMax = mGraphics::getImageWidth(Panel::imgMaxStar.get());
  const std::string s = std::to_string(star), e = std::to_string(starE);
  if (star > 0) {
    // Laid out from the right: with x 100, a picture 8 wide and a number 6 wide, the picture
    // starts at 91 and the number at 85.
    number(g, s, x - textWidth(s) - 1 - wStar, y);
    g.drawImage(Panel::imgStar.get(), x - wStar - 1, y + 1);
  }
  if (starE > 0 && star > 0) {
    // The second pair goes left of the first. With x 100, pictures 8 wide and numbers 6 wide each
    // and 12 together, this number starts at 70 and its picture at 75, ahead of the first pair at
    // 85 and 91.
    number(g, e, x - textWidth(e + s) - 2 * wMax - 2, y);
    g.drawImage(Panel::imgMaxStar.get(), x - textWidth(e) - 2 * wMax - 3, y + 1);
  } else if (starE > 0) {
    number(g, e, x - textWidth(e) - 1 - wMax, y);
    g.drawImage(Panel::imgMaxStar.get(), x - wMax - 1, y + 1);
  }
}

int CustomGraphics::upgradeEffectX(int tick, int w) {
  if (w <= 0) return 0;
  // Takes the tick within one lap of four sides: for w 10, tick 45 becomes 5.
  const int t = tick - tick / (4 * w) * (4 * w);
  const int m = t % w;
  // For w 10, ticks 5, 15, 25 and 35 give 5, 10, 5 and 0: along the top, down the right side, back
  // along the bottom, up the left.
  if (t >= 0 && t < w) return m;
  if (t >= w && t < 2 * w) return w;
  if (t >= 2 * w && t < 3 * w) return w - m;
  return 0;
}

int CustomGraphics::upgradeEffectY(int tick, int h) {
  if (h <= 0) return 0;
  const int t = tick - tick / (4 * h) * (4 * h);
  const int m = t % h;
  // Y rests where X moves: for h 10, ticks 5, 15, 25 and 35 give 0, 5, 10 and 5.
  if (t >= 0 && t < h) return 0;
  if (t >= h && t < 2 * h) return m;
  if (t >= 2 * h && t < 3 * h) return h;
  return h - m;
}

void CustomGraphics::PaintItemEffectInPanel(mGraphics& g, int x, int y, int w, int h,
                                            const std::shared_ptr<Item>& item) {
  if (!item || item->itemOption.empty()) return;
  const auto best = ExtensionMethods::GetBestItemOption(item);
  if (!best || !best->optionTemplate) return;
  const int id = best->optionTemplate->id;
  if (!sparkles(id)) return;
  // The top range ignores its param; other options use it as the level, with 8 and above lowered
  // to 7.
  int level = (id >= kFirstTopOption && id <= kLastTopOption) || best->param >= kTopParam ? kTopLevel : best->param;
  if (id == kStarSlots) {
    if (level < 2) return;
    // Slots count in pairs, rounded up: 2 gives level 1, 3 gives 2, and the highest, 7, gives 4.
    level = (level + 1) / 2;
  }
  if (level < 1) return;
  x -= w / 2;
  y -= h / 2;
  if (!unfilled(id) && level >= kFirstFilledLevel) {
    // The level is 4 to 7 here, which keeps the index inside array2.
    g.setColor(array2[level]);
    g.fillRect(x, y, w, h);
  }
  const int c = w - 2, e = h - 2;
  for (int i = 0; i < kSparklePositions; ++i) {
    // Each later position shows where the head was 4 ticks earlier, which makes the tail.
    const int t = GameCanvas::gameTick - kTrailGap * i;
    const int s = size[i];
    const auto square = [&](int tx, int ty) {
      // Halving rounds down, so only the head of side 2 is shifted, by 1, while the squares of
      // side 1 stay on the path.
      g.fillRect(x + 1 + upgradeEffectX(tx, c) - s / 2, y + 1 + upgradeEffectY(ty, e) - s / 2, s, s);
    };
    g.setColor(colorBorder[0][i]);
    square(t, t);
    if (level >= 2) {
      // At exactly level 2 the colour set before stays in force, so an even level adds a trail in
      // its predecessor's colour and the next odd level gives it its own. The colour rows in use
      // are 0, 0 at level 2, then 0, 1 at 3, 0, 1, 1 at 4, and 0, 1, 2, 3 at 7. The order of these
      // blocks therefore matters.
      if (level > 2) g.setColor(colorBorder[1][i]);
      square(t + kAheadX, t + kAheadY);
    }
    if (level >= 4) {
      if (level > 4) g.setColor(colorBorder[2][i]);
      square(t + kAheadX, t);
    }
    if (level >= 6) {
      if (level > 6) g.setColor(colorBorder[3][i]);
      square(t, t + kAheadY);
    }
  }
}

}  // namespace CLIENT_NS
