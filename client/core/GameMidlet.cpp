/*
 * Builds the client's canvases and first screen, and later takes the running client back to the
 * splash screen. Constructing the midlet, which Main does on its tenth fixed tick, creates the
 * mother canvas, the game canvas and the splash screen. restartGame keeps both canvases and clears
 * the shared static state around them instead. Leaving goes from exit through notifyDestroyed to
 * Main::exit, which quits the application.
 */
#include "client/core/GameMidlet.h"

#include "client/core/GameCanvas.h"
#include "platform/GameError.h"
#include "client/core/Main.h"
#include "client/core/MotherCanvas.h"
#include "client/core/Rms.h"
#include "client/core/mSystem.h"
#include "client/net/Controller.h"
#include "client/net/Session_ME.h"
#include "client/net/Session_ME2.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/SmallImage.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/Hint.h"
#include "client/world/LoginScr.h"
#include "client/world/ServerListScreen.h"
#include "client/world/SoundMn.h"
#include "client/world/SplashScr.h"
#include "client/world/TileMap.h"
#include "mod/foundation/Strings.h"
#include "platform/Application.h"
#include "platform/Log.h"

namespace CLIENT_NS {

std::string GameMidlet::IP = Strings::gameHost();
std::unique_ptr<GameCanvas> GameMidlet::gameCanvas;

GameMidlet::GameMidlet() { initGame(); }

void GameMidlet::initGame() {
  instance = this;
  MotherCanvas::instance = std::make_unique<MotherCanvas>();
  Session_ME::gI().setHandler(Controller::gI());
  Session_ME2::gI().setHandler(Controller::gI());
  Session_ME2::isMainSession = false;
  // The static unique_ptr owns the canvas and the mother canvas gets a raw pointer, so replacing
  // gameCanvas needs another setChildCanvas call.
  gameCanvas = std::make_unique<GameCanvas>();
  MotherCanvas::instance->setChildCanvas(gameCanvas.get());
  SplashScr::loadImg();
  SplashScr::loadSplashScr();
  GameCanvas::currentScreen = std::make_shared<SplashScr>();
}

void GameMidlet::restartGame() {
  try {
    GameCanvas::endDlg();
    GameCanvas::bRun = true;
    // Both sessions are closed first, so the character and the game screen are cleared with no
    // connection open.
    Session_ME::gI().close();
    Session_ME2::gI().close();
    SoundMn::gI().stopAll();
    LoginScr::isContinueToLogin = false;
    TileMap::bgType = 0;
    TileMap::lastType = 0;
    Char::clearMyChar();
    GameScr::clearGameScr();
    GameScr::resetAllvector();
    SmallImage::imgNew.reset();
    InfoDlg::hide();
    Hint::isShow = false;
    ChatPopup::currChatPopup.reset();
    ChatPopup::serverChatPopUp.reset();
    if (GameCanvas::panel) GameCanvas::panel->hide();
    GameCanvas::menu.doCloseMenu();
    // Only a stored 1 turns low graphics on; any other value turns it off.
    GameCanvas::lowGraphic = Rms::loadRMSInt("lowGraphic") == 1;
    SplashScr::loadImg();
    SplashScr::loadSplashScr();
    auto splash = std::make_shared<SplashScr>();
    splash->switchToMe();
    GameCanvas::currentScreen = splash;
  } catch (const GameError& e) {
    platform::Log::error(std::string("Error in restartGame: ") + e.what());
    // A GameError skips the steps that were left, so the way out is the server screen, if there is
    // one.
    if (GameCanvas::serverScreen) GameCanvas::serverScreen->switchToMe();
  }
}

void GameMidlet::exit() {
  // Desktop build: no development editor and no Windows Phone path.
  GameCanvas::bRun = false;
  mSystem::gcc();
  notifyDestroyed();
}

void GameMidlet::notifyDestroyed() { Main::exit(); }

bool GameMidlet::platformRequest(const std::string& url) { return platform::Application::openURL(url); }
bool GameMidlet::flatForm(const std::string& url) { return platform::Application::openURL(url); }

}  // namespace CLIENT_NS
