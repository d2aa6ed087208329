// The skill tab of the main page (potential points spent on the five basic
// stats, the special-skill row, the class's skills), the special-skill page,
// the achievements page and the disciple's status tab: their lists and row
// actions.
#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/core/Main.h"
#include "client/core/Res.h"
#include "client/core/RovinUtil.h"
#include "client/net/Service.h"
#include "client/text/mResources.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/Command.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/panel/Panel.h"
#include "client/world/Archivement.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/NClass.h"
#include "client/world/Skill.h"
#include "client/world/SkillTemplate.h"

namespace CLIENT_NS {
namespace {

constexpr int kSkillRow = 30;
constexpr int kSpecialRow = 24;
// Rows of the skill tab before the class's skills: the five stats and the
// special skills.
constexpr int kStatRows = 5;
constexpr int kSpecialSkillRow = 5;
// Class skills follow the six fixed rows, so row 8 is skillTemplates[2].
constexpr int kFirstSkillRow = 6;
// The order matters: addSkillDetail2 indexes its value and name tables by these numbers, and
// spendPotential sends the row itself as the stat.
enum StatRow { HP_ROW = 0, KI_ROW = 1, DAMAGE_ROW = 2, ARMOUR_ROW = 3, CRITICAL_ROW = 4 };
// Template types of the ultimate skills, learnt and upgraded at Aldo's.
constexpr int kUltimateFirst = 24, kUltimateLast = 26;
// A tap claims an achievement's reward only this close to the row's end.
constexpr int kClaimArea = 40;
// The disciple's status rows: follow, defend, attack and go home are kept
// on the client at once; 5 is the permanent fusion.
constexpr int kLastKeptStatus = 3;
constexpr int kFusionForever = 5;
// The permanent fusion's question carries these canvas action ids; they are
// answered here.
constexpr int kFusionYes = 888351;
constexpr int kFusionNo = 2001;

bool isUltimate(const SkillTemplate& t) { return t.type >= kUltimateFirst && t.type <= kUltimateLast; }

// Any race other than 0 and 1 gets the third teacher.
std::string teacherOf(int race) {
  if (race == 0) return "Lão Sư Tami (Đảo Tami)";
  if (race == 1) return "Trưởng Lão Tavo (Đảo Tavo)";
  return "Vua Valtor (Vách núi Tarok)";
}

// Null for the fixed rows, for a row past the last skill and for a player without a class, so
// callers need no range check of their own.
std::shared_ptr<SkillTemplate> templateOfRow(int row) {
  const auto& cls = Char::myCharz()->nClass;
  const int k = row - kFirstSkillRow;
  if (!cls || k < 0 || static_cast<size_t>(k) >= cls->skillTemplates.size()) return nullptr;
  return cls->skillTemplates[static_cast<size_t>(k)];
}

// The answers of the permanent fusion's question.
class FusionAnswer final : public IActionListener {
 public:
  void perform(int idAction, const std::any&) override {
    // Either answer closes the question, and only yes sends the status.
    GameCanvas::endDlg();
    if (idAction == kFusionYes) Service::gI().petStatus(kFusionForever);
  }
};
// The question's commands hold a plain pointer to this object, so it has to outlive any dialog
// that uses it.
FusionAnswer fusionAnswer;

// Per stat row: its gain per step, the word of its confirmation and of its
// menu entries.
struct StatWords {
  int gain;
  // Points at mResources' own strings, so the words are not copied for each lookup.
  const std::string* confirmWord;
  const std::string* menuWord;
};
StatWords wordsOf(const Char& c, int row) {
  switch (row) {
    case HP_ROW: return {c.hpFrom1000TiemNang, &mResources::for_HP, &mResources::HP};
    case KI_ROW: return {c.mpFrom1000TiemNang, &mResources::for_KI, &mResources::KI};
    case DAMAGE_ROW: return {c.damFrom1000TiemNang, &mResources::for_hit_point, &mResources::hit_point};
    case ARMOUR_ROW: return {c.defFrom1000TiemNang, &mResources::armor, &mResources::armor};
    // Covers the critical row, and any other number falls here too.
    default: return {c.criticalFrom1000Tiemnang, &mResources::for_crit, &mResources::critical};
  }
}

}  // namespace

// ---- stat costs ---------------------------------------------------------------

Panel::StatOffer Panel::statOffer(const Char& c, int row) {
  // Works out what firing a stat row leads to: a refusal, a yes or no question, or a menu. Nothing
  // is changed or sent here. doFireSkill acts on the result, and addSkillDetail2 shows its cost1.
  StatOffer o;
  const int64_t have = c.cTiemNang;
  // Shared by HP, KI and damage, and must run after the three costs are set because it compares
  // them with the potential at hand. Enough for one step asks at once, enough for ten opens a menu
  // of two entries, and enough for a hundred opens one of three.
  const auto byPotential = [&](int64_t needed) {
    o.needed = needed;
    if (have < o.cost1) {
      o.kind = StatOffer::NotEnough;
    } else if (have < o.cost10) {
      o.kind = StatOffer::Confirm;
    } else {
      o.kind = StatOffer::Menu;
      o.steps = have < o.cost100 ? 2 : 3;
    }
  };
  switch (row) {
    case HP_ROW:
    case KI_ROW: {
      const int64_t base = row == HP_ROW ? c.cHPGoc : c.cMPGoc;
      o.cost1 = base + 1000;
      // Each step costs 20 more than the one before, and the extra terms sum that rise. From a
      // base of 200: one step costs 1,200, ten cost 12,000 + 900 = 12,900, and a hundred cost
      // 120,000 + 99,000 = 219,000.
      o.cost10 = 10 * o.cost1 + 900;
      o.cost100 = 100 * o.cost1 + 99'000;
      byPotential(o.cost1);
      break;
    }
    case DAMAGE_ROW: {
      const int64_t dam = c.cDamGoc, each = c.expForOneAdd;
      o.cost1 = dam * each;
      // The sum over a stat that grows by one per step; 45 is 0 + 1 + ... + 9 and 4950 the same up
      // to 99. With damage 50 and 100 per point, the costs are 5,000, 54,500 and 995,000.
      o.cost10 = (10 * dam + 45) * each;
      o.cost100 = (100 * dam + 4950) * each;
      byPotential(100 * dam);
      break;
    }
    case ARMOUR_ROW: {
      const int64_t def = c.cDefGoc;
      o.cost1 = (def + 5) * 100'000;
      // Equals ten single steps with the stat rising by one each time. With armour 10, one step
      // costs 1,500,000, ten cost 19,500,000 and a hundred cost 645,000,000.
      o.cost10 = (2 * def + 19) * 500'000;
      o.cost100 = (2 * def + 109) * 5'000'000;
      o.needed = def * 1000 + 50'000;
      o.kind = have < o.needed ? StatOffer::NotEnough : StatOffer::Menu;
      o.steps = o.kind == StatOffer::Menu ? 3 : 0;
      break;
    }
    default: {
      // The cost comes from a table by level. The clamp makes a level past the end use the last
      // entry.
      const size_t level = static_cast<size_t>(std::clamp(c.cCriticalGoc, 0, static_cast<int>(t_tiemnang.size()) - 1));
      o.cost1 = t_tiemnang[level];
      o.needed = o.cost1;
      // Critical is bought one step at a time, so there is never a menu and the larger costs are
      // left unset.
      o.kind = have < o.cost1 ? StatOffer::NotEnough : StatOffer::Confirm;
      break;
    }
  }
  return o;
}

// ---- the skill tab ---------------------------------------------------------------

void Panel::openList(int rows, int rowHeight) {
  size_tab = 0;
  ITEM_HEIGHT = rowHeight;
  // A negative row count is treated as an empty list.
  currentListLength = std::max(rows, 0);
  // With 10 rows of 30 and a 200-pixel view, the limit is 100; a list shorter than the view does
  // not scroll.
  cmyLim = std::max(currentListLength * ITEM_HEIGHT - hScroll, 0);
  const int last = static_cast<size_t>(currentTabIndex) < cmyLast.size() ? cmyLast[static_cast<size_t>(currentTabIndex)] : 0;
  // A remembered offset that no longer fits goes back to the top, unlike the shop tabs, which
  // clamp it to the nearest end.
  cmy = cmtoY = last < 0 || last > cmyLim ? 0 : last;
  selected = noSelection();
}

void Panel::setTabSkill() {
  const auto& cls = Char::myCharz()->nClass;
  // Without a class the six fixed rows are still listed.
  openList((cls ? static_cast<int>(cls->skillTemplates.size()) : 0) + kFirstSkillRow, kSkillRow);
  // Replaces the selection that openList made: nothing on touch screens, the first row otherwise.
  selected = GameCanvas::isTouch ? -1 : 0;
}

// Sorts the rows into three groups: stats, which spend potential; the special-skill row, which
// only sends a request; and class skills, which get a menu and a detail popup.
void Panel::doFireSkill() {
  Char& me = *Char::myCharz();
  if (me.statusMe == Char::A_DEAD) {
    GameCanvas::startOKDlg(mResources::can_not_do_when_die);
    return;
  }
  if (selected < 0 || selected >= currentListLength) return;
  if (selected < kStatRows) {
    // The offer is computed afresh on each press, so the choice follows the present potential.
    const StatOffer o = statOffer(me, selected);
    const StatWords w = wordsOf(me, selected);
    if (o.kind == StatOffer::NotEnough) {
      const auto amount = [&](int64_t n) {
        // Armour amounts are written by getMoneys, those of the other stats by formatNumber2.
        return selected == ARMOUR_ROW ? RovinUtil::getMoneys(n) : Res::formatNumber2(n);
      };
      GameCanvas::startOKDlg(mResources::not_enough_potential_point1 + amount(me.cTiemNang) +
                             mResources::not_enough_potential_point2 + amount(o.needed));
      return;
    }
    if (o.kind == StatOffer::Confirm) {
      const std::string cost = selected == CRITICAL_ROW ? Res::formatNumber(o.cost1) : Res::formatNumber2(o.cost1);
      // YES leads to ACTION_STAT_1, so a question always stands for a single step.
      GameCanvas::startYesNoDlg(mResources::use_potential_point_for1 + cost + mResources::use_potential_point_for2 +
                                    std::to_string(w.gain) + *w.confirmWord,
                                command(mResources::YES, ACTION_STAT_1), command(mResources::NO, ACTION_STAT_NO));
      return;
    }
    // The armour menu leaves the confirmations beginning with its word.
    if (selected == ARMOUR_ROW) mResources::use_potential_point_for1 = mResources::increase_upper;
    MyVector<std::shared_ptr<Command>> list;
    const int64_t costs[] = {o.cost1, o.cost10, o.cost100};
    const int actions[] = {ACTION_STAT_1, ACTION_STAT_10, ACTION_STAT_100};
    const int64_t times[] = {1, 10, 100};
    // The three tables run in parallel, and steps cuts them off at 2 or 3 entries. A gain of 20 is
    // offered as 20, 200 and, if affordable, 2000.
    for (int i = 0; i < o.steps; ++i) {
      list.addElement(command(mResources::increase_upper + "\n" + std::to_string(w.gain * times[i]) + " " +
                                  *w.menuWord + "\n" + Res::formatNumber2(costs[i]),
                              actions[i]));
    }
    startItemMenu(list);
    addSkillDetail2(selected);
    return;
  }
  if (selected == kSpecialSkillRow) {
    // Asks the server; no page is opened from here.
    Service::gI().speacialSkill(0);
    return;
  }
  const auto t = templateOfRow(selected);
  if (!t) return;
  const auto skill = me.getSkill(t);
  MyVector<std::shared_ptr<Command>> list;
  // An unlearnt skill can only be learnt. One at its highest level offers a shortcut and a close
  // entry, and the levels between offer an upgrade and a shortcut.
  if (!skill) {
    list.addElement(command(mResources::learn, ACTION_SKILL_LEARN, t));
  } else if (skill->point >= t->maxPoint) {
    list.addElement(command(mResources::make_shortcut, ACTION_SKILL_SHORTCUT, t));
    list.addElement(command(mResources::CLOSE, ACTION_CLOSE_DIALOG));
  } else {
    list.addElement(command(mResources::UPGRADE, ACTION_SKILL_UPGRADE, t));
    list.addElement(command(mResources::make_shortcut, ACTION_SKILL_SHORTCUT, t));
  }
  startItemMenu(list);
  addSkillDetail(t);
}

void Panel::spendPotential(int steps) {
  GameCanvas::endDlg();
  // The stat is the row selected now, not one stored in the command, so the selection has to stay
  // put between the menu and the answer.
  Service::gI().upPotential(selected, steps);
  InfoDlg::showWait();
}

// Builds the popup text line by line, each with a number between bars in front. An unlearnt skill
// gets a notice in place of level, cost and cooldown.
void Panel::addSkillDetail(const std::shared_ptr<SkillTemplate>& t) {
  if (!t) return;
  const Char& me = *Char::myCharz();
  const auto skill = Char::myCharz()->getSkill(t);
  std::string text = "|0|" + t->name;
  if (skill) {
    text += "\n|1|" + mResources::cap_do + ": " + std::to_string(skill->point) + "/" + std::to_string(t->maxPoint);
    text += "\n|1|" + mResources::KI_consume + std::to_string(skill->manaUse);
    text += "\n|1|" + mResources::speed + ": " + std::to_string(skill->coolDown) + " " + mResources::milisecond;
    // The next level is looked up by its point value, not by position, so the order of the list
    // does not matter and null entries are passed over.
    const auto next = std::find_if(t->skills.begin(), t->skills.end(),
                                   [&](const auto& s) { return s && s->point == skill->point + 1; });
    // A next level absent from the list reads as the highest level reached, which also keeps the
    // end iterator from being dereferenced.
    if (skill->point >= t->maxPoint || next == t->skills.end()) {
      text += "\n|2|" + mResources::max_level_reach;
    } else {
      text += "\n|4|" + mResources::next_level_require + Res::formatNumber2((*next)->powRequire) + " " +
              mResources::potential;
    }
  } else {
    text += "\n|6|" + mResources::not_learn;
  }
  for (const auto& line : t->description) text += "\n|1|" + line;
  if (isUltimate(*t)) {
    text += "\n|7|Học tại: Aldo (Hành tinh Orin)\n|8|Cần: 9.999 Bí kíp tuyệt kỹ + 10Tr Vàng";
  } else {
    text += "\n|7|Học tại: " + teacherOf(me.cgender);
  }
  popUpDetailInit(std::make_shared<ChatPopup>(), text);
}

void Panel::addSkillDetail2(int row) {
  const Char& me = *Char::myCharz();
  if (row < 0 || row >= kStatRows) return;
  const StatWords w = wordsOf(me, row);
  // In the order of StatRow, as is the name table below, because row indexes both.
  const int64_t values[] = {me.cHPGoc, me.cMPGoc, me.cDamGoc, me.cDefGoc, me.cCriticalGoc};
  const std::string* names[] = {&mResources::HP, &mResources::KI, &mResources::hit_point, &mResources::armor,
                                &mResources::critical};
  // Uses the same offer as doFireSkill, so the cost shown here matches the single step in the
  // menu.
  const StatOffer o = statOffer(me, row);
  std::string text = "|0|" + *names[row] + (row == DAMAGE_ROW ? "" : ": ") + Res::formatNumber2(values[row]) +
                     "\n|1|" + mResources::increase_upper + " " + std::to_string(w.gain) + ": " +
                     Res::formatNumber2(o.cost1) + " " + mResources::potential;
  popUpDetailInit(std::make_shared<ChatPopup>(), text);
}

// ---- special skills and achievements ----------------------------------------------

void Panel::setTypeSpeacialSkill() {
  type = TYPE_SPEACIALSKILL;
  setType(0);
  setTabSpeacialSkill();
  currentTabIndex = 0;
}

void Panel::setTabSpeacialSkill() {
  const auto& info = Char::myCharz()->infoSpeacialSkill;
  // The information is kept as one list per tab; a tab without one shows an empty page.
  const int rows = static_cast<size_t>(currentTabIndex) < info.size()
                       ? static_cast<int>(info[static_cast<size_t>(currentTabIndex)].size())
                       : 0;
  openList(rows, kSpecialRow);
}

void Panel::setTypeArchivement() {
  type = TYPE_ARCHIVEMENT;
  setType(0);
  // Keeps whatever row height is in force instead of setting one of its own.
  openList(static_cast<int>(Char::myCharz()->arrArchive.size()), ITEM_HEIGHT);
}

void Panel::doFireArchivement() {
  const auto& list = Char::myCharz()->arrArchive;
  if (selected < 0 || static_cast<size_t>(selected) >= list.size()) return;
  const auto& a = list[static_cast<size_t>(selected)];
  // Only a finished achievement whose reward has not been taken yet can be claimed.
  if (!a || !a->isFinish || a->isRecieve) return;
  // On touch screens a tap elsewhere on the row claims nothing. With the list from 0 to 170, px
  // must be above 130. Key input skips this test.
  if (GameCanvas::isTouch && GameCanvas::px <= xScroll + wScroll - kClaimArea) return;
  Service::gI().getArchivemnt(selected);
}

void Panel::doFirePetStatus() {
  if (selected < 0 || selected >= static_cast<int>(strStatus.size())) return;
  // The permanent fusion is asked about first, and fusionAnswer sends it. The other statuses go
  // out at once.
  if (selected == kFusionForever) {
    GameCanvas::startYesNoDlg(mResources::sure_fusion.value_or(""),
                              std::make_shared<Command>(mResources::YES, &fusionAnswer, kFusionYes, std::any{}),
                              std::make_shared<Command>(mResources::NO, &fusionAnswer, kFusionNo, std::any{}));
    return;
  }
  Service::gI().petStatus(selected);
  // Rows 0 to 3 are stored without waiting for a reply; row 4 is only sent.
  if (selected <= kLastKeptStatus) Char::myPetz()->petStatus = static_cast<int8_t>(selected);
}

// ---- actions --------------------------------------------------------------------------

bool Panel::pageAction(int idAction, const std::any& p) {
  // The skill actions carry their template. For any other payload the pointer is null, and so is
  // t.
  const auto* carried = std::any_cast<std::shared_ptr<SkillTemplate>>(&p);
  const auto t = carried ? *carried : nullptr;
  switch (idAction) {
    case ACTION_STAT_1: spendPotential(1); return true;
    case ACTION_STAT_10: spendPotential(10); return true;
    case ACTION_STAT_100: spendPotential(100); return true;
    case ACTION_STAT_NO: GameCanvas::endDlg(); return true;
    case ACTION_SKILL_UPGRADE: {
      if (!t) return true;
      // Ultimate skills are upgraded elsewhere, so they get their own message. Neither branch
      // sends a request; the player is only told where to go.
      if (isUltimate(*t)) {
        GameCanvas::startOKDlg("Khi đạt tối đa thành thạo, hãy đến Aldo (Hành tinh Orin) để nâng cấp tuyệt kỹ!");
        return true;
      }
      const auto skill = Char::myCharz()->getSkill(t);
      GameCanvas::startOKDlg(mResources::can_buy_from_Uron1 + t->name + mResources::can_buy_from_Uron2 +
                             std::to_string(skill ? skill->point + 1 : 1) + mResources::can_buy_from_Uron3);
      return true;
    }
    case ACTION_SKILL_LEARN:
      if (!t) return true;
      if (isUltimate(*t)) {
        GameCanvas::startOKDlg(
            "Hãy đến gặp Aldo (Hành tinh Orin) để học tuyệt kỹ này với 9.999 Bí kíp tuyệt kỹ và 60 Tỉ sức mạnh!");
      } else {
        GameCanvas::startOKDlg("Hãy đến gặp " + teacherOf(Char::myCharz()->cgender) + " để học kỹ năng này!");
      }
      return true;
    case ACTION_SKILL_SHORTCUT:
      if (!t) return true;
      // A touch device that is not a PC gets the on-screen slots, everything else the key slots.
      if (GameCanvas::isTouch && !Main::isPC) {
        GameScr::gI().doSetOnScreenSkill(t);
      } else {
        GameScr::gI().doSetKeySkill(t);
      }
      return true;
    // Actions that do not belong to these pages are passed on, and toolAction's answer becomes the
    // result.
    default: return toolAction(idAction, p);
  }
}

}  // namespace CLIENT_NS
