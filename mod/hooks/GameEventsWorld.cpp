// The world's hooks: monsters dying, characters' updates, skills and holds
// for the effect timers, and the menus, info lines, pop-ups and pick-ups the
// automations read.
#include <string>
#include <string_view>

#include "client/world/Char.h"
#include "mod/accounts/AutoLogin.h"
#include "mod/automation/AutoGoback.h"
#include "mod/automation/AutoSellTrashItems.h"
#include "mod/automation/AutoTrainNewAccount.h"
#include "mod/automation/AutoTrainPet.h"
#include "mod/automation/VexaPickMob.h"
#include "mod/foundation/Utils.h"
#include "mod/hooks/GameEvents.h"
#include "mod/overlays/CharEffectMain.h"
#include "platform/Text.h"

namespace CLIENT_NS {
namespace {

// A pop-up's text as info lines, one per line of it.
void showAsInfo(std::string_view text) {
  for (const std::string_view line : platform::text::split(text, '\n')) {
    if (!platform::text::trim(line).empty()) Utils::ShowInfo(line);
  }
}

// An automation that plays without the user, whom a pop-up would stop.
bool automationRuns() {
  return AutoTrainNewAccount::isEnabled || AutoGoback::IsGoingBack() || AutoSellTrashItems::IsRunning() ||
         AutoLogin::IsRunning();
}

}  // namespace

void GameEvents::OnMobStartDie(const std::any& mob) { VexaPickMob::MobStartDie(mob); }
void GameEvents::OnUpdateMob(const std::shared_ptr<Mob>& mob) { VexaPickMob::UpdateCountDieMob(mob); }

void GameEvents::OnUpdateChar(const std::shared_ptr<Char>& ch) { CharEffectMain::UpdateChar(ch); }

bool GameEvents::OnUseSkill(const std::shared_ptr<Char>& ch) {
  if (ch && ch == Char::myCharz()) CharEffectMain::AddEffectCreatedByMe(ch->myskill);
  return false;
}

void GameEvents::OnCharSetHoldChar(const std::shared_ptr<Char>& ch, const std::shared_ptr<Char>& r) {
  CharEffectMain::AddCharHoldChar(ch, r);
}
void GameEvents::OnCharSetHoldMob(const std::shared_ptr<Char>& ch) { CharEffectMain::AddCharHoldMob(ch); }
void GameEvents::OnCharRemoveHoldEff(const std::shared_ptr<Char>& ch) { CharEffectMain::RemoveHold(ch); }

// ---- New-character questing: the gift menu, its info lines, the pick-up's end.
bool GameEvents::OnMenuStartAt(MyVector<std::shared_ptr<Command>>& menuItems) {
  return AutoTrainNewAccount::OnMenuStartAt(menuItems);
}
void GameEvents::OnAddInfoMe(const std::string& text) { AutoTrainNewAccount::OnAddInfoMe(text); }
void GameEvents::OnSetPointItemMap(int xEnd, int yEnd) {
  AutoTrainNewAccount::OnSetPointItemMap(xEnd, yEnd);
  AutoTrainPet::OnSetPointItemMap(xEnd, yEnd);
}

// While an automation plays, an NPC's pop-up would hold the keys until the
// user closes it: its text goes to the info line instead. The server's big
// message does the same while the new-character questing plays.
bool GameEvents::OnChatPopupMultiLine(const std::string& text) {
  if (!automationRuns()) return false;
  showAsInfo(text);
  return true;
}
bool GameEvents::OnAddBigMessage(const std::string& text, const std::shared_ptr<Npc>&) {
  if (!AutoTrainNewAccount::isEnabled) return false;
  showAsInfo(text);
  return true;
}

// ---- Disciple training: the disciple's words and the start delay.
void GameEvents::OnAddInfoChar(const std::shared_ptr<Char>& ch, const std::string& text) {
  AutoTrainPet::OnAddInfoChar(ch, text);
}
void GameEvents::OnServerListScreenLoaded() { AutoTrainPet::OnServerListScreenLoaded(); }

}  // namespace CLIENT_NS
