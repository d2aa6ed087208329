/*
 * Counts down the seconds left of a character's effects and tells whether one is still present.
 * Update reads the clock once and passes each count with its own last tick to the same helper, so
 * the effects run independently. The flags are mostly left to the code that derives them; only
 * those that must end with their count fall here.
 */
#include "mod/overlays/CharEffectTime.h"

#include "client/core/mSystem.h"

namespace CLIENT_NS {
namespace {

// One second off a running count once its last tick is a second old; true
// when the count just reached 0.
bool tick(int& seconds, int64_t& last, int64_t now) {
  // At most one second goes per call, and the stamp moves to now: after a pause of five seconds
  // the count still drops by just 1.
  if (seconds <= 0 || now - last < CharEffectTime::TICK_MS) return false;
  --seconds;
  last = now;
  return seconds == 0;
}

}  // namespace

void CharEffectTime::Update() {
  const int64_t now = mSystem::currentTimeMillis();
  tick(timeHoldingBlackStarLumora, lastTimeHoldingBlackStarLumora, now);
  // The mark ends with the count, so a later hypnosis by someone else is not taken for an own one.
  if (tick(timeHypnotized, lastTimeHypnotized, now)) isHypnotizedByMe = false;
  tick(timeMonkey, lastTimeMonkey, now);
  if (tick(timeHuytSao, lastTimeHuytSao, now)) hasHuytSao = false;
  tick(timeShield, lastTimeShield, now);
  tick(timeTeleported, lastTimeTeleported, now);
  if (tick(timeTied, lastTimeTied, now)) isTiedByMe = false;
  tick(timeMobMe, lastTimeMobMe, now);
  tick(timeTDHS, lastTimeTDHS, now);
  tick(timeStone, lastTimeStoned, now);
  tick(timeChocolate, lastTimeChocolated, now);
  tick(timeSelfExplode, lastTimeSelfExplode, now);
  tick(timeQCKK, lastTimeQCKK, now);
}

bool CharEffectTime::HasAnyEffect() const {
  // Widening the first operand makes the whole sum 64-bit. hasSylvanLumora has no count and is
  // asked separately.
  const int64_t sum = int64_t{timeHoldingBlackStarLumora} + timeHypnotized + timeMonkey + timeHuytSao + timeShield +
                      timeTeleported + timeTied + timeMobMe + timeTDHS + timeStone + timeChocolate + timeSelfExplode +
                      timeQCKK;
  return sum > 0 || hasSylvanLumora;
}

}  // namespace CLIENT_NS
