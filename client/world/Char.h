#pragma once
// Not yet built: characters. Only what the canvas, the pad, the menu, a
// restart, the request builder and the option page use.
#include <cstdint>
#include <memory>

#include "client/core/Tab.h"
#include "client/ui/ChatPopup.h"

namespace CLIENT_NS {

class Npc;

class Char {
 public:
  static constexpr int A_JUMP = 3;
  static constexpr int A_DEAD = 14;

  static Char& myCharz() {
    static Char me;
    return me;
  }
  static void clearMyChar() {}
  // The bubble of the focused NPC.
  static inline std::shared_ptr<ChatPopup> chatPopup;
  static inline bool ischangingMap = false;
  // A map is being loaded: the canvas shows its loading screen.
  static inline bool isLoadingMap = false;

  bool isAttack = false;
  int charID = 0;
  int cx = 24, cy = 24, cdir = 1;
  int cxSend = 0, cySend = 0, cdirSend = 1;
  int statusMe = 5;
  int cactFirst = 5;
  bool isTeleport = false;
  bool telePortSkill = false;
  bool canFly = true;
  bool isHaveMount = false;
  int8_t isMonkey = 0;
  int cMP = 0, cMPGoc = 0;
  int idHat = -1;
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
