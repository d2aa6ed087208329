#include "mod/hooks/GameEvents.h"

#include "client/ui/mGraphics.h"
#include "client/world/GameScr.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "mod/menu/ModMenuMain.h"
#include "platform/GameError.h"
#include "platform/Log.h"

// The game screen's, the panel's and the remaining small hooks; the
// lifecycle hooks are in GameEventsLifecycle.cpp.
namespace CLIENT_NS {
void GameEvents::OnInfoMapLoaded() {
  Utils::UpdateWaypointChangeMap();
  GameScr::gI().pts.clear();
  GameScr::gI().zones.clear();
}

void GameEvents::OnLoadLanguage(int8_t newLanguage) {
  Strings::LoadLanguage(newLanguage);
  ModMenuMain::UpdateLanguage(newLanguage);
}

bool GameEvents::OnKeyPressed(int, bool) { return false; }
bool GameEvents::OnKeyReleased(int, bool) { return false; }
}  // namespace CLIENT_NS
