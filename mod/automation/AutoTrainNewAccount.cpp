/*
 * Plays a new character through its first quests, one frame per game update. Update guards Frame,
 * which handles beans, revival, the home chores, the quest step and point spending in a fixed
 * order, and starts a pick-up or a fight last. The steps talk through shared static flags:
 * isHarvestingPean and isPicking hold back the quest step, while the fight switches choose what
 * runs at the end. Tick gates and millisecond stamps space out the requests to the server.
 */
#include "mod/automation/AutoTrainNewAccount.h"

#include <cmath>
#include <string>

#include "client/core/GameCanvas.h"
#include "client/core/Res.h"
#include "client/core/mSystem.h"
#include "client/net/Service.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/ClientInput.h"
#include "client/ui/InfoMe.h"
#include "client/ui/TField.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/ItemMap.h"
#include "client/world/MagicTree.h"
#include "client/world/Mob.h"
#include "client/world/Npc.h"
#include "client/world/Task.h"
#include "client/world/TileMap.h"
#include "mod/automation/AutoTravel.h"
#include "mod/foundation/LocalizedString.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "platform/GameError.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace CLIENT_NS {
namespace {

// The races whose beans are counted against the higher stock.
constexpr int kRaceWithMoreBeans = 1;
constexpr int kBeanStockHigh = 30;
constexpr int kBeanStockLow = 20;
constexpr int kTreeLevelToUpgrade = 1;

// Potential-point kinds.
constexpr int kPotentialHp = 0;
constexpr int kPotentialMp = 1;
constexpr int kPotentialDamage = 2;

// Whether this tick is one of every n, scaled by the engine's time scale.
// A scale of 0 never matches.
bool everyTicks(int n) {
  // With n = 30 and a time scale of 2 the period is 60, so ticks 0, 60 and 120 match.
  const float period = static_cast<float>(n) * platform::Time::timeScale();
  if (!(period > 0.0f)) return false;
  return std::fmod(static_cast<float>(GameCanvas::gameTick), period) == 0.0f;
}

// The quest step's gate: every n × the truncated time scale ticks, in whole
// numbers; below a scale of 1 the period is 0 and the step never runs.
bool everyTicksTruncated(int n) {
  // The scale is cut to a whole number before multiplying: n = 30 at a scale of 2.5 gives 60,
  // where everyTicks would give 75.
  const int period = n * static_cast<int>(platform::Time::timeScale());
  return period > 0 && GameCanvas::gameTick % period == 0;
}

int beanStockFor(int race) { return race == kRaceWithMoreBeans ? kBeanStockHigh : kBeanStockLow; }

}  // namespace

void AutoTrainNewAccount::reset() {
  isEnabled = isPicking = isNhapCodeTanThu = isHarvestingPean = false;
  lastTimePickedItem = lastTimeEatPean = lastTimeAutoPoint = lastTN = lastTimeCheckTN = 0;
  myMinMP = myMinHP = 15;
  minHPMob = 0;
  maxHPMob = std::numeric_limits<int>::max();
  isNhanBua = false;
  isTeleT77 = true;
  isPKMirinSama = isPKT77 = false;
  minPeans = 0;
  // Written directly, not through the setter, which would stamp lastTimeCheckTN with the current
  // time and undo the 0 set above.
  isTanSat_ = false;
}

void AutoTrainNewAccount::IsTanSat(bool value) {
  // Setting the same value again changes nothing, so repeated calls cannot keep pushing the stall
  // check back.
  if (value == isTanSat_) return;
  lastTimeCheckTN = mSystem::currentTimeMillis();
  isTanSat_ = value;
}

// The home maps are numbered by race from 21: race 0 gives 21 and race 1 gives 22.
int AutoTrainNewAccount::home() { return kHomeMapBase + Char::myCharz()->cgender; }

void AutoTrainNewAccount::Update() {
  if (!isEnabled) return;
  try {
    // A GameError ends only this frame. The questing stays enabled and tries again on the next
    // update.
    Frame();
  } catch (const GameError& e) {
    platform::Log::error(std::string("Loi AutoTrainNewAccount: ") + e.what());
  }
}

void AutoTrainNewAccount::Frame() {
  const auto& meP = Char::myCharz();
  // No character or no main quest yet: nothing to play.
  if (!meP || !meP->taskMaint) return;
  Char& me = *meP;
  const int quest = me.taskMaint->taskId;
  const int64_t now = mSystem::currentTimeMillis();

  // Switching itself off here also keeps the message from showing on every update.
  if (quest > kLastQuest) {
    Utils::ShowInfo(Strings::completed + "!");
    isEnabled = false;
    return;
  }
  if (quest <= kThinListsUpToQuest) ThinZoneLists();
  if (isNhapCodeTanThu && everyTicks(kGiftCodeTicks)) SendGiftCode();

  const bool lowMp = me.cMP < kOutOfBeansLow;
  const bool lowHp = me.cHP < kOutOfBeansLow;
  const bool atHome = TileMap::mapID == home();
  // Out of beans and weak: all fights are called off before the trip home. The travel check keeps
  // a trip already under way from being started again on each frame.
  if (GameScr::hpPotion < 1 && (lowMp || lowHp)) {
    isHarvestingPean = true;
    isPKMirinSama = isPKT77 = false;
    IsTanSat(false);
    if (!atHome && !AutoTravel::isActing()) AutoTravel::start(home());
  }

  // Eats when either value is under its limit: with the default 15, 14 HP is enough. When minPeans
  // is set, eating stops once the beans fall below that reserve.
  if ((me.cMP < myMinMP || me.cHP < myMinHP) && !isHarvestingPean && (!atHome || quest <= kEatAtHomeUpToQuest) &&
      now - lastTimeEatPean > kEatSpacingMs && (minPeans < 1 || GameScr::hpPotion >= minPeans)) {
    lastTimeEatPean = now;
    GameScr::gI().doUseHP();
  }

  if ((me.isDie || me.cHP <= 0) && everyTicks(kReviveTicks)) Service::gI().returnTownFromDead();

  // Comes before the quest step because it can clear isHarvestingPean, which lets the step run in
  // the same frame.
  if (atHome) AtHome(now, quest);

  if (!isNhapCodeTanThu && !isHarvestingPean && !isPicking && everyTicksTruncated(kQuestStepTicks) &&
      me.cHP >= kMinHpToAct && !GameScr::gI().isBagFull()) {
    AutoNV();
  }
  if (quest >= kPointsFromQuest) AutoPoint();

  // Tests the state afresh, since the steps above may have changed it. Travel, harvesting, a full
  // bag or too few beans each stop the fights below.
  if (AutoTravel::isActing() || isNhapCodeTanThu || isHarvestingPean || me.cHP < kMinHpToAct ||
      GameScr::gI().isBagFull() || (minPeans > 0 && GameScr::hpPotion < minPeans)) {
    return;
  }
  // AutoPick runs only while the monster fight is on, and a qualifying item takes precedence over
  // attacking.
  if (IsTanSat() && !AutoPick()) TanSat();
  if (isPKMirinSama) {
    PKThanMeo();
  } else if (isPKT77) {
    PKT77();
  }
}

void AutoTrainNewAccount::SendGiftCode() {
  // Cleared first, so one request leads to one attempt even when no code is set or the sending
  // throws.
  isNhapCodeTanThu = false;
  const auto code = Utils::TryLoadDataString(kGiftCodeSetting);
  if (code && !code->empty()) {
    const std::shared_ptr<TField> field[] = {std::make_shared<TField>(*code, static_cast<int>(code->size()),
                                                                      TField::INPUT_TYPE_ANY)};
    Service::gI().sendClientInput(field);
  } else {
    platform::Log::info(std::string("AutoTrainNewAccount: no gift code under \"") + std::string(kGiftCodeSetting) +
                        "\", none sent");
  }
  GameScr::gI().switchToMe();
  ClientInput::instance.reset();
  Char::chatPopup.reset();
}

void AutoTrainNewAccount::ThinZoneLists() {
  Char& me = *Char::myCharz();
  // Walks backwards because a removal shifts the later entries down; going forwards would skip the
  // next NPC.
  for (int i = GameScr::vNpc.size() - 1; i >= 0; --i) {
    const auto npc = GameScr::vNpc.elementAt(i);
    if (npc && npc->template_ && !npc->template_->name.empty()) continue;
    // The focus is dropped along with the entry, so it does not keep pointing at an NPC the zone
    // list no longer holds.
    if (npc && me.npcFocus == npc) me.npcFocus.reset();
    GameScr::vNpc.removeElementAt(i);
  }
  if (GameScr::vCharInMap.size() == 0) return;
  if (const auto focus = me.charFocus.lock()) {
    for (int i = 0; i < GameScr::vCharInMap.size(); ++i) {
      if (GameScr::vCharInMap.elementAt(i) == focus) me.charFocus.reset();
    }
  }
  GameScr::vCharInMap.removeAllElements();
}

void AutoTrainNewAccount::AtHome(int64_t now, int quest) {
  Char& me = *Char::myCharz();
  const int beans = GameScr::hpPotion;
  const int stock = beanStockFor(me.cgender);
  // With a reserve of 10, nine beans on arrival start a harvest even if HP and mana are full.
  if (!isHarvestingPean && minPeans > 0 && beans < minPeans) isHarvestingPean = true;

  // Asks for the first item in the list only, and at most once per 550 ms.
  if (GameScr::vItemMap.size() > 0 && now - lastTimePickedItem >= kHomePickSpacingMs) {
    lastTimePickedItem = now;
    if (const auto item = GameScr::vItemMap.elementAt(0)) Service::gI().pickItem(item->itemMapID);
  }

  // Gives null when there is no tree or the object is of another type, so each use below tests
  // tree first.
  const auto tree = std::dynamic_pointer_cast<MagicTree>(GameScr::gI().magicTree);
  // Without a reserve, harvesting ends when the tree is empty or the stock is full (30 beans for
  // race 1, 20 for the others). With one, it ends as soon as the reserve is reached, whatever the
  // tree still holds.
  if (minPeans < 1) {
    if ((tree && tree->currPeas == 0) || beans >= stock) isHarvestingPean = false;
  } else if (beans >= minPeans) {
    isHarvestingPean = false;
  }

  if (tree && quest >= kHarvestFromQuest && tree->currPeas >= 1 && beans < stock && everyTicks(kHarvestTicks)) {
    Service::gI().openMenu(kMagicTreeNpc);
    Service::gI().confirmMenu(kMagicTreeNpc, 0);
  }

  const bool markedUpgrading = tree && tree->isUpdate && LocalizedString::magicTreeUpgrading.IsEqual(tree->strInfo);
  if (tree && me.xu >= kTreeUpgradeGold && tree->level == kTreeLevelToUpgrade && !markedUpgrading &&
      everyTicks(kUpgradeTicks)) {
    Service::gI().openMenu(kMagicTreeNpc);
    Service::gI().confirmMenu(kMagicTreeNpc, 1);
    Service::gI().confirmMenu(kMagicTreeUpgradeMenu, 0);
    // markedUpgrading reads this label and the flag below on the next call, and holds back a
    // second upgrade request while the label compares equal.
    tree->strInfo = Strings::magicTreeUpgradingLabel;
    tree->isUpdate = true;
    isHarvestingPean = false;
  }

  // Closes whichever menu is open at the end of each frame at home, including one the player
  // opened.
  if (GameCanvas::menu.showMenu) GameCanvas::menu.doCloseMenu();
}

void AutoTrainNewAccount::AutoPoint() {
  const int64_t now = mSystem::currentTimeMillis();
  if (now - lastTimeAutoPoint < kPointSpacingMs) return;
  lastTimeAutoPoint = now;
  const Char& me = *Char::myCharz();
  const int64_t potential = me.cTiemNang;
  // Base HP comes first, up to 400, or up to 500 once base damage is 40. The cost test is strict:
  // at 200 base HP, more than 1200 potential is needed. When this fails, on the limit or on the
  // cost, the mana and damage rules are tried in the same call.
  if ((me.cHPGoc < 400 || (me.cDamGoc >= 40 && me.cHPGoc < 500)) && me.cHPGoc + 1000LL < potential) {
    Service::gI().upPotential(kPotentialHp, 1);
  } else if (me.cMPGoc < 300 && me.cDamGoc >= 25 && me.cMPGoc + 1000LL < potential) {
    Service::gI().upPotential(kPotentialMp, 1);
  } else if (me.cDamGoc < 70 && me.cDamGoc * 100LL < potential) {
    Service::gI().upPotential(kPotentialDamage, 1);
  }
}

std::shared_ptr<Mob> AutoTrainNewAccount::ClosestMob() {
  // Both ends of the HP window count: a monster whose maximum HP equals minHPMob or maxHPMob still
  // qualifies.
  return NearestMob([](const Mob& mob) {
    return mob.status >= 2 && mob.hp > 0 && !mob.isMobMe && mob.maxHp <= maxHPMob && mob.maxHp >= minHPMob;
  });
}

}  // namespace CLIENT_NS
