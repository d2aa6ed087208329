#pragma once
// The travel controller's stand-in for the automations' tests: it records
// the trips started and ended, and says it is acting when told to.
#include <vector>

#include "mod/automation/AutoTravel.h"

namespace modtest {

using namespace CLIENT_NS;

class AutoTravelRecorder {
 public:
  AutoTravelRecorder() {
    AutoTravel::setHooks(AutoTravel::Hooks{[this](int mapId) { starts.push_back(mapId); },
                                           [this] { ++finishes; }, [this] { return acting; }});
  }
  ~AutoTravelRecorder() { AutoTravel::setHooks(std::nullopt); }
  AutoTravelRecorder(const AutoTravelRecorder&) = delete;
  AutoTravelRecorder& operator=(const AutoTravelRecorder&) = delete;

  std::vector<int> starts;
  int finishes = 0;
  bool acting = false;
};

}  // namespace modtest
