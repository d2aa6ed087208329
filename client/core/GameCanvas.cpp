#include "client/core/GameCanvas.h"

#include <string>

#include "client/core/GameMidlet.h"
#include "client/core/Res.h"
#include "client/core/Rms.h"
#include "client/net/Session_ME.h"
#include "client/net/Session_ME2.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/Image.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/TField.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/CrackBallScr.h"
#include "client/world/GameScr.h"
#include "platform/Log.h"
#include "platform/Time.h"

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
  return gameScreen && Char::myCharz().isAttack;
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
}  // namespace

std::shared_ptr<Image> GameCanvas::loadImage(const std::string& path) {
  const std::string p = withoutPng(path);
  const int z = mGraphics::zoomLevel;
  auto img = Image::createImage(zoomFolder(z) + p);
  if (!img && z != 2) img = Image::createImage(zoomFolder(2) + p);
  if (!img && z != 1) img = Image::createImage(zoomFolder(1) + p);
  return img;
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

void GameCanvas::endDlg() {
  if (inputDlg) inputDlg->tfInput->maxTextLenght = 500;
  currentDialog.reset();
  InfoDlg::hide();
}

void GameCanvas::resetTrans(mGraphics& g) {
  g.translate(-g.getTranslateX(), -g.getTranslateY());
  g.setClip(0, 0, w, h);
}

void GameCanvas::perform(int idAction, const std::any&) {
  if (idAction == 8882) {
    InfoDlg::hide();
    endDlg();
  }
}

void GameCanvas::connect() {
  platform::Log::info("GameCanvas.connect called! Target: " + GameMidlet::IP + ":" + std::to_string(GameMidlet::PORT) +
                      ", isConnected=" + (Session_ME::gI().isConnected() ? "True" : "False"));
  if (!Session_ME::gI().isConnected()) Session_ME::gI().connect(GameMidlet::IP, GameMidlet::PORT);
}

void GameCanvas::connect2() {
  Res::outz("IP2= " + GameMidlet::IP2 + " PORT 2= " + std::to_string(GameMidlet::PORT2));
  if (!Session_ME2::gI().isConnected()) Session_ME2::gI().connect(GameMidlet::IP2, GameMidlet::PORT2);
}

void GameCanvas::keyPressedz(int keyCode) {
  lastTimePress = platform::Time::utcMillis();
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
  const bool chatShown = ChatTextField::gI().isShow;
  if (keyCode >= '0' && keyCode <= '9') {
    if (!chatShown) setKey(keyCode - '0');
    return;
  }
  const KeyRow* row = findRow(keyCode);
  if (!row) return;
  if (row->letters && chatShown && isLetter(keyCode)) return;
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

}  // namespace CLIENT_NS
