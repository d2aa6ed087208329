/*
 * Builds the mod menu's catalogue, saves it and throws it away again, so a test can play a restart
 * within one process.
 */
#include "tests/app/probes/MenuSettingsProbe.h"

#include "mod/foundation/Utils.h"
#include "mod/menu/ModMenuMain.h"

namespace CLIENT_NS::menusettingsprobe {

void initialise() {
  // The items must exist before LoadData can apply stored values to them.
  ModMenuMain::LoadModMenuItems();
  ModMenuMain::LoadData();
}
void save() { ModMenuMain::SaveData(); }
void setCharSpeed(int v) { Utils::myCharSpeed = v; }
int charSpeed() { return Utils::myCharSpeed; }
// Memory only: nothing is saved here.
void forget() {
  ModMenuMain::modMenuItemBools.reset();
  ModMenuMain::modMenuItemValues.reset();
  ModMenuMain::modMenuItemFunctions.reset();
  ModMenuMain::modMenuItemDeveloperFunctions.reset();
  Utils::myCharSpeed = 4;
}

}  // namespace CLIENT_NS::menusettingsprobe
