// Login answers and account messages.
#include <string>

#include "client/core/GameCanvas.h"
#include "client/core/GameMidlet.h"
#include "client/core/Main.h"
#include "client/core/Rms.h"
#include "client/core/mSystem.h"
#include "client/net/Cmd.h"
#include "client/net/Controller.h"
#include "client/net/ControllerRoutes.h"
#include "client/net/Controller2.h"
#include "client/net/Service.h"
#include "client/net/Session_ME.h"
#include "client/text/mResources.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/mGraphics.h"
#include "client/world/BgItem.h"
#include "client/world/Char.h"
#include "client/world/CreateCharScr.h"
#include "client/world/GameScr.h"
#include "client/world/LoginScr.h"
#include "client/world/ServerListScreen.h"
#include "client/world/SoundMn.h"
#include "mod/accounts/AutoLogin.h"

namespace CLIENT_NS {

namespace {

using Table = MessageRoute::Table;

// Put in front of the server's list in test mode: two servers of a private
// network.
constexpr const char* kTestServers = "Test 1:192.168.1.10:14445:0,Test 2:192.168.1.11:14445:0,";

constexpr const char* kPasswordChanged =
    "Mật khẩu tài khoản vừa được thay đổi. Vui lòng đăng nhập lại bằng mật khẩu mới!";

std::string guestRecord() { return "userAo" + std::to_string(ServerListScreen::ipSelect); }

const std::shared_ptr<LoginScr>& loginScreen() {
  if (!GameCanvas::loginScr) GameCanvas::loginScr = std::make_shared<LoginScr>();
  return GameCanvas::loginScr;
}

// The server list's text and two account flags. A client that once got the
// list lock (record "AdminLink" 1) keeps its list and reads no further. The
// text becomes the default list only once it parsed.
void onClientInfo(Message& msg) {
  myReader& r = msg.reader();
  std::string list = r.readUTF();
  if (mSystem::isTest) list = kTestServers + list;
  if (Rms::loadRMSInt("AdminLink") == 1) return;
  ServerListScreen::getServerList(list);
  ServerListScreen::linkDefault = list;
  Panel::CanNapTien = r.readSByte() == 1;
  Rms::saveRMSInt("AdminLink", r.readSByte());
}

// A registration succeeded: the guest account of this server is now the
// account typed into the login screen, which logs in with it.
void onRegister(Message& msg) {
  myReader& r = msg.reader();
  if (r.readBool()) {
    const auto login = loginScreen();
    login->isLogin2 = false;
    Rms::saveRMSString(guestRecord(), "");
    GameCanvas::endDlg();
    login->rememberFields();
    login->doLogin();
  } else {
    GameCanvas::startOKDlg(r.readUTF());
  }
}

void onNoCharacter(Message&) {
  Char::isLoadingMap = true;
  LoginScr::isLoggingIn = false;
  GameScr::initSelectChar();
  BgItem::clearHashTable();
  GameCanvas::endDlg();
  CreateCharScr::isCreateChar = true;
  CreateCharScr::gI()->switchToMe();
}

void onDialogMessage(Message& msg) {
  const std::string text = msg.reader().readUTF();
  ServerListScreen::testConnect = 2;
  LoginScr::isLoggingIn = false;
  GameCanvas::startOKDlg(text);
  InfoDlg::hide();
  LoginScr::isContinueToLogin = false;
  Char::isLoadingMap = false;
  const auto& login = GameCanvas::loginScr;
  if (login && GameCanvas::currentScreen == login && GameCanvas::serverScreen) {
    GameCanvas::serverScreen->switchToMe();
  }
}

// The server sets this instance's client type: its records start anew and
// the instance restarts (the dialog's action 8885).
void onSetClienttype(Message& msg) {
  const int type = msg.reader().readSByte();
  Main::typeClient = type;
  Rms::clearAll();
  Rms::saveRMSInt("clienttype", type);
  Rms::saveRMSInt("lastZoomlevel", mGraphics::zoomLevel);
  LoginScr::isLoggingIn = false;  // the restart is the player's
  GameCanvas::startOK(mResources::plsRestartGame, GameCanvas::ACTION_RESTART, {});
}

// The e-mail state of the account and, when the server offers it, an account
// to remember (the password record is stored protected).
void onVerifyAccount(Message& msg) {
  myReader& r = msg.reader();
  GameCanvas::isEmailVerified = r.readBool();
  GameCanvas::verifiedEmail = r.readUTF();
  const bool remember = r.readBool();
  const std::string acc = r.readUTF();
  const std::string pass = r.readUTF();
  if (remember && !acc.empty() && !pass.empty()) {
    Rms::saveRMSString(guestRecord(), "");
    Rms::saveRMSString("acc", acc);
    Rms::saveRMSString("pass", pass);
    Rms::saveRMSInt("check", 1);
    if (const auto& login = GameCanvas::loginScr) {
      login->isLogin2 = false;
      if (login->tfUser) login->tfUser->setText(acc);
      if (login->tfPass) login->tfPass->setText(pass);
    }
  }
  SoundMn::gI().getSoundOption();
}

// An empty payload counts as no reason.
void onPasswordChanged(Message& msg) {
  myReader& r = msg.reader();
  std::string reason = r.available() > 0 ? r.readUTF() : std::string();
  if (reason.empty()) reason = kPasswordChanged;
  if (GameCanvas::instance) GameCanvas::instance->onPasswordChangedLogout(reason);
}

constexpr MessageRoute kRoutes[] = {
    {Table::First, Cmd::SET_CLIENTTYPE, &onSetClienttype, nullptr},
    {Table::First, Cmd::DIALOG_MESSAGE, &onDialogMessage, nullptr},
    {Table::First, Cmd::REGISTER, &onRegister, nullptr},
    {Table::First, Cmd::NO_CHARACTER, &onNoCharacter, nullptr},
    {Table::First, Cmd::VERIFY_ACCOUNT, &onVerifyAccount, nullptr},
    {Table::First, Cmd::PASSWORD_CHANGED, &onPasswordChanged, nullptr},
    {Table::NotLogin, Cmd::CLIENT_INFO, &onClientInfo, nullptr},
};

}  // namespace

std::span<const MessageRoute> loginRoutes() { return kRoutes; }

// A guest account was made for this server: remembered, then logged in with.
void Controller2::onLogin2(Message& msg) {
  loginScreen()->isLogin2 = true;
  GameCanvas::connect();
  const std::string name = msg.reader().readUTF();
  Rms::saveRMSString(guestRecord(), name);
  Service::gI().setClientType();
  Service::gI().login(name, "", GameMidlet::VERSION, 1);
}

// Reason 1: try again with the remembered account. Reason 0: refused for
// good; the password is forgotten and the login screen shown.
void Controller2::onLoginfail(Message& msg) {
  const int reason = msg.reader().readSByte();
  if (reason == 1) {
    if (GameCanvas::loginScr) GameCanvas::loginScr->isLogin2 = false;
    const std::string acc = Rms::loadRMSString("acc").value_or("");
    const std::string pass = Rms::loadRMSString("pass").value_or("");
    Service::gI().login(acc, pass, GameMidlet::VERSION, 0);
    LoginScr::isLoggingIn = true;
  } else if (reason == 0) {
    AutoLogin::isEnabled = false;
    Rms::saveRMSString("pass", "");
    LoginScr::isContinueToLogin = false;
    LoginScr::isLoggingIn = false;
    LoginScr::timeLogin = 0;
    const auto login = loginScreen();
    if (login->tfPass) login->tfPass->setText("");
    if (GameCanvas::currentScreen != login) login->switchToMe();
    // The login's wait cover goes with it: left up, it would hide the login
    // screen for good while taps still reached the screens under it.
    Char::isLoadingMap = false;
  }
}

// The server makes the next login wait; the login screen counts it down.
void Controller2::onLoginDe(Message& msg) {
  LoginScr::timeLogin = msg.reader().readShort();
  LoginScr::isLoggingIn = false;  // the login screen logs in again after the wait
  LoginScr::lastTimeLogin = LoginScr::currTimeLogin = mSystem::currentTimeMillis();
  GameCanvas::endDlg();
}

// Another server of the list takes over: back to the server list, which
// connects to it and logs in again. An index outside the list falls back to
// the preferred server, or the first.
void Controller2::onAutoServer(Message& msg) {
  ServerListScreen::ipSelect = ServerListScreen::validIndex(msg.reader().readSByte());
  GameCanvas::doResetToLoginScr(GameCanvas::serverScreen);
  Session_ME::gI().close();
  GameCanvas::endDlg();
  ServerListScreen::waitToLogin = true;
  ServerListScreen::tWaitToLogin = 0;  // a delayed login called off may have left its count
}

}  // namespace CLIENT_NS
