/*
 * Checks whether the own character can cast a skill now, and works out how many seconds status
 * effects last on a character. For the own character, or one it has tied or hypnotized, most
 * durations come from the level of a learnt skill, which ownClassSkillLevel finds by slot in the
 * own class. When that level does not apply or cannot be read, the constants and lookup tables at
 * the top give the answer. The level, race and mana all come from the shared Char::myCharz(), so
 * results follow its state at the moment of the call.
 */
#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "client/core/mSystem.h"
#include "client/world/Char.h"
#include "client/world/Mob.h"
#include "client/world/MobTemplate.h"
#include "client/world/NClass.h"
#include "client/world/Skill.h"
#include "client/world/SkillTemplate.h"
#include "mod/foundation/CharGender.h"
#include "mod/foundation/ExtensionMethods.h"
#include "mod/foundation/SkillManaUseType.h"
#include "mod/foundation/Utils.h"
#include "platform/GameError.h"

namespace CLIENT_NS {
namespace {

// The own class skill slots that decide the durations.
constexpr size_t kSlotBlind = 2;
constexpr size_t kSlotMonkey = 3;
constexpr size_t kSlotMobMe = 4;
constexpr size_t kSlotHoldOrHypnotize = 6;
constexpr size_t kSlotShield = 7;

// Seconds of each effect when no skill level decides it.
constexpr int kHold = 35;
constexpr int kMonkeyOwnOtherRace = 60;
constexpr int kMonkeyUnreadable = 121;
constexpr int kShieldOther = 45;
constexpr int kMobMeOwnOtherRace = 60;
constexpr int kMobMeUnreadable = 270;
constexpr int kHypnotize = 12;
constexpr int kStone = 5;
constexpr int kWhistle = 31;
constexpr int kChocolate = 31;
constexpr int kSelfExplode = 3;
constexpr int kQCKK = 3;

// Another character's transformation by its head, and its summoned monster
// by template; anything else lasts the given default.
constexpr std::array<std::pair<int, int>, 6> kMonkeyByHead{
    {{195, 70}, {196, 80}, {197, 100}, {198, 120}, {199, 90}, {200, 110}}};
constexpr int kMonkeyOtherHead = 60;
// The values are those of 35 * level + 25 in GetTimeMobMe for levels 1 to 7: 60, 95, 130, 165,
// 200, 235 and 270. A change to that formula has to be made here too.
constexpr std::array<std::pair<int, int>, 7> kMobMeByTemplate{
    {{8, 60}, {11, 95}, {25, 165}, {32, 130}, {43, 200}, {49, 235}, {50, 270}}};
constexpr int kMobMeOtherTemplate = 60;

constexpr int kPercent = 100;

template <size_t N>
int lookUp(const std::array<std::pair<int, int>, N>& table, int key, int otherwise) {
  // Scans in order and takes the first match, so a repeated key would hide the later entry.
  for (const auto& [k, seconds] : table) {
    if (k == key) return seconds;
  }
  return otherwise;
}

using platform::need;

// The level of the own character's learnt skill of its class's template in
// that slot; nothing when the class, the slot or the learnt skill is missing.
std::optional<int> ownClassSkillLevel(size_t slot) {
  Char& me = *Char::myCharz();
  // The slot is checked against the size before indexing, because a class may have fewer templates
  // than the slot numbers used here.
  if (!me.nClass || slot >= me.nClass->skillTemplates.size()) return std::nullopt;
  const auto& t = me.nClass->skillTemplates[slot];
  if (!t) return std::nullopt;
  const auto skill = me.getSkill(t);
  if (!skill) return std::nullopt;
  return skill->point;
}

int ownRace() { return Char::myCharz()->cgender; }

}  // namespace

bool ExtensionMethods::CanUse(const std::shared_ptr<Skill>& skill) {
  if (!skill || !skill->tmpl()) return false;
  const int64_t since = mSystem::currentTimeMillis() - skill->lastTimeUseThisSkill;
  // The comparison is strict: with a coolDown of 500, a skill used exactly 500 ms ago is still
  // refused and one used 501 ms ago goes on to the mana check.
  return since > skill->coolDown && HasManaToUseSkill(skill);
}

bool ExtensionMethods::HasManaToUseSkill(const std::shared_ptr<Skill>& skill) {
  const auto t = skill ? skill->tmpl() : nullptr;
  if (!t) return false;
  const Char& me = *Char::myCharz();
  // This local hides the need() helper inside the function. For ByPercent, manaUse is a share of
  // the maximum MP: 15 with a maximum of 2000 needs 300. The division rounds down, so 1 percent of
  // 50 needs 0.
  int64_t need = skill->manaUse;
  if (t->manaUseType == SkillManaUseType::Use100Percent) {
    // One point of MP is enough here, whatever manaUse says.
    need = 1;
  } else if (t->manaUseType == SkillManaUseType::ByPercent) {
    // In 64 bits: a large maximum MP times the percentage passes 32 bits.
    need = static_cast<int64_t>(me.cMPFull) * skill->manaUse / kPercent;
  }
  return me.cMP >= need;
}

int ExtensionMethods::GetTimeHold(const std::shared_ptr<Char>& ch) {
  const Char& c = need(ch, "character");
  // The own skill's level matters when the own character is held or did the tying; on others tied
  // by someone else its level says nothing, so the fixed time is used. Level 4 gives 5 * 4 = 20
  // seconds.
  if (!c.me && !(c.charEffectTime && c.charEffectTime->isTiedByMe)) return kHold;
  if (ownRace() != CharGender::Korran) return kHold;
  const auto level = ownClassSkillLevel(kSlotHoldOrHypnotize);
  return level ? 5 * *level : kHold;
}

int ExtensionMethods::GetTimeMonkey(const std::shared_ptr<Char>& ch) {
  const Char& c = need(ch, "character");
  if (!c.me) return lookUp(kMonkeyByHead, c.head, kMonkeyOtherHead);
  if (ownRace() != CharGender::Korran) return kMonkeyOwnOtherRace;
  const auto level = ownClassSkillLevel(kSlotMonkey);
  return level ? 10 * *level + 50 : kMonkeyUnreadable;
}

int ExtensionMethods::GetTimeShield(const std::shared_ptr<Char>& ch) {
  if (!need(ch, "character").me) return kShieldOther;
  // There is no race test here, unlike hold and monkey: the slot is read for whichever class the
  // own character has. Level 3 gives 5 * 3 + 10 = 25 seconds.
  const auto level = ownClassSkillLevel(kSlotShield);
  return level ? 5 * *level + 10 : kShieldOther;
}

int ExtensionMethods::GetTimeMobMe(const std::shared_ptr<Char>& ch) {
  const Char& c = need(ch, "character");
  if (c.me) {
    if (ownRace() != CharGender::Sylvan) return kMobMeOwnOtherRace;
    const auto level = ownClassSkillLevel(kSlotMobMe);
    return level ? 35 * *level + 25 : kMobMeUnreadable;
  }
  // Both the summoned monster and its template can be missing, and either case ends in the same
  // fallback as an unreadable own level.
  const auto t = c.mobMe ? c.mobMe->getTemplate() : nullptr;
  if (!t) return kMobMeUnreadable;
  return lookUp(kMobMeByTemplate, t->mobTemplateId, kMobMeOtherTemplate);
}

int ExtensionMethods::GetTimeHypnotize(const std::shared_ptr<Char>& ch) {
  const Char& c = need(ch, "character");
  // The two arms ask different questions: for the own character its race decides, for another one
  // whether the own character did the hypnotizing. Level 3 then gives 3 + 5 = 8 seconds.
  if (c.me ? ownRace() != CharGender::Earth : !(c.charEffectTime && c.charEffectTime->isHypnotizedByMe)) {
    return kHypnotize;
  }
  const auto level = ownClassSkillLevel(kSlotHoldOrHypnotize);
  return level ? *level + 5 : kHypnotize;
}

// This getter and the four after it ignore their argument, so a null character is accepted, while
// the other getters pass it through need first.
int ExtensionMethods::GetTimeStone(const std::shared_ptr<Char>&) { return kStone; }
int ExtensionMethods::GetTimeWhistle(const std::shared_ptr<Char>&) { return kWhistle; }
int ExtensionMethods::GetTimeChocolate(const std::shared_ptr<Char>&) { return kChocolate; }
int ExtensionMethods::GetTimeSelfExplode(const std::shared_ptr<Char>&) { return kSelfExplode; }
int ExtensionMethods::GetTimeQCKK(const std::shared_ptr<Char>&) { return kQCKK; }

int ExtensionMethods::GetTimeBlind(const std::shared_ptr<Char>& ch) {
  const Char& c = need(ch, "character");
  if (c.me && ownRace() == CharGender::Earth) {
    // Level 3 gives 2 seconds, or 3 * 2 - 1 = 5 with the set worn. If the level is missing,
    // control falls through to the character's own freezSeconds.
    if (auto level = ownClassSkillLevel(kSlotBlind)) {
      if (Utils::isMeWearingTXHSet()) *level *= 2;
      return *level - 1;
    }
  }
  return c.freezSeconds - 1;
}

}  // namespace CLIENT_NS
