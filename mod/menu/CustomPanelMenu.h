#pragma once
// Not yet built: the mod's custom panel page. Only its page type and the two
// entry points the panel calls on it.
#include <functional>
#include <string_view>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class Panel;
class mGraphics;

class CustomPanelMenu {
 public:
  // The panel page type of the custom page.
  static constexpr int TYPE = 27;

  // The row action of the custom page.
  static void DoFire(Panel& panel);
  // The tab loader of the custom page.
  static void SetTab(Panel& panel);
  // ---- the page's painting, called by the panel hook (not built yet: they
  // report their name and paint nothing) ----
  static void PaintTopInfo(Panel&, mGraphics&) {
    if (probe) probe("PaintTopInfo");
  }
  static bool PaintTabHeader(Panel&, mGraphics&) {
    if (probe) probe("PaintTabHeader");
    return false;
  }
  static void Paint(Panel&, mGraphics&) {
    if (probe) probe("Paint");
  }

  // Test seam, unset in the client: each entry point reports its name here.
  static inline std::function<void(std::string_view entry)> probe;
};

}  // namespace CLIENT_NS
