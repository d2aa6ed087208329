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

namespace CLIENT_NS {

class mGraphics;
class GameScr;
class Panel;
class Char;
class Command;
class Image;
class InfoMe;
class ItemMap;
class MagicTree;
class Mob;
class Npc;
class ServerListScreen;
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
  struct Step {
    std::string_view name;
    void (*run)();
  };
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
  // The map-loaded hook, raised once a map's contents are read: the quick
  // exits of the new map, and the old map's zone table forgotten.
  static void OnInfoMapLoaded();
  // The client took another language: the mod's texts and menu follow.
  static void OnLoadLanguage(int8_t newLanguage);
  // The external account manager's remote keys: nothing to do.
  static bool OnKeyPressed(int keyCode, bool isFromSync);
  static bool OnKeyReleased(int keyCode, bool isFromSync);

  // ---- The account hooks: the login road asks the account list.
  // The server list's buttons are made (before they are laid out): the
  // selected login's character on the Play button, and the button that
  // opens the account screen.
  static void OnServerListScreenInitCommand(ServerListScreen& screen);
  // A login request is about to go out: the selected login's user name,
  // password and kind take the place of the placeholders the account screen
  // wrote; an external manager's login takes the place of any.
  static void OnLogin(std::string& username, std::string& password, int8_t& type);
  // The main connection is about to be made: the server chosen with the
  // selected login (or the external manager's) takes the place of the
  // list's; the target is recorded in currentHost and currentPort.
  static void OnSessionConnecting(std::string& host, uint16_t& port);
  // The tool tab's strip: the selected login's server under the name.
  static void OnPanelPaintToolInfo(mGraphics& g, int x, int y);
  // The tool list offers the register-to-protect entry when this is true
  // (the selected login is a quick-play one), besides the client's own
  // reason.
  static bool OnGetSoundOption();
  // The connection OnSessionConnecting recorded, its only writer.
  static inline std::string currentHost;
  static inline uint16_t currentPort = 0;


  // ---- The world's hooks (GameEventsWorld.cpp).
  // A monster starts to die (before its state changes), and every update.
  static void OnMobStartDie(const std::any& mob);
  static void OnUpdateMob(const std::shared_ptr<Mob>& mob);
  // Every update of a character, before its own.
  static void OnUpdateChar(const std::shared_ptr<Char>& ch);
  // The own character uses a skill (ch->myskill), before its use is stamped;
  // true would keep the client from using it.
  static bool OnUseSkill(const std::shared_ptr<Char>& ch);
  // ch holds the character r, ch holds a monster, ch's hold ended.
  static void OnCharSetHoldChar(const std::shared_ptr<Char>& ch, const std::shared_ptr<Char>& r);
  static void OnCharSetHoldMob(const std::shared_ptr<Char>& ch);
  static void OnCharRemoveHoldEff(const std::shared_ptr<Char>& ch);
  // A menu about to open; true: the mod answered it and it does not open.
  static bool OnMenuStartAt(MyVector<std::shared_ptr<Command>>& menuItems);
  // A new line in an info line of the own character, and over a character.
  static void OnAddInfoMe(const std::string& text);
  static void OnAddInfoChar(const std::shared_ptr<Char>& ch, const std::string& text);
  // A map item starts flying to its picker at (xEnd, yEnd).
  static void OnSetPointItemMap(int xEnd, int yEnd);
  // A server's pop-up about to show; true: the mod showed it as info lines.
  static bool OnChatPopupMultiLine(const std::string& text);
  static bool OnAddBigMessage(const std::string& text, const std::shared_ptr<Npc>& npc);
  // The server list screen is shown.
  static void OnServerListScreenLoaded();

  // ---- The presentation hooks (GameEventsLook.cpp). True: the client skips
  // its own drawing. Each is cheap while the features it serves are off.
  // Every picture drawn through mGraphics.
  static bool OnMGraphicsDrawImage(const Image* image);
  // A skill bar slot's icon centred on (x, y), with its cooldown.
  static bool OnSkillPaint(const std::shared_ptr<Skill>& skill, int x, int y, mGraphics& g);
  // The skill bar's boxes and the selected skill's mark.
  static bool OnGameScrPaintSelectedSkill(GameScr& screen, mGraphics& g);
  // The scenery behind the game screen's world.
  static bool OnPaintBgGameScr(mGraphics& g);
  // A key typed into a text field: true gives the field's new text and caret
  // (characters) in result and caretPos.
  static bool OnTFieldKeyTyped(const std::string& text, std::string& result, int& caretPos, int inputType);
  // Reduced graphics: the painters and updates of the map, its scenery,
  // effects, characters, NPCs, items and notices.
  static bool OnTileMapPaintTile(mGraphics& g);
  static bool OnTileMapPaintOutTile();
  static bool OnGameScrPaintBgItem();
  static bool OnBgItemPaint();
  static bool OnGameScrPaintEffect();
  static bool OnEffectPaint();
  static bool OnServerEffectPaint();
  static bool OnBackgroundEffectAddEffect();
  static bool OnBackgroundEffectInitCloud();
  static bool OnBackgroundEffectPaintFog();
  static bool OnBackgroundEffectPaintCloud2();
  static bool OnBackgroundEffectUpdateFog();
  static bool OnBackgroundEffectUpdateCloud2();
  static bool OnCharPaint();
  static bool OnCharPaintCharBody(Char& ch, mGraphics& g, int cx, int cy, int cdir, bool isPaintBag);
  static bool OnCharPaintMount1(const Char& ch, mGraphics& g);
  static bool OnCharPaintMount2();
  static bool OnCharPaintEffect();
  static bool OnCharPaintEff_Pet();
  static bool OnCharPaintEffFront();
  static bool OnCharPaintEffBehind();
  static bool OnCharPaintAuraFront();
  static bool OnCharPaintAuraBehind();
  static bool OnCharPaintSuperEffFront();
  static bool OnCharPaintSuperEffBehind();
  static bool OnNpcPaint(Npc& npc, mGraphics& g);
  static bool OnMagicTreePaint(MagicTree& tree, mGraphics& g);
  static bool OnItemMapPaint(const ItemMap& item, mGraphics& g);
  static bool OnInfoMePaint(InfoMe& infoMe, mGraphics& g);

  // Test seam, unset in the client: the game screen's and the panel's hooks
  // report their name here first, the lifecycle hooks each step's name
  // ("ModMenuMain.SaveData", "relayout") before it runs; a true answer makes a
  // tested hook (OnSendChat, OnUpdateTouchGameScr, OnPaintPanel,
  // OnPanelUpdateKeyInTabBar) report the event as handled.
  static inline std::function<bool(std::string_view hook)> probe;
};

}  // namespace CLIENT_NS
