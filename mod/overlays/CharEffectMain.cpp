// The effect timers: the derivation from a character's state, the marks and
// holds of the own character's skills, the own timed-icon bar and the stored
// characters whose timers outlive the zone.
#include "mod/overlays/CharEffectMain.h"

#include <algorithm>

#include "client/core/mSystem.h"
#include "client/ui/ClanImage.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/ItemTime.h"
#include "client/world/Mob.h"
#include "client/world/Skill.h"
#include "mod/foundation/ExtensionMethods.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "mod/menu/ModMenuItemBooleanConfig.h"
#include "mod/overlays/CharEffectTime.h"

namespace CLIENT_NS {
namespace {

// The chocolate look: head, body and leg.
constexpr int kChocoHead = 412, kChocoBody = 413, kChocoLeg = 414;
// Emblem frames of the black-star and the Sylvan Lumora.
constexpr int kBlackStarFrame = 2322, kSylvanFrame = 2287;
constexpr int kBlackStarSeconds = 302;
constexpr int kTeleportedSeconds = 7;
// Skill templates: hypnosis, hold, solar flare.
constexpr int kSkillHypnotize = 22, kSkillHold = 23, kSkillSolarFlare = 6;
// Own timed-icon bar icons and lengths.
constexpr int16_t kIconMobMe = 722, kIconHold = 3779, kIconFreeze = 717, kIconMonkey = 718;
constexpr int kHoldBarSeconds = 35, kBlackStarBarSeconds = 300, kCadroMonkeyFactor = 5;
// The state in which a holder walking off lets go.
constexpr int kStateRun = 2;

// Compares the object, not the id, and a null character is never the own one.
bool isMe(const std::shared_ptr<Char>& ch) { return ch && ch == Char::myCharz(); }

// Switches a state-driven effect on: the start value, with its last tick
// stamped, only over a count that does not run (a running count goes on
// counting down while the state holds).
void switchOn(bool& flag, int& seconds, int64_t& last, int start) {
  flag = true;
  if (seconds > 0) return;
  // The stamp belongs to the new count: with an old one, the next tick would find a second already
  // past and take it off at once.
  seconds = start;
  last = mSystem::currentTimeMillis();
}

// The last tick stays as it is, since switchOn stamps it again before a new count runs.
void clear(bool& flag, int& seconds) {
  flag = false;
  seconds = 0;
}

// on: switched on with start; off: cleared.
void follow(bool on, bool& flag, int& seconds, int64_t& last, int start) {
  if (on) {
    switchOn(flag, seconds, last, start);
  } else {
    clear(flag, seconds);
  }
}

void addToMyBar(std::shared_ptr<ItemTime> entry) { Char::vItemTime.addElement(std::move(entry)); }

// Fills in just the three fields that removeElement compares. They must equal those of the entry
// to be found.
ItemTime probe(int16_t icon, bool equivalent, bool infinite) {
  ItemTime t;
  t.idIcon = icon;
  t.isEquivalence = equivalent;
  t.isInfinity = infinite;
  return t;
}

// The Lumora holders, from the emblem frames of the back item; an emblem
// without frames holds neither.
void readLumora(const Char& ch, CharEffectTime& e) {
  if (ch.bag < 0 || !ClanImage::idImages.containsKey(ch.bag)) return;
  const std::vector<int16_t> frames = ClanImage::idImages.get(ch.bag);
  bool sylvanSeen = false;
  for (const int16_t id : frames) {
    if (id == kSylvanFrame) sylvanSeen = true;
    if (id == kBlackStarFrame && Utils::IsMeInZQDMap()) {
      e.hasBlackStarLumora = true;
      // Loaded only at 0, so reading the same emblem on each update does not restart the count.
      if (e.timeHoldingBlackStarLumora == 0) e.timeHoldingBlackStarLumora = kBlackStarSeconds;
      e.hasSylvanLumora = sylvanSeen;
      return;
    }
  }
  clear(e.hasBlackStarLumora, e.timeHoldingBlackStarLumora);
  e.hasSylvanLumora = sylvanSeen;
}

// An own effect entering or leaving the own bar.
template <class Make>
void mirror(bool on, bool& added, Make make, const ItemTime& removal) {
  // Acts only when the state changes: added remembers that the entry was made, so a lasting effect
  // is not added again on each update, and make runs only when an entry is needed.
  if (on && !added) {
    added = true;
    addToMyBar(make());
  } else if (!on && added) {
    added = false;
    CharEffectMain::removeElement(removal);
  }
}

}  // namespace

void CharEffectMain::setState(bool value) { isEnabled = value; }

bool CharEffectMain::isContains(int charId) {
  return std::any_of(storedChars.begin(), storedChars.end(), [&](const auto& c) { return c && c->charID == charId; });
}

// Counts down first and derives afterwards. A count that reaches 0 while its state still holds is
// therefore started again by switchOn within the same call.
void CharEffectMain::UpdateChar(const std::shared_ptr<Char>& ch) {
  if (!ch || !ch->charEffectTime) return;
  CharEffectTime& e = *ch->charEffectTime;
  // This looks at the record before the derivation below, so an effect first noticed in this call
  // gets its character stored on the next one. The id check keeps a character from being stored
  // twice.
  if (e.HasAnyEffect() && !isContains(ch->charID)) storedChars.push_back(ch);
  e.Update();
  const int64_t now = mSystem::currentTimeMillis();
  if (ch->head == kChocoHead && ch->body == kChocoBody && ch->leg == kChocoLeg) {
    // Guarded by the flag and not by the count, unlike switchOn: when the time runs out while the
    // look remains, it does not start over.
    if (!e.isChocolate) {
      e.isChocolate = true;
      e.lastTimeChocolated = now;
      e.timeChocolate = ExtensionMethods::GetTimeChocolate(ch) + 1;
    }
  } else {
    clear(e.isChocolate, e.timeChocolate);
  }
  readLumora(*ch, e);
  if (ch->sleepEff) {
    switchOn(e.isHypnotized, e.timeHypnotized, e.lastTimeHypnotized, ExtensionMethods::GetTimeHypnotize(ch) + 1);
  } else {
    clear(e.isHypnotized, e.timeHypnotized);
  }
  follow(ch->isMonkey == 1, e.hasMonkey, e.timeMonkey, e.lastTimeMonkey, ExtensionMethods::GetTimeMonkey(ch));
  // There is no off branch here. CharEffectTime::Update lowers hasHuytSao when its count reaches
  // 0.
  if (ch->huytSao) switchOn(e.hasHuytSao, e.timeHuytSao, e.lastTimeHuytSao, ExtensionMethods::GetTimeWhistle(ch) + 1);
  follow(ch->blindEff, e.isTeleported, e.timeTeleported, e.lastTimeTeleported, kTeleportedSeconds);
  follow(ch->protectEff, e.hasShield, e.timeShield, e.lastTimeShield, ExtensionMethods::GetTimeShield(ch) + 1);
  follow(ch->stone, e.isStone, e.timeStone, e.lastTimeStoned, ExtensionMethods::GetTimeStone(ch) + 1);
  if (ch->isFreez) {
    if (isMe(ch) && ch->meDead) {
      ch->freezSeconds = 0;
      clear(e.isTDHS, e.timeTDHS);
    } else {
      e.isTDHS = true;
      e.lastTimeTDHS = now;
      // Copied anew with a fresh stamp on each update, so freezSeconds leads while the character
      // is being updated: 9 there gives 10 here. The record's own tick takes over once these
      // updates stop.
      e.timeTDHS = ch->freezSeconds + 1;
    }
  } else {
    clear(e.isTDHS, e.timeTDHS);
  }
  // A mobMe that is dead or has no HP counts as none, even while the pointer is still set.
  if (ch->mobMe && !ch->mobMe->isDie && ch->mobMe->hp > 0) {
    switchOn(e.hasMobMe, e.timeMobMe, e.lastTimeMobMe, ExtensionMethods::GetTimeMobMe(ch) + 1);
  } else {
    e.hasMobMe = false;
  }
  if (ch->holdEffID == 0 && !ch->blindEff && !ch->sleepEff && ch->holder && isMe(ch) && ch->statusMe == kStateRun &&
      ch->currentMovePoint) {
    e.isTied = false;
    // charHold is a weak reference: a held character that no longer exists gives null and is
    // skipped.
    if (const auto held = ch->charHold.lock(); held && held->charEffectTime) held->charEffectTime->isTiedByMe = false;
  }
  follow(ch->isStandAndCharge, e.isSelfExplode, e.timeSelfExplode, e.lastTimeSelfExplode,
         ExtensionMethods::GetTimeSelfExplode(ch));
  follow(ch->isFlyAndCharge, e.isQCKK, e.timeQCKK, e.lastTimeQCKK, ExtensionMethods::GetTimeQCKK(ch));
}

void CharEffectMain::Update() {
  updateMe();
  // Walks backwards because erase moves the later entries down, and those have already been
  // handled.
  for (size_t i = storedChars.size(); i-- > 0;) {
    // A copy, not a reference: it keeps the character alive while its slot is erased or
    // overwritten below.
    const std::shared_ptr<Char> s = storedChars[i];
    if (!s || !s->charEffectTime || !s->charEffectTime->HasAnyEffect()) {
      storedChars.erase(storedChars.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (const auto inZone = GameScr::findCharInMap(s->charID)) {
      // A character made anew on re-entering the zone takes the running
      // timers over.
      inZone->charEffectTime = s->charEffectTime;
      // Both objects now share one record. Storing the new one lets the list drop the character
      // that left.
      storedChars[i] = inZone;
    } else {
      // A character in the zone is counted down by UpdateChar; one outside it gets its tick here.
      s->charEffectTime->Update();
    }
  }
}

void CharEffectMain::updateMe() {
  const std::shared_ptr<Char>& me = Char::myCharz();
  if (!me || !me->charEffectTime) return;
  const CharEffectTime& e = *me->charEffectTime;
  const bool demonLord = Utils::isMeWearingDemonLordSet();
  mirror(
      e.hasMobMe, isMobMeAdded,
      [&] {
        return demonLord ? std::make_shared<ItemTime>(kIconMobMe, true)
                         : std::make_shared<ItemTime>(kIconMobMe, ExtensionMethods::GetTimeMobMe(me));
      },
      probe(kIconMobMe, false, demonLord));
  // The hold entry that RemoveHold takes out has the same icon but a probe with isEquivalence
  // false. The true here keeps the two apart, so ending one leaves the other in the bar.
  mirror(
      e.isTied, isTieAdded, [] { return std::make_shared<ItemTime>(kIconHold, kHoldBarSeconds, true); },
      probe(kIconHold, true, false));
  mirror(
      e.isTDHS, isTDHSAdded, [&] { return std::make_shared<ItemTime>(kIconFreeze, me->freezSeconds); },
      probe(kIconFreeze, false, false));
  mirror(
      e.hasMonkey, isMonkeyAdded,
      [&] {
        const int s = ExtensionMethods::GetTimeMonkey(me);
        // With the set worn, a base time of 60 seconds becomes 300 in the bar.
        return std::make_shared<ItemTime>(kIconMonkey, Utils::isMeWearingCadroSet() ? s * kCadroMonkeyFactor : s);
      },
      probe(kIconMonkey, false, false));
  // Written out instead of using mirror because the icon is looked up at the moment of adding.
  // ZQSDImageId keeps it, so the removal searches for the same icon even if the lookup would give
  // another by then.
  if (e.hasBlackStarLumora && !isZQDAdded) {
    isZQDAdded = true;
    ZQSDImageId = Utils::getZQSDId();
    addToMyBar(std::make_shared<ItemTime>(ZQSDImageId, kBlackStarBarSeconds));
  } else if (!e.hasBlackStarLumora && isZQDAdded) {
    isZQDAdded = false;
    removeElement(probe(ZQSDImageId, false, false));
  }
}

void CharEffectMain::removeElement(const ItemTime& item) {
  for (int i = 0; i < Char::vItemTime.size(); ++i) {
    const auto t = Char::vItemTime.elementAt(i);
    if (t && t->idIcon == item.idIcon && t->isEquivalence == item.isEquivalence && t->isInfinity == item.isInfinity) {
      Char::vItemTime.removeElementAt(i);
      // Leaving at once limits the removal to one entry and avoids walking on over shifted
      // indexes.
      return;
    }
  }
}

// The marks only change how EffectLabels writes the label; they start no count.
// CharEffectTime::Update drops each mark when its count reaches 0.
void CharEffectMain::AddEffectCreatedByMe(const std::shared_ptr<Skill>& skill) {
  if (!skill) return;
  const std::shared_ptr<Char>& me = Char::myCharz();
  const int id = skill->templateId();
  if (const auto focus = me->charFocus.lock(); focus && focus->charEffectTime) {
    if (id == kSkillHypnotize) focus->charEffectTime->isHypnotizedByMe = true;
    if (id == kSkillHold) focus->charEffectTime->isTiedByMe = true;
  }
  // Needs lastTimeUseThisSkill to hold the previous use still: if the current use had been stamped
  // already, the difference would be about 0 and no entry would be added.
  if (id == kSkillSolarFlare && mSystem::currentTimeMillis() - skill->lastTimeUseThisSkill > skill->coolDown) {
    addToMyBar(std::make_shared<ItemTime>(kIconFreeze, ExtensionMethods::GetTimeBlind(me) - 1));
  }
}

void CharEffectMain::AddCharHoldChar(const std::shared_ptr<Char>& ch, const std::shared_ptr<Char>& r) {
  if (r && r->charEffectTime) {
    r->charEffectTime->isTied = true;
    // Set without asking for a running count, so a new hold starts again from its full time.
    r->charEffectTime->timeTied = ExtensionMethods::GetTimeHold(r) + 1;
  }
  if (isMe(ch)) addToMyBar(std::make_shared<ItemTime>(kIconHold, ExtensionMethods::GetTimeHold(ch)));
}

// A held monster gets no record here; only the own character's bar shows the hold.
void CharEffectMain::AddCharHoldMob(const std::shared_ptr<Char>& ch) {
  if (isMe(ch)) addToMyBar(std::make_shared<ItemTime>(kIconHold, ExtensionMethods::GetTimeHold(ch)));
}

void CharEffectMain::RemoveHold(const std::shared_ptr<Char>& ch) {
  // A character the server let go of is tied no longer: its timer would
  // otherwise count down a hold that has ended.
  if (ch && ch->holdEffID == 0 && ch->charEffectTime) {
    CharEffectTime& e = *ch->charEffectTime;
    clear(e.isTied, e.timeTied);
    e.isTiedByMe = false;
  }
  // Outside the holdEffID check, because the call also comes for the holder, whose bar entry has
  // to go as well.
  if (isMe(ch)) removeElement(probe(kIconHold, false, false));
}

std::shared_ptr<ModMenuItemBooleanConfig> CharEffectMain::ShowTargetInfoItem() {
  // The item reads and sets isEnabled through these functions, so it keeps no copy that could
  // differ from it.
  return ModMenuItemBooleanConfig::Make(
      "ShowTargetInfo_Toggle", Strings::showTargetInfoTitle, Strings::showTargetInfoDescription, "show_target_info",
      [] { return isEnabled; }, [](bool value) { setState(value); });
}

void CharEffectMain::Reset() {
  isEnabled = false;
  storedChars.clear();
  isZQDAdded = isTieAdded = isTDHSAdded = isMobMeAdded = isMonkeyAdded = false;
  ZQSDImageId = 0;
  // An empty line differs from any text that Paint builds, so the next frame measures again.
  nameLine = {};
}

}  // namespace CLIENT_NS
