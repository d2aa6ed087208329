#pragma once
// The disciple's training: while the own character stays near and keeps it
// alive, the disciple fights in the chosen stance. One frame per game-screen
// update sets the stance, picks up items and walks back, feeds the disciple
// beans and fetches more from the home tree, parks the own character at the
// map's left edge while the disciple is dead, calls the disciple back when it
// strays, and uses the own race's support skills. One set of state per
// client instance; main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class Char;
class Mob;
struct ModMenuItemValuesConfig;

enum class AutoTrainPetMode : int32_t { Disabled = 0, Normal = 1, AvoidSuperMob = 2, Overdrive = 3 };

enum class AutoTrainPetAttackMode : int32_t { AttackClosestMob = 0, AttackMyPet = 1, AttackMyself = 2 };

class AutoTrainPet {
 public:
  // The disciple's statuses as the server numbers them.
  static constexpr int kPetFollow = 0;
  static constexpr int kPetProtect = 1;
  static constexpr int kPetAttack = 2;

  static constexpr int64_t kStartDelayMs = 3000;
  static constexpr int kFrameTicks = 30;
  static constexpr int kBeanTripTicks = 60;
  static constexpr int kZoneRequestTicks = 120;
  static constexpr int kOverdriveTicks = 60;
  static constexpr int64_t kEmptyTreePauseMs = 600000;
  static constexpr int64_t kCallBackMs = 600000;
  static constexpr int kCallBackDistance = 400;
  static constexpr int kLowStamina = 4;
  static constexpr int kLowPercent = 10;
  static constexpr int64_t kRegenerationMs = 10000;
  static constexpr int64_t kPickSpacingMs = 551;
  // Farther than this an item, or the place to go back to, is teleported to.
  static constexpr int kWalkReach = 60;
  // The safe spot's x, and the line a monster must be past to be walked to.
  static constexpr int kSafeX = 50;
  // Picked where it lies, without moving or walking back.
  static constexpr int kPickInPlaceTemplate = 74;
  static constexpr int kUnowned = -1;
  // Worn in this body slot, this costume keeps the character where it is.
  static constexpr size_t kCostumeSlot = 5;
  static constexpr int kStayCostumeTemplate = 449;
  static constexpr int kGreyFlag = 8;
  static constexpr int kHealRace = 1;
  static constexpr int kRegenerationRace = 2;
  static constexpr size_t kSupportTemplate = 2;
  static constexpr size_t kBaseTemplate = 0;
  // The super-monster skill's template: race 0, the other races.
  static constexpr size_t kSuperSkillTemplateRace0 = 2;
  static constexpr size_t kSuperSkillTemplate = 6;
  static constexpr int kMagicTreeNpc = 4;
  static constexpr int kAttackOnChar = 2;
  static constexpr int kAttackOnMob = 1;

  // One frame; nothing while Mode is Disabled.
  static void Update();
  static void SetState(int value);
  // A value outside the attack choices is ignored.
  static void SetAttackState(int value);
  // The chat commands "ud" and "upde": off when on, else Normal; one info
  // line either way.
  static void ToggleAutoTrainPet();
  static AutoTrainPetMode Mode() { return mode_; }
  static AutoTrainPetAttackMode ModeAttackWhenNeeded() { return modeAttackWhenNeeded_; }

  // The frame's parts.
  static void AutoPick();
  static void TeleToSafePos();
  static void AutoSkill();
  // The nearest live ground monster of the zone that is wild and no super
  // monster; none when nothing qualifies.
  static std::shared_ptr<Mob> ClosestMob();

  // The hooks the client does not call.
  // The own disciple saying the asking phrase makes the next frame attack.
  static void OnAddInfoChar(const std::shared_ptr<Char>& ch, const std::string& text);
  // A map item ending on the own place ends the pick-up run.
  static void OnSetPointItemMap(int xEnd, int yEnd);
  // Arms the start delay again.
  static void OnServerListScreenLoaded() { isFirstTimeCheckPet = true; }

  // The two menu items: the training mode, and what to attack when the
  // disciple asks (stored under "auto_pet_mode").
  static std::shared_ptr<const ModMenuItemValuesConfig> TrainPetItem();
  static std::shared_ptr<const ModMenuItemValuesConfig> AttackWhenNeededItem();

  // Everything as at the client's start (the call-back timer from now).
  static void reset();

  static inline bool isFirstTimeCheckPet = true;
  static inline int64_t delayCheckPet = 0;
  static inline int64_t lastTimePick = 0;
  static inline bool isPicking = false;
  static inline int lastX = 0;
  static inline bool isAssignedLastX = false;
  static inline int lastXPet = 0;
  static inline bool isAssignedLastXPet = false;
  static inline bool isMyPetDied = false;
  static inline int64_t lastTimePetFollow = 0;
  static inline bool isGoHomeGetMorePean = false;
  static inline std::pair<int, int> mapZoneGoBack{0, 0};
  static inline bool isMagicTreeOutOfPean = false;
  static inline bool isMagicTreeUpgrading = false;
  static inline int64_t lastTimeCheckMagicTree = 0;
  static inline bool isTTNL = false;
  static inline bool saoMayLuoiThe = false;

 private:
  // The call-back timer starts when the state is first used.
  static void setUp();
  // The own disciple among the zone's characters; none when it is not there.
  static std::shared_ptr<Char> PetInZone();
  // Whether the frame ends here.
  static bool BeanTrip(int64_t now);
  static void Stance();

  static inline bool setUp_ = false;
  static inline AutoTrainPetMode mode_ = AutoTrainPetMode::Disabled;
  static inline AutoTrainPetAttackMode modeAttackWhenNeeded_ = AutoTrainPetAttackMode::AttackClosestMob;
};

}  // namespace CLIENT_NS
