#pragma once
// The travel and teleport menus in a started first instance: the game's
// popup menu read and chosen from, the OK dialog's text, the chat line's
// prompt, the info line, a data folder and a travel state of the test's own.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/core/GameMidlet.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/Menu.h"
#include "client/ui/MsgDlg.h"
#include "client/ui/Panel.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "mod/foundation/ExtensionMethods.h"
#include "mod/foundation/Utils.h"
#include "mod/foundation/WorkerThreads.h"
#include "mod/travel/TeleportMenuMain.h"
#include "mod/travel/VexaZivi.h"
#include "mod/travel/ZiviController.h"
#include "mod/travel/ZiviPanel.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "tests/mod/support/CommandFixture.h"
#include "tests/mod/travel/GameMenuEntries.h"

namespace traveltest {

using namespace CLIENT_NS;

class TravelMenuFixture : public modtest::CommandFixture {
 protected:
  void SetUp() override {
    CommandFixture::SetUp();
    if (HasFatalFailure()) return;
    savedIp_ = GameMidlet::IP;
    savedPort_ = GameMidlet::PORT;
    GameMidlet::IP = "127.0.0.1";
    savedPanels_ = {GameCanvas::panel, GameCanvas::panel2};
    GameCanvas::panel = std::make_shared<Panel>();
    GameCanvas::panel2 = std::make_shared<Panel>();
    clean();
  }
  void TearDown() override {
    stopWorkers();
    clean();
    GameMidlet::IP = savedIp_;
    GameMidlet::PORT = savedPort_;
    std::tie(GameCanvas::panel, GameCanvas::panel2) = savedPanels_;
    platform::Resources::resetRoots();
    std::error_code ec;
    if (!root_.empty()) std::filesystem::remove_all(root_, ec);
    CommandFixture::TearDown();
  }
  // Ends a running trip and waits for every worker: a fixture puts back
  // the state a worker reads (map names, the tick) only after this.
  static void stopWorkers() {
    ZiviController::gI().finishZivi();
    EXPECT_TRUE(WorkerThreads::awaitAll(std::chrono::seconds(5)));
  }
  void clean() {
    closeMenu();
    GameCanvas::currentDialog.reset();
    TeleportMenuMain::listTeleportChars.clear();
    TeleportMenuMain::listTeleportChars_orderByName.clear();
    TeleportMenuMain::isDataLoaded = false;
    TeleportMenuMain::loadedFile.reset();
    TeleportMenuMain::currentTeleportStatus = TeleportStatus::TeleportTo;
    VexaZivi::isUseCapsuleNormal = false;
    VexaZivi::isUseCapsuleVip = true;
    VexaZivi::isZiviAStar = false;
    VexaZivi::aStarTimeout = VexaZivi::kDefaultAStarTimeoutSeconds;
    ZiviPanel::currentMaps = std::make_shared<std::vector<int32_t>>();
    GameScr::vCharInMap.removeAllElements();
    me().charFocus.reset();
    me().cx = 200;
    me().cy = 200;
    platform::Time::setTimeScale(1.0f);
    if (ChatTextField::gI().tfChat) ExtensionMethods::ResetTF(ChatTextField::gI());
    std::error_code ec;
    std::filesystem::remove_all(Utils::dataPath(), ec);
  }

  static Char& me() { return *Char::myCharz(); }
  // Another character of the zone at (x, y).
  static std::shared_ptr<Char> player(int id, const std::string& name, int x = 600, int y = 200) {
    auto c = std::make_shared<Char>();
    c->charID = id;
    c->cName = name;
    c->cx = x;
    c->cy = y;
    GameScr::vCharInMap.addElement(c);
    return c;
  }

  static void closeMenu() {
    GameCanvas::menu.showMenu = false;
    GameCanvas::menu.menuItems.removeAllElements();
  }
  static std::vector<std::string> captions() { return menuCaptions(); }
  static void choose(const std::string& caption) { chooseMenuEntry(caption); }
  // The shown OK dialog's lines joined by blanks; "" for none.
  static std::string dialogText() {
    const auto dlg = std::dynamic_pointer_cast<MsgDlg>(GameCanvas::currentDialog);
    if (!dlg) return "";
    std::string text;
    for (const auto& line : dlg->info) text += (text.empty() ? "" : " ") + line;
    return text;
  }
  // The texts queued on the info line, oldest first.
  static std::vector<std::string> infoLines() {
    std::vector<std::string> out;
    for (const auto& i : GameScr::info1->info->infoWaitToShow) out.push_back(i ? i->s : "");
    return out;
  }

  std::filesystem::path root_;

 private:
  std::string savedIp_;
  int savedPort_ = 0;
  std::pair<std::shared_ptr<Panel>, std::shared_ptr<Panel>> savedPanels_;
};

}  // namespace traveltest
