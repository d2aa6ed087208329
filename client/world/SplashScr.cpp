/*
 * Drives the start of the game by counting updates: the logo, then one block that restores
 * settings and starts the server choice, then a wait for the connection before the server list is
 * shown. The counter is static and shared with paint, which uses it to pick the picture, while
 * isCheckConnect belongs to the instance and keeps the block from running twice. loadIP is static
 * and chooses a server from the list held by ServerListScreen, so that list has to be filled
 * first.
 */
#include "client/world/SplashScr.h"

#include <algorithm>
#include <string>

#include "client/core/GameCanvas.h"
#include "platform/GameError.h"
#include "client/core/GameMidlet.h"
#include "client/core/Res.h"
#include "client/core/Rms.h"
#include "client/net/Session_ME.h"
#include "client/text/mResources.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/GameScr.h"
#include "client/world/ServerListScreen.h"
#include "client/world/SoundMn.h"
#include "client/world/TileMap.h"
#include "mod/foundation/Strings.h"
#include "platform/Log.h"

namespace CLIENT_NS {
namespace {

using SL = ServerListScreen;

// Set while an empty list falls back to the built-in list, so that an empty
// built-in list ends the choice instead of parsing itself again.
bool fallingBack = false;

// Ties the flag to a scope, so it is cleared on return and also when getServerList throws. Copying
// is barred because a copy's destructor would clear the flag too early.
struct FallBack {
  FallBack() { fallingBack = true; }
  ~FallBack() { fallingBack = false; }
  FallBack(const FallBack&) = delete;
  FallBack& operator=(const FallBack&) = delete;
};

std::string target() { return GameMidlet::IP + ":" + std::to_string(GameMidlet::PORT); }

}  // namespace

SplashScr::SplashScr() {
  // The counter is static, so a new splash must reset it to start the sequence over.
  splashScrStat = 0;
  instance = this;
}

SplashScr::~SplashScr() {
  // A newer splash may have taken over instance before this one is destroyed; its pointer must
  // then stay.
  if (instance == this) instance = nullptr;
}

void SplashScr::loadImg() { imgLogo = GameCanvas::loadImage("/gamelogo.png"); }

void SplashScr::loadIP() {
  try {
    const int svselect = Rms::loadRMSInt("svselect");
    platform::Log::info("SplashScr.loadIP called. svselect=" + std::to_string(svselect));
    const int n = static_cast<int>(SL::address.size());
    if (n == 0) {
      platform::Log::error("ServerListScreen.address is null or empty in SplashScr.loadIP!");
      if (fallingBack) return;
      FallBack once;
      SL::getServerList(Strings::DEFAULT_IP_SERVERS);
      return;
    }
    // -1 stands for no saved choice. Any other value is used, but one outside the list is replaced
    // and saved again: with 5 servers a saved 7 goes through validIndex.
    if (svselect != -1) {
      SL::ipSelect = svselect;
      if (svselect < 0 || svselect > n - 1) {
        SL::ipSelect = SL::validIndex(svselect);
        Rms::saveRMSInt("svselect", SL::ipSelect);
      }
      SL::connectSelected();
      platform::Log::info("SplashScr connect (existing svselect): " + target());
      return;
    }
    const int lang = mResources::language;
    int sum = 0;
    // Servers lie grouped by language, so the sizes of the earlier groups give the start of this
    // one. With sizes 4, 3 and 5, language 2 starts at 4 + 3 = 7. The cap of 3 keeps the index
    // inside the three groups used here.
    for (int i = 0; i < std::min(lang, 3); ++i) sum += SL::lengthServer[static_cast<size_t>(i)];
    if (SL::serverPriority == -1 && lang >= 0 && lang <= 2) {
      SL::ipSelect = sum + Res::random(0, SL::lengthServer[static_cast<size_t>(lang)]);
    } else {
      SL::ipSelect = SL::serverPriority;
    }
    // No server of the language (or a bad preferred index): the fallback.
    SL::ipSelect = SL::validIndex(SL::ipSelect);
    // Saved before connecting, so the next call takes the branch for an existing choice and stays
    // with this server.
    Rms::saveRMSInt("svselect", SL::ipSelect);
    SL::connectSelected();
    platform::Log::info("SplashScr connect: " + target());
  } catch (const GameError& e) {
    platform::Log::error(std::string("Error in SplashScr.loadIP: ") + e.what());
  }
}

void SplashScr::update() {
  try {
    if (splashScrStat == 30 && !isCheckConnect) {
      // Set before the work: if a GameError leaves the block, the increment below is skipped and
      // the counter is still 30 at the next update, which would otherwise repeat everything.
      isCheckConnect = true;
      // The order matters: the language supplies the option texts, the sound record decides
      // whether the bank is loaded, and getStrOption turns the restored flags into labels.
      SL::loadLanguage(mResources::VIETNAM);
      if (const int chat = Rms::loadRMSInt("serverchat"); chat != -1) GameScr::isPaintChatVip = chat == 0;
      if (const int sound = Rms::loadRMSInt("isPlaySound"); sound != -1) GameCanvas::isPlaySound = sound == 1;
      if (GameCanvas::isPlaySound) SoundMn::gI().loadSound(TileMap::mapID);
      SoundMn::gI().getStrOption();
      platform::Log::info("SplashScr Calling ServerListScreen.loadIP()");
      SL::loadIP();
    }
    splashScrStat += 1;
    SL::updateDeleteData();
    // Tested on every update from here on, so a slow connection only delays the list.
    if (splashScrStat >= 36 && Session_ME::gI().isConnected()) {
      if (!GameCanvas::serverScreen) GameCanvas::serverScreen = std::make_shared<ServerListScreen>();
      SL::loadScreen = true;
      if (GameCanvas::currentScreen != GameCanvas::serverScreen) platform::Log::info("SplashScr: server list shown");
      GameCanvas::serverScreen->switchToMe();
    }
  } catch (const GameError& e) {
    platform::Log::error(std::string("Error in SplashScr.update: ") + e.what());
  }
}

void SplashScr::paint(mGraphics& g) {
  if (splashScrStat < 30) {
    // Without the image nothing is drawn, not even the white ground.
    if (!imgLogo) return;
    g.setColor(0xFFFFFF);
    g.fillRect(0, 0, GameCanvas::w, GameCanvas::h);
    g.drawImage(imgLogo, GameCanvas::hw, GameCanvas::hh, mGraphics::HCENTER | mGraphics::VCENTER);
    return;
  }
  g.setColor(0);
  g.fillRect(0, 0, GameCanvas::w, GameCanvas::h);
  GameCanvas::paintShukiren(GameCanvas::hw, GameCanvas::hh, g);
  if (SL::cmdDeleteRMS && mFont::tahoma_7_white) {
    mFont::tahoma_7_white->drawString(g, mResources::xoadulieu.value_or(""), GameCanvas::w - 2, GameCanvas::h - 15, mFont::RIGHT,
                                      mFont::tahoma_7_grey);
  }
}

}  // namespace CLIENT_NS
