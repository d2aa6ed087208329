// The game screen's hooks: the feature folders' per-tick steps, the overlays, chat lines,
// boss notices and the teleport-costume swap.
#include <array>
#include <memory>
#include <optional>

#include "client/core/GameCanvas.h"
#include "client/core/WorldLock.h"
#include "client/net/Service.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/Item.h"
#include "mod/foundation/ChatCommandHandler.h"
#include "mod/foundation/FeatureRegistry.h"
#include "mod/foundation/UIReportersManager.h"
#include "mod/foundation/WorkerThreads.h"
#include "mod/hooks/GameEvents.h"
#include "mod/hooks/HistoryChat.h"
#include "mod/look/PaintControllerButtons.h"
#include "mod/menu/ModMenuMain.h"
#include "mod/overlays/Boss.h"
#include "mod/overlays/CharEffectMain.h"
#include "platform/GameError.h"
#include "platform/Log.h"

namespace CLIENT_NS {
namespace {

bool report(std::string_view step) { return GameEvents::probe && GameEvents::probe(step); }

// The teleport costumes and the body slot they are worn in.
constexpr std::array<int16_t, 3> kCostumes = {592, 593, 594};
constexpr size_t kCostumeSlot = 5;
constexpr int kMoveBagToBody = 4;
constexpr int kWearPollMs = 250, kRewearDelayMs = 500;
// A wear the server does not confirm is given up after this many requests.
constexpr int kWearAttempts = 20;

bool isCostume(int16_t id) { return std::find(kCostumes.begin(), kCostumes.end(), id) != kCostumes.end(); }

std::optional<int16_t> wornId() {
  const auto& body = Char::myCharz()->arrItemBody;
  if (body.size() <= kCostumeSlot || !body[kCostumeSlot] || !body[kCostumeSlot]->template_) return std::nullopt;
  return body[kCostumeSlot]->template_->id;
}

template <class Match>
std::optional<int> bagIndex(Match match) {
  const auto& bag = Char::myCharz()->arrItemBag;
  for (size_t i = 0; i < bag.size(); ++i) {
    if (bag[i] && bag[i]->template_ && match(bag[i]->template_->id)) return static_cast<int>(i);
  }
  return std::nullopt;
}

// Asks the server to wear bag slot `index` until the costume slot shows what
// worn() wants, each look and request under the world lock, which is let go
// before every sleep.
template <class Worn>
void wearUntil(int index, Worn worn, std::string_view what) {
  for (int attempt = 0; attempt < kWearAttempts; ++attempt) {
    {
      WorldLock lock;
      const auto id = wornId();
      if (id && worn(*id)) return;
      Service::gI().getItem(kMoveBagToBody, index);
    }
    WorkerThreads::sleep(kWearPollMs);
  }
  WorldLock lock;
  const auto id = wornId();
  if (id && worn(*id)) return;
  platform::Log::warning("teleport costume: the " + std::string(what) + " was not worn after " +
                         std::to_string(kWearAttempts) + " requests; going on without it");
}

void costumeThread(int id) {
  std::optional<int16_t> previous;
  std::optional<int> costumeAt;
  {
    WorldLock lock;
    const auto worn = wornId();
    if (!worn || !isCostume(*worn)) {
      previous = worn;
      costumeAt = bagIndex(isCostume);
    }
  }
  if (costumeAt) wearUntil(*costumeAt, isCostume, "costume");
  {
    WorldLock lock;
    Service::gI().gotoPlayer(id);
  }
  if (!previous) return;
  WorkerThreads::sleep(kRewearDelayMs);
  std::optional<int> backAt;
  {
    WorldLock lock;
    backAt = bagIndex([p = *previous](int16_t t) { return t == p; });
  }
  if (backAt)
    wearUntil(
        *backAt, [p = *previous](int16_t t) { return t == p; }, "previous outfit");
}

}  // namespace

void GameEvents::OnUpdateGameScr() {
  report("OnUpdateGameScr");
  // The feature folders' per-tick steps, in rank order.
  static const auto ticks = FeatureRegistry::assembled().ticks();
  for (const auto step : ticks) step();
}

void GameEvents::OnPaintGameScr(mGraphics& g) {
  report("OnPaintGameScr");
  try {
    // Later layers are drawn over earlier ones.
    UIReportersManager::handlePaintGameScr(g);
    ModMenuMain::Paint(g);
    CharEffectMain::Paint(g);
    PaintControllerButtons::PaintHelp(g);
  } catch (const GameError& e) {
    platform::Log::error(std::string("Loi OnPaintGameScr: ") + e.what());
  }
}

bool GameEvents::OnSendChat(const std::string& text) {
  const bool handled = report("OnSendChat");
  // Every line is kept, a command's too, before the command runs.
  HistoryChat::append(text);
  return handled || ChatCommandHandler::handleChatText(text);
}

void GameEvents::OnChatVip(const std::string& text) {
  report("OnChatVip");
  Boss::AddBoss(text);
}

bool GameEvents::OnGotoPlayer(int id, bool isAutoUseYarden) {
  if (!isAutoUseYarden) return false;
  WorkerThreads::spawn([id] {
    try {
      costumeThread(id);
    } catch (const GameError& e) {
      platform::Log::error(std::string("Loi OnGotoPlayer: ") + e.what());
    }
  });
  return true;
}

}  // namespace CLIENT_NS
