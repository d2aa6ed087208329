/*
 * Keeps a test's changes to the canvas size, touch flags, scale, zoom and panel measures from
 * reaching the next test. The member initialisers read the statics when the object is made, and
 * the destructor writes them back, so the object must exist before the first change. The static
 * canvas() only writes; without a live object nothing undoes it.
 */
#pragma once
// The canvas layout statics that the mod's layout helpers write, saved when
// made and put back when it goes.
#include "client/core/GameCanvas.h"
#include "client/core/Main.h"
#include "client/core/ScaleGUI.h"
#include "client/core/mScreen.h"
#include "client/ui/Paint.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/mGraphics.h"
#include "client/world/GameScr.h"

namespace modtest {

class CanvasStatics {
 public:
  CanvasStatics() = default;
  // Not copyable, because a copy would write the saved values back a second time, at its own end.
  CanvasStatics(const CanvasStatics&) = delete;
  CanvasStatics& operator=(const CanvasStatics&) = delete;
  ~CanvasStatics() {
    using namespace CLIENT_NS;
    GameCanvas::w = w_;
    GameCanvas::h = h_;
    GameCanvas::hw = hw_;
    GameCanvas::hh = hh_;
    GameCanvas::isTouch = touch_;
    GameCanvas::isTouchControl = touchControl_;
    GameCanvas::isTouchControlSmallScreen = small_;
    GameCanvas::isTouchControlLargeScreen = large_;
    Main::isPC = pc_;
    mScreen::cmdH = cmdH_;
    mScreen::ITEM_HEIGHT = itemHeight_;
    Paint::hTab = hTab_;
    GameScr::d = d_;
    Panel::WIDTH_PANEL = widthPanel_;
    ScaleGUI::WIDTH = scaleW_;
    ScaleGUI::HEIGHT = scaleH_;
    mGraphics::zoomLevel = zoom_;
  }

  // The canvas size and its halves.
  static void canvas(int w, int h) {
    using namespace CLIENT_NS;
    GameCanvas::w = w;
    GameCanvas::h = h;
    // Whole-number halves: a width of 401 gives 200.
    GameCanvas::hw = w / 2;
    GameCanvas::hh = h / 2;
  }

 private:
  // A static added here also needs its line in the destructor, or it is saved but not put back.
  int w_ = CLIENT_NS::GameCanvas::w, h_ = CLIENT_NS::GameCanvas::h;
  int hw_ = CLIENT_NS::GameCanvas::hw, hh_ = CLIENT_NS::GameCanvas::hh;
  bool touch_ = CLIENT_NS::GameCanvas::isTouch, touchControl_ = CLIENT_NS::GameCanvas::isTouchControl;
  bool small_ = CLIENT_NS::GameCanvas::isTouchControlSmallScreen;
  bool large_ = CLIENT_NS::GameCanvas::isTouchControlLargeScreen;
  bool pc_ = CLIENT_NS::Main::isPC;
  int cmdH_ = CLIENT_NS::mScreen::cmdH, itemHeight_ = CLIENT_NS::mScreen::ITEM_HEIGHT;
  int hTab_ = CLIENT_NS::Paint::hTab, d_ = CLIENT_NS::GameScr::d, widthPanel_ = CLIENT_NS::Panel::WIDTH_PANEL;
  float scaleW_ = CLIENT_NS::ScaleGUI::WIDTH, scaleH_ = CLIENT_NS::ScaleGUI::HEIGHT;
  int zoom_ = CLIENT_NS::mGraphics::zoomLevel;
};

}  // namespace modtest
