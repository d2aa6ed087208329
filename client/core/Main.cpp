/*
 * Drives the client from its host's callbacks: start-up, ticks, input events, painting, pause and
 * quit. start sets the platform mode and the window; the tenth fixedUpdate builds the graphics and
 * the midlet, and onGui returns at once before that. From then on fixedUpdate advances the canvas,
 * while onGui feeds it pointer and key events, updates both sessions and paints. Keys take two
 * paths: update polls them into the keyHold and keyPressed flags, and checkKeys hands key events
 * on as codes. isPC, set through ApplyPlatformMode, decides on polling, mouse input and the way of
 * quitting.
 */
#include "client/core/Main.h"

#include <pthread.h>

#include <cmath>
#include <string_view>

#include "app/Management.h"
#include "client/core/GameCanvas.h"
#include "client/core/GameMidlet.h"
#include "client/core/Key.h"
#include "client/core/MotherCanvas.h"
#include "client/core/MyKeyMap.h"
#include "client/core/Rms.h"
#include "client/core/ScaleGUI.h"
#include "client/core/mSystem.h"
#include "client/core/mScreen.h"
#include "client/net/Controller.h"
#include "client/net/DataInputStream.h"
#include "client/net/Net.h"
#include "client/net/Session_ME.h"
#include "client/net/Session_ME2.h"
#include "client/ui/Image.h"
#include "client/ui/InfoMe.h"
#include "client/ui/Menu.h"
#include "client/ui/Paint.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/PopUp.h"
#include "client/ui/TField.h"
#include "client/ui/mGraphics.h"
#include "client/world/GameScr.h"
#include "client/world/SMS.h"
#include "client/world/Sound.h"
#include "client/world/SoundMn.h"
#include "client/world/TileMap.h"
#include "mod/foundation/WorkerThreads.h"
#include "mod/hooks/GameEvents.h"
#include "platform/Application.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/ScreenKeyboard.h"
#include "platform/Time.h"

namespace CLIENT_NS {

std::unique_ptr<mGraphics> Main::g;
std::unique_ptr<GameMidlet> Main::midlet;

namespace {
using platform::Input::getKey;
using platform::Input::getKeyDown;
using K = platform::KeyCode;

// Limits input and painting to the selected tab; the fixed ticks and the session updates do not
// ask for it.
bool isActive() { return Management::tab == kTab; }

std::string currentThreadName() {
  char name[32] = {};
  // An unreadable name gives an empty string, which start treats like any name other than "Main".
  if (pthread_getname_np(pthread_self(), name, sizeof name) != 0) return {};
  return name;
}

// Records kept when a zoom change clears the rest: the remembered login, the
// guest accounts, the chosen server, the zoom choice and the window size.
bool keptOnZoomChange(std::string_view key) {
  static constexpr std::string_view kept[] = {"acc",         "pass",
                                              "check",       "svselect",
                                              "custom_zoom", "custom_zoom_mobile",
                                              "levelScreenKN"};
  for (auto k : kept) {
    if (key == k) return true;
  }
  return Rms::isGuestRecord(key);
}
}  // namespace

Main::~Main() {
  // A duplicate that awake destroyed must not clear the pointer to the instance still in use.
  if (main == this) main = nullptr;
}

void Main::awake() {
  // main is set in setsizeChange, not here, so this finds an instance that has already built its
  // client.
  if (main != nullptr) {
    Management::tab = kTab;
    destroy();
    return;
  }
  dontDestroyOnLoad();
}

void Main::start() {
  platform::Application::setRunInBackground(true);
  Management::tab = kTab;
  Management::UpdateActiveAudioListener();
  // A repeated start still selects the tab and the audio listener, but sets nothing else up again.
  if (started) return;
  if (currentThreadName() != "Main") pthread_setname_np(pthread_self(), "Main");  // failure ignored
  // Read back rather than assumed to be "Main", because setting the name may have failed.
  mainThreadName = currentThreadName();
  mSystem::markMainThread();
  isPC = DetermineIsPC();
  ApplyPlatformMode(isPC, false);
  GameCanvas::isTouch = true;
  started = true;
  // Desktop build: the stored window-size choice.
  level = Rms::loadRMSInt("levelScreenKN");
  if (level == 1) {
    platform::Screen::setResolution(720, 320, false);
  } else {
    platform::Screen::setResolution(1024, 600, false);
  }
  // The sessions report to the one dispatcher from here on: the start hook
  // may connect before the midlet exists, and that connection's events wait
  // in the dispatcher's queue for the canvas's first tick.
  Session_ME::gI().setHandler(Controller::gI());
  Session_ME2::gI().setHandler(Controller::gI());
  Session_ME2::isMainSession = false;
  GameEvents::OnGameStart();
  GameEvents::OnMainStart();
}

void Main::update() {
  GameEvents::OnUpdateMain();
  if (isActive()) {
    const bool f1 = getKeyDown(K::F1);
    // Tab is left to the text field while the player types; F1 switches at any time.
    const bool tab = getKeyDown(K::Tab) && !GameCanvas::isTyping() && TField::currentTField == nullptr;
    if (f1 || tab) {
      Management::ToggleTab();
      // Returning here keeps the press that switched tabs from being polled as game input too.
      return;
    }
    pollKeys();
  } else {
    // Drops keys that were down when the tab lost its turn, so the character does not go on
    // walking unattended.
    GameCanvas::clearKeyHold();
    GameCanvas::clearKeyPressed();
  }
}

void Main::pollKeys() {
  // Open menus, the panel and text entry get their keys from checkKeys; polling as well would move
  // the character behind them.
  if (!isPC || !GameMidlet::gameCanvas || GameCanvas::isTyping() || GameCanvas::menu.showMenu ||
      (GameCanvas::panel && GameCanvas::panel->isShow) || TField::currentTField != nullptr) {
    return;
  }
  auto& held = GameCanvas::keyHold;
  auto& pressed = GameCanvas::keyPressed;
  struct Dir {
    K letter, arrow;
    CanvasKey::Index phone, desk;
  };
  static constexpr Dir dirs[] = {{K::A, K::LeftArrow, CanvasKey::PAD_LEFT, CanvasKey::DESK_LEFT},
                                 {K::D, K::RightArrow, CanvasKey::PAD_RIGHT, CanvasKey::DESK_RIGHT},
                                 {K::W, K::UpArrow, CanvasKey::PAD_UP, CanvasKey::DESK_UP},
                                 {K::S, K::DownArrow, CanvasKey::PAD_DOWN, CanvasKey::DESK_DOWN}};
  for (const Dir& d : dirs) {
    const bool down = getKey(d.letter) || getKey(d.arrow);
    // Written on every poll, true or false, so letting go of the key ends the hold. Each direction
    // sets a pad and a desk flag, for readers of either layout.
    held[d.phone] = down;
    held[d.desk] = down;
    if (getKeyDown(d.letter) || getKeyDown(d.arrow)) {
      // Set on the press but not cleared here, so the flag lasts until the code that uses it
      // clears it.
      pressed[d.phone] = true;
      pressed[d.desk] = true;
    }
  }
  if (getKeyDown(K::J) || getKeyDown(K::Return) || getKeyDown(K::KeypadEnter) || getKeyDown(K::Space)) {
    pressed[CanvasKey::PAD_FIRE] = true;
    pressed[CanvasKey::DESK_FIRE] = true;
  }
  // With Shift a top-row digit types its symbol ('#' picks up): no digit.
  const bool shift = getKey(K::LeftShift) || getKey(K::RightShift);
  for (int digit = 0; digit <= 9; ++digit) {
    const auto top = static_cast<K>(static_cast<int>(K::Alpha0) + digit);
    const auto pad = static_cast<K>(static_cast<int>(K::Keypad0) + digit);
    // Shift blocks the top row only; a keypad digit still counts with Shift down.
    if ((getKeyDown(top) && !shift) || getKeyDown(pad)) {
      pressed[CanvasKey::NUM0 + static_cast<size_t>(digit)] = true;
      // The character code, not the number: digit 7 stores 55.
      GameCanvas::keyAsciiPress = '0' + digit;
    }
  }
}

void Main::fixedUpdate() {
  Rms::update();
  Sound::update();
  count += 1;
  // The first nine calls only update records and sound. The tenth enters, runs setsizeChange for
  // real, and later calls find isRun set.
  if (count >= 10) {
    setsizeChange();
    checkScreenChange();
    if (GameMidlet::gameCanvas) GameMidlet::gameCanvas->update();
    Image::update();
    DataInputStream::update();
    SMS::update();
    Net::update();
    f += 1;
    // f runs through 0 to 8 and starts again, one step per tick.
    if (f >= 9) f = 0;
  }
  GameEvents::OnFixedUpdateMain();
}

void Main::setsizeChange() {
  // Everything below is done once; a second pass would replace the midlet and its canvases in the
  // middle of play.
  if (isRun) return;
  platform::Screen::setOrientation(platform::Screen::Orientation::LandscapeLeft);
  platform::Application::setRunInBackground(true);
  Management::tab = kTab;
  platform::Time::setTargetFrameRate(60);
  platform::Time::setVSyncCount(0);
  if (main == nullptr) main = this;
  isRun = true;
  ScaleGUI::initScaleGUI();
  // This build runs on desktops: windowed, desktop client type. The
  // screen-change check right after re-applies DetermineIsPC's mode.
  ApplyPlatformMode(true, false);
  GameCanvas::isTouch = true;
  typeClient = 4;
  g = std::make_unique<mGraphics>();
  midlet = std::make_unique<GameMidlet>();
  TileMap::loadBg();
  Paint::loadbg();
  PopUp::loadBg();
  GameScr::loadBg();
  Panel::loadBg();
  Menu::loadBg();
  InfoMe::loadCharId();
  Key::mapKeyPC();
  SoundMn::gI().loadSound(TileMap::mapID);
  g->CreateLineMaterial();
}

void Main::checkScreenChange() {
  const int w = platform::Screen::width();
  const int h = platform::Screen::height();
  // The zoom level is compared as well, since the canvas sizes depend on it even when the window
  // stays the same.
  if (w == lastScreenWidth && h == lastScreenHeight && mGraphics::zoomLevel == lastZoomLevel) return;
  ScaleGUI::initScaleGUI();
  ApplyPlatformMode(DetermineIsPC(), false);
  lastScreenWidth = w;
  lastScreenHeight = h;
  // Read after ApplyPlatformMode, which calls checkZoomLevel: a level changed there is not taken
  // for a new change on the next tick.
  lastZoomLevel = mGraphics::zoomLevel;
}

bool Main::DetermineIsPC() { return !platform::Application::forceTouch(); }

void Main::ApplyPlatformMode(bool pcMode, bool showNotify) {
  isPC = pcMode;
  const int analog = pcMode ? 0 : 1;
  // Saved only when the value changes, so the calls made on each resize do not write the record
  // again.
  if (GameScr::isAnalog != analog) {
    GameScr::isAnalog = analog;
    Rms::saveRMSInt("analog", analog);
  }
  // The first calls come before the midlet has made the canvases; they set the mode and skip all
  // sizes.
  if (MotherCanvas::instance) {
    MotherCanvas& mc = *MotherCanvas::instance;
    mc.checkZoomLevel(platform::Screen::width(), platform::Screen::height());
    if (GameMidlet::gameCanvas) {
      GameCanvas::w = mc.getWidthz();
      GameCanvas::h = mc.getHeightz();
      GameCanvas::hw = GameCanvas::w / 2;
      GameCanvas::hh = GameCanvas::h / 2;
      GameCanvas::wd3 = GameCanvas::w / 3;
      GameCanvas::hd3 = GameCanvas::h / 3;
      // Multiplied before dividing, to lose less: with w = 512 this is 341, while 2 * wd3 would be
      // 340.
      GameCanvas::w2d3 = 2 * GameCanvas::w / 3;
      GameCanvas::h2d3 = 2 * GameCanvas::h / 3;
      GameCanvas::w3d4 = 3 * GameCanvas::w / 4;
      GameCanvas::h3d4 = 3 * GameCanvas::h / 4;
      GameCanvas::wd6 = GameCanvas::w / 6;
      GameCanvas::hd6 = GameCanvas::h / 6;
      GameScr::gW = GameCanvas::w;
      GameScr::gH = GameCanvas::h;
      GameScr::gW2 = GameCanvas::w / 2;
      GameScr::gH2 = GameCanvas::h / 2;
      GameScr::gH23 = 2 * GameCanvas::h / 3;
      // Needs a map's dimensions; without them the old limits stay. With tmw = 50, size = 24 and
      // gW = 512, cmxLim is 49 * 24 - 512 = 664.
      if (TileMap::tmw >= 1 && TileMap::tmh >= 1) {
        GameScr::cmxLim = (TileMap::tmw - 1) * TileMap::size - GameScr::gW;
        GameScr::cmyLim = (TileMap::tmh - 1) * TileMap::size - GameScr::gH;
      }
      // These positions are set last, once the new sizes are in place.
      mScreen::initPos();
      GameScr::setSkillBarPosition();
    }
  }
  if (showNotify && GameScr::info1) {
    GameScr::info1->addInfo(pcMode ? "ĐÃ CHUYỂN SANG CHẾ ĐỘ: PC" : "ĐÃ CHUYỂN SANG CHẾ ĐỘ: MOBILE", 0);
  }
}

bool Main::toggleKeyConsumed(const platform::GuiEvent& e) {
  if (!e.isKey() || (e.keyCode != K::F1 && e.keyCode != K::Tab)) return false;
  // Each key has its own flag, so F1 and Tab held together do not mix up their releases.
  bool& delivered = e.keyCode == K::F1 ? f1Delivered_ : tabDelivered_;
  if (e.type == platform::GuiEvent::Type::KeyDown) {
    // The press that switched to this tab belongs to the host.
    delivered = Management::lastToggleFrame != platform::Time::frameCount();
    return !delivered;
  }
  // A release follows its press: if the press was kept from the game, so is the release. Otherwise
  // the client would see a key let go that it never saw go down.
  const bool consumed = !delivered;
  delivered = false;
  return consumed;
}

void Main::checkInput(const platform::GuiEvent& e) {
  if (!isActive() || !GameMidlet::gameCanvas) return;
  GameCanvas& canvas = *GameMidlet::gameCanvas;
  const int zoom = mGraphics::zoomLevel;
  const float screenH = static_cast<float>(platform::Screen::height());
  const platform::Vec2 mouse = platform::Input::mousePosition();
  const int px = static_cast<int>(mouse.x / zoom);
  // Mouse y counts up from the bottom, canvas y down from the top. With a height of 600, y = 450
  // and zoom 2 this gives 75, plus the keyboard shift.
  const int py = static_cast<int>((screenH - mouse.y) / zoom) + mGraphics::addYWhenOpenKeyBoard;
  if (platform::Input::getMouseButtonDown(0)) canvas.pointerPressed(px, py);
  if (platform::Input::getMouseButton(0)) canvas.pointerDragged(px, py);
  if (platform::Input::getMouseButtonUp(0)) canvas.pointerReleased(px, py);

  if (!toggleKeyConsumed(e)) checkKeys(e);
  if (e.type == platform::GuiEvent::Type::KeyDown && e.keyCode == K::F8) {
    Image::setSmoothGraphics(!Image::isSmoothGraphics());
    if (GameScr::info1) {
      GameScr::info1->addInfo(Image::isSmoothGraphics() ? "KHỬ RĂNG CƯA: BẬT (MƯỢT)" : "KHỬ RĂNG CƯA: TẮT (PIXEL)", 0);
    }
  }
  if (isPC) {
    // The platform's wheel gives 1 per notch: the wheel axis (0.1 per notch) times 10.
    canvas.scrollMouse(static_cast<int>(std::trunc(platform::Input::mouseScrollDelta().y)));
    canvas.pointerMouse(static_cast<int>(std::trunc(mouse.x)) / zoom,
                        (static_cast<int>(screenH) - static_cast<int>(std::trunc(mouse.y))) / zoom);
  }
}

void Main::checkKeys(const platform::GuiEvent& e) {
  const bool down = e.type == platform::GuiEvent::Type::KeyDown;
  if (down && e.keyCode == K::None) {
    // A character typed without a key (an input method): pressed and let go
    // at once, its typed character left for the tick.
    if (e.character >= U' ' && e.character != U'\x7F') {
      const int code = static_cast<int>(e.character);
      GameCanvas::keyPressedz(code);
      GameCanvas::mapKeyRelease(code);
    }
    return;
  }
  const auto slot = static_cast<size_t>(e.keyCode);
  // Key codes beyond the table have no place to remember a press, so they are ignored.
  if (slot >= pressedCodes_.size()) return;
  if (down && platform::Input::anyKeyDown()) {
    const bool shift = getKey(K::LeftShift) || getKey(K::RightShift);
    const int code = MyKeyMap::pressCode(e.keyCode, e.character, shift);
    if (code == 0) return;
    // Remembered for the release: Shift may be up again by then, and mapping the key anew could
    // give another code and leave the first one held.
    pressedCodes_[slot] = code;
    GameCanvas::keyPressedz(code);
  }
  if (e.type == platform::GuiEvent::Type::KeyUp) {
    // With no remembered press the plain mapping serves, without Shift or the typed character.
    const int code = pressedCodes_[slot] != 0 ? pressedCodes_[slot] : MyKeyMap::map(e.keyCode);
    pressedCodes_[slot] = 0;
    if (code != 0) GameCanvas::keyReleasedz(code);
  }
}

void Main::onGui(const platform::GuiEvent& e) {
  // Until the tenth fixed tick there is no canvas to take input and no graphics to paint with.
  if (count < 10) return;
  checkInput(e);
  // Outside the tab test, so a client in the background keeps handling its connections.
  Session_ME::update();
  Session_ME2::update();
  if (isActive() && e.isRepaint() && GameMidlet::gameCanvas && g) {
    GameMidlet::gameCanvas->paint(*g);
    // Clip and translation left over from this frame would otherwise shift or cut the next one.
    g->isClip = false;
    g->isTranslate = false;
    g->translateX = 0;
    g->translateY = 0;
  }
}

void Main::onApplicationPause(bool paused) {
  GameEvents::OnGamePause(paused);
  isResume = !paused;
  closeKeyBoard();
}

void Main::closeKeyBoard() {
  if (platform::ScreenKeyboard::visible() && TField::kb) {
    TField::kb->setActive(false);
    // Dropping the keyboard after hiding it makes a second call do nothing.
    TField::kb.reset();
  }
}

void Main::onApplicationQuit() {
  platform::Log::info("APP QUIT");
  GameEvents::OnGameClosing();
  // Under the world lock: the workers are only retired here; the host waits
  // for them once the loop has ended (ClientInstance::awaitWorkers).
  WorkerThreads::cancelAll();
  GameCanvas::bRun = false;
  Session_ME::gI().close();
  Session_ME2::gI().close();
  if (isPC) platform::Application::quit();
}

void Main::doClearRMS() {
  // A first gate for the asset cache alone: a stored version other than 3 clears it once, whatever
  // the zoom.
  if (Rms::loadRMSInt("client_cache_ver") != 3) {
    Rms::clearAssetCache();
    Rms::saveRMSInt("client_cache_ver", 3);
  }
  if (Rms::loadRMSInt("lastZoomlevel") == mGraphics::zoomLevel) return;
  if (isPC) {
    // Takes out everything the predicate does not name, including client_cache_ver and
    // lastZoomlevel.
    Rms::clearAllExcept(keptOnZoomChange);
    if (main) Rms::saveRMSInt("levelScreenKN", main->level);
  } else {
    Rms::clearAssetCache();
  }
  // Both markers are written again after the clearing; without them the next call would find a
  // mismatch and clear once more.
  Rms::saveRMSInt("lastZoomlevel", mGraphics::zoomLevel);
  Rms::saveRMSInt("client_cache_ver", 3);
}

void Main::exit() { platform::Application::quit(); }

}  // namespace CLIENT_NS
