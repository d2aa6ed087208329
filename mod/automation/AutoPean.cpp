/*
 * Update drives two independent paths: eating, spaced by client time, and the slower round of clan
 * and tree work, spaced by game ticks. The eating path compares the character and, if wanted, the
 * disciple with the shared thresholds before it uses a bean. The slow round also runs straight
 * from the setters when a switch goes on.
 */
#include "mod/automation/AutoPean.h"

#include <algorithm>
#include <string>

#include "client/core/mSystem.h"
#include "client/net/Service.h"
#include "client/ui/InfoMe.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/MagicTree.h"
#include "mod/automation/ClanUtils.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "platform/Text.h"

namespace CLIENT_NS {
namespace {

// Keeps chat input in range: 0 becomes 5 and 100 becomes 95.
int clampThreshold(int value) { return std::clamp(value, AutoPean::kMinThreshold, AutoPean::kMaxThreshold); }

// value as a whole percentage of full, truncated; full must be at least 1.
int64_t percent(int value, int full) { return int64_t{value} * 100 / full; }

// Truncation favours eating: at a threshold of 30, 309 of 1000 HP counts as 30 and qualifies, 310
// counts as 31 and does not. A full value below 1 is skipped, which also avoids dividing by zero.
bool ownNeedsBean(const Char& me) {
  if (me.cHPFull >= 1 && percent(me.cHP, me.cHPFull) <= AutoPean::hpThreshold) return true;
  return me.cMPFull >= 1 && percent(me.cMP, me.cMPFull) <= AutoPean::mpThreshold;
}

// The disciple's KI does not count.
bool petNeedsBean(const Char& me) {
  // A dead disciple, or one without HP values, never asks for a bean, however low its stamina.
  if (!AutoPean::isAutoEatForPet || !me.havePet) return false;
  const auto& pet = Char::myPetz();
  if (!pet || pet->isDie || pet->cHP < 1 || pet->cHPFull < 1) return false;
  return percent(pet->cHP, pet->cHPFull) <= AutoPean::hpThreshold || pet->cStamina <= AutoPean::kPetLowStamina;
}

}  // namespace

void AutoPean::setAutoRequest(bool on) {
  isAutoRequest_ = on;
  // Runs every task that is switched on, not just this one.
  if (on) HandleMagicBeans();
}

void AutoPean::setAutoDonate(bool on) {
  isAutoDonate_ = on;
  if (on) HandleMagicBeans();
}

void AutoPean::setAutoHarvest(bool on) {
  isAutoHarvest_ = on;
  if (on) HandleMagicBeans();
}

void AutoPean::ToggleAutoEat() {
  isAutoEat = !isAutoEat;
  Utils::ShowInfo(isAutoEat ? platform::text::format(Strings::autoEatPeanOn,
                                                     {std::to_string(hpThreshold), std::to_string(mpThreshold)})
                            : Strings::autoEatPeanOff);
}

void AutoPean::SetHpThreshold(int hp) {
  hpThreshold = clampThreshold(hp);
  isAutoEat = true;
  // Reports the clamped value, which may differ from the number typed.
  Utils::ShowInfo(platform::text::format(Strings::autoEatPeanHp, {std::to_string(hpThreshold)}));
}

void AutoPean::SetKiThreshold(int ki) {
  mpThreshold = clampThreshold(ki);
  isAutoEat = true;
  Utils::ShowInfo(platform::text::format(Strings::autoEatPeanKi, {std::to_string(mpThreshold)}));
}

void AutoPean::Update() {
  // Only an attempt renews lastTimeEatPean, so while nobody needs a bean the check runs on each
  // update, and a sudden loss of HP is noticed without waiting out the gap.
  if (isAutoEat && mSystem::currentTimeMillis() - lastTimeEatPean > kEatGapMs) CheckAndEatPean();
  if (Utils::IsGameTickBeat(kBeatTicks)) HandleMagicBeans();
}

void AutoPean::CheckAndEatPean() {
  const auto& me = Char::myCharz();
  // Without beans in stock the method ends before the time stamp, so new beans can be used at
  // once.
  if (!me || me->isDie || me->cHP < 1 || GameScr::hpPotion < 1) return;
  if (!ownNeedsBean(*me) && !petNeedsBean(*me)) return;
  // The game's own bean use may still refuse (its own gap, a blocking
  // effect); the attempt counts for the spacing all the same.
  GameScr::gI().doUseHP();
  lastTimeEatPean = mSystem::currentTimeMillis();
}

void AutoPean::HandleMagicBeans() {
  if (isAutoRequest_ && ClanUtils::CanAskForPeans()) ClanUtils::RequestPeans();
  if (isAutoDonate_ && ClanUtils::CanDonatePeans()) ClanUtils::DonatePeans();
  if (isAutoHarvest_) HarvestMagicTree();
}

void AutoPean::HarvestMagicTree() {
  if (!Utils::IsMyCharHome()) return;
  const auto tree = std::dynamic_pointer_cast<MagicTree>(GameScr::gI().magicTree);
  // The cast gives null both for a missing tree and for an object of another type. Whatever stops
  // the harvest here, the next round looks again.
  if (!tree || tree->isUpdate || tree->isPeasEffect || tree->currPeas == 0) return;
  // The order matters: the second request picks an entry of the menu the first one opens.
  Service::gI().openMenu(kTreeNpc);
  Service::gI().confirmMenu(kTreeNpc, kTreeHarvestEntry);
}

void AutoPean::Reset() {
  isAutoEat = false;
  hpThreshold = kStartHp;
  mpThreshold = kStartKi;
  isAutoEatForPet = false;
  lastTimeEatPean = 0;
  isAutoRequest_ = isAutoDonate_ = isAutoHarvest_ = false;
  ClanUtils::Reset();
}

}  // namespace CLIENT_NS
