// The disciple's training: the safe spot, the support skills and the choice
// of a monster.
#include <cstdint>

#include "client/core/mSystem.h"
#include "client/net/Service.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/Item.h"
#include "client/world/ItemTemplate.h"
#include "client/world/Mob.h"
#include "client/world/NClass.h"
#include "client/world/Skill.h"
#include "client/world/SkillTemplate.h"
#include "mod/automation/AutoTrainNewAccount.h"
#include "mod/automation/AutoTrainPet.h"
#include "mod/foundation/Utils.h"

namespace CLIENT_NS {
namespace {

using Train = AutoTrainPet;

// cur × 100 / max in whole numbers; 0 when there is no maximum.
int64_t percent(int64_t cur, int64_t max) { return max > 0 ? cur * 100 / max : 0; }

// The character's learnt skill of its class's template at index; none when
// the class has no such template.
std::shared_ptr<Skill> skillAt(Char& me, size_t index) {
  if (!me.nClass || me.nClass->skillTemplates.size() <= index) return nullptr;
  const auto& t = me.nClass->skillTemplates[index];
  return t ? me.getSkill(t) : nullptr;
}

// Ready only once strictly more than coolDown has passed: with coolDown 1000 and a last use at
// 5000, 6000 is too early and 6001 is ready.
bool cooledDown(const Skill& s, int64_t now) { return s.coolDown < now - s.lastTimeUseThisSkill; }

// Sends nothing for a null skill or one without a template, so AutoSkill can pass base without
// testing it.
void select(const std::shared_ptr<Skill>& s) {
  if (const auto t = s ? s->tmpl() : nullptr) Service::gI().selectSkill(t->id);
}

void attackChar(const std::shared_ptr<Char>& target) {
  MyVector<std::shared_ptr<Char>> chars;
  chars.addElement(target);
  Service::gI().sendPlayerAttack({}, chars, Train::kAttackOnChar);
}

void attackMob(const std::shared_ptr<Mob>& target) {
  MyVector<std::shared_ptr<Mob>> mobs;
  mobs.addElement(target);
  Service::gI().sendPlayerAttack(mobs, {}, Train::kAttackOnMob);
}

void greyFlag(const Char& me) {
  if (me.cFlag != Train::kGreyFlag) Service::gI().getFlag(1, Train::kGreyFlag);
}

bool isDead(const Char& c) { return c.cHP <= 0 || c.isDie; }

}  // namespace

void AutoTrainPet::TeleToSafePos() {
  if (isPicking) return;
  Char& me = *Char::myCharz();
  // Fewer body slots than the costume's: no costume is worn.
  if (me.arrItemBody.size() > kCostumeSlot) {
    const auto& costume = me.arrItemBody[kCostumeSlot];
    if (costume && costume->template_ && costume->template_->id == kStayCostumeTemplate) return;
  }
  // The disciple found in the zone is preferred and myPetz is the fallback; with neither, nothing
  // changes, not even isMyPetDied.
  auto pet = PetInZone();
  if (!pet) pet = Char::myPetz();
  if (!pet) return;
  if (!isDead(*pet)) {
    isMyPetDied = false;
    return;
  }
  // Once per death: the character stays parked until the disciple lives.
  if (isMyPetDied) return;
  isMyPetDied = true;
  // The place is recorded before the teleport, and only if none is held yet, so a further death
  // cannot overwrite lastXPet while isAssignedLastXPet stays set.
  if (!isAssignedLastXPet) {
    isAssignedLastXPet = true;
    lastXPet = me.cx;
  }
  Utils::TeleportMyChar(kSafeX);
}

// One pass, in order of urgency: heal or regenerate, then a boss, then the attack asked for
// through saoMayLuoiThe. The first two return once they act, so a request for an attack stays
// pending for a later pass.
void AutoTrainPet::AutoSkill() {
  const auto& meP = Char::myCharz();
  Char& me = *meP;
  const int64_t now = mSystem::currentTimeMillis();
  const int race = me.cgender;
  const auto support = skillAt(me, kSupportTemplate);
  const auto base = skillAt(me, kBaseTemplate);
  if (support && support->point > 0 && cooledDown(*support, now)) {
    const auto& pet = Char::myPetz();
    const bool ownLow = percent(me.cHP, me.cHPFull) < kLowPercent || percent(me.cMP, me.cMPFull) < kLowPercent;
    const bool petLow = pet && (percent(pet->cHP, pet->cHPFull) < kLowPercent ||
                        percent(pet->cMP, pet->cMPFull) < kLowPercent);
    if (ownLow || petLow) {
      if (race == kHealRace && support->manaUse < me.cMP) {
        if (support->point >= 2) {
          Utils::buffMe();
        } else {
          // A single-target heal needs the disciple in the zone.
          const auto target = PetInZone();
          if (!target) return;
          select(support);
          attackChar(target);
          select(base);
        }
        // The use is stamped here, so cooledDown refuses the skill on the next passes until its
        // cooldown has run out.
        support->lastTimeUseThisSkill = now;
        return;
      }
      // Only the character's own low HP or MP starts this; a low disciple alone does not. isTTNL
      // marks the regeneration as running for the reset further down.
      if (race == kRegenerationRace && ownLow) {
        GameScr::gI().doUseSkillNotFocus(support);
        isTTNL = true;
        support->lastTimeUseThisSkill = now;
        return;
      }
    }
  }
  // lastTimeUseThisSkill was set when the regeneration began, so it also times its end: after
  // kRegenerationMs the base skill is put back, once, because isTTNL is cleared.
  if (support && race == kRegenerationRace && isTTNL && now - support->lastTimeUseThisSkill > kRegenerationMs) {
    me.myskill = base;
    isTTNL = false;
  }
  const auto superSkill = skillAt(me, race == 0 ? kSuperSkillTemplateRace0 : kSuperSkillTemplate);
  if (superSkill) {
    for (const auto& mob : GameScr::vMob) {
      // Only the first living boss in list order is handled. Even when superSkill is not ready the
      // pass ends after focusing it, so no ordinary attack goes out meanwhile.
      if (!mob || mob->levelBoss == 0 || mob->isMobMe || mob->hp <= 0) continue;
      me.mobFocus = mob;
      if (superSkill->point >= 1 && superSkill->manaUse < me.cMP && cooledDown(*superSkill, now)) {
        select(superSkill);
        attackMob(mob);
        select(base);
        superSkill->lastTimeUseThisSkill = now;
      }
      return;
    }
  }
  if (!saoMayLuoiThe) return;
  // Cleared before the attack, so one request gives at most one attack, even when no target is
  // found.
  saoMayLuoiThe = false;
  select(base);
  switch (ModeAttackWhenNeeded()) {
    case AutoTrainPetAttackMode::AttackMyself:
      greyFlag(me);
      attackChar(meP);
      break;
    case AutoTrainPetAttackMode::AttackMyPet:
      greyFlag(me);
      if (const auto pet = PetInZone()) attackChar(pet);
      break;
    case AutoTrainPetAttackMode::AttackClosestMob:
      if (const auto mob = ClosestMob()) attackMob(mob);
      break;
  }
}

// NearestMob does the search; the test passed to it rules out bosses, flyers, dead monsters and
// those marked isMobMe. AutoSkill checks the result for null before it attacks.
std::shared_ptr<Mob> AutoTrainPet::ClosestMob() {
  return AutoTrainNewAccount::NearestMob([](const Mob& mob) {
    return mob.status >= 2 && mob.hp > 0 && !mob.isMobMe && mob.levelBoss == 0 && !AutoTrainNewAccount::IsFlyer(mob);
  });
}

}  // namespace CLIENT_NS
