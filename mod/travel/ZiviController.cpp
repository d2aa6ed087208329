#include "mod/travel/ZiviController.h"

#include <string>

#include "client/world/Char.h"
#include "mod/foundation/LogMod.h"

namespace CLIENT_NS {

void ZiviController::start(int mapId) {
  if (mapId < 0) return;
  const auto& me = Char::myCharz();
  if ((me && me->isTeleport) || Char::ischangingMap || Char::isLoadingMap) return;
  if (IsActing() && mapTo_ == mapId) return;
  if (IsActing()) finishZivi();
  mapTo_ = mapId;
  toggle(true);
}

void ZiviController::finishZivi() {
  mapTo_ = kNoMap;
  toggle(false);
}

bool ZiviController::finishZiviForGeneration(int generation) {
  if (!stopForGeneration(generation)) return false;
  mapTo_ = kNoMap;
  return true;
}

void ZiviController::update(int generation) {
  LogMod::writeLine("[zivi][info] no route to map " + std::to_string(mapTo_.load()));
  finishZiviForGeneration(generation);
}

}  // namespace CLIENT_NS
