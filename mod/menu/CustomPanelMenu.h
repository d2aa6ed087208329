#pragma once
// Not yet built: the mod's custom panel page. Only its page type and the two
// entry points the panel calls on it.
#include <functional>
#include <string_view>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class Panel;

class CustomPanelMenu {
 public:
  // The panel page type of the custom page.
  static constexpr int TYPE = 27;

  // The row action of the custom page.
  static void DoFire(Panel& panel);
  // The tab loader of the custom page.
  static void SetTab(Panel& panel);

  // Test seam, unset in the client: each entry point reports its name here.
  static inline std::function<void(std::string_view entry)> probe;
};

}  // namespace CLIENT_NS
