#pragma once
#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "client/core/MyVector.h"

#include "client/core/Tab.h"
#include "mod/foundation/FeatureRegistry.h"

namespace CLIENT_NS {

class mGraphics;
class GameScr;
class Panel;
class Char;
class Command;
class Image;
class Mob;
class Npc;
class Skill;

// The points where the client calls into the mod layer. Hooks returning bool
// report that the mod handled the event and the client skips its own handling.
// Main thread only, except the costume thread of OnGotoPlayer.
class GameEvents {
 public:
  // ---- state, one set per client instance ----
  // The screen size OnUpdateMain last laid the interface out for.
  static inline float _previousWidth = -1, _previousHeight = -1;
  // The pause debounce: the time of the previous notification.
  static inline int64_t lastTimeGamePause = 0;
  static inline bool isFirstPause = true;
  // The frame-rate counter and its badge.
  static inline bool isShowFPS = true;
  static inline int fpsFrameCount = 0;
  static inline float fpsTimeElapsed = 0;
  static inline std::string fpsString = "FPS: 60";
  static inline int currentFPS = 60;
  // Set by the first OnGameStart: a second raise (the intro, then the host
  // object) loads and registers nothing twice.
  static inline bool gameStarted = false;

  // One start-up or save step, run in its own guard by runSteps.
  using Step = FeatureStep;
  // Runs every step in order; one that raises GameError is logged as
  // "Loi " + hook + ": " + step + ": " + the error and the next step runs.
  static void runSteps(std::string_view hook, std::span<const Step> steps);

  static void OnGameStart();
  static void OnMainStart();
  static void OnUpdateMain();
  static void OnFixedUpdateMain();
  static void OnGamePause(bool paused);
  static void OnGameClosing();
  // The window size the external account manager handed over, if any.
  static void OnSetResolution();
  static bool OnCheckZoomLevel(int w, int h);
  // Counts one frame on unscaled time; a window of 0.25 s or more gives the
  // rate, rounded half to even.
  static void UpdateFPS();
  static void OnPaintGameCanvas(mGraphics& g);
  static void OnUpdateGameScr();
  static void OnPaintGameScr(mGraphics& g);
  static bool OnSendChat(const std::string& text);
  static bool OnUpdateTouchGameScr(GameScr& screen);
  static void OnChatVip(const std::string& text);
  // With isAutoUseYarden, a thread wears a teleport costume from the bag (when
  // none is worn), asks to go to player id, then wears the outfit it took
  // off again, and the result is true; else false and the caller asks.
  static bool OnGotoPlayer(int id, bool isAutoUseYarden);
  static bool OnUpdatePanel(Panel& panel);
  static bool OnPaintPanel(Panel& panel, mGraphics& g);
  static void OnAfterPaintPanel(Panel& panel, mGraphics& g);
  static bool OnPanelUpdateKeyInTabBar(Panel& panel);
  // The map-loaded hook: the quick exits of the new map; the client raises
  // it nowhere, a full-name chat line can.
  static void OnInfoMapLoaded();
  // The mod texts and menu in another language; nothing raises it.
  static void OnLoadLanguage(int8_t newLanguage);
  // The external account manager's remote keys: nothing to do.
  static bool OnKeyPressed(int keyCode, bool isFromSync);
  static bool OnKeyReleased(int keyCode, bool isFromSync);

  // ---- Hooks the client does not raise. Each forwards to its feature, or
  // does nothing (returns false: not handled) while that feature is absent.
  static void OnMobStartDie(const std::any& mob);
  static void OnUpdateMob(const std::shared_ptr<Mob>& mob);
  static void OnUpdateChar(const std::shared_ptr<Char>& ch);
  static bool OnUseSkill(const std::shared_ptr<Char>& ch);
  static void OnCharSetHoldChar(const std::shared_ptr<Char>& ch, const std::shared_ptr<Char>& r);
  static void OnCharSetHoldMob(const std::shared_ptr<Char>& ch);
  static void OnCharRemoveHoldEff(const std::shared_ptr<Char>& ch);
  static bool OnMenuStartAt(MyVector<std::shared_ptr<Command>>& menuItems);
  static void OnAddInfoMe(const std::string& text);
  static void OnSetPointItemMap(int xEnd, int yEnd);
  static bool OnChatPopupMultiLine(const std::string& text);
  static bool OnAddBigMessage(const std::string& text, const std::shared_ptr<Npc>& npc);
  static void OnAddInfoChar(const std::shared_ptr<Char>& ch, const std::string& text);
  static void OnServerListScreenLoaded();
  static bool OnMGraphicsDrawImage(const std::shared_ptr<Image>& image, int x, int y, int anchor);
  static bool OnSkillPaint(const std::shared_ptr<Skill>& skill, int x, int y, mGraphics& g);
  static bool OnGameScrPaintSelectedSkill(GameScr& screen, mGraphics& g);
  static bool OnPaintBgGameScr(mGraphics& g);
  static void OnLogin(std::string& username, std::string& password, int8_t& type);
  // Records the connection about to be made (currentHost, currentPort).
  static void OnSessionConnecting(std::string& host, uint16_t& port);
  static void OnPanelPaintToolInfo(mGraphics& g, int x, int y);
  // The connection OnSessionConnecting recorded, its only writer.
  static inline std::string currentHost;
  static inline uint16_t currentPort = 0;

  // Test seam, unset in the client: the game screen's and the panel's hooks
  // report their name here first, the lifecycle hooks each step's name
  // ("ModMenuMain.SaveData", "relayout") before it runs; a true answer makes a
  // tested hook (OnSendChat, OnUpdateTouchGameScr, OnPaintPanel,
  // OnPanelUpdateKeyInTabBar) report the event as handled.
  static inline std::function<bool(std::string_view hook)> probe;
};

}  // namespace CLIENT_NS
