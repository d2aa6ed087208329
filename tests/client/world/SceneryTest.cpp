#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "client/core/Rms.h"
#include "client/ui/EngineColor.h"
#include "client/world/BackgroudEffect.h"
#include "client/world/FireWorkEff.h"
#include "client/world/StaticObj.h"
#include "tests/client/world/WorldFixture.h"
#include "tests/support/Pictures.h"

namespace world {
namespace {

// A picture of plain colour with its own top and bottom rows.
struct Pic {
  int w, h;
  uint32_t top, middle, bottom;
};

std::vector<uint8_t> png(const Pic& p) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, p.w, p.h, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < p.h; ++y) {
    const uint32_t c = y == 0 ? p.top : y == p.h - 1 ? p.bottom : p.middle;
    for (int x = 0; x < p.w; ++x) static_cast<uint32_t*>(s->pixels)[y * s->pitch / 4 + x] = 0xFF000000u | c;
  }
  const auto file = std::filesystem::path(std::getenv("TWINTAB_HOME")) / "scenery.png";
  testsupport::savePng(s, file);
  SDL_FreeSurface(s);
  auto bytes = platform::Resources::readFile(file);
  std::filesystem::remove(file);
  return bytes.value_or(std::vector<uint8_t>{});
}

class Scenery : public WorldFixture {
 protected:
  int width() const override { return 200; }
  int height() const override { return 150; }

  void SetUp() override {
    WorldFixture::SetUp();
    reset();
  }
  void TearDown() override {
    reset();
    WorldFixture::TearDown();
  }
  static void reset() {
    GameCanvas::typeBg = -1;
    GameCanvas::paintBG = false;
    GameCanvas::imgBG.clear();
    GameCanvas::tam.reset();
    GameCanvas::imgSun.reset();
    GameCanvas::imgSun2.reset();
    GameCanvas::skyColor = 0;
    GameCanvas::isBoltEff = GameCanvas::boltActive = false;
    GameCanvas::tBolt = 0;
    GameCanvas::lowGraphic = false;
    GameCanvas::currentScreen.reset();
    TileMap::lastBgID = -1;
    TileMap::lastType = TileMap::bgType = 0;
    TileMap::isMapDouble = false;
    GameScr::gW = GameScr::gH = GameScr::gH23 = 0;
    Char::isLoadingMap = false;
    BackgroudEffect::clearEffects();
    FireWorkEff::clear();
    if (GameScr::instance) GameScr::instance->isFireWorks = GameScr::instance->isRongThanXuatHien = false;
  }
  // The window colour a fill of rgb gives (channels divided by 256).
  static uint32_t drawn(int rgb) {
    uint32_t out = 0xFF000000u;
    for (const int shift : {0, 8, 16}) {
      const float c = static_cast<float>((rgb >> shift) & 0xFF) / 256.0f;
      out |= static_cast<uint32_t>(EngineColor::toByte(c)) << shift;
    }
    return out;
  }
  void paint() {
    renderer_->clear({0, 0, 0, 255});
    GameCanvas::paintBGGameScr(g);
  }
};

TEST_F(Scenery, LayersPerTypeWithoutPicturesShowTheSky) {
  struct Case {
    int type, nBg, transY, sky;
    std::vector<int> speed;
    std::array<int, 5> drift;  // per layer; 0: the layer does not drift
  };
  const std::vector<int> five{1, 2, 3, 7, 8}, four{1, 3, 5, 7};
  const Case cases[] = {
      {0, 4, 12, 0x18B0F8, four, {}},
      {1, 4, 7, 0x1D92B6, five, {}},
      {2, 5, 12, 0x00A9E0, five, {0, 0, 2, 0, 0}},
      {4, 4, 12, 0x18D89C, five, {0, 1, 0, 0, 0}},
      {6, 5, 12, 0x369493, five, {2, 0, 0, 0, 0}},
      {8, 4, 8, 0xDEB06B, five, {}},
      {10, 2, 12, 0xF48B8C, five, {}},
      {11, 3, 7, 0x101010, {1, 2, 0, 7, 8}, {}},
      {12, 3, 12, 0x8BCAFF, five, {2, 1, 0, 0, 0}},
      {16, 4, 12, 0x3E3E3E, four, {}},
      {40, 4, 12, 0x4D9677, four, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    GameCanvas::loadBG(c.type);
    EXPECT_EQ(GameCanvas::typeBg, c.type);
    EXPECT_TRUE(GameCanvas::paintBG);
    EXPECT_EQ(GameCanvas::nBg, c.nBg);
    EXPECT_EQ(GameCanvas::transY, c.transY);
    EXPECT_EQ(GameCanvas::layerSpeed, c.speed);
    for (size_t i = 0; i < 5; ++i) {
      EXPECT_EQ(GameCanvas::moveX[i] != 0, c.drift[i] != 0) << "layer " << i + 1;
      EXPECT_EQ(GameCanvas::moveXSpeed[i], c.drift[i]) << "layer " << i + 1;
    }
    // A missing picture keeps the canvas size; the plain sky still draws
    // (type 12 paints its own sky over it).
    ASSERT_EQ(GameCanvas::imgBG.size(), static_cast<size_t>(c.nBg));
    EXPECT_FALSE(GameCanvas::imgBG[0]);
    EXPECT_EQ(GameCanvas::bgW[0], 200);
    EXPECT_EQ(GameCanvas::bgH[0], 150);
    const uint32_t sky = drawn(c.sky);
    BackgroudEffect::clearEffects();  // random rain would cover the sampled pixels
    paint();
    EXPECT_EQ(px(5, 5), sky);
    EXPECT_EQ(px(199, 149), sky);
  }
  EXPECT_EQ(GameScr::gW, 200) << "the view size comes from the canvas";
  EXPECT_EQ(GameScr::gH23, 100);
}

TEST_F(Scenery, PicturesOfATypeGiveSizesColoursTopsAndTheSun) {
  ExtraResources res;
  res.write("res/x1/bg/b70.png", png({40, 20, 0xC04020, 0x2040C0, 0x20C040}));
  res.write("res/x1/bg/b72.png", png({30, 10, 0x000000, 0x808080, 0x0000C0}));
  res.write("res/x1/bg/sun3.png", png({4, 4, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}));
  res.write("res/x2/bg/b70.png", png({80, 40, 0x112233, 0x2040C0, 0x20C040}));
  const int sky = StaticObj::SKYCOLOR[7];

  GameCanvas::loadBG(7);
  ASSERT_EQ(GameCanvas::imgBG.size(), 4u);
  for (const auto& img : GameCanvas::imgBG) EXPECT_TRUE(img) << "missing layers take the first picture";
  EXPECT_EQ(GameCanvas::bgW, (std::vector<int>{40, 40, 30, 40}));
  EXPECT_EQ(GameCanvas::bgH, (std::vector<int>{20, 20, 10, 20}));
  // Sampled only from the layer's own picture and only when not 0.
  EXPECT_EQ(GameCanvas::colorTop, (std::vector<int>{0xC04020, sky, sky, sky}));
  EXPECT_EQ(GameCanvas::colorBotton, (std::vector<int>{0x20C040, sky, 0x0000C0, sky}));
  // Tops from two thirds of the view: 100 - 20 + 20, then - 20 + 10, ...
  EXPECT_EQ(GameCanvas::yb[0], 100);
  EXPECT_EQ(GameCanvas::yb[1], 90);
  EXPECT_EQ(GameCanvas::yb[2], 90);
  EXPECT_EQ(GameCanvas::yb[3], 80);
  ASSERT_TRUE(GameCanvas::imgSun);
  EXPECT_EQ(GameCanvas::sunX, 200 - 200 / 3);
  EXPECT_EQ(GameCanvas::sunY, 0);

  // Painted: sky and layer 4 (picture and its fills), the sun, then the
  // nearer layers; layer 1 lies at 100..119 with its bottom colour below.
  paint();
  EXPECT_EQ(px(5, 5), drawn(sky)) << "the fill above the farthest layer";
  EXPECT_EQ(px(5, 80), 0xFFC04020u) << "layer 4 (the first picture) over its fill";
  EXPECT_EQ(px(135, 2), 0xFFFFFFFFu) << "the sun";
  EXPECT_EQ(px(5, 100), 0xFFC04020u) << "layer 1's top row";
  EXPECT_EQ(px(5, 110), 0xFF2040C0u);
  EXPECT_EQ(px(5, 130), drawn(0x20C040)) << "layer 1's bottom colour below it";

  // The same background again changes nothing; another zoom needs a load.
  const auto first = GameCanvas::imgBG[0];
  GameCanvas::loadBG(7);
  EXPECT_EQ(GameCanvas::imgBG[0], first);
  TileMap::lastBgID = -1;
  setZoom(2);
  GameCanvas::loadBG(7);
  ASSERT_TRUE(GameCanvas::imgBG[0]);
  EXPECT_EQ(GameCanvas::imgBG[0]->w, 80) << "the x2 picture";
  EXPECT_EQ(GameCanvas::bgW[0], 40);
  EXPECT_EQ(GameCanvas::colorTop[0], 0x112233);
}

// A layer's picture from the records decodes off the main thread: it has its
// size at once, and its colours are taken by the first paint after it came.
TEST_F(Scenery, ColoursOfALayerPictureFromTheRecordsComeWithThePicture) {
  const auto bytes = png({40, 20, 0xC04020, 0x2040C0, 0x20C040});
  CLIENT_NS::Rms::saveRMS("x1b70.png", std::vector<int8_t>(bytes.begin(), bytes.end()));
  const int sky = StaticObj::SKYCOLOR[7];
  GameCanvas::loadBG(7);
  ASSERT_EQ(GameCanvas::imgBG.size(), 4u);
  ASSERT_TRUE(GameCanvas::imgBG[0]);
  EXPECT_FALSE(GameCanvas::imgBG[0]->texture);
  EXPECT_EQ(GameCanvas::bgW[0], 40);
  EXPECT_EQ(GameCanvas::colorTop[0], sky);
  paint();
  EXPECT_EQ(GameCanvas::colorTop[0], sky) << "nothing to take before it came";

  ASSERT_TRUE(Image::finishDecoding());
  paint();
  EXPECT_EQ(GameCanvas::colorTop, (std::vector<int>{0xC04020, sky, sky, sky}));
  EXPECT_EQ(GameCanvas::colorBotton, (std::vector<int>{0x20C040, sky, sky, sky}));
  EXPECT_EQ(px(5, 130), drawn(0x20C040)) << "layer 1's bottom colour below it";
}

TEST_F(Scenery, LayersScrollWithTheCameraAndBandsMoveUpAtTheirRate) {
  // Layer 1 of a two-layer type: a 20 x 10 picture whose first column is red.
  std::vector<uint32_t> argb(200, 0xFF0000FFu);
  for (int y = 0; y < 10; ++y) argb[static_cast<size_t>(y * 20)] = 0xFFFF0000u;
  GameCanvas::loadBG(15);
  GameCanvas::imgBG = {Image::createImage(20, 10, argb), nullptr};
  GameCanvas::bgW = {20, 20};
  GameCanvas::bgH = {10, 10};
  GameCanvas::yb = {60, 30, 0, 0, 0};
  const uint32_t band = drawn(0x00FF00);

  struct Case {
    int cmx, cmy, deltaY;
    int seam;  // x of the first red column
    int top;   // top row of the picture
  };
  for (const Case c : {Case{0, 0, 2, 0, 60}, Case{10, 0, 2, 15, 60}, Case{-6, 16, 2, 3, 56}, Case{41, 400, 3, 0, 42},
                       Case{8, 16, 0, 16, 60}}) {
    SCOPED_TRACE(c.cmx * 1000 + c.cmy);
    GameScr::cmx = c.cmx;
    GameScr::cmy = c.cmy;
    renderer_->clear({0, 0, 0, 255});
    GameCanvas::paintBackgroundtLayer(g, 1, c.deltaY, -1, 0x00FF00);
    // Speed 1: the camera's x halved, the copies side by side.
    EXPECT_EQ(px(c.seam, c.top), 0xFFFF0000u);
    EXPECT_EQ(px(c.seam + 20, c.top), 0xFFFF0000u);
    EXPECT_EQ(px(c.seam + 1, c.top), 0xFF0000FFu);
    EXPECT_EQ(px(5, c.top - 1), 0xFF000000u);
    // The band below starts at the layer's bottom, shifted up like it.
    EXPECT_EQ(px(5, c.top + 10), band);
    EXPECT_EQ(px(5, 149), band);
  }

  // The band filler alone: the camera is clamped to the canvas height.
  struct Band {
    int cmy, detalY, firstRow;
  };
  for (const Band b : {Band{0, 3, 40}, Band{16, 3, 38}, Band{64, 5, 38}, Band{1000, 3, 22}, Band{64, 0, 40}}) {
    GameScr::cmy = b.cmy;
    renderer_->clear({0, 0, 0, 255});
    GameCanvas::fillRect(g, 0x00FF00, 10, 40, 30, 2, b.detalY);
    EXPECT_EQ(px(10, b.firstRow - 1), 0xFF000000u) << b.cmy;
    EXPECT_EQ(px(10, b.firstRow), band) << b.cmy;
    EXPECT_EQ(px(39, 149), band) << "500 further down";
    EXPECT_EQ(px(40, 149), 0xFF000000u);
  }
}

TEST_F(Scenery, FlatMapsDarkSkyAndFireworksOnTheGameScreen) {
  GameCanvas::loadBG(0);
  GameCanvas::imgBG[3] = Image::createImage(20, 20, std::vector<uint32_t>(400, 0xFF0000FFu));
  GameScr::gI();
  GameCanvas::currentScreen = GameScr::instance;
  GameScr& scr = *GameScr::instance;

  struct Case {
    int map;
    bool isDouble;
    int colour;
  };
  for (const Case c : {Case{115, false, 0}, Case{137, false, 0}, Case{3, true, 0}, Case{138, false, 0x676767}}) {
    TileMap::mapID = c.map;
    TileMap::isMapDouble = c.isDouble;
    paint();
    EXPECT_EQ(px(100, 75), drawn(c.colour)) << c.map;
    EXPECT_EQ(px(0, 0), drawn(c.colour)) << c.map;
  }
  TileMap::mapID = 0;
  TileMap::isMapDouble = false;

  // The farthest layer gives way to the darkened sky and the fireworks.
  scr.mautroi = 0x102030;
  scr.isFireWorks = true;
  for (int i = 0; i < 60; ++i) FireWorkEff::update();
  ASSERT_FALSE(FireWorkEff::rockets.empty() && FireWorkEff::sparks.empty());
  // Rockets and sparks lie at random places and the fading sparks blink, so
  // a few frames are looked at.
  int sky = 0, other = 0;
  for (int frame = 0; frame < 40 && other == 0; ++frame) {
    FireWorkEff::update();
    paint();
    sky = other = 0;
    for (int y = 0; y < 150; ++y) {
      for (int x = 0; x < 200; ++x) (px(x, y) == drawn(0x102030) ? sky : other) += 1;
    }
  }
  EXPECT_GT(sky, 28000);
  EXPECT_GT(other, 0) << "fireworks";

  // While a map loads only the sky is painted.
  scr.isFireWorks = false;
  Char::isLoadingMap = true;
  paint();
  EXPECT_EQ(px(100, 75), drawn(StaticObj::SKYCOLOR[0]));
  GameCanvas::currentScreen.reset();
}

TEST_F(Scenery, ReducedSceneryAndTheErrorRule) {
  // A reduced load without its picture: the paint fails, the canvas is black.
  GameCanvas::lowGraphic = true;
  GameCanvas::loadBG(2);
  EXPECT_FALSE(GameCanvas::paintBG);
  EXPECT_TRUE(GameCanvas::imgBG.empty());
  renderer_->clear({255, 0, 0, 255});
  GameCanvas::paintBGGameScr(g);
  EXPECT_EQ(px(0, 0), 0xFF000000u);
  EXPECT_EQ(px(199, 149), 0xFF000000u);

  // With it: dark green, the picture from 25 (75 - 50), light green below.
  GameCanvas::tam = Image::createImage(50, 10, std::vector<uint32_t>(500, 0xFFFF0000u));
  paint();
  EXPECT_EQ(px(5, 5), drawn(0x235653));
  EXPECT_EQ(px(5, 25), 0xFFFF0000u);
  EXPECT_EQ(px(199, 34), 0xFFFF0000u);
  EXPECT_EQ(px(5, 35), drawn(0x4D9677));

  // Back to full graphics on the same background: the full scenery loads.
  GameCanvas::lowGraphic = false;
  GameCanvas::loadBG(2);
  EXPECT_TRUE(GameCanvas::paintBG);
  EXPECT_EQ(GameCanvas::imgBG.size(), 5u);
  paint();
  EXPECT_EQ(px(5, 5), drawn(StaticObj::SKYCOLOR[2]));
}

TEST_F(Scenery, CloudsFogRainAndLightning) {
  TileMap::pxh = 500;
  GameCanvas::loadBG(4);
  EXPECT_EQ(BackgroudEffect::yfog, 340);
  EXPECT_TRUE(GameCanvas::isBoltEff) << "weather effect 3 turns the lightning on";
  ASSERT_EQ(GameCanvas::cloudX.size(), 5u);
  EXPECT_EQ(GameCanvas::cloudX[0], 100 - 40);

  // -1 only refreshes the fog line and the weather.
  TileMap::pxh = 300;
  GameCanvas::loadBG(-1);
  EXPECT_EQ(BackgroudEffect::yfog, 140);
  EXPECT_EQ(GameCanvas::typeBg, 4);

  GameCanvas::cloudX = {200 + 101, 200 + 99, 200 + 98};
  GameCanvas::updateBG();
  EXPECT_EQ(GameCanvas::cloudX, (std::vector<int>{-100, -100, 299}));

  // A flash every 200 ticks: white on every second frame of ten.
  GameCanvas::gameTick = 200;
  std::vector<bool> white;
  for (int i = 0; i < 10; ++i) {
    renderer_->clear({0, 0, 0, 255});
    GameCanvas::drawSun1(g);
    white.push_back(px(50, 50) == 0xFFFEFEFEu);
    GameCanvas::gameTick = 201;
  }
  EXPECT_EQ(white, (std::vector<bool>{false, true, false, true, false, true, false, true, false, true}));
  EXPECT_FALSE(GameCanvas::boltActive);

  // Rain may start on every load of a rainy type, also when it is loaded.
  bool rained = false;
  for (int i = 0; i < 40 && !rained; ++i) {
    BackgroudEffect::clearEffects();
    GameCanvas::loadBG(4);
    for (const auto& e : BackgroudEffect::vBgEffect) rained = rained || e->typeEff == BackgroudEffect::RAIN;
  }
  EXPECT_TRUE(rained);
}

}  // namespace
}  // namespace world
