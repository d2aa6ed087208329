/*
 * Runs the client's canvas: loads shared pictures and settings, ticks the game, paints it and
 * takes pointer and key input. Input calls leave flags such as isPointerJustRelease and
 * keyPressed, which update() lets the layer on top and then the current screen act on. paint()
 * goes from the screen up through panels, dialogs and popups to the loading page and the switch
 * button. Slots such as currentScreen and currentDialog are copied before a call runs on them,
 * because the call may put something else in the slot.
 */
#include "client/core/GameCanvas.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "app/Management.h"
#include "client/core/Cout.h"
#include "client/core/GameMidlet.h"
#include "client/core/Main.h"
#include "client/core/MotherCanvas.h"
#include "client/core/MyKeyMap.h"
#include "client/core/Res.h"
#include "client/core/Rms.h"
#include "client/core/mSystem.h"
#include "client/text/mResources.h"
#include "client/net/Controller.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/Image.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/InfoMe.h"
#include "client/ui/InputDlg.h"
#include "client/ui/MsgDlg.h"
#include "client/ui/SmallImage.h"
#include "client/ui/TField.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/CrackBallScr.h"
#include "client/world/CreateCharScr.h"
#include "client/world/EffecMn.h"
#include "client/world/Effect2.h"
#include "client/world/GameScr.h"
#include "client/world/Hint.h"
#include "client/world/LoginScr.h"
#include "client/world/ServerListScreen.h"
#include "client/world/ServerScr.h"
#include "client/world/Timer.h"
#include "mod/foundation/Strings.h"
#include "mod/hooks/GameEvents.h"
#include "mod/overlays/Boss.h"
#include "platform/GameError.h"
#include "platform/ScreenKeyboard.h"
#include "platform/Text.h"

namespace CLIENT_NS {
namespace {
using CK = CanvasKey;

// One row of the key table: the codes that share an effect and the one or two canvas indices they
// set. Rows with two indices serve the desktop and the phone layout, or fire and select, with one
// key.
struct KeyRow {
  int codes[4];
  CK::Index first;
  std::optional<CK::Index> second;
  bool movement;  // the movement rule applies
};
// Codes 0 end a row's code list.
constexpr KeyRow kPressTable[] = {
    {{-1, -38, 119, 87}, CK::DESK_UP, CK::PAD_UP, true},
    {{-2, -39, 115, 83}, CK::DESK_DOWN, CK::PAD_DOWN, true},
    {{-3, 97, 65, 0}, CK::DESK_LEFT, CK::PAD_LEFT, true},
    {{-4, 100, 68, 0}, CK::DESK_RIGHT, CK::PAD_RIGHT, true},
    {{-5, 10, 0, 0}, CK::DESK_FIRE, CK::SELECT, true},
    {{106, 74, 0, 0}, CK::DESK_FIRE, CK::PAD_FIRE, false},
    {{-6, -21, 0, 0}, CK::LEFT_SOFT, std::nullopt, false},
    {{-7, -22, 0, 0}, CK::RIGHT_SOFT, std::nullopt, false},
    {{-8, 0, 0, 0}, CK::CLEAR, std::nullopt, false},
    {{MyKeyMap::TAB, 0, 0, 0}, CK::TAB, std::nullopt, false},
    {{113, 0, 0, 0}, CK::Q, std::nullopt, false},
    {{35, 0, 0, 0}, CK::HASH, std::nullopt, false},
    {{42, 0, 0, 0}, CK::STAR, std::nullopt, false},
};

// The first row holding the code wins, so 119 ('w') finds the row of DESK_UP and PAD_UP. As 0 ends
// a list, code 0 itself finds nothing.
const KeyRow* findRow(int code) {
  for (const KeyRow& row : kPressTable) {
    for (int c : row.codes) {
      if (c == 0) break;
      if (c == code) return &row;
    }
  }
  return nullptr;
}

// Character codes from the space up, Delete left out; the special keys are
// negative, line feed (Enter) is 10.
bool isPrintable(int code) { return code >= ' ' && code != 0x7F; }

// The digit keys '0'..'9' set the digit indices.
std::optional<CK::Index> digitIndex(int code) {
  if (code < '0' || code > '9') return std::nullopt;
  // '7' is code 55 and '0' is 48, so the result is index 7, NUM7.
  return static_cast<CK::Index>(CK::NUM0 + static_cast<size_t>(code - '0'));
}

// The movement rule: on the game screen or the ball mini-game, an attacking
// character does not take movement keys.
bool attackingOnGameScreen() {
  // Without a current screen both casts below give null, so the rule is off and the character is
  // not asked for.
  mScreen* screen = GameCanvas::currentScreen.get();
  const bool gameScreen = dynamic_cast<GameScr*>(screen) != nullptr || dynamic_cast<CrackBallScr*>(screen) != nullptr;
  return gameScreen && Char::myCharz()->isAttack;
}

// A character typed since the tick last ran, and whether its key has been
// let go meanwhile: a key pressed and released between two ticks keeps its
// character for the next tick, which then forgets it.
bool asciiUntaken = false;
bool asciiLetGo = false;

// Leaves keyPressed alone, so a key pressed and let go between two ticks is still seen as pressed
// by the next one.
void release(CK::Index i) {
  GameCanvas::keyHold[i] = false;
  GameCanvas::keyReleased[i] = true;
}

// Root folder of the client's resources in the store.
constexpr const char* kRes = "res";

// Removes every ".png" in the path, not just one at the end: "/e/d00.png" becomes "/e/d00". The
// search goes on from the same position, since the erase moved the rest of the text there.
std::string withoutPng(std::string path) {
  for (size_t at = path.find(".png"); at != std::string::npos; at = path.find(".png", at)) path.erase(at, 4);
  return path;
}

std::string zoomFolder(int zoom) { return std::string(kRes) + "/x" + std::to_string(zoom); }

bool isShown(const std::shared_ptr<Panel>& p) { return p && p->isShow; }
// A missing panel or a panel without a chat field counts as not shown.
bool chatShown(const std::shared_ptr<Panel>& p) { return p && p->chatTField && p->chatTField->isShow; }
// A copy of the panel in a slot while it shows, else null.
std::shared_ptr<Panel> shownPanel(const std::shared_ptr<Panel>& slot) { return isShown(slot) ? slot : nullptr; }

// Tests the last pointer position, whether or not the pointer is down. Both edges belong to the
// rectangle, so x = 10 and w = 20 take in 10 to 30.
bool inRect(int x, int y, int w, int h) {
  return GameCanvas::px >= x && GameCanvas::px <= x + w && GameCanvas::py >= y && GameCanvas::py <= y + h;
}

// The shared dialogs; made by initGame, or on first use before it.
MsgDlg& messageDialog() {
  if (!GameCanvas::msgdlg) GameCanvas::msgdlg = std::make_shared<MsgDlg>();
  return *GameCanvas::msgdlg;
}

bool nutLoaded = false;
}  // namespace

GameCanvas::GameCanvas() {
  g = std::make_unique<mGraphics>();
  const int languageVersion = Rms::loadRMSInt("languageVersion");
  // A value of -1 is taken as nothing stored, and the version is just written. For another version
  // the records are cleared first and the version saved after, so that the clearing cannot take it
  // away.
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
  // An older canvas destroyed after a newer one was made must not take the newer one's pointer
  // with it.
  if (instance == this) instance = nullptr;
}

// The size comes first, because the touch layout, the panel width and more are worked out from w
// and h. Without a MotherCanvas the sizes already set are used.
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
    // A width of 300 has touch control with the small layout, 320 has it with the large one. At
    // 200 the small flag is set while isTouchControl is off.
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
  // command() hands this pointer to new commands as their listener, so it is set before the panels
  // and screens below are made.
  instance = this;
  mFont::init();
  // Needs the fonts from mFont::init(); without tahoma_8b the height is just the 8 of padding.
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
    // A state of -1 marks a dust slot as free for startDust().
    dustState = {-1, -1};
  }
  panel = std::make_shared<Panel>();
  panel2.reset();
  imgShuriken = loadImage("/mainImage/myTexture2df.png");

  const int clientType = Rms::loadRMSInt("clienttype");
  // With -1 the built-in client type stays. Any other value below 8 replaces it, while 8 and above
  // is refused and the record is overwritten with the type in use.
  if (clientType != -1) {
    if (clientType < 8) {
      mSystem::clientType = clientType;
    } else {
      Rms::saveRMSInt("clienttype", mSystem::clientType);
    }
  }
  if (mSystem::clientType == mSystem::GOOGLE_PLAY) {
    const auto fake = Rms::loadRMSString("fake");
    // Replaces the picture loaded above, the one paintShukiren() draws its frames from.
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
  // The comparison decides the default of each setting. For a value of -1, taken above as nothing
  // stored, a test with != leaves the setting on and a test with == 1 leaves it off.
  GameScr::isPaintChatVip = Rms::loadRMSInt("serverchat") != 1;
  Char::isPaintAura = Rms::loadRMSInt("isPaintAura") == 1;
  Char::isPaintAura2 = Rms::loadRMSInt("isPaintAura2") == 1;
  Char::isPaintHoPhap = Rms::loadRMSInt("isPaintHoPhap") != 0;
  Char::isPaintWing = Rms::loadRMSInt("isPaintWing") != 0;
  Char::isHideOtherEffects = Rms::loadRMSInt("isHideOtherEffects") == 1;

  Res::init();
  SmallImage::loadBigImage();
  // A screen up to 175 wide gives the panel its whole width; a wider one gives it 176.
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

// Tries the current zoom's folder, then zoom 2, then zoom 1, leaving out the one already tried:
// zoom 3 looks in x3, x2 and x1, zoom 1 in x1 and x2. A GameError is logged and gives null, so
// callers have to expect a missing picture.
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

// Looks in the store at the current zoom, then in the records, then in the store at zoom 1. A
// GameError is not caught here, unlike in loadImage().
std::shared_ptr<Image> GameCanvas::loadImageRMS(const std::string& path) {
  const std::string p = withoutPng(path);
  const int z = mGraphics::zoomLevel;
  if (auto img = Image::createImage(zoomFolder(z) + p)) return img;
  const size_t slash = path.rfind('/');
  // The record's name is cut from the unchanged path and so keeps its ending: "/a/b.png" at zoom 2
  // is looked up as "x2b.png".
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (auto img = Image::fromRecord("x" + std::to_string(z) + name)) return img;
  if (z == 1) return nullptr;
  return Image::createImage(zoomFolder(1) + p);
}

void GameCanvas::resetTrans(mGraphics& gr) {
  // Translations add up, so moving by the negated offset brings the origin back to 0, 0. That
  // comes before the clip, which is then set in canvas coordinates.
  gr.translate(-gr.getTranslateX(), -gr.getTranslateY());
  gr.setClip(0, 0, w, h);
}

// ---- Logic tick ------------------------------------------------------------

void GameCanvas::update() {
  // A GameError thrown in any step is logged and ends this tick only; the steps after it are left
  // out until the next tick.
  try {
    // timeNow is refreshed on every fifth tick, so it can lag behind the clock that the steps
    // below read for themselves.
    if (gameTick % 5 == 0) timeNow = mSystem::currentTimeMillis();
    Res::updateOnScreenDebug();

    const bool chatLine = ChatTextField::gI().isShow || chatShown(panel) || chatShown(panel2);
    if (!chatLine && platform::ScreenKeyboard::visible()) {
      timeOpenKeyBoard += 1;
      // The view is lifted from the sixth tick with the keyboard up, or the eleventh when
      // isWindowsPhone is set. An open chat line keeps the count at 0.
      if (timeOpenKeyBoard > (Main::isWindowsPhone ? 10 : 5)) mGraphics::addYWhenOpenKeyBoard = 94;
    } else {
      mGraphics::addYWhenOpenKeyBoard = 0;
      timeOpenKeyBoard = 0;
    }

    const int64_t now = mSystem::currentTimeMillis();
    // True for a single tick, at least 780 ms after the last time. The next span starts at the
    // tick that fired, so late ticks are not made up for.
    isEff1 = now - timeTickEff1 >= 780;
    if (isEff1) timeTickEff1 = now;
    isEff2 = now - timeTickEff2 >= 7800;
    if (isEff2) timeTickEff2 = now;
    if (taskTick > 0) taskTick -= 1;

    gameTick += 1;
    if (gameTick > 10000) {
      // Looked at once per round of the tick counter, so the exit comes at the first wrap with at
      // least 20001 ms since the last press, not right after that time.
      if (now - lastTimePress >= 20001 && isCurrent(loginScr)) idleExit();
      gameTick = 0;
    }

    if (currentScreen) {
      updateSwitchButton();
      // One layer gets this tick's input, the first that is open in this order: server popup, chat
      // popup, dialog, menu, panels.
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
      // The first panel and the server popup keep keys from the screen. Under a chat popup, a
      // dialog, a menu or a lone second panel the screen still handles them.
      if (!isShown(panel) && !ChatPopup::serverChatPopUp) {
        if (const auto screen = currentScreen) screen->updateKey();
      }
      Hint::update();
    }
    // Popups, panels and the screen have had their turn at the typed character by now. If its key
    // is already up it is forgotten; a held key keeps it until keyReleasedz().
    asciiUntaken = false;
    if (asciiLetGo) {
      asciiLetGo = false;
      keyAsciiPress = 0;
    }
    // Reading paused for the own teleport is resumed by the game screen's
    // tick: on any other screen nothing would resume it.
    if (Controller::isStopReadMessage && !GameScr::isCurrent()) Controller::isStopReadMessage = false;
    Timer::update();
    InfoDlg::update();

    if (resetToLoginScr) {
      // Lowered before the call, so an error inside the reset does not repeat it on every tick. At
      // this point the screen's own tick has already ended.
      resetToLoginScr = false;
      doResetToLoginScr(serverScreen);
    }
    updateConnectionEvents();
    if (LoginScr::loginTimedOut()) onLoginTimeout();

    if (Main::isResume) {
      Main::isResume = false;
      // After a resume the open dialog's left command is carried out as if chosen, provided it has
      // a listener.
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
  if (Management::isConnected(Management::tabTypes[kOtherTabIndex])) {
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
      // In keyMouse and keyTouch 10000 stands for this button; paintSwitchButton() reads both to
      // choose the focused picture.
      mScreen::keyMouse = 10000;
    } else if (mScreen::keyMouse == 10000) {
      mScreen::keyMouse = -1;  // the hover left the button
    }
  }
  if (!isPointerHoldIn(x, mGraphics::addYWhenOpenKeyBoard + 2, 34, 34)) return;
  mScreen::keyTouch = 10000;
  // This runs ahead of the popups, panels and screens in the tick, so they do not take the press
  // on the button as a new one of their own.
  isPointerJustDown = false;
  // The switch waits for the release, and a press that turned into a drag no longer counts as a
  // click.
  if (isPointerClick && isPointerJustRelease) {
    Management::ChangeTab(kOtherTabIndex);
    // Otherwise the layers ticked after this would act on the same release.
    clearAllPointerEvent();
    mScreen::keyTouch = -1;
  }
}

void GameCanvas::updatePanels() {
  // A panel's tick, keys or close may drop the second panel or put another
  // panel in a slot (a row that closes its page, a page that opens a new
  // second panel). Each call runs on a copy, so the panel lives until the
  // call returns, and the slots are read again after every call.
  if (const auto first = shownPanel(panel)) {
    first->update();
    // The panel under a held pointer gets the keys when both panels show; here the first takes
    // them back.
    if (isPointerHoldIn(first->X, first->Y, first->W, first->H)) isFocusPanel2 = false;
  }
  if (const auto second = shownPanel(panel2)) {
    second->update();
    // The update may have closed this panel or put another in the slot, and then it must not take
    // the focus. It also takes the focus when it stands alone.
    if (second == panel2 && second->isShow &&
        (isPointerHoldIn(second->X, second->Y, second->W, second->H) || !isShown(panel))) {
      isFocusPanel2 = true;
    }
  }
  const auto first = shownPanel(panel);
  const auto second = shownPanel(panel2);
  if (first && second) {
    // An open chat line gets the keys whichever panel has the focus, the first panel's before the
    // second's.
    if (chatShown(first)) {
      first->chatTFUpdateKey();
    } else if (chatShown(second)) {
      second->chatTFUpdateKey();
    } else {
      (isFocusPanel2 ? second : first)->updateKey();
    }
  } else if (first || second) {
    const auto p = first ? first : second;
    if (chatShown(p)) {
      p->chatTFUpdateKey();
    } else {
      p->updateKey();
    }
  }
  // A tap on the strip between two docked panels closes the first. With w = 480 and a panel 176
  // wide at X = 0 the strip runs from 176 to 304. It stays open while a combine is unfinished or
  // the panel still has the pointer.
  if (const auto main = shownPanel(panel); main && isPointerJustRelease &&
                                           inRect(main->X + main->W, main->Y, w - 2 * main->W, main->H) &&
                                           main->isDoneCombine && !main->pointerIsDowning) {
    main->hide();
  }
  // A second panel that stands alone closes on a tap anywhere outside it; next to a shown first
  // panel it stays.
  if (const auto other = shownPanel(panel2); other && !isShown(panel) && isPointerJustRelease &&
                                             !inRect(other->X, other->Y, other->W, other->H) &&
                                             !other->pointerIsDowning) {
    other->hide();
  }
}

// ---- Dialogs ---------------------------------------------------------------

std::shared_ptr<Command> GameCanvas::command(const std::string& caption, int action, const std::any& p) {
  // The canvas is the listener, so the action number and p come back to it when the command is
  // performed.
  return std::make_shared<Command>(caption, instance, action, p);
}

void GameCanvas::startOKDlg(const std::string& info) {
  closeKeyBoard();
  // A text handled there opens no dialog, and currentDialog stays as it was.
  if (Boss::HandleZoneOKDlg(info)) return;
  MsgDlg& dlg = messageDialog();
  dlg.setInfo(info, nullptr, command(mResources::OK, ACTION_CLOSE_DIALOG), nullptr);
  currentDialog = msgdlg;
}

// The bool picks this overload and its value is ignored: the result is a waiting dialog with
// Cancel instead of OK.
void GameCanvas::startOKDlg(const std::string& info, bool) { startWaitDlg(info); }

void GameCanvas::startWaitDlg(const std::string& info) {
  closeKeyBoard();
  // One MsgDlg serves all these calls, so a new text replaces the one still on show.
  MsgDlg& dlg = messageDialog();
  dlg.setInfo(info, nullptr, command(mResources::CANCEL, ACTION_CLOSE_DIALOG), nullptr);
  currentDialog = msgdlg;
  dlg.isWait = true;
}

void GameCanvas::startWaitDlg() {
  closeKeyBoard();
  // Opens no dialog: the flag makes paint() cover the canvas with the please-wait page for as long
  // as it is set.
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
  // The middle command has no caption and performs the same action as Yes.
  dlg.setInfo(info, command(mResources::YES, iYes, pYes), command("", iYes, pYes), command(mResources::NO, iNo, pNo));
  dlg.show();
}

void GameCanvas::endDlg() {
  if (inputDlg) {
    // The input dialog is shared, so a shorter limit set for one question must not carry over to
    // the next.
    inputDlg->tfInput->maxTextLenght = 500;
    // The closed dialog's field gives the keyboard up, or Tab would stay a
    // typing key and never switch tabs again.
    if (TField::currentTField == inputDlg->tfInput.get()) inputDlg->tfInput->setFocusWithKb(false);
  }
  currentDialog.reset();
  InfoDlg::hide();
}

void GameCanvas::checkBackButton() {
  // While a chat or server popup is open the back button does nothing.
  if (ChatPopup::serverChatPopUp || ChatPopup::currChatPopup) return;
  startYesNoDlg(mResources::DOYOUWANTEXIT, ACTION_RESTART, {}, ACTION_CLOSE_DIALOG, {});
}

void GameCanvas::closeKeyBoard() {
  // Takes the lift back at once instead of at the next update().
  mGraphics::addYWhenOpenKeyBoard = 0;
  timeOpenKeyBoard = 0;
  Main::closeKeyBoard();
}

// ---- Paint -----------------------------------------------------------------

void GameCanvas::paint(mGraphics&) {
  // Paints with the canvas's own graphics object; the argument is not used.
  mGraphics& gr = *g;
  if (const auto screen = currentScreen) screen->paint(gr);
  resetTrans(gr);
  if (isShown(panel) || isShown(panel2)) {
    // The list holds copies of both pointers, so the panels live through the loop even if a paint
    // changes the slots.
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
    // The current chat popup and the server popup are painted above and would otherwise be drawn
    // twice.
    if (bubble && bubble != ChatPopup::currChatPopup && bubble != ChatPopup::serverChatPopUp) bubble->paint(gr);
  }
  // The page fills the whole canvas and hides what was painted so far. The switch button comes
  // after it, so it can be seen and used while a tab is loading.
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
  // With timeLogin at 12 the text ends in " 12s"; at 0 no countdown is added.
  if (LoginScr::timeLogin > 0) text += " " + std::to_string(LoginScr::timeLogin) + "s";
  if (mFont::tahoma_7b_white) mFont::tahoma_7b_white->drawString(gr, text, w / 2, h / 2, mFont::CENTER);
}

std::string GameCanvas::switchTabCaption() {
  // Tabs are numbered from 1 for the player, so index 1 reads as 2.
  return platform::text::format(Strings::switchTabCaption, {std::to_string(kOtherTabIndex + 1)});
}

void GameCanvas::paintSwitchButton(mGraphics& gr) {
  if (isShown(panel) || isShown(panel2) || ChatTextField::gI().isShow) return;
  if (!nutLoaded) {
    // Set before loading, so a picture that is missing is not looked for again on every paint.
    nutLoaded = true;
    if (!GameScr::imgNut) GameScr::imgNut = loadImage("/mainImage/myTexture2dnut.png");
    if (!GameScr::imgNutF) GameScr::imgNutF = loadImage("/mainImage/myTexture2dnutF.png");
  }
  const bool focus = mScreen::keyTouch == 10000 || mScreen::keyMouse == 10000;
  const int y = mGraphics::addYWhenOpenKeyBoard;
  gr.drawImage(focus ? GameScr::imgNutF : GameScr::imgNut, w - 58, y + 19, mGraphics::HCENTER | mGraphics::VCENTER);
  if (mFont::tahoma_7b_white) {
    mFont::tahoma_7b_white->drawString(gr, switchTabCaption(), w - 58, y + 7, mFont::CENTER);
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
  // The picture is a column of 16 by 16 frames: a frame number of 2 takes the one starting at row
  // 32.
  gr.drawRegion(imgShuriken, 0, Main::f * 16, 16, 16, 0, x, y, mGraphics::HCENTER | mGraphics::VCENTER);
}

// Takes world coordinates and compares them with the camera's view. The 30 extra below let a thing
// be drawn whose anchor lies just under the lower edge.
bool GameCanvas::isPaint(int x, int y) {
  return x >= GameScr::cmx && x <= GameScr::cmx + GameScr::gW && y >= GameScr::cmy &&
         y <= GameScr::cmy + GameScr::gH + 30;
}

bool GameCanvas::startDust(int dir, int x, int y) {
  if (lowGraphic) return false;
  // Each direction has one slot, so a new puff is refused while the last one on that side still
  // runs.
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
    // States 0 to 4 are the five pictures, and the fifth update frees the slot. Slot 0 drifts left
    // and slot 1 right while both rise: a puff started at (100, 200) in slot 0 ends at (96, 196).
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
  // Amounts below -999 give an empty text; from -999 to 999 the number is written as it is.
  if (m < -999) return "";
  if (m < 1000) return std::to_string(m);
  const std::string digits = std::to_string(m);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A dot goes in wherever the digits left are a multiple of three: 1234567 has 6 left at i = 1
    // and 3 at i = 4, giving "1.234.567".
    if (i > 0 && (digits.size() - i) % 3 == 0) out += '.';
    out += digits[i];
  }
  return out;
}

// ---- Pointer ---------------------------------------------------------------

void GameCanvas::pointerPressed(int x, int y) {
  isPointerJustDown = true;
  isPointerDown = true;
  // Each press counts as a click until pointerDragged() sees it move too far.
  isPointerClick = true;
  isPointerJustRelease = false;
  isPointerMove = false;
  lastTimePress = mSystem::currentTimeMillis();
  px = pxFirst = pxLast = x;
  py = pyFirst = pyLast = y;
}

void GameCanvas::pointerDragged(int x, int y) {
  // Measured from pxLast and pyLast, which this method does not move on. After a press at x = 100
  // a drag to 109 is still a click; 110 makes it a move.
  if (std::abs(x - pxLast) > 9 || std::abs(y - pyLast) > 9) {
    isPointerDown = true;
    isPointerClick = false;
    isPointerMove = true;
  }
  px = x;
  py = y;
  // arrPos is a ring of the last four drag positions, so after index 3 comes 0 again.
  curPos = (curPos + 1) % 4;
  arrPos[static_cast<size_t>(curPos)] = Position{x, y};
}

void GameCanvas::pointerReleased(int x, int y) {
  isPointerDown = false;
  // isPointerClick is left as it is, which lets readers of the release tell a tap from the end of
  // a drag.
  isPointerJustRelease = true;
  isPointerMove = false;
  mScreen::keyTouch = -1;
  px = x;
  py = y;
}

// Hovering has its own position, so it does not disturb px and py of the last touch.
void GameCanvas::pointerMouse(int x, int y) {
  pxMouse = x;
  pyMouse = y;
}

void GameCanvas::scrollMouse(int a) {
  pXYScrollMouse = a;
  // Each panel takes the wheel over its own list: the second panel (the mod
  // menu, a second page) docks beside the first.
  for (const auto& p : {panel, panel2}) {
    if (isShown(p)) p->updateScroolMouse(a);
  }
}

void GameCanvas::clearAllPointerEvent() {
  isPointerDown = false;
  isPointerClick = false;
  isPointerJustRelease = false;
  isPointerJustDown = false;
  // The game screen keeps pointer state of its own, which would outlive the flags cleared above.
  if (const auto& scr = GameScr::instance) {
    scr->lastSingleClick = 0;
    scr->isPointerDowning = false;
  }
}

// ---- Keys ------------------------------------------------------------------

void GameCanvas::keyPressedz(int keyCode) {
  lastTimePress = mSystem::currentTimeMillis();
  // Every typed character is kept, punctuation too: the panel's text fields
  // take their characters from here, and "/" or "," belong in a line.
  if (isPrintable(keyCode) || keyCode == 8 || keyCode == 10 || keyCode == 13 || keyCode == 31) {
    keyAsciiPress = keyCode;
    asciiUntaken = true;
    // A new character replaces one not yet taken and cancels the earlier key's release, which
    // would have wiped the new one after the tick.
    asciiLetGo = false;
  }
  mapKeyPress(keyCode);
}

void GameCanvas::keyReleasedz(int keyCode) {
  // If no tick has run since the character was typed, the release is just noted and update()
  // forgets the character after its turn.
  if (asciiUntaken) {
    asciiLetGo = true;
  } else {
    keyAsciiPress = 0;
  }
  mapKeyRelease(keyCode);
}

bool GameCanvas::isTyping() {
  if (ChatTextField::gI().isShow) return true;
  const auto screen = currentScreen;
  return screen && screen->typesIntoField();
}

void GameCanvas::mapKeyPress(int keyCode) {
  // An open dialog takes the key for itself: neither the screen nor the key arrays see it, and the
  // typed character is dropped.
  if (const auto dialog = currentDialog) {
    dialog->keyPress(keyCode);
    keyAsciiPress = 0;
    return;
  }
  if (const auto screen = currentScreen) screen->keyPress(keyCode);
  // Typed into a text, a character is no game key: 's' must not move the
  // focus of the login fields nor 'j' press OK.
  if (isTyping() && isPrintable(keyCode)) return;
  if (const auto digit = digitIndex(keyCode)) {
    CK::press(*digit);
    return;
  }
  // Special keys and line feed get here even while typing, as they are not printable, so Enter
  // still sets DESK_FIRE and SELECT.
  const KeyRow* row = findRow(keyCode);
  if (!row) return;
  // The key is not merely ignored: all held and pressed keys are cleared, so a direction held from
  // before the attack ends too. The row of code -5 and line feed falls under this rule, the one of
  // 'j' does not.
  if (row->movement && attackingOnGameScreen()) {
    clearKeyHold();
    clearKeyPressed();
    return;
  }
  CK::press(row->first);
  if (row->second) CK::press(*row->second);
}

void GameCanvas::mapKeyRelease(int keyCode) {
  // Dialogs and typing are not checked here, unlike for a press, so a key held when a dialog opens
  // is still let go.
  if (const auto digit = digitIndex(keyCode)) {
    release(*digit);
    return;
  }
  const KeyRow* row = findRow(keyCode);
  if (!row) return;
  if (keyCode == MyKeyMap::TAB) {  // its release only lets go of the key
    keyHold[CK::TAB] = false;
    return;
  }
  release(row->first);
  if (row->second) release(*row->second);
}

}  // namespace CLIENT_NS
