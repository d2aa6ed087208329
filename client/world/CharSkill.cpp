// A character's skills: the animation of a skill, the attack it sends, charging,
// beans and the skill picked back after a buff.
#include "client/world/Char.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>

#include "client/net/Service.h"
#include "client/world/Arrowpaint.h"
#include "client/world/EffectCharPaint.h"
#include "client/world/EffectPaint.h"
#include "client/world/GameScr.h"
#include "client/world/Item.h"
#include "client/world/Mob.h"
#include "client/world/PlayerDart.h"
#include "client/world/Skill.h"
#include "client/world/SkillPaint.h"
#include "client/world/SkillTemplate.h"
#include "client/world/SoundMn.h"

namespace CLIENT_NS {
// ------------------------------------------------------------ skill paint

void Char::setSkillPaint(const std::shared_ptr<SkillPaint>& sp, int type) {
  if (!sp) return;
  // skillPaint marks the running animation and is cleared at its end. skillPaintRandomPaint
  // supplies the frames and stays set afterwards, so setAttack() can still read it.
  skillPaint = sp;
  skillPaintRandomPaint = sp;
  sType = type;
  indexSkill = 0;
  // Opens the way for one attack during this use; setAttack() closes it again.
  hasSendAttack = false;
  cvx = cvy = 0;
  cp1 = 0;
  statusMe = type == 0 ? SKILL_STAND : SKILL_FALL;
  if (me) {
    if (mobFocus) {
      // A target at exactly cx has no side, so the facing is left as it was.
      if (mobFocus->x != cx) cdir = sign(mobFocus->x - cx);
    } else if (const auto c = charFocus.lock(); c && c->cx != cx) {
      cdir = sign(c->cx - cx);
    }
  }
}

void Char::updateSkillPaint() {
  if (!skillPaint) return;
  if (!skillPaintRandomPaint) skillPaintRandomPaint = skillPaint;
  const auto& frames = sType == 0 ? skillPaintRandomPaint->skillStand : skillPaintRandomPaint->skillfly;
  // The end is noticed one update after the last frame, which therefore stays visible for its full
  // turn.
  if (static_cast<size_t>(indexSkill) >= frames.size()) {
    endSkillPaint();
    return;
  }
  const SkillInfoPaint& fr = frames[static_cast<size_t>(indexSkill)];
  cf = std::clamp(fr.status, 0, kPoseCount - 1);
  if (indexSkill == 0) {
    // A target standing too close pushes the attacker back.
    int tx = INT_MIN;
    if (me) {
      if (mobFocus) {
        tx = mobFocus->x;
      } else if (const auto c = charFocus.lock()) {
        tx = c->cx;
      }
    } else if (!attMobs.empty() && attMobs[0]) {
      tx = attMobs[0]->x;
    } else if (const auto c = attChars.empty() ? nullptr : attChars[0].lock()) {
      tx = c->cx;
    }
    // Attacker at 100 facing right, target at 104: the gap of 4 is under 10, so the attacker moves
    // to 90.
    if (tx != INT_MIN && std::abs(tx - cx) < 10) cx -= cdir * 10;
    if (me) SoundMn::gI().charPunch(false, 0.1f);
  }
  if (fr.arrowId >= 0 && !arr && static_cast<size_t>(fr.arrowId) < GameScr::arrs.size() &&
      GameScr::arrs[static_cast<size_t>(fr.arrowId)]) {
    // A copy of the shared arrow, because position and owner are set on it for this shot. While
    // arr is set no second arrow starts.
    arr = std::make_shared<Arrowpaint>(*GameScr::arrs[static_cast<size_t>(fr.arrowId)]);
    arr->charBelong = self();
    arr->ax = cx + fr.adx * cdir;
    arr->ay = cy + fr.ady;
  } else if (fr.arrowId >= 0 && !arr && !dart) {
    // A frame naming no arrow throws the dart of that id, when there is one.
    if (auto info = PlayerDart::findDart(fr.arrowId)) {
      dart = std::make_shared<PlayerDart>(self(), std::move(info), skillPaintRandomPaint, cx + fr.adx * cdir, cy + fr.ady);
    }
  }
  // Advanced last, so paint() finds the frame just used at indexSkill - 1.
  ++indexSkill;
}

void Char::endSkillPaint() {
  if (!hasSendAttack) {
    if (!me) {
      // For other characters this shows the hit effects; setAttack() sends to the server for the
      // own character only.
      setAttack();
    } else {
      const bool castOnPlayer = myskill && myskill->tmpl() && myskill->tmpl()->isBuffToPlayer();
      // A skill cast on players accepts a focused player who may not be attacked; other skills
      // need a mob or an attackable player.
      const bool target = mobFocus || canAttackFocusedPlayer() || (castOnPlayer && !charFocus.expired());
      // An arrow or dart still in flight holds the attack back at this point.
      if (target && !arr && !dart) setAttack();
    }
  }
  if (me && myskill && myskill->tmpl() && myskill->tmpl()->isAttackSkill()) saveLoadPreviousSkill();
  statusBeforeNothing = sType == 1 ? A_FLY : A_STAND;
  cvx = cvy = 0;
  cp1 = 0;
  // Ends standing on ground, or when the grid is not loaded and the ground can't be tested;
  // otherwise the character is left in the air state.
  statusMe = !gridLoaded() || onTop(cx, cy) ? A_STAND : A_NOTHING;
  indexSkill = 0;
  skillPaint.reset();
}

void Char::setAttack() {
  // A dart carries the paint of the skill that threw it, which goes before the character's current
  // one.
  const std::shared_ptr<SkillPaint> paint = dart && dart->skillPaint ? dart->skillPaint : skillPaintRandomPaint;
  if (!paint) return;
  const auto hitEffect = [&paint]() -> std::shared_ptr<EffectCharPaint> {
    // The effect number counts from 1, and 0 or less falls back to 80, which is index 79. An index
    // beyond the list gives a null effect.
    const int index = (paint->effectHappenOnMob > 0 ? paint->effectHappenOnMob : 80) - 1;
    if (index < 0 || static_cast<size_t>(index) >= GameScr::efs.size()) return nullptr;
    return GameScr::efs[static_cast<size_t>(index)];
  };
  MyVector<std::shared_ptr<Mob>> vMob;
  MyVector<std::shared_ptr<Char>> vChar;
  const bool alone = me && myskill && myskill->tmpl() && myskill->tmpl()->isUseAlone();
  if (me) {
    if (auto c = charFocus.lock()) {
      vChar.addElement(std::move(c));
    } else if (mobFocus) {
      vMob.addElement(mobFocus);
    }
  } else {
    if (!attMobs.empty()) {
      for (const auto& m : attMobs) {
        if (m) vMob.addElement(m);
      }
    } else {
      for (const auto& target : attChars) {
        if (auto c = target.lock()) vChar.addElement(std::move(c));
      }
    }
    // Emptied once taken, so these targets are not hit again by a later call.
    attMobs.clear();
    attChars.clear();
  }
  for (const auto& m : vMob) {
    auto e = std::make_shared<EffectPaint>();
    e->effCharPaint = hitEffect();
    // A skill used alone still gets its effect entry here, but without the mob attached.
    if (!alone) e->eMob = m;
    effPaints.push_back(std::move(e));
  }
  for (const auto& c : vChar) {
    auto e = std::make_shared<EffectPaint>();
    e->effCharPaint = hitEffect();
    e->eChar = c;
    effPaints.push_back(std::move(e));
  }
  if (me) {
    // Charging has to end when there is nobody to hit.
    if (vMob.size() == 0 && vChar.size() == 0) stopUseChargeSkill();
    // Arrow, dart and the end of the animation may lead here for the same use; the flag lets one
    // message through.
    if (!alone && !hasSendAttack) {
      const int type = mobFocus ? 1 : !charFocus.expired() ? 2 : 0;
      Service::gI().sendPlayerAttack(vMob, vChar, type);
    }
  }
  hasSendAttack = true;
}

void Char::updateEffect() {
  // An effect whose update() returns false is finished and leaves the list.
  std::erase_if(effPaints, [](const std::shared_ptr<EffectPaint>& e) { return !e || !e->update(); });
}

void Char::useSkillNotFocus() {
  if (!myskill) return;
  const int id = myskill->skillId;
  if (id < 0 || static_cast<size_t>(id) >= GameScr::sks.size()) return;
  // Type 1 plays the flying frames and is chosen off the ground; an unloaded grid counts as
  // ground. The skill id is the index into sks, checked above.
  setSkillPaint(GameScr::sks[static_cast<size_t>(id)], gridLoaded() && !onTop(cx, cy) ? 1 : 0);
}

void Char::useChargeSkill(bool isGround) {
  isStandAndCharge = isGround;
  isFlyAndCharge = !isGround;
  chargeCount = 0;
  cvx = cvy = 0;
}

void Char::stopUseChargeSkill() {
  // Read before the flags are cleared, since the last line needs to know whether a charge was
  // broken off.
  const bool wasCharging = isStandAndCharge || isFlyAndCharge;
  isStandAndCharge = isFlyAndCharge = false;
  isUseSkillAfterCharge = false;
  chargeCount = 0;
  // A running skill animation sets its own state, so the pose is changed only without one.
  if (wasCharging && !skillPaint) standOrFall();
}

bool Char::doUsePotion() {
  for (const auto& it : arrItemBag) {
    if (it && it->template_ && it->template_->type == Item::TYPE_DAUTHAN) {
      // Asks for the first bean stack in the bag and stops; false tells the caller that there was
      // none.
      Service::gI().useItem(0, 1, -1, it->template_->id);
      return true;
    }
  }
  return false;
}

std::shared_ptr<Skill> Char::getSkill(const std::shared_ptr<SkillTemplate>& t) {
  if (!t) return nullptr;
  for (const auto& s : vSkill) {
    // Matched by template id, so a different object describing the same skill is found too.
    if (s && s->tmpl() && s->tmpl()->id == t->id) return s;
  }
  return nullptr;
}

void Char::saveLoadPreviousSkill() {
  if (!me) return;
  // An attack skill already in hand is left alone.
  if (myskill && myskill->tmpl() && myskill->tmpl()->isAttackSkill()) return;
  const auto isAttack = [](const std::shared_ptr<Skill>& s) {
    return s && s->tmpl() && s->tmpl()->isAttackSkill();
  };
  std::shared_ptr<Skill> pick;
  // The key slots go first, in their order; the list of fight skills is the fallback.
  for (const auto& s : GameScr::keySkill) {
    if (isAttack(s)) {
      pick = s;
      break;
    }
  }
  if (!pick) {
    for (const auto& s : vSkillFight) {
      if (isAttack(s)) {
        pick = s;
        break;
      }
    }
  }
  // Without an attack skill in either list the current one stays selected and the server is told
  // nothing.
  if (!pick) return;
  myskill = pick;
  // The screen's lastSkill and the server's selection change together with myskill, so that the
  // three agree.
  GameScr::gI().lastSkill = pick;
  Service::gI().selectSkill(pick->tmpl()->id);
}

}  // namespace CLIENT_NS
