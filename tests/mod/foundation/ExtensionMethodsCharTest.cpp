/*
 * Checks the questions the mod asks about characters, exits and ground items: what a name says
 * about its bearer, race and flag colours, death, clan membership, the nearest character and where
 * to stand at an exit. The tests build bare objects, set the few fields a question reads and
 * compare the answers. Clan and distance questions also depend on shared state, the own character
 * behind me() and the zone list GameScr::vCharInMap. Null is handled in two ways: the name
 * questions answer with an empty text or false, while the other calls tested with null throw
 * GameError.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "client/ui/mGraphics.h"
#include "client/world/Clan.h"
#include "client/world/ItemMap.h"
#include "client/world/ItemTemplate.h"
#include "client/world/Waypoint.h"
#include "mod/foundation/ExtensionMethods.h"
#include "platform/GameError.h"
#include "tests/mod/support/OwnCharFixture.h"

namespace {

using namespace CLIENT_NS;
using EM = ExtensionMethods;

// Makes a character with a name and the pet flag; its other fields keep their defaults, so a test
// has to set whatever else its question reads.
std::shared_ptr<Char> named(std::string name, bool isPet = false) {
  auto c = std::make_shared<Char>();
  c->cName = std::move(name);
  c->isPet = isPet;
  return c;
}

class CharacterQueries : public modtest::OwnCharFixture {};

TEST_F(CharacterQueries, NamesClassifyTheCharacter) {
  struct Case {
    const char* name;
    std::shared_ptr<Char> ch;
    std::string tag, untagged;
    // The last three are the answers of IsNormalChar with no extra kind admitted, with its second
    // argument true, and with its third argument true.
    bool pet, boss, normal, normalWithBoss, normalWithPet;
  };
  // The tag ends at the first ']', and blanks and marks after it are dropped before the first
  // letter is judged. "[VN]Broly" leaves "Broly", whose capital makes it a boss, so it passes as
  // normal just when the second argument is true. "[a]b]Xy" leaves "b]Xy", which starts small and
  // is normal. A pet named with a capital stays out even with the third argument true, and the
  // referee's names stay out in all three calls.
  const std::vector<Case> cases = {
      {"tag and a capital", named("[VN]Broly"), "[VN]", "Broly", false, true, false, true, false},
      {"tag, marks and a small word", named("[VN] #$ruby"), "[VN]", "ruby", false, false, true, true, true},
      {"only a tag", named("[VN]"), "[VN]", "", false, false, false, true, false},
      {"no tag: blanks and marks go", named("  #lan"), "", "lan", false, false, true, true, true},
      {"'#' and a capital, no pet flags", named("#Broly"), "", "Broly", true, false, false, false, false},
      {"a flagged pet", named("Broly", true), "", "Broly", true, false, false, false, false},
      {"a capital of another script", named("Đế Vương"), "", "Đế Vương", false, true, false, true, false},
      {"a capital after the tag's first ']'", named("[a]b]Xy"), "[a]", "b]Xy", false, false, true, true, true},
      {"a digit is no capital", named("9x"), "", "9x", false, false, true, true, true},
      {"the referee", named("Trọng tài"), "", "Trọng tài", false, false, false, false, false},
      {"the referee in English", named("Arbitration"), "", "Arbitration", false, false, false, false, false},
      {"not the referee in lower case", named("arbitration"), "", "arbitration", false, false, true, true, true},
      {"no name", named(""), "", "", false, false, false, false, false},
      {"no character", nullptr, "", "", false, false, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(EM::GetClanTag(c.ch), c.tag);
    EXPECT_EQ(EM::GetNameWithoutClanTag(c.ch, false), c.untagged);
    EXPECT_EQ(EM::IsPet(c.ch), c.pet);
    EXPECT_EQ(EM::IsBoss(c.ch), c.boss);
    EXPECT_EQ(EM::IsNormalChar(c.ch, false, false), c.normal);
    EXPECT_EQ(EM::IsNormalChar(c.ch, true, false), c.normalWithBoss);
    EXPECT_EQ(EM::IsNormalChar(c.ch, false, true), c.normalWithPet);
  }
  // A name that is nothing but a tag failed with the third argument alone, so this shows that
  // admitting both kinds does not cancel the second.
  EXPECT_TRUE(EM::IsNormalChar(named("[VN]"), true, true));
  auto mini = named("lan");
  // The name is in small letters and isPet is false, so the mini pet flag alone must decide.
  mini->isMiniPet = true;
  EXPECT_TRUE(EM::IsPet(mini));
}

TEST_F(CharacterQueries, RichNamesColourPetsBossesAndOthers) {
  // The size in the boss's text is the one expected at zoom level 2. The level is a shared static,
  // so the last line of the test sets it to 1 again; a failed EXPECT does not leave the test early
  // and skip that.
  mGraphics::zoomLevel = 2;
  EXPECT_EQ(EM::GetNameWithoutClanTag(named("#Broly"), true), "<color=cyan>Broly</color>");
  EXPECT_EQ(EM::GetNameWithoutClanTag(named("[VN]Broly"), true), "<color=red><size=14>Broly</size></color>");
  EXPECT_EQ(EM::GetNameWithoutClanTag(named("[VN]lan"), true), "<color=yellow>lan</color>");
  EXPECT_EQ(EM::GetNameWithoutClanTag(named(""), true), "");
  mGraphics::zoomLevel = 1;
}

TEST_F(CharacterQueries, RaceLabelsAndFlagColours) {
  auto c = named("x");
  // The position in the list is the race number that the loop below puts into cgender. A number
  // outside the list, such as -1, gets the last label.
  const std::vector<std::pair<std::string, std::string>> labels = {
      {"TĐ", "<color=#0080ffff>TĐ</color>"},
      {"NM", "<color=#00c000ff>NM</color>"},
      {"XD", "<color=#ffff80ff>XD</color>"},
      {"BĐ", "<color=magenta>BĐ</color>"},
  };
  for (int race = 0; race <= 3; ++race) {
    c->cgender = race;
    EXPECT_EQ(EM::GetGender(c, false), labels[static_cast<size_t>(race)].first);
    EXPECT_EQ(EM::GetGender(c, true), labels[static_cast<size_t>(race)].second);
  }
  c->cgender = -1;
  EXPECT_EQ(EM::GetGender(c, false), "BĐ");

  // Sets the flag on the shared character and returns the colour as a vector, so that all four
  // channels are compared at once and printed on failure.
  const auto colour = [&](int flag) {
    c->cFlag = static_cast<int8_t>(flag);
    const EngineColor k = EM::GetFlagColor(c);
    return std::vector<float>{k.r, k.g, k.b, k.a};
  };
  EXPECT_EQ(colour(1), (std::vector<float>{0, 1, 1, 1}));
  // The green and blue parts are about 235/255 and 4/255, and the comparison with these literals
  // is exact.
  EXPECT_EQ(colour(4), (std::vector<float>{1, 0.9215686f, 0.0156863f, 1}));
  EXPECT_EQ(colour(13), (std::vector<float>{0, 0, 0, 1}));
  // Flag 13 is opaque black, so the alpha of 0 is what tells these flags without a colour from it.
  for (int flag : {0, 14, -1}) EXPECT_EQ(colour(flag), (std::vector<float>{0, 0, 0, 0})) << flag;
  EXPECT_THROW(EM::GetFlagColor(nullptr), GameError);
  EXPECT_THROW(EM::GetGender(nullptr, false), GameError);
}

TEST_F(CharacterQueries, DeathAndDiscipleId) {
  auto c = named("x");
  c->cHP = 10;
  // Each of the three signs of death is tried alone: the flag, no health left, and the dead
  // status. The sign before is undone each time, otherwise it would hide a check that had stopped
  // working.
  c->statusMe = Char::A_STAND;
  EXPECT_FALSE(EM::IsCharDead(c));
  c->isDie = true;
  EXPECT_TRUE(EM::IsCharDead(c));
  c->isDie = false;
  c->cHP = 0;
  EXPECT_TRUE(EM::IsCharDead(c));
  c->cHP = 10;
  c->statusMe = Char::A_DEAD;
  EXPECT_TRUE(EM::IsCharDead(c));
  EXPECT_THROW(EM::IsCharDead(nullptr), GameError);
  c->charID = 77;
  EXPECT_EQ(EM::GetPetId(c), -77);
  // The negation of the smallest int, 2147483648, does not fit in an int, so the result has to
  // wrap back to the same value.
  c->charID = std::numeric_limits<int>::min();
  EXPECT_EQ(EM::GetPetId(c), std::numeric_limits<int>::min()) << "wraps as a 32-bit id";
}

TEST_F(CharacterQueries, ClanMembershipThroughTheOwnerOfAPet) {
  me().charID = 10;
  auto mate = named("mate");
  mate->charID = 20;
  mate->clanID = 5;
  auto matesPet = named("#pet");
  // A pet carries the negated id of its owner: -20 leads to the mate with id 20, -10 to the own
  // character, and -30 to an owner who is not in the zone list.
  matesPet->charID = -20;
  auto ownPet = named("#mine");
  ownPet->charID = -10;
  auto strangersPet = named("#stray");
  strangersPet->charID = -30;
  // Just the mate enters the zone list. The pets are passed in directly, so what matters is
  // whether their owner can be found there.
  GameScr::vCharInMap.addElement(mate);

  EXPECT_FALSE(EM::IsFromMyClan(Char::myCharz())) << "no clan: nobody, not even me";
  EXPECT_FALSE(EM::IsFromMyClan(ownPet));
  me().clan = std::make_shared<Clan>();
  me().clan->ID = 5;
  EXPECT_TRUE(EM::IsFromMyClan(Char::myCharz()));
  EXPECT_TRUE(EM::IsFromMyClan(ownPet));
  EXPECT_TRUE(EM::IsFromMyClan(mate));
  EXPECT_TRUE(EM::IsFromMyClan(matesPet)) << "through its owner";
  EXPECT_FALSE(EM::IsFromMyClan(strangersPet)) << "its owner is not in the zone";
  // Nothing changes on the pet itself; its answer flips because its owner's clan is read at the
  // time of the call.
  mate->clanID = 6;
  EXPECT_FALSE(EM::IsFromMyClan(matesPet));
  EXPECT_THROW(EM::IsFromMyClan(nullptr), GameError);
}

TEST_F(CharacterQueries, ClosestCharacterFirstInTheListOnTies) {
  // Unlike a plain named(), this also appends the character to the zone list, so the order of the
  // calls below is the order in which ties are settled.
  const auto at = [](std::string name, int x, int y) {
    auto c = named(std::move(name));
    c->cx = x;
    c->cy = y;
    GameScr::vCharInMap.addElement(c);
    return c;
  };
  auto from = named("from");
  from->cx = from->cy = 0;
  EXPECT_EQ(EM::ClosestChar(from, 1000, false), nullptr) << "an empty zone";
  GameScr::vCharInMap.addElement(from);
  // The searching character and a null entry are both in the list, and the search has to pass over
  // them. At distance 0 the searcher would otherwise be its own nearest neighbour.
  GameScr::vCharInMap.addElement(nullptr);
  const auto boss = at("Broly", 3, 4);
  // The boss stands at distance 5 (3, 4), while "lan" at (0, 10) and "mai" at (6, 8) are both
  // exactly 10 away, which makes the tie.
  const auto first = at("lan", 0, 10);
  const auto second = at("mai", 6, 8);
  auto self = at("me", 0, 0);
  // The own character stands on the same spot as the searcher and would win every search if it
  // were not skipped.
  self->me = true;
  EXPECT_EQ(EM::ClosestChar(from, 5, false), boss) << "at the limit";
  EXPECT_EQ(EM::ClosestChar(from, 4, false), nullptr);
  EXPECT_EQ(EM::ClosestChar(from, 10, true), first) << "normal ones only; a tie keeps the earlier";
  // Now "mai" is about 9.4 away (25 + 64 = 89 squared), which breaks the tie in favour of the
  // later entry.
  second->cx = 5;
  EXPECT_EQ(EM::ClosestChar(from, 10, true), second);
  EXPECT_THROW(EM::ClosestChar(nullptr, 10, false), GameError);
}

TEST_F(CharacterQueries, WaypointCentresAndStandingPlaces) {
  mapSize(480, 240);
  const auto exit = [](short minX, short maxX) {
    return std::make_shared<Waypoint>(minX, -5, maxX, 100, false, false, "");
  };
  // (11 + 20) / 2 is 15.5 and (-5 + 100) / 2 is 47.5; both lose the fraction.
  EXPECT_EQ(EM::GetX(exit(11, 20)), 15);
  EXPECT_EQ(EM::GetY(exit(11, 20)), 47);
  // -5 / 2 gives -2, where a right shift would give -3.
  EXPECT_EQ(EM::GetY(std::make_shared<Waypoint>(0, -5, 0, 0, false, false, "")), -2) << "rounds toward zero";
  // An exit that ends before x = 24 would put its centre too near the edge, so the place becomes
  // 24; ending at 24 is enough for the plain centre, 12. The right edge mirrors this at 480 - 24 =
  // 456: starting at 457 gives 456, while starting at 456 gives the centre, 468.
  EXPECT_EQ(EM::GetXInsideMap(exit(0, 23)), 24) << "wholly in the first column";
  EXPECT_EQ(EM::GetXInsideMap(exit(0, 24)), 12);
  EXPECT_EQ(EM::GetXInsideMap(exit(457, 480)), 456) << "starting in the last column";
  EXPECT_EQ(EM::GetXInsideMap(exit(456, 480)), 468);
  EXPECT_THROW(EM::GetX(nullptr), GameError);
  EXPECT_THROW(EM::GetXInsideMap(nullptr), GameError);
}

TEST_F(CharacterQueries, EventItemsAre372To378) {
  // The id is read through the template, so an item without one is an error and not a plain "no".
  const auto ground = [](int id) {
    auto i = std::make_shared<ItemMap>();
    i->template_ = std::make_shared<ItemTemplate>();
    i->template_->id = static_cast<int16_t>(id);
    return i;
  };
  EXPECT_FALSE(EM::IsZQD(ground(371)));
  EXPECT_TRUE(EM::IsZQD(ground(372)));
  EXPECT_TRUE(EM::IsZQD(ground(378)));
  EXPECT_FALSE(EM::IsZQD(ground(379)));
  EXPECT_THROW(EM::IsZQD(std::make_shared<ItemMap>()), GameError);
  EXPECT_THROW(EM::IsZQD(nullptr), GameError);
}

}  // namespace
