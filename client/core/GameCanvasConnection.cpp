// The canvas's side of the connections: the connection events of the
// sessions, opening them, what a loss or a failed connection does, and the
// reset back to the server list or the login screen.
#include <algorithm>
#include <string>

#include "client/core/GameCanvas.h"
#include "client/core/GameMidlet.h"
#include "client/core/Main.h"
#include "client/core/Res.h"
#include "client/core/Rms.h"
#include "client/core/mSystem.h"
#include "client/net/Controller.h"
#include "client/net/Service.h"
#include "client/net/Session_ME.h"
#include "client/net/Session_ME2.h"
#include "client/text/mResources.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/ClanMessage.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/SmallImage.h"
#include "client/ui/TField.h"
#include "client/ui/mGraphics.h"
#include "client/world/BackgroudEffect.h"
#include "client/world/Char.h"
#include "client/world/EffecMn.h"
#include "client/world/Effect.h"
#include "client/world/GameScr.h"
#include "client/world/Hint.h"
#include "client/world/SoundMn.h"
#include "client/world/SplashScr.h"
#include "client/world/TileMap.h"
#include "mod/accounts/AutoLogin.h"
#include "mod/hooks/GameEvents.h"
#include "platform/GameError.h"
#include "platform/Log.h"

namespace CLIENT_NS {

// ---- Connection events -----------------------------------------------------

void GameCanvas::updateConnectionEvents() {
  Controller::takeConnectionEvent();
  const bool main = Controller::isMain;
  if (Controller::isConnectOK) {
    if (main) {
      const int i = ServerListScreen::ipSelect;
      // The chosen entry, when the list holds it.
      if (i >= 0 && static_cast<size_t>(i) < ServerListScreen::address.size() &&
          static_cast<size_t>(i) < ServerListScreen::port.size()) {
        GameMidlet::IP = ServerListScreen::address[static_cast<size_t>(i)];
        GameMidlet::PORT = ServerListScreen::port[static_cast<size_t>(i)];
      }
      ServerListScreen::testConnect = 2;
      Rms::saveRMSInt("svselect", i);
      Rms::saveIP(GameMidlet::IP + ":" + std::to_string(GameMidlet::PORT));
      Service::gI().setClientType();
      Service::gI().androidPack();
    } else {
      Service::gI().setClientType2();
      Service::gI().androidPack2();
    }
    Controller::isConnectOK = false;
  }
  if (Controller::isDisconnected) {
    platform::Log::info("disconnect");
    if (main) {
      onDisconnected();
    } else {
      if (isCurrent(serverScreen) && !Service::reciveFromMainSession) serverScreen->cancel();
      if (isCurrent(loginScr) && !Service::reciveFromMainSession) onDisconnected();
    }
    Controller::isDisconnected = false;
  }
  if (Controller::isConnectionFail) {
    platform::Log::info("connect fail");
    if (main) {
      onConnectionFail();
    } else {
      if (isCurrent(serverScreen) && ServerListScreen::isGetData && !Service::reciveFromMainSession) {
        serverScreen->cancel();
      }
      if (isCurrent(loginScr) && !Service::reciveFromMainSession) onConnectionFail();
    }
    Controller::isConnectionFail = false;
  }
}

// ---- Opening, loss and failure ---------------------------------------------

void GameCanvas::connect() {
  // Called on every try of the login road; the session logs the connection
  // it opens, so a call while connected does nothing and says nothing.
  if (Session_ME::gI().isConnected()) return;
  std::string host = GameMidlet::IP;
  // A port outside 0..65535 reaches no server; it goes out as 0.
  uint16_t port = GameMidlet::PORT >= 0 && GameMidlet::PORT <= 0xFFFF ? static_cast<uint16_t>(GameMidlet::PORT) : 0;
  // The server chosen with a saved login may take the place of the list's.
  GameEvents::OnSessionConnecting(host, port);
  Session_ME::gI().connect(host, port);
}

void GameCanvas::connect2() {
  Res::outz("IP2= " + GameMidlet::IP2 + " PORT 2= " + std::to_string(GameMidlet::PORT2));
  if (!Session_ME2::gI().isConnected()) Session_ME2::gI().connect(GameMidlet::IP2, GameMidlet::PORT2);
}

void GameCanvas::onDisconnected() {
  LoginScr::isLoggingIn = false;
  Controller::isConnectionFail = false;
  isResume = true;
  Session_ME::gI().clearSendingMessage();
  Session_ME2::gI().clearSendingMessage();
  if (Controller::isLoadingData) {
    resetToLoginScr = true;
    startOK(mResources::pls_restart_game_error, ACTION_RESTART, {});
    Controller::isDisconnected = false;
    return;
  }
  Char::isLoadingMap = false;
  if (Controller::isMain) ServerListScreen::testConnect = 0;
  resetToLoginScr = true;
  if (!Main::isWindowsPhone || (!isCurrent(serverScreen) && !isCurrent(loginScr))) {
    startOKDlg(mResources::maychutathoacmatsong.value_or(""));
  }
  mSystem::endKey();
}

void GameCanvas::onConnectionFail() {
  LoginScr::isLoggingIn = false;
  if (SplashScr::instance && currentScreen.get() == SplashScr::instance) {
    retryOverServerList();
    return;
  }
  serverUnreachable(Controller::isMain);
}

void GameCanvas::onLoginTimeout() {
  platform::Log::warning("the server sent nothing for " + std::to_string(LoginScr::kLoginAnswerTimeoutMs / 1000) +
                         " s of the login, connection given up");
  LoginScr::isLoggingIn = false;
  Session_ME::gI().close();
  Session_ME2::gI().close();
  // What the closed connections had reported is no longer news.
  Controller::clearConnectionEvents();
  serverUnreachable(true);
}

// Refused, dropped at once, no key or no answer to the login in time: the
// player is told which server, on the server list, which does not connect
// again by itself; the next try is the player's (the list's buttons) or
// automatic re-login's.
void GameCanvas::serverUnreachable(bool isMain) {
  Session_ME::gI().clearSendingMessage();
  Session_ME2::gI().clearSendingMessage();
  ServerListScreen::isWait = false;
  if (Controller::isLoadingData) {
    startOK(mResources::pls_restart_game_error, ACTION_RESTART, {});
    Controller::isConnectionFail = false;
    return;
  }
  isResume = true;
  LoginScr::isContinueToLogin = false;
  const bool hadLoginScreen = loginScr != nullptr;
  if (!hadLoginScreen) loginScr = std::make_shared<LoginScr>();
  Char::isLoadingMap = false;
  if (isMain) ServerListScreen::testConnect = 0;
  if (hadLoginScreen && !isCurrent(serverScreen)) {
    doResetToLoginScr(nullptr);
    showServerList();
  }
  tellUnreachable();
  mSystem::endKey();
}

void GameCanvas::showServerList() {
  if (!serverScreen) serverScreen = std::make_shared<ServerListScreen>();
  ServerListScreen::loadScreen = true;
  serverScreen->switchToMe2();
}

void GameCanvas::tellUnreachable() {
  const int i = ServerListScreen::ipSelect;
  if (i >= 0 && static_cast<size_t>(i) < ServerListScreen::nameServer.size()) {
    LoginScr::serverName = ServerListScreen::nameServer[static_cast<size_t>(i)];
  }
  platform::Log::info("server unreachable: " + LoginScr::serverName);
  startOK(mResources::cannotReachServer + LoginScr::serverName, ACTION_LOST_CONNECTION_OK, {});
}

// A failed first connection from the splash: the next server not tried yet
// of the list that is loaded (the default list when none is), so a list
// from server_config.txt is never left for the built-in one. The server
// that failed counts as tried, so every listed server is tried once. A try
// stores no choice: the connection that comes up stores its server. Once
// every server failed the player is told; after the splash's own load of
// the list (its 30th update, which tries the list again) the server list
// shows under the message, without connecting. Only an empty list asks for
// a restart.
void GameCanvas::retryOverServerList() {
  using SL = ServerListScreen;
  if (SL::address.empty()) SL::parseServerList(SL::linkDefault);
  const size_t n = std::min(SL::address.size(), SL::port.size());
  SL::hasConnected.resize(SL::address.size(), false);
  for (size_t i = 0; i < n; ++i) {
    if (SL::address[i] == GameMidlet::IP && SL::port[i] == GameMidlet::PORT) SL::hasConnected[i] = true;
  }
  for (size_t i = 0; i < n; ++i) {
    if (SL::hasConnected[i]) continue;
    SL::hasConnected[i] = true;
    SL::ipSelect = static_cast<int>(i);
    GameMidlet::IP = SL::address[i];
    GameMidlet::PORT = SL::port[i];
    connect();
    return;
  }
  if (n == 0) {
    startOK(mResources::pls_restart_game_error, ACTION_RESTART, {});
    return;
  }
  if (SplashScr::instance->isCheckConnect) showServerList();
  tellUnreachable();
}

// ---- Reset -----------------------------------------------------------------

void GameCanvas::doResetToLoginScr(const std::shared_ptr<mScreen>& screen) {
  try {
    LoginScr::isLoggingIn = false;
    SoundMn::gI().stopAll();
    LoginScr::isContinueToLogin = false;
    isEmailVerified = false;
    verifiedEmail.clear();
    TileMap::bgType = 0;
    TileMap::lastType = 0;
    Char::clearMyChar();
    GameScr::clearGameScr();
    GameScr::resetAllvector();
    InfoDlg::hide();
    if (GameScr::info1) GameScr::info1->hide();
    if (GameScr::info2) {
      GameScr::info2->hide();
      GameScr::info2->cmdChat.reset();
    }
    Hint::isShow = false;
    ChatPopup::currChatPopup.reset();
    Controller::isStopReadMessage = false;
    Controller::isMapWaiting = false;
    GameScr::loadCamera(true, -1, -1);
    GameScr::cmx = 100;
    if (panel) {
      panel->currentTabIndex = 0;
      panel->selected = Main::isPC ? 0 : -1;
      panel->init();
    }
    panel2.reset();
    GameScr::isPaint = true;
    ClanMessage::vMessage.removeAllElements();
    GameScr::textTime.removeAllElements();
    GameScr::vClan.removeAllElements();
    GameScr::vFriend.removeAllElements();
    GameScr::vEnemies.removeAllElements();
    TileMap::vCurrItem.removeAllElements();
    BackgroudEffect::vBgEffect.removeAllElements();
    EffecMn::vEff.removeAllElements();
    Effect::newEff.removeAllElements();
    menu.showMenu = false;
    if (panel) {
      panel->vItemCombine.removeAllElements();
      panel->hide();
      if (panel->tabIcon) panel->tabIcon->hide();
    }
    if (mGraphics::zoomLevel == 1) SmallImage::clearHastable();
    Session_ME::gI().close();
    Session_ME2::gI().close();
    if (screen) screen->switchToMe();
  } catch (const GameError&) {
    // A failed step leaves the rest undone.
  }
}

void GameCanvas::onPasswordChangedLogout(const std::string& reason) {
  AutoLogin::isEnabled = false;
  Rms::saveRMSString("pass", "");
  Session_ME::gI().close();
  Session_ME2::gI().close();
  Controller::isConnectionFail = false;
  Controller::isDisconnected = false;
  Controller::isLoadingData = false;
  resetToLoginScr = false;
  LoginScr::isContinueToLogin = false;
  LoginScr::isLoggingIn = false;
  LoginScr::timeLogin = 0;
  Char::isLoadingMap = false;
  ServerListScreen::waitToLogin = false;
  lastTimePress = mSystem::currentTimeMillis();
  if (!loginScr) loginScr = std::make_shared<LoginScr>();
  if (const auto acc = Rms::loadRMSString("acc"); acc && !acc->empty()) loginScr->tfUser->setText(*acc);
  loginScr->tfPass->setText("");
  loginScr->isLogin2 = false;
  doResetToLoginScr(loginScr);
  // Events the closed sessions left in the queue are dropped with the flags.
  Controller::clearConnectionEvents();
  startOKDlg(reason);
}

}  // namespace CLIENT_NS

