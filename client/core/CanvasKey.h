#pragma once
#include <cstddef>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// The canvas key indices: the entries of GameCanvas::keyPressed, keyReleased
// and keyHold that key input sets. Two layouts share the arrays. A phone
// keypad moves with the digits 2, 8, 4 and 6 and fires with 5; a desktop
// keyboard has its own direction and fire indices. The arrows and the fire
// keys set both, so a reader takes the index of the layout in use (up(),
// fire() and the others follow Main::isPC). Indices not named here are never
// set by key input.
//
// These are not Key's numbers: Key is an older naming whose directions do
// not match the canvas (its UP is this LEFT_SOFT), and it indexes nothing.
struct CanvasKey {
  enum Index : size_t {
    NUM0 = 0, NUM1 = 1, NUM2 = 2, NUM3 = 3, NUM4 = 4,
    NUM5 = 5, NUM6 = 6, NUM7 = 7, NUM8 = 8, NUM9 = 9,
    STAR = 10,
    HASH = 11,
    LEFT_SOFT = 12,
    RIGHT_SOFT = 13,
    CLEAR = 14,   // Backspace
    SELECT = 15,  // Return and line feed, with DESK_FIRE
    TAB = 16,
    Q = 17,       // the q key, lower case only
    DESK_UP = 21,
    DESK_DOWN = 22,
    DESK_LEFT = 23,
    DESK_RIGHT = 24,
    DESK_FIRE = 25,
    PAD_UP = NUM2,
    PAD_DOWN = NUM8,
    PAD_LEFT = NUM4,
    PAD_RIGHT = NUM6,
    PAD_FIRE = NUM5,
    COUNT = 30,  // the size of the arrays
  };

  // The index of the layout in use: the desktop one when Main::isPC.
  static Index up();
  static Index down();
  static Index left();
  static Index right();
  static Index fire();
  // The desktop or the phone index, by Main::isPC.
  static Index pick(Index desk, Index pad);

  // Sets the key down: keyHold[i] and keyPressed[i].
  static void press(Index i);
  // Takes a pressed key: whether keyPressed[i] was set; it is cleared.
  static bool take(Index i);
};

}  // namespace CLIENT_NS
