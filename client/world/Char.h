#pragma once
// Not yet built: characters. Only what the canvas keys, a restart, the
// request builder, the option page and the game data use.
#include <cstdint>
#include <vector>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class Char {
 public:
  static constexpr int A_DEAD = 14;

  static Char& myCharz() {
    static Char me;
    return me;
  }
  static void clearMyChar() {}
  // Frame pairs of the two-frame heads, from the item set.
  static inline std::vector<std::vector<int16_t>> Arr_Head_2Fr;
  // Filled in with the characters.
  void clearTask() {}
  static inline bool ischangingMap = false;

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
  int8_t cPk = 0;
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
