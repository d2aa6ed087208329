// The own character's automatic and manual choice of target, and the PK rule.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/world/Item.h"
#include "tests/client/world/ObjectsFixture.h"

namespace world {
namespace {

// Names the one kind of target a character holds. The tests place objects around the own
// character, run a search, a manual choice or the key cycle, and reduce the four focus fields to a
// Kind through focusOf; the PK tests further down check the attack rule that also decides whether
// a player stays focused.
enum class Kind { None, Mob, Npc, Char, Item };

// Counts the set focus fields first, since at most one may be set, and then reports the first in
// the order mob, NPC, character, item. The check does not stop the test, so a result comes back
// even when two are set. charFocus is a weak reference, so a character that has gone counts as no
// focus.
Kind focusOf(const Char& c) {
  const int n = (c.mobFocus ? 1 : 0) + (c.npcFocus ? 1 : 0) + (c.charFocus.expired() ? 0 : 1) + (c.itemFocus ? 1 : 0);
  EXPECT_LE(n, 1) << "more than one kind is focused";
  if (c.mobFocus) return Kind::Mob;
  if (c.npcFocus) return Kind::Npc;
  if (!c.charFocus.expired()) return Kind::Char;
  if (c.itemFocus) return Kind::Item;
  return Kind::None;
}

// Turns a kind into text so that a failed table row or cycle step reads as a word.
const char* name(Kind k) {
  switch (k) {
    case Kind::Mob:
      return "mob";
    case Kind::Npc:
      return "npc";
    case Kind::Char:
      return "char";
    case Kind::Item:
      return "item";
    default:
      return "none";
  }
}

using FocusSearch = ObjectsFixture;

// The own character stands at (200, 200) with a skill of reach (30, 20), class
// 0: the monster box is x 160..240, y 120..230; the NPC box x 120..280, y
// 170..230; without an item focus items count within 48 px.
TEST_F(FocusSearch, PicksTheNearestKindWithItsBoxesAndTieOrder) {
  // The tie rows add the losing object first, so the result cannot come from insertion order;
  // together they give mob, NPC, character, item. Limits hold for each axis separately: the item
  // at (248, 248) is 48 px off both ways and still counts, though its straight distance is about
  // 68.
  struct Case {
    const char* name;
    std::function<void(Char&)> setUp;
    Kind expected;
  };
  const std::vector<Case> cases = {
      {"a mob at the same distance as an NPC wins the tie",
       [](Char&) {
         // Both stand 30 px away, one on either side.
         addNpc(170, 200, 1);
         addMob(230, 200);
       },
       Kind::Mob},
      {"a nearer NPC wins over a mob",
       [](Char&) {
         // The mob would win a tie, but 10 px against 30 px is decided by distance.
         addMob(230, 200);
         addNpc(210, 200, 1);
       },
       Kind::Npc},
      {"a character ties with an item: the character",
       [](Char&) {
         addItem(180, 200);
         addChar(7, 220, 200);
       },
       Kind::Char},
      {"an NPC ties with a character: the NPC",
       [](Char&) {
         addChar(7, 220, 200);
         addNpc(180, 200, 1);
       },
       Kind::Npc},
      {"an NPC of template 6 inside 20 x 10", [](Char&) { addNpc(220, 210, 6); }, Kind::Npc},
      {"an NPC of template 6 at 21 px", [](Char&) { addNpc(221, 200, 6); }, Kind::None},
      {"an NPC of template 6 at 11 px below", [](Char&) { addNpc(200, 211, 6); }, Kind::None},
      {"another NPC at 80 px", [](Char&) { addNpc(280, 200, 1); }, Kind::Npc},
      {"a hidden NPC", [](Char&) { addNpc(210, 200, 1)->isHide = true; }, Kind::None},
      {"an item 60 px away without an item focus", [](Char&) { addItem(260, 200); }, Kind::None},
      {"an item 48 px away without an item focus", [](Char&) { addItem(248, 248); }, Kind::Item},
      {"an item 60 px away once an item was focused",
       [](Char& me) {
         // Having held an item focus at the start of the search is what widens the reach: the item
         // 60 px away is beyond the usual 48 and is now taken.
         me.itemFocus = addItem(500, 200);  // out of reach: dropped
         addItem(260, 200);
       },
       Kind::Item},
      {"a dying mob", [](Char&) { addMob(210, 200, Mob::MA_DEADFLY); }, Kind::None},
      {"a mob 70 px above a class 0 character", [](Char&) { addMob(200, 130); }, Kind::Mob},
      {"a mob 70 px above a class 2 character",
       [](Char& me) {
         // The box reaches less far up for this class: y 130 lies inside the class 0 box, which
         // starts at 120, but outside this one.
         me.nClass->classId = 2;
         addMob(200, 130);
       },
       Kind::None},
      {"a mob beyond the skill's reach", [](Char&) { addMob(241, 200); }, Kind::None},
      {"a mob 31 px below", [](Char&) { addMob(200, 231); }, Kind::None},
      {"a hidden character", [](Char&) { addChar(7, 210, 200)->statusMe = Char::A_HIDE; }, Kind::None},
      {"an invisible character", [](Char&) { addChar(7, 210, 200)->isInvisiblez = true; }, Kind::None},
      {"a character while a walk offset is pending",
       [](Char& me) {
         // The character is only 10 px away, so the pending offset alone keeps it from being
         // chosen.
         me.wdx = 5;
         addChar(7, 210, 200);
       },
       Kind::None},
      {"automatic mode with a full bag ignores other items",
       [](Char& me) {
         GameScr::gI().auto_ = 1;
         // One slot, and that one occupied, makes the smallest full bag.
         me.arrItemBag = {std::make_shared<Item>()};
         addItem(210, 200, 0);
       },
       Kind::None},
      {"automatic mode with a full bag still takes gold",
       [](Char& me) {
         GameScr::gI().auto_ = 1;
         me.arrItemBag = {std::make_shared<Item>()};
         // Same full bag as in the row above; the item's type makes the difference.
         addItem(210, 200, Item::TYPE_GOLD);
       },
       Kind::Item},
      {"a duel never keeps an NPC",
       [](Char& me) {
         me.cTypePk = Char::PK_DOSAT;
         addNpc(210, 200, 1);
       },
       Kind::None},
      {"a practice fight never keeps an item",
       [](Char& me) {
         me.cTypePk = Char::PK_TUYETSAT;
         addItem(210, 200);
       },
       Kind::None},
      {"a duel drops the nearer mob and takes nothing else",
       [](Char& me) {
         // The mob at 10 px wins the search and is then dropped. The character at 20 px does not
         // move up in its place.
         me.cTypePk = Char::PK_DOSAT;
         addMob(210, 200);
         addChar(7, 220, 200);
       },
       Kind::None},
      {"nothing near", [](Char&) {}, Kind::None},
  };
  for (const auto& c : cases) {
    // Cases change shared state such as auto_, the bag and the PK type, so each one starts from a
    // fresh world and fetches its character after the reset.
    reset();
    Char& m = me(200, 200);
    c.setUp(m);
    m.searchFocus();
    // One side is a std::string so that the texts are compared; two plain char pointers would be
    // compared by address.
    EXPECT_EQ(name(focusOf(m)), std::string(name(c.expected))) << c.name;
  }
}

TEST_F(FocusSearch, ACurrentFocusStillInReachStaysAndClearsTheOthers) {
  Char& m = me(200, 200);
  // The mob is 30 px away and the NPC 5 px, so a new search would pick the NPC.
  const auto mob = addMob(230, 200);
  addNpc(205, 200, 1);  // nearer, but the current mob focus stays
  m.mobFocus = mob;
  m.searchFocus();
  EXPECT_EQ(m.mobFocus, mob);
  EXPECT_FALSE(m.npcFocus);

  mob->x = 300;  // out of the box: dropped, the NPC is chosen
  // A new target is looked for on even ticks, so the tick is set to one.
  GameCanvas::gameTick = 2;
  m.searchFocus();
  EXPECT_FALSE(m.mobFocus);
  EXPECT_TRUE(m.npcFocus);
}

TEST_F(FocusSearch, WaitsForItsTimerAndForTheSkillAnimationAndRunsOnEvenTicks) {
  Char& m = me(200, 200);
  addMob(210, 200);
  // While the timer is above zero a call just counts it down, here from 2 to 1, and looks for
  // nothing.
  m.timeFocusToMob = 2;
  m.searchFocus();
  EXPECT_EQ(m.timeFocusToMob, 1);
  EXPECT_FALSE(m.mobFocus);

  // A running skill animation sets the wait to 200, whatever was left of it.
  m.skillPaint = std::make_shared<SkillPaint>();
  m.searchFocus();
  EXPECT_EQ(m.timeFocusToMob, 200);
  EXPECT_FALSE(m.mobFocus);

  m.skillPaint.reset();
  // The timer is cleared by hand so that the parity of the tick is the one condition left to test.
  m.timeFocusToMob = 0;
  GameCanvas::gameTick = 1;
  m.searchFocus();
  EXPECT_FALSE(m.mobFocus) << "odd tick";
  GameCanvas::gameTick = 2;
  m.searchFocus();
  EXPECT_TRUE(m.mobFocus);
}

TEST_F(FocusSearch, KeepsAPlayerItMayAttackWhereverItIs) {
  Char& m = me(200, 200);
  // Far outside any box: being attackable is enough to keep this focus, even with a mob 10 px
  // away.
  const auto enemy = addChar(7, 900, 900);
  enemy->cTypePk = Char::PK_TUDO;
  m.charFocus = enemy;
  addMob(210, 200);
  m.searchFocus();
  EXPECT_EQ(m.charFocus.lock(), enemy);
  EXPECT_FALSE(m.mobFocus);

  enemy->cTypePk = Char::PK_NORMAL;  // no longer attackable and out of reach
  m.searchFocus();
  // The test still owns the character, so an empty reference means the focus was dropped and not
  // that the object died.
  EXPECT_FALSE(m.charFocus.lock());
  // The same call goes on to choose the mob; no second search is needed.
  EXPECT_TRUE(m.mobFocus);
}

TEST_F(FocusSearch, AManualFocusStaysWhileOnScreenThenStopsBeingManual) {
  Char& m = me(200, 200);
  GameScr::cmdBarH = 30;
  // It stands 120 px away, where the automatic search would let it go at 80.
  const auto far = addNpc(320, 200, 1);  // on screen, outside the NPC box
  m.focusManualTo(far);
  ASSERT_TRUE(Char::isManualFocus);
  m.searchFocus();
  EXPECT_EQ(m.npcFocus, far);
  EXPECT_TRUE(Char::isManualFocus);

  far->cy = 235;  // below canvas height - command bar + 10 = 220
  m.searchFocus();
  EXPECT_FALSE(Char::isManualFocus);
  // With the manual flag gone the ordinary box applies again, and x 320 is beyond its edge at 280.
  EXPECT_FALSE(m.npcFocus);
}

TEST_F(FocusSearch, AManualFocusOnAHiddenCharacterIsDropped) {
  Char& m = me(200, 200);
  // At 10 px distance neither range nor screen position can be the reason for dropping it.
  const auto c = addChar(7, 210, 200);
  m.focusManualTo(c);
  c->statusMe = Char::A_HIDE;
  GameCanvas::gameTick = 1;  // dropped even on an odd tick
  m.searchFocus();
  EXPECT_FALSE(m.charFocus.lock());
}

TEST_F(FocusSearch, ClearFocusKeepsOneKindAndMinusOneClearsNothing) {
  Char& m = me(200, 200);
  const auto mob = addMob(1, 1);
  const auto npc = addNpc(1, 1, 1);
  const auto chr = addChar(3, 1, 1);
  const auto item = addItem(1, 1);
  // Covers the four valid codes, 0 mob, 1 NPC, 2 character and 3 item, plus one value beyond each
  // end. Both -1 and 4 must leave all four fields set.
  for (int keep = -1; keep <= 4; ++keep) {
    // All four are set again in every round, as clearFocus has just emptied some of them.
    m.mobFocus = mob;
    m.npcFocus = npc;
    m.charFocus = chr;
    m.itemFocus = item;
    m.clearFocus(keep);
    const bool all = keep < 0 || keep > 3;
    EXPECT_EQ(m.mobFocus != nullptr, all || keep == 0) << keep;
    EXPECT_EQ(m.npcFocus != nullptr, all || keep == 1) << keep;
    EXPECT_EQ(!m.charFocus.expired(), all || keep == 2) << keep;
    EXPECT_EQ(m.itemFocus != nullptr, all || keep == 3) << keep;
  }
}

TEST_F(FocusSearch, ManualFocusTakesEachKindAndTheKeyCyclesThroughWhatIsOnScreen) {
  Char& m = me(100, 100);
  const auto mob = addMob(120, 100);
  const auto npc = addNpc(140, 100, 1);
  const auto chr = addChar(3, 160, 100);
  const auto item = addItem(180, 100);
  addMob(2000, 100);  // off screen
  // Each call must also clear the kind chosen before it; focusOf would report two set fields.
  m.focusManualTo(npc);
  EXPECT_EQ(focusOf(m), Kind::Npc);
  m.focusManualTo(item);
  EXPECT_EQ(focusOf(m), Kind::Item);
  m.focusManualTo(chr);
  EXPECT_EQ(focusOf(m), Kind::Char);
  m.focusManualTo(mob);
  EXPECT_EQ(focusOf(m), Kind::Mob);
  // Lowered first so that the call with null has to raise the flag itself.
  Char::isManualFocus = false;
  m.focusManualTo(nullptr);
  EXPECT_TRUE(Char::isManualFocus);

  // Order of the cycle: characters, monsters, items, NPCs.
  std::vector<std::string> seen;
  // The mob was focused last, so the first press goes on to the item. Five presses pass all four
  // kinds and wrap round; the off-screen mob would show up as a second "mob" in a row.
  for (int i = 0; i < 5; ++i) {
    m.findNextFocusByKey();
    seen.push_back(name(focusOf(m)));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"item", "npc", "char", "mob", "item"}));
  m.skillPaint = std::make_shared<SkillPaint>();
  m.findNextFocusByKey();
  EXPECT_EQ(focusOf(m), Kind::Item) << "no change while a skill animation runs";
}

using PkRule = ObjectsFixture;

TEST_F(PkRule, DecidesWhetherTheOwnCharacterMayAttackAPlayer) {
  // In each row a is the own character and b the other player. The PK types are given as numbers:
  // 1 faction, 2 clan, 3 duel, 4 practice, 5 free PK.
  struct Case {
    const char* name;
    std::function<void(Char& me, Char& other)> setUp;
    bool expected;
  };
  const std::vector<Case> cases = {
      {"two normal players", [](Char&, Char&) {}, false},
      {"both in a duel", [](Char& a, Char& b) { a.cTypePk = b.cTypePk = 3; }, true},
      {"only one in a duel", [](Char& a, Char&) { a.cTypePk = 3; }, false},
      {"the own character in free PK", [](Char& a, Char&) { a.cTypePk = 5; }, true},
      {"the other in free PK", [](Char&, Char& b) { b.cTypePk = 5; }, true},
      {"both in faction PK", [](Char& a, Char& b) { a.cTypePk = b.cTypePk = 1; }, true},
      {"faction PK against clan PK", [](Char& a, Char& b) { a.cTypePk = 1, b.cTypePk = 2; }, false},
      {"both in clan PK", [](Char& a, Char& b) { a.cTypePk = b.cTypePk = 2; }, false},
      {"both practising", [](Char& a, Char& b) { a.cTypePk = b.cTypePk = 4; }, true},
      {"the practice opponent", [](Char& a, Char& b) { a.testCharId = b.charID; }, true},
      {"the revenge target outside a village", [](Char& a, Char& b) { a.killCharId = b.charID; }, true},
      {"revenge on the own character outside a village", [](Char& a, Char& b) { b.killCharId = a.charID; }, true},
      {"the revenge target in a village",
       [](Char& a, Char& b) {
         // The same revenge target is attackable elsewhere; map 72 is in the village list checked
         // below, and that takes the right away.
         a.killCharId = b.charID;
         TileMap::mapID = 72;
       },
       false},
      {"flag 8 against any flag", [](Char& a, Char& b) { a.cFlag = 8, b.cFlag = 3; }, true},
      {"any flag against flag 8", [](Char& a, Char& b) { a.cFlag = 2, b.cFlag = 8; }, true},
      {"two different flags", [](Char& a, Char& b) { a.cFlag = 2, b.cFlag = 3; }, true},
      {"the same flag", [](Char& a, Char& b) { a.cFlag = b.cFlag = 3; }, false},
      {"a flag against no flag", [](Char& a, Char&) { a.cFlag = 3; }, false},
      {"flag 8 against no flag", [](Char& a, Char&) { a.cFlag = 8; }, false},
      {"free PK against a dying player",
       [](Char& a, Char& b) {
         a.cTypePk = 5;
         b.statusMe = Char::A_DEADFLY;
       },
       false},
      {"free PK against a dead player",
       [](Char& a, Char& b) {
         a.cTypePk = 5;
         b.statusMe = Char::A_DEAD;
       },
       false},
      {"free PK without a selected skill",
       [](Char& a, Char&) {
         // Free PK would allow the attack, so the refusal comes from the missing skill alone.
         a.cTypePk = 5;
         a.myskill.reset();
       },
       false},
      {"free PK with a skill cast on players",
       [](Char& a, Char&) {
         a.cTypePk = 5;
         a.myskill = skill(2);
       },
       false},
      {"a revive skill, whatever the state",
       [](Char& a, Char& b) {
         // Piles up several reasons that would each allow an attack, namely free PK, flag 8
         // against flag 1 and the practice opponent, to show that the revive skill overrides them
         // all. The duel type set for a is replaced in the next line; b keeps it.
         a.cTypePk = b.cTypePk = 3;
         a.cTypePk = 5;
         a.cFlag = 8;
         b.cFlag = 1;
         a.testCharId = b.charID;
         a.myskill = skill(4);
       },
       false},
      {"free PK with a skill used alone", [](Char& a, Char&) {
         a.cTypePk = 5;
         a.myskill = skill(3);
       },
       true},
  };
  for (const auto& c : cases) {
    reset();
    Char& a = me(100, 100);
    // The ids must differ, as the revenge and practice rows match players by id.
    a.charID = 1;
    const auto b = addChar(2, 110, 100);
    c.setUp(a, *b);
    EXPECT_EQ(a.isMeCanAttackOtherPlayer(b), c.expected) << c.name;
  }
  // The last row left the own character in free PK with a usable skill, so the refusal comes from
  // the null player.
  EXPECT_FALSE(Char::myCharz()->isMeCanAttackOtherPlayer(nullptr));
}

TEST_F(PkRule, VillagesAreTheListedMaps) {
  // Runs over every id from 0 to 199, so a map wrongly added to the list fails as well as a
  // missing one.
  for (int id = 0; id < 200; ++id) {
    const bool village = id == 1 || id == 10 || id == 17 || id == 22 || id == 27 || id == 32 || id == 38 ||
                         id == 43 || id == 48 || id == 72;
    EXPECT_EQ(Char::isLang(id), village) << id;
  }
}

}  // namespace
}  // namespace world
