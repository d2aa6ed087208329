/*
 * Checks how the painters of an on-screen list are stacked, removed and protected from changes
 * during a pass. A painter is given the y where it starts and returns the height it takes; the
 * next one starts five below that. The list and the last y are static, so the fixtures clear them
 * around each test. One group of tests records the y values handed out, the other reads back drawn
 * pixels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/ui/mGraphics.h"
#include "mod/foundation/UIReportersManager.h"
#include "platform/GameError.h"
#include "tests/client/world/FrameCapture.h"
#include "tests/support/LogCapture.h"

namespace {
using namespace CLIENT_NS;

// The painters are plain functions with no state of their own, so they note the y they were given
// in this shared list, which has to be emptied before each pass.
std::vector<int> starts;
int returns30(int y, mGraphics&) {
  starts.push_back(y);
  return 30;
}
int returns40(int y, mGraphics&) {
  starts.push_back(y);
  return 40;
}
int returns20(int y, mGraphics&) {
  starts.push_back(y);
  return 20;
}
int returns0(int y, mGraphics&) {
  starts.push_back(y);
  return 0;
}
int fails(int y, mGraphics&) {
  // The y is noted before the throw, so a failed painter still shows up in the record.
  starts.push_back(y);
  throw GameError("no data");
}
int addsAPainter(int y, mGraphics&) {
  starts.push_back(y);
  UIReportersManager::AddReporter(returns20);
  return 10;
}
int removesItself(int y, mGraphics&) {
  starts.push_back(y);
  UIReportersManager::RemoveReporter(removesItself);
  return 10;
}
// Bars 20 wide and 10 high at the y they are given.
int redBar(int y, mGraphics& g) {
  g.setColor(0xFF0000);
  g.fillRect(0, y, 20, 10);
  // The bar is 10 high but claims 30, which shows that the room comes from the returned value and
  // not from what was drawn.
  return 30;
}
int greenBar(int y, mGraphics& g) {
  g.setColor(0x00FF00);
  g.fillRect(0, y, 20, 10);
  return 10;
}

class UIReportersManagerTest : public testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }
  static void reset() {
    UIReportersManager::ClearReporters();
    UIReportersManager::lastYOccupied = UIReportersManager::MinY;
    starts.clear();
  }
  mGraphics g;
};

TEST_F(UIReportersManagerTest, PaintersStackDownFromFiftyWithAGapOfFive) {
  using P = Reporter::Paint;
  const struct {
    const char* name;
    std::vector<P> painters;
    std::vector<int> starts;
    // The final y includes the gap after the last painter: 50 + 30 + 5 = 85, then 85 + 40 + 5 =
    // 130. A painter that returns 0 still costs the gap, so two of them end at 60, while one that
    // throws costs nothing.
    int last;
  } cases[] = {
      {"none", {}, {}, 50},
      {"one of 30", {returns30}, {50}, 85},
      {"30 and 40", {returns30, returns40}, {50, 85}, 130},
      {"a failing one takes no room", {fails, returns20}, {50, 50}, 75},
      {"two switched off", {returns0, returns0}, {50, 55}, 60},
      {"one listed twice", {returns30, returns30}, {50, 85}, 120},
  };
  testsupport::LogCapture log;
  for (const auto& c : cases) {
    reset();
    for (P p : c.painters) UIReportersManager::AddReporter(p);
    UIReportersManager::handlePaintGameScr(g);
    EXPECT_EQ(starts, c.starts) << c.name;
    EXPECT_EQ(UIReportersManager::lastYOccupied, c.last) << c.name;
  }
  // A painter's GameError is logged and the pass goes on with the next one.
  EXPECT_TRUE(log.contains("Loi UIReporter: no data"));
}

TEST_F(UIReportersManagerTest, RemoveTakesTheFirstEqualPainterOnly) {
  int owner = 0;
  UIReportersManager::AddReporter(returns30);
  UIReportersManager::AddReporter(returns40);
  UIReportersManager::AddReporter(returns30);
  // Records a negative y, so it would stand out in the result if its removal had failed.
  UIReportersManager::AddReporter(Reporter([](int y, mGraphics&) { return starts.push_back(-y), 1; }, &owner));
  UIReportersManager::RemoveReporter(returns30);
  UIReportersManager::RemoveReporter(returns20);  // not listed: nothing
  // The function differs from the one added, but the owner is the same, and that is enough to find
  // and remove the entry.
  UIReportersManager::RemoveReporter(Reporter([](int, mGraphics&) { return 0; }, &owner));
  UIReportersManager::handlePaintGameScr(g);
  EXPECT_EQ(starts, (std::vector<int>{50, 95})) << "returns40, then the second returns30";
}

TEST_F(UIReportersManagerTest, AListChangedDuringThePassEndsItWithAnError) {
  for (Reporter::Paint changer : {addsAPainter, removesItself}) {
    reset();
    // A value that no pass here would produce: finding it unchanged proves that an aborted pass
    // does not store its y.
    UIReportersManager::lastYOccupied = 77;
    UIReportersManager::AddReporter(changer);
    UIReportersManager::AddReporter(returns30);
    EXPECT_THROW(UIReportersManager::handlePaintGameScr(g), GameError);
    EXPECT_EQ(starts, std::vector<int>{50}) << "no painter runs after the change";
    EXPECT_EQ(UIReportersManager::lastYOccupied, 77);
  }
}

class ReporterPixelsTest : public world::FrameCapture, public testing::Test {
 protected:
  void SetUp() override {
    openFrame(200, 200);
    // Opaque black makes an untouched pixel read as exactly 0, while drawn pixels are compared
    // with a tolerance.
    renderer_->clear({0, 0, 0, 255});
    UIReportersManager::ClearReporters();
  }
  void TearDown() override {
    UIReportersManager::ClearReporters();
    UIReportersManager::lastYOccupied = UIReportersManager::MinY;
  }
};

TEST_F(ReporterPixelsTest, EachBarIsDrawnWhereItsPainterStarts) {
  UIReportersManager::AddReporter(redBar);
  UIReportersManager::AddReporter(greenBar);
  UIReportersManager::handlePaintGameScr(g);
  // Rows 49, 60, 84 and 95 lie just outside the two bars, so a bar shifted or stretched by a
  // single row fails. The green one starts at 50 + 30 + 5 = 85.
  EXPECT_EQ(px(10, 49), 0x000000u);
  EXPECT_TRUE(world::near(px(10, 50), 0xFF0000));
  EXPECT_TRUE(world::near(px(10, 59), 0xFF0000));
  EXPECT_EQ(px(10, 60), 0x000000u);
  EXPECT_EQ(px(10, 84), 0x000000u);
  EXPECT_TRUE(world::near(px(10, 85), 0x00FF00));
  EXPECT_TRUE(world::near(px(10, 94), 0x00FF00));
  EXPECT_EQ(px(10, 95), 0x000000u);
  EXPECT_EQ(UIReportersManager::lastYOccupied, 100);
}

}  // namespace
