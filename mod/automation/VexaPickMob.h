#pragma once
#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class Mob;
class MenuBuilder;

// The front of auto-fight and auto-pick-up: the switches, the attempt limit
// and the seven lists the engine (PickMobController) reads, with the chat
// commands, the mod menu's setters and the feature's popup menu. One state per
// client instance, main thread only; nothing of it is written to a file here
// (six switches are stored by the mod menu).
class VexaPickMob {
 public:
  static constexpr int16_t ID_ITEM_GEM = 77;
  static constexpr int16_t ID_ITEM_GEM_LOCK = 861;
  // A monster's death count runs 1 to this, then starts again at 0.
  static constexpr int MAX_COUNT_DIE = 10;
  // The skill list view names at most the first this many class skills.
  static constexpr int VIEW_SKILL_TEMPLATES = 8;

  static constexpr std::array<int8_t, 4> IdSkillsBase{0, 2, 17, 4};
  static constexpr std::array<int16_t, 10> IdItemBlockBase{225, 353, 354, 355, 356, 357, 358, 359, 360, 362};

  static inline bool IsTanSat = false;
  static inline bool IsNeSieuQuai = true;
  static inline bool IsVuotDiaHinh = true;  // stored and shown; the engine does not read it
  static inline bool IsAutoPickItems = false;
  static inline bool IsItemMe = true;
  static inline bool IsLimitTimesPickItem = true;
  static inline bool IsAttackMonsterBySendCommand = false;
  static inline int TimesAutoPickItemMax = 7;

  static inline std::vector<int> IdMobsTanSat;
  static inline std::vector<int> TypeMobsTanSat;
  static inline std::vector<int8_t> IdSkillsTanSat{IdSkillsBase.begin(), IdSkillsBase.end()};
  static inline std::vector<int16_t> IdItemPicks;
  static inline std::vector<int16_t> IdItemBlocks{IdItemBlockBase.begin(), IdItemBlockBase.end()};
  static inline std::vector<int8_t> TypeItemPicks;
  static inline std::vector<int8_t> TypeItemBlocks;

  // Silent setters (the mod menu's set actions, also when it applies stored values).
  static void SetSlaughter(bool newState) { IsTanSat = newState; }
  static void SetAvoidSuperMonster(bool newState) { IsNeSieuQuai = newState; }
  static void SetCrossTerrain(bool newState) { IsVuotDiaHinh = newState; }
  static void SetAutoPickItems(bool newState) { IsAutoPickItems = newState; }
  static void SetAutoPickItemsFromOthers(bool newState) { IsItemMe = newState; }
  static void SetPickUpLimited(bool newState) { IsLimitTimesPickItem = newState; }
  static void SetAttackMonsterBySendCommand(bool newState) { IsAttackMonsterBySendCommand = newState; }

  // Toggles: flip one switch, then show its title and the ON/OFF word.
  static void ToggleSlaughter();
  static void ToggleAvoidSuperMonsters();
  static void ToggleCrossTerrain();
  static void ToggleAutoPickUpItems();
  static void ToggleFilterOtherCharItems();
  static void TogglePickUpLimit();
  static void SetPickUpLimit(int limit);

  // List entries: present ones are removed, absent ones appended; one line
  // tells which, with "!".
  static void AddOrRemoveMonsterAutoAttack(int mobId);
  static void AddOrRemoveMonsterTypeAutoAttack(int8_t type);
  static void AddOrRemoveItemAutoPick(int16_t id);
  static void AddOrRemoveItemTypeAutoPick(int8_t type);
  static void BlockItem(int16_t id);
  static void BlockItemType(int8_t type);
  // By template id among the own class's skills; nothing when it has none.
  static void AddOrRemoveSkillAutoAttack(int8_t id);
  // The class's index-th skill (from 1); GameError outside 1..count.
  static void AddOrRemoveSkillAutoAttack(int index);

  // On what the own character has in focus (a monster wins over an item).
  static void ToggleSelectedMob();
  static void ToggleItemOrMobType();
  static void BlockFocusedItem();
  static void BlockFocusedItemType();
  // The current skill in or out; nothing without a current skill.
  static void ToggleSelectedSkillForSlaughter();

  static void SaveCurrentSkillListAsDefault();
  static void ClearMonsterToFightList();
  static void ResetItemFilterToDefault();
  static void SetToPickOnlyGems();

  // One engine step (PickMobController::Update).
  static void Update();
  // The feature's popup menu, built from the lists as they are now.
  static void ShowMenu();
  static std::shared_ptr<MenuBuilder> BuildMenu();
  // The three list views' texts (each opens one OK dialog from the menu).
  static std::string MonsterListText();
  static std::string ItemListText();
  static std::string SkillListText();

  static VexaPickMob& getInstance();

  // Death counter of a monster that starts to die (the OnMobStartDie hook):
  // stamps the time and counts while it is still in a living state.
  static void MobStartDie(const std::any& obj);
  // Keeps a boss-level monster's count at 0 (the OnUpdateMob hook).
  static void UpdateCountDieMob(const std::shared_ptr<Mob>& mob);

  // Older entry points nothing calls: a keyword glued to a number, and the
  // four single keys 'a', 'n', 't' and 'b'.
  static bool Chat(const std::string& text);
  static bool HotKeys();

  // Every setting back to its start value (a new client instance's state).
  static void ResetAll();
};

}  // namespace CLIENT_NS
