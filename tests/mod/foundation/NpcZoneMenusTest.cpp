// The NPC teleport menu and the zone menu on the client's main road against
// the scripted world, called as their hotkeys call them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/net/Cmd.h"
#include "client/ui/Info.h"
#include "client/ui/InfoItem.h"
#include "client/ui/InfoMe.h"
#include "client/ui/Menu.h"
#include "client/ui/Panel.h"
#include "client/world/GameScr.h"
#include "client/world/Npc.h"
#include "mod/foundation/Utils.h"
#include "platform/Input.h"
#include "tests/client/world/InWorldFixture.h"

namespace {
using namespace CLIENT_NS;

class NpcZoneMenus : public road::InWorldFixture {
 protected:
  void TearDown() override {
    Utils::onTeleToNpc = nullptr;
    InWorldFixture::TearDown();
  }
  // The village with two NPCs: template 1 ("Bulma") at x 400, then template
  // 0 ("Ông Gohan") at x 250.
  void enterVillageWithNpcs() {
    auto w = testsupport::World::sample();
    w.maps[0].npcs = {{0, 400, 264, 1, 0}, {0, 250, 264, 0, 0}};
    enterWorld(w);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(run([] { return GameScr::vNpc.size() == 2; }, 100)) << "the map's NPCs";
  }
  static std::vector<std::string> menuCaptions() {
    std::vector<std::string> out;
    const auto& items = GameCanvas::menu.menuItems;
    for (int i = 0; i < items.size(); ++i) out.push_back(items.elementAt(i)->caption);
    return out;
  }
};

TEST_F(NpcZoneMenus, TheNpcMenuListsTheMapsNpcsAndTheChoiceReachesTheTeleport) {
  enterVillageWithNpcs();
  ASSERT_FALSE(HasFatalFailure());
  std::vector<std::shared_ptr<Npc>> chosen;
  Utils::onTeleToNpc = [&](const std::shared_ptr<Npc>& npc) { chosen.push_back(npc); };

  Utils::showMenuTeleNpc();
  ASSERT_TRUE(GameCanvas::menu.showMenu);
  EXPECT_EQ(menuCaptions(), (std::vector<std::string>{"Bulma", "Ông Gohan"}));

  // The second entry, chosen with the keys once the row is up.
  ASSERT_TRUE(run([] { return !GameCanvas::menu.isScrolling(); }, 100));
  press(platform::KeyCode::RightArrow);
  ASSERT_EQ(GameCanvas::menu.menuSelectedItem, 1);
  press(platform::KeyCode::Return);
  ASSERT_TRUE(run([&] { return !chosen.empty(); }, 200)) << "the entry did not run";
  EXPECT_FALSE(GameCanvas::menu.showMenu) << "the menu closed before the entry ran";
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(chosen[0], GameScr::vNpc.elementAt(1)) << "the entry keeps its own NPC";
  EXPECT_EQ(chosen[0]->cx, 250);
}

TEST_F(NpcZoneMenus, AMapWithoutNpcsSaysSoInTheInfoLine) {
  enterWorld();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(GameScr::vNpc.size(), 0);
  Utils::showMenuTeleNpc();
  EXPECT_FALSE(GameCanvas::menu.showMenu);
  ASSERT_TRUE(GameScr::info1 && GameScr::info1->info);
  const auto& waiting = GameScr::info1->info->infoWaitToShow;
  ASSERT_GT(waiting.size(), 0);
  EXPECT_EQ(waiting.lastElement()->s, "Không có NPC nào");
}

TEST_F(NpcZoneMenus, TheZoneMenuAsksForTheZoneListAndShowsTheZonePage) {
  enterWorld();
  ASSERT_FALSE(HasFatalFailure());
  const size_t before = sent(Cmd::OPEN_UI_ZONE).size();
  Utils::menuZone();
  const auto request = nextSent(Cmd::OPEN_UI_ZONE, before);
  ASSERT_TRUE(request) << "no zone request";
  EXPECT_TRUE(request->payload.empty());
  ASSERT_TRUE(GameCanvas::panel);
  EXPECT_TRUE(GameCanvas::panel->isShow);
  EXPECT_EQ(GameCanvas::panel->type, Panel::TYPE_ZONE);
}

}  // namespace
