/*
 * Checks how Utils sorts a map's exits into the static slots waypointLeft, waypointMiddle and
 * waypointRight, and where the quick-travel keys then take the character. An exit gets its slot
 * through setWaypointChangeMap, or through UpdateWaypointChangeMap, which walks TileMap::vGo; the
 * key tests fill the slots by hand. Results are read from the slots, the character's position and
 * focus, and the commands the fixture's session recorded. Slots, map data and character outlive a
 * single case, so the travel tests call reset() between cases and set size, map and exits after
 * it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/ui/ClanImage.h"
#include "client/ui/PopUp.h"
#include "client/world/ItemMap.h"
#include "client/world/ItemTemplate.h"
#include "client/world/Npc.h"
#include "client/world/NpcTemplate.h"
#include "client/world/Waypoint.h"
#include "mod/foundation/Utils.h"
#include "platform/GameError.h"
#include "tests/mod/support/OwnCharFixture.h"

namespace {

using namespace CLIENT_NS;
using modtest::Move;
using testsupport::Bytes;

// Taken as int because commands() hands back a vector of int.
constexpr int kChangeMap = Cmd::CHANGE_MAP;
constexpr int kMapOffline = Cmd::MAP_OFFLINE;

// The y span is fixed at 200 to 280, which puts the centre at y 240; tests vary the x span. The
// label is stored one popup line per element, and it is this text that decides the special cases
// of the slot choice.
std::shared_ptr<Waypoint> exitAt(short minX, short maxX, std::vector<std::string> label, bool offline = false) {
  auto w = std::make_shared<Waypoint>(minX, 200, maxX, 280, false, offline, "");
  w->popup->says = std::move(label);
  return w;
}

class QuickExits : public modtest::OwnCharFixture {
 protected:
  // The names run from map 0 to map 110, enough for the highest map a label here refers to (map
  // 109) and for map 110 itself. At width 480 the left strip ends at x 60 and the right one starts
  // at 480 - 60 = 420.
  void SetUp() override {
    OwnCharFixture::SetUp();
    mapNames(111);
    mapSize(480, 480);
  }
  // Appends without clearing, so a second call in the same test adds to the exits already there.
  static void exits(std::initializer_list<std::shared_ptr<Waypoint>> list) {
    for (const auto& w : list) TileMap::vGo.addElement(w);
  }
};

TEST_F(QuickExits, FiledBySideStripsOrByTheirLabel) {
  struct Case {
    const char* name;
    int map;
    short minX, maxX;
    std::vector<std::string> label;
    // Where the exit lands: 'L', 'M', 'R' or '-' (nowhere).
    char slot;
  };
  // Both strip bounds are strict: maxX 59 is left but 60 is middle, and minX 421 is right but 420
  // is middle. A label that matches one of the special names overrules the place, which is why
  // those rows put the exit on the side opposite to the expected slot, or on a side when the
  // middle is expected.
  const std::vector<Case> cases = {
      {"ends before x 60", 0, 0, 59, {"map 1"}, 'L'},
      {"ends on x 60", 0, 200, 60, {"map 1"}, 'M'},
      {"starts past the right strip", 0, 421, 470, {"map 1"}, 'R'},
      {"starts on the right strip's edge", 0, 420, 470, {"map 1"}, 'M'},
      {"map 27: the exit to map 53 is ignored", 27, 0, 40, {"map 53"}, '-'},
      {"map 27: any other by place", 27, 0, 40, {"map 52"}, 'L'},
      {"map 70: to map 71 goes right from the left edge", 70, 0, 40, {"map 71"}, 'R'},
      {"map 70: to map 69 goes left", 70, 440, 470, {"map 69"}, 'L'},
      {"map 73: to map 67 goes left", 73, 440, 470, {"map 67"}, 'L'},
      {"map 110: to map 106 goes left", 110, 440, 470, {"map 106"}, 'L'},
      {"map 105: to map 109 goes middle", 105, 0, 40, {"map 109"}, 'M'},
      {"map 109: to map 105 goes middle", 109, 440, 470, {"map 105"}, 'M'},
      {"a label of two lines matches the joined name", 70, 0, 40, {"map", "71  "}, 'R'},
      {"labels compare case and all", 70, 0, 40, {"Map 71"}, 'L'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    reset();
    mapSize(480, 480);
    TileMap::mapID = c.map;
    const auto w = exitAt(c.minX, c.maxX, c.label);
    Utils::setWaypointChangeMap(w);
    // Comparing against the expected slot in both directions also catches an exit filed twice; for
    // '-' none of the three may hold it.
    EXPECT_EQ(Utils::waypointLeft == w, c.slot == 'L');
    EXPECT_EQ(Utils::waypointMiddle == w, c.slot == 'M');
    EXPECT_EQ(Utils::waypointRight == w, c.slot == 'R');
  }
}

// At width 100 the strips overlap: maxX 55 is below 60, and minX 50 is above 100 - 60 = 40. The
// exit fits both sides, and the left test comes first.
TEST_F(QuickExits, ANarrowMapFilesLeftFirst) {
  mapSize(100, 240);
  const auto w = exitAt(50, 55, {"map 1"});
  Utils::setWaypointChangeMap(w);
  EXPECT_EQ(Utils::waypointLeft, w);
  EXPECT_EQ(Utils::waypointRight, nullptr);
}

TEST_F(QuickExits, UpdateClearsTheSlotsAndTheLastExitOfASideWins) {
  // A leftover from an earlier map; no exit in the list replaces it, so it goes away only if the
  // update empties the slots first.
  Utils::waypointMiddle = exitAt(200, 220, {"old"});
  const auto first = exitAt(0, 30, {"map 1"});
  const auto second = exitAt(10, 40, {"map 2"});
  const auto right = exitAt(440, 470, {"map 3"});
  exits({first, second, right});
  Utils::UpdateWaypointChangeMap();
  EXPECT_EQ(Utils::waypointLeft, second);
  EXPECT_EQ(Utils::waypointMiddle, nullptr);
  EXPECT_EQ(Utils::waypointRight, right);
}

TEST_F(QuickExits, MadeUpExitsOfTheSkyMaps) {
  // The made-up exit is a single point at (570, 576), online and marked isEnter, so it can be told
  // from any exit built by exitAt.
  const auto isMadeUp = [](const std::shared_ptr<Waypoint>& w) {
    return w && w->minX == 570 && w->minY == 576 && w->maxX == 570 && w->maxY == 576 && w->isEnter && !w->isOffline;
  };
  TileMap::mapID = 46;
  Utils::UpdateWaypointChangeMap();
  EXPECT_TRUE(isMadeUp(Utils::waypointRight));
  // The list keeps growing here: this update sees one left exit, and the next one sees that exit
  // plus a real right one, which takes the slot from the made-up exit.
  exits({exitAt(0, 30, {"map 45"})});
  Utils::UpdateWaypointChangeMap();
  EXPECT_TRUE(isMadeUp(Utils::waypointRight)) << "a left exit leaves it";
  const auto real = exitAt(440, 470, {"map 47"});
  exits({real});
  Utils::UpdateWaypointChangeMap();
  EXPECT_EQ(Utils::waypointRight, real);

  // Map 45 has to start with an empty exit list, because there a single exit on any side is enough
  // to drop the made-up one.
  reset();
  mapNames(111);
  TileMap::mapID = 45;
  Utils::UpdateWaypointChangeMap();
  EXPECT_TRUE(isMadeUp(Utils::waypointMiddle));
  exits({exitAt(0, 30, {"map 44"})});
  Utils::UpdateWaypointChangeMap();
  EXPECT_EQ(Utils::waypointMiddle, nullptr) << "only a map without exits gets it";
}

TEST_F(QuickExits, AShortMapNameListIsAnErrorNotARead) {
  // Fifty names cover maps 0 to 49, while map 27 compares the label with the name of map 53.
  mapNames(50);
  TileMap::mapID = 27;
  EXPECT_THROW(Utils::setWaypointChangeMap(exitAt(0, 30, {"map 1"})), GameError);
  TileMap::mapID = 46;
  // Forty-seven names end at map 46, one short of the name needed.
  mapNames(47);
  EXPECT_THROW(Utils::UpdateWaypointChangeMap(), GameError) << "the made-up exit to map 47";
  // Map 20 has no special label, so the same short list does no harm.
  TileMap::mapID = 20;
  EXPECT_NO_THROW(Utils::setWaypointChangeMap(exitAt(0, 30, {"map 1"})));
}

TEST_F(QuickExits, ChangeMapStandsOnTheCentreThenAsks) {
  for (const bool offline : {false, true}) {
    SCOPED_TRACE(offline ? "offline exit" : "exit");
    reset();
    mapSize(480, 480);
    Utils::ChangeMap(exitAt(440, 471, {"map 1"}, offline));
    // The centre is (440 + 471) / 2 = 455 in whole numbers. The character moves there, one pixel
    // down and back up, so the map request is the fourth command, at index 3.
    EXPECT_EQ(moves(), (std::vector<Move>{{455, 240}, {455, 241}, {455, 240}}));
    ASSERT_EQ(commands().size(), 4u);
    EXPECT_EQ(commands().back(), offline ? kMapOffline : kChangeMap);
    EXPECT_TRUE(payload(3).empty());
  }
  reset();
  Utils::ChangeMap(nullptr);
  EXPECT_TRUE(session.sent.empty());
}

TEST_F(QuickExits, KeysTakeTheirSlotOrTeleportToTheirPlace) {
  struct Case {
    const char* name;
    int map;
    void (*key)();
    bool withSlots;
    int x, y;
    bool asks;
  };
  // Exits' centres lie at y 240; the ground is the floor at y 384.
  const std::vector<Case> cases = {
      {"j with a left exit", 0, &Utils::ChangeMapLeft, true, 40, 240, true},
      {"j without", 0, &Utils::ChangeMapLeft, false, 60, 384, false},
      {"k with a middle exit", 0, &Utils::ChangeMapMiddle, true, 250, 240, true},
      {"k without", 0, &Utils::ChangeMapMiddle, false, 240, 384, false},
      {"l with a right exit", 0, &Utils::ChangeMapRight, true, 455, 240, true},
      {"l without", 0, &Utils::ChangeMapRight, false, 420, 384, false},
      {"j in event map 86 ignores the slot", 86, &Utils::ChangeMapLeft, true, 60, 384, false},
      {"l in event map 86 ignores the slot", 86, &Utils::ChangeMapRight, true, 420, 384, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    reset();
    // Twenty rows and columns of 24 pixels make a 480 by 480 map, and row 16 puts the floor at 16
    // * 24 = 384. Without a slot the keys aim at x 60, 480 / 2 = 240 and 480 - 60 = 420.
    std::vector<std::string> rows(20, std::string(20, '.'));
    rows[16] = std::string(20, '=');
    grid(rows);
    TileMap::mapID = c.map;
    if (c.withSlots) {
      Utils::waypointLeft = exitAt(30, 50, {"a"});
      Utils::waypointMiddle = exitAt(240, 260, {"b"});
      Utils::waypointRight = exitAt(440, 471, {"c"});
    }
    c.key();
    EXPECT_EQ(me().cx, c.x);
    EXPECT_EQ(me().cy, c.y);
    EXPECT_EQ(moves().size(), 3u);
    // Both ways send three moves; a map request as the last command is what tells taking an exit
    // from a plain teleport.
    EXPECT_EQ(commands().back() == kChangeMap, c.asks);
  }
}

TEST_F(QuickExits, MiddleKeyInAnEventMapSeeksTheNpcOrTheEventItem) {
  const auto npc = [](int templateId, int x, int y) {
    auto n = std::make_shared<Npc>(1, 0, x, y, 0, 0);
    n->template_ = std::make_shared<NpcTemplate>();
    n->template_->npcTemplateId = templateId;
    return n;
  };
  const auto item = [](int templateId, int x, int y) {
    auto i = std::make_shared<ItemMap>();
    i->template_ = std::make_shared<ItemTemplate>();
    i->template_->id = static_cast<int16_t>(templateId);
    i->x = x;
    i->y = y;
    return i;
  };
  // The bag number is the key under which ClanImage lists the images worn; image 2322 among them
  // counts as carrying the event item. Call it after setUp(), which resets the character.
  const auto carry = [](std::vector<int16_t> images) {
    me().bag = 12;
    ClanImage::idImages.put(12, std::move(images));
  };
  const auto setUp = [&] {
    reset();
    mapSize(480, 480);
    TileMap::mapID = 88;
    // The middle slot is filled with an exit centred on (250, 240) to show that the key passes it
    // over in an event map.
    Utils::waypointMiddle = exitAt(240, 260, {"b"});
    GameScr::vNpc.addElement(npc(29, 100, 200));
    GameScr::vNpc.addElement(npc(33, 150, 203));
    GameScr::vNpc.addElement(npc(30, 170, 200));
    // The search has to step over a null entry. It also makes the wanted item, template 378,
    // element 2 of the list.
    GameScr::vItemMap.addElement(nullptr);
    GameScr::vItemMap.addElement(item(371, 300, 250));
    GameScr::vItemMap.addElement(item(378, 320, 260));
  };

  setUp();
  carry({5, 2322});
  Utils::ChangeMapMiddle();
  EXPECT_EQ(me().cx, 150);
  EXPECT_EQ(me().cy, 200) << "three pixels above the NPC";
  EXPECT_EQ(me().npcFocus, GameScr::vNpc.elementAt(1));

  setUp();
  carry({5, 2321});
  Utils::ChangeMapMiddle();
  EXPECT_EQ(me().cx, 320) << "without the event item: to the item on the ground";
  EXPECT_EQ(me().cy, 260);
  EXPECT_EQ(me().itemFocus, GameScr::vItemMap.elementAt(2));

  setUp();
  carry({2322});
  GameScr::vNpc.removeAllElements();
  Utils::ChangeMapMiddle();
  EXPECT_EQ(me().cx, 320) << "no event NPC here: to the item";

  // The NPCs are still present, but with nothing carried they are no target, and the ground holds
  // no item.
  setUp();
  me().bag = 12;
  ClanImage::idImages.put(12, {});
  GameScr::vItemMap.removeAllElements();
  Utils::ChangeMapMiddle();
  EXPECT_TRUE(session.sent.empty()) << "a decoration without images carries nothing; nothing to go to";
}

TEST_F(QuickExits, MapTests) {
  struct Case {
    int map;
    bool event;
    int16_t icon;
  };
  // The event maps run from 85 to 91, with 84 and 92 just outside. Inside, the icon falls by one
  // per map: 2400 - 85 = 2315, 2400 - 88 = 2312, 2400 - 91 = 2309.
  for (const auto& c :
       {Case{84, false, 0}, Case{85, true, 2315}, Case{88, true, 2312}, Case{91, true, 2309}, Case{92, false, 0}}) {
    SCOPED_TRACE(c.map);
    TileMap::mapID = c.map;
    EXPECT_EQ(Utils::IsMeInZQDMap(), c.event);
    EXPECT_EQ(Utils::getZQSDId(), c.icon);
  }
  // The home map depends on the gender; for 1 it is map 22.
  me().cgender = 1;
  TileMap::mapID = 22;
  EXPECT_TRUE(Utils::IsMyCharHome());
  TileMap::mapID = 21;
  EXPECT_FALSE(Utils::IsMyCharHome());

  EXPECT_TRUE(Utils::CanNextMap());
  const std::vector<std::pair<const char*, std::function<void(bool)>>> blockers = {
      {"loading", [](bool on) { Char::isLoadingMap = on; }},
      {"changing", [](bool on) { Char::ischangingMap = on; }},
      {"reading paused", [](bool on) { Controller::isStopReadMessage = on; }},
      {"teleporting", [](bool on) { me().isTeleport = on; }},
  };
  // Each flag is cleared again before the next is set, so a refusal can come from that flag alone,
  // and none stays on for later tests.
  for (const auto& [name, set] : blockers) {
    SCOPED_TRACE(name);
    set(true);
    EXPECT_FALSE(Utils::CanNextMap());
    set(false);
  }
}

TEST_F(QuickExits, ZoneChangeSendsTheZoneAsOneByte) {
  Utils::changeZone(7);
  ASSERT_EQ(commands(), std::vector<int>{Cmd::CHANGE_ZONE});
  EXPECT_EQ(payload(0), Bytes{0x07});
}

TEST_F(QuickExits, PopupTextJoinsLinesWithBlanksAndTrims) {
  auto p = std::make_shared<PopUp>("", 0, 0);
  // The outer blanks go but the one joining the lines stays. The slot choice relies on the same
  // joining when a label is split over two lines.
  p->says = {"  Rừng", "Bamboo ", ""};
  EXPECT_EQ(Utils::getTextPopup(p), "Rừng Bamboo");
  EXPECT_EQ(Utils::getTextPopup(nullptr), "");
}

}  // namespace
