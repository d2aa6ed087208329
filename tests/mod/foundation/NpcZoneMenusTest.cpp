// The NPC teleport menu ("n") and the zone menu ("m") on the client's main
// road against the scripted world, their keys pressed on the game screen.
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
#include "client/ui/panel/Panel.h"
#include "client/world/GameScr.h"
#include "client/world/Npc.h"
#include "mod/foundation/Utils.h"
#include "platform/Input.h"
#include "tests/client/support/Flush.h"
#include "tests/client/world/InWorldFixture.h"

namespace {
using namespace CLIENT_NS;
using K = platform::KeyCode;
using P = testsupport::PayloadWriter;

// The village's grass row.
constexpr int kGround = 264;

class NpcZoneMenus : public road::InWorldFixture {
 protected:
  // The village with two NPCs: template 1 ("Bulma") at x 400, then template
  // 0 ("Ông Gohan") at x 250; the own character standing on the grass.
  void enterVillageWithNpcs() {
    auto w = testsupport::World::sample();
    w.maps[0].npcs = {{0, 400, kGround, 1, 0}, {0, 250, kGround, 0, 0}};
    enterWorld(w);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(run([] { return GameScr::vNpc.size() == 2; }, 100)) << "the map's NPCs";
    ASSERT_TRUE(run([] { return me().statusMe == Char::A_STAND && me().cy == kGround; }, 300));
  }
  static std::vector<std::string> menuCaptions() {
    std::vector<std::string> out;
    const auto& items = GameCanvas::menu.menuItems;
    for (int i = 0; i < items.size(); ++i) out.push_back(items.elementAt(i)->caption);
    return out;
  }
};

TEST_F(NpcZoneMenus, TheNpcKeyListsTheMapsNpcsAndTheSecondChoiceTeleportsBesideItAndFocusesIt) {
  enterVillageWithNpcs();
  ASSERT_FALSE(HasFatalFailure());
  typeKey(K::N);
  ASSERT_TRUE(GameCanvas::menu.showMenu) << "no NPC menu";
  EXPECT_EQ(menuCaptions(), (std::vector<std::string>{"Bulma", "Ông Gohan"}));

  // The second entry, chosen with the keys once the row is up.
  ASSERT_TRUE(run([] { return !GameCanvas::menu.isScrolling(); }, 100));
  press(K::RightArrow);
  ASSERT_EQ(GameCanvas::menu.menuSelectedItem, 1);
  ASSERT_TRUE(testsupport::flush(world->client()));
  const size_t seen = world->client().frames().size();
  const auto second = GameScr::vNpc.elementAt(1);
  press(K::Return);
  ASSERT_TRUE(run([] { return !GameCanvas::menu.showMenu && me().npcFocus != nullptr; }, 200))
      << "the entry did not run";
  const auto sent = sentSince(seen);
  ASSERT_EQ(sent.size(), 3u);
  for (const auto& f : sent) EXPECT_EQ(f.command, Cmd::PLAYER_MOVE);
  // Beside the NPC on its ground row: x first (y as last reported), then a
  // pixel lower and back.
  EXPECT_EQ(sent[0].payload, P().i8(0).i16(250).bytes());
  EXPECT_EQ(sent[1].payload, P().i8(0).i16(250).i16(kGround + 1).bytes());
  EXPECT_EQ(sent[2].payload, P().i8(0).i16(250).i16(kGround).bytes());
  EXPECT_EQ(me().cx, 250);
  EXPECT_EQ(me().cy, kGround);
  EXPECT_EQ(me().npcFocus, second) << "the entry keeps its own NPC";
}

TEST_F(NpcZoneMenus, AMapWithoutNpcsSaysSoInTheInfoLine) {
  enterWorld();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(GameScr::vNpc.size(), 0);
  typeKey(K::N);
  EXPECT_FALSE(GameCanvas::menu.showMenu);
  ASSERT_TRUE(GameScr::info1 && GameScr::info1->info);
  const auto& waiting = GameScr::info1->info->infoWaitToShow;
  ASSERT_GT(waiting.size(), 0);
  EXPECT_EQ(waiting.lastElement()->s, "No NPC here");
}

TEST_F(NpcZoneMenus, TheZoneKeyAsksForTheZoneListAndTheAnswerShowsTheZonePage) {
  auto w = testsupport::World::sample();
  w.zones = {{5, 0, 3, 10, "", "", 0, 0}, {9, 2, 10, 10, "", "", 0, 0}};
  enterWorld(w);
  ASSERT_FALSE(HasFatalFailure());
  GameScr::gI().zones.clear();
  const size_t before = sent(Cmd::OPEN_UI_ZONE).size();
  typeKey(K::M);
  const auto request = nextSent(Cmd::OPEN_UI_ZONE, before);
  ASSERT_TRUE(request) << "no zone request";
  EXPECT_TRUE(request->payload.empty());
  ASSERT_TRUE(run([] { return GameScr::gI().zones.size() == 2; }, 100)) << "the zone list did not arrive";
  EXPECT_EQ(GameScr::gI().zones, (std::vector<int>{5, 9}));
  ASSERT_TRUE(GameCanvas::panel);
  EXPECT_TRUE(GameCanvas::panel->isShow);
  EXPECT_EQ(GameCanvas::panel->type, Panel::TYPE_ZONE);
  EXPECT_EQ(GameCanvas::panel->currentListLength, 2);
}

}  // namespace
