#pragma once
// A character's timed effects: for each a flag, the whole seconds left and
// the client-clock time of its last one-second tick, plus the Sylvan-Lumora
// flag and the two marks for effects the own character caused. Every
// character makes one first; a stored character may hand its record to a
// newer object of the same character (CharEffectMain).
#include <cstdint>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class CharEffectTime {
 public:
  static constexpr int64_t TICK_MS = 1000;

  bool hasBlackStarLumora = false;
  int timeHoldingBlackStarLumora = 0;
  int64_t lastTimeHoldingBlackStarLumora = 0;
  bool isHypnotized = false;
  int timeHypnotized = 0;
  int64_t lastTimeHypnotized = 0;
  bool isHypnotizedByMe = false;
  bool hasMonkey = false;
  int timeMonkey = 0;
  int64_t lastTimeMonkey = 0;
  bool hasHuytSao = false;
  int timeHuytSao = 0;
  int64_t lastTimeHuytSao = 0;
  bool hasShield = false;
  int timeShield = 0;
  int64_t lastTimeShield = 0;
  bool isTeleported = false;
  int timeTeleported = 0;
  int64_t lastTimeTeleported = 0;
  bool isTied = false;
  int timeTied = 0;
  int64_t lastTimeTied = 0;
  bool isTiedByMe = false;
  bool hasMobMe = false;
  int timeMobMe = 0;
  int64_t lastTimeMobMe = 0;
  bool isTDHS = false;
  int timeTDHS = 0;
  int64_t lastTimeTDHS = 0;
  bool isStone = false;
  int timeStone = 0;
  int64_t lastTimeStoned = 0;
  bool isChocolate = false;
  int timeChocolate = 0;
  int64_t lastTimeChocolated = 0;
  bool isSelfExplode = false;
  int64_t lastTimeSelfExplode = 0;
  int timeSelfExplode = 0;
  bool isQCKK = false;
  int64_t lastTimeQCKK = 0;
  int timeQCKK = 0;
  bool hasSylvanLumora = false;

  CharEffectTime() = default;

  // Each running count loses one second when a second has passed since its
  // last tick; at most one second per call, however long the gap. A
  // hypnosis, whistle or hold running out also drops its companion flag.
  void Update();
  // Any count running, or the Sylvan Lumora held.
  bool HasAnyEffect() const;
};

}  // namespace CLIENT_NS
