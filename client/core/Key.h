#pragma once
#include "client/core/Tab.h"

namespace CLIENT_NS {

// The key names of the platform layer: digits, star and hash, the
// directions, fire, the soft keys, clear and back. They are plain statics
// because Main's start-up calls mapKeyPC on a desktop, which moves the four
// directions; nothing else writes them.
//
// They do not index the canvas key flags: only the digits agree with
// CanvasKey, the rest name other numbers (UP here is 12, which the canvas
// uses for the left soft key). Key input, the dialogs and the screens read
// GameCanvas::keyPressed and keyHold by CanvasKey.
class Key {
 public:
  static inline int NUM0 = 0, NUM1 = 1, NUM2 = 2, NUM3 = 3, NUM4 = 4, NUM5 = 5, NUM6 = 6, NUM7 = 7, NUM8 = 8, NUM9 = 9;
  static inline int STAR = 10;
  static inline int BOUND = 11;
  static inline int UP = 12;
  static inline int DOWN = 13;
  static inline int LEFT = 14;
  static inline int RIGHT = 15;
  static inline int FIRE = 16;
  static inline int LEFT_SOFTKEY = 17;
  static inline int RIGHT_SOFTKEY = 18;
  static inline int CLEAR = 19;
  static inline int BACK = 20;

  // Desktop layout of the direction indices.
  static void mapKeyPC() {
    UP = 15;
    DOWN = 16;
    LEFT = 17;
    RIGHT = 18;
  }
};

}  // namespace CLIENT_NS
