// The two walks of walking travel, each on its own background thread: to a
// position, and to an exit and through it. Every look at the world and every
// change of it (position, move target, the fallback teleport, the exit's tap,
// a path search) happens under the world lock; the 100 ms pauses between
// checks are slept without it.
#include <cstdint>
#include <exception>
#include <functional>
#include <thread>
#include <string>

#include "client/core/WorldLock.h"
#include "client/core/mSystem.h"
#include "client/ui/Command.h"
#include "client/ui/PopUp.h"
#include "client/world/Char.h"
#include "client/world/MovePoint.h"
#include "client/world/TileMap.h"
#include "client/world/Waypoint.h"
#include "mod/foundation/ExtensionMethods.h"
#include "mod/foundation/MainThreadDispatcher.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "mod/foundation/WorkerThreads.h"
#include "mod/travel/VexaZivi.h"
#include "mod/travel/ZiviAStar.h"
#include "mod/travel/ZiviController.h"
#include "mod/travel/ZiviUtils.h"
#include "platform/GameError.h"
#include "platform/Log.h"

namespace CLIENT_NS {
namespace {

constexpr int kCheckMs = 100;
constexpr int kRetargetEvery = 5;             // checks: every 500 ms
constexpr int kPositionOffsetAfterMs = 2000;  // then counted again from 0
constexpr int kExitOffsetAfterMs = 1500;
constexpr int kExitNewSearchAfterMs = 5000;
constexpr int kExitOffsetReach = 2;  // offsets of -2..2 half tiles, never 0
constexpr int kAfterWalkMs = 500;
constexpr int kReachTiles = 2;  // a cell is reached within two tiles

enum class CellEnd { Reached, Stopped, TimedOut, NewPath };

bool travelling() { return ZiviController::gI().IsActing(); }

int64_t now() { return mSystem::currentTimeMillis(); }

// The start cell of every walk: the row above the own character's feet.
Tile myCell() {
  const auto& me = Char::myCharz();
  return {me->cx / TileMap::size, me->cy / TileMap::size - 1};
}

bool near(int x, int y) {
  const auto& me = Char::myCharz();
  return Utils::Distance(me->cx, me->cy, x, y) <= kReachTiles * TileMap::size;
}

// The move target, set only when it differs.
void aimAt(int x, int y) {
  auto& point = Char::myCharz()->currentMovePoint;
  if (!point || point->xEnd != x || point->yEnd != y) point = std::make_shared<MovePoint>(x, y);
}

void noWay() {
  ZiviController::gI().finishZivi();
  ZiviUtils::ShowInfo(Strings::ziviCantFindWay);
}

// A path to the destination, and whether the walker stands on it already.
struct Search {
  ZiviAStar::Path path;
  bool there = false;
};
Search search(Tile destination) {
  const Tile start = myCell();
  return {ZiviAStar::FindPath(start, destination), start == destination};
}

// Runs a walk on its own thread, counted among the instance's workers; the
// flag clears when it ends, also when it ends by an error or never starts.
void runWalk(std::atomic<bool>& flag, const char* name, std::function<void()> walk) {
  auto worker = std::make_shared<WorkerThreads::Worker>();
  worker->name = name;
  auto body = [&flag, name, worker, running = WorkerThreads::enrol(worker), walk = std::move(walk)] {
    worker->thread = std::this_thread::get_id();
    try {
      walk();
    } catch (const GameError& e) {
      platform::Log::error(std::string(name) + " ended by an error: " + e.what());
    } catch (const std::exception& e) {
      platform::Log::error(std::string(name) + " ended by an error: " + e.what());
    }
    flag = false;
  };
  try {
    WorkerThreads::spawn(platform::Log::carryTag(std::move(body)));
  } catch (...) {
    flag = false;
    throw;
  }
}

// What both walks share: the time limit from the walk's start and the walk
// along one cell, checked every 100 ms.
class Walk {
 public:
  virtual ~Walk() = default;

 protected:
  // The walk goes on (the trip runs, and for the exit walk the map is the same).
  virtual bool going() const = 0;
  // At the first check of a cell and every fifth one, counted ms after the
  // first: may move the target (tx, ty); true asks for a new path instead.
  virtual bool retarget(Tile cell, int counted, int& tx, int& ty) = 0;

  bool timedOut() const { return now() - t0_ > int64_t{VexaZivi::aStarTimeout} * 1000; }

  CellEnd walkCell(Tile cell) {
    const int s = TileMap::size;
    int tx = cell.x * s, ty = cell.y * s;
    {
      WorldLock lock;
      if (timedOut()) return CellEnd::TimedOut;
      Char::myCharz()->currentMovePoint = std::make_shared<MovePoint>(tx, ty);
    }
    int counted = 0;
    for (int check = 0;; ++check, counted += kCheckMs) {
      {
        WorldLock lock;
        if (near(tx, ty) || !going()) return CellEnd::Reached;
        if (timedOut()) return CellEnd::TimedOut;
        if (check % kRetargetEvery == 0) {
          if (retarget(cell, counted, tx, ty)) return CellEnd::NewPath;
          aimAt(tx, ty);
        }
      }
      WorkerThreads::sleep(kCheckMs);
    }
  }

  int64_t t0_ = 0;
};

class PositionWalk final : public Walk {
 public:
  PositionWalk(int x, int y) : x_(x), y_(y) {}

  void operator()() {
    Search found;
    {
      WorldLock lock;
      t0_ = now();
      found = search({x_ / TileMap::size, y_ / TileMap::size});
      if (found.path.empty() && !found.there) noWay();
    }
    for (auto& path = found.path; !path.empty() && travelling(); path.pop()) {
      if (walkCell(path.top()) == CellEnd::TimedOut) return;
    }
    WorkerThreads::sleep(kAfterWalkMs);
  }

 private:
  bool going() const override { return travelling(); }
  // After 2 s on the cell, and every 2 s after: up to half a tile aside.
  bool retarget(Tile cell, int counted, int& tx, int& ty) override {
    if (counted == 0) offsetAt_ = 0;  // a new cell
    if (counted - offsetAt_ < kPositionOffsetAfterMs) return false;
    const int s = TileMap::size;
    std::uniform_int_distribution<int> offset(-(s / 2), s / 2 - 1);
    tx = cell.x * s + offset(VexaZivi::random());
    ty = cell.y * s + offset(VexaZivi::random());
    offsetAt_ = counted;
    return false;
  }

  int x_, y_;
  int offsetAt_ = 0;
};

class ExitWalk final : public Walk {
 public:
  explicit ExitWalk(std::shared_ptr<Waypoint> exit) : exit_(std::move(exit)) {}

  void operator()() {
    Search found;
    {
      WorldLock lock;
      destination_ = {ExtensionMethods::GetXInsideMap(exit_) / TileMap::size, exit_->minY / TileMap::size};
      found = search(destination_);
      if (found.path.empty() && !found.there) {
        noWay();
        return;
      }
      t0_ = now();
      map0_ = TileMap::mapID;
    }
    ZiviAStar::Path path = std::move(found.path);
    while (!path.empty() && going()) {
      const CellEnd end = walkCell(path.top());
      if (end == CellEnd::TimedOut) {
        // The teleport and its request reach records the main thread keeps:
        // handed over like the controller's own map changes.
        MainThreadDispatcher::Dispatch([exit = exit_] { Utils::ChangeMap(exit); });
        return;
      }
      if (end == CellEnd::NewPath) {
        WorldLock lock;
        path = ZiviAStar::FindPath(myCell(), destination_);
        if (path.empty()) {
          noWay();
          return;
        }
        continue;
      }
      path.pop();
    }
    {
      WorldLock lock;
      if (near(ExtensionMethods::GetXInsideMap(exit_), exit_->minY) && exit_->popup && exit_->popup->command) {
        exit_->popup->command->performAction();
      }
    }
    WorkerThreads::sleep(kAfterWalkMs);
  }

 private:
  bool going() const override {
    WorldLock lock;
    return travelling() && TileMap::mapID == map0_;
  }
  // After 1.5 s on the cell half a tile or a tile aside, every 0.5 s; after
  // 5 s a new path.
  bool retarget(Tile cell, int counted, int& tx, int& ty) override {
    if (counted >= kExitNewSearchAfterMs) return true;
    if (counted >= kExitOffsetAfterMs) {
      const int s = TileMap::size;
      const int g = draw(), h = draw();
      tx = cell.x * s + (g * s) / 2;
      ty = cell.y * s + (h * s) / 2;
    }
    return false;
  }

  static int draw() {
    std::uniform_int_distribution<int> d(-kExitOffsetReach, kExitOffsetReach);
    int v = 0;
    while (v == 0) v = d(VexaZivi::random());
    return v;
  }

  std::shared_ptr<Waypoint> exit_;
  Tile destination_;
  int map0_ = 0;
};

}  // namespace

void VexaZivi::StartExitWalk(const std::shared_ptr<Waypoint>& waypoint) {
  runWalk(isChangingMap, "zivi exit walk", ExitWalk(waypoint));
}

void VexaZivi::StartPositionWalk(int x, int y) { runWalk(isMovingMyChar, "zivi position walk", PositionWalk(x, y)); }

}  // namespace CLIENT_NS
