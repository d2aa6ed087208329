#pragma once
#include <string>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class Char;
class ChatTextField;
class GameCanvas;
class GamePad;
class Panel;

// Stateless operations on the client's own objects, each taking the object
// it describes first.
class ExtensionMethods {
 public:
  // ---- Screen layout after a size change, the prompt reset and the scale
  // mode names (ExtensionMethodsUi.cpp). Main thread only.
  // Background scale modes.
  static constexpr int SCALE_STRETCH_TO_FILL = 0;
  static constexpr int SCALE_AND_CROP = 1;
  static constexpr int SCALE_TO_FIT = 2;
  // The canvas size from the screen object and every value derived from it
  // (the canvas keeps them as statics, so gameCanvas may be none),
  // then both panels' chat boxes laid out again.
  static void ResetSize(GameCanvas* gameCanvas);
  // The pad's size class and touch zone for the canvas size.
  static void SetGamePadZone(GamePad& gamePad);
  // Lays the panel out as the mod's custom page, docked at the left edge
  // (position 0) or the right (1); its tab list must be set.
  static void EmulateSetTypePanel(Panel& panel, int position);
  // Gives the chat box back to plain chat after a feature used it as a prompt.
  static void ResetTF(ChatTextField& tf);
  // The display name of a background scale mode; "Unknown" for another value.
  static std::string GetName(int scaleMode);

  // ---- Character queries.
  // Flagged dead, HP of 0 or less, or in the dead state.
  static bool IsCharDead(const Char& ch);
};

}  // namespace CLIENT_NS
