/*
 * Hands the hooks' entries to the feature registry: a command, the start steps and a switch for
 * the FPS display. platformMode is itself one of the start steps and sets up frame pacing,
 * background running and, on an Android build, the screen.
 */
#include "mod/hooks/HookFeatures.h"

#include "mod/foundation/FeatureRegistry.h"
#include "mod/foundation/Strings.h"
#include "mod/hooks/GameEvents.h"
#include "mod/menu/CatalogueRows.h"
#include "mod/foundation/Utils.h"
#include "platform/Application.h"
#include "platform/Screen.h"
#include "platform/Time.h"

namespace CLIENT_NS {
namespace {

using namespace catalogue;

void platformMode() {
  platform::Application::setRunInBackground(true);
  platform::Time::setTargetFrameRate(platform::Screen::refreshRate());
  platform::Time::setVSyncCount(1);
  if (Utils::IsAndroidBuild()) {
    platform::Screen::setNeverSleep(true);
    platform::Screen::setOrientation(platform::Screen::Orientation::AutoRotation);
  }
}

}  // namespace

void registerHooks(FeatureRegistry& registry) {
  const std::string events = "Mod.GameEvents";
  // Reachable by full name only.
  registry.commands(80, {
      commandMethod<&GameEvents::OnInfoMapLoaded>(events, "OnInfoMapLoaded"),
  });

  registry.start(10, {"platform", &platformMode});
  registry.start(20, {"OnSetResolution", &GameEvents::OnSetResolution});
  // The hook needs a width and a height, so a lambda wraps it; the screen is measured when the
  // step runs, not when it is registered.
  registry.start(30, {"OnCheckZoomLevel", [] {
                        GameEvents::OnCheckZoomLevel(platform::Screen::width(), platform::Screen::height());
                      }});

  // The rows are built inside a lambda, so their titles are read when it is called. The getter and
  // setter use the same GameEvents::isShowFPS.
  registry.switches(20, []() -> FeatureRegistry::Rows<BoolConfig> {
    return {
        flag("Show_FPS_Toggle", Strings::showFPSTitle, Strings::showFPSDescription, "enable_show_fps",
             [] { return GameEvents::isShowFPS; }, [](bool v) { GameEvents::isShowFPS = v; }),
    };
  });
}

}  // namespace CLIENT_NS
