/*
 * Routes each travel call to its hook when one is set and otherwise to ZiviController, so a partly
 * filled hook set replaces only the calls it names.
 */
#include "mod/automation/AutoTravel.h"

#include "mod/travel/ZiviController.h"

namespace CLIENT_NS {

void AutoTravel::start(int mapId) {
  if (hooks_ && hooks_->start) return hooks_->start(mapId);
  ZiviController::gI().start(mapId);
}

void AutoTravel::finish() {
  if (hooks_ && hooks_->finish) return hooks_->finish();
  ZiviController::gI().finishZivi();
}

bool AutoTravel::isActing() {
  if (hooks_ && hooks_->isActing) return hooks_->isActing();
  return ZiviController::gI().IsActing();
}

}  // namespace CLIENT_NS
