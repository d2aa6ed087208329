// The teleport menu on the client's main road against the scripted world:
// a player saved from the focus, then gone to from the short list, and the
// list page's detail bubble in the real panel.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/Menu.h"
#include "client/ui/panel/Panel.h"
#include "client/world/GameScr.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "mod/foundation/WorkerThreads.h"
#include "mod/menu/CustomPanelMenu.h"
#include "mod/travel/TeleportMenuMain.h"
#include "platform/Input.h"
#include "tests/client/world/InWorldFixture.h"
#include "tests/mod/support/WorkerHarness.h"
#include "tests/mod/travel/GameMenuEntries.h"

namespace {

using namespace CLIENT_NS;
using K = platform::KeyCode;
using M = TeleportMenuMain;

constexpr int kGround = 264;
constexpr int kBaoId = 501;
constexpr int kBaoX = 300;
constexpr int kArrivalShift = 80;

class TeleportWorld : public road::InWorldFixture {
 protected:
  void SetUp() override {
    InWorldFixture::SetUp();
    clean();
  }
  void TearDown() override {
    EXPECT_TRUE(WorkerThreads::awaitAll(std::chrono::seconds(5)));
    clean();
    InWorldFixture::TearDown();
  }
  static void clean() {
    M::listTeleportChars.clear();
    M::listTeleportChars_orderByName.clear();
    M::isDataLoaded = false;
    M::loadedFile.reset();
    M::currentTeleportStatus = TeleportStatus::TeleportTo;
    std::error_code ec;
    std::filesystem::remove_all(Utils::dataPath(), ec);
  }
  static std::vector<std::string> captions() { return traveltest::menuCaptions(); }
  // Chosen as from the game menu, then a frame.
  void choose(const std::string& caption) {
    if (traveltest::chooseMenuEntry(caption)) frame();
  }
  // Bao stands on the grass of the first map.
  std::shared_ptr<Char> enterWithBao() {
    enterWorld();
    if (HasFatalFailure()) return nullptr;
    testsupport::PlayerSpec bao;
    bao.id = kBaoId;
    bao.name = "bao";
    bao.x = kBaoX;
    bao.y = kGround;
    world->addPlayer(bao);
    EXPECT_TRUE(run([] { return GameScr::findCharInMap(kBaoId) != nullptr; }));
    return GameScr::findCharInMap(kBaoId);
  }
};

TEST_F(TeleportWorld, ASavedPlayerIsGoneToFromTheShortList) {
  const auto bao = enterWithBao();
  ASSERT_TRUE(bao);
  // Bao beside the own character: the menu offers to save it.
  world->movePlayer(kBaoId, me().cx + 30, kGround);
  ASSERT_TRUE(run([&] { return bao->cx == me().cx + 30; }, 200));
  typeKey(K::Z);
  const std::string add = Strings::add + "\nbao\n[501]";
  ASSERT_EQ(captions(), (std::vector<std::string>{add, Strings::teleportMenuAddCharacterByID}));
  choose(add);
  ASSERT_EQ(M::listTeleportChars.size(), 1u);

  // Bao walks off; the short list goes to it.
  world->movePlayer(kBaoId, kBaoX, kGround);
  ASSERT_TRUE(run([&] { return bao->cx == kBaoX; }, 200));
  ASSERT_NE(me().cx, kBaoX);
  typeKey(K::Z);
  choose(Strings::teleportMenuOpenSavedCharList);
  ASSERT_EQ(captions(), (std::vector<std::string>{"bao\n[501]"}));
  {
    modtest::WorkerHarness workers;  // the costume hook's thread, joined here
    choose("bao\n[501]");
    ASSERT_TRUE(run([this] { return !world->teleport().requests().empty(); }, 300)) << "no go-to-player request";
    workers.joinAll();
  }
  EXPECT_EQ(world->teleport().requests(), (std::vector<int32_t>{kBaoId}));
  // The world enters the map again at bao's place, which the client shifts
  // up to its arrival distance to the right.
  EXPECT_TRUE(run([] { return me().cx >= kBaoX && me().cx <= kBaoX + kArrivalShift; }, 300))
      << "the world put the character beside bao; at " << me().cx;
  EXPECT_EQ(world->arrival(), scripted::WorldTeleport::kArrival);
  EXPECT_EQ(M::listTeleportChars.size(), 1u);
}

TEST_F(TeleportWorld, TheDetailBubbleStandsAtTheLeftEdgeAndIsCutToTheScreen) {
  ASSERT_TRUE(enterWithBao());
  M::isDataLoaded = true;
  M::loadedFile = M::FileName();
  M::listTeleportChars.push_back(std::make_shared<TeleportChar>("bao", kBaoId, 2));
  std::string longName;
  for (int i = 0; i < 200; ++i) longName += "tên dài ";
  M::listTeleportChars.push_back(std::make_shared<TeleportChar>(longName, 7, 1));
  M::showTeleportCharListPanel();
  ASSERT_TRUE(run([] { return GameCanvas::panel && GameCanvas::panel->isShow; }, 100));
  Panel& panel = *GameCanvas::panel;
  ASSERT_EQ(panel.type, CustomPanelMenu::TYPE_CUSTOM_PANEL_MENU);
  ASSERT_EQ(panel.X, 0) << "the main panel docks at the left";
  ASSERT_EQ(panel.currentListLength, 2);

  panel.selected = 0;  // bao, first by name
  CustomPanelMenu::DoFire(panel);
  ASSERT_TRUE(panel.cp);
  EXPECT_EQ(panel.cp->cx, 3);
  EXPECT_FALSE(panel.cp->isClip);
  EXPECT_EQ(captions(), (std::vector<std::string>{Strings::goTo}));

  GameCanvas::menu.showMenu = false;
  panel.selected = 1;
  CustomPanelMenu::DoFire(panel);
  ASSERT_TRUE(panel.cp);
  EXPECT_EQ(panel.cp->cx, 3);
  EXPECT_EQ(panel.cp->ch, GameCanvas::h - 80) << "cut to the screen";
  EXPECT_TRUE(panel.cp->isClip);
  EXPECT_GE(panel.cp->cy, 10);
  for (int i = 0; i < 10; ++i) frame();  // painted beside the menu
  EXPECT_TRUE(panel.isShow);
}

}  // namespace
