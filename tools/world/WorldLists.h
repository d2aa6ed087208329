#pragma once
// The scripted world's answers to the lists the panel's pages ask for: the
// friends and the enemies (none) and the flags to choose from (no flag and
// the first flag, without options). The client's other requests of these
// commands (adding a friend, choosing a flag) change nothing here.
#include <cstdint>

#include "tools/world/FrameSink.h"
#include "tools/world/Payload.h"

namespace scripted {

namespace listcmd {
constexpr int8_t FRIEND = -80;
constexpr int8_t ENEMY_LIST = -99;
constexpr int8_t CHANGE_FLAG = -103;
constexpr int8_t kList = 0;  // the request for the list, and its answer
}  // namespace listcmd

class WorldLists {
 public:
  explicit WorldLists(FrameSink& out) : out_(out) {}

  // Sees every frame the client sends; takes none away from the others.
  void onFrame(const WireFrame& f);

  // The list requests answered.
  int answered() const { return answered_; }

 private:
  FrameSink& out_;
  int answered_ = 0;
};

}  // namespace scripted
