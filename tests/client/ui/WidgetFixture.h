/*
 * Gives widget tests a headless 320 by 240 renderer and reads back the pixels they paint. SetUp
 * saves the canvas statics, builds the engine, opens a frame, and then loads fonts and texts;
 * TearDown restores the saved values and clears shared dialogs, pop-ups, keys and effects. That
 * state is static, so a derived fixture that overrides either method has to call the one here, or
 * values leak into the next test. Pixel checks build on each other: count() sums is(), which
 * compares what px() reads.
 */
#pragma once
// A headless canvas for the dialog, text-field, chat-line and bubble tests:
// fonts loaded at zoom level 1, English texts, a fake clock, and the canvas
// statics those widgets read put back after each test.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "client/core/GameCanvas.h"
#include "client/core/Main.h"
#include "client/core/mScreen.h"
#include "client/text/mResources.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/Image.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/TField.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/Effect2.h"
#include "client/world/GameScr.h"
#include "platform/Input.h"
#include "platform/Renderer.h"
#include "tests/client/support/Pointer.h"
#include "tests/support/FakeClock.h"
#include "tests/support/HeadlessEngine.h"

namespace widgets {

using namespace CLIENT_NS;

class WidgetFixture : public testing::Test {
 protected:
  static constexpr int kW = 320, kH = 240;

  void SetUp() override {
    // Read before anything below overwrites them. The values are matched to the fields of Saved by
    // position, so a new field needs the same place in both lists.
    saved_ = {GameCanvas::w, GameCanvas::h, GameCanvas::hw, GameCanvas::hh, GameCanvas::isTouch, Main::isPC,
              mScreen::ITEM_HEIGHT, TField::isQwerty};
    engine_ = testsupport::makeHeadlessEngine(kW, kH);
    renderer_ = &engine_->renderer();
    renderer_->beginFrame();
    renderer_->clear({0, 0, 0, 255});
    // The zoom has to be set before mFont::init(), which builds the fonts for the zoom in force.
    mGraphics::zoomLevel = 1;
    Image::setSmoothGraphics(false);
    setCanvas(kW, kH);
    GameCanvas::isTouch = false;
    Main::isPC = true;
    mFont::init();
    // Needs the fonts from mFont::init(): a row is the font's height plus 8.
    mScreen::ITEM_HEIGHT = mFont::tahoma_8b->getHeight() + 8;
    mResources::loadLanguague(mResources::ENGLISH);
    pointer::reset();
    GameCanvas::clearKeyPressed();
    GameCanvas::clearKeyHold();
    GameCanvas::currentDialog.reset();
    GameCanvas::pXYScrollMouse = 0;
    GameCanvas::isPointerMove = false;
    platform::Input::reset();
  }

  void TearDown() override {
    GameCanvas::w = saved_.w;
    GameCanvas::h = saved_.h;
    GameCanvas::hw = saved_.hw;
    GameCanvas::hh = saved_.hh;
    GameCanvas::isTouch = saved_.touch;
    Main::isPC = saved_.pc;
    mScreen::ITEM_HEIGHT = saved_.itemHeight;
    TField::isQwerty = saved_.qwerty;
    // Static, so it would otherwise go on pointing at a field of the test that has ended.
    TField::currentTField = nullptr;
    TField::kb.reset();
    TField::lastKey = TField::NO_KEY;
    TField::mode = 0;
    pointer::reset();
    GameCanvas::clearKeyPressed();
    GameCanvas::clearKeyHold();
    GameCanvas::currentDialog.reset();
    GameCanvas::isPointerMove = false;
    InfoDlg::hide();
    ChatPopup::currChatPopup.reset();
    ChatPopup::serverChatPopUp.reset();
    ChatPopup::scr.reset();
    ChatPopup::nextMultiChatPopUp.reset();
    ChatPopup::nextChar.reset();
    ChatPopup::performDelay = 0;
    Char::chatPopup.reset();
    Char::isLockKey = false;
    Effect2::vEffect2.removeAllElements();
    Effect2::vEffect2Outside.removeAllElements();
    GameScr::info1.reset();
    GameScr::info2.reset();
    GameScr::gI().popUpYesNo.reset();
    platform::Input::reset();
  }

  // The halves are separate statics and must change with the size. Integer division drops the odd
  // pixel: a width of 321 gives 160.
  static void setCanvas(int w, int h) {
    GameCanvas::w = w;
    GameCanvas::h = h;
    GameCanvas::hw = w / 2;
    GameCanvas::hh = h / 2;
  }

  uint32_t px(int x, int y) { return renderer_->readPixel(x, y); }
  // Whether the pixel has the colour, allowing for the context's 1/256 steps.
  bool is(int x, int y, int rgb) {
    const uint32_t p = px(x, y);
    // Compares red, green and blue and ignores alpha. A channel may be off by 3, so 0xff read back
    // as 0xfe still matches.
    for (int shift : {16, 8, 0}) {
      if (std::abs(static_cast<int>((p >> shift) & 0xff) - ((rgb >> shift) & 0xff)) > 3) return false;
    }
    return true;
  }
  // Pixels of the colour inside the rectangle.
  int count(int x0, int y0, int w, int h, int rgb) {
    int n = 0;
    for (int y = y0; y < y0 + h; ++y) {
      for (int x = x0; x < x0 + w; ++x) n += is(x, y, rgb);
    }
    return n;
  }

  testsupport::FakeClock clock_;
  std::unique_ptr<platform::Engine> engine_;
  // Borrowed from engine_, so it is valid only while engine_ lives.
  platform::Renderer* renderer_ = nullptr;
  mGraphics g;

 private:
  struct Saved {
    int w, h, hw, hh;
    bool touch, pc;
    int itemHeight;
    bool qwerty;
  } saved_{};
};

}  // namespace widgets
