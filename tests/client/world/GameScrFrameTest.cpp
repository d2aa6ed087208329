// A headless frame of the game screen over the generated map: tiles,
// characters, the information bar, the skill bar, the announcement ticker and
// the soft keys, drawn from the generated stand-ins.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "client/net/myReader.h"
#include "client/text/mResources.h"
#include "client/ui/Image.h"
#include "client/ui/SmallImage.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/Part.h"
#include "client/world/Small.h"
#include "platform/Renderer.h"
#include "platform/Resources.h"
#include "tests/client/world/FrameCapture.h"
#include "tests/client/world/GameScrFixture.h"

namespace world {
namespace {

constexpr int kW = 320, kH = 240;
constexpr uint32_t kSky = 0x406080, kIcon = 0xFF00FF;

class GameScrFrame : public GameScrFixture, protected FrameCapture {
 protected:
  void SetUp() override {
    GameScrFixture::SetUp();
    openFrame(kW, kH);
    mFont::init();
    mResources::loadLanguague(mResources::ENGLISH);
    const auto table = platform::Resources::readBytes("res/standin/ZQ_part");
    ASSERT_TRUE(table);
    GameScr::parts = Part::readParts(std::vector<int8_t>(table->begin(), table->end()));

    // Map 0 of tile set 1 with the property table of docs/data-formats.md.
    TileMap::mapID = 0;
    TileMap::tileID = 1;
    TileMap::loadMapFromResource(0);
    myReader tiles(std::vector<int8_t>{1, 2, 0, 0, 0, 2, 2, 1, 3, 0, 0, 0, 0x0C, 1, 4});
    TileMap::readTileSet(tiles);
    TileMap::loadMap(1);
    TileMap::loadMainTile();
    // Scenery of plain sky: a loaded type without layer pictures.
    GameCanvas::paintBG = true;
    GameCanvas::typeBg = 14;
    GameCanvas::imgBG.clear();
    GameCanvas::skyColor = static_cast<int>(kSky);
  }
  void TearDown() override {
    GameCanvas::paintBG = false;
    GameCanvas::typeBg = -1;
    GameCanvas::skyColor = 0;
    SmallImage::imgNew.reset();
    TileMap::freeTilemap();
    GameScrFixture::TearDown();
  }

  // A world on the grass row (row 11, top at 264): the own character at x 100
  // and another player at x 180, an attack skill in the first key slot; the
  // camera on the own character.
  GameScr& world() {
    GameScr& scr = GameScr::gI();
    scr.loadGameScr();
    Char& m = me(100, 264);
    m.cName = "Me";
    m.head = 0;
    m.leg = 1;
    m.body = 2;
    m.cHP = 100;
    m.cHPFull = 200;
    m.cMP = m.cMPFull = 50;
    const auto other = addChar(7, 180, 264);
    other->cName = "Bulma";
    other->head = 3;
    other->leg = 4;
    other->body = 5;
    m.myskill->tmpl()->iconId = 500;
    giveIcon(500, 16, 0xFF000000u | kIcon);
    GameScr::keySkill = {m.myskill, nullptr};
    GameScr::loadCamera(false, -1, -1);
    scr.update();  // the bars take the own values
    return scr;
  }
  void giveIcon(int id, int size, uint32_t argb) {
    const auto img = Image::createImage(size, size, std::vector<uint32_t>(static_cast<size_t>(size * size), argb));
    SmallImage::checkAndResize(id);
    (*SmallImage::imgNew)[static_cast<size_t>(id)] = std::make_shared<Small>(img, id);
  }
};

#define EXPECT_COLOUR(x, y, rgb)                                                                             \
  EXPECT_TRUE(near(px(x, y), rgb)) << "at (" << (x) << ", " << (y) << "): " << std::hex << px(x, y) << " not " \
                                   << (rgb)

TEST_F(GameScrFrame, TheWorldWithCharactersAndTheInterface) {
  GameScr& scr = world();
  ASSERT_EQ(GameScr::cmx, 0);
  ASSERT_EQ(GameScr::cmy, 13 * 24 - kH) << "the camera stops at the map's foot";
  scr.chatVip("Server news");
  scr.xChatVip = 10;

  renderer_->clear({0x40, 0x60, 0x80, 255});
  scr.paint(g);

  // Tiles: grass under the characters, earth below it (map y minus 72).
  EXPECT_COLOUR(10, 205, 0x4C9A3Cu);
  EXPECT_COLOUR(150, 225, 0x8B5A2Bu);
  EXPECT_COLOUR(150, 150, kSky) << "sky where there is nothing";

  // The two characters' bodies stand on the grass.
  EXPECT_COLOUR(100, 180, 0xD03030u);
  EXPECT_COLOUR(180, 180, 0x30A040u);

  // The information bar: avatar slot, HP at half, full mana.
  EXPECT_COLOUR(5, 5, 0x403830u);
  EXPECT_COLOUR(40, 7, 0xE02020u);
  EXPECT_COLOUR(74, 7, 0xE02020u);
  EXPECT_COLOUR(78, 7, 0x302820u);
  EXPECT_COLOUR(110, 16, 0x2060E0u);

  // The skill bar at the right: the selected slot's border, its frame
  // picture and the skill's icon, all of it left of the mod menu's button
  // (32 wide at the screen's right edge); the empty second slot.
  EXPECT_COLOUR(253, 50, 0xF0C020u);
  EXPECT_COLOUR(254, 50, 0xF0C040u);
  EXPECT_COLOUR(260, 54, kIcon);
  EXPECT_COLOUR(273, 54, kIcon);
  EXPECT_COLOUR(292, 54, 0xDAC9B4u);
  EXPECT_COLOUR(253, 75, 0x000000u);
  EXPECT_COLOUR(260, 75, 0x403830u);

  // The announcement band darkens the world and carries the text.
  EXPECT_TRUE(near(px(300, 187), 0x203040, 6)) << std::hex << px(300, 187);
  int ink = 0;
  for (int y = 185; y < 199; ++y) {
    for (int x = 10; x < 90; ++x) ink += (px(x, y) & 0xFF) < 0x40 && (px(x, y) >> 16 & 0xFF) > 0x80;
  }
  EXPECT_GT(ink, 10) << "yellow ticker text";

  // The left soft key of the bottom bar.
  EXPECT_COLOUR(5, 230, 0xDAC9B4u);
}

TEST_F(GameScrFrame, TheModPaintsAfterTheInterfaceAndBeforeTheChatLine) {
  GameScr& scr = world();
  ChatTextField::gI().startChat(&scr, "");
  ASSERT_TRUE(ChatTextField::gI().isShow);
  uint32_t hpAtHook = 0, skyAtHook = 0;
  watchHooks();
  onHook = [&](std::string_view h) {
    if (h != "OnPaintGameScr") return;
    hpAtHook = px(40, 7);
    skyAtHook = px(150, 150);
  };
  renderer_->clear({0x40, 0x60, 0x80, 255});
  scr.paint(g);
  EXPECT_TRUE(raised("OnPaintGameScr"));
  EXPECT_TRUE(near(hpAtHook, 0xE02020u)) << "the interface is drawn first";
  EXPECT_TRUE(near(skyAtHook, kSky)) << "the chat line comes after";
  EXPECT_FALSE(near(px(150, 150), kSky)) << "the chat line's shade";
}

// The draw's box, the battle's point bars and the darkness, each read against
// the same frame without it.
TEST_F(GameScrFrame, TheDrawTheBattleBarAndTheDarkness) {
  GameScr& scr = world();
  const auto frame = [&] {
    renderer_->clear({0x40, 0x60, 0x80, 255});
    scr.paint(g);
  };
  const auto darker = [](uint32_t a, uint32_t b) {
    for (int shift : {0, 8, 16}) {
      if ((a >> shift & 0xFF) >= (b >> shift & 0xFF)) return false;
    }
    return true;
  };
  frame();
  const uint32_t box = px(75, 104), sky = px(150, 150);

  scr.showWinNumber("4711", "Kết quả");
  frame();
  EXPECT_TRUE(darker(px(75, 104), box)) << std::hex << px(75, 104);
  scr.isPaintLottery = false;

  // A 200-wide bar at x 60: each team's points over a 76-pixel track, the
  // first filled from the left, the second from the right.
  scr.startPhuBan("Xanh", "Đỏ", 50, 25, 100, 300);
  frame();
  EXPECT_COLOUR(70, 39, 0x2060E0);
  EXPECT_COLOUR(120, 39, 0x302820);
  EXPECT_COLOUR(250, 39, 0xE02020);
  EXPECT_COLOUR(190, 39, 0x302820);
  // Points at the top of their range fill the same share.
  scr.startPhuBan("Xanh", "Đỏ", INT32_MAX, INT32_MAX / 4, INT32_MAX, 300);
  frame();
  EXPECT_COLOUR(120, 39, 0x2060E0);
  EXPECT_COLOUR(250, 39, 0xE02020);
  EXPECT_COLOUR(190, 39, 0x302820);
  scr.isPaintPhuBan = false;

  GameScr::isCreateDark = true;
  frame();
  EXPECT_TRUE(darker(px(150, 150), sky)) << std::hex << px(150, 150);
  GameScr::isCreateDark = false;
}

TEST_F(GameScrFrame, NothingOfTheWorldWhileItIsNotPainted) {
  GameScr& scr = world();
  GameScr::isPaint = false;
  renderer_->clear({0x40, 0x60, 0x80, 255});
  scr.paint(g);
  EXPECT_COLOUR(10, 205, kSky);
  EXPECT_COLOUR(100, 180, kSky);
  EXPECT_COLOUR(40, 7, kSky);
}

}  // namespace
}  // namespace world
