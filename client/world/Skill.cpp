#include "client/world/Skill.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "client/core/GameCanvas.h"
#include "client/core/mSystem.h"
#include "client/ui/SmallImage.h"
#include "client/ui/TextCase.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "platform/Utf8.h"

namespace CLIENT_NS {

int64_t Skill::coolDownLeft() const {
  const int64_t left = lastTimeUseThisSkill + static_cast<int64_t>(coolDown) - mSystem::currentTimeMillis();
  return std::max<int64_t>(left, 0);
}

namespace {

// The first letters of a skill's name's first two words, upper case:
// "Hồi sinh" gives "HS".
std::string initials(std::string_view name) {
  std::u32string out;
  bool wordStart = true;
  for (const char32_t c : platform::utf8::decode(name)) {
    if (c == U' ') {
      wordStart = true;
      continue;
    }
    if (wordStart) out.push_back(TextCase::toUpper(c));
    wordStart = false;
    if (out.size() == 2) break;
  }
  return platform::utf8::encode(out);
}

}  // namespace

void Skill::paint(int x, int y, mGraphics& g) const {
  paintIcon(x, y, g);
  const int64_t left = coolDownLeft();
  if (left <= 0 || coolDown <= 0) return;
  const int shade = static_cast<int>(std::min<int64_t>(20, left * 20 / coolDown));
  if (shade <= 0) return;
  const bool flash = paintCanNotUseSkill && GameCanvas::gameTick % 6 < 3;
  g.fillRect(x - 10, y + 10 - shade, 20, shade, flash ? 0xFF0000 : 0x000000, 60);
}

void Skill::paintIcon(int x, int y, mGraphics& g) const {
  if (const auto t = tmpl()) {
    // Until its icon is there the skill shows by its name's initials, so a
    // slot holding it never looks empty.
    const auto& font = mFont::tahoma_7b_white;
    if (!SmallImage::drawSmallImage(g, t->iconId, x, y, 0, mGraphics::HCENTER | mGraphics::VCENTER) && font) {
      font->drawString(g, initials(t->name), x, y - font->getHeight() / 2, mFont::CENTER);
    }
  }
}

}  // namespace CLIENT_NS
