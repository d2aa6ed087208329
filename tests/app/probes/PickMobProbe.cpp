/*
 * Steps and resets the instance's auto-fight and reads its effects from the player's character.
 */
#include "tests/app/probes/PickMobProbe.h"

#include <algorithm>

#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/Mob.h"
#include "mod/automation/PickMobController.h"
#include "mod/automation/VexaPickMob.h"

namespace CLIENT_NS::pickprobe {

void update() {
  // Without a game screen the step is skipped.
  if (GameScr::instance) VexaPickMob::Update();
}
void reset() {
  // Settings and engine are separate state, so both are reset.
  VexaPickMob::ResetAll();
  PickMobController::Reset();
}
int focusedMob() {
  const auto& focus = Char::myCharz()->mobFocus;
  return focus ? focus->mobId : -1;
}
int bagItems() {
  const auto& bag = Char::myCharz()->arrItemBag;
  // Empty slots are null entries, so the bag's size would count them too.
  return static_cast<int>(std::count_if(bag.begin(), bag.end(), [](const auto& i) { return i != nullptr; }));
}

}  // namespace CLIENT_NS::pickprobe
