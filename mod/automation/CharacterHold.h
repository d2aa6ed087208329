#pragma once
// The one arbiter of which automation holds the own character. Every
// automation that moves the character asks it before it moves, and the mod
// menu asks it which settings stay as they are while another automation
// holds the character. Main thread only.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class CharacterHold {
 public:
  enum class Mover {
    Questing,    // the new character's questing
    GoingBack,   // the return to the training spot
    BagCleanUp,  // a run of the bag clean-up
    ReLogin,     // the re-login's way back after a reconnect
    AutoFight,   // auto-fight (kill mode)
  };

  // True while `who` is running a move of its own.
  static bool holds(Mover who);
  // True when no automation that `who` gives way to holds the character:
  // auto-fight gives way to every other one, the questing to a bag
  // clean-up, the others to none.
  static bool mayMove(Mover who);
};

}  // namespace CLIENT_NS
