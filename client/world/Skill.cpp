#include "client/world/Skill.h"

#include <algorithm>

#include "client/core/GameCanvas.h"
#include "client/core/mSystem.h"
#include "client/ui/SmallImage.h"
#include "client/ui/mGraphics.h"

namespace CLIENT_NS {

int64_t Skill::coolDownLeft() const {
  const int64_t left = lastTimeUseThisSkill + static_cast<int64_t>(coolDown) - mSystem::currentTimeMillis();
  return std::max<int64_t>(left, 0);
}

void Skill::paint(int x, int y, mGraphics& g) const {
  if (const auto t = tmpl()) SmallImage::drawSmallImage(g, t->iconId, x, y, 0, mGraphics::HCENTER | mGraphics::VCENTER);
  const int64_t left = coolDownLeft();
  if (left <= 0 || coolDown <= 0) return;
  const int shade = static_cast<int>(std::min<int64_t>(20, left * 20 / coolDown));
  if (shade <= 0) return;
  const bool flash = paintCanNotUseSkill && GameCanvas::gameTick % 6 < 3;
  g.fillRect(x - 10, y + 10 - shade, 20, shade, flash ? 0xFF0000 : 0x000000, 60);
}

}  // namespace CLIENT_NS
