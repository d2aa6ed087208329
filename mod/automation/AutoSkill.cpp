/*
 * Looks for a dead character to revive on a fixed tick beat and casts the class's rescue skill.
 * Update joins the steps: targetMode decides who qualifies, getDeadCharInMap picks one, and the
 * flag and skill level choose between a cast on that target and Utils::buffMe. The only state kept
 * here is targetMode, which setReviveTargetMode checks against the character's race.
 */
#include "mod/automation/AutoSkill.h"

#include "client/core/mSystem.h"
#include "client/net/Service.h"
#include "client/ui/InfoMe.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/NClass.h"
#include "client/world/Skill.h"
#include "client/world/SkillTemplate.h"
#include "mod/foundation/ExtensionMethods.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"

namespace CLIENT_NS {
namespace {

// The own class's rescue skill, when the character learnt it.
std::shared_ptr<Skill> rescueSkill(Char& me) {
  // Index 2 needs at least three templates; a shorter list counts as no rescue skill.
  if (!me.nClass || me.nClass->skillTemplates.size() <= AutoSkill::kRescueTemplate) return nullptr;
  return me.getSkill(me.nClass->skillTemplates[AutoSkill::kRescueTemplate]);
}

}  // namespace

void AutoSkill::setReviveTargetMode(int target) {
  // The number is cast unchecked. A value outside the enum makes isValidTarget answer false for
  // everyone, so nobody is revived.
  targetMode = static_cast<TargetMode>(target);
  if (target != 0 && Char::myCharz()->cgender != kSylvan) {
    targetMode = TargetMode::None;
    if (GameScr::info1) GameScr::info1->addInfo(Strings::youAreNotSylvan + "!", 0);
  }
}

void AutoSkill::Update() {
  if (targetMode == TargetMode::None || !Utils::IsGameTickBeat(kBeatTicks)) return;
  const auto dead = getDeadCharInMap();
  const auto skill = rescueSkill(*Char::myCharz());
  if (!dead || !skill || !ExtensionMethods::CanUse(skill)) return;
  // A target under another flag, or a skill at level 2 or more, takes the other branch, which
  // names no target.
  if (canHealChar(dead) && skill->point <= kSingleTargetLevel) {
    useSkillOn(dead, skill);
  } else {
    Utils::buffMe();
  }
}

std::shared_ptr<Char> AutoSkill::getDeadCharInMap() {
  const auto isTarget = [](const std::shared_ptr<Char>& c) {
    return c && isValidTarget(c) && ExtensionMethods::IsCharDead(c);
  };
  for (const auto& c : GameScr::vCharInMap) {
    if (isTarget(c)) return c;
  }
  const auto& me = Char::myCharz();
  // The own character passes the same filter as the others, so under OnlyClanMembers or the pet
  // modes it must fit that group too.
  return isTarget(me) ? me : nullptr;
}

bool AutoSkill::isValidTarget(const std::shared_ptr<Char>& target) {
  switch (targetMode) {
    case TargetMode::Everyone: return true;
    case TargetMode::OnlyClanMembers: return ExtensionMethods::IsFromMyClan(target);
    case TargetMode::OnlyPet: return ExtensionMethods::IsPet(target);
    case TargetMode::OnlyMyPet:
      return ExtensionMethods::IsPet(target) && target->charID == ExtensionMethods::GetPetId(Char::myCharz());
    case TargetMode::None: break;
  }
  return false;
}

bool AutoSkill::canHealChar(const std::shared_ptr<Char>& ch) { return ch && ch->cFlag == Char::myCharz()->cFlag; }

void AutoSkill::useSkillOn(const std::shared_ptr<Char>& c, const std::shared_ptr<Skill>& skill) {
  Service::gI().selectSkill(skill->tmpl()->id);
  MyVector<std::shared_ptr<Char>> target;
  target.addElement(c);
  Service::gI().sendPlayerAttack({}, target, -1);
  // The client notes the use time itself, after the request has gone out.
  skill->lastTimeUseThisSkill = mSystem::currentTimeMillis();
}

}  // namespace CLIENT_NS
