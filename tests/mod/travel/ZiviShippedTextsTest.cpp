// The stand-in map graph shipped in assets/TextData: every line of it reads,
// every map it names is one the scripted world serves, every exit link has
// its exit there, and every group map is reached from every home.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/Resources.h"
#include "platform/Text.h"
#include "tests/mod/travel/TravelFixture.h"

namespace {

using namespace traveltest;

// These tests read the real assets instead of planted texts, so they fail when an edit to the map
// texts no longer fits the sample world.
class ZiviShippedTexts : public TravelFixture {
 protected:
  static std::string text(std::string_view name) {
    const auto t = platform::Resources::readText(ZiviData::resourcePath(name));
    // A fatal assertion cannot be used in a function that returns a value. The failure is recorded
    // and the caller goes on with an empty text.
    EXPECT_TRUE(t) << name;
    return t.value_or("");
  }
  // The lines a grammar reads (neither comments nor blank).
  static std::vector<std::string_view> contentLines(std::string_view t) {
    // The views point into the caller's text, so that string has to outlive the result; callers
    // keep it in a local variable for this reason.
    std::vector<std::string_view> out;
    for (auto line : platform::text::lines(t)) {
      line = platform::text::trim(line);
      if (!line.empty() && line.front() != '#') out.push_back(line);
    }
    return out;
  }
  static std::set<int> worldMaps() {
    std::set<int> ids;
    for (const auto& m : World::travelSample().maps) ids.insert(m.id);
    return ids;
  }
};

TEST_F(ZiviShippedTexts, EveryLineOfTheThreeTextsReads) {
  ZiviData links;
  const std::string linkText = text(ZiviData::kLinksText);
  ASSERT_NO_THROW(links.LoadLinks(linkText, "links"));
  // LoadLinks passes over short lines and negative or too large starts without an error, so only
  // the count reveals a line that was dropped.
  EXPECT_EQ(allLinks(links).size(), contentLines(linkText).size()) << "one link a line, none passed over";

  ZiviData chains;
  const std::string chainText = text(ZiviData::kChainText);
  ASSERT_NO_THROW(chains.LoadLinksAutoWaypoint(chainText, "chains"));
  size_t expected = 0;
  // A chain of n ids has n - 1 neighbouring pairs with a link each way: three ids give 4 links.
  // Content lines are not blank, so the subtraction starts from at least 1.
  for (const auto line : contentLines(chainText)) expected += 2 * (platform::text::words(line, " \t").size() - 1);
  EXPECT_EQ(allLinks(chains).size(), expected);

  std::vector<GroupMap> groups;
  const std::string groupText = text(ZiviData::kGroupsText);
  ASSERT_NO_THROW(ZiviData::LoadGroups(groups, groupText, "groups"));
  // A group takes two lines, captions and ids. Equal captions would merge into one group and make
  // the left side smaller.
  EXPECT_EQ(groups.size() * 2, contentLines(groupText).size()) << "no two groups merged";
  for (const auto& g : groups) EXPECT_EQ(g.names.size(), 3u) << "vi | en | id";
}

// Runs for each gender with the cold-planet task set, so the links that depend on the character
// are checked along with the shipped ones.
TEST_F(ZiviShippedTexts, EveryMapItNamesIsServedAndEveryExitLinkHasItsExit) {
  const auto served = worldMaps();
  const auto world = World::travelSample();
  TileMap::mapNames = World::travelMapNames();
  std::set<int> linkTypes;
  for (int gender = 0; gender < 3; ++gender) {
    SCOPED_TRACE(gender);
    reset();
    TileMap::mapNames = World::travelMapNames();
    Char::myCharz()->cgender = gender;
    setTask(ZiviData::kTaskToCold);
    ZiviData g;
    ASSERT_NO_THROW(g.Load());
    for (const auto& l : allLinks(g)) {
      SCOPED_TRACE(std::to_string(l.mapStart) + " -> " + std::to_string(l.to));
      linkTypes.insert(static_cast<int>(l.type));
      EXPECT_TRUE(served.count(l.mapStart));
      EXPECT_TRUE(served.count(l.to));
      // Only links walked through an exit need one on the start map; for the other types it is
      // enough that both maps are served.
      if (l.type != TypeMapNext::AutoWaypoint) continue;
      const auto* from = world.map(l.mapStart);
      ASSERT_TRUE(from);
      bool found = false;
      // An exit is recognised by its caption, which must equal the name of the target map exactly.
      for (const auto& e : from->exits) found = found || e.name == ZiviUtils::GetMapName(l.to);
      EXPECT_TRUE(found) << "no exit captioned " << ZiviUtils::GetMapName(l.to);
    }
    ZiviData::LoadGroupMaps();
    ASSERT_FALSE(ZiviData::groups.empty());
    for (const auto& group : ZiviData::groups) {
      for (int id : *group.maps) EXPECT_TRUE(served.count(id)) << id;
    }
  }
  // Shows that each of the four types occurred, so the exit check above cannot pass merely because
  // no such link was there.
  EXPECT_EQ(linkTypes, (std::set<int>{0, 1, 2, 3})) << "exits, an NPC menu, a destination list and a position";
}

// The client moves an arriving character up to 80 px right of the place the
// map gives; anywhere in that stretch it must not stand in an exit, or the
// client's own exit check sends it on at once (back, for the exit it came by).
TEST_F(ZiviShippedTexts, EveryArrivalThroughAnExitStandsClearOfTheExitsThere) {
  constexpr int kClientArrivalShift = 80;
  const auto world = World::travelSample();
  for (const auto& r : world.routes) {
    SCOPED_TRACE(std::to_string(r.fromMap) + " exit " + std::to_string(r.exit) + " -> " + std::to_string(r.toMap));
    const auto* to = world.map(r.toMap);
    ASSERT_TRUE(to);
    // A route may give its own arrival place; without one the character stands at the x of the
    // target map.
    const int x = r.at ? r.at->first : to->x;
    for (const auto& e : to->exits) {
      // The stretch from x to x + 80 must not touch the exit. For an exit spanning 700-760,
      // arriving at 619 passes (699 < 700), 620 fails, and from 761 on it passes again.
      EXPECT_TRUE(x + kClientArrivalShift < e.minX || x > e.maxX)
          << "enters at " << x << ", the exit to " << e.name << " spans " << e.minX << "-" << e.maxX;
    }
  }
}

// Tried with and without the cold-planet task, so no group map may depend on the link that only
// the task opens.
TEST_F(ZiviShippedTexts, EveryGroupMapIsReachedFromEveryHome) {
  for (const bool coldQuest : {false, true}) {
    for (int gender = 0; gender < 3; ++gender) {
      SCOPED_TRACE(std::to_string(gender) + (coldQuest ? " with the cold-planet quest" : ""));
      reset();
      TileMap::mapNames = World::travelMapNames();
      Char::myCharz()->cgender = gender;
      if (coldQuest) setTask(ZiviData::kTaskToCold);
      // Created after the names, gender and task are set: the graph's size follows the names, and
      // Load() chooses the own links by the other two.
      ZiviAlgorithm::ziviData = std::make_shared<ZiviData>();
      ZiviAlgorithm::ziviData->Load();
      ZiviData::LoadGroupMaps();
      const int home = ZiviUtils::getIdMapHome(gender);
      int searched = 0;
      for (const auto& group : ZiviData::groups) {
        for (int to : *group.maps) {
          if (to == home) continue;
          SCOPED_TRACE(to);
          const auto route = ZiviAlgorithm::findWay(home, to);
          // Stops the test before the route is dereferenced. The checks below need it to start at
          // home, end at the target and have each link begin where the previous one ended.
          ASSERT_TRUE(route);
          EXPECT_EQ(route->front().mapStart, home);
          EXPECT_EQ(route->back().to, to);
          for (size_t i = 1; i < route->size(); ++i) EXPECT_EQ((*route)[i].mapStart, (*route)[i - 1].to);
          ++searched;
        }
      }
      // Guards against an empty pass: with no groups loaded the loops would check nothing and
      // still succeed.
      EXPECT_EQ(searched, 12) << "three villages, four stations and five far maps (the own home is the start)";
    }
  }
}

}  // namespace
