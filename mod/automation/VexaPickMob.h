#pragma once
// Not yet built: automatic fighting and pick-up. Only its chat commands,
// which log once and do nothing.
#include <cstdint>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class VexaPickMob {
 public:
  static void ToggleSlaughter();
  static void ToggleSelectedMob();
  static void AddOrRemoveMonsterAutoAttack(int mobId);
  static void AddOrRemoveItemAutoPick(int16_t id);
  static void ToggleItemOrMobType();
  static void AddOrRemoveMonsterTypeAutoAttack(int8_t type);
  static void AddOrRemoveItemTypeAutoPick(int8_t type);
  static void ClearMonsterToFightList();
  static void ToggleCrossTerrain();
  static void ToggleAvoidSuperMonsters();
  static void ToggleAutoPickUpItems();
  static void ToggleFilterOtherCharItems();
  static void TogglePickUpLimit();
  static void SetPickUpLimit(int limit);
  static void ResetItemFilterToDefault();
  static void SetToPickOnlyGems();
  static void ToggleSelectedSkillForSlaughter();
  static void AddOrRemoveSkillAutoAttack(int index);
  static void AddOrRemoveSkillAutoAttack(int8_t id);
  static void SaveCurrentSkillListAsDefault();
  static void BlockFocusedItem();
  static void BlockFocusedItemType();
  static void BlockItem(int16_t id);
  static void BlockItemType(int8_t type);

  // ---- called by the game screen's hook (not built yet: they do nothing) ----
  static inline bool IsTanSat = false;
  static void Update() {}
};

}  // namespace CLIENT_NS
