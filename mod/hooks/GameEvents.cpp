#include "mod/hooks/GameEvents.h"

#include "client/core/Main.h"
#include "client/core/MotherCanvas.h"
#include "client/core/Rms.h"
#include "client/ui/mGraphics.h"
#include "client/world/ServerListScreen.h"
#include "mod/foundation/ChatCommandHandler.h"
#include "mod/foundation/HotkeyCommandHandler.h"
#include "mod/foundation/MainThreadDispatcher.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/UIReportersManager.h"
#include "mod/foundation/Utils.h"
#include "platform/Application.h"
#include "platform/GameError.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/Time.h"

// The mod features behind these hooks come with the mod layer; what stands
// here is what the client relies on already.
namespace CLIENT_NS {
namespace {

bool report(std::string_view hook) { return GameEvents::probe && GameEvents::probe(hook); }

}  // namespace

void GameEvents::OnGameStart() {
  platform::Application::setRunInBackground(true);
  platform::Time::setTargetFrameRate(platform::Screen::refreshRate());
  platform::Time::setVSyncCount(1);
  if (MotherCanvas::instance) {
    MotherCanvas::instance->checkZoomLevel(platform::Screen::width(), platform::Screen::height());
  } else {
    mGraphics::zoomLevel = 2;
  }
  Strings::LoadLanguage(0);
  std::error_code ec;
  std::filesystem::create_directories(Utils::dataPath(), ec);
  if (ec) platform::Log::error("cannot make the mod's data folder: " + ec.message());
  // The bindings register whatever happens to their export files.
  try {
    ChatCommandHandler::loadDefault();
  } catch (const GameError& e) {
    platform::Log::error(std::string("Loi ChatCommandHandler.loadDefault: ") + e.what());
  }
  try {
    HotkeyCommandHandler::loadDefault();
  } catch (const GameError& e) {
    platform::Log::error(std::string("Loi HotkeyCommandHandler.loadDefault: ") + e.what());
  }
}

// The mod's image loader is not built yet.
void GameEvents::OnMainStart() {
  ServerListScreen::installDefaultList();
  if (Rms::loadRMSInt("svselect") != -1) return;
  // A server_config.txt replaces the built-in list: its servers are not
  // tried, and a failed try stores no choice the splash would then take
  // from the file's list.
  if (!ServerListScreen::connectToConfigList()) ServerListScreen::getServerList(ServerListScreen::linkDefault);
}

void GameEvents::OnUpdateMain() {
  if (!Main::started) return;
  MainThreadDispatcher::update();
}

void GameEvents::OnFixedUpdateMain() {}
void GameEvents::OnGamePause(bool) {}
void GameEvents::OnGameClosing() {}
void GameEvents::OnPaintGameCanvas(mGraphics&) {}
void GameEvents::OnUpdateGameScr() { report("OnUpdateGameScr"); }
void GameEvents::OnPaintGameScr(mGraphics& g) {
  report("OnPaintGameScr");
  // The overlay painters, first of the mod's drawing on the game screen.
  try {
    UIReportersManager::handlePaintGameScr(g);
  } catch (const GameError& e) {
    platform::Log::error(std::string("Loi OnPaintGameScr: ") + e.what());
  }
}
bool GameEvents::OnSendChat(const std::string& text) {
  return report("OnSendChat") || ChatCommandHandler::handleChatText(text);
}
bool GameEvents::OnUpdateTouchGameScr(GameScr&) { return report("OnUpdateTouchGameScr"); }
void GameEvents::OnChatVip(const std::string&) { report("OnChatVip"); }
bool GameEvents::OnUpdatePanel(Panel&) {
  report("OnUpdatePanel");
  return false;
}
bool GameEvents::OnPaintPanel(Panel&, mGraphics&) { return report("OnPaintPanel"); }
void GameEvents::OnAfterPaintPanel(Panel&, mGraphics&) { report("OnAfterPaintPanel"); }
bool GameEvents::OnPanelUpdateKeyInTabBar(Panel&) { return report("OnPanelUpdateKeyInTabBar"); }

}  // namespace CLIENT_NS
