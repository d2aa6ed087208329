#pragma once
// The route panel: the maps of one destination group as a custom page of
// the main panel; firing a row travels to its map. Main thread.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class Panel;
class mGraphics;

class ZiviPanel {
 public:
  static constexpr const char* kHeader = "Zivi by Tessik";

  using Maps = std::shared_ptr<std::vector<int32_t>>;
  // The maps shown: the last chosen group's own list (not a copy).
  static inline Maps currentMaps = std::make_shared<std::vector<int32_t>>();

  // Shows maps on the custom page of the main panel, closing the second
  // panel when it is open.
  static void Show(const Maps& maps);

  // The page callbacks.
  static void SetTab(Panel& panel);
  static void Paint(Panel& panel, mGraphics& g);
  static void PaintTabHeader(Panel& panel, mGraphics& g);
  static void DoFire(Panel& panel);

  // A row's caption (the map's name, numbered by the row template) and its
  // description ("ID: " and the id).
  static std::string Caption(int32_t mapId);
  static std::string Description(int32_t mapId);
};

}  // namespace CLIENT_NS
