// Map entry against the scripted server: the map's contents, its arrival,
// payloads that end early or carry bad effects, leaving a map, teleports,
// map templates and the tile properties.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/net/Cmd.h"
#include "client/world/BachTuoc.h"
#include "client/world/BigBoss.h"
#include "client/world/BigBoss2.h"
#include "client/world/LoginScr.h"
#include "client/world/Effect.h"
#include "client/world/ItemMap.h"
#include "client/world/MagicTree.h"
#include "client/ui/mGraphics.h"
#include "client/world/Task.h"
#include "client/world/Waypoint.h"
#include "tests/client/net/MapFixture.h"
#include "tests/support/LogCapture.h"

namespace dispatch {
namespace {

using namespace CLIENT_NS;
using testsupport::MapSpec;
using P = testsupport::PayloadWriter;

class MapEntry : public MapFixture {
 protected:
  // Sends one map message and waits for its dispatch. The ASSERT returns from this helper alone:
  // after a failed flush the test counts as failed, but its body runs on.
  void enter(const MapSpec& m, int arrival = 0) {
    send(Cmd::MAP_INFO, m.mapInfo(arrival));
    ASSERT_TRUE(flush());
  }
};

// The entry adds 0 to 79 to x, so 400 ends up between 400 and 479. That is far from both edges of
// the map, which is 32 columns of 24 pixels or 768 wide, so the direction set beforehand has to
// survive.
TEST_F(MapEntry, ABareMapIsEnteredAndShownOnTheGameScreen) {
  me().cdir = -1;
  // Taking the requests also empties the list, so this call keeps messages of the set-up out of
  // the counts below.
  requests();
  enter(bareMap(0, 400, 264));
  EXPECT_EQ(TileMap::mapID, 0);
  EXPECT_EQ(TileMap::mapName, "map0");
  EXPECT_EQ(TileMap::tmw, 32) << "the generated map's grid";
  // The grid is stored row by row: row 11, column 3 is 11 * 32 + 3 = 355. Row 11 begins at y = 11
  // * 24 = 264, the height at which the character is placed.
  EXPECT_NE(TileMap::types[static_cast<size_t>(11 * 32 + 3)] & TileMap::T_TOP, 0) << "grass stands";
  EXPECT_FALSE(Char::isLoadingMap);
  EXPECT_FALSE(GameCanvas::isLoading);
  EXPECT_FALSE(Char::ischangingMap);
  EXPECT_EQ(GameCanvas::currentScreen, GameScr::instance);
  EXPECT_EQ(me().cy, 264);
  EXPECT_GE(me().cx, 400);
  EXPECT_LT(me().cx, 480);
  EXPECT_EQ(me().cdir, -1) << "x 400 keeps the direction";
  EXPECT_EQ(me().statusMe, Char::A_FALL);
  EXPECT_TRUE(InfoDlg::isShow) << "the map's name";
  const auto sent = requests();
  EXPECT_EQ(testsupport::count(sent, Cmd::FINISH_LOADMAP), 1u);
  // The entry moves the character a random 0 to 79 pixels; a changed place is reported.
  EXPECT_EQ(testsupport::count(sent, Cmd::PLAYER_MOVE), me().cx != 400 ? 1u : 0u) << "the place is reported";

  // A second map on the shown game screen is reported ready as well.
  enter(bareMap(0, 80, 264));
  EXPECT_EQ(me().cdir, 1) << "entering at x 80 faces right";
  // Here x 740 is 768 - 740 = 28 pixels from the right edge.
  enter(bareMap(0, 740, 264));
  EXPECT_EQ(me().cdir, -1) << "within 100 pixels of the right edge faces left";
  // The list was last taken before the maps at x 80 and x 740, so the count covers these two
  // entries.
  EXPECT_EQ(testsupport::count(requests(), Cmd::FINISH_LOADMAP), 2u);
}

TEST_F(MapEntry, WithoutTheOwnCharacterTheMapWaitsOffScreen) {
  // The base fixture marks the own character as loaded. Undoing that makes the map arrive first,
  // so its contents are read while the screen and the ready report are held back.
  Controller::loadedChar.reset();
  requests();
  enter(bareMap());
  EXPECT_EQ(TileMap::mapID, 0);
  EXPECT_NE(GameCanvas::currentScreen, GameScr::instance);
  EXPECT_EQ(testsupport::count(requests(), Cmd::FINISH_LOADMAP), 0u);

  // The own character arriving after the map shows it.
  send(Cmd::SUB_COMMAND, testsupport::OwnCharSpec{}.bytes());
  ASSERT_TRUE(flush());
  EXPECT_EQ(GameCanvas::currentScreen, GameScr::instance);
  EXPECT_EQ(testsupport::count(requests(), Cmd::FINISH_LOADMAP), 1u);
  // A repeated load must not report the map again, since the first one already ended the wait.
  send(Cmd::SUB_COMMAND, testsupport::OwnCharSpec{}.bytes());
  ASSERT_TRUE(flush());
  EXPECT_EQ(testsupport::count(requests(), Cmd::FINISH_LOADMAP), 0u) << "a later full load on the shown map sends nothing";
}

// An item's fields are id, template, x, y, owner and range. Only the first one, with owner -2, has
// a range. If that range were left unread, or one were read for the other items, the fields after
// it would shift, which the checks on item 6 would show.
TEST_F(MapEntry, ExitsGroundItemsAndTheirRanges) {
  MapSpec m = bareMap();
  m.exits = {{0, 200, 40, 280, false, false, "west"}, {700, 200, 768, 280, true, false, "east"}};
  m.items = {{5, 0, 100, 264, -2, 30}, {5, 1, 120, 264, 3, 0}, {6, 3, 140, 250, 9, 0}};
  enter(m);
  ASSERT_EQ(TileMap::vGo.size(), 2);
  EXPECT_EQ(TileMap::vGo.elementAt(1)->minX, 700);
  EXPECT_TRUE(TileMap::vGo.elementAt(1)->isEnter);
  // For a repeated id the earlier item wins: item 5 keeps template 0, not the 1 of its second
  // entry.
  ASSERT_EQ(GameScr::vItemMap.size(), 2) << "the second item 5 is dropped";
  const auto first = GameScr::vItemMap.elementAt(0);
  EXPECT_EQ(first->itemMapID, 5);
  EXPECT_EQ(first->playerId, -2);
  EXPECT_EQ(first->template_, ItemTemplates::get(0));
  const auto last = GameScr::vItemMap.elementAt(1);
  EXPECT_EQ(last->itemMapID, 6) << "the range was read with its item only";
  EXPECT_EQ(last->template_, ItemTemplates::get(3));
  EXPECT_EQ(last->y, 250);
}

// The cases sit on both sides of the task limits. Template 16 is hidden at task 5 and shown at 6;
// template 8 is hidden at step 1 of task 7 and shown at step 2. Template 60 has no entry in the
// fixture's table of 0 to 19, so that NPC is left out.
TEST_F(MapEntry, NpcsShowByTemplateAndTask) {
  struct Case {
    int taskId, index, templateId;
    bool shown;
  };
  const Case cases[] = {{5, 0, 16, false}, {6, 0, 16, true}, {-1, -1, 6, false}, {20, 0, 6, false},
                        {7, 1, 8, false},  {7, 2, 8, true},  {6, 5, 9, false},   {8, 0, 7, true},
                        {-1, -1, 3, true}, {-1, -1, 19, true}, {-1, -1, 60, false}};
  for (const Case& c : cases) {
    if (c.taskId >= 0) {
      me().taskMaint = std::make_shared<Task>();
      me().taskMaint->taskId = c.taskId;
      me().taskMaint->index = c.index;
    } else {
      // A task id of -1 stands for a character without a task, which is a null pointer and not a
      // task with a negative id.
      me().taskMaint.reset();
    }
    MapSpec m = bareMap();
    m.npcs = {{1, 300, 261, c.templateId, 77}};
    enter(m);
    ASSERT_EQ(GameScr::vNpc.size(), c.shown ? 1 : 0) << "task " << c.taskId << " template " << c.templateId;
    if (c.shown) {
      const auto n = GameScr::vNpc.elementAt(0);
      EXPECT_EQ(n->cy, 264) << "standing 3 pixels lower";
      EXPECT_EQ(n->avatar, 77);
      EXPECT_EQ(n->templateId(), c.templateId);
    }
  }
}

// Entering a map marks the NPC of the own task's current step when the step
// is on this map; every other NPC stays unmarked.
TEST_F(MapEntry, TheTaskStepsNpcIsMarkedOnItsMap) {
  struct Case {
    const char* name;
    int index, stepMap;
    bool hasTask;
    int marked;  // template of the marked NPC, -1 none
  };
  const Case cases[] = {{"the step's NPC on the step's map", 1, 0, true, 12},
                        {"the step is on another map", 1, 5, true, -1},
                        {"no task", 1, 0, false, -1},
                        {"a step past the task's table", 4, 0, true, -1}};
  // Step i is looked up at position i of both tables. Index 1 gives NPC 12 and the case's map,
  // which has to equal map 0 for a mark; index 4 lies past the three entries and must mark
  // nothing.
  for (const Case& c : cases) {
    GameScr::tasks = {3, 12, 14};
    GameScr::mapTasks = {0, static_cast<int16_t>(c.stepMap), 0};
    if (c.hasTask) {
      me().taskMaint = std::make_shared<Task>();
      me().taskMaint->taskId = 10;
      me().taskMaint->index = c.index;
    } else {
      me().taskMaint.reset();
    }
    MapSpec m = bareMap();
    m.npcs = {{1, 200, 261, 3, 0}, {1, 300, 261, 12, 0}};
    enter(m);
    ASSERT_EQ(GameScr::vNpc.size(), 2) << c.name;
    for (const auto& n : GameScr::vNpc) {
      // An indexEffTask of 0 means marked and -1 unmarked, so the NPC of template 3 is checked in
      // each case too.
      EXPECT_EQ(n->indexEffTask, n->templateId() == c.marked ? 0 : -1) << c.name << ", NPC " << n->templateId();
    }
  }
  // The tables are static, so they are emptied here to keep the steps out of later tests.
  GameScr::tasks.clear();
  GameScr::mapTasks.clear();
}

// A dragon called on this map and zone shows again on entry; at zoom level 2
// its sky takes the deeper colour. Another zone does not show it.
TEST_F(MapEntry, ADragonOfThisMapShowsAgainWithItsSky) {
  struct Case {
    int zoom, zone;
    bool shown;
    int sky;
  };
  // The normal sky colour is read once, before a case can change it, and is put back at the start
  // of each round. Otherwise the deeper colour of the second case would still be there in the
  // third.
  const int plain = GameScr::gI().mautroi;
  const Case cases[] = {{1, 0, true, plain}, {2, 0, true, GameScr::kRongThanSkyZoom2}, {2, 3, false, plain}};
  const int zoom = mGraphics::zoomLevel;
  for (const Case& c : cases) {
    mGraphics::zoomLevel = c.zoom;
    GameScr& scr = GameScr::gI();
    scr.mautroi = plain;
    scr.isRongThanXuatHien = true;
    // The dragon's map matches bareMap's id 0 in each case, so the zone alone decides whether it
    // shows.
    scr.mapRID = 0;
    scr.zoneRID = c.zone;
    scr.xR = 222;
    scr.yR = 111;
    enter(bareMap());
    EXPECT_EQ(scr.isRongThanHere(), c.shown) << "zoom " << c.zoom << " zone " << c.zone;
    EXPECT_EQ(scr.mautroi, c.sky) << "zoom " << c.zoom << " zone " << c.zone;
    if (c.shown) {
      EXPECT_EQ(scr.xR, 222);
    }
    // Hiding the dragon ends the case, so the next one begins without it.
    scr.hideRongThan();
  }
  // The zoom level is static and would otherwise stay changed for the tests that follow.
  mGraphics::zoomLevel = zoom;
}

// The NPC with template 4 becomes a MagicTree, and the same object must be in the NPC list and in
// the screen's magicTree. Its id is its place in the list, here 1, and its y stays 250 without the
// 3 pixels that other NPCs are lowered by.
TEST_F(MapEntry, TheBeanTreeIsTheScreensTreeAndAsksForItsState) {
  MapSpec m = bareMap();
  m.npcs = {{0, 200, 264, 2, 0}, {3, 400, 250, 4, 0}};
  requests();
  enter(m);
  ASSERT_EQ(GameScr::vNpc.size(), 2);
  const auto tree = std::dynamic_pointer_cast<MagicTree>(GameScr::vNpc.elementAt(1));
  ASSERT_TRUE(tree);
  EXPECT_EQ(GameScr::gI().magicTree, tree);
  EXPECT_EQ(tree->npcId, 1);
  EXPECT_EQ(tree->cy, 250);
  bool asked = false;
  // Other requests may go out during the entry, so the list is searched for this one and neither
  // its position nor the total is checked.
  for (const auto& f : requests()) asked = asked || (f.command == Cmd::MAGIC_TREE && f.payload == Bytes{2});
  EXPECT_TRUE(asked);
  enter(bareMap());
  EXPECT_FALSE(GameScr::gI().magicTree) << "a new map drops the tree";
}

// Templates 70, 71 and 72 each get a class of their own. Template 1 is the walking kind, and two
// walkers sent to the same x are spread by their index: 300 + (10 - 3) = 307 and 300 + (10 - 5) =
// 305. Monsters that do not walk stay at 300.
TEST_F(MapEntry, MonstersLargeBossesAndTheWalkersSpread) {
  MapSpec m = bareMap();
  for (int t : {0, 70, 71, 1, 72, 1}) m.mobs.push_back({.templateId = t, .hp = 50, .maxHp = 80, .x = 300, .y = 264});
  m.mobs[2].isBoss = true;
  enter(m);
  ASSERT_EQ(GameScr::vMob.size(), 6);
  EXPECT_TRUE(std::dynamic_pointer_cast<BigBoss>(GameScr::vMob.elementAt(1)));
  EXPECT_TRUE(std::dynamic_pointer_cast<BachTuoc>(GameScr::vMob.elementAt(2)));
  EXPECT_TRUE(std::dynamic_pointer_cast<BigBoss2>(GameScr::vMob.elementAt(4)));
  EXPECT_TRUE(GameScr::vMob.elementAt(2)->isBoss);
  // A monster's id is its position in the message, so the order of the list must be kept, whatever
  // class each entry gets.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(GameScr::vMob.elementAt(i)->mobId, i);
  const auto standing = GameScr::vMob.elementAt(0);
  EXPECT_EQ(standing->x, 300);
  EXPECT_EQ(standing->hp, 50);
  EXPECT_EQ(standing->maxHp, 80);
  const auto third = GameScr::vMob.elementAt(3), fifth = GameScr::vMob.elementAt(5);
  EXPECT_EQ(third->x, 307) << "shifted by 10 - index";
  // Index 3 is divisible by 3 and faces left; index 5 is not and faces right.
  EXPECT_EQ(third->dir, -1) << "every third faces left";
  EXPECT_EQ(fifth->x, 305);
  EXPECT_EQ(fifth->dir, 1);
  EXPECT_EQ(fifth->xSd, 300) << "the shadow keeps the sent place";
  EXPECT_EQ(GameScr::vMob.elementAt(4)->x, 300) << "a standing boss";

  // A large boss keeps its place between the server's actions.
  const auto boss = GameScr::vMob.elementAt(1);
  for (int i = 0; i < 50; ++i) boss->update();
  EXPECT_EQ(boss->x, 300);
  // Setting xTo stands in for a server action: without one, 50 updates left the boss at 300, and
  // with one the same number must bring it to 340.
  boss->xTo = 340;
  for (int i = 0; i < 50; ++i) boss->update();
  EXPECT_EQ(boss->x, 340);
}

// With reduced graphics map 50 loses its items and effects while maps 46 and 51 keep theirs. The
// dropped entries must still be read from the message, or the fields after them would be taken
// from the wrong place.
TEST_F(MapEntry, BackgroundItemsAndEffectsWithAndWithoutReducedGraphics) {
  auto tmpl = std::make_shared<BgItem>();
  tmpl->idImage = 7;
  tmpl->layer = 2;
  // The template is added once for all four entries, so entering a map must leave this table
  // alone.
  TileMap::vItemBg.addElement(tmpl);
  struct Case {
    bool low;
    int mapId;
    bool kept;
  };
  for (const Case c : {Case{false, 50, true}, Case{true, 46, true}, Case{true, 50, false}, Case{true, 51, true}}) {
    GameCanvas::lowGraphic = c.low;
    MapSpec m = bareMap(c.mapId);
    // The first number is an index into the templates. Only index 0 exists, so the third item,
    // with index 5, is dropped and two remain.
    m.bgItems = {{0, 40, 100}, {0, 90, 120}, {5, 0, 0}};
    m.effects = {{"beff", "0"}};
    requests();
    enter(m);
    ASSERT_EQ(TileMap::vCurrItem.size(), c.kept ? 2 : 0) << "map " << c.mapId << " low " << c.low;
    EXPECT_EQ(BackgroudEffect::vBgEffect.size(), c.kept ? 1 : 0);
    EXPECT_FALSE(Char::isLoadingMap) << "the dropped pairs were read";
    if (!c.kept) continue;
    EXPECT_EQ(TileMap::vCurrItem.elementAt(1)->x, 90);
    EXPECT_EQ(TileMap::vCurrItem.elementAt(1)->y, 120);
    size_t asks = 0;
    // The payload is the picture id 7 as two bytes, high byte first. Both kept items share that
    // picture, yet one request has to do.
    for (const auto& f : requests()) asks += f.command == Cmd::BACKGROUND_TEMPLATE && f.payload == Bytes{0, 7};
    EXPECT_EQ(asks, 1u) << "the missing picture is asked for once";
  }
}

// An eff value is split at the dots: id, layer, x and y, then optionally the loop and further
// fields. Values of 4, 6 and 9 parts are kept, while 5 parts or a part that is no number drop the
// effect. Each bad entry costs only itself; the ones after it still load.
TEST_F(MapEntry, MapEffectsAndTheirMalformedValues) {
  testsupport::LogCapture log;
  MapSpec m = bareMap();
  m.effects = {{"eff", "1.2.3.4.5"}, {"beff", "rain"}, {"eff", "7.1.50.60"}, {"beff", "3"},
               {"eff", "8.3.10.20.2.4"}, {"eff", "9.1.1.1.1.1.5.2.6"}, {"eff", "x.1.1.1"}, {"other", "1"}};
  enter(m);
  EXPECT_FALSE(Char::isLoadingMap);
  EXPECT_EQ(GameCanvas::currentScreen, GameScr::instance);
  ASSERT_EQ(BackgroudEffect::vBgEffect.size(), 1);
  EXPECT_EQ(BackgroudEffect::vBgEffect.elementAt(0)->typeEff, 3);
  ASSERT_EQ(EffecMn::vEff.size(), 3);
  const auto a = EffecMn::vEff.elementAt(0);
  EXPECT_EQ(a->effId, 7);
  EXPECT_EQ(a->layer, 1);
  EXPECT_EQ(a->x, 50);
  // Four parts carry no loop, which leaves it at -1; in the six-part value the fifth part, 2, sets
  // it.
  EXPECT_EQ(a->loop, -1);
  EXPECT_EQ(EffecMn::vEff.elementAt(1)->loop, 2);
  // In the nine-part value the seventh part is the type, 5, and the ninth is indexTo, 6.
  EXPECT_EQ(EffecMn::vEff.elementAt(2)->typeEff, 5);
  EXPECT_EQ(EffecMn::vEff.elementAt(2)->indexTo, 6);
  EXPECT_TRUE(log.contains("map effect eff skipped"));
  EXPECT_TRUE(log.contains("map effect beff skipped"));

  // Reduced effects: no map animations at level 1, no weather at level 2.
  Panel::graphics = 1;
  // The same map is entered again, so the empty list also shows that the three effects of the
  // first entry are gone.
  enter(m);
  EXPECT_EQ(EffecMn::vEff.size(), 0);
  EXPECT_EQ(BackgroudEffect::vBgEffect.size(), 1);
  Panel::graphics = 2;
  enter(m);
  EXPECT_EQ(BackgroudEffect::vBgEffect.size(), 0);
}

// A map effect's numbers are digits alone: a blank or a '+' skips the effect.
TEST_F(MapEntry, MapEffectNumbersTakeNeitherBlanksNorPlus) {
  testsupport::LogCapture log;
  MapSpec m = bareMap();
  m.effects = {{"beff", " 3"}, {"beff", "3 "}, {"beff", "+3"}, {"beff", ""}, {"eff", "7.1.+50.60"},
               {"eff", "7.1. 50.60"}, {"eff", "7.1.50.-60"}, {"beff", "4"}};
  enter(m);
  ASSERT_EQ(BackgroudEffect::vBgEffect.size(), 1);
  EXPECT_EQ(BackgroudEffect::vBgEffect.elementAt(0)->typeEff, 4);
  ASSERT_EQ(EffecMn::vEff.size(), 1) << "only the effect with a negative number is kept";
  EXPECT_EQ(EffecMn::vEff.elementAt(0)->y, -60);
  // The lists show what was kept, the log shows that each bad value was reported. The key follows
  // the words "map effect " directly, so a search for eff does not also count the beff lines.
  const auto skipped = [&](const std::string& key) {
    size_t n = 0;
    for (const auto& l : log.lines()) n += l.text.find("map effect " + key + " skipped") != std::string::npos;
    return n;
  };
  EXPECT_EQ(skipped("beff"), 4u);
  EXPECT_EQ(skipped("eff"), 2u);
}

// Reading stops in the middle of a field, and the client must still end its loading state. Exits
// come before monsters in the message, so the first exit is complete while the monster is not
// reached.
TEST_F(MapEntry, APayloadThatEndsEarlyNeverLeavesTheClientLoading) {
  testsupport::LogCapture log;
  MapSpec m = bareMap();
  const std::string name(20, 'e');
  m.exits = {{0, 200, 40, 280, false, false, name}, {700, 200, 768, 280, false, false, name}};
  m.mobs = {{.templateId = 0, .x = 100, .y = 264}};
  const Bytes full = m.mapInfo(0);
  const Bytes head = bareMap().mapInfo(0);
  // The identity, the place, the first exit and the second one's name cut.
  const size_t identity = head.size() - bareMap().contents(0).size() - 1;
  // An exit is four two-byte coordinates, two flags, a two-byte name length and the name: 8 + 2 +
  // 2 + 20 = 32 bytes.
  const size_t exit = 8 + 2 + 2 + name.size();
  // After the identity come 4 bytes of place, 1 byte for the number of exits and the first exit.
  // Of the second exit 15 bytes follow: 12 up to its name, then 3 of the 20 letters.
  const Bytes cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(identity + 4 + 1 + exit + 15));
  send(Cmd::MAP_INFO, cut);
  ASSERT_TRUE(flush()) << "the next message is dispatched";
  EXPECT_TRUE(log.contains("Controller = ")) << log.all();
  EXPECT_EQ(TileMap::vGo.size(), 1) << "what was read stays";
  EXPECT_EQ(GameScr::vMob.size(), 0);
  EXPECT_FALSE(Char::isLoadingMap);
  EXPECT_FALSE(GameCanvas::isLoading);
  EXPECT_EQ(GameCanvas::currentScreen, GameScr::instance) << "entered with what was read";

  // Cut inside the identity: nothing to enter, nothing waits.
  GameCanvas::currentScreen.reset();
  send(Cmd::MAP_INFO, Bytes(head.begin(), head.begin() + 7));
  ASSERT_TRUE(flush());
  EXPECT_FALSE(Char::isLoadingMap);
  EXPECT_FALSE(GameCanvas::isLoading);
  EXPECT_FALSE(GameCanvas::currentScreen);
}

TEST_F(MapEntry, ArrivalsBySpaceshipAtOnceOrPlainly) {
  // The character is hidden first, so that the change made by arrival 2 can be seen.
  me().isHide = true;
  enter(bareMap(), 2);
  EXPECT_FALSE(me().isHide) << "arrival 2 shows the character at once";
  EXPECT_EQ(Teleport::vTeleport.size(), 0);

  for (int arrival : {1, 3}) {
    enter(bareMap(), arrival);
    ASSERT_EQ(Teleport::vTeleport.size(), 1) << arrival;
    const auto ship = Teleport::vTeleport.elementAt(0);
    EXPECT_EQ(ship->type, Teleport::kArrival);
    EXPECT_TRUE(ship->isMe);
    // The ship is compared with the character's final x and not with the sent 150, because the
    // entry moves the character by a random amount.
    EXPECT_EQ(ship->x, me().cx);
    EXPECT_TRUE(me().isTeleport);
    int ticks = 0;
    // The limit of 500 keeps a ship that does not land from hanging the test; the check below then
    // fails.
    while (Teleport::vTeleport.size() > 0 && ticks < 500) {
      Teleport::updateAll();
      ++ticks;
    }
    EXPECT_LT(ticks, 200) << "the landing ends";
    EXPECT_FALSE(me().isTeleport);
  }
  enter(bareMap(), 0);
  EXPECT_EQ(Teleport::vTeleport.size(), 0);
}

// The old map's ships go with it; a character still in a landing ship is
// out of it, so its keys and its moves are not held for ever.
TEST_F(MapEntry, AShipDroppedBeforeItLandsLeavesNoCharacterInIt) {
  struct Case {
    const char* what;
    Bytes payload;
    int8_t command;
  };
  const Case cases[] = {{"a new map", bareMap().mapInfo(0), Cmd::MAP_INFO},
                        {"the own full load", testsupport::OwnCharSpec{}.bytes(), Cmd::SUB_COMMAND}};
  for (const Case& c : cases) {
    // Arrival 1 puts the character into a landing ship. No ship update runs before the next
    // message, so the ship is still in the air when it is dropped.
    enter(bareMap(), 1);
    ASSERT_TRUE(me().isTeleport) << c.what;
    send(c.command, c.payload);
    ASSERT_TRUE(flush());
    EXPECT_EQ(Teleport::vTeleport.size(), 0) << c.what;
    EXPECT_FALSE(me().isTeleport) << c.what;
    requests();
    // The move gives charMove() a changed place to report. It would send nothing for a character
    // still held in a ship.
    me().cx += 30;
    Service::gI().charMove();
    EXPECT_EQ(testsupport::count(requests(), Cmd::PLAYER_MOVE), 1u) << c.what << ": the moves are reported";
  }
}

TEST_F(MapEntry, LeavingAMapClearsTheTargetsAndMarksTheChange) {
  enter(bareMap());
  // This pointer keeps the character alive to the end of the test. The empty charFocus below
  // therefore means that the focus was cleared, not that its target was destroyed.
  auto other = std::make_shared<Char>();
  me().charFocus = other;
  me().focus.addElement(other);
  me().killCharId = 4;
  me().testCharId = 5;
  send(Cmd::MAP_CLEAR);
  ASSERT_TRUE(flush());
  EXPECT_TRUE(Char::ischangingMap);
  EXPECT_FALSE(me().charFocus.lock());
  EXPECT_EQ(me().focus.size(), 0);
  // An id of -9999 means no opponent, so 4 and 5 were set above to make the reset visible.
  EXPECT_EQ(me().killCharId, -9999);
  EXPECT_EQ(me().testCharId, -9999);
  EXPECT_FALSE(GameScr::gI().center);
  requests();
  // The same step of 30 pixels is reported on a settled map, so the silence here comes from the
  // map change.
  me().cx += 30;
  Service::gI().charMove();
  for (const auto& f : requests()) EXPECT_NE(f.command, Cmd::PLAYER_MOVE) << "no reports while the map changes";
}

// The message holds a character id and a type. Type 1 leaves by ship and type 2 hides the
// character at once; dispatch is paused only when the id is the own one, here 3.
TEST_F(MapEntry, TheOwnTeleportPausesDispatchUntilTheShipHasGone) {
  enter(bareMap());
  me().charID = 3;
  auto other = std::make_shared<Char>();
  other->charID = 9;
  GameScr::vCharInMap.addElement(other);

  // Another character's teleport does not pause the dispatch.
  send(Cmd::TELEPORT, P().i32(9).i8(1).bytes());
  ASSERT_TRUE(flush());
  EXPECT_TRUE(other->isUsePlane);
  send(Cmd::TELEPORT, P().i32(9).i8(2).bytes());
  ASSERT_TRUE(flush());
  EXPECT_TRUE(other->isHide);
  // The other character's ship is removed, so that the count of one further down can only be the
  // own ship.
  Teleport::vTeleport.removeAllElements();

  send(Cmd::TELEPORT, P().i32(3).i8(0).bytes());
  ASSERT_TRUE(flush()) << "type 0 does nothing";
  send(Cmd::TELEPORT, P().i32(3).i8(1).bytes());
  // flush() needs later messages to be dispatched, which the pause prevents. The test therefore
  // pumps until the flag is set.
  ASSERT_TRUE(pumpUntil([] { return Controller::isStopReadMessage.load(); }));
  EXPECT_EQ(GameScr::lockTick, 500);
  ASSERT_EQ(Teleport::vTeleport.size(), 1);
  EXPECT_EQ(Teleport::vTeleport.elementAt(0)->type, Teleport::kDeparture);
  int ticks = 0;
  while (Controller::isStopReadMessage && ticks < 500) {
    // Only the ships are updated here. It is thus the end of the departure that resumes reading,
    // not the count of 500 set in lockTick.
    Teleport::updateAll();
    ++ticks;
  }
  EXPECT_LT(ticks, 200) << "the departure ends and reading resumes";
  EXPECT_FALSE(me().isTeleport);
  ASSERT_TRUE(flush());

  // Type 2 hides the character; the game screen's count resumes reading.
  send(Cmd::TELEPORT, P().i32(3).i8(2).bytes());
  ASSERT_TRUE(pumpUntil([] { return Controller::isStopReadMessage.load(); }));
  EXPECT_TRUE(me().isHide);
  EXPECT_EQ(GameScr::lockTick, 50);
  // Type 2 has no ship to end the pause, so the screen's 50 updates must use up the lockTick of
  // 50.
  for (int i = 0; i < 50; ++i) GameScr::gI().update();
  EXPECT_FALSE(Controller::isStopReadMessage);
}

// Only the game screen's tick ends the pause of the own teleport: off that
// screen the departure is not shown and the dispatch goes on.
TEST_F(MapEntry, TheOwnTeleportOffTheGameScreenDoesNotStopTheDispatch) {
  me().charID = 3;
  const auto login = std::make_shared<LoginScr>();
  // Type 2 comes last because it hides the character, and that would still hold in a later round,
  // where isHide is expected to be false.
  for (const int8_t type : {1, 3, 2}) {
    SCOPED_TRACE(type);
    login->switchToMe();
    send(Cmd::TELEPORT, P().i32(3).i8(type).bytes());
    // The dialog message is queued right behind the teleport, so its text appears only if dispatch
    // went on. Each round has its own text, and the dialog is cleared at the end.
    send(Cmd::DIALOG_MESSAGE, P().utf("Hello " + std::to_string(type)).bytes());
    ASSERT_TRUE(flush()) << "messages after the teleport are dispatched";
    EXPECT_FALSE(Controller::isStopReadMessage);
    EXPECT_EQ(dialogText(), "Hello " + std::to_string(type));
    EXPECT_EQ(Teleport::vTeleport.size(), 0);
    EXPECT_EQ(me().isHide, type == 2);
    GameCanvas::currentDialog.reset();
  }

  // The game screen giving way during the pause resumes the dispatch at the
  // next tick.
  enter(bareMap());
  send(Cmd::TELEPORT, P().i32(3).i8(1).bytes());
  ASSERT_TRUE(pumpUntil([] { return Controller::isStopReadMessage.load(); }));
  // This message arrives during the pause and has to be held, not lost: its text is checked once
  // the canvas update has ended the pause.
  send(Cmd::DIALOG_MESSAGE, P().utf("Still here").bytes());
  login->switchToMe();
  canvas().update();
  EXPECT_FALSE(Controller::isStopReadMessage);
  ASSERT_TRUE(flush());
  EXPECT_EQ(dialogText(), "Still here");
}

TEST_F(MapEntry, AMapTemplateCarriesItsOwnGrid) {
  // The fixture resets tileID to 0 and this message brings no identity, so the tile set has to be
  // chosen beforehand for the cells to get their properties.
  TileMap::tileID = 1;  // the identity stays the current map's
  MapSpec m = bareMap(0, 60, 48);
  P w;
  // After a leading byte come the width 4 and the height 3, then one byte per cell.
  w.i8(10).i8(4).i8(3);
  // Cells 8 to 11 are the lowest of the three rows and hold tile 1. That row begins at y = 2 * 24
  // = 48, where the character enters, and cell 9 checked below is its second column.
  for (int i = 0; i < 12; ++i) w.i8(i >= 8 ? 1 : 0);
  w.raw(m.contents(0)).i8(0);
  send(Cmd::NOT_MAP, w.bytes());
  ASSERT_TRUE(flush());
  EXPECT_EQ(TileMap::tmw, 4);
  EXPECT_EQ(TileMap::tmh, 3);
  EXPECT_EQ(TileMap::pxw, 96);
  EXPECT_EQ(TileMap::maps, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1}));
  EXPECT_NE(TileMap::types[9] & TileMap::T_TOP, 0);
  EXPECT_FALSE(Char::isLoadingMap);
  EXPECT_EQ(GameCanvas::currentScreen, GameScr::instance);
}

// The cells keep their tile numbers and only the meaning of tile 1 changes. The map's types must
// be worked out again without a new entry, and the new set replaces the old one: tile 1 gains
// T_LEFT and loses T_TOP.
TEST_F(MapEntry, NewTilePropertiesApplyToTheCurrentMap) {
  enter(bareMap());
  EXPECT_EQ(TileMap::types[static_cast<size_t>(11 * 32)] & TileMap::T_LEFT, 0);
  send(Cmd::TILE_SET, testsupport::tileSet({{{TileMap::T_LEFT, {1}}}}));
  ASSERT_TRUE(flush());
  EXPECT_NE(TileMap::types[static_cast<size_t>(11 * 32)] & TileMap::T_LEFT, 0) << "grass now walls";
  EXPECT_EQ(TileMap::types[static_cast<size_t>(11 * 32)] & TileMap::T_TOP, 0);
}

}  // namespace
}  // namespace dispatch
