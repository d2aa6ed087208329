/*
 * Connects travel and the teleport menu to the feature registry. registerTravel adds the commands,
 * then the catalogue's switches, value and actions, and last a tick and a closing step for the
 * teleport list. The rows hold no state of their own: their getters and setters work directly on
 * VexaZivi's static switches and time limit, which the travel menus change too, so both places
 * show the same values.
 */
#include "mod/travel/TravelFeatures.h"

#include "mod/foundation/FeatureRegistry.h"
#include "mod/foundation/Strings.h"
#include "mod/menu/CatalogueRows.h"
#include "mod/travel/TeleportMenuMain.h"
#include "mod/travel/VexaZivi.h"
#include "mod/travel/ZiviController.h"

namespace CLIENT_NS {
namespace {

using namespace catalogue;

// The same range as VexaZivi's kMinAStarTimeout and kMaxAStarTimeout, which the chat prompt
// checks. The row's "(10-300s)" hint below is plain text, so a new range has to be changed in all
// three places.
constexpr int kMinZiviTimeout = 10, kMaxZiviTimeout = 300;

// The worker singletons' operations, as the static calls the table takes.
void ziviStart(int mapId) { ZiviController::gI().start(mapId); }

// "xmp" is registered twice: ShowZiviMenu takes no argument, while ziviStart takes a map id.
void commands(FeatureRegistry& registry) {
  const std::string zivi = "Mod.Zivi.VexaZivi", controller = "Mod.Zivi.ZiviController",
                    tele = "Mod.TeleportMenu.TeleportMenuMain";
  registry.commands(40, {
      commandMethod<&VexaZivi::ToggleUseCapsuleVip>(zivi, "ToggleUseCapsuleVip", {"xcsdb"}),
      commandMethod<&VexaZivi::ToggleUseCapsuleNormal>(zivi, "ToggleUseCapsuleNormal", {"xcsb"}),
      commandMethod<&VexaZivi::ShowZiviMenu>(zivi, "ShowZiviMenu", {"xmp"}, u'x'),
      commandMethod<&ziviStart>(controller, "start", {"xmp"}),
      commandMethod<&TeleportMenuMain::ShowMenu>(tele, "ShowMenu", {"tele"}, u'z'),
  });
}

void catalogueRows(FeatureRegistry& registry) {
  // The rows are built inside the function, so captions are read from Strings when the registry
  // calls it, not at registration. isZiviAStar needs its explicit load(), because a lambda without
  // a return type would otherwise try to return the atomic itself, which cannot be copied.
  registry.switches(190, []() -> FeatureRegistry::Rows<BoolConfig> {
    return {
        flag("Zivi_UseNormalCapsule_Toggle", Strings::ziviUseNormalCapsule, Strings::ziviUseNormalCapsuleDescription,
             "zivi_use_normal_capsule", [] { return VexaZivi::isUseCapsuleNormal; },
             [](bool v) { VexaZivi::isUseCapsuleNormal = v; }),
        flag("Zivi_UseCapsuleVIP_Toggle", Strings::ziviUseSpecialCapsule, Strings::ziviUseSpecialCapsuleDescription,
             "zivi_use_capsule_vip", [] { return VexaZivi::isUseCapsuleVip; },
             [](bool v) { VexaZivi::isUseCapsuleVip = v; }),
        flag("Zivi_UseAStar_Toggle", Strings::ziviUseAStar, Strings::ziviUseAStarDescription, "zivi_use_astar",
             [] { return VexaZivi::isZiviAStar.load(); }, [](bool v) { VexaZivi::isZiviAStar = v; }),
    };
  });

  // The row works in double while the limit is an atomic int, so the getter widens it and the
  // setter goes through whole().
  registry.values(130, []() -> FeatureRegistry::Rows<ValuesConfig> {
    return {
        number(
            "Set_ZiviTimeout", Strings::ziviTimeout, Strings::setZiviTimeoutDescription, "zivi_astar_timeout",
            [] { return static_cast<double>(VexaZivi::aStarTimeout.load()); },
            [](double v) { VexaZivi::aStarTimeout = whole(v); }, kMinZiviTimeout, kMaxZiviTimeout,
            Strings::ziviTimeout, Strings::ziviEditTimeout + " (10-300s)"),
    };
  });

  registry.actions(20, []() -> FeatureRegistry::Rows<FunctionConfig> {
    return {
        action("OpenZiviMenu", Strings::openZiviMenuTitle, Strings::openZiviMenuDescription,
               &VexaZivi::ShowZiviMenu),
    };
  });
  // Uses the same entry point as the "tele" command, so the list is loaded on either path.
  registry.actions(40, []() -> FeatureRegistry::Rows<FunctionConfig> {
    return {
        action("OpenTeleportMenu", Strings::openTeleportMenuTitle, Strings::openTeleportMenuDescription,
               &TeleportMenuMain::ShowMenu),
    };
  });
}

}  // namespace

void registerTravel(FeatureRegistry& registry) {
  commands(registry);
  catalogueRows(registry);
  registry.tick(40, [] { TeleportMenuMain::Update(); });
  // Saves what was changed without a save of its own, such as teleport times, filled-in names and
  // the sorted order. SaveData reports failure by its result and does not raise GameError, so an
  // unreadable list does not stop the closing with that error.
  registry.closing(40, {"TeleportMenuMain.SaveData", [] { TeleportMenuMain::SaveData(); }});
}

}  // namespace CLIENT_NS
