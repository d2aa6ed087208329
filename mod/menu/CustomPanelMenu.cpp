#include "mod/menu/CustomPanelMenu.h"

// The custom page's rows and tabs come with the mod menu.
namespace CLIENT_NS {

void CustomPanelMenu::DoFire(Panel&) {
  if (probe) probe("DoFire");
}

void CustomPanelMenu::SetTab(Panel&) {
  if (probe) probe("SetTab");
}

}  // namespace CLIENT_NS
