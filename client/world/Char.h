#pragma once
// Not yet built: characters. Only what the canvas keys, the pad, the menu,
// a restart, the request builder, the option page and the bubbles use.
#include <cstdint>
#include <memory>
#include <string>

#include "client/core/Tab.h"
#include "client/ui/ChatPopup.h"
#include "client/world/Task.h"

namespace CLIENT_NS {

class mGraphics;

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
  // The own character ignores movement keys.
  static inline bool isLockKey = false;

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
  // Display switches of the option page.
  static inline bool isPaintAura = false;
  static inline bool isPaintAura2 = false;
  static inline bool isPaintHoPhap = true;
  static inline bool isPaintWing = true;
  static inline bool isHideOtherEffects = false;
  bool me = false;  // the own character
  std::string cName;
  int cgender = 0;
  int avatar = 0;
  std::shared_ptr<Task> taskMaint;
  // Filled in with the characters.
  void paintHead(mGraphics&, int, int, int) {}
  bool havePet = true;
};

}  // namespace CLIENT_NS
