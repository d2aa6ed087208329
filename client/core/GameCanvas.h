#pragma once
#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/core/CanvasKey.h"
#include "client/core/MyVector.h"
#include "client/core/Position.h"
#include "client/core/Tab.h"
#include "client/core/mScreen.h"
#include "client/ui/Dialog.h"
#include "client/ui/IActionListener.h"
#include "client/ui/Menu.h"
#include "client/ui/MsgDlg.h"
#include "client/ui/Paint.h"
#include "client/ui/panel/Panel.h"
#include "client/world/LoginScr.h"
#include "client/world/ServerListScreen.h"

namespace CLIENT_NS {

class mGraphics;
class Image;
class InputDlg;
class LoginScr;
class MsgDlg;
class RegisterScreen;
class ServerListScreen;
class ServerScr;

// The centre of the client instance: the current screen, the one current
// dialog, the menu and the panels, the key and pointer state, the logical
// screen size and a few shared pictures. update is the logic tick (every
// fixed step from the tenth), paint the repaint of the active instance. It
// is the listener of the standard dialogs and of a few server menus.
//
// Main thread only. The connection events of the sessions reach the tick
// through Controller::takeConnectionEvent.
class GameCanvas : public IActionListener {
 public:
  // Checks the stored data versions, then initGame.
  GameCanvas();
  ~GameCanvas() override;
  GameCanvas(const GameCanvas&) = delete;
  GameCanvas& operator=(const GameCanvas&) = delete;

  // Action ids of perform: the commands of the standard dialogs and of the
  // server menus that carry the canvas as their listener.
  enum Action : int {
    ACTION_CLOSE_BANNER = 999,
    ACTION_OPEN_WEB = 8881,  // argument: the address
    ACTION_CLOSE_DIALOG = 8882,
    ACTION_SHOW_LOGIN = 8884,
    ACTION_RESTART = 8885,
    ACTION_ADD_FRIEND = 8886,         // argument: the name
    ACTION_ACCEPT_PARTY = 8887,       // argument: the character id
    ACTION_CANCEL_PARTY = 8888,       // argument: the character id
    ACTION_ACCEPT_PARTY_PLEA = 8889,  // argument: the text
    ACTION_LOAD_GAME_DATA = 9000,
    ACTION_CONNECT_AND_LOGIN = 9999,
    ACTION_ACCEPT_TRADE = 88810,  // argument: the player id
    ACTION_CANCEL_TRADE = 88811,
    ACTION_CRYSTAL_COLLECT_LOCK = 88814,  // argument: the items
    ACTION_NPC_MENU_ANSWER = 88817,
    ACTION_TEXT_BOX_ANSWER = 88818,  // argument: the menu id
    ACTION_MENU_ID = 88819,          // argument: the menu id
    ACTION_NPC_SUBMENU = 88820,      // argument: the captions, the first not shown
    ACTION_NPC_SUBMENU_ANSWER = 88821,  // argument: the outer selection
    ACTION_NEW_MENU_ANSWER = 88822,
    ACTION_SENT_MESSAGE = 88823,
    ACTION_NOT_SENT_MESSAGE = 88824,
    ACTION_SEND_SUCCESS = 88825,
    ACTION_CANNOT_SEND = 88826,
    ACTION_GUESS_MESSAGE_SENT = 88827,
    ACTION_SEND_FAILED = 88828,
    ACTION_CHANGE_NAME = 88829,  // argument: the id
    ACTION_ASK_PROTECTION_CODE = 88836,
    ACTION_UNLOCK_PROTECTION = 88837,
    ACTION_ASK_CANCEL_PROTECTION = 88839,
    ACTION_RESET_QUIT_COUNT = 101023,
    ACTION_DEBUG_LINE_1 = 101024,
    ACTION_DEBUG_LINE_2 = 101025,
    ACTION_ACTIVATE_PROTECTION = 888361,
    ACTION_CANCEL_PROTECTION = 888391,  // argument: the code text
    ACTION_MENU_4 = 888392,
    ACTION_LOGIN = 888393,
    // These only close the dialog.
    ACTION_END_DIALOG = 888394,
    ACTION_LOST_CONNECTION_OK = 888395,
    ACTION_END_DIALOG_2 = 888396,
  };

  std::unique_ptr<mGraphics> g;
  // Return to the server-list screen on the next tick.
  bool resetToLoginScr = false;
  // The two dust puffs; state -1 is idle, else the frame 0..4.
  std::array<int, 2> dustX{}, dustY{};
  std::array<int, 2> dustState{-1, -1};

  // Layout.
  static inline int w = 0, h = 0, hw = 0, hh = 0;
  // Thirds, two thirds, three quarters and sixths of w and h.
  static inline int wd3 = 0, hd3 = 0, w2d3 = 0, h2d3 = 0, w3d4 = 0, h3d4 = 0, wd6 = 0, hd6 = 0;
  static inline bool isTouch = false;
  static inline bool isTouchControl = false;
  static inline bool isTouchControlSmallScreen = false;
  static inline bool isTouchControlLargeScreen = false;

  // Screens and containers.
  static inline GameCanvas* instance = nullptr;
  static inline std::shared_ptr<mScreen> currentScreen;
  static inline std::shared_ptr<LoginScr> loginScr;
  static inline std::shared_ptr<RegisterScreen> registerScr;
  static inline std::shared_ptr<ServerListScreen> serverScreen;
  static inline std::shared_ptr<ServerScr> serverScr;
  static inline Menu menu;
  // panel2 is the second, split-view panel; often null.
  static inline std::shared_ptr<Panel> panel;
  static inline std::shared_ptr<Panel> panel2;

  // Dialogs: the one that takes keys and is painted (null when none), and
  // the shared message and input dialogs.
  static inline std::shared_ptr<Dialog> currentDialog;
  static inline std::shared_ptr<MsgDlg> msgdlg;
  static inline std::shared_ptr<InputDlg> inputDlg;

  // Keys: indexed by the canvas key index (CanvasKey).
  static inline std::array<bool, CanvasKey::COUNT> keyPressed{};
  static inline std::array<bool, CanvasKey::COUNT> keyReleased{};
  static inline std::array<bool, CanvasKey::COUNT> keyHold{};
  static inline int keyAsciiPress = 0;
  // UTC ms of the last key or pointer press.
  static inline int64_t lastTimePress = 0;

  // Pointer state.
  static inline bool isPointerDown = false;
  static inline bool isPointerClick = false;
  static inline bool isPointerJustRelease = false;
  static inline bool isPointerMove = false;
  static inline bool isPointerJustDown = false;
  // Scenery: 12, or 7 or 8 for some background types; not read by the painter.
  static inline int transY = 12;
  static inline int px = 0, py = 0;
  // Where the pointer went down; the drag threshold is measured from pxLast, pyLast.
  static inline int pxFirst = 0, pyFirst = 0;
  static inline int pxLast = 0, pyLast = 0;
  // Hover position (desktop).
  static inline int pxMouse = 0, pyMouse = 0;
  // Ring of the last four drag points; curPos is the newest. Empty until dragged.
  static inline std::array<std::optional<Position>, 4> arrPos{};
  static inline int curPos = 0;
  static inline int pXYScrollMouse = 0;
  static inline bool isFocusPanel2 = false;
  // Ticks the device keyboard has been up.
  static inline int timeOpenKeyBoard = 0;

  // Time.
  static inline int gameTick = 0;  // 0..10000
  static inline int64_t timeNow = 0;
  static inline int taskTick = 0;
  // One-tick pulses every 780 ms and every 7800 ms.
  static inline bool isEff1 = false, isEff2 = false;
  static inline int64_t timeTickEff1 = 0, timeTickEff2 = 0;

  // Flags other parts read and set.
  static inline bool lowGraphic = false;
  static inline bool isPlaySound = true;
  // The age-rating badge may be shown.
  static inline bool open3Hour = false;
  // A blocking load runs: the screen is not updated.
  static inline bool isLoading = false;
  static inline bool bRun = true;
  static inline bool isResume = false;
  static inline bool isEmailVerified = false;
  static inline std::string verifiedEmail;
  static inline int clearOldData = 0;
  static inline MyVector<std::string> debugSession;

  // Pictures.
  static inline std::shared_ptr<Image> imgShuriken;  // loading icon: 16 x 16 frames stacked
  static inline std::shared_ptr<Image> imgClear, img12;
  // Frame border pictures; imgBorder[2] holds the framed box's corner.
  static inline std::array<std::shared_ptr<Image>, 3> imgBorder{};
  static inline int borderConnerW = 0, borderConnerH = 0, borderCenterW = 0, borderCenterH = 0;
  static inline std::array<std::shared_ptr<Image>, 7> imgBlue{}, imgViolet{};
  static inline std::array<std::array<std::shared_ptr<Image>, 5>, 2> imgDust{};
  // The frame painter.
  static inline Paint paintz;

  // Lifecycle and frame.
  void initGame();
  static void initPaint();
  void update();
  // Paints with the canvas's own g; the argument is not used.
  void paint(mGraphics& gx);
  // The picture at path for the current zoom: "res/x{zoom}" + path, else the
  // x2 folder, else the x1 folder; ".png" is dropped from the path. Null when
  // none exists.
  static std::shared_ptr<Image> loadImage(const std::string& path);
  // The picture of the current zoom folder, else the record "x{zoom}" + file
  // name, else (zoom above 1) the x1 picture. Null when none exists.
  static std::shared_ptr<Image> loadImageRMS(const std::string& path);
  static std::string getPlatformName() { return "Pc platform xxx"; }
  static bool isGetResourceFromServer() { return true; }
  // Undoes g's translation and clips it to the screen.
  static void resetTrans(mGraphics& g);

  // Scenery (GameCanvasBg.cpp): a backdrop of parallax layers chosen by a
  // background type, with sky colour, sun pictures, clouds and lightning.
  // Layer n (1-based) is index n - 1 of the per-layer arrays; layer 1 is the
  // nearest and lowest. Pictures are loaded by loadBG only (clouds at their
  // first paint after a load); a missing picture is skipped.
  //
  // Loads the scenery of a background type; -1 or the loaded background
  // (same TileMap::lastBgID and lastType, same graphics mode) only refreshes
  // the fog line and the weather.
  static void loadBG(int typeBG);
  // Paints the scenery; an error fills the canvas black for that frame.
  static void paintBGGameScr(mGraphics& g);
  // Moves the clouds (logic tick).
  static void updateBG();
  // Nothing to reset; the dispatcher calls it for one message.
  static void resetBg() {}
  static bool isHDVersion();
  static void getYBackground(int typeBg);
  static void paintBackgroundtLayer(mGraphics& g, int layer, int deltaY, int color1, int color2);
  // Fills (x, y - shift, w, h + shift + 500) with color, shift being
  // min(cmy, h) >> detalY (0 when detalY is 0): the band reaches 500 further
  // down and moves up with the camera at the layer's rate.
  static void fillRect(mGraphics& g, int color, int x, int y, int w, int h, int detalY);
  static void drawSun1(mGraphics& g);
  static void drawSun2(mGraphics& g);
  static void paintCloud(mGraphics& g);
  static void randomRaintEff(int typeBG);

  static inline int typeBg = -1;
  static inline int nBg = 0;
  static inline std::vector<std::shared_ptr<Image>> imgBG;
  static inline std::vector<int> bgW, bgH;
  static inline std::array<int, 5> yb{};
  // Per layer: the camera x is shifted right by this many bits (0: fixed).
  static inline std::vector<int> layerSpeed{1, 2, 3, 7, 8};
  // Per layer: a non-zero moveX drifts by moveXSpeed on every paint.
  static inline std::array<int, 5> moveX{}, moveXSpeed{};
  static inline std::vector<int> colorTop, colorBotton;
  static inline int skyColor = 0;
  // Pictures whose colours were wanted while they were still decoding (from
  // the records): the layers' tops and bottoms and the sky are taken from
  // them by the first paint after they arrive.
  static inline std::vector<std::shared_ptr<Image>> colourPending;
  static inline std::shared_ptr<Image> skyPending;
  static inline std::shared_ptr<Image> imgCloud;
  static inline std::vector<int> cloudX, cloudY;
  static inline std::shared_ptr<Image> imgSun, imgSun2;
  static inline int sunX = 0, sunY = 0, sunX2 = 0, sunY2 = 0;
  static inline std::vector<std::shared_ptr<Image>> imgSunSpec;
  static inline std::shared_ptr<Image> imgCaycot;
  // The one picture of the reduced scenery.
  static inline std::shared_ptr<Image> tam;
  static inline bool isBoltEff = false, boltActive = false;
  static inline int tBolt = 0;
  static inline bool paintBG = false;
  static inline bool isLoadBGok = false;
  static inline std::array<int, 3> bgRain{1, 4, 11};

  // Dialogs; each first closes the device keyboard.
  static void startOKDlg(const std::string& info);
  static void startOKDlg(const std::string& info, bool isError);
  static void startWaitDlg(const std::string& info);
  static void startWaitDlg();
  static void startOK(const std::string& info, int actionID, const std::any& p);
  static void startYesNoDlg(const std::string& info, std::shared_ptr<Command> cmdYes, std::shared_ptr<Command> cmdNo);
  static void startYesNoDlg(const std::string& info, int iYes, const std::any& pYes, int iNo, const std::any& pNo);
  static void endDlg();
  // Asks whether to exit, unless a chat pop-up is shown.
  static void checkBackButton();
  static void closeKeyBoard();

  // Connection.
  // Opens the main session to GameMidlet::IP:PORT unless it is connected.
  static void connect();
  // Opens the second session to GameMidlet::IP2:PORT2 unless it is connected.
  static void connect2();
  void onDisconnected();
  void onConnectionFail();
  // The login waited too long for the server: both sessions closed, the
  // player told as for a failed connection.
  void onLoginTimeout();
  // Clears the world and the overlays and shows screen (none: stays).
  static void doResetToLoginScr(const std::shared_ptr<mScreen>& screen);
  // The server says the password was changed: back to the login screen.
  void onPasswordChangedLogout(const std::string& reason);

  // Input entry points (the GUI pass of the active instance).
  static void keyPressedz(int keyCode);
  static void keyReleasedz(int keyCode);
  static void mapKeyPress(int keyCode);
  // Whether typed keys go into a text: the chat line shows, or the current
  // screen types into one of its fields.
  static bool isTyping();
  static void mapKeyRelease(int keyCode);
  static void pointerPressed(int x, int y);
  static void pointerDragged(int x, int y);
  static void pointerReleased(int x, int y);
  static void pointerMouse(int x, int y);
  static void scrollMouse(int a);

  // Whether the pointer is down or has just been released inside the
  // rectangle, edges included.
  static bool isPointerHoldIn(int x, int y, int w, int h) {
    return (isPointerDown || isPointerJustRelease) && px >= x && px <= x + w && py >= y && py <= y + h;
  }
  static bool isPointer(int x, int y, int w, int h) { return isPointerHoldIn(x, y, w, h); }
  // The hover position inside the rectangle, edges included.
  static bool isMouseFocus(int x, int y, int w, int h) {
    return pxMouse >= x && pxMouse <= x + w && pyMouse >= y && pyMouse <= y + h;
  }
  // A world point inside the camera view.
  static bool isPaint(int x, int y);

  static void clearKeyHold() { keyHold.fill(false); }
  static void clearKeyPressed() {
    keyPressed.fill(false);
    isPointerJustRelease = false;
  }
  static void clearAllPointerEvent();

  // Small effects and painters.
  // Frame Main::f of the loading icon, centred at x, y.
  static void paintShukiren(int x, int y, mGraphics& g);
  static void debug(const std::string&, int) {}
  bool startDust(int dir, int x, int y);
  void updateDust();
  void paintDust(mGraphics& g);
  // 1234567 gives "1.234.567"; down to -999 plain; below -999 "".
  static std::string getMoneys(int64_t m);

  void perform(int idAction, const std::any& p) override;

  // The switch button's two lines, naming the other tab in the mod's language.
  static std::string switchTabCaption();

 private:
  // Whether screen is set and is the current screen.
  template <class S>
  static bool isCurrent(const std::shared_ptr<S>& screen) {
    return screen && currentScreen.get() == static_cast<mScreen*>(screen.get());
  }
  // A command of this canvas.
  static std::shared_ptr<Command> command(const std::string& caption, int action, const std::any& p = {});
  void updateConnectionEvents();
  void updatePanels();
  void updateSwitchButton();
  void retryOverServerList();
  void serverUnreachable(bool isMain);
  // The server list's buttons, without connecting.
  static void showServerList();
  // "Cannot reach the server " and the chosen server's name.
  static void tellUnreachable();
  void paintChangeMap(mGraphics& g);
  void paintSwitchButton(mGraphics& g);
  void paintAgeBadge(mGraphics& g);
  void idleExit();
  static void paintLayers(mGraphics& g);
  static void paintReduced(mGraphics& g);
  static void loadLayerImages();
  static void loadSkyPictures();
  // The colours of the pending pictures that have arrived since.
  static void takeArrivedColours();
  // The graphics mode of the last full or reduced load.
  static inline bool bgLoadedLow = false;
  // The cloud picture was looked for since the last load.
  static inline bool cloudTried = false;
};

}  // namespace CLIENT_NS
