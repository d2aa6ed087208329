#pragma once
// Automatic travel to a map, link by link, on a periodic worker: each tick
// plans a route when there is none, sees whether the destination is reached,
// and otherwise hands the next map change to the main thread.
#include <mutex>
#include <optional>
#include <vector>

#include "client/core/Tab.h"
#include "mod/foundation/ThreadActionUpdate.h"
#include "mod/travel/MapNext.h"

namespace CLIENT_NS {

class ZiviData;

class ZiviController : public ThreadActionUpdate<ZiviController> {
 public:
  static constexpr int kIntervalMs = 100;
  static constexpr int kNoMap = -1;
  static constexpr int kGraphWaitTries = 50;  // checks for the loaded graph ...
  static constexpr int kGraphWaitMs = 100;    // ... this far apart
  static constexpr int kStepWaitTries = 5;    // checks after handing a step over ...
  static constexpr int kStepWaitMs = 100;     // ... this far apart

  // The trip: its destination, the planned route (none: the next tick plans
  // one), the link of it being taken, and whether the route was dropped on
  // the way (which leaves out the destination line when planning again).
  struct Trip {
    int mapEnd = kNoMap;
    std::optional<std::vector<MapNext>> way;
    int indexWay = 0;
    bool isNextMapFailed = false;
  };

  // Travel to map mapId. Ignored for a negative id, while the own character
  // teleports or a map changes or loads, and while a trip to that map runs;
  // a trip to another map is ended first. Main thread.
  void start(int mapId);
  // Ends the trip, from any thread.
  void finishZivi();
  // Ends the trip of that generation only; false when a newer trip runs.
  bool finishZiviForGeneration(int generation);

  int destination() const;
  Trip trip() const;

 protected:
  int Interval() override { return kIntervalMs; }
  void update(int generation) override;

 private:
  bool active(int generation) const { return IsActing() && IsGenerationActive(generation); }
  // Plans a route into the trip; false when the tick ends here.
  bool plan(int generation, const Trip& trip);
  std::shared_ptr<ZiviData> loadGraph(int generation);
  // Writes into the trip only while generation is current: a retired worker
  // never publishes into a newer trip. False when it did not write.
  template <class Change>
  bool publish(int generation, Change change);
  void dropRoute(int generation);
  void resetLocked(int mapEnd);

  // Trip state; start and finishZivi hold it across their switch, so a
  // worker's check of its generation and its write are one step.
  mutable std::mutex tripLock_;
  Trip trip_;
};

}  // namespace CLIENT_NS
