// A headless frame of the world: the own character, another character on a
// mount, a monster, an NPC and an item on the ground, drawn from the
// generated stand-ins.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <memory>
#include <string>

#include "client/ui/Image.h"
#include "client/ui/SmallImage.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/EffectData.h"
#include "client/world/Part.h"
#include "platform/Renderer.h"
#include "platform/Resources.h"
#include "tests/client/world/FrameCapture.h"
#include "tests/client/world/ObjectsFixture.h"

namespace world {
namespace {

constexpr int kW = 320, kH = 240;
constexpr uint32_t kSky = 0x406080;

class ObjectsFrame : public ObjectsFixture, protected FrameCapture {
 protected:
  void SetUp() override {
    ObjectsFixture::SetUp();
    openFrame(kW, kH);
    mFont::init();
    const auto table = platform::Resources::readBytes("res/standin/ZQ_part");
    ASSERT_TRUE(table);
    GameScr::parts = Part::readParts(std::vector<int8_t>(table->begin(), table->end()));
  }
  void TearDown() override {
    SmallImage::imgNew.reset();
    ObjectsFixture::TearDown();
  }

  // The stand-in monster as its template's frames.
  static std::shared_ptr<MobTemplate> standinMonster() {
    auto t = std::make_shared<MobTemplate>();
    t->name = "standin";
    t->data = std::make_shared<EffectData>();
    const auto bytes = platform::Resources::readBytes("res/standin/mob0");
    EXPECT_TRUE(bytes);
    if (bytes) t->data->readData(std::vector<int8_t>(bytes->begin(), bytes->end()));
    t->data->img = GameCanvas::loadImage("/standin/mob0.png");
    EXPECT_TRUE(t->data->img);
    Mob::arrMobTemplate.push_back(t);
    return t;
  }
};

#define EXPECT_COLOUR(x, y, rgb)                                                                            \
  EXPECT_TRUE(near(px(x, y), rgb)) << "at (" << (x) << ", " << (y) << "): " << std::hex << px(x, y) << " not " \
                                   << (rgb)

TEST_F(ObjectsFrame, DrawsCharactersMonsterNpcAndItemFromTheirParts) {
  flatMap(14, 10, 8);
  const int ground = groundY(8);
  GameCanvas::gameTick = 2;

  Char& m = me(60, ground);
  m.cName = "Me";
  m.head = 0;
  m.leg = 1;
  m.body = 2;
  m.cHP = m.cHPFull = m.dHP = 100;

  const auto other = addChar(5, 120, ground);
  other->head = 3;
  other->leg = 4;
  other->body = 5;
  other->cgender = 2;
  other->cdir = -1;
  other->isHaveMount = true;
  other->statusMe = Char::A_FLY;
  other->update();
  ASSERT_TRUE(other->isMount);

  const auto mt = standinMonster();
  const auto mob = addMob(180, ground);
  mob->templateId = 0;

  auto npcTemplate = std::make_shared<NpcTemplate>();
  npcTemplate->name = "Ông già";
  npcTemplate->headId = 6;
  npcTemplate->legId = 7;
  npcTemplate->bodyId = 8;
  Npc::arrNpcTemplate.push_back(npcTemplate);
  const auto npc = std::make_shared<Npc>(0, Char::A_STAND, 240, ground, 0, 0);
  GameScr::vNpc.addElement(npc);

  const auto item = addItem(290, ground, 9);

  renderer_->clear({0x40, 0x60, 0x80, 255});
  for (const auto& c : GameScr::vCharInMap) c->paintShadow(g);
  m.paintShadow(g);
  npc->paintShadow(g);
  mob->paintShadow(g);
  mob->paint(g);
  other->paint(g);
  m.paint(g);
  item->paint(g);
  npc->paint(g);
  npc->paintName(g);

  // The own character, facing right: body, head with closed eyes (a blink
  // at this tick), leg, and its HP bar above the name's line.
  EXPECT_COLOUR(60, 180, 0xD03030u);
  EXPECT_COLOUR(56, 169, 0xF0C8A0u);
  EXPECT_COLOUR(58, 166, 0x302010u);
  EXPECT_COLOUR(60, 188, 0x3050C0u);
  EXPECT_COLOUR(55, 155, 0xE02020u);
  int nameInk = 0;
  for (int y = 142; y < 155; ++y) {
    for (int x = 40; x < 80; ++x) nameInk += !near(px(x, y), kSky);
  }
  EXPECT_GT(nameInk, 10) << "the name";

  // The other character faces left: its pictures are mirrored (the head's eye
  // moves to the left side), and it sits on its mount.
  EXPECT_COLOUR(120, 180, 0x30A040u);
  EXPECT_COLOUR(115, 164, 0x202020u);
  EXPECT_COLOUR(124, 164, 0xE0B890u);
  EXPECT_COLOUR(108, 190, 0xC06060u);
  EXPECT_COLOUR(131, 190, 0xC06060u);

  // The monster's first standing frame, the NPC's body and the gold icon.
  EXPECT_COLOUR(175, 185, 0xE08020u);
  EXPECT_COLOUR(240, 180, 0x8040C0u);
  EXPECT_COLOUR(285, 180, 0xF0C020u);

  // Nothing drawn where there is nothing.
  EXPECT_COLOUR(10, 10, kSky);
  EXPECT_COLOUR(150, 100, kSky);
  EXPECT_COLOUR(210, 185, kSky);
  (void)mt;
}

// Each character blinks for 4 ticks in 80 at a moment of its own, whatever
// its id.
TEST_F(ObjectsFrame, EveryCharacterBlinksFourTicksInEighty) {
  flatMap(14, 10, 8);
  Char& m = me(60, groundY(8));
  m.head = 0;
  m.leg = 1;
  m.body = 2;
  for (const int id : {0, 1, -1, 79, INT_MAX, INT_MIN, INT_MIN + 1}) {
    m.charID = id;
    int closed = 0;
    for (int tick = 0; tick < 80; ++tick) {
      GameCanvas::gameTick = 9000 + tick;
      renderer_->clear({0x40, 0x60, 0x80, 255});
      m.paint(g);
      closed += near(px(58, 166), 0x302010u);
    }
    EXPECT_EQ(closed, 4) << "id " << id;
  }
}

TEST_F(ObjectsFrame, MissingPicturesAndCharactersOffScreenDrawNothing) {
  Char& m = me(60, 192);
  m.head = 40;  // no such parts
  m.leg = -1;
  m.body = 99;
  const auto away = addChar(5, 900, 192);
  away->head = 0;
  away->body = 2;
  const auto mob = addMob(100, 192);
  mob->templateId = 5;  // no template
  renderer_->clear({0, 0, 0, 255});
  m.paint(g);
  away->paint(g);
  mob->paint(g);
  int painted = 0;
  for (uint32_t p : renderer_->readPixels({0, 0, kW, kH})) painted += (p & 0xFFFFFF) != 0;
  EXPECT_EQ(painted, 0);
}

}  // namespace
}  // namespace world
