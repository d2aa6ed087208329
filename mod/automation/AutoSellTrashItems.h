#pragma once
// The bag clean-up: when the bag is full while the character trains, it
// pauses auto-fight, remembers the place, stores valuable items in the chest
// at home, sells what it judges worthless at the station's shop, drops the
// trash that is left, travels back and resumes auto-fight. Three item rules
// (kept in the bag, moved to the chest, trash) and a user keep list of item
// template ids decide each item's fate. One set of state per client
// instance; main thread only (the game-screen tick, the mod menu, the chat
// commands).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class Item;

class AutoSellTrashItems {
 public:
  // The steps of a run.
  static constexpr int kCheck = 0, kGoHome = 1, kChest = 2, kGoStation = 3, kSell = 4, kThrow = 5, kReturn = 6;
  static constexpr int64_t kTickMs = 750;
  static constexpr int64_t kStepTimeoutMs = 30000;
  // A slot asked for this many times in a row is passed over.
  static constexpr int kMaxRepeats = 4;
  // Below this power nothing is dropped.
  static constexpr int64_t kThrowPower = 1500000;
  // Standing within this many pixels of a spot counts as there.
  static constexpr int kNear = 15;
  static constexpr int kFirstHome = 21, kFirstStation = 24;
  static constexpr int kSpotY = 336;
  static constexpr int kShopNpc = 16;
  // The record the keep list is stored under.
  static constexpr std::string_view kKeptIdsKey = "autoSellKeptIds";

  // ---- switching (the mod menu's on/off item and the chat command)
  static inline bool isEnabled = false;
  static void SetState(bool value);
  static void ToggleAutoSell();
  // A run is under way: it holds the character (CharacterHold), so
  // auto-fight and the new-account automation hold off.
  static bool IsRunning() { return isEnabled && steps_ > kCheck; }
  static int step() { return steps_; }

  // ---- the keep list (chat commands giudo, xoagiudo, xemgiudo)
  static void AddKeptItem(int16_t id);
  static void RemoveKeptItem(int16_t id);
  static void ViewKeptItems();
  static const std::vector<int16_t>& keptItemIds();
  // Reads the list from its record: the pieces between commas that parse
  // as 16-bit numbers, in order, without repeats.
  static void LoadConfig();

  // ---- the per-update tick
  static void Update();
  static void SetStep(int nextStep);

  // ---- the item rules
  static bool ShouldKeepInBag(const std::shared_ptr<Item>& item);
  static bool ShouldMoveItemToChest(const std::shared_ptr<Item>& item);
  static bool IsTrashItem(const std::shared_ptr<Item>& item);

  // Everything as at the client's start, the keep list not yet read.
  static void reset();

 private:
  static void PausePickMob();
  static void ResumePickMob();
  static void SaveConfig();
  static void ensureLoaded();

  static void CheckShouldSellTrashItems();
  static void GoHome();
  static void MoveVipItemsToChest();
  static void GotoSpaceshipStation();
  static void SellTrashItems();
  static void ThrowTrashItems();
  static void GotoLastMapAndZone();
  static void timeOut(int64_t now);
  // The trash slot the sell and drop steps ask for next, scanning down from
  // the last one asked for (the bag's end when none); -1 for none.
  static int nextTrashSlot();
  // Counts the request for slot s and moves the scan below s after too
  // many in a row.
  static void asked(int s);

  static inline int steps_ = kCheck;
  static inline int64_t lastTimeUpdate_ = 0;
  static inline int64_t stepStartTime_ = 0;
  static inline int lastRemoveItemIndex_ = -1;
  static inline int lastMapID_ = 0, lastZoneID_ = 0, lastX_ = 0, lastY_ = 0;
  static inline bool lastPickMobState_ = false;
  static inline int removeAttempts_ = 0;
  static inline bool loaded_ = false;
  static inline std::vector<int16_t> customKeptItemIds_;
};

}  // namespace CLIENT_NS
