// The hooks the client does not raise: the death counters of auto-fight and
// the new-character questing's and the disciple training's hooks forward to
// their features, and the rest stay idle until their features are there.
#include "mod/automation/AutoTrainNewAccount.h"
#include "mod/automation/AutoTrainPet.h"
#include "mod/automation/VexaPickMob.h"
#include "mod/hooks/GameEvents.h"

namespace CLIENT_NS {

void GameEvents::OnMobStartDie(const std::any& mob) { VexaPickMob::MobStartDie(mob); }
void GameEvents::OnUpdateMob(const std::shared_ptr<Mob>& mob) { VexaPickMob::UpdateCountDieMob(mob); }

// ---- New-character questing: the gift menu, its info lines, the pick-up's end.
bool GameEvents::OnMenuStartAt(MyVector<std::shared_ptr<Command>>& menuItems) {
  return AutoTrainNewAccount::OnMenuStartAt(menuItems);
}
void GameEvents::OnAddInfoMe(const std::string& text) { AutoTrainNewAccount::OnAddInfoMe(text); }
void GameEvents::OnSetPointItemMap(int xEnd, int yEnd) {
  AutoTrainNewAccount::OnSetPointItemMap(xEnd, yEnd);
  AutoTrainPet::OnSetPointItemMap(xEnd, yEnd);
}

void GameEvents::OnUpdateChar(const std::shared_ptr<Char>&) {}
bool GameEvents::OnUseSkill(const std::shared_ptr<Char>&) { return false; }
void GameEvents::OnCharSetHoldChar(const std::shared_ptr<Char>&, const std::shared_ptr<Char>&) {}
void GameEvents::OnCharSetHoldMob(const std::shared_ptr<Char>&) {}
void GameEvents::OnCharRemoveHoldEff(const std::shared_ptr<Char>&) {}
bool GameEvents::OnChatPopupMultiLine(const std::string&) { return false; }
bool GameEvents::OnAddBigMessage(const std::string&, const std::shared_ptr<Npc>&) { return false; }
void GameEvents::OnAddInfoChar(const std::shared_ptr<Char>& ch, const std::string& text) {
  AutoTrainPet::OnAddInfoChar(ch, text);
}
void GameEvents::OnServerListScreenLoaded() { AutoTrainPet::OnServerListScreenLoaded(); }
bool GameEvents::OnMGraphicsDrawImage(const std::shared_ptr<Image>&, int, int, int) { return false; }
bool GameEvents::OnSkillPaint(const std::shared_ptr<Skill>&, int, int, mGraphics&) { return false; }
bool GameEvents::OnGameScrPaintSelectedSkill(GameScr&, mGraphics&) { return false; }
bool GameEvents::OnPaintBgGameScr(mGraphics&) { return false; }

}  // namespace CLIENT_NS
