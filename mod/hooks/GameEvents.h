#pragma once
#include <functional>
#include <string>
#include <string_view>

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
  // The map-loaded hook: the quick exits of the new map; the client raises
  // it nowhere, a full-name chat line can (not built yet: logs once).
  static void OnInfoMapLoaded();

  // Test seam, unset in the client: the game screen's and the panel's hooks
  // report their name here first; a true answer makes a tested hook
  // (OnSendChat, OnUpdateTouchGameScr, OnPaintPanel,
  // OnPanelUpdateKeyInTabBar) report the event as handled.
  static inline std::function<bool(std::string_view hook)> probe;
};

}  // namespace CLIENT_NS
