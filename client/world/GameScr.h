#pragma once
// Not yet built: the game screen. Only what start-up reads and a restart clears.
#include <memory>

#include "client/core/Tab.h"
#include "client/core/mScreen.h"
#include "client/ui/InfoMe.h"

namespace CLIENT_NS {

class GameScr : public mScreen {
 public:
  static inline int isAnalog = 0;
  static inline bool isPaintChatVip = true;  // world chat shown
  static inline int gW = 0, gH = 0, gW2 = 0, gH2 = 0, gH23 = 0;
  static inline int cmxLim = 0, cmyLim = 0;
  // The top information line; exists once the game screen was made.
  static inline std::shared_ptr<InfoMe> info1;

  static void setSkillBarPosition() {}
  static void loadBg() {}
  static void clearGameScr() {}
  static void resetAllvector() {}
};

}  // namespace CLIENT_NS
