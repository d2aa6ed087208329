// The zone list, the clan tab and the map transfer on the client's main
// road, run headless against the scripted world at zoom 1: the client logged
// in, the world's answers open the pages, and a row's request leaves only
// once the panel has slid out.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/net/Cmd.h"
#include "client/ui/ClanMessage.h"
#include "client/ui/panel/Panel.h"
#include "client/world/Char.h"
#include "client/world/Clan.h"
#include "client/world/GameScr.h"
#include "tests/client/world/ZoomOneFixture.h"
#include "tests/support/Colour.h"
#include "tests/support/GameWorld.h"
#include "tests/support/LogCapture.h"

namespace {
using namespace CLIENT_NS;
using testsupport::near;
using P = testsupport::PayloadWriter;

// The list starts at y 80; its rows are 24 high.
constexpr int kListY = 80;
// Tests find row i at y 80 + i * 24 minus the list's scroll offset, so with no scroll row 1 covers
// y 104 to 127 and its middle is y 116.
constexpr int kRowH = 24;

class SocialRoad : public road::ZoomOneFixture {
 protected:
  // The clan messages live in a static list that outlasts the test, so they are emptied here or
  // the next test's clan tab would count them as its own rows.
  void TearDown() override {
    ClanMessage::vMessage.removeAllElements();
    ZoomOneFixture::TearDown();
  }
  // The pixel positions in these tests hold at zoom 1 only, which is why the zoom is asserted
  // here. A fatal failure inside enter() ends just enter(), so each test asks HasFatalFailure()
  // after calling it.
  void enter(testsupport::World w = testsupport::World::sample()) {
    enterWorld(std::move(w));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(mGraphics::zoomLevel, 1);
  }
  static Panel& panel() { return *GameCanvas::panel; }
  // Drops the top byte, so that a pixel compares with a plain 0xRRGGBB value.
  uint32_t at(int x, int y) { return pixel(x, y) & 0xFFFFFF; }
  // Ticks until the panel has slid out; whether cmd left before that.
  bool sentBeforeClosed(int8_t command) {
    // The panel is looked at again after the frame, because a request leaving in the very frame
    // that closes it is on time. The result is also false when the panel is still open after 200
    // frames, so the zone test asserts isShow separately.
    for (int i = 0; i < 200 && panel().isShow; ++i) {
      frame();
      if (panel().isShow && !sent(command).empty()) return true;
    }
    return false;
  }
};

// Usable only inside the fixture's tests, since it calls at(). The position is printed before
// std::hex takes effect, so it stays decimal while the colour is hexadecimal.
#define EXPECT_PIXEL(x, y, rgb) \
  EXPECT_TRUE(near(at(x, y), rgb, kBlend)) << "at (" << (x) << ", " << (y) << "): " << std::hex << at(x, y)

TEST_F(SocialRoad, TheZoneListOpensItsPageAndATapChangesToThatZoneOnceThePanelSlidOut) {
  auto w = testsupport::World::sample();
  // The zone numbers 5, 9 and 2 differ from their places 0, 1 and 2, so a request carrying the
  // place would be noticed. The second value picks the cell's colour: 0 green, 2 red, 1 yellow in
  // the pixel checks below.
  w.zones = {{5, 0, 3, 10, "", "", 0, 0}, {9, 2, 10, 10, "Ace", "Bee", 1, 2}, {2, 1, 6, 10, "", "", 0, 0}};
  enter(std::move(w));
  ASSERT_FALSE(HasFatalFailure());
  // The tool tab (the last of five), its zone row (the sixth with a
  // disciple, else the fifth).
  openPanelTab(4);
  ASSERT_FALSE(HasFatalFailure());
  const int zoneRow = me().havePet ? 5 : 4;
  // Without a disciple the tap lands at y 80 + 4 * 24 + 12 = 188, with one at 212, each less the
  // scroll offset.
  tap(120, kListY + zoneRow * kRowH + kRowH / 2 - panel().cmy);
  const auto ask = nextSent(Cmd::OPEN_UI_ZONE, 0);
  ASSERT_TRUE(ask) << "the zone row asks for no list";
  EXPECT_TRUE(ask->payload.empty());
  ASSERT_TRUE(run([] { return panel().isShow && panel().type == Panel::TYPE_ZONE; }, 100)) << "no zone page";
  EXPECT_EQ(GameScr::gI().zones, (std::vector<int>{5, 9, 2}));
  EXPECT_EQ(panel().currentListLength, 3);
  frames(25);

  // Each zone's cell in its fullness colour, the text area beside it.
  EXPECT_PIXEL(10, kListY + 2, 0x00AA00);
  EXPECT_PIXEL(10, kListY + kRowH + 2, 0xD80000);
  EXPECT_PIXEL(10, kListY + 2 * kRowH + 2, 0xE0F812);
  EXPECT_PIXEL(150, kListY + 2 * kRowH + 20, kRow);

  // sentBeforeClosed() looks at everything sent so far, so an earlier zone request would make it
  // report true wrongly.
  ASSERT_TRUE(sent(Cmd::CHANGE_ZONE).empty());
  tap(120, kListY + kRowH + 12);
  EXPECT_FALSE(sentBeforeClosed(Cmd::CHANGE_ZONE)) << "the request waits for the slide-out";
  ASSERT_FALSE(panel().isShow);
  const auto change = nextSent(Cmd::CHANGE_ZONE, 0);
  ASSERT_TRUE(change);
  EXPECT_EQ(change->payload, P().i8(9).bytes()) << "the row's zone number, not its place";
}

TEST_F(SocialRoad, ClanInfoWithTwoMembersAndAMessageShowsTheClanTab) {
  enter();
  ASSERT_FALSE(HasFatalFailure());
  P w;
  w.i32(77).utf("Dragons").utf("Fly high").i8(3).utf("5000").utf("tester").i8(2).i8(10).i8(0);
  w.i32(100).i8(2).i8(2);
  // Each pass writes one member record, and the clan message follows after the last. The reader
  // takes the fields in order, so one added or dropped here shifts all that comes behind it.
  for (const auto& [id, name, role] : {std::tuple{1, "tester", 0}, std::tuple{2, "Kim", 2}}) {
    w.i32(id).i16(0).i16(1).i16(2).i16(3).utf(name).i8(role).utf("1000").i32(0).i32(0).i32(0).i32(0);
  }
  w.i8(1).i8(0).i32(900).i32(2).utf("Kim").i8(2).i32(0).utf("hello clan").i8(0);
  world->send(Cmd::CLAN_INFO, w.bytes());
  ASSERT_TRUE(run([] { return me().clan != nullptr; }, 100));
  EXPECT_EQ(me().clan->name, "Dragons");

  openPanelTab(3);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(panel().isTabClans());
  frames(3);
  const Panel& p = panel();
  EXPECT_EQ(p.currentListLength, 2) << "the option row and the message";
  EXPECT_EQ(p.myMember.size(), 2);
  // The option row: one cell per option; the message row under it.
  const int optionW = p.wScroll / static_cast<int>(p.clansOption.size());
  // The last pixel column of an option cell is its gap. If a cell were 53 wide, x 52 would be the
  // gap and x 55 would lie inside the second cell.
  EXPECT_PIXEL(p.xScroll + optionW + 2, kListY + 20, kRow);
  EXPECT_FALSE(near(at(p.xScroll + optionW - 1, kListY + 12), kRow, kBlend)) << "the gap between options";
  EXPECT_PIXEL(p.xScroll + p.wScroll - 30, kListY + kRowH + 20, kRow);
  // Counts the pixels on one line through the message row that are not row coloured. More than 3
  // of the 57 prove that text is drawn without tying the test to a font.
  int ink = 0;
  for (int x = p.xScroll + 3; x < p.xScroll + 60; ++x) ink += near(at(x, kListY + kRowH + 5), kRow, kBlend) ? 0 : 1;
  EXPECT_GT(ink, 3) << "the sender's name";
}

TEST_F(SocialRoad, ATruncatedClanInfoIsLoggedAndTheNextMessageApplies) {
  enter();
  ASSERT_FALSE(HasFatalFailure());
  testsupport::LogCapture log;
  // The payload announces far more records than it carries, so reading runs past its end.
  world->send(Cmd::CLAN_INFO, P().i32(78).utf("X").utf("").i8(0).utf("").utf("").i8(200).i8(200).i8(0).i32(0).i8(0)
                                  .i8(200).bytes());
  // Sent directly behind the broken message: ID 79 shows that the failure did not stop the
  // handling of what follows.
  world->send(Cmd::CLAN_INFO, P().i32(79).utf("Next").utf("").i8(0).utf("").utf("").i8(0).i8(10).i8(2).i32(0).i8(1)
                                  .i8(0).i8(0).bytes());
  ASSERT_TRUE(run([] { return me().clan != nullptr; }, 100));
  EXPECT_EQ(me().clan->ID, 79);
  EXPECT_TRUE(log.contains("(command -53)"));
}

TEST_F(SocialRoad, TheMapTransferListOpensItsPageAndARowIsSentOnceThePanelSlidOut) {
  enter();
  ASSERT_FALSE(HasFatalFailure());
  world->send(Cmd::MAP_TRASPORT, P().i8(2).utf("Village").utf("Earth").utf("Desert").utf("Sylva").bytes());
  ASSERT_TRUE(run([] { return panel().isShow && panel().type == Panel::TYPE_MAPTRANS; }, 100));
  // The payload holds a count and then two texts per map, of which mapNames keeps the first.
  EXPECT_EQ(panel().mapNames, (std::vector<std::string>{"Village", "Desert"}));
  frames(25);
  EXPECT_PIXEL(150, kListY + kRowH + 20, kRow);
  tap(120, kListY + kRowH + 12);
  EXPECT_FALSE(sentBeforeClosed(Cmd::MAP_TRASPORT));
  const auto choice = nextSent(Cmd::MAP_TRASPORT, 0);
  ASSERT_TRUE(choice);
  // Unlike the zone page, this one sends the place in the list: the tap at y 116 hits row 1,
  // "Desert".
  EXPECT_EQ(choice->payload, P().i8(1).bytes()) << "the row index";
}

}  // namespace
