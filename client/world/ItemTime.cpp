/*
 * Counts an icon's remaining seconds down against the millisecond clock and draws them as a bar, a
 * number or a line of text. Construction or initTime fixes the total and the start moment; update
 * then takes off the elapsed seconds, and setLeft derives the minutes, seconds and percent that
 * painting reads.
 */
#include "client/world/ItemTime.h"

#include <algorithm>
#include <memory>

#include "client/core/mSystem.h"
#include "client/ui/SmallImage.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"

namespace CLIENT_NS {

ItemTime::ItemTime(int16_t icon, int s) : idIcon(icon) {
  time = std::max(s, 0);
  setLeft(time);
  // setLeft gives 0 percent for a total of zero; this line makes such an icon start at 100 as
  // well.
  per = 100;
  curr = last = mSystem::currentTimeMillis();
  isPaint_coolDownBar = icon == 14;
}

ItemTime::ItemTime(int16_t icon, int seconds, bool equivalence) : ItemTime(icon, seconds) {
  isEquivalence = equivalence;
}

ItemTime::ItemTime(int16_t icon, bool infinity) : idIcon(icon), per(100), isInfinity(infinity) {
  curr = last = mSystem::currentTimeMillis();
}

void ItemTime::initTime(int s) {
  time = std::max(s, 0);
  setLeft(time);
  per = 100;
  curr = last = mSystem::currentTimeMillis();
}

bool ItemTime::isExistItem(int icon) {
  for (const auto& t : Char::vItemTime) {
    if (t && t->idIcon == icon) return true;
  }
  return false;
}

void ItemTime::setLeft(int seconds) {
  coutTime = std::max(seconds, 0);
  minute = coutTime / 60;
  second = coutTime % 60;
  // The 64-bit product cannot overflow, and a zero total avoids the division. With time 90 and 45
  // seconds left, per is 50.
  per = time > 0 ? static_cast<int>(static_cast<int64_t>(coutTime) * 100 / time) : 0;
}

void ItemTime::update() {
  if (isInfinity) return;
  curr = mSystem::currentTimeMillis();
  if (curr - last < 1000) return;
  const int64_t passed = (curr - last) / 1000;
  // Only whole seconds are used up: 2500 ms after last, passed is 2 and the other 500 ms count
  // toward the next second.
  last += passed * 1000;
  setLeft(static_cast<int>(std::max<int64_t>(coutTime - passed, 0)));
  if (coutTime > 0 || dontClear) return;
  for (const auto& t : Char::vItemTime) {
    if (t.get() == this) {
      const std::shared_ptr<ItemTime> self = t;  // keeps this alive until the end
      Char::vItemTime.removeElement(self);
      return;
    }
  }
}

std::string ItemTime::getTime() const {
  if (minute > 0) return std::to_string(minute) + "'";
  return std::to_string(second) + "s";
}

void ItemTime::paint(mGraphics& g, int x, int y) {
  SmallImage::drawSmallImage(g, idIcon, x, y, 0, mGraphics::HCENTER | mGraphics::VCENTER);
  if (isPaint_coolDownBar) {
    g.setColor(0x000000);
    g.fillRect(x - 10, y + 10, 20, 2);
    g.setColor(0x00FF00);
    // The full bar is 20 pixels, so per 50 draws 10.
    g.fillRect(x - 10, y + 10, 20 * per / 100, 2);
  }
  if (!isInfinity && mFont::tahoma_7b_white) mFont::tahoma_7b_white->drawString(g, getTime(), x, y + 10, mFont::CENTER);
}

void ItemTime::paintText(mGraphics& g, int x, int y) {
  if (!mFont::tahoma_7b_white) return;
  const std::string s = isInfinity ? text : text + " " + getTime();
  mFont::tahoma_7b_white->drawString(g, s, x, y, mFont::LEFT);
}

}  // namespace CLIENT_NS
