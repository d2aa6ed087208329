// Operations the chat commands and hotkeys reach whose features are not built
// yet. Each logs once that it is not there and does nothing.
#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include "mod/automation/AutoTrainPet.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "mod/menu/GameData.h"
#include "mod/menu/ModMenuMain.h"
#include "platform/Log.h"

namespace CLIENT_NS {
namespace {

void notBuilt(std::string_view operation) {
  static std::mutex lock;
  static std::set<std::string_view> told;
  std::lock_guard guard(lock);
  if (told.insert(operation).second) platform::Log::info(std::string(operation) + ": not built yet");
}

}  // namespace

// The mod menu's stored settings and catalogue, and the data export it opens.
void ModMenuMain::SaveData() { notBuilt("ModMenuMain::SaveData"); }
void ModMenuMain::LoadData() { notBuilt("ModMenuMain::LoadData"); }
// Until the catalogue is built the page's lists are empty.
void ModMenuMain::LoadModMenuItems() {
  notBuilt("ModMenuMain::LoadModMenuItems");
  if (!modMenuItemBools) modMenuItemBools.emplace();
  if (!modMenuItemValues) modMenuItemValues.emplace();
  if (!modMenuItemFunctions) modMenuItemFunctions.emplace();
  if (!modMenuItemDeveloperFunctions) modMenuItemDeveloperFunctions.emplace();
}
void GameData::ShowMenu() { notBuilt("GameData::ShowMenu"); }

void AutoTrainPet::ToggleAutoTrainPet() { notBuilt("AutoTrainPet::ToggleAutoTrainPet"); }

}  // namespace CLIENT_NS
