#pragma once
// The travel controller as the automations reach it: start a trip, end it,
// ask whether one runs. By default these are ZiviController's; a test puts
// recording stand-ins in their place. One set per client instance, main
// thread.
#include <functional>
#include <optional>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class AutoTravel {
 public:
  struct Hooks {
    std::function<void(int)> start;
    std::function<void()> finish;
    std::function<bool()> isActing;
  };

  static void start(int mapId);
  static void finish();
  static bool isActing();
  // Stand-ins for the controller; none restores it.
  static void setHooks(std::optional<Hooks> hooks) { hooks_ = std::move(hooks); }

 private:
  static inline std::optional<Hooks> hooks_;
};

}  // namespace CLIENT_NS
