// One headless frame of the generated test map with a server effect and an
// arrow drawn over it.
#include <gtest/gtest.h>

#include <memory>

#include "client/net/myReader.h"
#include "client/world/Arrowpaint.h"
#include "client/world/Mob.h"
#include "client/world/ServerEffect.h"
#include "tests/client/world/WorldFixture.h"

namespace world {
namespace {

constexpr uint32_t kGrass = 0xff4c9a3cu, kGrassTop = 0xff8bd36au, kEarth = 0xff8b5a2bu, kStone = 0xff9e9e9eu,
                   kSky = 0xff000000u, kEffect = 0xffff00ffu, kArrow = 0xff00ffffu;

class WorldFrame : public WorldFixture {
 protected:
  int width() const override { return 320; }
  int height() const override { return 240; }
};

TEST_F(WorldFrame, TheGeneratedMapWithAServerEffectAndAnArrow) {
  // Map 0 of tile set 1, with the property table of docs/data-formats.md:
  // tops on images 1 (grass) and 3 (stone), walls on 4 (brick).
  TileMap::mapID = 0;
  TileMap::tileID = 1;
  TileMap::loadMapFromResource(TileMap::mapID);
  ASSERT_EQ(TileMap::tmw, 32);
  myReader table(std::vector<int8_t>{1, 2, 0, 0, 0, 2, 2, 1, 3, 0, 0, 0, 0x0C, 1, 4});
  TileMap::readTileSet(table);
  TileMap::loadMap(TileMap::tileID);
  TileMap::loadMainTile();
  ASSERT_GE(TileMap::imgTile.size(), 4u);
  EXPECT_TRUE(TileMap::imgTile[0] && TileMap::imgTile[3]);
  EXPECT_FALSE(TileMap::imgTile[4]);
  EXPECT_TRUE(TileMap::tileTypeAt(132, 270, TileMap::T_TOP));
  EXPECT_TRUE(TileMap::tileTypeAt(252, 170, TileMap::T_TOP));
  EXPECT_FALSE(TileMap::tileTypeAt(132, 300, TileMap::T_TOP));
  EXPECT_EQ(TileMap::tileTypeAtPixel(28 * 24, 9 * 24), TileMap::T_LEFT | TileMap::T_RIGHT);

  // The camera shows map pixels (96, 120) to (416, 360): the bottom 24 rows
  // lie below the grid.
  GameScr::cmx = 96;
  GameScr::cmy = 120;
  TileMap::gssx = GameScr::cmx / TileMap::size;
  TileMap::gssxe = TileMap::gssx + GameCanvas::w / TileMap::size + 2;
  TileMap::gssy = GameScr::cmy / TileMap::size;
  TileMap::gssye = TileMap::gssy + GameCanvas::h / TileMap::size + 2;

  giveIcon(20, 6, kEffect);
  giveIcon(21, 4, kArrow);
  giveServerEffect(1, 2, 20);
  ASSERT_TRUE(ServerEffect::addServerEffect(1, 200, 150, 1));

  auto shooter = std::make_shared<Char>();
  auto mob = std::make_shared<Mob>();
  mob->x = 300;
  mob->y = 200;
  shooter->mobFocus = mob;
  auto arrow = std::make_shared<Arrowpaint>();
  arrow->charBelong = shooter;
  arrow->imgId = {21, 21, 21};
  arrow->ax = 250;
  arrow->ay = 200;
  arrow->axTo = 300;
  arrow->ayTo = 200;
  shooter->arr = arrow;

  renderer_->clear({0, 0, 0, 255});
  GameScr::countEff = 0;
  g.translate(-GameScr::cmx, -GameScr::cmy);
  TileMap::paintTilemap(g);
  TileMap::paintOutTilemap(g);
  for (const auto& e : Effect2::vEffect2) e->paint(g);
  arrow->paint(g);

  const auto at = [&](int mapX, int mapY) { return px(mapX - GameScr::cmx, mapY - GameScr::cmy); };
  EXPECT_EQ(at(150, 130), kSky);
  EXPECT_EQ(at(132, 265), kGrassTop);  // row 11: grass, its lighter top band
  EXPECT_EQ(at(132, 276), kGrass);
  EXPECT_EQ(at(132, 300), kEarth);  // row 12
  EXPECT_EQ(at(252, 180), kStone);  // the ledge of row 7
  EXPECT_EQ(at(132, 345), kEarth);  // below the grid the last row goes on
  EXPECT_EQ(at(200, 150), kEffect);
  EXPECT_EQ(at(197, 147), kEffect);  // 6 x 6, centred
  EXPECT_EQ(at(196, 150), kSky);
  EXPECT_EQ(at(250, 200), kArrow);
  EXPECT_EQ(at(248, 198), kArrow);  // 4 x 4, centred
  EXPECT_EQ(at(252, 200), kSky);
}

}  // namespace
}  // namespace world
