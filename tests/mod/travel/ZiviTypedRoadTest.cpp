// Travel as a player reaches it on the game screen of the scripted world of
// the stand-in map graph, with key events: a trip typed in the chat line
// over several maps, one to a map no route reaches, and the travel menu's
// key.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/core/WorldLock.h"
#include "client/core/mSystem.h"
#include "client/net/Cmd.h"
#include "client/text/mResources.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/TField.h"
#include "client/world/TileMap.h"
#include "mod/foundation/Strings.h"
#include "mod/travel/ZiviController.h"
#include "tests/mod/travel/TripRoadFixture.h"

namespace {

using namespace CLIENT_NS;
using K = platform::KeyCode;
using traveltest::Lines;

class ZiviTypedRoad : public traveltest::TripRoadFixture {
 protected:
  static K keyOf(char c) {
    if (c >= 'a' && c <= 'z') return static_cast<K>(static_cast<int>(K::A) + (c - 'a'));
    if (c >= '0' && c <= '9') return static_cast<K>(static_cast<int>(K::Alpha0) + (c - '0'));
    EXPECT_EQ(c, ' ') << "no key typed for it";
    return K::Space;
  }
  // Return opens the chat line, the line is typed key by key, and Return
  // sends it; then the frames play until done() holds.
  bool typeLine(const std::string& line, const std::function<bool()>& done) {
    auto& chat = ChatTextField::gI();
    // The game screen takes keys once the map's name box has gone; the chat
    // line takes one line a second.
    EXPECT_TRUE(run([&] { return !InfoDlg::isShow && mSystem::currentTimeMillis() - chat.lastChatTime >= 1000; }, 300));
    press(K::Return);
    EXPECT_TRUE(run([&] { return chat.isShow; }, 50)) << "no chat line";
    for (const char c : line) press(keyOf(c));
    EXPECT_EQ(chat.tfChat->getText(), line);
    press(K::Return);
    return play(done);
  }
  static bool tripOver() { return !ZiviController::gI().IsActing(); }
};

TEST_F(ZiviTypedRoad, ATripTypedInTheChatLineChangesMapsUntilItArrives) {
  ASSERT_EQ(TileMap::mapID, 0);
  std::vector<int> visited{world->mapId()};
  ASSERT_TRUE(typeLine("xmp 40", [&] {
    if (visited.back() != world->mapId()) visited.push_back(world->mapId());
    return tripOver() && infoLines().size() >= 2;
  })) << "the trip did not end";
  EXPECT_EQ(visited, (std::vector<int>{0, 39, 40}));
  EXPECT_EQ(TileMap::mapID, 40);
  EXPECT_EQ(infoLines(), (Lines{"Go to: Thung lũng đá", "Destination reached!"}));
  EXPECT_TRUE(sent(Cmd::CHAT_MAP).empty()) << "the command is no chat";
}

TEST_F(ZiviTypedRoad, ATripNoRouteReachesSaysSoOnTheInformationLineAndEnds) {
  // Map 41 is a map the graph does not know.
  ASSERT_TRUE(typeLine("xmp 41", [&] { return tripOver() && infoLines().size() >= 2; }))
      << "lines " << infoLines().size();
  EXPECT_EQ(infoLines(), (Lines{"Go to: Map 41", "No possible way was found!"}));
  EXPECT_EQ(TileMap::mapID, 0);
  EXPECT_EQ(world->changeMapRequests(), 0);
}

// The key x, held as a player presses it, opens the travel menu: the
// destination groups of the shipped graph and the settings.
TEST_F(ZiviTypedRoad, KeyXOpensTheTravelMenu) {
  typeKey(K::X);
  ASSERT_TRUE(run([] { return GameCanvas::menu.showMenu; }, 50)) << "no menu";
  std::vector<std::string> captions;
  {
    WorldLock lock;
    for (const auto& c : GameCanvas::menu.menuItems) captions.push_back(c->caption);
  }
  // The server list set the interface language to English.
  ASSERT_EQ(mResources::language, mResources::ENGLISH);
  EXPECT_EQ(captions, (std::vector<std::string>{"Villages", "Homes", "Stations", "Far lands", Strings::settings}));
}

}  // namespace
