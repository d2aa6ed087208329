/*
 * Runs auto-fight and auto-pick-up as a small state machine that moves on by one step per Update
 * call. Update leaves while a wait runs or the character is dead, then lets the pick-up step go
 * first and the fight step follow only when nothing is left to pick. A pick-up pass lives across
 * calls in ItemPicks, IndexItemPick and IsPickingItems, and each item is judged again when its
 * turn comes. The fight step keeps its target in the character's mobFocus, picks a skill and
 * attacks by tap or by direct command. Both steps pace themselves through the one shared wait.
 */
#include "mod/automation/PickMobController.h"

#include <algorithm>
#include <climits>

#include "client/core/MyVector.h"
#include "client/core/Res.h"
#include "client/core/mSystem.h"
#include "client/net/Service.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/ItemMap.h"
#include "client/world/ItemTemplate.h"
#include "client/world/Mob.h"
#include "client/world/MobTemplate.h"
#include "client/world/Skill.h"
#include "client/world/SkillTemplate.h"
#include "client/world/TileMap.h"
#include "mod/automation/PickMobLists.h"
#include "mod/automation/VexaPickMob.h"
#include "mod/foundation/MonsterType.h"
#include "mod/foundation/SkillManaUseType.h"
#include "mod/foundation/Utils.h"

namespace CLIENT_NS {
namespace {

using VP = VexaPickMob;
using pickmob::holds;

template <class A, class V>
bool inArray(const A& list, V value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Falls back to the id stored on the monster when its template cannot be found, so the type filter
// still has a value to compare.
int mobTemplateId(const Mob& mob) {
  const auto t = mob.getTemplate();
  return t ? t->mobTemplateId : mob.templateId;
}
// A monster without template counts as a walker.
bool isFlyer(const Mob& mob) {
  const auto t = mob.getTemplate();
  return t && t->type == MonsterType::Fly;
}
// A skill animation still playing on the own character.
bool isSkillAnimating(const Char& me) { return me.skillPaint != nullptr; }

}  // namespace

// Also drops the references in ItemPicks, which would otherwise keep items of a former zone alive.
void PickMobController::Reset() {
  IsPickingItems = false;
  ItemPicks.clear();
  IndexItemPick = 0;
  IsWait = false;
  TimeStartWait = TimeWait = 0;
}

// Asking also ends an expired wait, so the flag needs no other cleanup. With a start at 1000 and a
// wait of 500, it answers true up to 1499 and false from 1500 on.
bool PickMobController::IsWaiting() {
  if (IsWait && mSystem::currentTimeMillis() - TimeStartWait >= TimeWait) IsWait = false;
  return IsWait;
}

// A new wait replaces the running one; the two do not add up.
void PickMobController::Wait(int ms) {
  IsWait = true;
  TimeStartWait = mSystem::currentTimeMillis();
  TimeWait = ms;
}

void PickMobController::Move(int x, int y) { Utils::TeleportMyChar(x, y); }

void PickMobController::Update() {
  if (IsWaiting()) return;
  const auto& me = Char::myCharz();
  if (me->statusMe == Char::A_DEAD || me->cHP < 1) return;
  const bool tdlt = Utils::isUsingTDLT();
  // Picking is skipped when TDLT and auto-fight are both on; the step then goes straight to
  // fighting.
  if (VP::IsAutoPickItems && !(tdlt && VP::IsTanSat)) {
    bool goOnToFight = false;
    // The flag stays false unless a fresh scan of the zone finds nothing to pick, so a pass in
    // progress always holds back the fight.
    pickUpStep(goOnToFight);
    if (!goOnToFight) return;
  }
  fightStep();
}

void PickMobController::pickUpStep(bool& goOnToFight) {
  const auto& me = Char::myCharz();
  auto& zone = GameScr::vItemMap;
  // On the own race's home map the first item is requested without filter, distance check or wait.
  // As long as that zone lists an item, no fight step is reached.
  if (TileMap::mapID == HOME_MAP_BASE + me->cgender && zone.size() > 0) {
    if (const auto first = zone.elementAt(0)) Service::gI().pickItem(first->itemMapID);
    return;
  }
  if (IsPickingItems) {
    // The end of a pass uses up one update; the next one scans the zone again, so items dropped
    // meanwhile are found before fighting resumes.
    if (IndexItemPick >= static_cast<int>(ItemPicks.size())) {
      IsPickingItems = false;
      return;
    }
    const auto item = ItemPicks[static_cast<size_t>(IndexItemPick)];
    // The kind is worked out anew here, because the character may have moved or the item's pick
    // count changed since the scan.
    switch (GetTpyePickItem(item)) {
      case TypePickItem::CanNotPickItem:
        ++IndexItemPick;
        return;
      case TypePickItem::PickItemTDLT:
        // The position is set directly and then reported by the charMove of the shared branch
        // below, which has to go out before the pick request.
        me->cx = item->xEnd;
        me->cy = item->yEnd;
        [[fallthrough]];
      case TypePickItem::PickItemNormal:
        Service::gI().charMove();
        Service::gI().pickItem(item->itemMapID);
        // The attempt is counted whether or not the item is really received; GetTpyePickItem reads
        // this count for the pick limit.
        ++item->countAutoPick;
        ++IndexItemPick;
        Wait(TIME_REPICKITEM);
        return;
      case TypePickItem::PickItemTanSat:
        // The index stays where it is. After the wait the same item is judged again, now normally
        // within PICK_REACH, and is picked as PickItemNormal.
        Move(item->xEnd, item->yEnd);
        me->mobFocus = nullptr;
        Wait(TIME_REPICKITEM);
        return;
    }
    return;
  }
  ItemPicks.clear();
  IndexItemPick = 0;
  for (int i = 0; i < zone.size(); ++i) {
    const auto item = zone.elementAt(i);
    if (item && GetTpyePickItem(item) != TypePickItem::CanNotPickItem) ItemPicks.push_back(item);
  }
  // Picking starts with the next update; this one only collects the list.
  if (!ItemPicks.empty()) {
    IsPickingItems = true;
    return;
  }
  goOnToFight = true;
}

void PickMobController::fightStep() {
  const auto& me = Char::myCharz();
  if (!VP::IsTanSat) return;
  if (me->isCharge) return Wait(TIME_DELAY_TANSAT);
  me->clearFocus(0);
  // A focus that died or no longer passes the settings is dropped, so that a new target is looked
  // for in the same step.
  if (me->mobFocus && !IsMobTanSat(me->mobFocus)) me->mobFocus = nullptr;
  if (!me->mobFocus) {
    me->mobFocus = GetMobTanSat();
    if (me->mobFocus) {
      moveBeside(me->mobFocus);
    } else {
      // With nothing to attack, the character goes to the spot where a monster is expected next
      // and looks again after the wait.
      if (const auto next = GetMobNext()) moveBeside(next);
      return Wait(TIME_DELAY_TANSAT);
    }
  }
  if (isSkillAnimating(*me)) return Wait(TIME_DELAY_TANSAT);
  const auto skill = GetSkillAttack();
  // GetSkillAttack can return a melee skill that is still marked unusable; the step then waits
  // instead of attacking.
  if (!skill || skill->paintCanNotUseSkill) return Wait(TIME_DELAY_TANSAT);
  const auto mob = me->mobFocus;
  // The monster is put back on its home point, the same point moveBeside aims at, so the attack
  // code below measures from there.
  mob->x = mob->xFirst;
  mob->y = mob->yFirst;
  if (VP::IsAttackMonsterBySendCommand) {
    attackBySend(mob, skill);
  } else {
    attackByTap(mob, skill);
  }
  Wait(TIME_DELAY_TANSAT);
}

// Keeps the side the character is already on. For a home point at x 300, a character at 320 lands
// at 324 and one at 280 lands at 276.
void PickMobController::moveBeside(const std::shared_ptr<Mob>& mob) {
  const auto& me = Char::myCharz();
  Move(me->cx >= mob->xFirst ? mob->xFirst + SIDE_OFFSET : mob->xFirst - SIDE_OFFSET, mob->yFirst);
}

void PickMobController::attackByTap(const std::shared_ptr<Mob>& mob, const std::shared_ptr<Skill>& skill) {
  const auto& me = Char::myCharz();
  GameScr::gI().doSelectSkill(skill, true);
  if (Res::distance(mob->xFirst, mob->yFirst, me->cx, me->cy) >= TAP_REACH) moveBeside(mob);
  me->focusManualTo(mob);
  Utils::DoDoubleClickToObj(mob);
}

void PickMobController::attackBySend(const std::shared_ptr<Mob>& mob, const std::shared_ptr<Skill>& skill) {
  const auto& me = Char::myCharz();
  // The selection is sent only when the skill changes, and ahead of the attack that relies on it.
  if (me->myskill != skill) {
    Service::gI().selectSkill(skill->templateId());
    me->myskill = skill;
  }
  const bool flyer = isFlyer(*mob);
  if (flyer) {
    // Close to a flyer, the character is set almost onto it with a small random offset and any
    // pending move is cancelled; from farther away it goes to the ground below.
    if (std::abs(me->cx - mob->x) <= FLY_REACH) {
      me->currentMovePoint = nullptr;
      me->cx = mob->x + Res::random(-5, 5);
      me->cy = mob->y + Res::random(-5, 5);
      Service::gI().charMove();
    } else {
      Move(mob->x, Utils::GetYGround(mob->x));
    }
  } else {
    moveBeside(mob);
  }
  // Measured after the move above, so a flyer can come into reach within the same step.
  const bool inReach = Utils::Distance(me, mob) < SEND_REACH || (flyer && std::abs(me->cx - mob->x) <= FLY_REACH);
  const int64_t now = mSystem::currentTimeMillis();
  // GetSkillAttack may offer a skill that is still cooling down, so the time is checked here too.
  // A cool-down of 500 lets the next attack out after more than 600 ms.
  if (!inReach || now - skill->lastTimeUseThisSkill <= skill->coolDown + COOL_DOWN_MARGIN) return;
  me->mobFocus = mob;
  // Stamped at sending; both this method and CanUseSkill count the cool-down from here.
  skill->lastTimeUseThisSkill = now;
  MyVector<std::shared_ptr<Mob>> mobs;
  mobs.addElement(mob);
  Service::gI().sendPlayerAttack(mobs, MyVector<std::shared_ptr<Char>>(), -1);
}

// Refusals come first, then the reach, then the way to get there. Reach is a square around the
// character: offsets of 59 and 59 still count, 60 on one axis does not. An item out of reach needs
// TDLT or auto-fight, else it is left.
PickMobController::TypePickItem PickMobController::GetTpyePickItem(const std::shared_ptr<ItemMap>& item) {
  const auto& me = Char::myCharz();
  if (!item) return TypePickItem::CanNotPickItem;
  // An item with playerId -1 passes for everyone.
  if (VP::IsItemMe && item->playerId != -1 && item->playerId != me->charID) return TypePickItem::CanNotPickItem;
  if (VP::IsLimitTimesPickItem && item->countAutoPick > VP::TimesAutoPickItemMax) return TypePickItem::CanNotPickItem;
  if (!FilterItemPick(item)) return TypePickItem::CanNotPickItem;
  if (std::abs(me->cx - item->xEnd) <= PICK_REACH && std::abs(me->cy - item->yEnd) <= PICK_REACH) {
    return TypePickItem::PickItemNormal;
  }
  if (Utils::isUsingTDLT()) return TypePickItem::PickItemTDLT;
  return VP::IsTanSat ? TypePickItem::PickItemTanSat : TypePickItem::CanNotPickItem;
}

// An empty pick list lets everything through, while a block list always wins. The id and the type
// must both pass.
bool PickMobController::FilterItemPick(const std::shared_ptr<ItemMap>& item) {
  if (!item || !item->template_) return false;
  const int16_t t = item->template_->id;
  const int8_t k = item->template_->type;
  if (!VP::IdItemPicks.empty() && !holds(VP::IdItemPicks, t)) return false;
  if (holds(VP::IdItemBlocks, t)) return false;
  if (!VP::TypeItemPicks.empty() && !holds(VP::TypeItemPicks, k)) return false;
  return !holds(VP::TypeItemBlocks, k);
}

// Expects a monster that is not null; its callers check that first. An empty list sets no limit.
bool PickMobController::FilterMobTanSat(const std::shared_ptr<Mob>& mob) {
  if (!VP::IdMobsTanSat.empty() && !holds(VP::IdMobsTanSat, mob->mobId)) return false;
  return VP::TypeMobsTanSat.empty() || holds(VP::TypeMobsTanSat, mobTemplateId(*mob));
}

bool PickMobController::IsMobTanSat(const std::shared_ptr<Mob>& mob) {
  if (!mob || mob->status < Mob::MA_STANDWAIT || mob->hp < 1 || mob->isMobMe) return false;
  if (VP::IsNeSieuQuai && !Utils::isUsingTDLT() && mob->levelBoss != 0) return false;
  return FilterMobTanSat(mob);
}

// Compares squared distances to the home points, in 64 bits so that the products cannot overflow.
// Offsets of 30 and 40 give 2500. On a tie the earlier monster in the list stays.
std::shared_ptr<Mob> PickMobController::GetMobTanSat() {
  const auto& me = Char::myCharz();
  std::shared_ptr<Mob> choice;
  int64_t best = INT_MAX;
  for (int i = 0; i < GameScr::vMob.size(); ++i) {
    const auto mob = GameScr::vMob.elementAt(i);
    if (!mob) continue;
    const int64_t dx = mob->xFirst - me->cx, dy = mob->yFirst - me->cy;
    const int64_t d = dx * dx + dy * dy;
    if (IsMobTanSat(mob) && d < best) {
      best = d;
      choice = mob;
    }
  }
  return choice;
}

bool PickMobController::IsMobNext(const std::shared_ptr<Mob>& mob) {
  if (!mob || mob->isMobMe || !FilterMobTanSat(mob)) return false;
  const auto t = mob->getTemplate();
  if (!VP::IsNeSieuQuai || Utils::isUsingTDLT() || !t || t->hp < SUPER_MOB_HP) return true;
  // Here dead means gone with the death count exactly at MAX_COUNT_DIE.
  const auto dead = [](const Mob& m) { return m.countDie == VP::MAX_COUNT_DIE && m.status < Mob::MA_STANDWAIT; };
  if (mob->levelBoss != 0) {
    for (int i = 0; i < GameScr::vMob.size(); ++i) {
      const auto other = GameScr::vMob.elementAt(i);
      if (other && dead(*other)) {
        // A boss takes over the death time of the first such monster found, which GetMobNext then
        // uses to rank it.
        mob->lastTimeDie = other->lastTimeDie;
        return true;
      }
    }
    return false;
  }
  return !dead(*mob);
}

std::shared_ptr<Mob> PickMobController::GetMobNext() {
  std::shared_ptr<Mob> choice;
  int64_t limit = mSystem::currentTimeMillis();
  for (int i = 0; i < GameScr::vMob.size(); ++i) {
    const auto mob = GameScr::vMob.elementAt(i);
    // IsMobNext must run before lastTimeDie is read, since it may rewrite it. The monster whose
    // death lies furthest back wins.
    if (IsMobNext(mob) && mob->lastTimeDie < limit) {
      limit = mob->lastTimeDie;
      choice = mob;
    }
  }
  return choice;
}

std::shared_ptr<Skill> PickMobController::GetSkillAttack() {
  const auto& me = Char::myCharz();
  std::shared_ptr<Skill> best;
  for (const int8_t id : VP::IdSkillsTanSat) {
    std::shared_ptr<Skill> learnt;
    for (int i = 0; i < me->vSkill.size(); ++i) {
      const auto s = me->vSkill.elementAt(i);
      if (s && s->templateId() == id) {
        learnt = s;
        break;
      }
    }
    if (IsSkillBetter(learnt, best)) best = learnt;
  }
  return best;
}

// Two pairs are decided by id, skill 9 over 0 and 17 over 2, whatever their cool-downs; otherwise
// the longer cool-down wins. On equal cool-downs the skill listed earlier stays.
bool PickMobController::IsSkillBetter(const std::shared_ptr<Skill>& candidate, const std::shared_ptr<Skill>& best) {
  if (!candidate || !CanUseSkill(candidate)) return false;
  if (!best) return true;
  const int c = candidate->templateId(), b = best->templateId();
  if ((c == SKILL_BEATS_0 && b == 0) || (c == SKILL_BEATS_2 && b == 2)) return true;
  return candidate->coolDown > best->coolDown;
}

// Clears the unusable mark once the cool-down is over, so asking also changes the skill. A marked
// melee skill remains a candidate; other marked skills are refused.
bool PickMobController::CanUseSkill(const std::shared_ptr<Skill>& skill) {
  const int id = skill->templateId();
  if (mSystem::currentTimeMillis() - skill->lastTimeUseThisSkill > skill->coolDown) {
    skill->paintCanNotUseSkill = false;
  } else if (skill->paintCanNotUseSkill && !inArray(IdSkillsMelee, static_cast<int8_t>(id))) {
    return false;
  }
  if (inArray(IdSkillsCanNotAttack, static_cast<int8_t>(id))) return false;
  return Char::myCharz()->cMP >= GetManaUseSkill(skill);
}

// A skill that uses all mana asks for just 1 point. By percent, a full mana of 2000 and a manaUse
// of 15 give 300; the product is taken in 64 bits before dividing.
int PickMobController::GetManaUseSkill(const std::shared_ptr<Skill>& skill) {
  const auto t = skill->tmpl();
  const int type = t ? t->manaUseType : SkillManaUseType::Normal;
  if (type == SkillManaUseType::Use100Percent) return 1;
  if (type == SkillManaUseType::ByPercent) {
    return static_cast<int>(static_cast<int64_t>(Char::myCharz()->cMPFull) * skill->manaUse / 100);
  }
  return skill->manaUse;
}

// Returns the ground row nearest to the character's height, or -1 for a column without ground. At
// height 100 with ground at 72 and 120, the distances are 28 and 20, so 120 is returned.
int PickMobController::GetYsd(int x) {
  const int cy = Char::myCharz()->cy;
  int best = TileMap::pxh, kept = -1;
  for (int y = GROUND_STEP; y < TileMap::pxh; y += GROUND_STEP) {
    if (!TileMap::tileTypeAt(x, y, GROUND_TILE)) continue;
    const int d = std::abs(y - cy);
    if (d < best) {
      best = d;
      kept = y;
    }
  }
  return kept;
}

// Walks from b towards a in steps of 24, leaving a itself out, and keeps the column with the
// smallest GetYsd value; a tie keeps the one nearer b. Equal ends visit nothing and return -1 and
// the map height.
std::array<int, 2> PickMobController::GetPointYsdMax(int a, int b) {
  std::array<int, 2> out{-1, TileMap::pxh};
  const auto visit = [&](int x) {
    const int h = GetYsd(x);
    if (h < out[1]) out = {x, h};
  };
  if (a > b) {
    for (int x = b; x < a; x += GROUND_STEP) visit(x);
  } else {
    for (int x = b; x > a; x -= GROUND_STEP) visit(x);
  }
  return out;
}

}  // namespace CLIENT_NS
