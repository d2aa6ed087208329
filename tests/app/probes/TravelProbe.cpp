/*
 * Reads the running trip, the info line and the open menu's captions without changing them; the
 * two that read client UI state hold the world lock meanwhile.
 */
#include "tests/app/probes/TravelProbe.h"

#include <mutex>

#include "client/core/GameCanvas.h"
#include "client/core/WorldLock.h"
#include "client/ui/Command.h"
#include "client/ui/Info.h"
#include "client/ui/InfoItem.h"
#include "client/ui/InfoMe.h"
#include "client/world/GameScr.h"
#include "mod/travel/ZiviController.h"

namespace CLIENT_NS::travelprobe {

int tripTo() {
  auto& zivi = ZiviController::gI();
  return zivi.IsActing() ? zivi.destination() : -1;
}

std::string shownInfo() {
  std::lock_guard lock(worldLock());
  const auto& me = GameScr::info1;
  // An item left in info while infoWaitToShow is empty does not count as shown.
  if (!me || me->info->infoWaitToShow.size() == 0 || !me->info->info) return "";
  return me->info->info->s;
}

std::vector<std::string> menuCaptions() {
  std::lock_guard lock(worldLock());
  std::vector<std::string> out;
  if (!GameCanvas::menu.showMenu) return out;
  for (const auto& c : GameCanvas::menu.menuItems) {
    // Null items are skipped, so positions here can differ from those in the menu.
    if (c) out.push_back(c->caption);
  }
  return out;
}

}  // namespace CLIENT_NS::travelprobe
