// The new-character questing's own pick-up and monster fight.
#include <cstdlib>
#include <limits>

#include "client/core/Res.h"
#include "client/core/mSystem.h"
#include "client/net/Service.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/ItemMap.h"
#include "client/world/Mob.h"
#include "client/world/MovePoint.h"
#include "client/world/Skill.h"
#include "mod/automation/AutoTrainNewAccount.h"
#include "mod/foundation/LocalizedString.h"
#include "mod/foundation/MonsterType.h"
#include "mod/foundation/Utils.h"

namespace CLIENT_NS {
namespace {

// An unowned item is taken from this close; an own one is walked to up to
// kWalkToItem, teleported to from there on.
constexpr int kPickReach = 60;
constexpr int kWalkToItem = 100;
constexpr int kUnownedItem = -1;
// Taken at any distance.
constexpr int kAlwaysPickedTemplate = 74;
// Compared with lastTimePickedItem, which the home pick-up in AtHome also stamps, so the two share
// one spacing.
constexpr int64_t kPickSpacingMs = 551;
// A flying monster this far off in x is teleported to; one this near in x
// may be attacked from further than kAttackReach.
constexpr int kFlyReachX = 70;
constexpr int kAttackReach = 50;
constexpr int64_t kSkillMarginMs = 100;
constexpr int64_t kStallCheckMs = 3000;

}  // namespace

bool AutoTrainNewAccount::IsDroppedTemplate(int id) {
  return (id >= 353 && id <= 360) || id == 362 || (id >= 828 && id <= 842) || id == 859;
}

namespace {

// Places the own character beside ch and says so; whether it stands within
// attack reach then.
bool stepBeside(Char& me, const Char& ch) {
  me.cx = ch.cx + Res::random(-5, 5);
  me.cy = ch.cy;
  // The new position is sent here, before attackChar sends its request, so the server hears of the
  // move first.
  Service::gI().charMove();
  return Res::distance(me.cx, me.cy, ch.cx, ch.cy) <= kAttackReach;
}

void attackChar(Char& me, const std::shared_ptr<Char>& target) {
  // myskill is used unchecked. Both character fights call CharFightReady first, and that refuses
  // when no skill is selected.
  me.myskill->lastTimeUseThisSkill = mSystem::currentTimeMillis();
  me.charFocus = target;
  MyVector<std::shared_ptr<Char>> chars;
  chars.addElement(target);
  Service::gI().sendPlayerAttack(MyVector<std::shared_ptr<Mob>>(), chars, -1);
}

}  // namespace

bool AutoTrainNewAccount::IsFlyer(const Mob& mob) {
  const auto t = mob.getTemplate();
  // A monster without a template counts as a ground monster and is walked to.
  return t && t->type == MonsterType::Fly;
}

std::shared_ptr<Mob> AutoTrainNewAccount::NearestMob(const std::function<bool(const Mob&)>& qualifies) {
  const Char& me = *Char::myCharz();
  std::shared_ptr<Mob> best;
  // Starts at the largest int, so the first qualifying monster replaces it.
  int bestDistance = std::numeric_limits<int>::max();
  for (const auto& mob : GameScr::vMob) {
    if (!mob || !qualifies(*mob)) continue;
    const int d = Res::distance(me.cx, me.cy, mob->x, mob->y);
    if (d < bestDistance) {
      bestDistance = d;
      best = mob;
    }
  }
  return best;
}

bool AutoTrainNewAccount::SkillReady(const Char& me) {
  const auto& skill = me.myskill;
  if (!skill) return false;
  // A skill with a 500 ms cool-down is ready only after more than 600 ms, because of the margin.
  return skill->coolDown + kSkillMarginMs < mSystem::currentTimeMillis() - skill->lastTimeUseThisSkill;
}

// The result tells Frame whether to hold the monster fight back. It can be true without a request
// being sent, for instance while the spacing has not yet passed.
bool AutoTrainNewAccount::AutoPick() {
  if (GameScr::vItemMap.size() == 0) {
    isPicking = false;
    return false;
  }
  Char& me = *Char::myCharz();
  bool any = false;
  // Runs backwards because dropped templates are removed inside the loop, which would otherwise
  // skip entries.
  for (int i = GameScr::vItemMap.size() - 1; i >= 0; --i) {
    const auto item = GameScr::vItemMap.elementAt(i);
    if (!item) continue;
    const int d = Res::distance(me.cx, me.cy, item->x, item->y);
    // The -1 stands for an item without a template; it matches neither the dropped ids nor the
    // always-picked one.
    const int templateId = item->template_ ? item->template_->id : -1;
    const bool own = item->playerId == me.charID;
    const bool qualifies =
        own || (d <= kPickReach && item->playerId == kUnownedItem) || templateId == kAlwaysPickedTemplate;
    if (!qualifies) continue;
    any = true;
    if (IsDroppedTemplate(templateId)) {
      if (me.itemFocus == item) me.itemFocus.reset();
      GameScr::vItemMap.removeElementAt(i);
      continue;
    }
    const int64_t now = mSystem::currentTimeMillis();
    // This also limits a call to one request: the first pick-up stamps the time, and the items
    // after it find the spacing not yet passed.
    if (now - lastTimePickedItem < kPickSpacingMs) continue;
    // While set, this stops TanSat, both character fights and the quest step, so the character
    // does not leave the item.
    isPicking = true;
    me.mobFocus.reset();
    // An own item within 60 is picked up from where the character stands, one at 61 to 99 is
    // walked to, and one at 100 or more is teleported to. Items that are not the character's own
    // are requested without moving.
    if (own && d > kPickReach) {
      if (d < kWalkToItem) {
        me.currentMovePoint = std::make_shared<MovePoint>(item->x, item->y);
      } else {
        Utils::TeleportMyChar(item->x, item->y);
      }
    }
    Service::gI().pickItem(item->itemMapID);
    lastTimePickedItem = now;
  }
  // With nothing left to pick up, the fights and the quest step may go on.
  if (!any) isPicking = false;
  return any;
}

void AutoTrainNewAccount::TanSat() {
  const auto& meP = Char::myCharz();
  Char& me = *meP;
  if (isPicking || !SkillReady(me)) return;
  const auto mob = ClosestMob();
  if (!mob) return;
  const int64_t now = mSystem::currentTimeMillis();
  // At most once per 3000 ms, compares the potential with the value stored at the last check.
  if (now - lastTimeCheckTN > kStallCheckMs) {
    lastTimeCheckTN = now;
    // No potential gained since the last check: the server may have lost
    // the position; say it again.
    if (me.cTiemNang == lastTN) Utils::TeleportMyChar(me.cx, me.cy);
    lastTN = me.cTiemNang;
  }
  const bool flyer = IsFlyer(*mob);
  const bool nearInX = std::abs(mob->x - me.cx) <= kFlyReachX;
  if (flyer) {
    if (!nearInX) {
      Utils::TeleportMyChar(mob->x);
    } else {
      me.cx = mob->x + Res::random(-5, 5);
      me.cy = mob->y + Res::random(-5, 5);
      Service::gI().charMove();
    }
  } else {
    // A ground monster is walked to, so several calls may only renew the move point before the
    // reach test below lets an attack through.
    me.currentMovePoint = std::make_shared<MovePoint>(mob->x, mob->y);
  }
  // Measures x again because the branches above may have moved the character. A ground monster
  // must be within 50; a flying one may also be attacked within 70 in x, whatever its height.
  if (Utils::Distance(meP, mob) > kAttackReach && !(flyer && std::abs(mob->x - me.cx) <= kFlyReachX)) return;
  me.myskill->lastTimeUseThisSkill = now;
  me.mobFocus = mob;
  MyVector<std::shared_ptr<Mob>> mobs;
  mobs.addElement(mob);
  Service::gI().sendPlayerAttack(mobs, MyVector<std::shared_ptr<Char>>(), -1);
}

bool AutoTrainNewAccount::CharFightReady(int minHp, int minMp) {
  // The limits are stored even when the answer is no, so Frame goes by them for eating beans while
  // the skill cools down.
  myMinHP = minHp;
  myMinMP = minMp;
  return !isPicking && SkillReady(*Char::myCharz());
}

void AutoTrainNewAccount::PKThanMeo() {
  if (!CharFightReady(60, 20)) return;
  Char& me = *Char::myCharz();
  for (int i = 0; i < GameScr::vCharInMap.size(); ++i) {
    const auto ch = GameScr::vCharInMap.elementAt(i);
    // Name and fighting state must both match, so Mirin is left alone until the challenge has
    // begun.
    if (!ch || ch->cName != kMirinName || ch->cTypePk != kChallengePk) continue;
    if (stepBeside(me, *ch)) attackChar(me, ch);
  }
}

void AutoTrainNewAccount::PKT77() {
  if (!CharFightReady(100, 20)) return;
  Char& me = *Char::myCharz();
  for (int i = 0; i < GameScr::vCharInMap.size(); ++i) {
    const auto ch = GameScr::vCharInMap.elementAt(i);
    if (!ch || !LocalizedString::mercenaryTao.IsEqual(ch->cName) || ch->cTypePk != kChallengePk) continue;
    if (stepBeside(me, *ch)) attackChar(me, ch);
    // Ends the pass at the first match, whether or not an attack went out.
    return;
  }
}

}  // namespace CLIENT_NS
