// The friend, top-list and world-chat messages and the pages they open.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/ui/InfoItem.h"
#include "client/world/TopInfo.h"
#include "tests/client/ui/panel/PanelFixture.h"
#include "tests/support/LogCapture.h"

namespace paneltest {
namespace {

using PanelSocial = PanelFixture;
using Entries = std::vector<std::pair<std::string, int>>;

// FRIEND action 0 with friends (id, name, online).
Bytes friends(const std::vector<std::tuple<int, std::string, bool>>& list) {
  P w;
  // The count is taken from the list, so it matches the entries. The message with a false count is
  // built by hand further down.
  w.i8(0).i8(static_cast<int>(list.size()));
  for (const auto& [id, name, online] : list) {
    w.i32(id).i16(1).i16(2).i16(3).i16(4).i8(0).utf(name).boolean(online).utf("9000");
  }
  return w.bytes();
}

// Keeps the order of the list, so comparisons check the order of the rows as well as their ids.
std::vector<int> friendIds(const Panel& p) {
  std::vector<int> out;
  for (const auto& f : p.vFriend) out.push_back(f->player->charID);
  return out;
}

TEST_F(PanelSocial, TheFriendListOpensItsPageAndFollowsStateAndRemoval) {
  send(Cmd::FRIEND, friends({{7, "Ann", true}, {8, "Bo", false}}));
  ASSERT_TRUE(flush());
  Panel& p = main();
  ASSERT_TRUE(p.isShow);
  EXPECT_EQ(p.type, Panel::TYPE_FRIEND);
  EXPECT_EQ(friendIds(p), (std::vector<int>{7, 8}));
  EXPECT_EQ(p.currentListLength, 2);

  // From the server, action 2 sets a friend's online state and action 3 removes one. The client's
  // own delete request also uses action 2, but with the id alone.
  send(Cmd::FRIEND, P().i8(2).i32(8).boolean(true).bytes());
  send(Cmd::FRIEND, P().i8(3).i32(7).bytes());
  ASSERT_TRUE(flush());
  EXPECT_EQ(friendIds(p), (std::vector<int>{8}));
  EXPECT_TRUE(p.vFriend.elementAt(0)->isOnline);
  EXPECT_EQ(p.currentListLength, 1) << "the page follows the removal";

  settle();
  // After friend 7 is removed, friend 8 moves up to row 0, so the menu and the popup must be about
  // that one.
  p.selected = 0;
  p.doFire();
  EXPECT_EQ(menuEntries(), (Entries{{mResources::CHAT, 8001}, {mResources::DELETE, 8002},
                                    {mResources::den.value_or(""), 8004}}));
  ASSERT_TRUE(p.cp);
  EXPECT_EQ(p.cp->says.at(0), "|0|1|Bo");
  requests();
  p.perform(Panel::ACTION_DELETE_FRIEND, 8);
  EXPECT_EQ(sentPayloads(Cmd::FRIEND), (std::vector<Bytes>{P().i8(2).i32(8).bytes()}));

  // A friend list claiming more entries than it holds changes nothing.
  testsupport::LogCapture log;
  send(Cmd::FRIEND, P().i8(0).i8(50).i32(1).bytes());
  ASSERT_TRUE(flush());
  EXPECT_TRUE(log.contains("(command -80)"));
  EXPECT_EQ(friendIds(p), (std::vector<int>{8}));
}

TEST_F(PanelSocial, ADuelListRowOffersTheChallengeAndAnotherListAsksTheServer) {
  // The leading byte decides what a row does: 1 makes a duel list, 0 an ordinary one. Each row has
  // two numbers, and the duel uses the second, 41 for row 1, not the first, which is 2.
  const auto top = [](int kind) {
    return P().i8(kind).utf("Strongest").i8(2).i32(1).i32(40).i16(1).i16(2).i16(3).utf("Ace").utf("1M").utf("")
        .i32(2).i32(41).i16(1).i16(2).i16(3).utf("Bee").utf("900K").utf("").bytes();
  };
  send(Cmd::TOP, top(1));
  ASSERT_TRUE(flush());
  Panel& p = main();
  ASSERT_EQ(p.type, Panel::TYPE_TOP);
  EXPECT_EQ(p.currentTabName, (std::vector<std::vector<std::string>>{{"Strongest"}})) << "the header is the title";
  EXPECT_TRUE(p.isThachDau);
  settle();
  p.selected = 1;
  p.doFire();
  EXPECT_EQ(menuEntries(), (Entries{{mResources::CHAR_ORDER[0], 9999}}));
  requests();
  p.perform(Panel::ACTION_DUEL, 41);
  EXPECT_EQ(sentPayloads(Cmd::THACH_DAU), (std::vector<Bytes>{P().i32(41).bytes()}));
  // Hides the duel menu so that it is not still open when a row of the next list is fired.
  GameCanvas::menu.showMenu = false;

  send(Cmd::TOP, top(0));
  ASSERT_TRUE(flush());
  EXPECT_FALSE(p.isThachDau);
  settle();
  p.selected = 1;
  p.doFire();
  // The same row now opens no challenge: firing it sends a TOP request with the list's title.
  EXPECT_EQ(sentPayloads(Cmd::TOP), (std::vector<Bytes>{P().utf("Strongest").i8(1).bytes()}));
}

TEST_F(PanelSocial, AWorldChatLineEntersTheLogWithItsWriter) {
  // Both messages start with a name and a text. Only a player's line goes on with the writer's id
  // and looks, so the reader has to accept a message that ends after the text.
  send(Cmd::CHAT_THEGIOI_SERVER,
       P().utf("Kim").utf("anyone selling beans?").i32(55).i16(1).i16(2).i16(3).i16(4).i16(-1).i8(1).i8(0).bytes());
  send(Cmd::CHAT_THEGIOI_SERVER, P().utf("Server").utf("maintenance at noon").bytes());
  ASSERT_TRUE(flush());
  const Panel& p = main();
  ASSERT_EQ(p.logChat.size(), 2);
  // New lines go in at the front of the log, so the player's line, which came first, is at index 1
  // and the server's at 0.
  const auto& player = p.logChat.elementAt(1);
  EXPECT_EQ(player->s, "Kim: anyone selling beans?");
  ASSERT_TRUE(player->player);
  EXPECT_EQ(player->player->charID, 55);
  EXPECT_EQ(player->player->cgender, 1);
  EXPECT_TRUE(player->isChatServer);
  EXPECT_EQ(p.logChat.elementAt(0)->player->charID, -1) << "a server line has no writer id";
}

}  // namespace
}  // namespace paneltest
