#pragma once
#include <functional>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class Panel;
class mGraphics;

// What one custom page does: the callbacks a feature hands to
// CustomPanelMenu::Show. Any of them may be left empty. A feature makes a
// fresh record each time it opens its page and does not change it after.
struct CustomPanelMenuConfig {
  using PanelAction = std::function<void(Panel&)>;
  using PanelPaintAction = std::function<void(Panel&, mGraphics&)>;
  // A plain tab callback, the form by which the mod menu's page is known.
  using PlainPanelAction = void (*)(Panel&);

  // When the page opens, and after every change of tab.
  PanelAction SetTabAction;
  // When the selected row is fired (a tap or the fire key).
  PanelAction DoFireItemAction;
  // Each paint, in place of the panel's row of tab buttons.
  PanelPaintAction PaintTabHeaderAction;
  // Each paint, for the band at the top; empty: the default band.
  PanelPaintAction PaintTopInfoAction;
  // Each paint, for the page's body.
  PanelPaintAction PaintAction;

  // Whether SetTabAction holds exactly the plain function f.
  bool setsTabsWith(PlainPanelAction f) const {
    const auto* held = SetTabAction.target<PlainPanelAction>();
    return f && held && *held == f;
  }
};

}  // namespace CLIENT_NS
