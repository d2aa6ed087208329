#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "client/core/MyVector.h"

#include "client/core/Tab.h"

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
  // report their name here first; a true answer makes a tested hook
  // (OnSendChat, OnUpdateTouchGameScr, OnPaintPanel,
  // OnPanelUpdateKeyInTabBar) report the event as handled.
  static inline std::function<bool(std::string_view hook)> probe;
};

}  // namespace CLIENT_NS
