// Reduced graphics' drawn stand-ins, read back as pixels.
#include <gtest/gtest.h>

#include <memory>

#include "client/core/GameCanvas.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/ClanImage.h"
#include "client/ui/Info.h"
#include "client/ui/InfoItem.h"
#include "client/ui/InfoMe.h"
#include "client/ui/SmallImage.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/ItemMap.h"
#include "client/world/EffectCharPaint.h"
#include "client/world/ItemTemplate.h"
#include "client/world/MagicTree.h"
#include "client/world/Mob.h"
#include "client/world/Npc.h"
#include "client/world/TileMap.h"
#include "mod/look/GraphicsReducer.h"
#include "tests/client/ui/DrawingFixture.h"

namespace drawing {
namespace {

using CLIENT_NS::GraphicsReducer;

// A stand-in that takes over from level 2 and draws only at level 2.
struct LevelCase {
  int level;
  // skipped is what the hook returns: true means the game must leave out its own painting. drawn
  // tells whether the hook painted something instead.
  bool skipped, drawn;
};
// At level 3 the hook still returns true but paints nothing, so the object disappears. Tests whose
// subject behaves differently at some level have tables of their own.
constexpr LevelCase kDrawnAtTwo[] = {{0, false, false}, {1, false, false}, {2, true, true}, {3, true, false}};

// The tests call the hooks of GraphicsReducer directly and check two things, the returned flag and
// the pixels. Counting the painted pixels also catches something drawn in the wrong place, which a
// look at single points would miss.
class ReducedOutlines : public DrawingFixture {
 protected:
  void TearDown() override {
    // The level, camera, pictures and tables are static and would reach the next test. They are
    // put back before the base fixture is taken down, so the pictures held here are released while
    // it still stands.
    GraphicsReducer::SetLevel(0);
    CLIENT_NS::GameScr::cmx = 0;
    CLIENT_NS::GameScr::cmy = 0;
    CLIENT_NS::Mob::imgHP.reset();
    CLIENT_NS::TileMap::bong.reset();
    CLIENT_NS::ItemMap::imageAuraItem1.reset();
    CLIENT_NS::MagicTree::imgPea.reset();
    CLIENT_NS::SmallImage::smallImg.clear();
    CLIENT_NS::Npc::arrNpcTemplate.clear();
    CLIENT_NS::Npc::effTask.reset();
    CLIENT_NS::ClanImage::idImages.clear();
    CLIENT_NS::ChatPopup::currChatPopup.reset();
    CLIENT_NS::GameCanvas::currentScreen.reset();
    CLIENT_NS::Char::myCharz()->npcFocus.reset();
    CLIENT_NS::Char::myCharz()->cgender = 0;
    DrawingFixture::TearDown();
  }

  // A solid square picture of one colour.
  static std::shared_ptr<CLIENT_NS::Image> square(int side, uint32_t argb) {
    return picture(side, side, std::vector<uint32_t>(static_cast<size_t>(side * side), argb));
  }
  // The colour channels of a pixel, 0..255 each.
  struct Rgb {
    int r, g, b;
  };
  Rgb rgb(int x, int y) {
    const uint32_t p = px(x, y);
    return {static_cast<int>(p >> 16 & 0xFF), static_cast<int>(p >> 8 & 0xFF), static_cast<int>(p & 0xFF)};
  }
  // Allows a difference of 3 in a channel, for rounding when colours are drawn.
  void expectColour(int x, int y, Rgb want) {
    const Rgb got = rgb(x, y);
    EXPECT_NEAR(got.r, want.r, 3) << "at " << x << "," << y;
    EXPECT_NEAR(got.g, want.g, 3) << "at " << x << "," << y;
    EXPECT_NEAR(got.b, want.b, 3) << "at " << x << "," << y;
  }
  // Pixels of a w x h frame, which takes its far edges too.
  static int frame(int w, int h) { return 2 * (w + 1) + 2 * (h - 1); }
  // An NPC of a template of its own, standing at (40, 50), 32 high.
  static std::shared_ptr<CLIENT_NS::Npc> npcAt(int templateId) {
    // Templates are found by their index, so the table is filled up to the wanted one: for id 7 it
    // gets the entries 0 to 7, numbered by their place. Later calls reuse what is there, and
    // TearDown empties the table.
    auto& table = CLIENT_NS::Npc::arrNpcTemplate;
    while (table.size() <= static_cast<size_t>(templateId)) {
      table.push_back(std::make_shared<CLIENT_NS::NpcTemplate>());
      table.back()->npcTemplateId = static_cast<int>(table.size()) - 1;
    }
    auto npc = std::make_shared<CLIENT_NS::Npc>(1, 0, 40, 50, templateId, 0);
    // The height decides where the outline begins and where the focus arrow hangs, so it is fixed
    // here: the top is at 50 - 32 = 18.
    npc->ch = 32;
    return npc;
  }
};

TEST_F(ReducedOutlines, MountOutlineByLevelAndCamera) {
  auto ch = std::make_shared<CLIENT_NS::Char>();
  ch->xMount = 40;
  ch->yMount = 20;
  const struct {
    int level, cmx;
    // Unlike the NPC outline, the mount's is drawn at level 3 as well. The last two cameras put
    // the mount at screen x = 40 - 40 = 0 and 40 - (40 - kWidth) = kWidth. Neither is drawn,
    // although the frame reaches 20 pixels to both sides, so the mount's own x decides.
    bool skipped, drawn;
  } cases[] = {{0, 0, false, false}, {1, 0, false, false}, {2, 0, true, true},
               {3, 0, true, true},   {2, 40, true, false}, {2, 40 - kWidth, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " camera " << c.cmx);
    clear();
    GraphicsReducer::SetLevel(c.level);
    CLIENT_NS::GameScr::cmx = c.cmx;
    EXPECT_EQ(GraphicsReducer::OnCharPaintMount1(*ch, g), c.skipped);
    EXPECT_EQ(paintedCount() > 0, c.drawn);
    if (c.drawn) {
      // The 40 x 15 frame from (20, 20), in RGB (0, 255, 141).
      const uint32_t p = px(20, 20);
      EXPECT_EQ(p >> 16 & 0xFF, 0u);
      EXPECT_GE(p >> 8 & 0xFF, 0xFCu);
      EXPECT_NEAR(static_cast<int>(p & 0xFF), 141, 2);
      // The far corner belongs to the frame, at 20 + 40 and 20 + 15, while the point tested next
      // lies inside and must stay empty.
      EXPECT_NE(px(60, 35), kBlack);
      EXPECT_EQ(px(40, 27), kBlack);
      // Top and bottom, left and right add up to 110 pixels, the same as frame(40, 15) = 2 * 41 +
      // 2 * 14.
      EXPECT_EQ(paintedCount(), 40 + 14 + 16 + 40);
    }
  }
}

TEST_F(ReducedOutlines, NpcOutlineByLevel) {
  for (const auto& c : kDrawnAtTwo) {
    SCOPED_TRACE(testing::Message() << "level " << c.level);
    clear();
    GraphicsReducer::SetLevel(c.level);
    auto npc = npcAt(7);
    EXPECT_EQ(GraphicsReducer::OnNpcPaint(*npc, g), c.skipped);
    // The 24 x 32 frame from (28, 18) in green (frames take their far edges).
    EXPECT_EQ(paintedCount(), c.drawn ? frame(24, 32) : 0);
    if (c.drawn) {
      // The frame stands on the NPC's feet at (40, 50): it starts at 40 - 12 and 50 - 32 and ends
      // at 28 + 24 = 52 and 18 + 32 = 50. Its line is frame(24, 32) = 2 * 25 + 2 * 31 = 112 pixels
      // long.
      expectColour(28, 18, {0, 255, 0});
      expectColour(52, 50, {0, 255, 0});
    }
  }
}

TEST_F(ReducedOutlines, NpcsTheStandInLeavesOutOrToTheGame) {
  GraphicsReducer::SetLevel(2);
  const struct {
    const char* what;
    void (*set)(CLIENT_NS::Npc&);
    // The hook paints none of these, but the result differs: true makes the NPC invisible, and
    // false hands an NPC of a PK type back to the game's own painting.
    bool skipped;
  } cases[] = {
      {"hidden", [](CLIENT_NS::Npc& n) { n.isHide = true; }, true},
      {"hiding state", [](CLIENT_NS::Npc& n) { n.statusMe = CLIENT_NS::Char::A_HIDE; }, true},
      {"off screen", [](CLIENT_NS::Npc& n) { n.cx = 500; }, true},
      {"no template", [](CLIENT_NS::Npc& n) { n.template_.reset(); }, true},
      {"PK type", [](CLIENT_NS::Npc& n) { n.cTypePk = 3; }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    clear();
    auto npc = npcAt(7);
    c.set(*npc);
    EXPECT_EQ(GraphicsReducer::OnNpcPaint(*npc, g), c.skipped);
    EXPECT_EQ(paintedCount(), 0);
  }
}

TEST_F(ReducedOutlines, NpcShadowAndFocusArrow) {
  // The two pictures have different colours and sizes, so a pixel count or a colour tells which
  // one was drawn.
  CLIENT_NS::TileMap::bong = square(4, 0xffff0000u);
  CLIENT_NS::Mob::imgHP = square(9, 0xffffff00u);
  // Level 3 draws no outline, so the counts below are those of the shadow or the arrow alone.
  GraphicsReducer::SetLevel(3);
  // Templates 4, 50 and 51 stand without a shadow.
  for (int id : {7, 4, 50, 51}) {
    SCOPED_TRACE(id);
    clear();
    auto npc = npcAt(id);
    EXPECT_TRUE(GraphicsReducer::OnNpcPaint(*npc, g));
    // The shadow is the whole 4 x 4 picture, 16 pixels.
    EXPECT_EQ(paintedCount(), id == 7 ? 16 : 0);
    if (id == 7) expectColour(40, 50, {255, 0, 0});
  }
  // The focused NPC has the 9 x 6 arrow above its head, bottom at y - ch - 7,
  // unless a chat bubble is open.
  auto npc = npcAt(4);
  CLIENT_NS::Char::myCharz()->npcFocus = npc;
  clear();
  EXPECT_TRUE(GraphicsReducer::OnNpcPaint(*npc, g));
  // Template 4 has no shadow that would add to the count. The picture is 9 x 9, so 54 pixels mean
  // that a part 6 rows high is used.
  EXPECT_EQ(paintedCount(), 9 * 6);
  // The arrow's last row is 50 - 32 - 8 = 10, and row 11 below it must be free.
  expectColour(40, 50 - 32 - 8, {255, 255, 0});
  expectColour(40, 50 - 32 - 7, {0, 0, 0});
  // An empty popup is enough, since it is the presence of one that hides the arrow.
  CLIENT_NS::ChatPopup::currChatPopup = std::make_shared<CLIENT_NS::ChatPopup>();
  clear();
  EXPECT_TRUE(GraphicsReducer::OnNpcPaint(*npc, g));
  EXPECT_EQ(paintedCount(), 0);
}

TEST_F(ReducedOutlines, TaskMarkWalksItsFramesOnEvenTicks) {
  GraphicsReducer::SetLevel(3);
  auto npc = npcAt(7);
  // Without frames the mark stays where it is.
  npc->indexEffTask = 1;
  // An even tick would move the mark on, so it is the lack of frames that holds it.
  GameCanvas::gameTick = 2;
  EXPECT_TRUE(GraphicsReducer::OnNpcPaint(*npc, g));
  EXPECT_EQ(npc->indexEffTask, 1);
  // Three frames (of no picture): odd ticks hold, even ticks step and wrap; an
  // index past the frames starts over.
  CLIENT_NS::Npc::effTask = std::make_shared<CLIENT_NS::EffectCharPaint>();
  CLIENT_NS::Npc::effTask->arrEfInfo.resize(3);
  // With -1 for a picture the frames draw nothing, and the index can be followed without loading
  // images.
  for (auto& f : CLIENT_NS::Npc::effTask->arrEfInfo) f.idImg = -1;
  const struct {
    // With 3 frames, index 2 steps to 3 and wraps to 0. Index 7 is past the end, is taken as 0 and
    // steps to 1 in the same call. A negative index stands for no mark and stays, even on an even
    // tick.
    int tick, from, to;
  } cases[] = {{1, 1, 1}, {2, 1, 2}, {4, 2, 0}, {6, 7, 1}, {2, -1, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "tick " << c.tick << " from " << c.from);
    npc->indexEffTask = c.from;
    GameCanvas::gameTick = c.tick;
    EXPECT_TRUE(GraphicsReducer::OnNpcPaint(*npc, g));
    EXPECT_EQ(npc->indexEffTask, c.to);
  }
  // TearDown does not put the tick back, so the test does it.
  GameCanvas::gameTick = 0;
}

TEST_F(ReducedOutlines, MagicTreeOutlineAndBeans) {
  // Record of tree picture 3: 20 wide, 30 high.
  CLIENT_NS::SmallImage::smallImg.assign(4, {0, 0, 0, 0, 0});
  CLIENT_NS::SmallImage::smallImg[3] = {0, 0, 0, 20, 30};
  // The picture is white, so the cyan read back below shows that a frame is drawn in its place.
  CLIENT_NS::MagicTree::imgPea = square(4, 0xffffffffu);
  auto tree = std::make_shared<CLIENT_NS::MagicTree>(1, 0, 40, 50, 4, 0);
  tree->id = 3;
  // There are three beans but two positions in the lists set below, so the drawing has to stop at
  // the end of the lists and not at the count.
  tree->currPeas = 3;
  // The third bean has no place: the beans end there.
  tree->peaPostionX = {0, 12};
  tree->peaPostionY = {2, 6};
  const struct {
    int level;
    // The beans stay at level 3, when the outline of the tree is gone, so the player can still see
    // them.
    bool skipped, outline;
  } cases[] = {{1, false, false}, {2, true, true}, {3, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level);
    clear();
    GraphicsReducer::SetLevel(c.level);
    EXPECT_EQ(GraphicsReducer::OnMagicTreePaint(*tree, g), c.skipped);
    if (!c.skipped) {
      EXPECT_EQ(paintedCount(), 0);
      continue;
    }
    // Beans: 4 x 4 cyan frames at (cx + x - 10, cy + y - 30).
    expectColour(30, 22, {0, 255, 255});
    // The second bean is at 40 + 12 - 10 = 42 and 50 + 6 - 30 = 26.
    expectColour(42, 26, {0, 255, 255});
    // The bean frames lie inside the outline without touching it, so the counts add up: 2 * 16 =
    // 32 for the beans and 108 for the outline, 140 at level 2.
    EXPECT_EQ(paintedCount(), 2 * frame(4, 4) + (c.outline ? frame(24, 30) : 0));
    if (c.outline) expectColour(28, 20, {0, 255, 0});
  }
  // A tree without picture draws nothing.
  tree->id = 0;
  clear();
  GraphicsReducer::SetLevel(2);
  // Record 0 has no size. The hook still returns true, and even the beans, which have their
  // places, are left out.
  EXPECT_TRUE(GraphicsReducer::OnMagicTreePaint(*tree, g));
  EXPECT_EQ(paintedCount(), 0);
}

TEST_F(ReducedOutlines, SatelliteByLevel) {
  CLIENT_NS::ItemMap::imageAuraItem1 = square(20, 0xffffffffu);
  auto item = std::make_shared<CLIENT_NS::ItemMap>(-1, 1, 0, 40, 50, 0);
  const struct {
    // The hook takes over items of type 22 and leaves type 5 to the game at the same levels.
    int type, level;
    bool skipped, outline;
  } cases[] = {{22, 0, false, false}, {22, 1, false, false}, {22, 2, true, true},
               {22, 3, true, false},  {5, 2, false, false},  {5, 3, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " level " << c.level);
    clear();
    item->template_ = std::make_shared<CLIENT_NS::ItemTemplate>();
    item->template_->type = static_cast<int8_t>(c.type);
    GraphicsReducer::SetLevel(c.level);
    EXPECT_EQ(GraphicsReducer::OnItemMapPaint(*item, g), c.skipped);
    // A grey 24 x 20 frame from (28, 30).
    EXPECT_EQ(paintedCount(), c.outline ? frame(24, 20) : 0);
    // The frame's corner is at 40 - 12 and 50 - 20. The picture is white, so grey can only come
    // from the outline.
    if (c.outline) expectColour(28, 30, {128, 128, 128});
  }
}

TEST_F(ReducedOutlines, NoticeMascotOutlineByRace) {
  // The reference is not used; the call has to come before GameScr::instance is read below.
  auto& scr = CLIENT_NS::GameScr::gI();
  CLIENT_NS::GameCanvas::currentScreen = CLIENT_NS::GameScr::instance;
  (void)scr;
  CLIENT_NS::InfoMe notice;
  notice.info = std::make_shared<CLIENT_NS::Info>();
  notice.info->info = std::make_shared<CLIENT_NS::InfoItem>("tin");
  // A player and a notice that is not a chat line are both needed for the outline, as the gates
  // further down show.
  notice.playerID = 9;
  notice.cmtoX = 30;
  notice.cmtoY = 20;
  GraphicsReducer::SetLevel(2);
  const struct {
    int gender, tick;
    Rgb colour;
    // The frame starts at 30 - 10 = 20 and 20 - 4 = 16. At tick 6 it sits one pixel lower, so the
    // outline bobs with the game tick.
    int top;
  } cases[] = {{0, 0, {51, 168, 235}, 16}, {1, 0, {69, 150, 37}, 16}, {2, 0, {219, 112, 170}, 16},
               {0, 6, {51, 168, 235}, 17}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "gender " << c.gender << " tick " << c.tick);
    clear();
    CLIENT_NS::Char::myCharz()->cgender = c.gender;
    GameCanvas::gameTick = c.tick;
    EXPECT_TRUE(GraphicsReducer::OnInfoMePaint(notice, g));
    EXPECT_EQ(paintedCount(), frame(15, 15));
    expectColour(20, c.top, c.colour);
    expectColour(35, c.top + 15, c.colour);
  }
  // The tick moves the frame, so it is set back before the gates and for later tests.
  GameCanvas::gameTick = 0;

  // What keeps the game's own painting, and what paints nothing at all.
  const struct {
    const char* what;
    // A gate breaks one condition of a notice that would otherwise get its outline, so the result
    // can be put down to that condition.
    void (*set)(CLIENT_NS::InfoMe&);
    bool skipped;
  } gates[] = {
      {"a chat line", [](CLIENT_NS::InfoMe& m) { m.info->info->spoken = true; }, false},
      {"no player", [](CLIENT_NS::InfoMe& m) { m.playerID = 0; }, false},
      {"nothing shown", [](CLIENT_NS::InfoMe& m) { m.info->info.reset(); }, false},
      {"not updating", [](CLIENT_NS::InfoMe& m) { m.isUpdate = false; }, true},
      {"another screen", [](CLIENT_NS::InfoMe&) { CLIENT_NS::GameCanvas::currentScreen.reset(); }, true},
  };
  for (const auto& c : gates) {
    SCOPED_TRACE(c.what);
    CLIENT_NS::InfoMe m;
    m.info = std::make_shared<CLIENT_NS::Info>();
    m.info->info = std::make_shared<CLIENT_NS::InfoItem>("tin");
    m.playerID = 9;
    // Set again in every round, before the gate is applied, because the last gate takes the screen
    // away.
    CLIENT_NS::GameCanvas::currentScreen = CLIENT_NS::GameScr::instance;
    c.set(m);
    clear();
    EXPECT_EQ(GraphicsReducer::OnInfoMePaint(m, g), c.skipped);
    EXPECT_EQ(paintedCount(), 0);
  }
  // The last gate left no current screen, which gave true at level 2. The false expected here
  // shows that the level is asked first.
  GraphicsReducer::SetLevel(1);
  EXPECT_FALSE(GraphicsReducer::OnInfoMePaint(notice, g));
}

TEST_F(ReducedOutlines, CharacterBodyOutlineByWho) {
  using CLIENT_NS::Char;
  // The order matters: the values from kAllOut on are the ones that get PK type 5 below.
  enum Who { kSomeone, kOwn, kDisciple, kAllOut, kAllOutCharging, kAllOutStandCharging };
  const struct {
    Who who;
    int tick;
    Rgb colour;
    // The box stands on the point (40, 50) given to the hook: 24 x 35 starts at (28, 15), the
    // disciple's is 5 lower at the top, and the all-out one is 30 x 40 from (25, 10). Ticks 3 and
    // 4 are the two sides of the limit for the white flash.
    int x, y, w, h;
  } cases[] = {
      {kSomeone, 0, {255, 255, 255}, 28, 15, 24, 35},
      {kOwn, 0, {0, 0, 255}, 28, 15, 24, 35},
      {kDisciple, 0, {0, 255, 255}, 28, 20, 24, 30},
      {kAllOut, 0, {255, 0, 0}, 25, 10, 30, 40},
      // Charging flashes white on ticks whose remainder by 8 is above 3.
      {kAllOutCharging, 3, {255, 0, 0}, 25, 10, 30, 40},
      {kAllOutStandCharging, 4, {255, 255, 255}, 25, 10, 30, 40},
  };
  GraphicsReducer::SetLevel(2);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << c.who);
    clear();
    GameCanvas::gameTick = c.tick;
    // The own character is recognised by being the shared object itself, so a new one would count
    // as someone else.
    auto ch = c.who == kOwn ? Char::myCharz() : std::make_shared<Char>();
    ch->statusMe = Char::A_STAND;
    // No emblem on the back, so the painted pixels are those of the frame alone.
    ch->bag = -1;
    ch->isPet = c.who == kDisciple;
    if (c.who >= kAllOut) ch->cTypePk = 5;
    ch->isCharge = c.who == kAllOutCharging;
    ch->isStandAndCharge = c.who == kAllOutStandCharging;
    EXPECT_TRUE(GraphicsReducer::OnCharPaintCharBody(ch, g, 40, 50, 1, true));
    EXPECT_EQ(paintedCount(), frame(c.w, c.h));
    expectColour(c.x, c.y, c.colour);
    expectColour(c.x + c.w, c.y + c.h, c.colour);
  }
  GameCanvas::gameTick = 0;
}

TEST_F(ReducedOutlines, CharacterBodyByLevelRingAndClanBag) {
  using CLIENT_NS::Char;
  auto ch = std::make_shared<Char>();
  ch->statusMe = Char::A_STAND;
  ch->bag = -1;
  ch->protectEff = true;
  for (const auto& c : kDrawnAtTwo) {
    SCOPED_TRACE(testing::Message() << "level " << c.level);
    clear();
    GraphicsReducer::SetLevel(c.level);
    EXPECT_EQ(GraphicsReducer::OnCharPaintCharBody(ch, g, 40, 50, 1, true), c.skipped);
    // The ring is cut off by the window and lies around the body outline, so the test asks whether
    // something was painted instead of giving a count.
    EXPECT_EQ(paintedCount() > 0, c.drawn);
    // The protection ring: a green 70 x 70 frame from (5, -5), cut by the window.
    if (c.drawn) expectColour(5, 30, {0, 255, 0});
  }
  // The level is still 3 from the loop, where a real character gave true, so this false comes from
  // the missing character.
  EXPECT_FALSE(GraphicsReducer::OnCharPaintCharBody(nullptr, g, 40, 50, 1, true));

  // An emblem worn on the back whose frames are unknown is asked for once:
  // an empty entry stands for it meanwhile.
  GraphicsReducer::SetLevel(2);
  ch->bag = 12;
  EXPECT_TRUE(GraphicsReducer::OnCharPaintCharBody(ch, g, 40, 50, 1, true));
  // The test stops here if the entry is missing, because the next line looks into it.
  ASSERT_TRUE(CLIENT_NS::ClanImage::idImages.containsKey(12));
  EXPECT_TRUE(CLIENT_NS::ClanImage::idImages.get(12).empty());
  // A fallen or transformed character wears none.
  CLIENT_NS::ClanImage::idImages.clear();
  ch->statusMe = Char::A_DEAD;
  EXPECT_TRUE(GraphicsReducer::OnCharPaintCharBody(ch, g, 40, 50, 1, true));
  // Standing again, so that the transformation alone keeps the emblem from being asked for.
  ch->statusMe = Char::A_STAND;
  ch->isMonkey = 1;
  EXPECT_TRUE(GraphicsReducer::OnCharPaintCharBody(ch, g, 40, 50, 1, true));
  // One check serves both calls, since an entry made by either would still be in the table.
  EXPECT_FALSE(CLIENT_NS::ClanImage::idImages.containsKey(12));
}

}  // namespace
}  // namespace drawing
