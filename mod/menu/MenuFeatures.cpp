/*
 * Registers the menu's own commands, its catalogue rows and its saves with the FeatureRegistry.
 * Rows are handed over as builder lambdas, so the titles and limits they use are read when a
 * builder runs, not at registration. The rows hold no values: their getters and setters go
 * straight to the platform clock, the graphics zoom or the fields of other features. Several
 * setters check their range themselves, so a value from outside the number prompt is held to it
 * too.
 */
#include "mod/menu/MenuFeatures.h"

#include <cmath>

#include "client/core/Main.h"
#include "client/core/Rms.h"
#include "client/net/Service.h"
#include "client/ui/mGraphics.h"
#include "mod/foundation/FeatureRegistry.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "mod/menu/CatalogueRows.h"
#include "mod/menu/GameData.h"
#include "mod/menu/ModMenuMain.h"
#include "mod/menu/SpaceshipSkip.h"
#include "platform/Screen.h"
#include "platform/Time.h"

namespace CLIENT_NS {
namespace {

using namespace catalogue;

// The game speed and the logic step's bounds, and the step's unit.
constexpr double kMinGameSpeed = 0.25, kMaxGameSpeed = 20;
constexpr double kMinGameDelay = 1, kMaxGameDelay = 5, kGameDelayUnit = 100;
constexpr int kMinFps = 5;
constexpr int kMaxCharSpeed = 25;
constexpr int kMinZoom = 1, kMaxZoom = 4;

// Exactly 1 counts as on; a count of 2 would read as off.
bool isVSync() { return platform::Time::vSyncCount() == 1; }

// A level outside 1 to 4 changes nothing. A valid one is put in place and stored before the
// platform mode is applied again.
void setZoom(double value) {
  const int zoom = whole(value);
  if (zoom < kMinZoom || zoom > kMaxZoom) return;
  mGraphics::zoomLevel = zoom;
  Rms::saveRMSInt("custom_zoom", zoom);
  Main::ApplyPlatformMode(Main::isPC, true);
}

// The words in braces are alternatives for one command. The admin keyword is asked for once, when
// this list is built.
void commands(FeatureRegistry& registry) {
  const std::string menu = "Mod.ModMenu.ModMenuMain";
  registry.commands(60, {
      commandMethod<&ModMenuMain::ShowPanel>(menu, "ShowPanel", {"m", "menu"}),
      commandMethod<&ModMenuMain::ChatAdminCommand>(menu, "ChatAdminCommand", {ModMenuMain::adminCommandKeyword()}),
      commandMethod<&ModMenuMain::OpenDataExtract>(menu, "OpenDataExtract", {"extract", "data"}),
  });
}

void catalogueRows(FeatureRegistry& registry) {
  registry.switches(10, []() -> FeatureRegistry::Rows<BoolConfig> {
    return {
        flag("VSync_Toggle", Strings::vSyncTitle, Strings::vSyncDescription, "enable_vsync", &isVSync,
             [](bool v) { platform::Time::setVSyncCount(v ? 1 : 0); }),
    };
  });
  registry.switches(100, []() -> FeatureRegistry::Rows<BoolConfig> {
    return {
        flag("SkipSpaceship_Toggle", Strings::skipSpaceshipTitle, Strings::skipSpaceshipDescription, "skip_spaceship",
             [] { return SpaceshipSkip::isEnabled; }, [](bool v) { SpaceshipSkip::isEnabled = v; }),
    };
  });

  // These three rows write to the platform clock, so each getter shows what the clock holds now,
  // even if something else changed it.
  registry.values(10, []() -> FeatureRegistry::Rows<ValuesConfig> {
    // The refresh rate is read once, when the catalogue is built.
    auto fps = number(
        "Set_FPS", Strings::setFPSTitle, Strings::setFPSDescription, "target_fps",
        [] { return static_cast<double>(platform::Time::targetFrameRate()); },
        [](double v) {
          const int target = whole(v);
          // The upper limit is read again on each write, while the row's own maximum stays as it
          // was at building. At 60 Hz a target of 60 is taken and 61 is ignored.
          if (target >= kMinFps && target <= platform::Screen::refreshRate()) platform::Time::setTargetFrameRate(target);
        },
        kMinFps, platform::Screen::refreshRate(), Strings::inputFPS, Strings::inputFPSHint);
    // The row is blocked while vertical sync is on, and the reason shown names that switch.
    fps->GetIsDisabled = &isVSync;
    fps->GetDisabledReason = [] { return shouldBeDisabled(Strings::vSyncTitle); };

    auto speed = number(
        "Set_GameSpeed", Strings::setGameSpeedTitle, Strings::setGameSpeedDescription, "game_speed",
        [] { return static_cast<double>(platform::Time::timeScale()); },
        [](double v) {
          // Both comparisons must hold, so a NaN is ignored as well.
          if (v >= kMinGameSpeed && v <= kMaxGameSpeed) platform::Time::setTimeScale(static_cast<float>(v));
        },
        kMinGameSpeed, kMaxGameSpeed, Strings::inputGameSpeed, Strings::inputGameSpeedHint);
    // Lets the prompt take a fraction such as 0,5; without it the answer must be a whole number.
    speed->IsFloatingPoint = true;

    // The logic step in hundredths of a second, to three decimals (ties to even).
    auto delay = number(
        "Set_GameDelay", Strings::setGameDelayTitle, Strings::setGameDelayDescription, "game_delay",
        [] { return std::nearbyint(platform::Time::fixedDeltaTime() * kGameDelayUnit * 1000.0) / 1000.0; },
        [](double v) {
          if (v >= kMinGameDelay && v <= kMaxGameDelay) {
            // An entry of 2 becomes 0.02 seconds. The float is slightly off, so the getter rounds
            // 1.99999996 back to 2.
            platform::Time::setFixedDeltaTime(static_cast<float>(v / kGameDelayUnit));
          }
        },
        kMinGameDelay, kMaxGameDelay, Strings::inputGameDelay, Strings::inputGameDelayHint);
    delay->IsFloatingPoint = true;

    return {
        fps,
        speed,
        delay,
    };
  });
  // The speed setter writes what it is given; for menu entries the range 0 to 25 is kept by the
  // item's setSelectedValue. The zoom setter checks its own range and stores the level under the
  // row's key.
  registry.values(50, []() -> FeatureRegistry::Rows<ValuesConfig> {
    return {
        number(
            "Set_MyCharSpeed", Strings::setMyCharSpeedTitle, Strings::setMyCharSpeedDescription, "my_char_speed",
            [] { return static_cast<double>(Utils::myCharSpeed); }, [](double v) { Utils::myCharSpeed = whole(v); }, 0,
            kMaxCharSpeed, Strings::inputMyCharSpeed, Strings::inputMyCharSpeedHint),
        number(
            "Set_ZoomLevel", Strings::setZoomTitle, Strings::setZoomDescription, "custom_zoom",
          [] { return static_cast<double>(mGraphics::zoomLevel); }, &setZoom, kMinZoom, kMaxZoom, Strings::inputZoom,
          Strings::inputZoomHint),
    };
  });

  // The row opens nothing itself: it sends the chat text "bot" through Service.
  registry.actions(10, []() -> FeatureRegistry::Rows<FunctionConfig> {
    return {
        action("OpenMercenaryMenu", Strings::openMercenaryMenuTitle, Strings::openMercenaryMenuDescription,
               [] { Service::gI().chat("bot"); }),
    };
  });

  registry.developerActions(10, []() -> FeatureRegistry::Rows<FunctionConfig> {
    return {
        action("GetGameData", Strings::getGameDataTitle, Strings::getGameDataDescription, &GameData::ShowMenu),
    };
  });
}

}  // namespace

void registerMenu(FeatureRegistry& registry) {
  commands(registry);
  catalogueRows(registry);
  // The saves of a pause and of the closing begin with the menu's settings.
  registry.pause(10, {"ModMenuMain.SaveData", &ModMenuMain::SaveData});
  // The same save is registered for both events, so it must bear being run twice in one session.
  registry.closing(10, {"ModMenuMain.SaveData", &ModMenuMain::SaveData});
}

}  // namespace CLIENT_NS
