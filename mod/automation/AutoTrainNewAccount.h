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
#include <string>
#include <string_view>

#include "client/core/MyVector.h"
#include "client/core/Tab.h"

namespace CLIENT_NS {

class Char;
class Command;
class Mob;
struct ModMenuItemBooleanConfig;
struct ModMenuItemConfig;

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
  static constexpr int kGiftCodeTicks = 60;
  // The settings key of the newbie gift code; no code is built in, and
  // while the key is unset or empty none is sent.
  static constexpr std::string_view kGiftCodeSetting = "newbie_gift_code";
  // The name of the character the tower's first challenge fights.
  static constexpr std::string_view kMirinName = "Mirin";
  // The fighting state of a character that takes a challenge.
  static constexpr int kChallengePk = 3;

  // One frame; does nothing while off.
  static void Update();
  static void SetState(bool value) { isEnabled = value; }

  // The mod menu's on/off item "AutoTrainForNewbie_Toggle": disabled without
  // a main quest or past the last one.
  static std::shared_ptr<const ModMenuItemBooleanConfig> MenuItemConfig();
  // The ids of the items that cannot be used while the questing runs (the
  // auto-fight and pick-up switches, the return after death, the disciple
  // training); the catalogue hands each of them to DisableWhileOn.
  static constexpr std::string_view kItemsDisabledWhileOn[] = {"PickMob_Toggle", "PickMob_AutoPickItem_Toggle",
                                                               "Set_GoBack", "Set_AutoTrainPet"};
  // Makes item disabled while the questing runs, with the reason naming it,
  // on top of what already disables it.
  static void DisableWhileOn(ModMenuItemConfig& item);
  // The reason an item gives while the questing keeps it disabled.
  static std::string DisabledWhileOnReason();

  // Hooks the client does not raise. A menu offering the newbie gift is
  // taken (true: handled); an info line about a harvest or a charm ends the
  // harvesting or marks the charm taken; a map item flying to the own
  // character ends the pick-up.
  static bool OnMenuStartAt(MyVector<std::shared_ptr<Command>>& menuItems);
  static void OnAddInfoMe(const std::string& text);
  static void OnSetPointItemMap(int xEnd, int yEnd);

  // The monster fight's switch; a change restarts the stall check.
  static bool IsTanSat() { return isTanSat_; }
  static void IsTanSat(bool value);

  // The quest step of the current main quest.
  static void AutoNV();
  // The training before quests 7 and 8: the free charm once, then the fight
  // on the race's training map against monsters of max HP up to maxHPmob.
  static void TrainUntilMeStrongEnough(int maxHPmob);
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
  // The two character fights of the tower: Mirin, and the mercenary.
  static void PKThanMeo();
  static void PKT77();

  // Home map of the own character's race.
  static int home();

  // ---- shared with the disciple's training
  // Templates the client drops from the zone's item list instead of picking.
  static bool IsDroppedTemplate(int templateId);
  static bool IsFlyer(const Mob& mob);
  // The zone's monster nearest the own character among those that qualify,
  // the first in list order on a tie; none when nothing qualifies.
  static std::shared_ptr<Mob> NearestMob(const std::function<bool(const Mob&)>& qualifies);
  // A picked map item flying to (xEnd, yEnd) ends at the own character's
  // feet: the pick-up it waited for is done.
  static bool LandsOnMe(int xEnd, int yEnd);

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
  // Sends the gift code the gift menu asked for, when one is set.
  static void SendGiftCode();
  static void AtHome(int64_t now, int quest);
  // The current skill's cool-down (and a margin) has passed.
  static bool SkillReady(const Char& me);
  // Sets a character fight's bean thresholds; whether it may strike now
  // (not picking up, the skill ready).
  static bool CharFightReady(int minHp, int minMp);

  static inline bool isTanSat_ = false;
};

}  // namespace CLIENT_NS
