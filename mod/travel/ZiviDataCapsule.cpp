// The capsule's links, added on the travel worker right before a search.
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/core/WorldLock.h"
#include "client/core/mSystem.h"
#include "client/net/Service.h"
#include "client/ui/panel/Panel.h"
#include "client/world/Char.h"
#include "client/world/TileMap.h"
#include "mod/foundation/MainThreadDispatcher.h"
#include "mod/foundation/WorkerThreads.h"
#include "mod/travel/VexaZivi.h"
#include "mod/travel/ZiviData.h"
#include "mod/travel/ZiviUtils.h"
#include "platform/Fault.h"

namespace CLIENT_NS {

namespace {

// Service::useItem's use of an item named by its template: the bag
// (where 1), index 255 (the byte -1).
constexpr int kUseType = 0;
constexpr int kUseFromBag = 1;
constexpr int kUseByTemplate = 255;

bool listArrived() {
  const auto& panel = GameCanvas::panel;
  return panel && !panel->mapNames.empty();
}

}  // namespace

bool ZiviData::LoadLinkMapCapsule(const std::function<bool()>& shouldContinue) {
  // It sleeps between its checks: never where the frames it waits for stop.
  if (mSystem::isMainThread() || WorldLock::heldByThisThread()) {
    platform::Fault::report("ZiviData::LoadLinkMapCapsule called on the main thread or holding the world lock");
    return false;
  }
  int itemId = 0;
  {
    const WorldLock hold;
    const auto& me = Char::myCharz();
    if ((me && me->isTeleport) || Char::ischangingMap || Char::isLoadingMap) return false;
    if (VexaZivi::CanUseCapsuleVip()) {
      itemId = ZiviUtils::ID_ITEM_CAPSULE_VIP;
    } else if (VexaZivi::CanUseCapsuleNormal()) {
      itemId = ZiviUtils::ID_ITEM_CAPSULE_NORMAL;
    } else {
      return false;
    }
  }

  // The action may run after this graph is gone: it keeps its own flag.
  auto sent = std::make_shared<std::atomic<bool>>(false);
  MainThreadDispatcher::Dispatch([sent, itemId] {
    if (GameCanvas::panel) GameCanvas::panel->mapNames.clear();
    Service::gI().useItem(kUseType, kUseFromBag, kUseByTemplate, itemId);
    *sent = true;
  });

  for (int poll = 0; poll < kCapsulePolls; ++poll) {
    if (shouldContinue && !shouldContinue()) return *sent;
    {
      const WorldLock hold;
      if (*sent && listArrived()) break;
    }
    WorkerThreads::sleep(kCapsulePollMs);
  }

  const WorldLock hold;
  if (!listArrived()) return *sent;
  const int32_t here = TileMap::mapID;
  const std::vector<std::string> entries = GameCanvas::panel->mapNames;
  for (size_t i = 0; i < entries.size(); ++i) {
    const int32_t id = ZiviUtils::getMapIdFromName(entries[i]);
    if (here < 0 || id == ZiviUtils::kNoMap || here >= size()) continue;
    add({here, id, TypeMapNext::Capsule, {static_cast<int32_t>(i)}});
  }
  return *sent;
}

}  // namespace CLIENT_NS
