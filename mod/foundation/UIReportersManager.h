#pragma once
#include <cstdint>
#include <vector>

#include "client/core/Tab.h"
#include "mod/foundation/Reporter.h"

namespace CLIENT_NS {

class mGraphics;

// The overlay painters of the game screen, stacked from MinY down with
// ItemGap after each block. Main thread only.
class UIReportersManager {
 public:
  static constexpr uint8_t MinY = 50;
  static constexpr uint8_t ItemGap = 5;

  // Painting order is registration order; a painter may be listed twice.
  static inline std::vector<Reporter> reporters;
  // Where the last whole painting pass ended; the mod menu's button sits there.
  static inline int lastYOccupied = MinY;

  static void AddReporter(Reporter reporter);
  // Removes the first painter equal to reporter, if any.
  static void RemoveReporter(const Reporter& reporter);
  static void ClearReporters();

  // Paints every painter in turn. A painter that raises GameError is logged
  // and takes no room. A painter that changes the list ends the pass with
  // GameError and lastYOccupied keeps its value.
  static void handlePaintGameScr(mGraphics& g);

 private:
  // Counts the changes of the list, so a pass sees one made under it.
  static inline uint64_t changes_ = 0;
};

}  // namespace CLIENT_NS
