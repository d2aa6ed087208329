/*
 * Gives game screen tests a known starting state and a record of the mod hooks raised while they
 * run. SetUp builds the world first and then resets the screen's static state, and TearDown resets
 * it again before the world goes. A test that calls watchHooks has each hook name stored in hooks
 * and passed to onHook, and can ask raised afterwards.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "client/core/Main.h"
#include "client/net/Controller.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/InfoDlg.h"
#include "client/world/Effect2.h"
#include "mod/hooks/GameEvents.h"
#include "mod/look/TouchConfig.h"
#include "tests/client/world/ObjectsFixture.h"

namespace world {

// The world of ObjectsFixture with a fresh game screen: no screen state left
// from another test, desktop mode, no keys, no hooks watched.
class GameScrFixture : public ObjectsFixture {
 protected:
  void SetUp() override {
    ObjectsFixture::SetUp();
    resetScreen();
  }
  void TearDown() override {
    resetScreen();
    ObjectsFixture::TearDown();
  }

  static void resetScreen() {
    // Must be cleared before the fixture dies, because the probe set by watchHooks holds a pointer
    // to it.
    GameEvents::probe = nullptr;
    TouchConfig::isEditing = false;
    GameScr::clearGameScr();
    GameScr::resetAllvector();
    // With the instance gone, the next gI() starts from a new screen.
    GameScr::instance.reset();
    GameScr::info1.reset();
    GameScr::info2.reset();
    GameScr::gW = GameScr::gH = 0;
    GameScr::cmx = GameScr::cmy = GameScr::cmtoX = GameScr::cmtoY = 0;
    GameScr::cmdx = GameScr::cmdy = 0;
    GameScr::canAutoPlay = false;
    GameScr::isPaint = true;
    GameScr::isAnalog = 0;
    GameScr::gamePad.reset();
    for (auto& s : GameScr::flyTextState) s = -1;
    Controller::isStopReadMessage = false;
    Main::isPC = true;
    GameCanvas::isTouchControl = false;
    GameCanvas::clearKeyPressed();
    GameCanvas::clearKeyHold();
    GameCanvas::clearAllPointerEvent();
    GameCanvas::keyAsciiPress = 0;
    GameCanvas::currentDialog.reset();
    InfoDlg::isShow = false;
    ChatTextField::gI().close();
    ChatTextField::gI().parentScreen = nullptr;
  }

  // Records the hooks the client raises; answer is what the tested hooks
  // report.
  void watchHooks(bool answer = false) {
    GameEvents::probe = [this, answer](std::string_view hook) {
      hooks.emplace_back(hook);
      // Runs while the client is still inside the hook, so a test can look at a half-painted
      // frame. It may be left empty.
      if (onHook) onHook(hook);
      // Each hook gets the same answer, whatever its name.
      return answer;
    };
  }
  bool raised(std::string_view hook) const {
    for (const auto& h : hooks) {
      if (h == hook) return true;
    }
    return false;
  }

  std::vector<std::string> hooks;
  std::function<void(std::string_view)> onHook;
};

}  // namespace world
