#pragma once
// Not yet built: the canvas. Only what start-up, the main loop, the back
// key, the dispatcher, the request builder, the keys, the soft keys, the
// menu, the frames, the pad, the dialogs and the widgets use; paint draws
// the current screen.
#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "client/core/MyVector.h"
#include "client/core/Position.h"
#include "client/core/Tab.h"
#include "client/core/mScreen.h"
#include "client/ui/Dialog.h"
#include "client/ui/IActionListener.h"
#include "client/ui/InputDlg.h"
#include "client/ui/Menu.h"
#include "client/ui/MsgDlg.h"
#include "client/ui/Paint.h"
#include "client/ui/Panel.h"

namespace CLIENT_NS {

class mGraphics;
class Image;

class GameCanvas : public IActionListener {
 public:
  GameCanvas() {
    instance = this;
    panel = std::make_shared<Panel>();
    panel2 = std::make_shared<Panel>();
    inputDlg = std::make_shared<InputDlg>();
  }
  ~GameCanvas() override {
    if (instance == this) instance = nullptr;
  }

  static inline GameCanvas* instance = nullptr;
  // The shared message and input dialogs, reused by every caller.
  static inline std::shared_ptr<MsgDlg> msgdlg = std::make_shared<MsgDlg>();
  static inline std::shared_ptr<InputDlg> inputDlg;

  static inline bool isTouch = false;
  static inline bool bRun = true;
  static inline int w = 0;
  static inline int h = 0;
  static inline int hw = 0;
  static inline int hh = 0;
  static inline std::array<bool, 30> keyPressed{};
  static inline std::array<bool, 30> keyReleased{};
  static inline std::array<bool, 30> keyHold{};
  static inline int keyAsciiPress = 0;
  static inline bool lowGraphic = false;
  static inline bool isPlaySound = true;
  static inline bool isEmailVerified = false;
  // Logic tick counter, 0..10000.
  static inline int gameTick = 0;
  static inline std::shared_ptr<mScreen> currentScreen;
  static inline std::shared_ptr<mScreen> serverScreen;
  static inline std::shared_ptr<Dialog> currentDialog;
  static inline Menu menu;
  static inline std::shared_ptr<Panel> panel;
  static inline std::shared_ptr<Panel> panel2;
  static inline bool open3Hour = false;
  static inline MyVector<std::string> debugSession;
  // The frame painter.
  static inline Paint paintz;
  // Frame border pictures; imgBorder[2] holds the framed box's corner.
  static inline std::array<std::shared_ptr<Image>, 3> imgBorder{};

  // Pointer state.
  static inline bool isPointerDown = false;
  static inline bool isPointerClick = false;
  static inline bool isPointerJustRelease = false;
  static inline bool isPointerJustDown = false;
  static inline bool isPointerMove = false;
  // Last mouse-wheel step.
  static inline int pXYScrollMouse = 0;
  // The text field's clear icon.
  static inline std::shared_ptr<Image> imgClear;
  // Filled in with the scenery backgrounds.
  static inline int transY = 12;
  static inline int px = 0, py = 0;
  // Where the pointer went down.
  static inline int pxFirst = 0, pyFirst = 0;
  // Ring of the last four drag points; curPos is the newest. Empty until dragged.
  static inline std::array<std::optional<Position>, 4> arrPos{};
  static inline int curPos = 0;

  // Whether the pointer is down or has just been released inside the
  // rectangle, edges included.
  static bool isPointerHoldIn(int x, int y, int w, int h) {
    return (isPointerDown || isPointerJustRelease) && px >= x && px <= x + w && py >= y && py <= y + h;
  }
  static bool isPointer(int x, int y, int w, int h) { return isPointerHoldIn(x, y, w, h); }

  // The picture at path for the current zoom: "res/x{zoom}" + path, else the
  // x2 folder, else the x1 folder; ".png" is dropped from the path. Null when
  // none exists.
  static std::shared_ptr<Image> loadImage(const std::string& path);
  // The picture of the current zoom folder, else the record "x{zoom}" + file
  // name, else (zoom above 1) the x1 picture. Null when none exists.
  static std::shared_ptr<Image> loadImageRMS(const std::string& path);

  static void clearKeyHold() { keyHold.fill(false); }
  static void clearKeyPressed() {
    keyPressed.fill(false);
    isPointerJustRelease = false;
  }
  // Filled in with the game screen: its last single-click time and its
  // pointer-held flag are cleared too.
  static void clearAllPointerEvent() {
    isPointerDown = false;
    isPointerClick = false;
    isPointerJustRelease = false;
    isPointerJustDown = false;
  }
  // Closes the dialog: the input limit back to 500, no current dialog, the
  // info box hidden.
  static void endDlg();
  // Undoes g's translation and clips it to the whole canvas.
  static void resetTrans(mGraphics& g);
  // Filled in with the canvas: the loading icon's frame centred at x, y.
  static void paintShukiren(int, int, mGraphics&) {}
  // 8882 closes the dialog; the other actions are filled in with the canvas.
  void perform(int idAction, const std::any& p) override;
  static void checkBackButton() {}
  // Opens the main session to GameMidlet::IP:PORT unless it is connected.
  static void connect();
  // Filled in with the scenery backgrounds.
  static void loadBG(int) {}
  // Opens the second session to GameMidlet::IP2:PORT2 unless it is connected.
  static void connect2();
  static std::string getPlatformName() { return "Pc platform xxx"; }

  void update() {}
  void paint(mGraphics& g) {
    if (currentScreen) currentScreen->paint(g);
  }
  static inline int64_t lastTimePress = 0;
  void keyPressedz(int keyCode);
  void keyReleasedz(int keyCode);
  void mapKeyPress(int keyCode);
  void mapKeyRelease(int keyCode);
  void pointerPressed(int, int) {}
  void pointerDragged(int, int) {}
  void pointerReleased(int, int) {}
  void scrollMouse(int) {}
  void pointerMouse(int, int) {}
};

}  // namespace CLIENT_NS
