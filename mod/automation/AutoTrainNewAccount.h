#pragma once
// The new-character questing: plays a fresh character through the first
// main quests (ids 0 to 11) on its own. Each game-screen update runs one
// frame: completion, thinning the zone lists, beans and the magic tree at
// home, revival, the quest step, potential points. One set of state per
// client instance; main thread only.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class Char;
class Mob;

class AutoTrainNewAccount {
 public:
  // The last main quest the automation plays; above it, it is done.
  static constexpr int kLastQuest = 11;
  // Up to this quest the zone's unnamed NPCs and other characters go.
  static constexpr int kThinListsUpToQuest = 8;
  // Potential points are spent from quest kPointsFromQuest to kLastQuest.
  static constexpr int kPointsFromQuest = 4;
  // At home beans are eaten only up to this quest.
  static constexpr int kEatAtHomeUpToQuest = 2;
  // The tree is harvested from this quest on.
  static constexpr int kHarvestFromQuest = 2;
  // Below this HP or mana with no bean left the character goes harvesting.
  static constexpr int kOutOfBeansLow = 15;
  // The quest step and the fight need at least this much HP.
  static constexpr int kMinHpToAct = 2;
  static constexpr int kHomeMapBase = 21;
  static constexpr int kMagicTreeNpc = 4;
  static constexpr int kMagicTreeUpgradeMenu = 5;
  static constexpr int64_t kTreeUpgradeGold = 5000;
  static constexpr int kQuestStepTicks = 30;
  static constexpr int kReviveTicks = 30;
  static constexpr int kHarvestTicks = 30;
  static constexpr int kUpgradeTicks = 60;
  static constexpr int64_t kEatSpacingMs = 2000;
  static constexpr int64_t kHomePickSpacingMs = 550;
  static constexpr int64_t kPointSpacingMs = 1000;

  // One frame; does nothing while off.
  static void Update();
  static void SetState(bool value) { isEnabled = value; }

  // The monster fight's switch; a change restarts the stall check.
  static bool IsTanSat() { return isTanSat_; }
  static void IsTanSat(bool value);

  // The quest step of the current main quest.
  static void AutoNV();
  // One potential-point request when a rule calls for it, at most once a
  // second.
  static void AutoPoint();
  // The nearest live, wild monster inside the fight window; none when
  // nothing qualifies.
  static std::shared_ptr<Mob> ClosestMob();
  // Picks up the zone's own items and unowned ones within reach, one
  // request per call at most; whether any item qualified.
  static bool AutoPick();
  // One approach and, in reach with the skill ready, one attack on the
  // nearest monster of the fight window.
  static void TanSat();

  // Home map of the own character's race.
  static int home();

  // ---- shared with the disciple's training
  // Templates the client drops from the zone's item list instead of picking.
  static bool IsDroppedTemplate(int templateId);
  static bool IsFlyer(const Mob& mob);
  // The zone's monster nearest the own character among those that qualify,
  // the first in list order on a tie; none when nothing qualifies.
  static std::shared_ptr<Mob> NearestMob(const std::function<bool(const Mob&)>& qualifies);

  // Everything as at the client's start.
  static void reset();

  static inline bool isEnabled = false;
  static inline bool isPicking = false;
  static inline int64_t lastTimePickedItem = 0;
  static inline bool isNhapCodeTanThu = false;
  static inline bool isHarvestingPean = false;
  static inline int myMinMP = 15;
  static inline int64_t lastTimeEatPean = 0;
  static inline int myMinHP = 15;
  static inline int64_t lastTimeAutoPoint = 0;
  static inline int minHPMob = 0;
  static inline int maxHPMob = std::numeric_limits<int>::max();
  static inline bool isNhanBua = false;
  static inline bool isTeleT77 = true;
  static inline int64_t lastTN = 0;
  static inline int64_t lastTimeCheckTN = 0;
  static inline bool isPKMirinSama = false;
  static inline bool isPKT77 = false;
  static inline int minPeans = 0;

 private:
  static void Frame();
  static void ThinZoneLists();
  static void AtHome(int64_t now, int quest);
  // The current skill's cool-down (and a margin) has passed.
  static bool SkillReady(const Char& me);

  static inline bool isTanSat_ = false;
};

}  // namespace CLIENT_NS
