#pragma once
#include <any>

#include "client/core/Tab.h"
#include "client/ui/IActionListener.h"

namespace CLIENT_NS {

// The mod menu button's listener: its action shows the mod menu page.
class ModMenuMainActionListener : public IActionListener {
 public:
  static constexpr int ACTION_SHOW_PANEL = 1;

  // ACTION_SHOW_PANEL shows the page; any other action does nothing.
  void perform(int idAction, const std::any& p) override;
};

}  // namespace CLIENT_NS
