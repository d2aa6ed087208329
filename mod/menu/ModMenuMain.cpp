#include "mod/menu/ModMenuMain.h"

#include "client/core/GameCanvas.h"
#include "client/ui/TextStyle.h"

// Least form: the button and the page come next.
namespace CLIENT_NS {

const TextStyle& ModMenuMain::style() {
  static const TextStyle s;
  return s;
}

std::shared_ptr<Panel>& ModMenuMain::currentPanel() { return GameCanvas::panel2; }

void ModMenuMain::Initialize() {}
void ModMenuMain::EnsureInitialized() {}
void ModMenuMain::UpdatePosition() {}
void ModMenuMain::Paint(mGraphics&) {}
bool ModMenuMain::UpdateTouch() { return false; }
void ModMenuMain::ShowPanel() {}
bool ModMenuMain::IsAdmin() { return IsAdminSession; }
std::vector<std::vector<std::string>> ModMenuMain::GetModMenuTabs() { return {}; }
void ModMenuMain::SetTabModMenu(Panel&) {}
void ModMenuMain::DoFireModMenu(Panel&) {}
void ModMenuMain::PaintModMenu(Panel&, mGraphics&) {}
void ModMenuMain::ChatAdminCommand(const std::string&) {}
void ModMenuMain::OpenDataExtract() {}
ModMenuMain::Zone ModMenuMain::hitZone() { return {}; }

void ModMenuMainActionListener::perform(int idAction, const std::any&) {
  if (idAction == ACTION_SHOW_PANEL) ModMenuMain::ShowPanel();
}

}  // namespace CLIENT_NS
