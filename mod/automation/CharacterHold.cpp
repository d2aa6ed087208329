/*
 * Decides from the automations' live state whether one of them may move the character, keeping no
 * state of its own. mayMove walks the asker's list and refuses as soon as holds is true for an
 * entry. A mover without a list, such as GoingBack, gets an empty span, so the loop never runs and
 * the answer is true.
 */
#include "mod/automation/CharacterHold.h"

#include <span>

#include "mod/accounts/AutoLogin.h"
#include "mod/automation/AutoGoback.h"
#include "mod/automation/AutoSellTrashItems.h"
#include "mod/automation/AutoTrainNewAccount.h"
#include "mod/automation/VexaPickMob.h"

namespace CLIENT_NS {
namespace {

using Mover = CharacterHold::Mover;

// Neither list may name its own mover: with IsTanSat set, AutoFight in this list would block
// itself.
constexpr Mover kFightGivesWayTo[] = {Mover::Questing, Mover::GoingBack, Mover::BagCleanUp, Mover::ReLogin};
constexpr Mover kQuestingGivesWayTo[] = {Mover::BagCleanUp};

std::span<const Mover> givesWayTo(Mover who) {
  switch (who) {
    case Mover::AutoFight: return kFightGivesWayTo;
    case Mover::Questing: return kQuestingGivesWayTo;
    default: return {};
  }
}

}  // namespace

bool CharacterHold::holds(Mover who) {
  switch (who) {
    case Mover::Questing: return AutoTrainNewAccount::isEnabled;
    case Mover::GoingBack: return AutoGoback::isGoingBack;
    case Mover::BagCleanUp: return AutoSellTrashItems::IsRunning();
    case Mover::ReLogin: return AutoLogin::IsRunning();
    case Mover::AutoFight: return VexaPickMob::IsTanSat;
  }
  return false;
}

bool CharacterHold::mayMove(Mover who) {
  for (const Mover other : givesWayTo(who)) {
    if (holds(other)) return false;
  }
  return true;
}

}  // namespace CLIENT_NS
