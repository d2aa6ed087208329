// The lifecycle hooks: start, every frame, every logic tick, pause and quit.
// The steps of the start, a pause and the closing are the feature folders'
// (FeatureRegistry), run in rank order.
#include <nlohmann/json.hpp>
#include <thread>

#include "client/core/GameCanvas.h"
#include "client/core/Main.h"
#include "client/core/MotherCanvas.h"
#include "client/core/Rms.h"
#include "client/core/ScaleGUI.h"
#include "client/core/mSystem.h"
#include "client/text/mResources.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/mGraphics.h"
#include "client/world/GameScr.h"
#include "client/world/ServerListScreen.h"
#include "mod/accounts/AutoLogin.h"
#include "mod/accounts/InGameAccountManager.h"
#include "mod/foundation/ExtensionMethods.h"
#include "mod/foundation/FeatureRegistry.h"
#include "mod/foundation/MainThreadDispatcher.h"
#include "mod/foundation/Utils.h"
#include "mod/hooks/GameEvents.h"
#include "mod/look/CustomBackground.h"
#include "mod/look/UIImage.h"
#include "mod/menu/ModMenuMain.h"
#include "platform/FileChooser.h"
#include "platform/GameError.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/Time.h"

namespace CLIENT_NS {
namespace {

bool report(std::string_view step) { return GameEvents::probe && GameEvents::probe(step); }

// The pause notifications closer together than this save nothing.
constexpr int64_t kPauseSaveGapMs = 1000;
// The full-screen re-apply thread's poll.
constexpr auto kFullScreenPoll = std::chrono::milliseconds(100);

void unlessExternal(void (*run)()) {
  if (!Utils::IsOpenedByExternalAccountManager()) run();
}

// Lays the interface out again for a new screen size.
void relayout() {
  ScaleGUI::initScaleGUI();
  if (GameCanvas::instance) ExtensionMethods::ResetSize(GameCanvas::instance);
  Utils::ResetTextField(&ChatTextField::gI());
  if (GameScr::gamePad) ExtensionMethods::SetGamePadZone(*GameScr::gamePad);
  GameScr::loadCamera(false, -1, -1);
  if (GameCanvas::panel2) ExtensionMethods::EmulateSetTypePanel(*GameCanvas::panel2, 1);
  ModMenuMain::UpdatePosition();
  unlessExternal(&InGameAccountManager::UpdateSizeAndPos);
}

}  // namespace

void GameEvents::runSteps(std::string_view hook, std::span<const Step> steps) {
  for (const Step& step : steps) {
    try {
      report(step.name);
      step.run();
    } catch (const GameError& e) {
      platform::Log::error("Loi " + std::string(hook) + ": " + std::string(step.name) + ": " + e.what());
    }
  }
}

void GameEvents::OnGameStart() {
  if (gameStarted) return;
  gameStarted = true;
  runSteps("OnGameStart", FeatureRegistry::assembled().startSteps());
}

void GameEvents::OnSetResolution() {
  if (Utils::IsAndroidBuild() || !Utils::sizeData.is_object()) return;
  // A field of another kind reads as absent (0, windowed) rather than
  // raising the JSON reader's own error out of the start hook.
  const auto& d = Utils::sizeData;
  const auto number = [&d](const char* key) {
    const auto it = d.find(key);
    return it != d.end() && it->is_number_integer() ? it->get<int>() : 0;
  };
  const int w = number("width"), h = number("height");
  const auto fs = d.find("fullScreen");
  const bool full = fs != d.end() && fs->is_boolean() && fs->get<bool>();
  if (w != platform::Screen::width() || h != platform::Screen::height()) platform::Screen::setResolution(w, h, full);
  // Some window managers apply the full-screen state late: keep asking until
  // it holds.
  std::thread([full] {
    while (platform::Screen::fullScreen() != full) {
      platform::Screen::setResolution(platform::Screen::width(), platform::Screen::height(), full);
      std::this_thread::sleep_for(kFullScreenPoll);
    }
  }).detach();
}

bool GameEvents::OnCheckZoomLevel(int w, int h) {
  if (MotherCanvas::instance) {
    MotherCanvas::instance->checkZoomLevel(w, h);
  } else {
    mGraphics::zoomLevel = 2;
  }
  return true;
}

void GameEvents::OnMainStart() {
  // A corrupt image store must not keep the server list from loading.
  runSteps("OnMainStart", std::array{Step{"UIImage.OnStart", &UIImage::OnStart}});
  ServerListScreen::installDefaultList();
  if (Rms::loadRMSInt("svselect") != -1) return;
  // A server_config.txt replaces the built-in list: its servers are not
  // tried, and a failed try stores no choice the splash would then take
  // from the file's list.
  if (!ServerListScreen::connectToConfigList()) ServerListScreen::getServerList(ServerListScreen::linkDefault);
}

void GameEvents::OnUpdateMain() {
  UpdateFPS();
  if (!Main::started) return;
  const auto w = static_cast<float>(platform::Screen::width());
  const auto h = static_cast<float>(platform::Screen::height());
  if (_previousWidth < 0) {
    // First use: the size the client laid itself out for.
    _previousWidth = w;
    _previousHeight = h;
  } else if (w != _previousWidth || h != _previousHeight) {
    _previousWidth = w;
    _previousHeight = h;
    report("relayout");
    relayout();
  }
  platform::FileChooser::Update();
  MainThreadDispatcher::update();
  AutoLogin::Update();
}

// The second panel's own tick, its focus and its close on a tap outside it
// belong to the canvas's panel update (GameCanvas::updatePanels), which runs
// them every tick; running them here too would update that panel twice.
void GameEvents::OnFixedUpdateMain() { CustomBackground::Update(); }

void GameEvents::OnGamePause(bool) {
  const int64_t now = mSystem::currentTimeMillis();
  if (now - lastTimeGamePause > kPauseSaveGapMs && !isFirstPause) runSteps("OnGamePause", FeatureRegistry::assembled().pauseSteps());
  lastTimeGamePause = mSystem::currentTimeMillis();
  isFirstPause = false;
}

void GameEvents::OnGameClosing() { runSteps("OnGameClosing", FeatureRegistry::assembled().closingSteps()); }

}  // namespace CLIENT_NS
