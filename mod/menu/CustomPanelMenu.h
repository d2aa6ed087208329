#pragma once
// The mod's own pages inside the in-game panel. Every page uses the one panel
// type the game never uses; the panel hooks route the paint, the tab changes
// and the fired rows of such a panel to the callbacks of the page shown.
#include <functional>
#include <memory>
#include <string_view>

#include "client/core/Tab.h"
#include "mod/foundation/ExtensionMethods.h"
#include "mod/menu/CustomPanelMenuConfig.h"

namespace CLIENT_NS {

class Panel;
class mGraphics;

// One page binding: the panel it drives and the page last shown through it.
// Two bindings per client instance: customPanel for the game's main panel,
// customPanel2 for any other panel (the second panel, in practice). They
// keep their last page after the panel closes.
class CustomPanelMenu {
 public:
  // The panel type of custom pages.
  static constexpr int TYPE_CUSTOM_PANEL_MENU = ExtensionMethods::kCustomPageType;
  static constexpr int TYPE = TYPE_CUSTOM_PANEL_MENU;

  static CustomPanelMenu customPanel;
  static CustomPanelMenu customPanel2;

  // The panel this binding drives; empty until a page is shown through it.
  std::weak_ptr<Panel> panel;

  // Opens the page in panel, or in the main panel when panel is null. Does
  // nothing while the client has no main panel.
  static void Show(const CustomPanelMenuConfig& config, const std::shared_ptr<Panel>& panel = nullptr);
  // The binding of panel: customPanel2 for a panel other than the main one
  // (which it then drives), else customPanel (driving the main panel).
  static CustomPanelMenu& GetCustomPanel(const std::shared_ptr<Panel>& panel);
  // Sets the panel up for config and shows it.
  void ConfigAndShow(const CustomPanelMenuConfig& config);
  // Lays the panel out for the page: its tabs, its side, and the page's
  // first tab set-up.
  void SetType();
  // The page last shown through this binding, or null.
  std::shared_ptr<const CustomPanelMenuConfig> Config() const { return config; }

  // ---- hook entries for a panel of the custom type (each resolves the
  // binding of the panel it is given)
  static void SetTab(Panel& panel);
  static void DoFire(Panel& panel);
  static void Paint(Panel& panel, mGraphics& g);
  // False when the page paints no tab header of its own: the caller paints
  // the panel's tab row.
  static bool PaintTabHeader(Panel& panel, mGraphics& g);
  // The page's top band, or the default one.
  static void PaintTopInfo(Panel& panel, mGraphics& g);

  // Test seam, unset in the client: each hook entry reports its name here.
  static inline std::function<void(std::string_view entry)> probe;

 private:
  static CustomPanelMenu& bindingOf(Panel& panel);
  static void paintDefaultTopInfo(Panel& panel, mGraphics& g);

  std::shared_ptr<const CustomPanelMenuConfig> config;
};

inline CustomPanelMenu CustomPanelMenu::customPanel;
inline CustomPanelMenu CustomPanelMenu::customPanel2;

}  // namespace CLIENT_NS
