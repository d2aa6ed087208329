// Painting of the character pages: the rows of the task, skill, special-skill,
// achievement and disciple-status lists, and the top strips of the character,
// the disciple and the skill tab.
#include <algorithm>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/core/Res.h"
#include "client/text/mResources.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/SmallImage.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/Archivement.h"
#include "client/world/Char.h"
#include "client/world/NClass.h"
#include "client/world/Skill.h"
#include "client/world/SkillTemplate.h"
#include "client/world/StaticObj.h"

namespace CLIENT_NS {
namespace {

// Draws scrolling lists and fixed text strips from character data. List painters hand paintRows a
// callback; paintRows handles the clip, the scroll shift, skipped rows and the row background, and
// the callback adds the content of one row. The row count comes from currentListLength, which is
// kept apart from the data, so callbacks that read a list check the index first. The strip
// painters use line() at fixed positions and do not scroll.
constexpr int kRowColour = 0xE7DFD2;
constexpr int kSelectedColour = 0xF9FF4A;
constexpr int kIconColour = 0x987B55;
// Other positions derive from this width: text starts at 24 + 5 = 29 and an icon is centred at 24
// / 2 = 12 from the row's left edge.
constexpr int kIconCell = 24;
// Text of a row starts this far right of an icon cell.
constexpr int kTextLeft = kIconCell + 5;
// Lines of a special skill's text are this far apart.
constexpr int kSpecialLine = 11;
// The first skill row (after the five stats and the special skills).
constexpr int kFirstSkillRow = 6;

void line(mGraphics& g, const std::string& s, int x, int y) {
  if (const auto& font = mFont::tahoma_7_yellow) font->drawString(g, s, x, y, mFont::LEFT, mFont::tahoma_7_grey);
}

}  // namespace

// Calls `row` with the index and the y before scrolling; the translate moves it to its place on
// screen. A callback may return early: that leaves just the lambda, and the shift and clip are
// still undone below.
void Panel::paintRows(mGraphics& g, const std::function<void(int row, int y)>& row) {
  g.setClip(xScroll, yScroll, wScroll, hScroll);
  g.translate(0, -cmy);
  for (int i = 0; i < currentListLength; ++i) {
    const int y = yScroll + i * ITEM_HEIGHT;
    // Rows outside the window are skipped. With yScroll 80, cmy 50, hScroll 100 and rows 24 high,
    // the window spans 130 to 230: row 1 ends at 128 and is skipped, rows 2 to 6 are painted, row
    // 7 starts at 248 and is skipped.
    if (y + ITEM_HEIGHT < yScroll + cmy || y > yScroll + cmy + hScroll) continue;
    g.setColor(i == selected ? kSelectedColour : kRowColour);
    g.fillRect(xScroll, y, wScroll, ITEM_HEIGHT - 1);
    row(i, y);
  }
  // Undoes the shift and widens the clip to the canvas; otherwise the scroll arrow and later
  // painting would be moved by cmy and cut to the list.
  g.translate(0, cmy);
  g.setClip(0, 0, GameCanvas::w, GameCanvas::h);
  paintScrollArrow(g);
}

// An empty `second` picks one centred line per row, otherwise two lines are stacked. The choice
// holds for the whole list, and either vector may be shorter than the row count.
void Panel::paintTextRows(mGraphics& g, const std::vector<std::string>& first, const std::vector<std::string>& second) {
  paintRows(g, [&](int i, int y) {
    const size_t k = static_cast<size_t>(i);
    if (second.empty()) {
      if (k < first.size()) {
        drawText(mFont::tahoma_7b_dark, g, first[k], xScroll + 10, y + ITEM_HEIGHT / 2 - 6, mFont::LEFT);
      }
      return;
    }
    if (k < first.size()) drawText(mFont::tahoma_7b_dark, g, first[k], xScroll + 5, y + 1, mFont::LEFT);
    if (k < second.size()) drawText(mFont::tahoma_7_grey, g, second[k], xScroll + 5, y + 11, mFont::LEFT);
  });
}

void Panel::paintSkill(mGraphics& g) {
  const Char& me = *Char::myCharz();
  // In the order of rows 0 to 4, and built once per paint, not once per row. Changing their number
  // also means changing the `i < 5` test, the special row 5 and kFirstSkillRow.
  const std::string stats[] = {mResources::HP + ": " + Res::formatNumber2(me.cHPGoc),
                               mResources::KI + ": " + Res::formatNumber2(me.cMPGoc),
                               mResources::hit_point + Res::formatNumber2(me.cDamGoc),
                               mResources::armor + ": " + Res::formatNumber2(me.cDefGoc),
                               mResources::critical + ": " + std::to_string(me.cCriticalGoc) + "%"};
  paintRows(g, [&](int i, int y) {
    const int textY = y + ITEM_HEIGHT / 2 - 6;
    g.setColor(kIconColour);
    g.fillRect(xScroll, y, kIconCell, ITEM_HEIGHT - 1);
    if (i < 5) {
      drawText(mFont::tahoma_7b_dark, g, stats[i], xScroll + kTextLeft, textY, mFont::LEFT);
      return;
    }
    if (i == 5) {
      drawText(mFont::tahoma_7b_dark, g, me.infoSpeacialSkillMe.empty() ? "..." : me.infoSpeacialSkillMe,
               xScroll + kTextLeft, textY, mFont::LEFT);
      if (me.imgSpeacialSkillMe >= 0) {
        SmallImage::drawSmallImage(g, me.imgSpeacialSkillMe, xScroll + kIconCell / 2, y + ITEM_HEIGHT / 2,
                                   mGraphics::TRANS_NONE, StaticObj::VCENTER_HCENTER);
      }
      return;
    }
    // Rows 0 to 5 are taken, so row 8 shows template 8 - 6 = 2.
    const size_t k = static_cast<size_t>(i - kFirstSkillRow);
    if (!me.nClass || k >= me.nClass->skillTemplates.size()) return;
    const auto& t = me.nClass->skillTemplates[k];
    if (!t) return;
    // Rows come from the class's templates, so a skill not yet learned has a row too: a null
    // result here turns its name grey and puts not_learn in place of the level.
    const auto skill = Char::myCharz()->getSkill(t);
    SmallImage::drawSmallImage(g, t->iconId, xScroll + kIconCell / 2, y + ITEM_HEIGHT / 2, mGraphics::TRANS_NONE,
                               StaticObj::VCENTER_HCENTER);
    drawText(skill ? mFont::tahoma_7b_dark : mFont::tahoma_7_grey, g, t->name, xScroll + kTextLeft, y + 3,
             mFont::LEFT);
    const std::string level = skill ? mResources::cap_do + ": " + std::to_string(skill->point) + "/" +
                                          std::to_string(t->maxPoint)
                                    : mResources::not_learn;
    drawText(mFont::tahoma_7_blue, g, level, xScroll + kTextLeft, y + 15, mFont::LEFT);
  });
}

void Panel::paintSpeacialSkill(mGraphics& g) {
  const Char& me = *Char::myCharz();
  // A negative tab index is raised to 0 first; cast directly, -1 would become a huge size_t and
  // the page would stay blank.
  const size_t tab = static_cast<size_t>(std::max(currentTabIndex, 0));
  if (tab >= me.infoSpeacialSkill.size()) return;
  const auto& info = me.infoSpeacialSkill[tab];
  // A tab without an icon list gets null here, and its texts are still painted.
  const auto* icons = tab < me.imgSpeacialSkill.size() ? &me.imgSpeacialSkill[tab] : nullptr;
  paintRows(g, [&](int i, int y) {
    g.setColor(kIconColour);
    g.fillRect(xScroll, y, kIconCell, ITEM_HEIGHT - 1);
    if (icons && static_cast<size_t>(i) < icons->size()) {
      SmallImage::drawSmallImage(g, (*icons)[static_cast<size_t>(i)], xScroll + kIconCell / 2, y + ITEM_HEIGHT / 2,
                                 mGraphics::TRANS_NONE, StaticObj::VCENTER_HCENTER);
    }
    if (static_cast<size_t>(i) >= info.size() || !mFont::tahoma_7) return;
    // Wrapped to the width right of the icon cell: for wScroll 170 that is 170 - 29 - 2 = 139. The
    // lines then start at y + 1, y + 12, y + 23.
    const auto lines = mFont::tahoma_7->splitFontArray(info[static_cast<size_t>(i)], wScroll - kTextLeft - 2);
    for (size_t l = 0; l < lines.size(); ++l) {
      drawText(mFont::tahoma_7, g, lines[l], xScroll + kTextLeft, y + 1 + static_cast<int>(l) * kSpecialLine,
               mFont::LEFT);
    }
  });
}

void Panel::paintArchivement(mGraphics& g) {
  const auto& list = Char::myCharz()->arrArchive;
  paintRows(g, [&](int i, int y) {
    if (static_cast<size_t>(i) >= list.size() || !list[static_cast<size_t>(i)]) return;
    const Archivement& a = *list[static_cast<size_t>(i)];
    const auto& title = a.isFinish ? mFont::tahoma_7b_green2 : mFont::tahoma_7b_dark;
    drawText(title, g, a.info1, xScroll + 5, y + 1, mFont::LEFT);
    drawText(mFont::tahoma_7_grey, g, a.info2, xScroll + 5, y + 12, mFont::LEFT);
    const int right = xScroll + wScroll - 5;
    // Tested before isFinish: once the reward is received, "OK" replaces the amount. Until then
    // the amount is red for a finished entry and blue for an unfinished one.
    if (a.isRecieve) {
      drawText(mFont::tahoma_7_grey, g, "OK", right, y + 6, mFont::RIGHT);
    } else {
      const auto& reward = a.isFinish ? mFont::tahoma_7b_red : mFont::tahoma_7_blue;
      drawText(reward, g, std::to_string(a.money) + " " + mResources::RUBY, right, y + 6, mFont::RIGHT);
    }
  });
}

void Panel::paintPetStatus(mGraphics& g) {
  const int current = Char::myPetz()->petStatus;
  paintRows(g, [&](int i, int y) {
    if (static_cast<size_t>(i) >= strStatus.size()) return;
    // Red marks the status in force, which may differ from the selected row; paintRows shows that
    // one by its background.
    drawText(i == current ? mFont::tahoma_7b_red : mFont::tahoma_7b_dark, g, strStatus[static_cast<size_t>(i)],
             xScroll + 10, y + ITEM_HEIGHT / 2 - 6, mFont::LEFT);
  });
}

// ---- top strips ----------------------------------------------------------------------

void Panel::paintMyInfo(mGraphics& g) { paintCharInfo(g, *Char::myCharz()); }

void Panel::paintCharInfo(mGraphics& g, const Char& c) {
  const int x = X + 60;
  line(g, c.cName, x, 4);
  line(g, mResources::power + ": " + Res::formatNumber2(c.cPower), x, 16);
  line(g, mResources::vitality + ": " + std::to_string(c.cStamina) + "/" + std::to_string(c.cMaxStamina), x, 28);
}

void Panel::paintPetInfo(mGraphics& g) {
  const Char& pet = *Char::myPetz();
  const int x = X + 60;
  line(g, mResources::power + ": " + Res::formatNumber2(pet.cPower), x, 4);
  line(g, mResources::vitality + ": " + std::to_string(pet.cStamina) + "/" + std::to_string(pet.cMaxStamina), x, 16);
  line(g, mResources::hit_point + std::to_string(pet.cDamFull), x, 28);
}

void Panel::paintSkillInfo(mGraphics& g) {
  const Char& me = *Char::myCharz();
  const int x = X + 60;
  line(g, mResources::potential_point + ": " + Res::formatNumber2(me.cTiemNang), x, 4);
  line(g, mResources::active_point + ": " + Res::formatNumber2(me.cNangdong), x, 16);
}

void Panel::paintPetStatusInfo(mGraphics& g) {
  const Char& pet = *Char::myPetz();
  const int x = X + 60;
  const int status = pet.petStatus;
  // petStatus indexes strStatus. The sign is tested before the cast, and a value outside the list
  // gives an empty name instead of a read past its end.
  const std::string now = status >= 0 && static_cast<size_t>(status) < strStatus.size()
                              ? strStatus[static_cast<size_t>(status)]
                              : std::string();
  // Four lines have to fit here, so they are 11 apart (2, 13, 24, 35), not 12 as in the other
  // strips.
  line(g, "HP: " + std::to_string(pet.cHP) + "/" + std::to_string(pet.cHPFull), x, 2);
  line(g, "MP: " + std::to_string(pet.cMP) + "/" + std::to_string(pet.cMPFull), x, 13);
  line(g, mResources::armor + ": " + std::to_string(pet.cDefull) + ", " + mResources::critical + ": " +
              std::to_string(pet.cCriticalFull) + "%",
       x, 24);
  line(g, mResources::status.value_or("") + ": " + now, x, 35);
}

}  // namespace CLIENT_NS
