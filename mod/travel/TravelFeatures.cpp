#include "mod/travel/TravelFeatures.h"

#include "mod/foundation/FeatureRegistry.h"
#include "mod/travel/TeleportMenuMain.h"
#include "mod/travel/VexaZivi.h"
#include "mod/travel/ZiviController.h"

namespace CLIENT_NS {
namespace {

// The worker singletons' operations, as the static calls the table takes.
void ziviStart(int mapId) { ZiviController::gI().start(mapId); }

}  // namespace

void registerTravel(FeatureRegistry& registry) {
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

}  // namespace CLIENT_NS
