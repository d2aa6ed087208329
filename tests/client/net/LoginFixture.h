/*
 * Builds the client's global state before each test and takes it down in roughly the opposite
 * order. The engine comes first, then the canvases and cleared screens, and only then the base
 * fixture's SetUp; teardown ends the base fixture first and the engine last. The screens and the
 * dialog are static, so one left set would reach the next test. Derived fixtures look at the
 * result through canvas() and the two dialog helpers.
 */
#pragma once
// A client with its canvas (headless) and its main session on a scripted
// server, at the point where the login answers arrive.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Management.h"
#include "client/core/GameCanvas.h"
#include "client/core/Main.h"
#include "client/core/MotherCanvas.h"
#include "client/core/Rms.h"
#include "client/net/Cmd.h"
#include "client/net/Service.h"
#include "client/text/mResources.h"
#include "client/ui/MsgDlg.h"
#include "client/world/LoginScr.h"
#include "client/world/ServerListScreen.h"
#include "platform/Engine.h"
#include "tests/client/net/DispatchFixture.h"
#include "tests/support/HeadlessEngine.h"

namespace dispatch {

class LoginFixture : public DispatchFixture {
 protected:
  void SetUp() override {
    engine_ = testsupport::makeHeadlessEngine(640, 360);
    Management::Reset();
    CLIENT_NS::Main::isPC = true;
    CLIENT_NS::mResources::loadLanguague(1);
    CLIENT_NS::MotherCanvas::instance = std::make_unique<CLIENT_NS::MotherCanvas>();
    canvas_ = std::make_unique<CLIENT_NS::GameCanvas>();
    CLIENT_NS::Rms::clearAll();
    CLIENT_NS::GameCanvas::loginScr.reset();
    CLIENT_NS::GameCanvas::currentDialog.reset();
    DispatchFixture::SetUp();
  }
  void TearDown() override {
    DispatchFixture::TearDown();
    CLIENT_NS::GameCanvas::currentScreen.reset();
    CLIENT_NS::GameCanvas::currentDialog.reset();
    CLIENT_NS::GameCanvas::loginScr.reset();
    CLIENT_NS::GameCanvas::serverScreen.reset();
    canvas_.reset();
    CLIENT_NS::MotherCanvas::instance.reset();
    engine_.reset();
  }

  // The text of the shown message dialog, its lines joined by blanks; "" when
  // none is shown.
  static std::string dialogText() {
    // The cast gives null both when no dialog is set and when the current one is of another kind;
    // either way the text is empty.
    const auto dlg = std::dynamic_pointer_cast<CLIENT_NS::MsgDlg>(CLIENT_NS::GameCanvas::currentDialog);
    if (!dlg) return "";
    std::string text;
    for (const auto& line : dlg->info) text += (text.empty() ? "" : " ") + line;
    return text;
  }
  CLIENT_NS::GameCanvas& canvas() { return *canvas_; }
  // The result is -1 for no dialog as well as for a dialog without a centre command.
  static int dialogAction() {
    const auto& dlg = CLIENT_NS::GameCanvas::currentDialog;
    return dlg && dlg->center ? dlg->center->idAction : -1;
  }

 private:
  std::unique_ptr<platform::Engine> engine_;
  std::unique_ptr<CLIENT_NS::GameCanvas> canvas_;
};

}  // namespace dispatch
