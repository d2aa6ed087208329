// The zone character list: the rows and their order, the HP and count texts,
// the capacity, the painted overlay read back from a headless frame and the
// pointer on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/TileMap.h"
#include "mod/foundation/Strings.h"
#include "mod/menu/ModMenuItemBooleanConfig.h"
#include "mod/overlays/ListCharsInMap.h"
#include "platform/Text.h"
#include "tests/client/world/FrameCapture.h"
#include "tests/mod/overlays/OverlaySkin.h"
#include "tests/mod/support/OwnCharFixture.h"

namespace {

using namespace CLIENT_NS;
using testsupport::near;
using Names = std::vector<std::string>;

// The painted list starts at kTop and gives each row 8 pixels, so row n begins at kTop + 8n. The
// header lies in the ten pixels above kTop.
constexpr int kW = 400, kH = 200, kTop = 50;
constexpr uint32_t kActive = 0xFF0000, kGreyed = 0x0000FF;

// The list, the zone, the canvas and the pointer are static state that outlives a test, so SetUp
// starts from a reset list and TearDown puts back what the test touched before the base fixture
// goes.
class ListCharsTest : public modtest::OwnCharFixture, public world::FrameCapture {
 protected:
  void SetUp() override {
    OwnCharFixture::SetUp();
    ListCharsInMap::Reset();
    Strings::LoadLanguage(0);
    GameScr::gI().maxPlayer.clear();
    TileMap::zoneID = 0;
    TileMap::mapName = "Làng";
    GameCanvas::w = kW;
    GameCanvas::h = kH;
    // Switched on after the reset, because Update leaves the rows alone while the list is off.
    ListCharsInMap::isEnabled = true;
  }
  void TearDown() override {
    ListCharsInMap::Reset();
    GameScr::gI().maxPlayer.clear();
    GameCanvas::isTouch = false;
    GameCanvas::clearAllPointerEvent();
    GameCanvas::pointerMouse(0, 0);
    skin_.restore();
    OwnCharFixture::TearDown();
  }
  // A headless frame with a label font and the arrow picture.
  bool frame() {
    // Each band is 6 pixel rows of the arrow picture, so active arrows take rows 18 to 23 and
    // greyed ones 54 to 59. The colours differ so that one pixel tells the two states apart. False
    // means the font is missing and the calling test skips.
    if (!skin_.install({{18, kActive}, {54, kGreyed}})) return false;
    openFrame(kW, kH);
    renderer_->clear({0, 0, 0, 255});
    return true;
  }
  // The id ties a disciple to its master: "$de" with -5 belongs to the character with 5. The
  // returned pointer is the object held by the zone, so a test can change its HP later and see the
  // row follow.
  static std::shared_ptr<Char> add(const std::string& name, int id, int hp = 100, int hpFull = 100) {
    auto c = std::make_shared<Char>();
    c->cName = name;
    c->charID = id;
    c->cHP = hp;
    c->cHPFull = hpFull;
    c->cx = 100 + id;
    c->cy = 120;
    GameScr::vCharInMap.addElement(c);
    return c;
  }
  static Names listed() {
    Names out;
    for (const auto& c : ListCharsInMap::listChars) out.push_back(c->cName);
    return out;
  }
  // The row numbers the last paint gave, 0 for an unnumbered row.
  static std::vector<int> numbers() {
    std::vector<int> out;
    constexpr std::string_view fallen = "<color=black>";
    // Reads the number back from the row text, as paintedRows keeps no number that is used here.
    // "<color=black>2. bob" loses its tag, then the first non-digit and the first ". " are both at
    // 1, which gives 2. A row starting with another tag has its first non-digit at 0 and gives 0.
    for (const auto& r : ListCharsInMap::paintedRows) {
      const std::string t = r.text.rfind(fallen, 0) == 0 ? r.text.substr(fallen.size()) : r.text;
      const auto dot = t.find(". ");
      const auto first = t.find_first_not_of("0123456789");
      out.push_back(dot != std::string::npos && first == dot && dot > 0 ? std::stoi(t.substr(0, dot)) : 0);
    }
    return out;
  }
  static std::string rowOf(const std::string& name) {
    for (const auto& r : ListCharsInMap::paintedRows) {
      if (r.c->cName == name) return r.text;
    }
    return "";
  }
  // Returns the height the list reports as used: 12 for an empty zone, 8 when collapsed.
  int paint() { return ListCharsInMap::Paint(kTop, g); }
  // Pixels of a rectangle that differ from a colour.
  int unlike(int x, int y, int w, int h, uint32_t colour) {
    // Counts rather than compares, so 0 means the whole rectangle has the colour within a
    // tolerance of 3. The right and bottom edges are exclusive.
    int n = 0;
    for (int j = y; j < y + h; ++j) {
      for (int i = x; i < x + w; ++i) n += near(px(i, j), colour, 3) ? 0 : 1;
    }
    return n;
  }
  // Sets the pointer state by hand and calls updateTouch directly, with no game loop between. With
  // click false the list sees a press that has not become a click.
  static void tap(int x, int y, bool click = true) {
    GameCanvas::isTouch = true;
    GameCanvas::pointerPressed(x, y);
    GameCanvas::isPointerClick = click;
    ListCharsInMap::updateTouch();
  }

 private:
  // Has no destructor that restores, so TearDown must call restore().
  modtest::OverlaySkin skin_;
};

TEST_F(ListCharsTest, HpTextsGoFromGreenThroughYellowToRed) {
  struct Case {
    int hp, full;
    std::string colour, shown;
  };
  // Below half, red stays full and green falls as 255 × 2 × HP / maximum: 10 of 100 gives 51,
  // which is hex 33. Zero HP leaves this scale for plain black, and a negative pair is red
  // although its ratio is 1.
  const Case cases[] = {
      {100, 100, "#00ff00ff", "100</color>/<color=lime>100"},  // full
      {50, 100, "#ffff00ff", "50</color>/<color=lime>100"},    // half
      {10, 100, "#ff3300ff", "10</color>/<color=lime>100"},    // low
      {0, 100, "black", "0</color>/<color=lime>100"},          // none left
      {50, 0, "#00ff00ff", "50</color>/<color=lime>0"},        // no maximum: never divides by it
      {-5, -5, "#ff0000ff", "-5</color>/<color=lime>-5"},      // a server's odd values
  };
  for (const Case& k : cases) {
    auto c = std::make_shared<Char>();
    c->cHP = k.hp;
    c->cHPFull = k.full;
    EXPECT_EQ(ListCharsInMap::formatHP(c), "<color=white>[<color=" + k.colour + ">" + k.shown + "</color>]</color>")
        << k.hp << "/" << k.full;
  }
  // A missing character gives an empty text instead of a crash.
  EXPECT_EQ(ListCharsInMap::formatHP(nullptr), "");
}

TEST_F(ListCharsTest, TheCountColourAndTheCapacity) {
  struct Case {
    int count, capacity;
    std::string colour;
  };
  // The scale runs the other way from HP: up to half, red rises as 255 × 2 × count / capacity, so
  // 5 of 20 gives 127, hex 7f. Past the capacity the colour stays red.
  for (const Case& k : {Case{0, 20, "#00ff00ff"}, Case{5, 20, "#7fff00ff"}, Case{10, 20, "#ffff00ff"},
                        Case{20, 20, "#ff0000ff"}, Case{30, 20, "#ff0000ff"}}) {
    EXPECT_EQ(ListCharsInMap::countColour(k.count, k.capacity), k.colour) << k.count << " of " << k.capacity;
  }
  struct Zone {
    std::vector<int> table;
    int zone, capacity;
  };
  // The zone number indexes the table. An empty table, a number past its end, a negative number
  // and an entry of 0 all fall back to 20.
  for (const Zone& z : {Zone{{}, 0, 20}, Zone{{15, 12}, 1, 12}, Zone{{15}, 1, 20}, Zone{{15, 0}, 1, 20},
                        Zone{{15}, -1, 20}}) {
    GameScr::gI().maxPlayer = z.table;
    TileMap::zoneID = z.zone;
    EXPECT_EQ(ListCharsInMap::capacity(), z.capacity) << "zone " << z.zone;
  }
}

TEST_F(ListCharsTest, RowsFollowTheZoneWithDisciplesAfterTheirMastersAndOrphansLast) {
  // Added first on purpose: the orphan must still end up last.
  add("$orphan", -90);
  add("anna", 5);
  add("Vorax", -500);  // a boss
  add("$de", -5);
  add("bob", 6);
  add("[AB]carl", 7);
  ListCharsInMap::Update();
  EXPECT_EQ(listed(), (Names{"anna", "Vorax", "bob", "[AB]carl"})) << "no disciples while they are not shown";
  ListCharsInMap::isShowPet = true;
  ListCharsInMap::Update();
  EXPECT_EQ(listed(), (Names{"anna", "$de", "Vorax", "bob", "[AB]carl", "$orphan"}));
  // Switched off before the zone is emptied. The six rows that remain show that the list holds its
  // own references and not the zone's.
  ListCharsInMap::isEnabled = false;
  GameScr::vCharInMap.removeAllElements();
  ListCharsInMap::Update();
  EXPECT_EQ(listed().size(), 6u) << "switched off, the list is not rebuilt";
}

// A disciple follows its master wherever the master is listed, and is
// listed once, last, when no listed master brings it.
TEST_F(ListCharsTest, EveryDiscipleIsListedOnceAfterItsMasterOrLast) {
  // The negation of this id, 2147483648, does not fit in an int, so looking up its master must not
  // rely on negating it.
  add("$far", std::numeric_limits<int32_t>::min());  // no id can be its master's
  add("", 8);                                         // a master without a name is not listed
  add("$nameless", -8);
  add("Vorax", 9);  // a boss is listed, and brings its disciple
  add("$bo", -9);
  add("anna", 5);
  add("$de", -5);
  add("$de2", -6);  // its master comes later in the zone
  add("bob", 6);
  ListCharsInMap::isShowPet = true;
  ListCharsInMap::Update();
  // The two leftovers keep their zone order. "$nameless" is among them because its master, though
  // in the zone, has no row to follow.
  EXPECT_EQ(listed(), (Names{"Vorax", "$bo", "anna", "$de", "bob", "$de2", "$far", "$nameless"}));
}

TEST_F(ListCharsTest, RowsAreLaidOutOnceAndAgainOnlyWhenTheirTextChanges) {
  if (!frame()) GTEST_SKIP() << "fonts-dejavu-core not installed";
  add("anna", 5);
  auto bob = add("bob", 6, 50);
  ListCharsInMap::Update();
  // No Update runs between these frames, so a changed HP has to be read from the held character
  // while painting.
  const auto paintFrame = [&] {
    renderer_->clear({0, 0, 0, 255});
    paint();
    return renderer_->readPixels({0, 0, kW, kH});
  };
  const auto first = paintFrame();
  // The counter is compared as a difference from here on, so each later step shows exactly how
  // many texts were laid out anew.
  const int64_t laidOut = ListCharsInMap::labels.layouts();
  EXPECT_EQ(laidOut, 3) << "two rows and the header";
  for (int i = 0; i < 3; ++i) EXPECT_EQ(paintFrame(), first) << "drawn from the kept rows";
  EXPECT_EQ(ListCharsInMap::labels.layouts(), laidOut);

  bob->cHP = 40;
  paintFrame();
  EXPECT_EQ(ListCharsInMap::labels.layouts(), laidOut + 1) << "bob's row only";
  TileMap::zoneID = 3;
  const auto otherZone = paintFrame();
  EXPECT_EQ(ListCharsInMap::labels.layouts(), laidOut + 2) << "the header";
  EXPECT_NE(ListCharsInMap::headerText.find(">3</color>"), std::string::npos);
  // Both values go back to those of the first frame, so its pixels serve as the reference again.
  bob->cHP = 50;
  TileMap::zoneID = 0;
  EXPECT_EQ(paintFrame(), first) << "the same texts give the same frame";
}

TEST_F(ListCharsTest, SpaceTakenOffCollapsedAndOpen) {
  EXPECT_EQ(ListCharsInMap::getSpaceOccupied(), 12) << "an empty zone";
  for (int i = 0; i < 8; ++i) add("p" + std::to_string(i), 10 + i);
  ListCharsInMap::Update();
  // Eight rows are cut to the six visible ones: 6 × 8 + 12 = 60.
  EXPECT_EQ(ListCharsInMap::getSpaceOccupied(), 6 * 8 + 12);
  // With more rows than fit, the rows move 9 pixels left to make room for the scroll controls.
  EXPECT_EQ(ListCharsInMap::offsetX, 9);
  ListCharsInMap::isCollapsed = true;
  EXPECT_EQ(ListCharsInMap::getSpaceOccupied(), 8);
  ListCharsInMap::isEnabled = false;
  // The list is still collapsed here, so being off takes precedence over the collapsed height of
  // 8.
  EXPECT_EQ(ListCharsInMap::getSpaceOccupied(), 0);
}

TEST_F(ListCharsTest, TheItemsAreStoredTogglesThePetOneDisabledWhileTheListIsOff) {
  const auto list = ListCharsInMap::ShowCharListItem();
  const auto pets = ListCharsInMap::ShowPetInCharListItem();
  // The ids and storage names are written out so that renaming one fails here.
  EXPECT_EQ(list->ID, "ShowCharList_Toggle");
  EXPECT_EQ(list->RMSName, "show_char_list");
  EXPECT_EQ(pets->ID, "ShowPetInCharList_Toggle");
  EXPECT_EQ(pets->RMSName, "show_pets_in_char_list");
  // Goes through the item's own action, as the menu would, so the pet item must read the list's
  // current state.
  list->SetValueAction(false);
  EXPECT_TRUE(pets->GetIsDisabled());
  EXPECT_EQ(pets->GetDisabledReason(), "Bạn cần bật chức năng \"" + Strings::showCharListTitle + "\"!");
  list->SetValueAction(true);
  EXPECT_FALSE(pets->GetIsDisabled());
  pets->SetValueAction(true);
  EXPECT_TRUE(ListCharsInMap::isShowPet);
  EXPECT_TRUE(pets->GetValueFunc());
}

TEST_F(ListCharsTest, AnEmptyZoneShowsOnlyTheHeaderWithAGreenCount) {
  if (!frame()) GTEST_SKIP() << "fonts-dejavu-core not installed";
  ListCharsInMap::Update();
  EXPECT_EQ(paint(), 12);
  EXPECT_NE(ListCharsInMap::headerText.find("[<color=#00ff00ff>0</color>/<color=red>20</color>]"), std::string::npos)
      << ListCharsInMap::headerText;
  const int right = kW - ListCharsInMap::x;
  const int left = right - ListCharsInMap::titleWidth;
  int green = 0;
  for (int x = left; x < right; ++x) {
    for (int y = kTop - 10; y < kTop; ++y) {
      const uint32_t p = px(x, y);
      // Thresholds allow for blended glyph edges. The red limit rejects white and yellow text,
      // whose green is just as strong.
      green += ((p >> 8 & 0xFF) > 150 && (p >> 16) < 100) ? 1 : 0;
    }
  }
  EXPECT_GT(green, 0) << "the count in green";
  EXPECT_EQ(unlike(0, kTop - 5, left - 12, 1, 0), 0) << "no frame";
  EXPECT_EQ(unlike(0, kTop + 2, kW, kH - kTop - 2, 0), 0) << "no rows, no background";
}

TEST_F(ListCharsTest, CollapsedOnlyTheHeaderAndItsArrowShow) {
  if (!frame()) GTEST_SKIP() << "fonts-dejavu-core not installed";
  for (int i = 0; i < 3; ++i) add("p" + std::to_string(i), 10 + i);
  ListCharsInMap::isCollapsed = true;
  ListCharsInMap::Update();
  EXPECT_EQ(paint(), 8);
  // Zero width also leaves no row area for the pointer to hit.
  EXPECT_EQ(ListCharsInMap::maxLength, 0) << "the row zones have no width";
  const auto b = ListCharsInMap::getCollapseButton();
  EXPECT_TRUE(near(px(b.x + 2, b.y + 2), kActive)) << "the arrow";
  EXPECT_EQ(unlike(0, kTop + 2, kW, kH - kTop - 2, 0), 0) << "nothing under the header";
}

TEST_F(ListCharsTest, SevenPlayersShowTheLastSixAndOneUpTapTheFirstSix) {
  if (!frame()) GTEST_SKIP() << "fonts-dejavu-core not installed";
  for (int i = 0; i < 7; ++i) add("p" + std::to_string(i), 10 + i);
  ListCharsInMap::Update();
  paint();
  EXPECT_EQ(numbers(), (std::vector<int>{2, 3, 4, 5, 6, 7}));
  // The frame's left side is 3 pixels outside the rows, which are themselves shifted by offsetX
  // for the scroll controls.
  const int left = kW - ListCharsInMap::x - ListCharsInMap::offsetX - ListCharsInMap::maxLength - 3;
  EXPECT_TRUE(near(px(left, kTop + 20), 0xFFEB04)) << "the frame's left side";
  EXPECT_TRUE(near(px(left + ListCharsInMap::maxLength + 11 + 5, kTop + 20), 0xFFEB04)) << "its right side";
  EXPECT_TRUE(near(px(left + 4, kTop + 6 * 8 + 2), 0xFFEB04)) << "its bottom";
  auto up = ListCharsInMap::getButtonUp(), down = ListCharsInMap::getButtonDown();
  EXPECT_TRUE(near(px(up.x + 4, up.y + 3), kActive));
  EXPECT_TRUE(near(px(down.x + 4, down.y + 3), kGreyed));
  // A press inside the up button that does not move is a tap, not a drag.
  tap(up.x + 4, up.y + 3);
  // The offset counts rows up from the end: 0 shows rows 2 to 7, and 1, the largest value for
  // seven rows, shows 1 to 6.
  EXPECT_EQ(ListCharsInMap::offset, 1);
  ListCharsInMap::Update();
  // Without clearing, pixels of the earlier frame could pass for the new arrows.
  renderer_->clear({0, 0, 0, 255});
  paint();
  EXPECT_EQ(numbers(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_TRUE(near(px(up.x + 4, up.y + 3), kGreyed));
  EXPECT_TRUE(near(px(down.x + 4, down.y + 3), kActive));
  tap(up.x + 4, up.y + 3);
  EXPECT_EQ(ListCharsInMap::offset, 1) << "already at the top";
  tap(down.x + 4, down.y + 3);
  EXPECT_EQ(ListCharsInMap::offset, 0);
}

TEST_F(ListCharsTest, DisciplesBossesAndTheFallenAreMarkedAndNotNumbered) {
  if (!frame()) GTEST_SKIP() << "fonts-dejavu-core not installed";
  add("anna", 5);
  add("$de", -5);
  add("Vorax", -500);
  add("bob", 6, 0);
  add("$lost", -77);
  ListCharsInMap::isShowPet = true;
  ListCharsInMap::Update();
  paint();
  // The numbering skips the marked rows, so bob in the fourth row is number 2.
  EXPECT_EQ(numbers(), (std::vector<int>{1, 0, 0, 2, 0})) << "disciples and bosses do not count";
  const std::string pet = rowOf("$de");
  EXPECT_EQ(pet.rfind("<color=cyan>", 0), 0u) << pet;
  EXPECT_NE(pet.find(platform::text::format(Strings::someonePet.str(), {"<color=yellow>anna</color>"})),
            std::string::npos)
      << pet;
  EXPECT_NE(rowOf("$lost").find(Strings::petLostMaster.str()), std::string::npos);
  EXPECT_EQ(rowOf("Vorax").rfind("<color=red>", 0), 0u);
  EXPECT_EQ(rowOf("bob").rfind("<color=black>2. ", 0), 0u) << "0 HP: the whole row in black";
  EXPECT_NE(ListCharsInMap::headerText.find(">2</color>/"), std::string::npos) << "only the two players count";
  // The third row starts two rows down, at 50 + 16 = 66.
  EXPECT_EQ(ListCharsInMap::paintedRows[2].top, kTop + 16);
}

TEST_F(ListCharsTest, TheFocusedRowIsOrangeAndTapsFocusTeleportOrStopTheWalk) {
  if (!frame()) GTEST_SKIP() << "fonts-dejavu-core not installed";
  add("annabelle", 5);
  const auto bo = add("bo", 6);
  ListCharsInMap::Update();
  paint();
  // Two rows need no scroll controls, so offsetX is not taken off as in the seven player test.
  const int left = kW - ListCharsInMap::x - ListCharsInMap::maxLength;
  // One pixel into the second row, which is bo's and starts at 58.
  const int rowY = kTop + 8 + 1;
  EXPECT_TRUE(near(px(left + 1, rowY + 2), 0x141414, 3)) << "a plain row";
  // A press without click only stops the walk.
  me().currentMovePoint = std::make_shared<MovePoint>(10, 10);
  tap(left + 2, rowY + 2, false);
  EXPECT_FALSE(me().currentMovePoint);
  EXPECT_FALSE(me().charFocus.lock());
  tap(left + 2, rowY + 2);
  EXPECT_EQ(me().charFocus.lock(), bo) << "another row refocuses";
  // The first tap only changes the focus and must send no move.
  EXPECT_TRUE(moves().empty());
  renderer_->clear({0, 0, 0, 255});
  paint();
  EXPECT_TRUE(near(px(left + 1, rowY + 2), 0x804000, 3)) << "the focused row";
  tap(left + 2, rowY + 2);
  EXPECT_FALSE(moves().empty()) << "the focused row teleports";
  EXPECT_EQ(me().charFocus.lock(), bo);
}

TEST_F(ListCharsTest, DraggingTheTrackEdgesShowsTheFirstOrTheLastRows) {
  for (int i = 0; i < 10; ++i) add("p" + std::to_string(i), 10 + i);
  // Nothing is painted in this test, so the list's top is set by hand before the buttons and the
  // track are worked out from it.
  ListCharsInMap::y = kTop;
  ListCharsInMap::Update();
  const auto up = ListCharsInMap::getButtonUp();
  const int T = ListCharsInMap::getScrollBar().trackHeight;
  struct Case {
    int py, offset;
  };
  // Ten rows with six visible allow offsets 0 to 4. The offset carries over between cases, so the
  // last one starts from 0 and has to reach 4 by the drag.
  for (const Case k : {Case{up.y, 4}, Case{up.y + T, 0}, Case{up.y + T / 2, 4}}) {
    GameCanvas::isTouch = true;
    GameCanvas::pointerPressed(up.x + 4, up.y + 20);
    GameCanvas::pointerDragged(up.x + 4, k.py);
    GameCanvas::isPointerMove = true;
    ListCharsInMap::updateTouch();
    EXPECT_EQ(ListCharsInMap::offset, k.offset) << "pointer at " << k.py;
    // Ends this drag, so that the next case begins with a fresh press.
    GameCanvas::clearAllPointerEvent();
  }
}

}  // namespace
