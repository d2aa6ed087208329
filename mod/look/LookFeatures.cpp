/*
 * Enters the look features into the registry: chat commands, catalogue rows, and the steps run at
 * start, pause and closing. registerLook passes the same registry to three helpers, one for each
 * kind of entry. Catalogue rows are given as functions that build them, while commands and steps
 * are handed over directly. The state behind the rows stays in the feature classes, which the rows
 * reach through small getter and setter functions.
 */
#include "mod/look/LookFeatures.h"

#include <cmath>

#include "mod/foundation/FeatureRegistry.h"
#include "mod/foundation/Strings.h"
#include "mod/look/CustomBackground.h"
#include "mod/look/GraphicsReducer.h"
#include "mod/look/HideGameUI.h"
#include "mod/look/IntroPlayer.h"
#include "mod/look/TouchConfig.h"
#include "mod/look/VietnameseInput.h"
#include "mod/menu/CatalogueRows.h"

namespace CLIENT_NS {
namespace {

using namespace catalogue;

void commands(FeatureRegistry& registry) {
  const std::string touch = "Mod.TouchConfig";
  // The three words are alternatives for one method, so each starts the same edit.
  registry.commands(20, {
      commandMethod<&TouchConfig::ChatCmdStartEdit>(touch, "ChatCmdStartEdit", {"caiphim", "cp", "nut"}),
  });
}

void catalogueRows(FeatureRegistry& registry) {
  // The rows are made when this function is called, not at registration, so their titles are the
  // Strings values of that moment.
  registry.switches(160, []() -> FeatureRegistry::Rows<BoolConfig> {
    return {
        flag("CustomBg_Toggle", Strings::customBackgroundTitle, Strings::customBackgroundDescription, "custom_bg",
             [] { return CustomBackground::isEnabled; }, [](bool v) { CustomBackground::SetState(v); }),
        HideGameUI::HideGameUIItem(),
        IntroPlayer::IntroToggleItem(),
    };
  });

  registry.values(40, []() -> FeatureRegistry::Rows<ValuesConfig> {
    return {
        GraphicsReducer::ReduceGraphicsItem(),
    };
  });
  registry.values(140, []() -> FeatureRegistry::Rows<ValuesConfig> {
    // The scale modes' names as they are when the catalogue is built.
    auto scaleMode = choice(
        "Set_BgScaleMode", Strings::customBgDefaultScaleModeTitle,
        {Strings::scaleModeStretchToFill, Strings::scaleModeScaleAndCrop, Strings::scaleModeScaleToFit}, "",
        [] { return static_cast<double>(CustomBackground::DefaultScaleMode()); },
        [](double v) { CustomBackground::SetDefaultScaleMode(whole(v)); });

    // The interval is cut toward zero, so 30.9 gives 30 and -0.5 gives 0. The bounds are those of
    // a 32-bit integer, and a double holds each whole number between them exactly.
    return {
        scaleMode,
        number(
            "Set_TimeChangeBg", Strings::setTimeChangeCustomBgTitle, Strings::setTimeChangeCustomBgDescription, "",
            [] { return static_cast<double>(CustomBackground::IntervalSeconds()); },
            [](double v) { CustomBackground::SetIntervalSeconds(static_cast<int64_t>(std::trunc(v))); },
            ValuesConfig::kInt32Min, ValuesConfig::kInt32Max, Strings::inputTimeChangeBg,
            Strings::inputTimeChangeBgHint),
        IntroPlayer::IntroVolumeItem(),
    };
  });

  // These rows hold no value; the background's row just opens its menu when run.
  registry.actions(50, []() -> FeatureRegistry::Rows<FunctionConfig> {
    return {
        action("OpenCustomBackgroundMenu", Strings::openCustomBackgroundMenuTitle,
               Strings::openCustomBackgroundMenuDescription, [] { CustomBackground::ShowMenu(); }),
        IntroPlayer::OpenIntroMenuItem(),
        VietnameseInput::OpenMenuItem(),
        TouchConfig::CustomTouchControlsItem(),
    };
  });
}

void steps(FeatureRegistry& registry) {
  registry.start(60, {"CustomBackground.LoadData", &CustomBackground::LoadData});
  // Wrapped in a lambda because InitializeTileMap is given an argument here, while a step is
  // called with none.
  registry.start(120, {"GraphicsReducer.InitializeTileMap", [] { GraphicsReducer::InitializeTileMap(true); }});
  registry.start(140, {"VietnameseInput.LoadData", &VietnameseInput::LoadData});

  // The same SaveData is registered for closing too, so the background's data is also stored at a
  // pause, in case the game ends without its closing steps.
  registry.pause(20, {"CustomBackground.SaveData", &CustomBackground::SaveData});

  registry.closing(20, {"CustomBackground.SaveData", &CustomBackground::SaveData});
  registry.closing(60, {"VietnameseInput.SaveData", &VietnameseInput::SaveData});
  // The background's GIF workers and video players end with the game.
  registry.closing(80, {"CustomBackground.StopWorkers", &CustomBackground::StopWorkers});
}

}  // namespace

void registerLook(FeatureRegistry& registry) {
  commands(registry);
  catalogueRows(registry);
  steps(registry);
}

}  // namespace CLIENT_NS
