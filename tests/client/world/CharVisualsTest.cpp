// The pictures hanging on characters and monsters: named aura, set-effect
// and hat pictures, the weapon, the Gumo shake, element and boss effects.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "client/ui/Image.h"
#include "client/ui/ImgByName.h"
#include "client/ui/SmallImage.h"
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

class CharVisuals : public ObjectsFixture, protected FrameCapture {
 protected:
  void SetUp() override {
    ObjectsFixture::SetUp();
    openFrame(kW, kH);
    ImgByName::hashImagePath = {};
    Char::askedImgByName.clear();
    Char::isPaintAura = Char::isPaintAura2 = true;
    Char::isHideOtherEffects = false;
    renderer_->clear({0x40, 0x60, 0x80, 255});
  }
  void TearDown() override {
    SmallImage::imgNew.reset();
    ImgByName::hashImagePath = {};
    Char::askedImgByName.clear();
    Char::isPaintAura = Char::isPaintAura2 = false;
    Char::isHideOtherEffects = false;
    ObjectsFixture::TearDown();
  }

  // A named picture of one colour, w x h, of n frames.
  static void named(const std::string& name, uint32_t argb, int w = 20, int h = 20, int n = 1) {
    const std::vector<uint32_t> pixels(static_cast<size_t>(w * h), argb);
    ImgByName::SetImage(name, Image::createImage(w, h, pixels), n);
  }
  static void standinMonster() {
    auto t = std::make_shared<MobTemplate>();
    t->data = std::make_shared<EffectData>();
    const auto bytes = platform::Resources::readBytes("res/standin/mob0");
    ASSERT_TRUE(bytes);
    t->data->readData(std::vector<int8_t>(bytes->begin(), bytes->end()));
    t->data->img = GameCanvas::loadImage("/standin/mob0.png");
    Mob::arrMobTemplate.push_back(t);
  }
};

TEST_F(CharVisuals, NamedLayersDrawOnTheirCharacterByTheirSwitches) {
  // Each layer stands on the feet (x 100, y 150) or, for a hat, on the head.
  struct Case {
    const char* what;
    const char* name;
    void (*set)(Char&);
    bool* sw;     // its display switch, or none
    bool effect;  // hidden on others by the option and while dead (a hat is worn)
    int x, y;
  };
  const Case cases[] = {
      {"aura behind", "aura_5_0", [](Char& c) { c.idAuraEff = 5; }, &Char::isPaintAura, true, 100, 145},
      {"aura in front", "aura_5_1", [](Char& c) { c.idAuraEff = 5; }, &Char::isPaintAura, true, 100, 145},
      {"set effect behind", "set_eff_3_0", [](Char& c) { c.idEff_Set_Item = 3; }, &Char::isPaintAura2, true, 100, 145},
      {"set effect in front", "set_eff_3_1", [](Char& c) { c.idEff_Set_Item = 3; }, &Char::isPaintAura2, true, 100, 145},
      {"hat behind", "hat_sau_7", [](Char& c) { c.idHat = 7; }, nullptr, false, 100, 106},
      {"hat in front", "hat_truoc_7", [](Char& c) { c.idHat = 7; }, nullptr, false, 100, 106},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    ImgByName::hashImagePath = {};
    named(k.name, 0xFFFF0000u);
    Char& m = me(100, 150);
    m.idAuraEff = m.idEff_Set_Item = m.idHat = -1;
    k.set(m);
    const auto other = addChar(1, 200, 150);
    k.set(*other);

    renderer_->clear({0x40, 0x60, 0x80, 255});
    m.paint(g);
    other->paint(g);
    EXPECT_TRUE(near(px(k.x, k.y), 0xFF0000)) << std::hex << px(k.x, k.y);
    EXPECT_TRUE(near(px(k.x + 100, k.y), 0xFF0000)) << "the other character";

    // Other characters' layers hide with the option; the own stays.
    Char::isHideOtherEffects = true;
    renderer_->clear({0x40, 0x60, 0x80, 255});
    m.paint(g);
    other->paint(g);
    EXPECT_TRUE(near(px(k.x, k.y), 0xFF0000));
    EXPECT_TRUE(near(px(k.x + 100, k.y), k.effect ? kSky : 0xFF0000));
    Char::isHideOtherEffects = false;

    if (k.sw) {
      *k.sw = false;
      renderer_->clear({0x40, 0x60, 0x80, 255});
      m.paint(g);
      EXPECT_TRUE(near(px(k.x, k.y), kSky)) << "switched off";
      *k.sw = true;
    }
    // Nothing while dead.
    m.statusMe = Char::A_DEAD;
    renderer_->clear({0x40, 0x60, 0x80, 255});
    m.paint(g);
    EXPECT_TRUE(near(px(k.x, k.y), k.effect ? kSky : 0xFF0000)) << "dead";
    GameScr::vCharInMap.removeAllElements();
  }
}

TEST_F(CharVisuals, ALayerPlaysItsFramesAndAMissingOneDrawsNothing) {
  // Two frames stacked: red on top, green below; a frame lasts two ticks.
  std::vector<uint32_t> pixels(20 * 40, 0xFFFF0000u);
  for (size_t i = 20 * 20; i < pixels.size(); ++i) pixels[i] = 0xFF00FF00u;
  ImgByName::SetImage("aura_9_0", Image::createImage(20, 40, pixels), 2);
  Char& m = me(100, 150);
  m.idAuraEff = 9;
  for (const auto& [tick, rgb] : {std::pair{0, 0xFF0000u}, {1, 0xFF0000u}, {2, 0x00FF00u}, {4, 0xFF0000u}}) {
    GameCanvas::gameTick = tick;
    renderer_->clear({0x40, 0x60, 0x80, 255});
    m.paint(g);
    EXPECT_TRUE(near(px(100, 145), rgb)) << "tick " << tick;
  }
  // The front picture "aura_9_1" is missing: asked for once, nothing drawn.
  EXPECT_TRUE(Char::askedImgByName.contains("aura_9_1"));
  EXPECT_FALSE(Char::askedImgByName.contains("aura_9_0"));
}

TEST_F(CharVisuals, TheWeaponIsDrawnAtTheHandOfThePose) {
  const auto table = platform::Resources::readBytes("res/standin/ZQ_part");
  ASSERT_TRUE(table);
  GameScr::parts = Part::readParts(std::vector<int8_t>(table->begin(), table->end()));
  ASSERT_FALSE(GameScr::parts.empty());
  ASSERT_GT(GameScr::parts.size(), 1u);
  const auto& pic = GameScr::parts[1]->pi[0];
  Char& m = me(100, 150);
  m.head = m.body = m.leg = -1;
  for (int dir : {1, -1}) {
    SCOPED_TRACE(dir);
    m.cdir = dir;
    m.cf = 12;  // attacking: the hand is pushed forward
    const int ox = Char::CHAR_WEAPONX[12] + pic.dx, oy = Char::CHAR_WEAPONY[12] + pic.dy;
    // The weapon's first pixel row, one pixel in from its near corner.
    const int x = dir == 1 ? 100 + ox + 1 : 100 - ox - 2, y = 150 + oy + 1;
    m.wp = 0;
    renderer_->clear({0x40, 0x60, 0x80, 255});
    m.paint(g);
    EXPECT_TRUE(near(px(x, y), kSky)) << "no weapon";
    m.wp = 1;  // any part with a picture
    renderer_->clear({0x40, 0x60, 0x80, 255});
    m.paint(g);
    EXPECT_FALSE(near(px(x, y), kSky)) << "weapon part drawn";
  }
}

TEST_F(CharVisuals, AGumoHeldCharacterShakesTheViewOncePerTick) {
  Char& m = me(100, 150);
  const auto other = addChar(1, 120, 150);
  m.isGumoHold = other->isGumoHold = true;
  GameScr::cmx = 40;
  g.translate(-40, 0);
  const int t0 = g.getTranslateX();
  for (const auto& [tick, shift] : {std::pair{12, 2}, {14, -2}, {16, 2}}) {
    GameScr::cmx = 40;
    g.translate(t0 - g.getTranslateX(), 0);
    GameCanvas::gameTick = tick;
    m.paint(g);
    other->paint(g);  // the same tick: no second shift
    EXPECT_EQ(GameScr::cmx, 40 + shift) << "tick " << tick;
    EXPECT_EQ(g.getTranslateX(), t0 - shift) << "the view moves with the camera";
  }
}

TEST_F(CharVisuals, MonsterElementEffectsAndBossSparksShowOnItsBody) {
  standinMonster();
  const auto mob = addMob(150, 180);
  mob->templateId = 0;
  const int left = mob->x - mob->w / 2, top = mob->y - mob->h;

  renderer_->clear({0x40, 0x60, 0x80, 255});
  mob->paint(g);
  const uint32_t plain = px(left + 2, top + 2);

  mob->isIce = true;
  renderer_->clear({0x40, 0x60, 0x80, 255});
  mob->paint(g);
  const uint32_t iced = px(left + 2, top + 2);
  EXPECT_NE(iced, plain);
  EXPECT_GT(iced & 0xFF, plain & 0xFF) << "bluer under the ice";
  mob->isIce = false;

  mob->isFire = true;
  mob->tick = 0;
  renderer_->clear({0x40, 0x60, 0x80, 255});
  mob->paint(g);
  const uint32_t flame = px(left + mob->w / 4, top + mob->h / 2 - 2);
  EXPECT_GT(flame >> 16 & 0xFF, 0xC0u) << std::hex << flame;
  EXPECT_LT(flame & 0xFF, 0x60u);
  mob->isFire = false;

  // A boss ring: the spark at angle 90 lies in front, below the middle.
  struct Spark {
    int type;
    uint32_t rgb;
  };
  for (const auto& s : {Spark{0, 0xFF4020u}, Spark{1, 0x40A0FFu}, Spark{2, 0xFFE040u}}) {
    mob->levelBoss = 1;
    mob->typeSuperEff = s.type;
    mob->superEffAngle = 90;
    renderer_->clear({0x40, 0x60, 0x80, 255});
    mob->paint(g);
    EXPECT_TRUE(near(px(mob->x, mob->y - mob->h / 2 + 4), s.rgb)) << s.type;
  }
  mob->levelBoss = 0;
  renderer_->clear({0x40, 0x60, 0x80, 255});
  mob->paint(g);
  EXPECT_FALSE(near(px(mob->x, mob->y - mob->h / 2 + 4), 0xFFE040)) << "no ring without a boss level";

  // The ring turns in the monster's tick.
  mob->levelBoss = 2;
  mob->superEffAngle = 0;
  mob->update();
  EXPECT_EQ(mob->superEffAngle, 6);
}

}  // namespace
}  // namespace world
