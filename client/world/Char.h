#pragma once
// Partly built: characters. Only what the canvas, the pad, the menu, a
// restart, the request builder, the option page, the exits, the effects and
// the arrows use; the rest comes with the characters.
#include <cstdint>
#include <memory>
#include <vector>

#include "client/core/Tab.h"
#include "client/ui/ChatPopup.h"
#include "client/world/TileMap.h"

namespace CLIENT_NS {

class Arrowpaint;
class Mob;
class Npc;

class Char {
 public:
  // The own character.
  static const std::shared_ptr<Char>& myCharz() {
    static const std::shared_ptr<Char> me = std::make_shared<Char>();
    return me;
  }
  static void clearMyChar() {}
  // Whether a small image belongs to a loaded character's body.
  static bool isCharBodyImageID(int) { return false; }
  // Frame pairs of the two-frame heads, from the item set.
  static inline std::vector<std::vector<int16_t>> Arr_Head_2Fr;
  // Filled in with the characters.
  void clearTask() {}

  bool isAttack = false;
  int cx = 24, cy = 24;
  int cw = 22, ch = 32;
  int cdir = 1;
  int cgender = 0;
  bool isTeleport = false;
  bool isUsePlane = false;
  std::shared_ptr<Mob> mobFocus;
  std::shared_ptr<Char> charFocus;
  // The arrow in flight.
  std::shared_ptr<Arrowpaint> arr;

  // In an exit of the current map, unless teleporting or using the plane.
  bool isInWaypoint() const { return !isTeleport && !isUsePlane && TileMap::isInWaypoint(cx, cy); }
  void setAttack() {}
  void saveLoadPreviousSkill() {}

  static constexpr int A_JUMP = 3;
  static constexpr int A_DEAD = 14;

  // The bubble of the focused NPC.
  static inline std::shared_ptr<ChatPopup> chatPopup;
  static inline bool ischangingMap = false;
  // A map is being loaded: the canvas shows its loading screen.
  static inline bool isLoadingMap = false;

  int charID = 0;
  int cxSend = 0, cySend = 0, cdirSend = 1;
  int statusMe = 5;
  int cactFirst = 5;
  bool telePortSkill = false;
  bool canFly = true;
  bool isHaveMount = false;
  int8_t isMonkey = 0;
  int cMP = 0, cMPGoc = 0;
  int idHat = -1;
  int8_t cPk = 0;
  std::shared_ptr<Npc> npcFocus;
  // Display switches of the option page.
  static inline bool isPaintAura = false;
  static inline bool isPaintAura2 = false;
  static inline bool isPaintHoPhap = true;
  static inline bool isPaintWing = true;
  static inline bool isHideOtherEffects = false;
  bool me = false;  // the own character
  bool havePet = true;

};

}  // namespace CLIENT_NS
