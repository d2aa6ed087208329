// The lucky draw, tick by tick on a fake clock against the scripted server:
// choosing balls with tickets and money, the buttons, the steps from the
// circling balls to the result panel with the requests they send, and draws
// whose lists do not match.
#include "client/world/CrackBallScr.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "client/core/Main.h"
#include "client/net/Cmd.h"
#include "client/text/mResources.h"
#include "client/ui/Info.h"
#include "client/ui/InfoItem.h"
#include "client/world/Item.h"
#include "tests/client/net/MapFixture.h"
#include "tests/client/support/Pointer.h"
#include "tests/support/FakeClock.h"

namespace dispatch {
namespace {

using namespace CLIENT_NS;
using P = testsupport::PayloadWriter;

// Fake time per tick, so 50 ticks make one second; the tick counts in the tests below are
// durations.
constexpr int kTickMs = 20;
constexpr int kPrice = 1000;
constexpr int16_t kTicket = 3;  // an item template of the fixture

// Plays both sides of the draw: open and result send the server's messages, while tick and key run
// the client through the canvas update. Money starts at zero, so each test grants exactly what its
// balls may cost. The draw instance is dropped before and after, so no chosen balls or steps pass
// from one test to the next.
class LuckyDraw : public MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    CrackBallScr::instance.reset();
    GameScr::isPaintOther = false;
    me().xu = 0;
    me().luong = 0;
    pointer::reset();
  }
  void TearDown() override {
    CrackBallScr::instance.reset();
    pointer::reset();
    MapFixture::TearDown();
  }

  // The server opens a draw of these prizes.
  CrackBallScr& open(const std::vector<int16_t>& prizes, int typePrice = 0) {
    // Type 0 opens a draw: the number of prizes, their ids, the price type (0 for xu, 1 for
    // luong), the price of a ball and the ticket's item template.
    P p;
    p.i8(0).i8(static_cast<int>(prizes.size()));
    for (int16_t id : prizes) p.i16(id);
    p.i8(typePrice).i32(kPrice).i16(kTicket);
    send(Cmd::LUCKY_ROUND, p.bytes());
    EXPECT_TRUE(flush());
    EXPECT_EQ(GameCanvas::currentScreen, CrackBallScr::instance);
    // Empties the record of requests, so draws() later shows only what was sent after the opening.
    requests();
    return CrackBallScr::gI();
  }
  // The result of a draw.
  void result(const std::vector<int16_t>& won) {
    // Type 1 carries the result: a count and the ids won, which need not match the number of balls
    // chosen.
    P p;
    p.i8(1).i8(static_cast<int>(won.size()));
    for (int16_t id : won) p.i16(id);
    send(Cmd::LUCKY_ROUND, p.bytes());
    ASSERT_TRUE(flush());
  }
  static void tickets(int n) {
    auto item = std::make_shared<Item>();
    item->template_ = ItemTemplates::get(kTicket);
    item->quantity = n;
    // The empty first slot makes the ticket count cope with gaps in the bag. With n at 0 the item
    // is still there, with quantity 0.
    me().arrItemBag = {nullptr, item};
  }
  void tick(int n = 1) {
    for (int i = 0; i < n; ++i) {
      // Time moves before the update, so the update already sees the new time.
      clock.advance(kTickMs);
      canvas().update();
    }
  }
  // Past the circling: the draw is at step 1.
  void start() {
    // One jump of 2000 ms and a single update end the circling, so it is ruled by the clock and
    // not by the number of ticks.
    clock.advance(2000);
    tick();
    ASSERT_EQ(CrackBallScr::gI().step, 1);
  }
  // A key of one tick.
  void key(CanvasKey::Index k) {
    GameCanvas::keyPressed[k] = true;
    tick();
  }
  // Balls 0 .. n-1 chosen by their keys, then left to land.
  void choose(int n) {
    // Works for the first seven balls only, as the later ones have no key. The 60 ticks after the
    // last key give the balls 1200 ms to land.
    for (int i = 0; i < n; ++i) key(static_cast<CanvasKey::Index>(CanvasKey::NUM1 + i));
    tick(60);
  }
  // The draw requests sent since the last look.
  std::vector<Bytes> draws() {
    std::vector<Bytes> out;
    // requests() hands over everything sent so far, so other commands are dropped here and a
    // second call shows only newer draws.
    for (const auto& f : requests()) {
      if (f.command == Cmd::LUCKY_ROUND) out.push_back(f.payload);
    }
    return out;
  }
  static int chosen() {
    int n = 0;
    for (const auto& b : CrackBallScr::gI().listBall) n += b.chosen() ? 1 : 0;
    return n;
  }
  static bool infoShows(const std::string& text) {
    if (!GameScr::info1 || !GameScr::info1->info) return false;
    // A message may still wait in the queue or already be on show, so both places are searched.
    for (const auto& it : GameScr::info1->info->infoWaitToShow) {
      if (it && it->s == text) return true;
    }
    return GameScr::info1->info->info && GameScr::info1->info->info->s == text;
  }

  // Made with the fixture object, before SetUp runs, so the whole draw lives on fake time.
  testsupport::FakeClock clock;
};

TEST_F(LuckyDraw, OpeningLaysTheBallsOnTheRingAndMarksTheGameScreen) {
  me().cx = 200;
  me().cy = 300;
  const CrackBallScr& draw = open({100, 101, 102, 103, 104, 105, 106, 107, 108});
  EXPECT_TRUE(GameScr::isPaintOther);
  EXPECT_TRUE(GameScr::gI().isRongThanXuatHien);
  EXPECT_EQ(draw.yTo, 290);
  EXPECT_EQ(draw.rO, std::min(GameCanvas::hh / 3, 40) + 10);
  EXPECT_EQ(draw.yP, -draw.hP);
  EXPECT_EQ(draw.xP, GameCanvas::hw - 115);
  for (int k = 0; k < CrackBallScr::kDots; ++k) {
    const int dx = draw.xDot[static_cast<size_t>(k)] - draw.xO, dy = draw.yDot[static_cast<size_t>(k)] - draw.yO;
    // Cutting dx and dy to whole pixels can change each by almost 1, and the squared distance by
    // up to about 2.8 * rO. The limit of 4 * rO leaves a little room above that.
    EXPECT_NEAR(dx * dx + dy * dy, draw.rO * draw.rO, 4 * draw.rO) << "point " << k;  // both truncated
  }
  // Nine prizes: from the eighth on, 25 points a ball wrap round the ring.
  ASSERT_EQ(draw.listBall.size(), 9u);
  // Ball 7 is back at point 0, as 7 * 25 = 175, and ball 8 is at 25, so the last two share their
  // points with balls 0 and 1.
  for (size_t i = 0; i < 9; ++i) EXPECT_EQ(draw.listBall[i].count, static_cast<int>(i) * 25 % 175) << i;
  tick(200);  // the whole circling, several rounds
  for (const auto& b : draw.listBall) {
    ASSERT_GE(b.count, 0);
    ASSERT_LT(b.count, CrackBallScr::kDots);
  }
  EXPECT_EQ(draw.step, 1);
  ASSERT_FALSE(me().vMovePoints.size() == 0) << "the character walks to its place";
}

// Tickets pay first, then the price from the money; a ball is refused when
// neither covers it.
TEST_F(LuckyDraw, TicketsThenMoneyPayForTheChosenBalls) {
  struct Case {
    int tickets;
    int64_t xu;
    int gems;
    int typePrice;
    int wanted, taken;
  };
  // The first case uses both: three tickets and money for two more balls make five. The second is
  // one xu short of a ball. In the fifth the price is in gems, so even a hundred times the price
  // in xu buys nothing.
  const Case cases[] = {
      {3, 2 * kPrice, 0, 0, 5, 5}, {0, kPrice - 1, 0, 0, 1, 0}, {0, 2 * kPrice, 0, 0, 3, 2},
      {1, kPrice, 0, 0, 3, 2},     {0, 100 * kPrice, 0, 1, 1, 0}, {0, 0, 2 * kPrice, 1, 3, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tickets << " tickets, " << c.xu << " xu, " << c.gems << " gems, price type "
                                    << c.typePrice << ", " << c.wanted << " wanted");
    tickets(c.tickets);
    me().xu = c.xu;
    me().luong = c.gems;
    // A fresh message line for each case, so a refusal from an earlier one cannot be found again.
    GameScr::info1 = std::make_shared<InfoMe>();
    CrackBallScr& draw = open({1, 2, 3, 4, 5, 6}, c.typePrice);
    start();
    choose(c.wanted);
    EXPECT_EQ(chosen(), c.taken);
    // What the tickets do not cover is paid with money: 5 balls with 3 tickets leave 2 to pay.
    // More tickets than balls must not give a negative number.
    const int paid = std::max(0, c.taken - c.tickets);
    EXPECT_EQ(draw.checkTicket(), c.taken - paid);
    EXPECT_EQ(draw.checkNum(), paid);
    EXPECT_EQ(draw.cost, static_cast<int64_t>(paid) * kPrice);
    const std::string refusal =
        mResources::not_enough_money_1 + " " + (c.typePrice == 0 ? mResources::XU : mResources::LUONG);
    EXPECT_EQ(infoShows(refusal), c.taken < c.wanted);
    EXPECT_TRUE(draws().empty()) << "choosing sends nothing";
  }
}

TEST_F(LuckyDraw, CrackingFiveBallsWithThreeTicketsRequestsFive) {
  tickets(3);
  me().xu = 2 * kPrice;
  CrackBallScr& draw = open({1, 2, 3, 4, 5, 6});
  start();
  choose(5);
  EXPECT_EQ(draw.cost, 2 * kPrice);
  key(CanvasKey::LEFT_SOFT);
  EXPECT_EQ(draw.step, 1) << "the first press only highlights";
  EXPECT_EQ(draw.indexSkillSelect, CrackBallScr::BUTTON_CRACK);
  key(CanvasKey::LEFT_SOFT);
  EXPECT_EQ(draw.step, 2);
  // 99 ticks are 1980 ms, just under the shortest beam. The 60 that follow bring it to 3180 ms,
  // past the longest one, so the request must be out by then.
  tick(99);
  EXPECT_TRUE(draw.isTami);
  EXPECT_FALSE(draw.isSendSv) << "the beam runs 2 to 3 s";
  tick(60);
  EXPECT_TRUE(draw.isSendSv);
  // The request is type 0 with the number of balls. It does not say how many are paid with
  // tickets.
  EXPECT_EQ(draws(), (std::vector<Bytes>{P().i8(0).i8(5).bytes()}));
  tick(100);
  EXPECT_TRUE(draws().empty()) << "asked once";
}

TEST_F(LuckyDraw, TheCrackButtonWithoutAChosenBallDoesNothing) {
  me().xu = 10 * kPrice;
  CrackBallScr& draw = open({1, 2, 3});
  key(CanvasKey::LEFT_SOFT);
  key(CanvasKey::LEFT_SOFT);
  EXPECT_EQ(draw.step, 0) << "still circling";
  start();
  key(CanvasKey::LEFT_SOFT);
  key(CanvasKey::LEFT_SOFT);
  // Four seconds, longer than any beam, so a draw started by mistake would have sent its request
  // by now. Money is plentiful, which leaves the missing ball as the only reason.
  tick(200);
  EXPECT_EQ(draw.step, 1);
  EXPECT_FALSE(draw.isTami);
  EXPECT_TRUE(draws().empty());
}

TEST_F(LuckyDraw, TheStepsRunInOrderToTheResultPanelAndANewDraw) {
  me().xu = 10 * kPrice;
  me().cx = 470;
  CrackBallScr& draw = open({10, 11, 12, 13});
  std::vector<int> steps{draw.step};
  // Records a step only when it changes, so it has to run after each action that can move the draw
  // on; a step passed between two calls would be missing from the list.
  const auto note = [&] {
    if (steps.back() != draw.step) steps.push_back(draw.step);
  };
  start();
  note();
  choose(2);
  for (int i = 0; i < 2; ++i) {
    key(CanvasKey::LEFT_SOFT);
    note();
  }
  for (int i = 0; i < 200 && !draw.isSendSv; ++i) tick();
  ASSERT_TRUE(draw.isSendSv);
  EXPECT_EQ(draws(), (std::vector<Bytes>{P().i8(0).i8(2).bytes()}));
  result({21, 22});
  note();
  key(CanvasKey::LEFT_SOFT);  // the panel is not there yet
  note();
  EXPECT_TRUE(draws().empty());
  EXPECT_FALSE(draw.isTami);
  // Waits for the panel to slide down to its resting place, since the button for a new draw works
  // only once it is there.
  for (int i = 0; i < 100 && draw.yP != CrackBallScr::panelRestY(); ++i) {
    tick();
    note();
  }
  EXPECT_EQ(steps, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(draw.yP, GameCanvas::hh / 3);
  EXPECT_EQ(draw.listBall[0].idImg, 21);
  EXPECT_EQ(draw.listBall[1].idImg, 22);
  EXPECT_TRUE(draw.listBall[0].isSetImg && draw.listBall[1].isSetImg);
  EXPECT_FALSE(draw.listBall[2].isSetImg);
  tick(60);
  for (const auto& b : draw.listBall) EXPECT_FALSE(b.isPaint) << "every ball flew into the character";

  key(CanvasKey::LEFT_SOFT);  // still highlighted: one press asks for a new draw
  // Asking for a new draw sends type 0 alone, without a number of balls, unlike the request for
  // the result.
  EXPECT_EQ(draws(), (std::vector<Bytes>{P().i8(0).bytes()}));
  open({30, 31});
  // open reuses the same instance, so the old reference shows the reset: circling again, the panel
  // back above the screen and the old winnings gone.
  EXPECT_EQ(draw.step, 0);
  EXPECT_EQ(draw.yP, -draw.hP);
  EXPECT_TRUE(draw.idItem.empty());
}

TEST_F(LuckyDraw, AShortResultLeavesTheOtherChosenBallsUnrevealed) {
  me().xu = 10 * kPrice;
  CrackBallScr& draw = open({1, 2, 3, 4, 5});
  start();
  choose(4);
  key(CanvasKey::LEFT_SOFT);
  key(CanvasKey::LEFT_SOFT);
  for (int i = 0; i < 200 && !draw.isSendSv; ++i) tick();
  result({41, 42});
  tick(3);
  ASSERT_EQ(draw.step, 5);
  std::vector<int> shown;
  for (const auto& b : draw.listBall) {
    if (b.isSetImg) shown.push_back(b.idImg);
  }
  // The ids are given out to the chosen balls in order, so balls 0 and 1 become 41 and 42. Balls 2
  // and 3 were chosen too, but keep the ids 3 and 4 from the opening.
  EXPECT_EQ(shown, (std::vector<int>{41, 42}));
  EXPECT_EQ(draw.listBall[2].idImg, 3) << "not revealed";
  EXPECT_EQ(draw.listBall[3].idImg, 4);

  // A result longer than the choice reveals only the chosen balls.
  open({1, 2, 3});
  start();
  choose(1);
  key(CanvasKey::LEFT_SOFT);
  key(CanvasKey::LEFT_SOFT);
  // Sent right after the second press, without waiting for the beam to end and the request to go
  // out; the balls are revealed all the same.
  result({51, 52, 53});
  tick(3);
  EXPECT_EQ(draw.listBall[0].idImg, 51);
  EXPECT_FALSE(draw.listBall[1].isSetImg);
  EXPECT_FALSE(draw.listBall[2].isSetImg);
}

// Keys 1 to 7 choose the first seven balls; the desktop's arrows, which
// press their keypad twins 2, 4, 6 and 8, choose none; any ball can be
// touched.
TEST_F(LuckyDraw, KeysAndTouchesChooseBalls) {
  Main::isPC = true;
  me().xu = 100 * kPrice;
  CrackBallScr& draw = open({1, 2, 3, 4, 5, 6, 7, 8, 9});
  start();
  for (int code : {-1, -2, -3, -4, int{'j'}}) {  // up, down, left, right, fire
    // Goes through the key mapping, unlike key(), because an arrow and its keypad twin can only be
    // told apart from the original key code.
    GameCanvas::mapKeyPress(code);
    tick();
    GameCanvas::mapKeyRelease(code);
  }
  EXPECT_EQ(chosen(), 0);
  GameCanvas::mapKeyPress('2');
  tick();
  GameCanvas::mapKeyRelease('2');
  EXPECT_TRUE(draw.listBall[1].chosen());
  EXPECT_EQ(draw.indexSelect, 1);
  GameCanvas::mapKeyPress('9');
  tick();
  EXPECT_FALSE(draw.listBall[8].chosen()) << "no key for the ninth ball";

  const BallInfo& ninth = draw.listBall[8];
  // Balls are placed in map coordinates and touches in screen coordinates, so the camera is
  // subtracted.
  const int x = ninth.x - GameScr::cmx, y = ninth.y - GameScr::cmy;
  pointer::press(x, y);
  pointer::release(x, y);
  tick();
  EXPECT_TRUE(draw.listBall[8].chosen());
  EXPECT_EQ(chosen(), 2);
}

TEST_F(LuckyDraw, TheLeaveButtonReturnsToTheGameScreen) {
  const CrackBallScr& draw = open({1, 2});
  const int x = CrackBallScr::xSkill[1] + 5, y = CrackBallScr::ySkill + 5;
  // As with the other button, the first touch only highlights and the second acts. The check at
  // the top of the second round shows that the draw is still open after one touch.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(GameCanvas::currentScreen, CrackBallScr::instance);
    pointer::press(x, y);
    pointer::release(x, y);
    tick();
  }
  EXPECT_EQ(draw.indexSkillSelect, CrackBallScr::BUTTON_LEAVE);
  EXPECT_EQ(GameCanvas::currentScreen, GameScr::instance);
  EXPECT_FALSE(GameScr::gI().isRongThanXuatHien);
  EXPECT_TRUE(GameScr::isPaintOther);
}

}  // namespace
}  // namespace dispatch
