#pragma once
// Not yet built: the on-screen button layout and its editor. Only what the
// pad, the game screen and the option page use.
#include <memory>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class mGraphics;
class Image;

class TouchButton {
 public:
  float scale = 1.0f;
};

class TouchConfig {
 public:
  static TouchConfig& gI() {
    static TouchConfig instance;
    return instance;
  }
  static inline bool isEditing = false;
  static void StartEdit() {}
  // Chat command: starts the editor (not built yet: logs once).
  static void ChatCmdStartEdit();
  // One tick of the button editor.
  void UpdateEdit() {}
  // Paints the editor while it is open (not built yet: nothing).
  void PaintEdit(mGraphics&) {}
  // The stored layout of the game screen's touch buttons and skill bar.
  void ApplyToGame() {}
  void ApplySkillBar() {}
  TouchButton btnPad;
  // Draws a button image enlarged by scale around its centre as the anchor
  // places it; the image's texture is switched to smooth sampling for good.
  static void DrawScaled(mGraphics& g, const std::shared_ptr<Image>& img, int x, int y, float scale, int anchor);
};

}  // namespace CLIENT_NS
