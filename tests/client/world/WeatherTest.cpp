#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "client/world/BackgroudEffect.h"
#include "client/world/BgItem.h"
#include "client/world/FireWorkEff.h"
#include "tests/client/world/WorldFixture.h"

namespace world {
namespace {

constexpr uint32_t kRed = 0xffff0000u;
constexpr uint32_t kBlue = 0xff0000ffu;

std::shared_ptr<Image> picture(int w, int h, uint32_t colour, uint32_t firstColumn) {
  std::vector<uint32_t> argb(static_cast<size_t>(w * h), colour);
  for (int y = 0; y < h; ++y) argb[static_cast<size_t>(y * w)] = firstColumn;
  return Image::createImage(w, h, argb);
}

class Weather : public WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    reset();
  }
  void TearDown() override {
    reset();
    WorldFixture::TearDown();
  }
  static void reset() {
    BackgroudEffect::clearEffects();
    BackgroudEffect::clearImage();
    BackgroudEffect::yfog = 0;
    FireWorkEff::clear();
    BgItem::clearHashTable();
    TileMap::vCurrItem.removeAllElements();
  }
  void clear() { renderer_->clear({0, 0, 0, 255}); }
};

TEST_F(Weather, FogIsTiledAlongTheFogLineBehindTheWorldAndDrifts) {
  BackgroudEffect::imgFog = picture(10, 4, kRed, kBlue);
  BackgroudEffect::yfog = 40;
  BackgroudEffect::addEffect(BackgroudEffect::FOG);
  BackgroudEffect::addEffect(BackgroudEffect::FOG);
  EXPECT_TRUE(BackgroudEffect::isFog);
  ASSERT_EQ(BackgroudEffect::vBgEffect.size(), 1);

  // Fog belongs behind the world only.
  BackgroudEffect::paintBehindTileAll(g);
  BackgroudEffect::paintFrontAll(g);
  BackgroudEffect::paintFarAll(g);
  EXPECT_EQ(paintedCount(), 0);

  const auto& fog = *BackgroudEffect::vBgEffect.elementAt(0);
  struct Case {
    int updates, cmx;
  };
  for (const auto& c : {Case{0, 0}, Case{7, 0}, Case{7, 13}, Case{40, -6}}) {
    for (int i = 0; i < c.updates; ++i) BackgroudEffect::updateEff();
    GameScr::cmx = c.cmx;
    clear();
    g.translate(-c.cmx, 0);
    BackgroudEffect::paintBackAll(g);
    g.translate(c.cmx, 0);
    // The whole width of the view, four rows from the fog line.
    EXPECT_EQ(paintedCount(), width() * 4) << fog.fogShift();
    EXPECT_EQ(px(0, 39), 0xff000000u);
    EXPECT_NE(px(0, 40), 0xff000000u);
    EXPECT_EQ(px(0, 44), 0xff000000u);
    // A seam (the picture's first column) wherever the drift puts one.
    const int seam = ((fog.fogShift() - c.cmx) % 10 + 10) % 10;
    EXPECT_EQ(px(seam, 41), kBlue) << fog.fogShift();
    EXPECT_EQ(px(seam + 1, 41), kRed);
  }
  EXPECT_GT(fog.fogShift(), 0);

  // Fog switched off, or no picture: nothing.
  BackgroudEffect::isFog = false;
  clear();
  BackgroudEffect::paintBackAll(g);
  EXPECT_EQ(paintedCount(), 0);
  BackgroudEffect::isFog = true;
  BackgroudEffect::clearImage();
  EXPECT_FALSE(BackgroudEffect::imgFog);
  BackgroudEffect::paintBackAll(g);  // tries the missing picture once
  EXPECT_EQ(paintedCount(), 0);

  BackgroudEffect::clearEffects();
  EXPECT_FALSE(BackgroudEffect::isFog);
  EXPECT_EQ(BackgroudEffect::vBgEffect.size(), 0);
}

TEST_F(Weather, CloudsDriftLeftBehindTheTilesAndComeBackFromTheRight) {
  TileMap::pxw = 200;
  TileMap::pxh = 120;
  BackgroudEffect::imgCloud1 = picture(8, 4, kRed, kRed);
  BackgroudEffect::addEffect(BackgroudEffect::CLOUD);
  EXPECT_FALSE(BackgroudEffect::isFog);
  const auto& e = *BackgroudEffect::vBgEffect.elementAt(0);
  ASSERT_EQ(e.clouds().size(), static_cast<size_t>(BackgroudEffect::kClouds));
  for (const auto& c : e.clouds()) {
    EXPECT_GE(c.x, 0);
    EXPECT_LT(c.x, 200);
    EXPECT_GE(c.y, 0);
    EXPECT_LT(c.y, 40);
  }

  // One pixel left every fourth tick.
  const auto before = e.clouds();
  for (int i = 0; i < 4; ++i) BackgroudEffect::updateEff();
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(e.clouds()[i].x, before[i].x - 1);

  // A cloud that has left on the left comes back at the map's right edge.
  bool wrapped = false;
  for (int i = 0; i < 4 * 220; ++i) {
    auto last = e.clouds();
    BackgroudEffect::updateEff();
    for (size_t k = 0; k < last.size(); ++k) {
      EXPECT_GE(e.clouds()[k].x, -8);
      if (e.clouds()[k].x > last[k].x) {
        EXPECT_EQ(e.clouds()[k].x, 200);
        wrapped = true;
      }
    }
  }
  EXPECT_TRUE(wrapped);

  // Painted behind the tiles only, in map coordinates.
  BackgroudEffect::paintBackAll(g);
  BackgroudEffect::paintFrontAll(g);
  BackgroudEffect::paintFarAll(g);
  EXPECT_EQ(paintedCount(), 0);
  g.translate(-50, 0);
  BackgroudEffect::paintBehindTileAll(g);
  g.translate(50, 0);
  int expected = 0;
  for (const auto& c : e.clouds()) expected += c.x + 8 > 50 && c.x < 50 + width();
  EXPECT_EQ(paintedCount() > 0, expected > 0);
}

TEST_F(Weather, RainFallsInFrontOfTheWorldAndFarBehindIt) {
  for (int id : {BackgroudEffect::RAIN, 1, 7}) {
    BackgroudEffect::clearEffects();
    BackgroudEffect::addEffect(id);
    const auto& e = *BackgroudEffect::vBgEffect.elementAt(0);
    EXPECT_EQ(e.nearParticles().size(), static_cast<size_t>(BackgroudEffect::kParticles));
    EXPECT_EQ(e.farParticles().size(), static_cast<size_t>(BackgroudEffect::kFarParticles));
    for (int i = 0; i < 30; ++i) BackgroudEffect::updateEff();
    for (const auto* list : {&e.nearParticles(), &e.farParticles()}) {
      for (const auto& p : *list) {
        EXPECT_LE(p.y, GameCanvas::h) << id;
        EXPECT_GE(p.x, -10) << id;
      }
    }
    // Far drops fall slower than near ones.
    int nearSpeed = 0, farSpeed = 0;
    for (const auto& p : e.nearParticles()) nearSpeed = std::max(nearSpeed, p.vy);
    for (const auto& p : e.farParticles()) farSpeed = std::max(farSpeed, p.vy);
    EXPECT_LT(farSpeed, nearSpeed) << id;

    // Near ones follow the camera of the world, far ones the view.
    GameScr::cmx = 1000;
    GameScr::cmy = 0;
    clear();
    BackgroudEffect::paintFrontAll(g);
    EXPECT_EQ(paintedCount(), 0) << id;
    BackgroudEffect::paintFarAll(g);
    EXPECT_GT(paintedCount(), 0) << id;
    clear();
    g.translate(-1000, 0);
    BackgroudEffect::paintFrontAll(g);
    g.translate(1000, 0);
    EXPECT_GT(paintedCount(), 0) << id;
    // Drops and flakes draw no fog and no clouds.
    clear();
    BackgroudEffect::paintBehindTileAll(g);
    BackgroudEffect::paintBackAll(g);
    EXPECT_EQ(paintedCount(), 0) << id;
  }
}

TEST_F(Weather, FireworksRiseBurstIntoSparksAndFade) {
  FireWorkEff::update();
  ASSERT_EQ(FireWorkEff::rockets.size(), 1u);
  const auto rocket = FireWorkEff::rockets[0];
  EXPECT_LT(rocket.y, GameCanvas::h * 8);
  EXPECT_LT(rocket.vy, 0);
  EXPECT_GE(rocket.x, GameCanvas::w / 6 * 8);

  // It rises until its fuse burns out, then bursts into a ring.
  int ticks = 1, lastY = rocket.y;
  while (!FireWorkEff::rockets.empty() && ticks < 100) {
    FireWorkEff::update();
    ++ticks;
    if (FireWorkEff::rockets.empty()) break;
    EXPECT_LT(FireWorkEff::rockets[0].y, lastY);
    lastY = FireWorkEff::rockets[0].y;
  }
  EXPECT_LE(ticks, 26);
  ASSERT_GE(FireWorkEff::sparks.size(), static_cast<size_t>(FireWorkEff::kSparks));
  int left = 0, right = 0;
  for (const auto& s : FireWorkEff::sparks) {
    left += s.vx < 0;
    right += s.vx > 0;
  }
  EXPECT_GT(left, 0);
  EXPECT_GT(right, 0);

  // Never more than three rockets; every spark fades.
  for (int i = 0; i < 400; ++i) {
    FireWorkEff::update();
    EXPECT_LE(FireWorkEff::rockets.size(), static_cast<size_t>(FireWorkEff::kMaxRockets));
    for (const auto& s : FireWorkEff::sparks) EXPECT_GT(s.life, 0);
  }
  // Rockets may be off the view and fading sparks blink: a few frames are looked at.
  int painted = 0;
  for (int i = 0; i < 40 && painted == 0; ++i) {
    FireWorkEff::update();
    clear();
    FireWorkEff::paint(g);
    painted = paintedCount();
  }
  EXPECT_GT(painted, 0);

  FireWorkEff::clear();
  EXPECT_TRUE(FireWorkEff::rockets.empty() && FireWorkEff::sparks.empty());
  clear();
  FireWorkEff::paint(g);
  EXPECT_EQ(paintedCount(), 0);
}

TEST_F(Weather, ABackgroundItemIsDrawnAtItsPlaceMovedByItsOffset) {
  BgItem::imgNew.put("5", picture(4, 4, kRed, kRed));
  struct Case {
    int x, y, dx, dy, cmx;
    int redX, redY;  // a pixel of the picture in the window, -1 for none
  };
  const Case cases[] = {
      {10, 10, 3, -2, 0, 13, 8},     // offset
      {10, 10, 0, 0, 0, 10, 10},     // none
      {-3, 10, 0, 0, 0, 0, 10},      // reaches in from the left
      {95, 10, 0, 0, 0, 95, 10},     // last column of the view
      {200, 10, -2, 0, 150, 48, 10},  // camera moved
      {96, 10, 0, 0, 0, -1, -1},     // just right of the view
      {-4, 10, 0, 0, 0, -1, -1},     // just left of it
  };
  for (const auto& c : cases) {
    auto item = std::make_shared<BgItem>();
    item->idImage = 5;
    item->layer = 2;
    item->x = c.x;
    item->y = c.y;
    item->dx = c.dx;
    item->dy = c.dy;
    TileMap::vCurrItem.removeAllElements();
    TileMap::vCurrItem.addElement(item);
    GameScr::cmx = c.cmx;
    clear();
    g.translate(-c.cmx, 0);
    BgItem::paintLayers(g, 2, 2);
    BgItem::paintLayers(g, 3, 9);  // not its layer
    g.translate(c.cmx, 0);
    if (c.redX < 0) {
      EXPECT_EQ(paintedCount(), 0) << c.x;
    } else {
      EXPECT_EQ(px(c.redX, c.redY), kRed) << c.x;
      EXPECT_GT(paintedCount(), 0) << c.x;
    }
  }
}

}  // namespace
}  // namespace world
