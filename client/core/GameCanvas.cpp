#include "client/core/GameCanvas.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/ClientInstance.h"
#include "app/InstanceRegistry.h"
#include "app/Management.h"
#include "client/core/Cout.h"
#include "platform/GameError.h"
#include "client/core/GameMidlet.h"
#include "client/core/Main.h"
#include "client/core/MotherCanvas.h"
#include "client/core/Res.h"
#include "client/core/Rms.h"
#include "client/core/mSystem.h"
#include "client/net/Controller.h"
#include "client/net/Service.h"
#include "client/net/Session_ME.h"
#include "client/net/Session_ME2.h"
#include "client/text/mResources.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/ClanMessage.h"
#include "client/ui/Image.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/InfoMe.h"
#include "client/ui/InputDlg.h"
#include "client/ui/MsgDlg.h"
#include "client/ui/SmallImage.h"
#include "client/ui/TField.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/BackgroudEffect.h"
#include "client/world/Char.h"
#include "client/world/CrackBallScr.h"
#include "client/world/CreateCharScr.h"
#include "client/world/EffecMn.h"
#include "client/world/Effect.h"
#include "client/world/Effect2.h"
#include "client/world/GameScr.h"
#include "client/world/Hint.h"
#include "client/world/Item.h"
#include "client/world/LoginScr.h"
#include "client/world/Npc.h"
#include "client/world/ServerListScreen.h"
#include "client/world/ServerScr.h"
#include "client/world/SoundMn.h"
#include "client/world/SplashScr.h"
#include "client/world/TileMap.h"
#include "client/world/Timer.h"
#include "mod/accounts/AutoLogin.h"
#include "mod/hooks/GameEvents.h"
#include "mod/overlays/Boss.h"
#include "platform/Log.h"
#include "platform/ScreenKeyboard.h"

namespace CLIENT_NS {
namespace {
struct KeyRow {
  int codes[4];
  int first, second;  // indices set; -1 none
  bool movement;      // the movement rule applies
  bool letters;       // letter codes are ignored while the chat line shows
};
// Codes 0 end a row's code list.
constexpr KeyRow kPressTable[] = {
    {{-1, -38, 119, 87}, 21, 2, true, true},
    {{-2, -39, 115, 83}, 22, 8, true, true},
    {{-3, 97, 65, 0}, 23, 4, true, true},
    {{-4, 100, 68, 0}, 24, 6, true, true},
    {{-5, 10, 0, 0}, 25, 15, true, false},
    {{106, 74, 0, 0}, 25, 5, false, true},
    {{-6, -21, 0, 0}, 12, -1, false, false},
    {{-7, -22, 0, 0}, 13, -1, false, false},
    {{-8, 0, 0, 0}, 14, -1, false, false},
    {{-26, 0, 0, 0}, 16, -1, false, false},
    {{113, 0, 0, 0}, 17, -1, false, false},
    {{35, 0, 0, 0}, 11, -1, false, false},
    {{42, 0, 0, 0}, 10, -1, false, false},
};

const KeyRow* findRow(int code) {
  for (const KeyRow& row : kPressTable) {
    for (int c : row.codes) {
      if (c == 0) break;
      if (c == code) return &row;
    }
  }
  return nullptr;
}

bool isLetter(int code) { return (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z'); }

// The movement rule: on the game screen or the ball mini-game, an attacking
// character does not take movement keys.
bool attackingOnGameScreen() {
  mScreen* screen = GameCanvas::currentScreen.get();
  const bool gameScreen = dynamic_cast<GameScr*>(screen) != nullptr || dynamic_cast<CrackBallScr*>(screen) != nullptr;
  return gameScreen && Char::myCharz()->isAttack;
}

void setKey(int i) {
  GameCanvas::keyHold[static_cast<size_t>(i)] = true;
  GameCanvas::keyPressed[static_cast<size_t>(i)] = true;
}

// Root folder of the client's resources in the store.
constexpr const char* kRes = "res";

std::string withoutPng(std::string path) {
  for (size_t at = path.find(".png"); at != std::string::npos; at = path.find(".png", at)) path.erase(at, 4);
  return path;
}

std::string zoomFolder(int zoom) { return std::string(kRes) + "/x" + std::to_string(zoom); }

// Whether screen is set and is the current screen.
template <class S>
bool isCurrent(const std::shared_ptr<S>& screen) {
  return screen && GameCanvas::currentScreen.get() == static_cast<mScreen*>(screen.get());
}

bool isShown(const std::shared_ptr<Panel>& p) { return p && p->isShow; }
bool chatShown(const std::shared_ptr<Panel>& p) { return p && p->chatTField && p->chatTField->isShow; }

bool inRect(int x, int y, int w, int h) {
  return GameCanvas::px >= x && GameCanvas::px <= x + w && GameCanvas::py >= y && GameCanvas::py <= y + h;
}

// The shared dialogs; made by initGame, or on first use before it.
MsgDlg& messageDialog() {
  if (!GameCanvas::msgdlg) GameCanvas::msgdlg = std::make_shared<MsgDlg>();
  return *GameCanvas::msgdlg;
}
InputDlg& inputDialog() {
  if (!GameCanvas::inputDlg) GameCanvas::inputDlg = std::make_shared<InputDlg>();
  return *GameCanvas::inputDlg;
}
std::string inputText() { return GameCanvas::inputDlg ? GameCanvas::inputDlg->tfInput->getText() : std::string(); }

std::shared_ptr<Command> command(const std::string& caption, int action, const std::any& p = {}) {
  return std::make_shared<Command>(caption, GameCanvas::instance, action, p);
}

// Arguments of perform: whole numbers of any width, texts.
std::optional<int> intArg(const std::any& p) {
  if (const auto* v = std::any_cast<int>(&p)) return *v;
  if (const auto* v = std::any_cast<int16_t>(&p)) return *v;
  if (const auto* v = std::any_cast<int8_t>(&p)) return *v;
  if (const auto* v = std::any_cast<int64_t>(&p)) return static_cast<int>(*v);
  return std::nullopt;
}
std::optional<std::string> textArg(const std::any& p) {
  if (const auto* v = std::any_cast<std::string>(&p)) return *v;
  if (const auto* v = std::any_cast<const char*>(&p)) return std::string(*v);
  return std::nullopt;
}

std::string trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = s.find_last_not_of(" \t\r\n");
  return s.substr(first, last - first + 1);
}

// A whole decimal number (sign allowed) filling the text.
std::optional<int> parseNumber(const std::string& text) {
  int value = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  if (begin != end && *begin == '+') ++begin;
  const auto [ptr, ec] = std::from_chars(begin, end, value);
  if (ec != std::errc() || ptr != end || begin == end) return std::nullopt;
  return value;
}

// An empty bubble on the focused NPC, then its menu answer.
void answerNpcMenu(int outer, int inner) {
  const auto npc = Char::myCharz()->npcFocus;
  if (!npc) return;
  ChatPopup::addChatPopup("", 1, npc);
  Service::gI().menu(npc->templateId(), outer, inner);
}

bool nutLoaded = false;
}  // namespace

GameCanvas::GameCanvas() {
  g = std::make_unique<mGraphics>();
  const int languageVersion = Rms::loadRMSInt("languageVersion");
  if (languageVersion == -1) {
    Rms::saveRMSInt("languageVersion", 2);
  } else if (languageVersion != 2) {
    Main::doClearRMS();
    Rms::saveRMSInt("languageVersion", 2);
  }
  clearOldData = Rms::loadRMSInt(GameMidlet::VERSION);
  Main::doClearRMS();
  if (clearOldData != 1) Rms::saveRMSInt(GameMidlet::VERSION, 1);
  initGame();
}

GameCanvas::~GameCanvas() {
  if (instance == this) instance = nullptr;
}

void GameCanvas::initGame() {
  if (MotherCanvas::instance) {
    MotherCanvas::instance->tCanvas = this;
    w = MotherCanvas::instance->getWidthz();
    h = MotherCanvas::instance->getHeightz();
  }
  hw = w / 2;
  hh = h / 2;
  isTouch = true;
  if (Main::isPC) {
    isTouchControl = isTouchControlSmallScreen = isTouchControlLargeScreen = false;
  } else {
    isTouchControl = w >= 240;
    isTouchControlSmallScreen = w <= 319;
    isTouchControlLargeScreen = w >= 320;
  }
  msgdlg = std::make_shared<MsgDlg>();
  if (h <= 160) {
    Paint::hTab = 15;
    mScreen::cmdH = 17;
  }
  GameScr::d = std::max(w, h) + 20;
  instance = this;
  mFont::init();
  mScreen::ITEM_HEIGHT = (mFont::tahoma_8b ? mFont::tahoma_8b->getHeight() : 0) + 8;
  inputDlg = std::make_shared<InputDlg>();
  initPaint();
  if (!lowGraphic) {
    for (size_t i = 0; i < imgDust.size(); ++i) {
      for (size_t j = 0; j < imgDust[i].size(); ++j) {
        imgDust[i][j] = loadImage("/e/d" + std::to_string(i) + std::to_string(j) + ".png");
      }
    }
    dustX = {};
    dustY = {};
    dustState = {-1, -1};
  }
  panel = std::make_shared<Panel>();
  panel2.reset();
  imgShuriken = loadImage("/mainImage/myTexture2df.png");

  const int clientType = Rms::loadRMSInt("clienttype");
  if (clientType != -1) {
    if (clientType < 8) {
      mSystem::clientType = clientType;
    } else {
      Rms::saveRMSInt("clienttype", mSystem::clientType);
    }
  }
  if (mSystem::clientType == mSystem::GOOGLE_PLAY) {
    const auto fake = Rms::loadRMSString("fake");
    if (!fake || fake->empty()) imgShuriken = loadImage("/mainImage/wait.png");
  }

  imgClear = loadImage("/mainImage/myTexture2der.png");
  img12 = loadImage("/mainImage/12+.png");
  for (size_t i = 0; i < imgBorder.size(); ++i) {
    imgBorder[i] = loadImage("/mainImage/myTexture2dbd" + std::to_string(i) + ".png");
  }
  borderConnerW = mGraphics::getImageWidth(imgBorder[0].get());
  borderConnerH = mGraphics::getImageHeight(imgBorder[0].get());
  borderCenterW = mGraphics::getImageWidth(imgBorder[1].get());
  borderCenterH = mGraphics::getImageHeight(imgBorder[1].get());

  const int lowRecord = Rms::loadRMSInt("lowGraphic");
  Panel::graphics = lowRecord;
  lowGraphic = lowRecord == 1;
  GameScr::isPaintChatVip = Rms::loadRMSInt("serverchat") != 1;
  Char::isPaintAura = Rms::loadRMSInt("isPaintAura") == 1;
  Char::isPaintAura2 = Rms::loadRMSInt("isPaintAura2") == 1;
  Char::isPaintHoPhap = Rms::loadRMSInt("isPaintHoPhap") != 0;
  Char::isPaintWing = Rms::loadRMSInt("isPaintWing") != 0;
  Char::isHideOtherEffects = Rms::loadRMSInt("isHideOtherEffects") == 1;

  Res::init();
  SmallImage::loadBigImage();
  Panel::WIDTH_PANEL = w <= 175 ? w : 176;
  InfoMe::loadCharId();

  Command::btn0left = loadImage("/mainImage/btn0left.png");
  Command::btn0mid = loadImage("/mainImage/btn0mid.png");
  Command::btn0right = loadImage("/mainImage/btn0right.png");
  Command::btn1left = loadImage("/mainImage/btn1left.png");
  Command::btn1mid = loadImage("/mainImage/btn1mid.png");
  Command::btn1right = loadImage("/mainImage/btn1right.png");

  serverScreen = std::make_shared<ServerListScreen>();
  for (size_t i = 0; i < imgBlue.size(); ++i) {
    imgBlue[i] = loadImage("/effectdata/blue/" + std::to_string(i) + ".png");
    imgViolet[i] = loadImage("/effectdata/violet/" + std::to_string(i) + ".png");
  }
  ServerListScreen::createDeleteRMS();
  serverScr = std::make_shared<ServerScr>();
}

void GameCanvas::initPaint() { paintz = Paint(); }

std::shared_ptr<Image> GameCanvas::loadImage(const std::string& path) {
  try {
    const std::string p = withoutPng(path);
    const int z = mGraphics::zoomLevel;
    auto img = Image::createImage(zoomFolder(z) + p);
    if (!img && z != 2) img = Image::createImage(zoomFolder(2) + p);
    if (!img && z != 1) img = Image::createImage(zoomFolder(1) + p);
    return img;
  } catch (const GameError& e) {
    Cout::LogError(std::string("Loi GameCanvas.loadImage: ") + e.what());
    return nullptr;
  }
}

std::shared_ptr<Image> GameCanvas::loadImageRMS(const std::string& path) {
  const std::string p = withoutPng(path);
  const int z = mGraphics::zoomLevel;
  if (auto img = Image::createImage(zoomFolder(z) + p)) return img;
  const size_t slash = path.rfind('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (const auto data = Rms::loadRMS("x" + std::to_string(z) + name)) {
    if (auto img = Image::createImage(*data)) return img;
  }
  if (z == 1) return nullptr;
  return Image::createImage(zoomFolder(1) + p);
}

void GameCanvas::resetTrans(mGraphics& gr) {
  gr.translate(-gr.getTranslateX(), -gr.getTranslateY());
  gr.setClip(0, 0, w, h);
}

// ---- Logic tick ------------------------------------------------------------

void GameCanvas::update() {
  try {
    if (gameTick % 5 == 0) timeNow = mSystem::currentTimeMillis();
    Res::updateOnScreenDebug();

    const bool chatLine = ChatTextField::gI().isShow || chatShown(panel) || chatShown(panel2);
    if (!chatLine && platform::ScreenKeyboard::visible()) {
      timeOpenKeyBoard += 1;
      if (timeOpenKeyBoard > (Main::isWindowsPhone ? 10 : 5)) mGraphics::addYWhenOpenKeyBoard = 94;
    } else {
      mGraphics::addYWhenOpenKeyBoard = 0;
      timeOpenKeyBoard = 0;
    }

    const int64_t now = mSystem::currentTimeMillis();
    isEff1 = now - timeTickEff1 >= 780;
    if (isEff1) timeTickEff1 = now;
    isEff2 = now - timeTickEff2 >= 7800;
    if (isEff2) timeTickEff2 = now;
    if (taskTick > 0) taskTick -= 1;

    gameTick += 1;
    if (gameTick > 10000) {
      if (now - lastTimePress >= 20001 && isCurrent(loginScr)) idleExit();
      gameTick = 0;
    }

    if (currentScreen) {
      updateSwitchButton();
      if (const auto popup = ChatPopup::serverChatPopUp) {
        popup->update();
        popup->updateKey();
      } else if (const auto bubble = ChatPopup::currChatPopup) {
        bubble->update();
        bubble->updateKey();
      } else if (const auto dialog = currentDialog) {
        dialog->update();
      } else if (menu.showMenu) {
        menu.updateMenu();
        menu.updateMenuKey();
      } else if (isShown(panel) || isShown(panel2)) {
        updatePanels();
      }
      if (!isLoading) {
        if (const auto screen = currentScreen) screen->update();
      }
      if (!isShown(panel) && !ChatPopup::serverChatPopUp) {
        if (const auto screen = currentScreen) screen->updateKey();
      }
      Hint::update();
    }
    Timer::update();
    InfoDlg::update();

    if (resetToLoginScr) {
      resetToLoginScr = false;
      doResetToLoginScr(serverScreen);
    }
    updateConnectionEvents();

    if (Main::isResume) {
      Main::isResume = false;
      if (const auto dialog = currentDialog) {
        if (const auto left = dialog->left; left && left->actionListener) left->performAction();
      }
    }
  } catch (const GameError& e) {
    Cout::LogError(std::string("Loi GameCanvas.update: ") + e.what());
  }
}

void GameCanvas::idleExit() {
  // Only the client on show leaves, and it never ends the other client's game.
  if (Management::tab != kTab) return;
  ClientInstance* other = InstanceRegistry::get(static_cast<TabType>(kOtherTabIndex));
  if (other && other->isConnected()) {
    GameMidlet::restartGame();
    return;
  }
  GameMidlet::exit();
}

void GameCanvas::updateSwitchButton() {
  if (isShown(panel) || isShown(panel2) || dynamic_cast<GameScr*>(currentScreen.get()) || currentDialog ||
      menu.showMenu) {
    return;
  }
  const int x = w - 75;
  if (Main::isPC) {
    if (isMouseFocus(x, 2, 34, 34)) {
      mScreen::keyMouse = 10000;
    } else if (mScreen::keyMouse == 10000) {
      mScreen::keyMouse = -1;  // the hover left the button
    }
  }
  if (!isPointerHoldIn(x, mGraphics::addYWhenOpenKeyBoard + 2, 34, 34)) return;
  mScreen::keyTouch = 10000;
  isPointerJustDown = false;
  if (isPointerClick && isPointerJustRelease) {
    Management::ChangeTab(kOtherTabIndex);
    clearAllPointerEvent();
    mScreen::keyTouch = -1;
  }
}

void GameCanvas::updatePanels() {
  if (isShown(panel)) {
    panel->update();
    if (isPointerHoldIn(panel->X, panel->Y, panel->W, panel->H)) isFocusPanel2 = false;
  }
  if (isShown(panel2)) {
    panel2->update();
    if (isPointerHoldIn(panel2->X, panel2->Y, panel2->W, panel2->H) || !isShown(panel)) isFocusPanel2 = true;
  }
  const bool one = isShown(panel);
  const bool two = isShown(panel2);
  if (one && two) {
    if (chatShown(panel)) {
      panel->chatTFUpdateKey();
    } else if (chatShown(panel2)) {
      panel2->chatTFUpdateKey();
    } else {
      (isFocusPanel2 ? panel2 : panel)->updateKey();
    }
  } else if (one || two) {
    const auto& p = one ? panel : panel2;
    if (chatShown(p)) {
      p->chatTFUpdateKey();
    } else {
      p->updateKey();
    }
  }
  if (isShown(panel) && isPointerJustRelease && inRect(panel->X + panel->W, panel->Y, w - 2 * panel->W, panel->H) &&
      panel->isDoneCombine) {
    panel->hide();
  }
  if (isShown(panel2) && !isShown(panel) && isPointerJustRelease &&
      !inRect(panel2->X, panel2->Y, panel2->W, panel2->H) && !panel2->pointerIsDowning) {
    panel2->hide();
  }
}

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

// ---- Connection ------------------------------------------------------------

void GameCanvas::connect() {
  platform::Log::info("GameCanvas.connect called! Target: " + GameMidlet::IP + ":" + std::to_string(GameMidlet::PORT) +
                      ", isConnected=" + (Session_ME::gI().isConnected() ? "True" : "False"));
  if (!Session_ME::gI().isConnected()) Session_ME::gI().connect(GameMidlet::IP, GameMidlet::PORT);
}

void GameCanvas::connect2() {
  Res::outz("IP2= " + GameMidlet::IP2 + " PORT 2= " + std::to_string(GameMidlet::PORT2));
  if (!Session_ME2::gI().isConnected()) Session_ME2::gI().connect(GameMidlet::IP2, GameMidlet::PORT2);
}

void GameCanvas::onDisconnected() {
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
  if (SplashScr::instance && currentScreen.get() == SplashScr::instance) {
    retryOverServerList();
    return;
  }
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
  if (loginScr) {
    resetToLoginScr = true;
  } else {
    loginScr = std::make_shared<LoginScr>();
  }
  const int i = ServerListScreen::ipSelect;
  if (i >= 0 && static_cast<size_t>(i) < ServerListScreen::nameServer.size()) {
    LoginScr::serverName = ServerListScreen::nameServer[static_cast<size_t>(i)];
  }
  if (!isCurrent(serverScreen)) {
    startOK(mResources::lost_connection + LoginScr::serverName, 888395, {});
  } else {
    endDlg();
  }
  Char::isLoadingMap = false;
  if (Controller::isMain) ServerListScreen::testConnect = 0;
  mSystem::endKey();
}

// A failed first connection from the splash: the next server of the list not
// tried yet. The tried marks survive the reload of the list, so every listed
// server is tried once before the restart message. The reload only parses:
// the choice of a full load would connect to the stored server first and
// leave the untried one unconnected.
void GameCanvas::retryOverServerList() {
  using SL = ServerListScreen;
  std::vector<std::pair<std::string, int>> tried;
  for (size_t i = 0; i < SL::hasConnected.size() && i < SL::address.size() && i < SL::port.size(); ++i) {
    if (SL::hasConnected[i]) tried.emplace_back(SL::address[i], SL::port[i]);
  }
  SL::parseServerList(SL::linkDefault);
  const size_t n = std::min(SL::address.size(), SL::port.size());
  SL::hasConnected.resize(SL::address.size(), false);
  for (size_t i = 0; i < n; ++i) {
    if (std::find(tried.begin(), tried.end(), std::pair{SL::address[i], static_cast<int>(SL::port[i])}) != tried.end()) {
      SL::hasConnected[i] = true;
    }
  }
  for (size_t i = 0; i < n; ++i) {
    if (SL::hasConnected[i]) continue;
    SL::hasConnected[i] = true;
    SL::ipSelect = static_cast<int>(i);
    GameMidlet::IP = SL::address[i];
    GameMidlet::PORT = SL::port[i];
    Rms::saveRMSInt("svselect", SL::ipSelect);
    connect();
    return;
  }
  startOK(mResources::pls_restart_game_error, ACTION_RESTART, {});
}

void GameCanvas::doResetToLoginScr(const std::shared_ptr<mScreen>& screen) {
  try {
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

// ---- Dialogs ---------------------------------------------------------------

void GameCanvas::startOKDlg(const std::string& info) {
  closeKeyBoard();
  if (Boss::HandleZoneOKDlg(info)) return;
  MsgDlg& dlg = messageDialog();
  dlg.setInfo(info, nullptr, command(mResources::OK, ACTION_CLOSE_DIALOG), nullptr);
  currentDialog = msgdlg;
}

void GameCanvas::startOKDlg(const std::string& info, bool) { startWaitDlg(info); }

void GameCanvas::startWaitDlg(const std::string& info) {
  closeKeyBoard();
  MsgDlg& dlg = messageDialog();
  dlg.setInfo(info, nullptr, command(mResources::CANCEL, ACTION_CLOSE_DIALOG), nullptr);
  currentDialog = msgdlg;
  dlg.isWait = true;
}

void GameCanvas::startWaitDlg() {
  closeKeyBoard();
  Char::isLoadingMap = true;
}

void GameCanvas::startOK(const std::string& info, int actionID, const std::any& p) {
  closeKeyBoard();
  MsgDlg& dlg = messageDialog();
  dlg.setInfo(info, nullptr, command(mResources::OK, actionID, p), nullptr);
  dlg.show();
}

void GameCanvas::startYesNoDlg(const std::string& info, std::shared_ptr<Command> cmdYes,
                               std::shared_ptr<Command> cmdNo) {
  closeKeyBoard();
  MsgDlg& dlg = messageDialog();
  dlg.setInfo(info, std::move(cmdYes), nullptr, std::move(cmdNo));
  dlg.show();
}

void GameCanvas::startYesNoDlg(const std::string& info, int iYes, const std::any& pYes, int iNo, const std::any& pNo) {
  closeKeyBoard();
  MsgDlg& dlg = messageDialog();
  dlg.setInfo(info, command(mResources::YES, iYes, pYes), command("", iYes, pYes), command(mResources::NO, iNo, pNo));
  dlg.show();
}

void GameCanvas::endDlg() {
  if (inputDlg) inputDlg->tfInput->maxTextLenght = 500;
  currentDialog.reset();
  InfoDlg::hide();
}

void GameCanvas::checkBackButton() {
  if (ChatPopup::serverChatPopUp || ChatPopup::currChatPopup) return;
  startYesNoDlg(mResources::DOYOUWANTEXIT, ACTION_RESTART, {}, ACTION_CLOSE_DIALOG, {});
}

void GameCanvas::closeKeyBoard() {
  mGraphics::addYWhenOpenKeyBoard = 0;
  timeOpenKeyBoard = 0;
  Main::closeKeyBoard();
}

// ---- Paint -----------------------------------------------------------------

void GameCanvas::paint(mGraphics&) {
  mGraphics& gr = *g;
  if (const auto screen = currentScreen) screen->paint(gr);
  resetTrans(gr);
  if (isShown(panel) || isShown(panel2)) {
    for (const auto& p : {panel, panel2}) {
      if (!isShown(p)) continue;
      p->paint(gr);
      if (chatShown(p)) p->chatTField->paint(gr);
    }
  }
  Res::paintOnScreenDebug(gr);
  InfoDlg::paint(gr);
  if (const auto dialog = currentDialog) {
    dialog->paint(gr);
  } else if (menu.showMenu) {
    menu.paintMenu(gr);
  }
  if (GameScr::info1) GameScr::info1->paint(gr);
  if (GameScr::info2) GameScr::info2->paint(gr);
  if (GameScr::instance && GameScr::instance->popUpYesNo) GameScr::instance->popUpYesNo->paint(gr);
  if (const auto bubble = ChatPopup::currChatPopup) bubble->paint(gr);
  Hint::paint(gr);
  if (const auto popup = ChatPopup::serverChatPopUp) popup->paint(gr);
  // elementAt hands out a copy and checks the index, so a paint may change the list.
  for (int i = 0; i < Effect2::vEffect2.size(); ++i) {
    const auto bubble = std::dynamic_pointer_cast<ChatPopup>(Effect2::vEffect2.elementAt(i));
    if (bubble && bubble != ChatPopup::currChatPopup && bubble != ChatPopup::serverChatPopUp) bubble->paint(gr);
  }
  if (Char::isLoadingMap || LoginScr::isContinueToLogin || ServerListScreen::waitToLogin || ServerListScreen::isWait) {
    paintChangeMap(gr);
  }
  resetTrans(gr);
  EffecMn::paintLayer4(gr);
  paintSwitchButton(gr);
  paintAgeBadge(gr);
  GameEvents::OnPaintGameCanvas(gr);
}

void GameCanvas::paintChangeMap(mGraphics& gr) {
  gr.setColor(0);
  gr.fillRect(0, 0, w, h);
  if (LoginScr::imgTitle) gr.drawImage(LoginScr::imgTitle, w / 2, h / 2 - 24, mGraphics::BOTTOM | mGraphics::HCENTER);
  paintShukiren(w / 2, h / 2 + 24, gr);
  std::string text = mResources::PLEASEWAIT;
  if (LoginScr::timeLogin > 0) text += " " + std::to_string(LoginScr::timeLogin) + "s";
  if (mFont::tahoma_7b_white) mFont::tahoma_7b_white->drawString(gr, text, w / 2, h / 2, mFont::CENTER);
}

void GameCanvas::paintSwitchButton(mGraphics& gr) {
  if (isShown(panel) || isShown(panel2) || ChatTextField::gI().isShow) return;
  if (!nutLoaded) {
    nutLoaded = true;
    if (!GameScr::imgNut) GameScr::imgNut = loadImage("/mainImage/myTexture2dnut.png");
    if (!GameScr::imgNutF) GameScr::imgNutF = loadImage("/mainImage/myTexture2dnutF.png");
  }
  const bool focus = mScreen::keyTouch == 10000 || mScreen::keyMouse == 10000;
  const int y = mGraphics::addYWhenOpenKeyBoard;
  gr.drawImage(focus ? GameScr::imgNutF : GameScr::imgNut, w - 58, y + 19, mGraphics::HCENTER | mGraphics::VCENTER);
  if (mFont::tahoma_7b_white) {
    mFont::tahoma_7b_white->drawString(gr, std::string(kSwitchTabCaption), w - 58, y + 7, mFont::CENTER);
  }
}

void GameCanvas::paintAgeBadge(mGraphics& gr) {
  if (mResources::language != 0 || !open3Hour || isLoading || Char::isLoadingMap) return;
  if (isCurrent(loginScr) || isCurrent(serverScreen) || isCurrent(serverScr)) {
    gr.drawImage(img12, 5, 5, mGraphics::TOP | mGraphics::LEFT);
  } else if (dynamic_cast<CreateCharScr*>(currentScreen.get())) {
    gr.drawImage(img12, 5, 20, mGraphics::TOP | mGraphics::LEFT);
  }
}

void GameCanvas::paintShukiren(int x, int y, mGraphics& gr) {
  gr.drawRegion(imgShuriken, 0, Main::f * 16, 16, 16, 0, x, y, mGraphics::HCENTER | mGraphics::VCENTER);
}

bool GameCanvas::isPaint(int x, int y) {
  return x >= GameScr::cmx && x <= GameScr::cmx + GameScr::gW && y >= GameScr::cmy &&
         y <= GameScr::cmy + GameScr::gH + 30;
}

bool GameCanvas::startDust(int dir, int x, int y) {
  if (lowGraphic) return false;
  const size_t i = dir == 1 ? 0 : 1;
  if (dustState[i] != -1) return false;
  dustState[i] = 0;
  dustX[i] = x;
  dustY[i] = y;
  return true;
}

void GameCanvas::updateDust() {
  for (size_t i = 0; i < dustState.size(); ++i) {
    if (dustState[i] == -1) continue;
    dustState[i] += 1;
    if (dustState[i] > 4) {
      dustState[i] = -1;
      continue;
    }
    dustX[i] += i == 0 ? -1 : 1;
    dustY[i] -= 1;
  }
}

void GameCanvas::paintDust(mGraphics& gr) {
  for (size_t i = 0; i < dustState.size(); ++i) {
    const int s = dustState[i];
    if (s == -1 || !isPaint(dustX[i], dustY[i])) continue;
    gr.drawImage(imgDust[i][static_cast<size_t>(s)], dustX[i], dustY[i], mGraphics::HCENTER | mGraphics::VCENTER);
  }
}

std::string GameCanvas::getMoneys(int64_t m) {
  if (m < -999) return "";
  if (m < 1000) return std::to_string(m);
  const std::string digits = std::to_string(m);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += '.';
    out += digits[i];
  }
  return out;
}

// ---- Pointer ---------------------------------------------------------------

void GameCanvas::pointerPressed(int x, int y) {
  isPointerJustDown = true;
  isPointerDown = true;
  isPointerClick = true;
  isPointerJustRelease = false;
  isPointerMove = false;
  lastTimePress = mSystem::currentTimeMillis();
  px = pxFirst = pxLast = x;
  py = pyFirst = pyLast = y;
}

void GameCanvas::pointerDragged(int x, int y) {
  if (std::abs(x - pxLast) > 9 || std::abs(y - pyLast) > 9) {
    isPointerDown = true;
    isPointerClick = false;
    isPointerMove = true;
  }
  px = x;
  py = y;
  curPos = (curPos + 1) % 4;
  arrPos[static_cast<size_t>(curPos)] = Position{x, y};
}

void GameCanvas::pointerReleased(int x, int y) {
  isPointerDown = false;
  isPointerJustRelease = true;
  isPointerMove = false;
  mScreen::keyTouch = -1;
  px = x;
  py = y;
}

void GameCanvas::pointerMouse(int x, int y) {
  pxMouse = x;
  pyMouse = y;
}

void GameCanvas::scrollMouse(int a) {
  pXYScrollMouse = a;
  if (isShown(panel)) panel->updateScroolMouse(a);
}

void GameCanvas::clearAllPointerEvent() {
  isPointerDown = false;
  isPointerClick = false;
  isPointerJustRelease = false;
  isPointerJustDown = false;
  if (const auto& scr = GameScr::instance) {
    scr->lastSingleClick = 0;
    scr->isPointerDowning = false;
  }
}

// ---- Keys ------------------------------------------------------------------

void GameCanvas::keyPressedz(int keyCode) {
  lastTimePress = mSystem::currentTimeMillis();
  if ((keyCode >= 48 && keyCode <= 57) || (keyCode >= 65 && keyCode <= 122) || keyCode == 8 || keyCode == 10 ||
      keyCode == 13 || keyCode == 31 || keyCode == 32) {
    keyAsciiPress = keyCode;
  }
  mapKeyPress(keyCode);
}

void GameCanvas::keyReleasedz(int keyCode) {
  keyAsciiPress = 0;
  mapKeyRelease(keyCode);
}

void GameCanvas::mapKeyPress(int keyCode) {
  if (const auto dialog = currentDialog) {
    dialog->keyPress(keyCode);
    keyAsciiPress = 0;
    return;
  }
  if (const auto screen = currentScreen) screen->keyPress(keyCode);
  const bool chatLine = ChatTextField::gI().isShow;
  if (keyCode >= '0' && keyCode <= '9') {
    if (!chatLine) setKey(keyCode - '0');
    return;
  }
  const KeyRow* row = findRow(keyCode);
  if (!row) return;
  if (row->letters && chatLine && isLetter(keyCode)) return;
  if (row->movement && attackingOnGameScreen()) {
    clearKeyHold();
    clearKeyPressed();
    return;
  }
  setKey(row->first);
  if (row->second >= 0) setKey(row->second);
}

void GameCanvas::mapKeyRelease(int keyCode) {
  if (keyCode >= '0' && keyCode <= '9') {
    keyHold[static_cast<size_t>(keyCode - '0')] = false;
    keyReleased[static_cast<size_t>(keyCode - '0')] = true;
    return;
  }
  const KeyRow* row = findRow(keyCode);
  if (!row) return;
  if (keyCode == -26) {
    keyHold[16] = false;
    return;
  }
  for (int i : {row->first, row->second}) {
    if (i < 0) continue;
    keyHold[static_cast<size_t>(i)] = false;
    keyReleased[static_cast<size_t>(i)] = true;
  }
}

// ---- Actions ---------------------------------------------------------------

void GameCanvas::perform(int idAction, const std::any& p) {
  switch (idAction) {
    case 999:
      mSystem::closeBanner();
      endDlg();
      break;
    case 8881:
      // Only a web address reaches the browser (the platform refuses others).
      if (const auto url = textArg(p)) GameMidlet::platformRequest(*url);
      endDlg();
      break;
    case ACTION_CLOSE_DIALOG:
      InfoDlg::hide();
      endDlg();
      break;
    case 8884:
      endDlg();
      if (!loginScr) loginScr = std::make_shared<LoginScr>();
      loginScr->switchToMe();
      break;
    case ACTION_RESTART:
      endDlg();
      GameMidlet::restartGame();
      break;
    case 8886:
      endDlg();
      if (const auto name = textArg(p)) Service::gI().addFriend(*name);
      break;
    case 8887:
      endDlg();
      if (const auto id = intArg(p)) Service::gI().addPartyAccept(*id);
      break;
    case 8888:
      if (const auto id = intArg(p)) Service::gI().addPartyCancel(*id);
      endDlg();
      break;
    case 8889:
      endDlg();
      if (const auto text = textArg(p)) Service::gI().acceptPleaseParty(*text);
      break;
    case 9000:
      endDlg();
      SplashScr::imgLogo.reset();
      SmallImage::loadBigRMS();
      mSystem::gcc();
      ServerListScreen::bigOk = true;
      ServerListScreen::loadScreen = true;
      GameScr::gI().loadGameScr();
      if (!isCurrent(loginScr) && serverScreen) serverScreen->switchToMe2();
      break;
    case 9999:
      endDlg();
      connect();
      Service::gI().setClientType();
      if (!loginScr) loginScr = std::make_shared<LoginScr>();
      loginScr->doLogin();
      break;
    case 88810:
      endDlg();
      if (const auto id = intArg(p)) Service::gI().acceptInviteTrade(*id);
      break;
    case 88811:
      endDlg();
      Service::gI().cancelInviteTrade();
      break;
    case 88814:
      endDlg();
      if (const auto* items = std::any_cast<std::vector<std::shared_ptr<Item>>>(&p)) {
        Service::gI().crystalCollectLock(*items);
      }
      break;
    case 88817:
    case 88822:
      answerNpcMenu(menu.menuSelectedItem, 0);
      break;
    case 88818:
      if (const auto id = intArg(p)) Service::gI().textBoxId(*id, inputText());
      endDlg();
      break;
    case 88819:
      if (const auto id = intArg(p)) Service::gI().menuId(*id);
      break;
    case 88820: {
      const auto* items = std::any_cast<std::vector<std::string>>(&p);
      if (!items || !Char::myCharz()->npcFocus) break;
      if (items->size() < 2) {
        answerNpcMenu(menu.menuSelectedItem, 0);
        break;
      }
      MyVector<std::shared_ptr<Command>> entries;
      for (size_t i = 1; i < items->size(); ++i) entries.addElement(command((*items)[i], 88821, menu.menuSelectedItem));
      menu.startAt(entries, 3);
      break;
    }
    case 88821:
      if (const auto outer = intArg(p)) answerNpcMenu(*outer, menu.menuSelectedItem);
      break;
    case 88823: startOKDlg(mResources::SENTMSG); break;
    case 88824: startOKDlg(mResources::NOSENDMSG); break;
    case 88825: startOKDlg(mResources::sendMsgSuccess, false); break;
    case 88826: startOKDlg(mResources::cannotSendMsg, false); break;
    case 88827: startOKDlg(mResources::sendGuessMsgSuccess); break;
    case 88828: startOKDlg(mResources::sendMsgFail); break;
    case 88829:
      if (const std::string text = inputText(); !text.empty()) {
        if (const auto id = intArg(p)) Service::gI().changeName(text, *id);
        InfoDlg::showWait();
      }
      break;
    case 88836: {
      InputDlg& dlg = inputDialog();
      dlg.show(mResources::INPUT_PRIVATE_PASS, command(mResources::ACCEPT, 888361), TField::INPUT_TYPE_NUMERIC);
      // After show, which resets the limit of the field.
      dlg.tfInput->setMaxTextLenght(6);
      break;
    }
    case 88837: {
      const std::string text = trim(inputText());
      endDlg();
      if (const auto pass = parseNumber(text)) Service::gI().openLockAccProtect(*pass);
      break;
    }
    case 88839: {
      const std::string text = inputText();
      endDlg();
      if (text.size() < 6) {
        startOKDlg(mResources::ALERT_PRIVATE_PASS_1);
      } else {
        startYesNoDlg(mResources::cancelAccountProtection, 888391, text, ACTION_CLOSE_DIALOG, {});
      }
      break;
    }
    case 101023: Main::numberQuit = 0; break;
    case 101024: Res::outz("output 101024"); break;
    case 101025: Res::outz("output 101025"); break;
    case 888361: {
      const std::string text = inputText();
      endDlg();
      if (text.size() < 6) {
        startOKDlg(mResources::ALERT_PRIVATE_PASS_1);
      } else if (const auto pass = parseNumber(text)) {
        Service::gI().activeAccProtect(*pass);
      } else {
        startOKDlg(mResources::ALERT_PRIVATE_PASS_2);
      }
      break;
    }
    case 888391:
      endDlg();
      if (const auto code = textArg(p)) {
        if (const auto pass = parseNumber(*code)) Service::gI().clearAccProtect(*pass);
      }
      break;
    case 888392: Service::gI().menu(4, menu.menuSelectedItem, 0); break;
    case 888393:
      if (!loginScr) loginScr = std::make_shared<LoginScr>();
      loginScr->doLogin();
      Main::closeKeyBoard();
      break;
    case 888394:
    case 888395:
    case 888396: endDlg(); break;
    default: break;
  }
}

}  // namespace CLIENT_NS
