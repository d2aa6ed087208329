#pragma once
// The canvas with its panels (PanelFixture) plus what the mod menu reads:
// Vietnamese mod texts, the game screen's info line, and empty item lists
// that a test fills. Everything the menu keeps in statics is put back after.
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/Info.h"
#include "client/ui/InfoItem.h"
#include "client/ui/InfoMe.h"
#include "client/ui/MsgDlg.h"
#include "client/world/GameScr.h"
#include "mod/foundation/Strings.h"
#include "mod/menu/CustomPanelMenu.h"
#include "mod/menu/ModMenuMain.h"
#include "tests/client/ui/panel/PanelFixture.h"
#include "tests/support/Colour.h"

namespace menutest {

using namespace CLIENT_NS;

// The sampled colour is the one drawn, within the renderer's rounding.
inline ::testing::AssertionResult isColour(uint32_t actual, uint32_t drawn) {
  if (testsupport::near(actual, drawn, 2)) return ::testing::AssertionSuccess();
  std::ostringstream out;
  out << std::hex << std::uppercase << actual << " is not " << drawn;
  return ::testing::AssertionFailure() << out.str();
}

class MenuFixture : public paneltest::PanelFixture {
 protected:
  void SetUp() override {
    PanelFixture::SetUp();
    if (HasFatalFailure()) return;
    Strings::LoadLanguageVI();
    if (!GameScr::info1) GameScr::info1 = std::make_shared<InfoMe>();
    clearInfo();
    resetMenu();
    ModMenuMain::modMenuItemBools.emplace();
    ModMenuMain::modMenuItemValues.emplace();
    ModMenuMain::modMenuItemFunctions.emplace();
    ModMenuMain::modMenuItemDeveloperFunctions.emplace();
  }
  void TearDown() override {
    resetMenu();
    ChatTextField::gI().isShow = false;
    clearInfo();
    PanelFixture::TearDown();
  }
  static void resetMenu() {
    ModMenuMain::modMenuItemBools.reset();
    ModMenuMain::modMenuItemValues.reset();
    ModMenuMain::modMenuItemFunctions.reset();
    ModMenuMain::modMenuItemDeveloperFunctions.reset();
    ModMenuMain::cmdOpenModMenu.reset();
    ModMenuMain::imgMenu.reset();
    ModMenuMain::IsAdminSession = false;
    CustomPanelMenu::customPanel = CustomPanelMenu();
    CustomPanelMenu::customPanel2 = CustomPanelMenu();
  }
  static void clearInfo() {
    if (GameScr::info1 && GameScr::info1->info) GameScr::info1->info->infoWaitToShow.removeAllElements();
  }
  // The info line's texts, oldest first.
  static std::vector<std::string> infoLines() {
    std::vector<std::string> out;
    if (!GameScr::info1 || !GameScr::info1->info) return out;
    for (const auto& i : GameScr::info1->info->infoWaitToShow) out.push_back(i ? i->s : "");
    return out;
  }
  // The shown OK dialog's text, its lines joined by blanks; "" without one.
  static std::string dialogText() {
    if (!GameCanvas::currentDialog || GameCanvas::currentDialog != GameCanvas::msgdlg) return "";
    std::string out;
    for (const auto& row : GameCanvas::msgdlg->info) out += (out.empty() ? "" : " ") + row;
    return out;
  }
};

}  // namespace menutest
