#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class ItemMap;
class Mob;
class Skill;

// The engine of auto-fight and auto-pick-up: one step per game-screen update
// (Update), reading its settings from VexaPickMob. A step does nothing while a
// wait runs, handles one item of a pick-up pass, or approaches and attacks one
// monster, or moves beside a monster's home point to wait for it; almost
// every action is followed by a 500 ms wait. Main thread only.
class PickMobController {
 public:
  // How an item on the map can be picked up now.
  enum class TypePickItem { CanNotPickItem = 0, PickItemNormal = 1, PickItemTDLT = 2, PickItemTanSat = 3 };

  static constexpr int TIME_REPICKITEM = 500;
  static constexpr int TIME_DELAY_TANSAT = 500;
  static constexpr std::array<int8_t, 5> IdSkillsMelee{0, 9, 2, 17, 4};
  static constexpr std::array<int8_t, 5> IdSkillsCanNotAttack{10, 11, 14, 23, 7};
  // An item within this many pixels on both axes is picked where it lies.
  static constexpr int PICK_REACH = 59;
  // The character lands this far beside a monster's home point.
  static constexpr int SIDE_OFFSET = 24;
  // Tap mode teleports again from this distance to the home point.
  static constexpr int TAP_REACH = 49;
  // Send-command mode: in reach below this distance ...
  static constexpr int SEND_REACH = 51;
  // ... or, for a flyer, within this horizontal distance.
  static constexpr int FLY_REACH = 70;
  // A send-command attack waits this much beyond the skill's cool-down.
  static constexpr int COOL_DOWN_MARGIN = 100;
  // The home map of race g is this + g.
  static constexpr int HOME_MAP_BASE = 21;
  static constexpr int8_t SKILL_BEATS_0 = 9, SKILL_BEATS_2 = 17;
  static constexpr int SUPER_MOB_HP = 3000;
  static constexpr int GROUND_STEP = 24;
  static constexpr int GROUND_TILE = 2;  // tile type bit of a ground surface

  static inline bool IsPickingItems = false;
  static inline std::vector<std::shared_ptr<ItemMap>> ItemPicks;  // kept alive even when gone from the zone
  static inline int IndexItemPick = 0;
  static inline bool IsWait = false;
  static inline int64_t TimeStartWait = 0;
  static inline int64_t TimeWait = 0;

  static void Update();
  static bool IsWaiting();
  static void Wait(int ms);
  static void Move(int x, int y);

  static TypePickItem GetTpyePickItem(const std::shared_ptr<ItemMap>& item);
  static bool FilterItemPick(const std::shared_ptr<ItemMap>& item);
  static bool IsMobTanSat(const std::shared_ptr<Mob>& mob);
  static bool FilterMobTanSat(const std::shared_ptr<Mob>& mob);
  static std::shared_ptr<Mob> GetMobTanSat();
  static bool IsMobNext(const std::shared_ptr<Mob>& mob);
  static std::shared_ptr<Mob> GetMobNext();
  static std::shared_ptr<Skill> GetSkillAttack();
  static bool IsSkillBetter(const std::shared_ptr<Skill>& candidate, const std::shared_ptr<Skill>& best);
  static bool CanUseSkill(const std::shared_ptr<Skill>& skill);
  static int GetManaUseSkill(const std::shared_ptr<Skill>& skill);
  static int GetYsd(int x);
  static std::array<int, 2> GetPointYsdMax(int a, int b);

  // The engine's own state back to its start (a new instance's).
  static void Reset();

 private:
  static void pickUpStep(bool& goOnToFight);
  static void fightStep();
  static void moveBeside(const std::shared_ptr<Mob>& mob);
  static void attackByTap(const std::shared_ptr<Mob>& mob, const std::shared_ptr<Skill>& skill);
  static void attackBySend(const std::shared_ptr<Mob>& mob, const std::shared_ptr<Skill>& skill);
};

}  // namespace CLIENT_NS
