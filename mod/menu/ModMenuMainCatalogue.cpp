// The mod menu's catalogue: every row of the four tabs, in page order, each
// bound to the value or action of the feature that owns it. The menu keeps
// no value of its own; a row reads the feature each time it paints.
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "client/core/Main.h"
#include "client/core/Rms.h"
#include "client/net/Service.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/Skill.h"
#include "client/world/SkillTemplate.h"
#include "mod/accounts/AutoLogin.h"
#include "mod/accounts/InGameAccountManager.h"
#include "mod/automation/AutoGoback.h"
#include "mod/automation/AutoPean.h"
#include "mod/automation/AutoSellTrashItems.h"
#include "mod/automation/AutoSendAttack.h"
#include "mod/automation/AutoSkill.h"
#include "mod/automation/AutoTrainNewAccount.h"
#include "mod/automation/AutoTrainPet.h"
#include "mod/automation/SetDo.h"
#include "mod/automation/VexaPickMob.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "mod/hooks/GameEvents.h"
#include "mod/look/CustomBackground.h"
#include "mod/look/GraphicsReducer.h"
#include "mod/look/HideGameUI.h"
#include "mod/look/IntroPlayer.h"
#include "mod/look/TouchConfig.h"
#include "mod/look/VietnameseInput.h"
#include "mod/menu/GameData.h"
#include "mod/menu/ModMenuMain.h"
#include "mod/menu/SpaceshipSkip.h"
#include "mod/overlays/Boss.h"
#include "mod/overlays/CharEffectMain.h"
#include "mod/overlays/ListCharsInMap.h"
#include "mod/travel/TeleportMenuMain.h"
#include "mod/travel/VexaZivi.h"
#include "platform/Screen.h"
#include "platform/Text.h"
#include "platform/Time.h"

namespace CLIENT_NS {
namespace {

using BoolConfig = ModMenuItemBooleanConfig;
using ValuesConfig = ModMenuItemValuesConfig;
using FunctionConfig = ModMenuItemFunctionConfig;

// The game speed and the logic step's bounds, and the step's unit.
constexpr double kMinGameSpeed = 0.25, kMaxGameSpeed = 20;
// The row shows the step multiplied by the unit: 1 to 5 on the page is 0.01 to 0.05 seconds in the
// engine.
constexpr double kMinGameDelay = 1, kMaxGameDelay = 5, kGameDelayUnit = 100;
// Only the lower bound is fixed; the upper one is the screen's refresh rate.
constexpr int kMinFps = 5;
constexpr int kMaxCharSpeed = 25;
// Both ends are allowed. The row's limits and the test in setZoom use the same two constants, so
// they change together.
constexpr int kMinZoom = 1, kMaxZoom = 4;
// Shared by the HP and the KI row.
constexpr int kMinThreshold = 5, kMaxThreshold = 95;
// The row's hint spells this range out as "(10-300s)", so a change here needs the same change in
// that text.
constexpr int kMinZiviTimeout = 10, kMaxZiviTimeout = 300;
// The rescue needs the third fight skill, a buff for players, on a Sylva.
constexpr int kRescueSkillIndex = 2;
constexpr int kSylva = 1;

// Puts the blocking feature's title into the sentence. The gates call it when a reason is asked
// for, so the text follows the language of that moment.
std::string shouldBeDisabled(const std::string& title) {
  return platform::text::format(Strings::functionShouldBeDisabled, {title});
}

// The character must exist, as the pointer is not tested here. The gates below call it when a
// row's state is asked for, not while the lists are built.
Char& me() { return *Char::myCharz(); }

// The value of a whole-number item as the feature takes it.
int whole(double value) { return static_cast<int>(std::trunc(value)); }

// A stored switch, never disabled.
constexpr auto flag = &BoolConfig::Make;

// Makes a row that takes a typed number between min and max. The result is not const, so the
// caller can still add a gate or set IsFloatingPoint before the row goes into the list, where it
// becomes read-only.
std::shared_ptr<ValuesConfig> number(std::string id, std::string title, std::string description, std::string key,
                                     std::function<double()> get, std::function<void(double)> set, double min,
                                     double max, std::string prompt, std::string hint) {
  auto item = std::make_shared<ValuesConfig>();
  item->ID = std::move(id);
  item->Title = std::move(title);
  item->Description = std::move(description);
  item->RMSName = std::move(key);
  item->GetValueFunc = std::move(get);
  item->SetValueAction = std::move(set);
  item->MinValue = min;
  item->MaxValue = max;
  item->TextFieldTitle = std::move(prompt);
  item->TextFieldHint = std::move(hint);
  return item;
}

// Makes a row that picks from a fixed list of texts. It sets no limits and no prompt, and the
// getter and setter carry the choice as a whole number held in a double.
std::shared_ptr<ValuesConfig> choice(std::string id, std::string title, std::vector<std::string> choices,
                                     std::string key, std::function<double()> get, std::function<void(double)> set) {
  auto item = std::make_shared<ValuesConfig>();
  item->ID = std::move(id);
  item->Title = std::move(title);
  item->Values = std::move(choices);
  item->RMSName = std::move(key);
  item->GetValueFunc = std::move(get);
  item->SetValueAction = std::move(set);
  return item;
}

// Makes a row that runs a function and has no value. A gate can be added to the result before it
// joins the list.
std::shared_ptr<FunctionConfig> action(std::string id, std::string title, std::string description,
                                       std::function<void()> run) {
  auto item = std::make_shared<FunctionConfig>();
  item->ID = std::move(id);
  item->Title = std::move(title);
  item->Description = std::move(description);
  item->Action = std::move(run);
  return item;
}

// Serves twice: as the value of the VSync switch and as the test that disables the frame rate row.
// Any count other than 1 reads as off.
bool isVSync() { return platform::Time::vSyncCount() == 1; }

void setZoom(double value) {
  const int zoom = whole(value);
  if (zoom < kMinZoom || zoom > kMaxZoom) return;
  mGraphics::zoomLevel = zoom;
  // The key is the same one the Set_ZoomLevel row carries as its RMSName. Renaming one alone would
  // split the setting over two keys.
  Rms::saveRMSInt("custom_zoom", zoom);
  Main::ApplyPlatformMode(Main::isPC, true);
}

// The rescue row's reason, in the order the tests are made; "" when it may
// be used.
std::string rescueRefusal() {
  if (me().cgender != kSylva) return Strings::youAreNotSylvan + "!";
  const auto skill = me().vSkillFight.elementAt(kRescueSkillIndex);
  if (!skill) return Strings::setAutoRescueSkill3Null + "!";
  // Needs the null test of the skill above it. A skill without a template gets the same reason as
  // one that is not a buff for players.
  const auto tmpl = skill->tmpl();
  if (!tmpl || !tmpl->isBuffToPlayer()) return Strings::setAutoRescueSkill3BuffInvalid + "!";
  return "";
}

// Builds new configurations on each call. Titles and descriptions are copied from Strings here, so
// they keep the language of the build, while the gates' reasons read Strings when they are called.
// Gates are added before the return because the list holds its rows as const.
std::vector<std::shared_ptr<const BoolConfig>> switches() {
  // Changes the row in place and hands the same pointer back, so it can wrap a flag() call inside
  // the list below.
  const auto pickMobGate = [](std::shared_ptr<BoolConfig> item) {
    AutoTrainNewAccount::DisableWhileOn(*item);
    return item;
  };
  const auto clanGate = [](std::shared_ptr<BoolConfig> item) {
    // Reads the clan at each call, so the row opens or closes as the character joins or leaves
    // one, without a new catalogue.
    item->GetIsDisabled = [] { return !me().clan; };
    item->GetDisabledReason = [] { return Strings::youAreNotInAClan + "!"; };
    return item;
  };

  auto attack = flag(
      "AutoSendAttack_Toggle", Strings::autoAttack, Strings::autoSendAttackDescription, "",
      [] { return AutoSendAttack::gI().IsActing(); }, [](bool v) { AutoSendAttack::gI().toggle(v); });
  // Tests the same flag that the PickMob_Toggle row shows, and the reason names that row's title,
  // so the player can see which switch to turn off.
  attack->GetIsDisabled = [] { return VexaPickMob::IsTanSat; };
  attack->GetDisabledReason = [] { return shouldBeDisabled(Strings::pickMobTitle); };

  auto petBeans = flag(
      "AutoEatPeanForPet_Toggle", Strings::autoEatPeanPetTitle, Strings::autoEatPeanPetDescription,
      "auto_eat_pean_pet", [] { return AutoPean::isAutoEatForPet; }, [](bool v) { AutoPean::isAutoEatForPet = v; });
  // Asked anew at each call. Only the row is closed without a pet; isAutoEatForPet itself is not
  // touched by the gate.
  petBeans->GetIsDisabled = [] { return !me().havePet; };
  petBeans->GetDisabledReason = [] { return Strings::youDontHaveDisciple + "!"; };

  // The order here is the order on the page, and the painter numbers rows by position, so an
  // inserted row renumbers those after it. Calls such as Boss::NotifyBossItem() return rows
  // configured by the feature itself; their texts and gates are changed there.
  return {
      flag("VSync_Toggle", Strings::vSyncTitle, Strings::vSyncDescription, "enable_vsync", &isVSync,
           [](bool v) { platform::Time::setVSyncCount(v ? 1 : 0); }),
      flag("Show_FPS_Toggle", Strings::showFPSTitle, Strings::showFPSDescription, "enable_show_fps",
           [] { return GameEvents::isShowFPS; }, [](bool v) { GameEvents::isShowFPS = v; }),
      pickMobGate(flag("PickMob_Toggle", Strings::pickMobTitle, Strings::pickMobDescription, "",
                       [] { return VexaPickMob::IsTanSat; }, &VexaPickMob::SetSlaughter)),
      pickMobGate(flag("PickMob_AutoPickItem_Toggle", Strings::autoPickItemTitle, Strings::autoPickItemDescription,
                       "pickmob_auto_pick", [] { return VexaPickMob::IsAutoPickItems; },
                       &VexaPickMob::SetAutoPickItems)),
      AutoTrainNewAccount::MenuItemConfig(),
      flag("AutoSellTrashItems_Toggle", Strings::autoSellTrashItemsTitle, Strings::autoSellTrashItemsDescription, "",
           [] { return AutoSellTrashItems::isEnabled; }, &AutoSellTrashItems::SetState),
      attack,
      AutoLogin::MenuItemConfig(),
      CharEffectMain::ShowTargetInfoItem(),
      flag("SkipSpaceship_Toggle", Strings::skipSpaceshipTitle, Strings::skipSpaceshipDescription, "skip_spaceship",
           [] { return SpaceshipSkip::isEnabled; }, [](bool v) { SpaceshipSkip::isEnabled = v; }),
      clanGate(flag("AutoAskForPeans_Toggle", Strings::autoAskForPeansTitle, Strings::autoAskForPeansDescription,
                    "auto_ask_for_peans", &AutoPean::isAutoRequest, &AutoPean::setAutoRequest)),
      clanGate(flag("AutoDonatePeans_Toggle", Strings::autoDonatePeansTitle, Strings::autoDonatePeansDescription,
                    "auto_donate_peans", &AutoPean::isAutoDonate, &AutoPean::setAutoDonate)),
      flag("AutoHarvestPeans_Toggle", Strings::autoHarvestPeansTitle, Strings::autoHarvestPeansDescription,
           "auto_harvest_peans", &AutoPean::isAutoHarvest, &AutoPean::setAutoHarvest),
      flag("AutoEatPean_Toggle", Strings::autoEatPeanTitle, Strings::autoEatPeanDescription, "auto_eat_pean",
           [] { return AutoPean::isAutoEat; }, [](bool v) { AutoPean::isAutoEat = v; }),
      petBeans,
      flag("CustomBg_Toggle", Strings::customBackgroundTitle, Strings::customBackgroundDescription, "custom_bg",
           [] { return CustomBackground::isEnabled; }, [](bool v) { CustomBackground::SetState(v); }),
      HideGameUI::HideGameUIItem(),
      IntroPlayer::IntroToggleItem(),
      flag("Zivi_UseNormalCapsule_Toggle", Strings::ziviUseNormalCapsule, Strings::ziviUseNormalCapsuleDescription,
           "zivi_use_normal_capsule", [] { return VexaZivi::isUseCapsuleNormal; },
           [](bool v) { VexaZivi::isUseCapsuleNormal = v; }),
      flag("Zivi_UseCapsuleVIP_Toggle", Strings::ziviUseSpecialCapsule, Strings::ziviUseSpecialCapsuleDescription,
           "zivi_use_capsule_vip", [] { return VexaZivi::isUseCapsuleVip; },
           [](bool v) { VexaZivi::isUseCapsuleVip = v; }),
      flag("Zivi_UseAStar_Toggle", Strings::ziviUseAStar, Strings::ziviUseAStarDescription, "zivi_use_astar",
           [] { return VexaZivi::isZiviAStar.load(); }, [](bool v) { VexaZivi::isZiviAStar = v; }),
      flag("PickMob_AvoidSuperMob_Toggle", Strings::pickMobAvoidSuperMobTitle, Strings::avoidSuperMobDescription,
           "pickmob_avoid_super_mob", [] { return VexaPickMob::IsNeSieuQuai; }, &VexaPickMob::SetAvoidSuperMonster),
      flag("PickMob_VDH_Toggle", Strings::pickMobVDHTitle, Strings::pickMobVDHDescription, "pickmob_cross_terrain",
           [] { return VexaPickMob::IsVuotDiaHinh; }, &VexaPickMob::SetCrossTerrain),
      flag("PickMob_AttackMonsterBySendCommand_Toggle", Strings::pickMobAttackMonsterBySendCommandTitle,
           Strings::pickMobAttackMonsterBySendCommandDescription, "pickmob_attack_monster_by_send_command",
           [] { return VexaPickMob::IsAttackMonsterBySendCommand; }, &VexaPickMob::SetAttackMonsterBySendCommand),
      flag("PickMob_PickMyItemOnly_Toggle", Strings::pickMobPickMyItemOnlyTitle,
           Strings::pickMobPickMyItemOnlyDescription, "pickmob_pick_my_item_only",
           [] { return VexaPickMob::IsItemMe; }, &VexaPickMob::SetAutoPickItemsFromOthers),
      flag("PickMob_LimitPickTimes_Toggle", Strings::pickMobLimitPickTimesTitle,
           Strings::pickMobLimitPickTimesDescription, "pickmob_limit_pick_item_times",
           [] { return VexaPickMob::IsLimitTimesPickItem; }, &VexaPickMob::SetPickUpLimited),
      Boss::NotifyBossItem(),
      ListCharsInMap::ShowCharListItem(),
      ListCharsInMap::ShowPetInCharListItem(),
  };
}

// Builds the number and choice rows. Those that need a gate or the floating-point mark are made as
// locals first, since the returned list holds const rows.
std::vector<std::shared_ptr<const ValuesConfig>> values() {
  // The refresh rate is read once, when the catalogue is built.
  auto fps = number(
      "Set_FPS", Strings::setFPSTitle, Strings::setFPSDescription, "target_fps",
      [] { return static_cast<double>(platform::Time::targetFrameRate()); },
      [](double v) {
        const int target = whole(v);
        // The setter asks for the refresh rate again, while the row's maximum stays as it was at
        // the build. If the screen goes from 144 to 60, the row still states 144, but a target of
        // 100 is ignored here.
        if (target >= kMinFps && target <= platform::Screen::refreshRate()) platform::Time::setTargetFrameRate(target);
      },
      kMinFps, platform::Screen::refreshRate(), Strings::inputFPS, Strings::inputFPSHint);
  // While VSync is on the row is closed. The test runs at each call, so flipping the VSync switch
  // frees the row at once.
  fps->GetIsDisabled = &isVSync;
  fps->GetDisabledReason = [] { return shouldBeDisabled(Strings::vSyncTitle); };

  auto speed = number(
      "Set_GameSpeed", Strings::setGameSpeedTitle, Strings::setGameSpeedDescription, "game_speed",
      [] { return static_cast<double>(platform::Time::timeScale()); },
      [](double v) {
        // Both ends are allowed, and a value outside them leaves the speed as it was: 0.25 is
        // taken, 0.2 is ignored.
        if (v >= kMinGameSpeed && v <= kMaxGameSpeed) platform::Time::setTimeScale(static_cast<float>(v));
      },
      kMinGameSpeed, kMaxGameSpeed, Strings::inputGameSpeed, Strings::inputGameSpeedHint);
  // Fractions matter for this row, as its lowest value is 0.25; its setter therefore does not go
  // through whole().
  speed->IsFloatingPoint = true;

  // The logic step in hundredths of a second, to three decimals (ties to even).
  auto delay = number(
      "Set_GameDelay", Strings::setGameDelayTitle, Strings::setGameDelayDescription, "game_delay",
      [] { return std::nearbyint(platform::Time::fixedDeltaTime() * kGameDelayUnit * 1000.0) / 1000.0; },
      [](double v) {
        // The test is on the page's figure, before the division: 0.5 is ignored, and 2.5 goes on
        // to become 0.025 seconds.
        if (v >= kMinGameDelay && v <= kMaxGameDelay) {
          // The step is narrowed to a float here, which cannot hold most decimals exactly. The
          // getter's rounding hides this: 0.02 comes back as about 1.99999996 and is shown as 2.
          platform::Time::setFixedDeltaTime(static_cast<float>(v / kGameDelayUnit));
        }
      },
      kMinGameDelay, kMaxGameDelay, Strings::inputGameDelay, Strings::inputGameDelayHint);
  delay->IsFloatingPoint = true;

  // The value is the mode's own number, cast through int in both directions. The order of the
  // texts in setGoBackChoices has to follow the numbering of AutoGoback's modes, or a row would
  // show one mode and set another.
  auto goBack = choice(
      "Set_GoBack", Strings::setGoBackTitle, *Strings::setGoBackChoices.get(), "",
      [] { return static_cast<double>(static_cast<int>(AutoGoback::mode())); },
      [](double v) { AutoGoback::setState(whole(v)); });
  // The same gate as on the two PickMob rows among the switches. It has to be set before goBack
  // enters the list below.
  AutoTrainNewAccount::DisableWhileOn(*goBack);

  // Works like the go-back row: the texts in setAutoRescueChoices stand in the order of
  // AutoSkill's target modes.
  auto rescue = choice(
      "Set_AutoRescue", Strings::setAutoRescueTitle, *Strings::setAutoRescueChoices.get(), "",
      [] { return static_cast<double>(static_cast<int>(AutoSkill::targetMode)); },
      [](double v) { AutoSkill::setReviveTargetMode(whole(v)); });
  // Gate and reason come from one function, so a closed row has a reason to show and an open one
  // has none. A new condition belongs in rescueRefusal, not here.
  rescue->GetIsDisabled = [] { return !rescueRefusal().empty(); };
  rescue->GetDisabledReason = &rescueRefusal;

  // The scale modes' names as they are when the catalogue is built.
  auto scaleMode = choice(
      "Set_BgScaleMode", Strings::customBgDefaultScaleModeTitle,
      {Strings::scaleModeStretchToFill, Strings::scaleModeScaleAndCrop, Strings::scaleModeScaleToFit}, "",
      [] { return static_cast<double>(CustomBackground::DefaultScaleMode()); },
      [](double v) { CustomBackground::SetDefaultScaleMode(whole(v)); });

  // The order is the page's order. The setters for character speed, the two thresholds and the
  // Zivi timeout only cut the fraction and store the result, so their ranges stand in the bounds
  // given to number(). The background interval is cut straight to 64 bits instead of going through
  // whole(), and its row spans the full 32-bit range.
  return {
      fps,
      speed,
      delay,
      GraphicsReducer::ReduceGraphicsItem(),
      number(
          "Set_MyCharSpeed", Strings::setMyCharSpeedTitle, Strings::setMyCharSpeedDescription, "my_char_speed",
          [] { return static_cast<double>(Utils::myCharSpeed); }, [](double v) { Utils::myCharSpeed = whole(v); }, 0,
          kMaxCharSpeed, Strings::inputMyCharSpeed, Strings::inputMyCharSpeedHint),
      number(
          "Set_ZoomLevel", Strings::setZoomTitle, Strings::setZoomDescription, "custom_zoom",
          [] { return static_cast<double>(mGraphics::zoomLevel); }, &setZoom, kMinZoom, kMaxZoom, Strings::inputZoom,
          Strings::inputZoomHint),
      number(
          "Set_AutoEatHP", Strings::setAutoEatHpTitle, Strings::setAutoEatHpDescription, "auto_eat_hp_threshold",
          [] { return static_cast<double>(AutoPean::hpThreshold); }, [](double v) { AutoPean::hpThreshold = whole(v); },
          kMinThreshold, kMaxThreshold, Strings::inputAutoEatHp, Strings::inputAutoEatHpHint),
      number(
          "Set_AutoEatKI", Strings::setAutoEatKiTitle, Strings::setAutoEatKiDescription, "auto_eat_ki_threshold",
          [] { return static_cast<double>(AutoPean::mpThreshold); }, [](double v) { AutoPean::mpThreshold = whole(v); },
          kMinThreshold, kMaxThreshold, Strings::inputAutoEatKi, Strings::inputAutoEatKiHint),
      goBack,
      AutoTrainPet::TrainPetItem(),
      AutoTrainPet::AttackWhenNeededItem(),
      rescue,
      number(
          "Set_ZiviTimeout", Strings::ziviTimeout, Strings::setZiviTimeoutDescription, "zivi_astar_timeout",
          [] { return static_cast<double>(VexaZivi::aStarTimeout.load()); },
          [](double v) { VexaZivi::aStarTimeout = whole(v); }, kMinZiviTimeout, kMaxZiviTimeout, Strings::ziviTimeout,
          Strings::ziviEditTimeout + " (10-300s)"),
      scaleMode,
      number(
          "Set_TimeChangeBg", Strings::setTimeChangeCustomBgTitle, Strings::setTimeChangeCustomBgDescription, "",
          [] { return static_cast<double>(CustomBackground::IntervalSeconds()); },
          [](double v) { CustomBackground::SetIntervalSeconds(static_cast<int64_t>(std::trunc(v))); },
          ValuesConfig::kInt32Min, ValuesConfig::kInt32Max, Strings::inputTimeChangeBg,
          Strings::inputTimeChangeBgHint),
      IntroPlayer::IntroVolumeItem(),
  };
}

// Builds the action rows. Most hand over a feature's function that opens its menu; the mercenary
// row instead passes the text "bot" to the chat service. The page shows them in the order of the
// returned list.
std::vector<std::shared_ptr<const FunctionConfig>> actions() {
  auto sets = action("OpenSetsMenu", Strings::openSetsMenuTitle, Strings::openSetsMenuDescription, &SetDo::ShowMenu);
  sets->GetIsDisabled = [] { return true; };
  sets->GetDisabledReason = [] { return Strings::featureInDevelopment; };

  return {
      action("OpenMercenaryMenu", Strings::openMercenaryMenuTitle, Strings::openMercenaryMenuDescription,
             [] { Service::gI().chat("bot"); }),
      action("OpenZiviMenu", Strings::openZiviMenuTitle, Strings::openZiviMenuDescription, &VexaZivi::ShowZiviMenu),
      action("OpenPickMobMenu", Strings::openPickMobMenuTitle, Strings::openPickMobMenuDescription,
             &VexaPickMob::ShowMenu),
      action("OpenTeleportMenu", Strings::openTeleportMenuTitle, Strings::openTeleportMenuDescription,
             &TeleportMenuMain::ShowMenu),
      action("OpenCustomBackgroundMenu", Strings::openCustomBackgroundMenuTitle,
             Strings::openCustomBackgroundMenuDescription, [] { CustomBackground::ShowMenu(); }),
      IntroPlayer::OpenIntroMenuItem(),
      VietnameseInput::OpenMenuItem(),
      TouchConfig::CustomTouchControlsItem(),
      sets,
      InGameAccountManager::AddUserAoMenuItem(),
  };
}

// Wraps each configuration in a new row object, keeping the order. Item is named by the caller and
// Config is deduced from the argument, which works only when the argument already has a vector
// type.
template <class Item, class Config>
std::vector<std::shared_ptr<Item>> itemsOf(const std::vector<std::shared_ptr<const Config>>& configs) {
  std::vector<std::shared_ptr<Item>> out;
  out.reserve(configs.size());
  for (const auto& config : configs) out.push_back(std::make_shared<Item>(config));
  return out;
}

}  // namespace

// Replaces all four lists, so rows taken from the old ones are no longer those on the page. It
// does not call LoadData. The painter draws a list only when its size equals the panel's
// currentListLength, so a change in the number of rows needs that length set again.
void ModMenuMain::LoadModMenuItems() {
  modMenuItemBools = itemsOf<ModMenuItemBoolean>(switches());
  modMenuItemValues = itemsOf<ModMenuItemValues>(values());
  modMenuItemFunctions = itemsOf<ModMenuItemFunction>(actions());
  // The vector type is written out because itemsOf cannot deduce Config from a bare braced list.
  // The list is built for every player; PaintModMenu asks IsAdmin() before drawing its tab, and
  // OpenDataExtract opens the same menu after the same test.
  modMenuItemDeveloperFunctions = itemsOf<ModMenuItemFunction>(std::vector<std::shared_ptr<const FunctionConfig>>{
      action("GetGameData", Strings::getGameDataTitle, Strings::getGameDataDescription, &GameData::ShowMenu),
  });
}

}  // namespace CLIENT_NS
