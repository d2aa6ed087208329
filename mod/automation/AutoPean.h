#pragma once
#include <cstdint>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// The healing beans: eats one when the own HP or KI falls to its threshold
// (or, when asked, when the disciple runs low on HP or stamina), and on a
// slower beat asks the clan for beans, gives to clan members who asked and
// harvests the home tree. Main thread only; run by the game screen's update.
class AutoPean {
 public:
  // The closest two eating attempts may follow each other, and the game
  // ticks between two runs of the slow beat (at time scale 1).
  static constexpr int64_t kEatGapMs = 600;
  static constexpr int kBeatTicks = 60;
  // The thresholds' range and start values, in percent.
  static constexpr int kMinThreshold = 5, kMaxThreshold = 95;
  static constexpr int kStartHp = 30, kStartKi = 20;
  // A disciple at this stamina or lower is fed.
  static constexpr int kPetLowStamina = 4;
  // The tree's NPC and the entry of its menu that harvests.
  static constexpr int kTreeNpc = 4, kTreeHarvestEntry = 0;

  static inline bool isAutoEat = false;
  static inline int hpThreshold = kStartHp;
  static inline int mpThreshold = kStartKi;
  static inline bool isAutoEatForPet = false;
  // Client time of the last eating attempt.
  static inline int64_t lastTimeEatPean = 0;

  // Setting one of these on runs the slow beat at once; off only stores it.
  static bool isAutoRequest() { return isAutoRequest_; }
  static void setAutoRequest(bool on);
  static bool isAutoDonate() { return isAutoDonate_; }
  static void setAutoDonate(bool on);
  static bool isAutoHarvest() { return isAutoHarvest_; }
  static void setAutoHarvest(bool on);

  // Chat commands "ad", "adhp" and "adki"; each reports in the info line.
  // The setters clamp into kMinThreshold..kMaxThreshold and switch eating on.
  static void ToggleAutoEat();
  static void SetHpThreshold(int hp);
  static void SetKiThreshold(int ki);

  static void Update();
  static void CheckAndEatPean();
  static void HandleMagicBeans();
  static void HarvestMagicTree();

  // Everything back to its start values (a new client, and tests).
  static void Reset();

 private:
  static inline bool isAutoRequest_ = false;
  static inline bool isAutoDonate_ = false;
  static inline bool isAutoHarvest_ = false;
};

}  // namespace CLIENT_NS
