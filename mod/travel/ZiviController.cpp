/*
 * Drives a trip from a worker whose ticks each act on a copy of it: update calls plan when the
 * copy has no route, and plan gets a fresh graph through loadGraph. Results go back through
 * publish or finishZiviForGeneration, which check the generation under tripLock_. A walk that
 * finds no path calls finishZivi while holding the world lock, so tripLock_ is the inner lock;
 * taking WorldLock while holding it could deadlock.
 */
#include "mod/travel/ZiviController.h"

#include <string>
#include <utility>

#include "client/core/GameCanvas.h"
#include "client/core/WorldLock.h"
#include "client/net/Service.h"
#include "client/ui/panel/Panel.h"
#include "client/world/Char.h"
#include "client/world/TileMap.h"
#include "mod/foundation/ExtensionMethods.h"
#include "mod/foundation/MainThreadDispatcher.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "mod/travel/VexaZivi.h"
#include "mod/travel/ZiviAlgorithm.h"
#include "mod/travel/ZiviData.h"
#include "mod/travel/ZiviUtils.h"
#include "platform/GameError.h"
#include "platform/Log.h"

namespace CLIENT_NS {

// The caller must hold tripLock_, which is not recursive and so cannot be taken again here.
void ZiviController::resetLocked(int mapEnd) {
  trip_ = Trip{};
  trip_.mapEnd = mapEnd;
}

void ZiviController::start(int mapId) {
  if (mapId < 0) return;
  const auto& me = Char::myCharz();
  if ((me && me->isTeleport) || Char::ischangingMap || Char::isLoadingMap) return;
  std::lock_guard lock(tripLock_);
  if (IsActing() && trip_.mapEnd == mapId) return;
  if (IsActing()) toggle(false);
  // Set before the switch goes on, so the new worker's first tick already finds this destination
  // and no route.
  resetLocked(mapId);
  toggle(true);
}

void ZiviController::finishZivi() {
  std::lock_guard lock(tripLock_);
  resetLocked(kNoMap);
  toggle(false);
}

bool ZiviController::finishZiviForGeneration(int generation) {
  std::lock_guard lock(tripLock_);
  if (!stopForGeneration(generation)) return false;
  resetLocked(kNoMap);
  return true;
}

int ZiviController::destination() const {
  std::lock_guard lock(tripLock_);
  return trip_.mapEnd;
}

ZiviController::Trip ZiviController::trip() const {
  std::lock_guard lock(tripLock_);
  return trip_;
}

template <class Change>
bool ZiviController::publish(int generation, Change change) {
  std::lock_guard lock(tripLock_);
  if (!active(generation)) return false;
  change(trip_);
  return true;
}

void ZiviController::dropRoute(int generation) {
  publish(generation, [](Trip& t) {
    t.way.reset();
    t.isNextMapFailed = true;
  });
}

std::shared_ptr<ZiviData> ZiviController::loadGraph(int generation) {
  std::shared_ptr<ZiviData> graph;
  {
    WorldLock lock;
    graph = std::make_shared<ZiviData>();
    ZiviAlgorithm::ziviData = graph;
  }
  // The lambda shares ownership, so the graph outlives a worker that gives up waiting. After 50
  // checks 100 ms apart, about 5 s, the graph is returned even if unloaded, and plan tests
  // isLoaded again.
  MainThreadDispatcher::Dispatch([graph] { graph->Load(); });
  for (int i = 0; i < kGraphWaitTries; ++i) {
    if (!active(generation)) return nullptr;
    if (graph->isLoaded) break;
    if (!sleepFor(generation, kGraphWaitMs)) return nullptr;
  }
  return graph;
}

bool ZiviController::plan(int generation, const Trip& trip) {
  const int mapEnd = trip.mapEnd;
  if (!trip.isNextMapFailed) {
    std::string name;
    {
      WorldLock lock;
      name = ZiviUtils::GetMapName(mapEnd);
    }
    ZiviUtils::ShowInfo(Strings::goTo + ": " + name);
  }
  const auto graph = loadGraph(generation);
  if (!active(generation)) return false;
  const std::string noWay = Strings::ziviCantFindWay + "!";
  if (!graph || !graph->isLoaded) {
    ZiviUtils::ShowInfo(noWay);
    finishZiviForGeneration(generation);
    return false;
  }
  const bool capsuleAsked = graph->LoadLinkMapCapsule([this, generation] { return active(generation); });
  if (!active(generation)) return false;

  std::optional<std::vector<MapNext>> way;
  {
    WorldLock lock;
    try {
      // Searches the graph this worker loaded, not the static pointer, which a newer trip may have
      // replaced.
      way = ZiviAlgorithm::findWay(*graph, TileMap::mapID, mapEnd);
    } catch (const GameError& e) {
      platform::Log::error(std::string("zivi: route search failed: ") + e.what());
    }
  }
  const bool found = way && !way->empty();
  // When the route does start with a capsule link the panel stays open, and NextMapCapsule hides
  // it after its request.
  if (capsuleAsked && (!found || way->front().type != TypeMapNext::Capsule)) {
    // The capsule's destination list is open and the route does not use it.
    MainThreadDispatcher::Dispatch([] {
      if (GameCanvas::panel && GameCanvas::panel->isShow) GameCanvas::panel->hideNow();
    });
  }
  if (!found) {
    if (active(generation)) ZiviUtils::ShowInfo(noWay);
    finishZiviForGeneration(generation);
    return false;
  }
  return publish(generation, [&way](Trip& t) {
    t.way = std::move(way);
    t.indexWay = 0;
  });
}

void ZiviController::update(int generation) {
  if (!active(generation)) return;
  Trip t = trip();
  if (!t.way) {
    if (!plan(generation, t)) return;
    t = trip();
    if (!t.way) return;
  }
  if (!active(generation)) return;

  int mapId = 0;
  bool dead = false;
  {
    WorldLock lock;
    mapId = TileMap::mapID;
    dead = ExtensionMethods::IsCharDead(Char::myCharz());
  }
  const auto& way = *t.way;
  if (mapId == way.back().to && !dead) {
    ZiviUtils::ShowInfo(Strings::ziviDestinationReached + "!");
    finishZiviForGeneration(generation);
    return;
  }
  // Reached when the character arrives dead: on a one-link route the index moves from 0 to 1, and
  // the next tick drops the route here.
  if (t.indexWay < 0 || static_cast<size_t>(t.indexWay) >= way.size()) {
    dropRoute(generation);
    return;
  }
  const MapNext step = way[static_cast<size_t>(t.indexWay)];
  if (mapId == step.mapStart) {
    if (dead) {
      {
        WorldLock lock;
        Service::gI().returnTownFromDead();
      }
      // The return to town may change the map, so the next tick plans from wherever the character
      // then is.
      dropRoute(generation);
    } else {
      bool canGo = false;
      {
        WorldLock lock;
        canGo = Utils::CanNextMap();
      }
      // The step is captured by value because the lambda may run after this tick's route copy is
      // gone.
      if (canGo) MainThreadDispatcher::Dispatch([step] { VexaZivi::NextMap(step); });
    }
    // Gives the map change about half a second before the step is tried again, in slices so that
    // an ended trip is noticed early.
    for (int i = 0; i < kStepWaitTries; ++i) {
      if (!active(generation) || !sleepFor(generation, kStepWaitMs)) return;
    }
    return;
  }
  if (mapId == step.to) {
    // On a route 5 to 7 to 9, arriving on 7 moves the index from 0 to 1, and the next tick takes
    // the link that starts on 7.
    publish(generation, [](Trip& trip) { ++trip.indexWay; });
    return;
  }
  // The character is on neither end of the link, for example after a detour to find the wandering
  // NPC, so a new route is planned from here.
  dropRoute(generation);
}

}  // namespace CLIENT_NS
