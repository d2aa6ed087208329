#pragma once
// Not yet built: the route finding and the walking of automatic travel. Only
// the trip's life cycle on its worker: with no route to walk yet, the first
// cycle of a trip ends it (for its own generation only).
#include <atomic>

#include "client/core/Tab.h"
#include "mod/foundation/ThreadActionUpdate.h"

namespace CLIENT_NS {

class ZiviController : public ThreadActionUpdate<ZiviController> {
 public:
  static constexpr int kIntervalMs = 100;
  static constexpr int kNoMap = -1;

  // Travel to map mapId. Ignored for a negative id, while the own character
  // teleports or a map changes or loads, and while a trip to that map runs;
  // a trip to another map is ended first.
  void start(int mapId);
  // Ends the trip, from any thread.
  void finishZivi();
  // Ends the trip of that generation only; false when a newer trip runs.
  bool finishZiviForGeneration(int generation);
  int destination() const { return mapTo_; }

 protected:
  int Interval() override { return kIntervalMs; }
  void update(int generation) override;

 private:
  std::atomic<int> mapTo_{kNoMap};
};

}  // namespace CLIENT_NS
