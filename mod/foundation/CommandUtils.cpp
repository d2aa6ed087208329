#include "mod/foundation/CommandUtils.h"

#include <algorithm>

#include "mod/automation/AutoChat.h"
#include "mod/automation/AutoGoback.h"
#include "mod/automation/AutoPean.h"
#include "mod/automation/AutoSellTrashItems.h"
#include "mod/automation/AutoSendAttack.h"
#include "mod/automation/AutoTrainPet.h"
#include "mod/automation/SetDo.h"
#include "mod/automation/VexaPickMob.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "mod/hooks/GameEvents.h"
#include "mod/look/TouchConfig.h"
#include "mod/menu/ModMenuMain.h"
#include "mod/overlays/Boss.h"
#include "mod/travel/TeleportMenuMain.h"
#include "mod/travel/VexaZivi.h"
#include "mod/travel/ZiviController.h"
#include "platform/Utf8.h"

namespace CLIENT_NS {
namespace {

// The worker singletons' operations, as the static calls the table takes.
void ziviStart(int mapId) { ZiviController::gI().start(mapId); }

constexpr char16_t kGraveAccent = u'`';

std::vector<CommandMethod> makeTable() {
  using VP = VexaPickMob;
  const std::string boss = "Mod.Boss", touch = "Mod.TouchConfig", utils = "Mod.Utils", zivi = "Mod.Zivi.VexaZivi",
                    controller = "Mod.Zivi.ZiviController", tele = "Mod.TeleportMenu.TeleportMenuMain",
                    set = "Mod.Set.SetDo", pick = "Mod.PickMob.VexaPickMob", menu = "Mod.ModMenu.ModMenuMain",
                    goback = "Mod.Auto.AutoGoback", pean = "Mod.Auto.AutoPean", sell = "Mod.Auto.AutoSellTrashItems",
                    attack = "Mod.Auto.AutoSendAttack", train = "Mod.Auto.AutoTrainPet",
                    chat = "Mod.Auto.AutoChat.AutoChat", events = "Mod.GameEvents", strings = "Mod.R.Strings";
  return {
      commandMethod<&Boss::ToggleBoss>(boss, "ToggleBoss", {"sb", "boss"}),
      commandMethod<&Boss::Test>(boss, "Test", {"tboss", "testboss"}),
      commandMethod<&TouchConfig::ChatCmdStartEdit>(touch, "ChatCmdStartEdit", {"caiphim", "cp", "nut"}),
      commandMethod<&Utils::setSpeedRun>(utils, "setSpeedRun", {"tdc", "cspeed", "s"}),
      commandMethod<&Utils::setSpeedGame>(utils, "setSpeedGame", {"speed"}),
      commandMethod<&Utils::setZoomLevel>(utils, "setZoomLevel", {"z", "zoom"}),
      commandMethod<&Utils::toggleSmoothGraphics>(utils, "toggleSmoothGraphics", {"krc", "smooth", "aa"}),
      commandMethod<&Utils::buffMe>(utils, "buffMe", {"hsme", "buffme"}, u'b'),
      commandMethod<&Utils::showMenuTeleNpc>(utils, "showMenuTeleNpc", {}, u'n'),
      commandMethod<&Utils::useCapsule>(utils, "useCapsule", {"csb"}, u'c'),
      commandMethod<&Utils::useFusora>(utils, "useFusora", {"bt"}, u'f'),
      commandMethod<&Utils::syncKey>(utils, "syncKey", {"skey"}),
      commandMethod<&Utils::ChangeMapLeft>(utils, "ChangeMapLeft", {}, u'j'),
      commandMethod<&Utils::ChangeMapMiddle>(utils, "ChangeMapMiddle", {}, u'k'),
      commandMethod<&Utils::ChangeMapRight>(utils, "ChangeMapRight", {}, u'l'),
      commandMethod<&Utils::sendGiaoDichToCharFocusing>(utils, "sendGiaoDichToCharFocusing", {}, u'g'),
      commandMethod<&Utils::changeZone>(utils, "changeZone", {"k"}),
      commandMethod<&Utils::menuZone>(utils, "menuZone", {}, u'm'),
      // Reachable by full name only.
      commandMethod<&Utils::FindCharInMap>(utils, "FindCharInMap"),
      commandMethod<&Utils::KhinhCong>(utils, "KhinhCong"),
      commandMethod<&Utils::DonTho>(utils, "DonTho"),
      commandMethod<&Utils::DichTrai>(utils, "DichTrai"),
      commandMethod<&Utils::DichPhai>(utils, "DichPhai"),
      commandMethod<&Utils::UpdateWaypointChangeMap>(utils, "UpdateWaypointChangeMap"),
      commandMethod<&Utils::CheckBackButtonPress>(utils, "CheckBackButtonPress"),
      commandMethod<&Utils::GetLastTimePress>(utils, "GetLastTimePress"),

      commandMethod<&VexaZivi::ToggleUseCapsuleVip>(zivi, "ToggleUseCapsuleVip", {"xcsdb"}),
      commandMethod<&VexaZivi::ToggleUseCapsuleNormal>(zivi, "ToggleUseCapsuleNormal", {"xcsb"}),
      commandMethod<&VexaZivi::ShowZiviMenu>(zivi, "ShowZiviMenu", {"xmp"}, u'x'),
      commandMethod<&ziviStart>(controller, "start", {"xmp"}),
      commandMethod<&TeleportMenuMain::ShowMenu>(tele, "ShowMenu", {"tele"}, u'z'),
      commandMethod<&SetDo::ShowMenu>(set, "ShowMenu", {"set"}, kGraveAccent),

      commandMethod<&VP::ToggleSlaughter>(pick, "ToggleSlaughter", {"ts"}),
      commandMethod<&VP::ToggleSelectedMob>(pick, "ToggleSelectedMob", {"add"}),
      commandMethod<&VP::AddOrRemoveMonsterAutoAttack>(pick, "AddOrRemoveMonsterAutoAttack", {"addm"}),
      commandMethod<&VP::AddOrRemoveItemAutoPick>(pick, "AddOrRemoveItemAutoPick", {"addi"}),
      commandMethod<&VP::ToggleItemOrMobType>(pick, "ToggleItemOrMobType", {"addt"}),
      commandMethod<&VP::AddOrRemoveMonsterTypeAutoAttack>(pick, "AddOrRemoveMonsterTypeAutoAttack", {"addtm"}),
      commandMethod<&VP::AddOrRemoveItemTypeAutoPick>(pick, "AddOrRemoveItemTypeAutoPick", {"addti"}),
      commandMethod<&VP::ClearMonsterToFightList>(pick, "ClearMonsterToFightList", {"clrm"}),
      commandMethod<&VP::ToggleCrossTerrain>(pick, "ToggleCrossTerrain", {"vdh"}),
      commandMethod<&VP::ToggleAvoidSuperMonsters>(pick, "ToggleAvoidSuperMonsters", {"nsq"}),
      commandMethod<&VP::ToggleAutoPickUpItems>(pick, "ToggleAutoPickUpItems", {"anhat"}),
      commandMethod<&VP::ToggleFilterOtherCharItems>(pick, "ToggleFilterOtherCharItems", {"itm"}),
      commandMethod<&VP::TogglePickUpLimit>(pick, "TogglePickUpLimit", {"sln"}),
      commandMethod<&VP::SetPickUpLimit>(pick, "SetPickUpLimit", {"sln"}),
      commandMethod<&VP::ResetItemFilterToDefault>(pick, "ResetItemFilterToDefault", {"clri"}),
      commandMethod<&VP::SetToPickOnlyGems>(pick, "SetToPickOnlyGems", {"cnn"}),
      commandMethod<&VP::ToggleSelectedSkillForSlaughter>(pick, "ToggleSelectedSkillForSlaughter", {"skill"}),
      commandMethod<static_cast<void (*)(int)>(&VP::AddOrRemoveSkillAutoAttack)>(pick, "AddOrRemoveSkillAutoAttack",
                                                                                 {"skill"}),
      commandMethod<static_cast<void (*)(int8_t)>(&VP::AddOrRemoveSkillAutoAttack)>(
          pick, "AddOrRemoveSkillAutoAttack", {"skillid"}),
      commandMethod<&VP::SaveCurrentSkillListAsDefault>(pick, "SaveCurrentSkillListAsDefault", {"clrs"}),
      commandMethod<&VP::BlockFocusedItem>(pick, "BlockFocusedItem", {"blocki"}),
      commandMethod<&VP::BlockFocusedItemType>(pick, "BlockFocusedItemType", {"blockti"}),
      commandMethod<&VP::BlockItem>(pick, "BlockItem", {"blocki"}),
      commandMethod<&VP::BlockItemType>(pick, "BlockItemType", {"blockti"}),

      commandMethod<&ModMenuMain::ShowPanel>(menu, "ShowPanel", {"m", "menu"}),
      commandMethod<&ModMenuMain::ChatAdminCommand>(menu, "ChatAdminCommand", {ModMenuMain::adminCommandKeyword()}),
      commandMethod<&ModMenuMain::OpenDataExtract>(menu, "OpenDataExtract", {"extract", "data"}),

      commandMethod<&AutoGoback::ToggleGoBack>(goback, "ToggleGoBack", {"gb", "goback"}),
      commandMethod<&AutoPean::ToggleAutoEat>(pean, "ToggleAutoEat", {"ad"}),
      commandMethod<&AutoPean::SetHpThreshold>(pean, "SetHpThreshold", {"adhp"}),
      commandMethod<&AutoPean::SetKiThreshold>(pean, "SetKiThreshold", {"adki"}),
      commandMethod<&AutoSellTrashItems::ToggleAutoSell>(sell, "ToggleAutoSell", {"autoban"}),
      commandMethod<&AutoSellTrashItems::AddKeptItem>(sell, "AddKeptItem", {"giudo"}),
      commandMethod<&AutoSellTrashItems::RemoveKeptItem>(sell, "RemoveKeptItem", {"xoagiudo"}),
      commandMethod<&AutoSellTrashItems::ViewKeptItems>(sell, "ViewKeptItems", {"xemgiudo"}),
      commandMethod<&AutoSendAttack::toggleAutoAttack>(attack, "toggleAutoAttack", {"ak"}),
      commandMethod<&AutoTrainPet::ToggleAutoTrainPet>(train, "ToggleAutoTrainPet", {"ud", "upde"}),
      commandMethod<&AutoChat::showMenu>(chat, "showMenu", {"openachat"}),

      // Reachable by full name only.
      commandMethod<&GameEvents::OnInfoMapLoaded>(events, "OnInfoMapLoaded"),
      commandMethod<&Strings::LoadLanguage>(strings, "LoadLanguage"),
      commandMethod<&Strings::LoadLanguageVI>(strings, "LoadLanguageVI"),
      commandMethod<&Strings::LoadLanguageEN>(strings, "LoadLanguageEN"),
  };
}

}  // namespace

const std::vector<CommandMethod>& CommandUtils::GetMethods() {
  static const std::vector<CommandMethod> table = makeTable();
  return table;
}

std::vector<const CommandMethod*> CommandUtils::getMethods(std::string_view typeFullName) {
  std::vector<const CommandMethod*> out;
  for (const auto& m : GetMethods()) {
    if (equalsIgnoreCase(fullClassName(m), typeFullName)) out.push_back(&m);
  }
  return out;
}

std::string CommandUtils::fullClassName(const CommandMethod& method) {
  return std::string(PREFIX) + "." + method.classPath;
}

std::string CommandUtils::fullName(const CommandMethod& method) { return fullClassName(method) + "." + method.name; }

std::string CommandUtils::characterText(char16_t c) {
  std::string s;
  platform::utf8::append(s, c);
  return s;
}

bool CommandUtils::equalsIgnoreCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
           return lower(x) == lower(y);
         });
}

}  // namespace CLIENT_NS
