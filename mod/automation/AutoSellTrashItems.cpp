/*
 * Empties a full bag in a run of steps, with steps_ naming the current one and Update calling its
 * handler at most once per tick. A handler typically makes one move or request and returns, then
 * judges the result from the game's state on a later tick; SetStep moves on and restarts the
 * timeout. A run goes from the check to home and chest, or straight to the station when nothing
 * needs storing, then sells, drops and returns. The place and auto-fight switch saved at the start
 * are restored at the end, and selling and dropping share one downward scan of the bag.
 */
#include "mod/automation/AutoSellTrashItems.h"

#include <algorithm>
#include <optional>
#include <string>

#include "client/core/GameCanvas.h"
#include "client/core/mSystem.h"
#include "client/net/Service.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/InfoMe.h"
#include "client/ui/panel/Panel.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/Item.h"
#include "client/world/ItemTemplate.h"
#include "client/world/TileMap.h"
#include "mod/automation/AutoTravel.h"
#include "mod/automation/VexaPickMob.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "platform/Text.h"

namespace CLIENT_NS {
namespace {

constexpr int kNoSlot = -1;
// Bag to chest (getItem), offer and confirmation of a sale (saleItem),
// dropping from the bag (useItem): the requests' action and place numbers.
constexpr int kBagToChest = 1;
constexpr int kSaleOffer = 0, kSaleConfirm = 1, kFromBag = 1;
constexpr int kDrop = 1, kNoTemplate = -1;
constexpr int kChestWhole = 0;

std::string nameOf(const std::shared_ptr<Item>& item) {
  return item && item->template_ ? item->template_->name : std::string();
}

void hidePanels() {
  if (GameCanvas::panel) GameCanvas::panel->hide();
  if (GameCanvas::panel2) GameCanvas::panel2->hide();
}

// The chest's spot at home by race, and the shop's at each station.
int chestX(int race) { return race == 0 ? 85 : race == 2 ? 94 : 638; }
// Has a value only on the three station maps; elsewhere SellTrashItems skips the walk.
std::optional<int> shopX(int map) {
  switch (map) {
    case 24: return 389;
    case 25: return 508;
    case 26: return 511;
    default: return std::nullopt;
  }
}

// Teleports to the spot when farther than `near` from it; true when it did.
bool goTo(int x, int y, int near) {
  const Char& me = *Char::myCharz();
  if (Utils::Distance(me.cx, me.cy, x, y) <= near) return false;
  Utils::TeleportMyChar(x, y);
  return true;
}

void travelTo(int mapId) {
  // The step handlers call this on every tick, so a trip already running must not be started
  // again.
  if (!AutoTravel::isActing()) AutoTravel::start(mapId);
}

// True on the map; else travels there.
bool reached(int mapId) {
  if (TileMap::mapID == mapId) return true;
  travelTo(mapId);
  return false;
}

}  // namespace

void AutoSellTrashItems::reset() {
  isEnabled = false;
  steps_ = kCheck;
  lastTimeUpdate_ = stepStartTime_ = 0;
  lastRemoveItemIndex_ = kNoSlot;
  lastMapID_ = lastZoneID_ = lastX_ = lastY_ = 0;
  lastPickMobState_ = false;
  removeAttempts_ = 0;
  loaded_ = false;
  customKeptItemIds_.clear();
}

void AutoSellTrashItems::SetState(bool value) {
  // Read before the two lines below, since IsRunning depends on both the switch and the step.
  // Switching on during a run also ends that run.
  const bool endsRun = IsRunning();
  isEnabled = value;
  SetStep(kCheck);
  // Only a run saved the auto-fight switch; outside one it stays as it is.
  if (endsRun) ResumePickMob();
  Utils::ShowInfo(Strings::autoSellTrashItemsTitle + ": " + Strings::OnOffStatus(value));
}

void AutoSellTrashItems::ToggleAutoSell() { SetState(!isEnabled); }

void AutoSellTrashItems::SetStep(int nextStep) {
  steps_ = nextStep;
  stepStartTime_ = mSystem::currentTimeMillis();
  // The scan position belongs to one step: dropping must begin at the bag's end, not where selling
  // stopped.
  lastRemoveItemIndex_ = kNoSlot;
  removeAttempts_ = 0;
}

void AutoSellTrashItems::PausePickMob() {
  // Call once per run; a second call would save the switch already cleared here, and auto-fight
  // would stay off afterwards.
  lastPickMobState_ = VexaPickMob::IsTanSat;
  VexaPickMob::IsTanSat = false;
}

void AutoSellTrashItems::ResumePickMob() { VexaPickMob::IsTanSat = lastPickMobState_; }

void AutoSellTrashItems::Update() {
  if (!isEnabled) return;
  const int64_t now = mSystem::currentTimeMillis();
  // Stands before the tick gate, so it is tested on every update. The check step has no limit
  // because it may wait for a full bag indefinitely. A return that takes over 30 seconds stays in
  // its step and gets another 30.
  if (steps_ > kCheck && now - stepStartTime_ > kStepTimeoutMs) timeOut(now);
  if (now - lastTimeUpdate_ <= kTickMs) return;
  lastTimeUpdate_ = now;
  switch (steps_) {
    case kGoHome: GoHome(); break;
    case kChest: MoveVipItemsToChest(); break;
    case kGoStation: GotoSpaceshipStation(); break;
    case kSell: SellTrashItems(); break;
    case kThrow: ThrowTrashItems(); break;
    case kReturn: GotoLastMapAndZone(); break;
    default: CheckShouldSellTrashItems(); break;
  }
}

void AutoSellTrashItems::timeOut(int64_t now) {
  Utils::ShowInfo(Strings::autoSellTrashItemsTimedOut);
  // Selling may have left the shop panel or a dialog open, so both are closed before the trip
  // back.
  hidePanels();
  GameCanvas::endDlg();
  lastRemoveItemIndex_ = kNoSlot;
  removeAttempts_ = 0;
  steps_ = kReturn;
  stepStartTime_ = now;
}

void AutoSellTrashItems::CheckShouldSellTrashItems() {
  if (!GameScr::gI().isBagFull()) return;
  bool chestWork = false, trashWork = false;
  for (const auto& item : Char::myCharz()->arrItemBag) {
    if (!item) continue;
    // The chest rule is asked first, so an item that both rules accept counts as chest work.
    if (ShouldMoveItemToChest(item)) {
      chestWork = true;
    } else if (IsTrashItem(item)) {
      trashWork = true;
    }
  }
  if (!chestWork && !trashWork) {
    Utils::ShowInfo(Strings::autoSellTrashItemsAllKept);
    return;
  }
  // Comes after the early returns, so a check that starts no run leaves auto-fight alone.
  PausePickMob();
  const Char& me = *Char::myCharz();
  lastMapID_ = TileMap::mapID;
  lastZoneID_ = TileMap::zoneID;
  lastX_ = me.cx;
  lastY_ = me.cy;
  SetStep(chestWork ? kGoHome : kGoStation);
}

void AutoSellTrashItems::GoHome() {
  // The race selects the map: for cgender 1, home is 21 + 1 = 22 and the station 24 + 1 = 25,
  // where shopX gives 508.
  if (reached(kFirstHome + Char::myCharz()->cgender)) SetStep(kChest);
}

void AutoSellTrashItems::MoveVipItemsToChest() {
  const Char& me = *Char::myCharz();
  if (goTo(chestX(me.cgender), kSpotY, kNear)) return;
  // An empty list has no slots at all, unlike a chest with free ones, so the contents are
  // requested and looked at on a later tick.
  if (me.arrItemBox.empty()) {
    Service::gI().getChest(kChestWhole);
    return;
  }
  bool room = false;
  // A null entry is a free slot.
  for (const auto& slot : me.arrItemBox) room = room || !slot;
  if (!room) {
    Utils::ShowInfo(Strings::autoSellTrashItemsBoxFull);
    SetStep(kGoStation);
    return;
  }
  // Sends one request per tick and scans the whole bag anew each time; the step ends when no item
  // for the chest is found.
  for (int s = static_cast<int>(me.arrItemBag.size()) - 1; s >= 0; --s) {
    const auto& item = me.arrItemBag[static_cast<size_t>(s)];
    if (!ShouldMoveItemToChest(item)) continue;
    Service::gI().getItem(kBagToChest, s);
    Utils::ShowInfo(platform::text::format(Strings::autoSellTrashItemsStored, {nameOf(item)}));
    return;
  }
  SetStep(kGoStation);
}

void AutoSellTrashItems::GotoSpaceshipStation() {
  if (reached(kFirstStation + Char::myCharz()->cgender)) SetStep(kSell);
}

int AutoSellTrashItems::nextTrashSlot() {
  const auto& bag = Char::myCharz()->arrItemBag;
  const int last = static_cast<int>(bag.size()) - 1;
  // The bag may have become shorter since the last request: with 19 asked for last and 18 slots
  // now, the scan starts at 17.
  const int from = lastRemoveItemIndex_ == kNoSlot ? last : std::min(lastRemoveItemIndex_, last);
  for (int s = from; s >= 0; --s) {
    if (IsTrashItem(bag[static_cast<size_t>(s)])) return s;
  }
  return kNoSlot;
}

void AutoSellTrashItems::asked(int s) {
  // The first request for slot 12 sets the count to 0 and keeps 12; the fourth repeat makes it 4
  // and moves the scan to 11, so an item that will not go cannot block the slots below.
  removeAttempts_ = s == lastRemoveItemIndex_ ? removeAttempts_ + 1 : 0;
  lastRemoveItemIndex_ = removeAttempts_ >= kMaxRepeats ? s - 1 : s;
}

// Selling takes several ticks: walk to the shop, open it, offer a slot, then confirm in the dialog
// that follows. Each tick works out anew which of these is due.
void AutoSellTrashItems::SellTrashItems() {
  if (const auto x = shopX(TileMap::mapID); x && goTo(*x, kSpotY, kNear)) return;
  if (!GameCanvas::panel || !GameCanvas::panel->isShow) {
    Service::gI().openMenu(kShopNpc);
    return;
  }
  const auto& bag = Char::myCharz()->arrItemBag;
  // Tested before the next offer, so an open dialog is answered first. The slot index links it to
  // the last offer.
  if (GameCanvas::currentDialog && lastRemoveItemIndex_ >= 0) {
    // The shop's confirmation of the last offer.
    if (static_cast<size_t>(lastRemoveItemIndex_) < bag.size()) {
      const auto item = bag[static_cast<size_t>(lastRemoveItemIndex_)];
      // The bag can change between offer and confirmation, and the request names only a slot. The
      // item there is judged again so that nothing worth keeping is sold.
      if (!item || !IsTrashItem(item)) {
        lastRemoveItemIndex_ = kNoSlot;
      } else {
        Service::gI().saleItem(kSaleConfirm, kFromBag, lastRemoveItemIndex_);
        Utils::ShowInfo(platform::text::format(Strings::autoSellTrashItemsSold, {nameOf(item)}));
      }
    }
    // Closed whether or not the sale was confirmed; otherwise the next tick would take the same
    // dialog for a new confirmation.
    GameCanvas::endDlg();
    return;
  }
  const int s = nextTrashSlot();
  if (s == kNoSlot) {
    hidePanels();
    SetStep(kThrow);
    return;
  }
  Service::gI().saleItem(kSaleOffer, kFromBag, s);
  asked(s);
}

void AutoSellTrashItems::ThrowTrashItems() {
  const Char& me = *Char::myCharz();
  // At a power of 1499999 the step ends at once and the remaining trash stays in the bag.
  if (me.arrItemBag.empty() || me.cPower < kThrowPower) {
    SetStep(kReturn);
    return;
  }
  const int s = nextTrashSlot();
  if (s == kNoSlot) {
    SetStep(kReturn);
    return;
  }
  // A copy of the pointer, which keeps the item alive for the message even if its slot is cleared.
  const auto item = me.arrItemBag[static_cast<size_t>(s)];
  Service::gI().useItem(kDrop, kFromBag, s, kNoTemplate);
  Utils::ShowInfo(platform::text::format(Strings::autoSellTrashItemsDropped, {nameOf(item)}));
  asked(s);
}

void AutoSellTrashItems::GotoLastMapAndZone() {
  // Map, zone and position are settled in this order, because a zone or a spot has meaning only on
  // the right map.
  if (TileMap::mapID != lastMapID_) {
    travelTo(lastMapID_);
    return;
  }
  if (TileMap::zoneID != lastZoneID_) {
    Service::gI().requestChangeZone(lastZoneID_, 0);
    return;
  }
  // A teleport ends the tick; the run finishes only once the character is found within 15 pixels
  // of the spot.
  if (goTo(lastX_, lastY_, kNear)) return;
  Char::chatPopup.reset();
  ChatPopup::currChatPopup.reset();
  ResumePickMob();
  // Set directly, as the check step does not use the step timer. The feature stays enabled, so the
  // next full bag can start another run.
  steps_ = kCheck;
  lastRemoveItemIndex_ = kNoSlot;
  removeAttempts_ = 0;
  Utils::ShowInfo(Strings::autoSellTrashItemsDone);
}

}  // namespace CLIENT_NS
