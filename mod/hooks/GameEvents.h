#pragma once
#include <string>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class mGraphics;
class GameScr;
class Panel;

// The points where the client calls into the mod layer. Hooks returning bool
// report that the mod handled the event and the client skips its own handling.
class GameEvents {
 public:
  static void OnGameStart();
  static void OnMainStart();
  static void OnUpdateMain();
  static void OnFixedUpdateMain();
  static void OnGamePause(bool paused);
  static void OnGameClosing();
  static void OnPaintGameCanvas(mGraphics& g);
  static void OnUpdateGameScr();
  static void OnPaintGameScr(mGraphics& g);
  static bool OnSendChat(const std::string& text);
  static bool OnUpdateTouchGameScr(GameScr& screen);
  static void OnChatVip(const std::string& text);
  static bool OnUpdatePanel(Panel& panel);
  static bool OnPaintPanel(Panel& panel, mGraphics& g);
  static void OnAfterPaintPanel(Panel& panel, mGraphics& g);
  static bool OnPanelUpdateKeyInTabBar(Panel& panel);
};

}  // namespace CLIENT_NS
