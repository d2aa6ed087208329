// The map graph's texts, its own links and the destination groups.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "client/ui/Info.h"
#include "client/ui/InfoItem.h"
#include "client/ui/InfoMe.h"
#include "client/world/GameScr.h"
#include "platform/GameError.h"
#include "tests/mod/travel/TravelFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace traveltest;
using T = TypeMapNext;

// Expected link lists follow the order allLinks() gives: by start map, and within one start map in
// the order the links were added. Some tests hand a text straight to one reader; others plant
// texts with resources() and overrideFile() and run the whole Load().
class ZiviDataTest : public TravelFixture {};

// The graph has one list per map name but never fewer than 300: 250 names give 300 lists, 320
// names give 320. Constructing it reads no links, so isLoaded stays false until Load() runs.
TEST_F(ZiviDataTest, TheGraphHoldsAListForEveryKnownMapAndAtLeast300) {
  struct Case {
    size_t names;
    int size;
  };
  for (const Case c : {Case{0, 300}, Case{250, 300}, Case{300, 300}, Case{320, 320}}) {
    SCOPED_TRACE(c.names);
    TileMap::mapNames.assign(c.names, "m");
    // Built only after the names are assigned, because the expected size depends on the length of
    // that table.
    const ZiviData g;
    EXPECT_EQ(g.size(), c.size);
    EXPECT_FALSE(g.isLoaded);
    EXPECT_TRUE(allLinks(g).empty());
  }
}

// One text for a reader, with the links that must be in the graph afterwards, also when the reader
// stopped with an error.
struct TextCase {
  const char* what;
  const char* text;
  std::vector<MapNext> links;
  // Empty means the text must read to its end. A value is matched as a prefix, so "T:2:" pins the
  // label and the line number and leaves the rest of the wording free.
  std::optional<std::string> error;  // the start of the error's message
};

// Takes a pointer to member so that one loop serves LoadLinks and LoadLinksAutoWaypoint, which
// share a signature. Each case gets a fresh graph, so no links carry over.
void readAll(void (ZiviData::*reader)(std::string_view, std::string_view), const std::vector<TextCase>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ZiviData g;
    std::optional<std::string> error;
    try {
      (g.*reader)(c.text, "T");
    } catch (const GameError& e) {
      error = e.what();
    }
    // Checked whether or not the reader threw, since links read before the bad line must stay: "1
    // 2 0\n5 x 0\n3 4 0" leaves 1 -> 2 and nothing of the later lines.
    EXPECT_EQ(allLinks(g), c.links);
    if (c.error) {
      // Needed before *error is read below. A failure here returns from readAll, so the remaining
      // cases do not run.
      ASSERT_TRUE(error);
      // A search from the right limited to position 0 can match only at the start, so 0 means the
      // message begins with the expected text.
      EXPECT_EQ(error->rfind(*c.error, 0), 0u) << *error;
    } else {
      EXPECT_EQ(error, std::nullopt);
    }
  }
}

// A line is "from to type info...". Lines with fewer than three pieces are passed over before
// parsing, which is why "5 y" raises nothing while "5 x 0" does. A start must lie inside the graph
// (299 is kept, 300 dropped); a target must only be non-negative, so 999 stays. 2147483648 is one
// more than a 32-bit int can hold and counts as a bad number.
TEST_F(ZiviDataTest, LinkLinesGiveFromToTypeAndInfoAndANonNumberStopsTheText) {
  readAll(&ZiviData::LoadLinks, {
      {"two numbers are too few", "5 6", {}, {}},
      {"a comment", "# 5 6 0", {}, {}},
      {"an exit link", "5 6 0", {link(5, 6)}, {}},
      {"an NPC menu with its entries", "5 6 1 38 2", {link(5, 6, T::NpcMenu, {38, 2})}, {}},
      {"a negative start", "-1 6 0", {}, {}},
      {"a negative target", "5 -1 0", {}, {}},
      {"a start past the graph", "300 6 0\n299 6 0", {link(299, 6)}, {}},
      {"a target past the graph stays", "5 999 0", {link(5, 999)}, {}},
      {"tabs, runs of blanks, a plus sign, CRLF ends", "  5\t 6  +3   600 216 \r\n",
       {link(5, 6, T::Position, {600, 216})}, {}},
      {"a type without a name is kept", "5 6 9", {link(5, 6, static_cast<T>(9))}, {}},
      {"lines keep their order in a list", "5 7 0\n5 6 0\n4 5 0", {link(4, 5), link(5, 7), link(5, 6)}, {}},
      {"a letter stops the text at its line", "1 2 0\n5 x 0\n3 4 0", {link(1, 2)}, "T:2: 'x' is not"},
      {"a number past 32 bits stops it", "1 2 0\n1 2147483648 0", {link(1, 2)}, "T:2:"},
      {"a short line is passed before its pieces are read", "1 2 0\n# 9\n\n5 y\n3 4 0", {link(1, 2), link(3, 4)}, {}},
      {"a bad info value stops it", "1 2 1 38 a", {}, "T:1:"},
  });
}

// Each id links to the one before it and the one after it, so "1 2 3" gives 1 -> 2, 2 -> 1, 2 -> 3
// and 3 -> 2. An id outside the graph has no list of its own and adds nothing as a start, yet its
// neighbours still link to it. The whole line is parsed before any link is added, so "3 z 4"
// leaves no trace.
TEST_F(ZiviDataTest, ChainLinesLinkNeighboursBothWays) {
  readAll(&ZiviData::LoadLinksAutoWaypoint, {
      {"1 2 3", "1 2 3", {link(1, 2), link(2, 1), link(2, 3), link(3, 2)}, {}},
      {"one id adds nothing", "7", {}, {}},
      {"a comment and blank lines", "# 1 2\n\n  \t", {}, {}},
      {"a negative id adds nothing itself, its neighbours link to it", "1 -4 3", {link(1, -4), link(3, -4)}, {}},
      {"an id past the graph adds nothing itself", "298 299 300", {link(298, 299), link(299, 298), link(299, 300)}, {}},
      {"a bad piece stops the text before its line adds anything", "1 2\n3 z 4\n5 6", {link(1, 2), link(2, 1)},
       "T:2:"},
  });
}

// Load() adds links that depend on the character: both ways between the home (21, 22 or 23) and
// its village (0, 7 or 14), and from 84 to 24 plus the gender. The link 19 -> 109 needs the task
// to have reached 27; at 26 or with no task it is absent.
TEST_F(ZiviDataTest, LoadAddsTheOwnRaceHomeMarketAndColdPlanetLinks) {
  struct Case {
    int gender;
    std::optional<int> task;
    std::vector<MapNext> links;
  };
  const MapNext market0 = link(84, 24, T::NpcMenu, {10, 0});
  const std::vector<Case> cases = {
      {0, std::nullopt, {link(0, 21), link(21, 0), market0}},
      {1, std::nullopt, {link(7, 22), link(22, 7), link(84, 25, T::NpcMenu, {10, 0})}},
      {1, 26, {link(7, 22), link(22, 7), link(84, 25, T::NpcMenu, {10, 0})}},
      {1, 27, {link(7, 22), link(19, 109, T::NpcMenu, {12, 0}), link(22, 7), link(84, 25, T::NpcMenu, {10, 0})}},
      {2, 40, {link(14, 23), link(19, 109, T::NpcMenu, {12, 0}), link(23, 14), link(84, 26, T::NpcMenu, {10, 0})}},
  };
  // With both texts empty, the links found are just those Load() adds by itself. A null text would
  // mean a missing resource, which is a different case.
  resources("", "");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gender);
    reset();
    Char::myCharz()->cgender = c.gender;
    if (c.task) setTask(*c.task);
    ZiviData g;
    g.Load();
    EXPECT_TRUE(g.isLoaded);
    EXPECT_EQ(allLinks(g), c.links);
  }
}

// The order within one list is link resource, link override, chain resource, chain override, own
// links. For map 1 that gives the targets 2, 4, 3, 6.
TEST_F(ZiviDataTest, OverrideLinksFollowTheResourcesAndTheOwnLinksComeLast) {
  // The leading bytes must be dropped before the first line is read. Otherwise that line would not
  // start with '#', and its first piece would fail as a number.
  resources("\xEF\xBB\xBF# a text saved with a byte-order mark\n1 2 0\n0 5 0", "1 3");
  overrideFile(ZiviData::kLinksText, "1 4 1 7 0");
  overrideFile(ZiviData::kChainText, "1 6");
  ZiviData g;
  g.Load();
  EXPECT_EQ(g.links[1], (std::vector<MapNext>{link(1, 2), link(1, 4, T::NpcMenu, {7, 0}), link(1, 3), link(1, 6)}));
  EXPECT_EQ(g.links[0], (std::vector<MapNext>{link(0, 5), link(0, 21)})) << "the home link after the texts' links";
}

// An error in an override costs only the rest of that file: 1 -> 5 stays, 1 -> 6 is lost, and the
// load continues with the next text.
TEST_F(ZiviDataTest, ABadOverrideEndsThatTextOnlyAndIsLoggedWithItsFileAndLine) {
  resources("1 2 0", "3 4");
  overrideFile(ZiviData::kLinksText, "1 5 0\n1 q 0\n1 6 0");
  // The bytes 0xFF and 0xFE occur in no UTF-8 text. The sound line "3 7" stands before them to
  // show that the encoding is checked for the whole text first, so not even that line adds links.
  overrideFile(ZiviData::kChainText, std::string("3 7\n\xff\xfe 8\n"));
  // Has to exist before Load() to catch the messages logged during it.
  testsupport::LogCapture log;
  ZiviData g;
  g.Load();
  EXPECT_EQ(g.links[1], (std::vector<MapNext>{link(1, 2), link(1, 5)}));
  EXPECT_EQ(g.links[3], (std::vector<MapNext>{link(3, 4)})) << "the text that is not UTF-8 is skipped whole";
  // The own links are added last, so finding 21 -> 0 proves that both failures were passed.
  EXPECT_EQ(g.links[21], (std::vector<MapNext>{link(21, 0)})) << "the load went on";
  EXPECT_TRUE(log.contains(ZiviData::overridePath(ZiviData::kLinksText).string() + ":2: 'q'")) << log.all();
  EXPECT_TRUE(log.contains(ZiviData::overridePath(ZiviData::kChainText).string() + ": not UTF-8")) << log.all();
}

// Unlike an override, a bad link resource makes Load() throw. isLoaded is set even so, and the
// links read up to the error stay in the graph.
TEST_F(ZiviDataTest, ABadOrMissingLinkResourceEndsTheLoadWithTheGraphMarkedLoaded) {
  struct Case {
    const char* what;
    // Null plants no resource at all, as opposed to "", which is a present but empty text.
    const char* links;
    std::vector<MapNext> kept;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"a bad line", "1 2 0\n1 x 0\n1 3 0", {link(1, 2)}, "TextData/LinkMapsZivi:2: 'x'"},
      {"no resource", nullptr, {}, "TextData/LinkMapsZivi: no such resource"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The chain text and the override are sound, so 5 -> 6 or 1 -> 9 in the graph would show that
    // the load went on after the error.
    resources(c.links, "5 6");
    overrideFile(ZiviData::kLinksText, "1 9 0");
    ZiviData g;
    try {
      g.Load();
      ADD_FAILURE() << "the load ended without an error";
    } catch (const GameError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(c.error, 0), 0u) << e.what();
    }
    EXPECT_TRUE(g.isLoaded);
    EXPECT_EQ(allLinks(g), c.kept) << "no override, chain or own links after it";
  }
}

// Only the link resource is required. Without the chain resource its override is still read,
// giving 3 -> 4 and 4 -> 3, and the own links follow.
TEST_F(ZiviDataTest, AMissingChainResourceLeavesTheRestOfTheLoad) {
  resources("1 2 0", nullptr);
  overrideFile(ZiviData::kChainText, "3 4");
  ZiviData g;
  EXPECT_NO_THROW(g.Load());
  EXPECT_EQ(allLinks(g), (std::vector<MapNext>{link(0, 21), link(1, 2), link(3, 4), link(4, 3), link(21, 0),
                                               link(84, 24, T::NpcMenu, {10, 0})}));
}

// The fallback covers an empty entry as well as an id on either side of the table, so callers get
// a caption for a negative id too.
TEST_F(ZiviDataTest, MapNamesFallBackToMapAndTheId) {
  TileMap::mapNames = {"Làng Aru", "", "Đồi"};
  EXPECT_EQ(ZiviUtils::GetMapName(0), "Làng Aru");
  EXPECT_EQ(ZiviUtils::GetMapName(1), "Map 1") << "an empty entry";
  EXPECT_EQ(ZiviUtils::GetMapName(3), "Map 3") << "past the table";
  EXPECT_EQ(ZiviUtils::GetMapName(-1), "Map -1");
  TileMap::mapNames.clear();
  EXPECT_EQ(ZiviUtils::GetMapName(0), "Map 0") << "no names yet";
}

// The home and station phrases depend on the gender: gender 1 goes home to 22, gender 2 to station
// 26. A way-back phrase in front of a map name gives mapCapsuleReturn if one is set, otherwise the
// map of that name. Other entries must equal a table name exactly, and -1 means no map.
TEST_F(ZiviDataTest, CapsuleEntriesNameTheirMaps) {
  struct Case {
    const char* entry;
    int gender;
    int capsuleReturn;
    int id;
  };
  const std::vector<Case> cases = {
      {"", 0, -1, -1},
      {"Về nhà", 1, -1, 22},
      {"Trạm tàu vũ trụ", 2, -1, 26},
      {"Go home", 0, -1, -1},           // only the Vietnamese word is the own home
      {"Spaceship station", 0, -1, -1},
      {"Làng Sương", 0, -1, 7},
      {"làng sương", 0, -1, -1},        // names compare exactly
      {"Về chỗ cũMap 150", 0, 150, 150},  // the map the last capsule left, whatever the table says
      {"Back toĐồi hoa cúc", 0, -1, 39},  // no capsule taken yet: the name itself
      {"Kembali keĐồi hoa cúc", 0, 39, 39},
      {"Về chỗ cũRừng đá", 0, -1, -1},  // the stone forest is never a capsule's way back
      {"Rừng đá", 0, -1, 60},           // ... though a plain entry of that name is its map
      {"Nowhere", 0, -1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    TileMap::mapNames = World::travelMapNames();
    // Makes index 60 the last entry, so "Rừng đá" has an id to be found by and 150 lies past the
    // table. The id 150 can therefore come only from mapCapsuleReturn.
    TileMap::mapNames.resize(61);
    TileMap::mapNames[60] = "Rừng đá";
    Char::myCharz()->cgender = c.gender;
    ZiviUtils::mapCapsuleReturn = c.capsuleReturn;
    EXPECT_EQ(ZiviUtils::getMapIdFromName(c.entry), c.id);
  }
  TileMap::mapNames.clear();
  EXPECT_EQ(ZiviUtils::getMapIdFromName("Làng Aru"), -1) << "no names yet";
  // The home phrase needs no name table. The gender is still 0 from the last case, hence 21.
  EXPECT_EQ(ZiviUtils::getMapIdFromName("Về nhà"), 21);
}

// Like the link cases, the groups are expected even when the text fails: those completed before
// the error must remain.
struct GroupCase {
  const char* what;
  const char* text;
  std::vector<std::pair<std::vector<std::string>, std::vector<int32_t>>> groups;
  bool error;
};

// A GroupMap holds its ids through a pointer. Copying them out makes the comparison one of
// contents instead of addresses.
std::vector<std::pair<std::vector<std::string>, std::vector<int32_t>>> contents(const std::vector<GroupMap>& groups) {
  std::vector<std::pair<std::vector<std::string>, std::vector<int32_t>>> out;
  for (const auto& g : groups) out.emplace_back(g.names, *g.maps);
  return out;
}

// Lines come in pairs, captions split at '|' and then ids split at single blanks. Once a caption
// is read, the next line is taken as ids whatever it holds, so "# 2" and an empty line are errors
// there. Merging skips ids already present: "2 3 3 1 4" into {1, 2} adds 3 once and then 4.
TEST_F(ZiviDataTest, GroupTextsPairCaptionsWithIdsAndMergeEqualCaptions) {
  const std::vector<GroupCase> cases = {
      {"one group", "A|B|C\n1 2", {{{"A", "B", "C"}, {1, 2}}}, false},
      {"comments and blank lines before a caption", "# x\n\n  A\n1", {{{"A"}, {1}}}, false},
      {"captions are not trimmed, only the line", "  A | B \n 7 ", {{{"A ", " B"}, {7}}}, false},
      {"a new group keeps repeats", "A\n1 1 2", {{{"A"}, {1, 1, 2}}}, false},
      {"equal captions merge without repeats", "A|B\n1 2\nA|B\n2 3 3 1 4", {{{"A", "B"}, {1, 2, 3, 4}}}, false},
      {"A|B and A|B| stay apart", "A|B\n1\nA|B|\n2", {{{"A", "B"}, {1}}, {{"A", "B", ""}, {2}}}, false},
      {"a missing last id line keeps the groups before", "A\n1\nB|C", {{{"A"}, {1}}}, true},
      {"the id line is never a comment", "A\n1\nB\n# 2", {{{"A"}, {1}}}, true},
      {"an empty id line is an empty piece", "A\n1\nB\n\nC\n3", {{{"A"}, {1}}}, true},
      {"two blanks in a row", "A\n1  2", {}, true},
      {"a letter", "A\n1 x", {}, true},
      {"signs", "A\n+5 -3", {{{"A"}, {5, -3}}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<GroupMap> groups;
    bool failed = false;
    try {
      ZiviData::LoadGroups(groups, c.text, "G");
    } catch (const GameError&) {
      failed = true;
    }
    EXPECT_EQ(failed, c.error);
    EXPECT_EQ(contents(groups), c.groups);
  }
}

// For each of the two other homes only the first occurrence goes: gender 0 turns 21 22 23 5 22 23
// into 21 5 22 23. A gender outside 0 to 2, here 7, is treated like 2. A group may end up empty
// but is not removed.
TEST_F(ZiviDataTest, OtherRacesHomesLeaveEveryGroupFirstOccurrenceOnly) {
  struct Case {
    int gender;
    std::vector<int32_t> left;
  };
  for (const Case& c : {Case{0, {21, 5, 22, 23}}, Case{1, {22, 5, 22, 23}}, Case{2, {23, 5, 22, 23}}, Case{7, {23, 5, 22, 23}}}) {
    SCOPED_TRACE(c.gender);
    std::vector<GroupMap> groups(2);
    *groups[0].maps = {21, 22, 23, 5, 22, 23};
    *groups[1].maps = {21};
    ZiviData::RemoveMapsHomeInGroupMaps(groups, c.gender);
    EXPECT_EQ(*groups[0].maps, c.left);
    EXPECT_EQ(*groups[1].maps, (c.gender == 0 ? std::vector<int32_t>{21} : std::vector<int32_t>{}));
  }
}

// Other homes are removed after the resource and again after the merge. For gender 0 the first
// group goes from 0 22 7 to 0 7, then to 0 7 14 22, and ends as 0 7 14.
TEST_F(ZiviDataTest, LoadGroupMapsMergesTheFileIntoTheResourceAndShowsOnlyTheResourceError) {
  // The on-screen message goes to this static object, so the test provides one and releases it at
  // the end.
  GameScr::info1 = std::make_shared<InfoMe>();
  const auto shown = [] {
    std::vector<std::string> out;
    for (const auto& item : GameScr::info1->info->infoWaitToShow) out.push_back(item->s);
    return out;
  };

  resources("", "", "Làng|Villages|Desa\n0 22 7\nNhà|Homes|Rumah\n21 22 23");
  overrideFile(ZiviData::kGroupsText, "Làng|Villages|Desa\n14 22\nXa|Far|Jauh\n19\nBad\n1 x");
  ZiviData::LoadGroupMaps();
  EXPECT_EQ(contents(ZiviData::groups),
            (std::vector<std::pair<std::vector<std::string>, std::vector<int32_t>>>{
                {{"Làng", "Villages", "Desa"}, {0, 7, 14}},  // 22 left after the resource, merged, left again
                {{"Nhà", "Homes", "Rumah"}, {21}},
                {{"Xa", "Far", "Jauh"}, {19}}}));
  EXPECT_TRUE(shown().empty()) << "a bad file is silent";

  resources("", "", "A\n1 22\nB");
  // The override from the first half would otherwise be merged in again and bring its groups back.
  std::filesystem::remove(ZiviData::overridePath(ZiviData::kGroupsText));
  ZiviData::LoadGroupMaps();
  // Only "A" is left, so each load replaces the earlier groups instead of adding to them.
  EXPECT_EQ(contents(ZiviData::groups),
            (std::vector<std::pair<std::vector<std::string>, std::vector<int32_t>>>{{{"A"}, {1}}}));
  ASSERT_EQ(shown().size(), 1u);
  EXPECT_NE(shown()[0].find("TextData/GroupMapsZivi:3"), std::string::npos) << shown()[0];
  GameScr::info1.reset();
}

}  // namespace
