#include <gtest/gtest.h>

#include <memory>

#include "client/world/Arrowpaint.h"
#include "client/world/Mob.h"
#include "tests/client/world/WorldFixture.h"

namespace world {
namespace {

class Arrows : public ::testing::Test {
 protected:
  void SetUp() override {
    resetWorld();
    shooter = std::make_shared<Char>();
    mob = std::make_shared<Mob>();
    mob->x = 100;
    mob->y = 80;
    mob->w = 0;  // a point target
    mob->h = 0;
    shooter->mobFocus = mob;
    arrow = std::make_shared<Arrowpaint>();
    arrow->charBelong = shooter;
    arrow->life = 50;
    shooter->arr = arrow;
  }
  void TearDown() override { resetWorld(); }

  bool flying() const { return shooter->arr == arrow; }

  std::shared_ptr<Char> shooter;
  std::shared_ptr<Mob> mob;
  std::shared_ptr<Arrowpaint> arrow;
};

TEST_F(Arrows, ThreePixelsFromItsTargetTheArrowSnapsOnAndEnds) {
  // A monster without size: only the aim point itself counts as a hit.
  arrow->ax = 97;
  arrow->ay = 80;
  arrow->update();
  EXPECT_FALSE(flying());
  EXPECT_EQ(arrow->ax, 0);  // ended: position and speeds reset
  EXPECT_EQ(arrow->avx, 0);

  // Six pixels away it eases: (0 + 4 x 6) >> 3 = 3 px, remainder 24 & 15.
  shooter->arr = arrow;
  arrow->ax = 94;
  arrow->ay = 80;
  arrow->update();
  EXPECT_TRUE(flying());
  EXPECT_EQ(arrow->ax, 97);
  EXPECT_EQ(arrow->adx, 8);
  EXPECT_EQ(arrow->avx, 24);
  EXPECT_EQ(arrow->axTo, 100);
  EXPECT_EQ(arrow->ayTo, 80);
  arrow->update();  // now 3 px away: snaps and hits
  EXPECT_FALSE(flying());
}

TEST_F(Arrows, FarAwayTheArrowMovesASixteenthOfFourTimesTheDistance) {
  arrow->ax = 0;
  arrow->ay = 80 + 100;  // 100 + 100 px: summed distance 60 or more
  arrow->update();
  EXPECT_EQ(arrow->ax, 25);
  EXPECT_EQ(arrow->ay, 155);
  EXPECT_EQ(arrow->ady, (-400) & 15);
  EXPECT_TRUE(flying());
}

TEST_F(Arrows, TheArrowAimsAtAQuarterOfTheTargetsHeightAndHitsItsCentre) {
  mob->w = 40;
  mob->h = 40;  // aim (100, 70); centre part x 90..110, y 60..80
  arrow->ax = 89;
  arrow->ay = 50;
  arrow->update();  // summed distance 31: x 89 + (44 >> 3) = 94, y 50 + (80 >> 3) = 60
  EXPECT_FALSE(flying());

  // A character target: (cx, cy - ch / 4), part cw / 4 by ch / 4.
  auto target = std::make_shared<Char>();
  target->cx = 200;
  target->cy = 100;  // aim (200, 92), part 195..205 by 84..100
  shooter->mobFocus.reset();
  shooter->charFocus = target;
  shooter->arr = arrow;
  arrow->ax = 150;
  arrow->ay = 92;
  arrow->update();
  EXPECT_TRUE(flying());
  EXPECT_EQ(arrow->axTo, 200);
  EXPECT_EQ(arrow->ayTo, 92);
  while (flying() && arrow->life > 0) arrow->update();
  EXPECT_FALSE(flying());
  EXPECT_GT(arrow->life, 0);  // ended by the hit
}

TEST_F(Arrows, AnArrowEndsWhenItsShooterLosesTheTargetOrItsLifeRunsOut) {
  arrow->ax = 0;
  arrow->ay = 0;
  shooter->mobFocus.reset();
  arrow->update();
  EXPECT_FALSE(flying());

  shooter->mobFocus = mob;
  shooter->arr = arrow;
  arrow->life = 2;
  arrow->ax = -500;
  arrow->ay = 0;
  arrow->update();
  EXPECT_TRUE(flying());
  EXPECT_EQ(arrow->life, 1);
  arrow->update();
  EXPECT_FALSE(flying());  // still short of the target

  // A shooter that has gone: the arrow just ends.
  auto orphan = std::make_shared<Arrowpaint>();
  orphan->charBelong = std::make_shared<Char>();
  orphan->ax = 5;
  orphan->update();
  EXPECT_EQ(orphan->ax, 0);
}

TEST_F(Arrows, SixteenDirectionsFromTheAngle) {
  struct Case {
    int angle, index;
  };
  const Case cases[] = {{0, 0},   {14, 0},  {15, 1},  {36, 1},  {37, 2},   {90, 4},   {104, 4},
                        {105, 5}, {180, 8}, {194, 8}, {195, 9}, {270, 12}, {322, 15}, {344, 15},
                        {345, 0}, {359, 0}, {369, 0}, {370, 0}, {-5, 0}};
  for (const auto& c : cases) EXPECT_EQ(Arrowpaint::findDirIndexFromAngle(c.angle), c.index) << c.angle;
  EXPECT_EQ(Arrowpaint::FRAME[0], 0);
  EXPECT_EQ(Arrowpaint::FRAME[24], 0);
  EXPECT_EQ(Arrowpaint::TRANSFORM[4], 6);
}

}  // namespace
}  // namespace world
