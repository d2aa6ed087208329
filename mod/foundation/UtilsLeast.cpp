// Operations the chat commands and hotkeys reach whose features are not built
// yet. Each logs once that it is not there and does nothing.
#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include "mod/automation/AutoChat.h"
#include "mod/automation/AutoGoback.h"
#include "mod/automation/AutoPean.h"
#include "mod/automation/AutoSellTrashItems.h"
#include "mod/automation/AutoTrainPet.h"
#include "mod/automation/SetDo.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "mod/look/TouchConfig.h"
#include "mod/menu/GameData.h"
#include "mod/menu/ModMenuMain.h"
#include "mod/overlays/Boss.h"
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

void Boss::ToggleBoss() { notBuilt("Boss::ToggleBoss"); }
void Boss::Test() { notBuilt("Boss::Test"); }
void TouchConfig::ChatCmdStartEdit() { notBuilt("TouchConfig::ChatCmdStartEdit"); }

void SetDo::ShowMenu() { notBuilt("SetDo::ShowMenu"); }

// The mod menu's stored settings and catalogue, and the data export it opens.
void ModMenuMain::SaveData() { notBuilt("ModMenuMain::SaveData"); }
void ModMenuMain::LoadData() { notBuilt("ModMenuMain::LoadData"); }
void ModMenuMain::LoadModMenuItems() { notBuilt("ModMenuMain::LoadModMenuItems"); }
void GameData::ShowMenu() { notBuilt("GameData::ShowMenu"); }

void AutoGoback::ToggleGoBack() { notBuilt("AutoGoback::ToggleGoBack"); }
void AutoPean::ToggleAutoEat() { notBuilt("AutoPean::ToggleAutoEat"); }
void AutoPean::SetHpThreshold(int) { notBuilt("AutoPean::SetHpThreshold"); }
void AutoPean::SetKiThreshold(int) { notBuilt("AutoPean::SetKiThreshold"); }
void AutoSellTrashItems::ToggleAutoSell() { notBuilt("AutoSellTrashItems::ToggleAutoSell"); }
void AutoSellTrashItems::AddKeptItem(int16_t) { notBuilt("AutoSellTrashItems::AddKeptItem"); }
void AutoSellTrashItems::RemoveKeptItem(int16_t) { notBuilt("AutoSellTrashItems::RemoveKeptItem"); }
void AutoSellTrashItems::ViewKeptItems() { notBuilt("AutoSellTrashItems::ViewKeptItems"); }
void AutoTrainPet::ToggleAutoTrainPet() { notBuilt("AutoTrainPet::ToggleAutoTrainPet"); }
void AutoChat::showMenu() { notBuilt("AutoChat::showMenu"); }

}  // namespace CLIENT_NS
