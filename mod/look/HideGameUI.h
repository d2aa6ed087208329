#pragma once
// Hides the game's interface pictures (buttons, pads, bars, chat and menu
// frames) while on; the controls stay active, only their pictures are not
// drawn.

#include <memory>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class Image;
struct ModMenuItemBooleanConfig;

class HideGameUI {
 public:
  static inline bool isEnabled = false;

  static void SetState(bool newState) { isEnabled = newState; }
  // The mod menu's on/off item ("HideGameUI_Toggle").
  static std::shared_ptr<ModMenuItemBooleanConfig> HideGameUIItem();
  // True while off; while on, false for the interface pictures.
  static bool ShouldDrawImage(const Image* image);
};

}  // namespace CLIENT_NS
