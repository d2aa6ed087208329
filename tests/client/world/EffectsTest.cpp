/*
 * Drives effects one tick at a time by calling update and paint by hand, then reads lists,
 * counters and pixels to see what they did. ServerEffect objects live in the static list
 * Effect2::vEffect2 and remove themselves from it, while Effect objects live in EffecMn::vEff,
 * which EffecMn::update clears of ended ones. Effects of one id share an EffectData entry, so the
 * helpers fill that entry and the effects using the id play from it. Camera, tick counter and
 * lists are static, which is why a test sets its inputs before it acts. Further tests cover data
 * parsing, the small-image cache and the captcha creature.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "client/net/myReader.h"
#include "client/world/EffectData.h"
#include "client/world/Mob.h"
#include "client/world/ServerEffect.h"
#include "tests/client/world/WorldFixture.h"
#include "tests/support/FakeClock.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestServer.h"

namespace world {
namespace {

// Opaque red as 0xAARRGGBB, easy to tell from the opaque black that the frames are cleared to.
constexpr uint32_t kRed = 0xffff0000u;
constexpr int kIcon = 10;

class Effects : public WorldFixture {};

// Updates until the effect leaves vEffect2; the number of updates it took.
int updatesUntilGone(const std::shared_ptr<ServerEffect>& e, int limit = 100) {
  // The list is checked after the update, so the call that removes the effect is counted: an
  // effect that leaves on its third update gives 3.
  for (int n = 1; n <= limit; ++n) {
    e->update();
    if (!Effect2::vEffect2.contains(e)) return n;
  }
  // Still listed after limit updates. No expected count is negative, so an endless effect fails
  // its test instead of hanging it.
  return -1;
}

// With three frames to a round, loop count 1 leaves on update 3 and loop count 2 on update 6. Loop
// count 0 without an end time also stops after a single round, unlike the timed effects in the
// next test, which carry 0 as well.
TEST_F(Effects, AServerEffectPlaysItsRoundsThenLeaves) {
  giveServerEffect(1, 3, kIcon);
  struct Case {
    int loopCount, updates;
  };
  for (const auto& c : {Case{1, 3}, Case{2, 6}, Case{0, 3}}) {
    const auto e = ServerEffect::addServerEffect(1, 10, 10, c.loopCount);
    ASSERT_TRUE(e);
    // Ids count from 1 and efs from 0, so id 1 finds the first entry.
    EXPECT_EQ(e->eff, GameScr::efs[0]);
    EXPECT_EQ(updatesUntilGone(e), c.updates) << "loop count " << c.loopCount;
  }

  // Loop count 1: each frame once, in order.
  const auto e = ServerEffect::addServerEffect(1, 10, 10, 1);
  // The frame set at creation is noted before any update, since it is already the first one shown.
  std::vector<int> frames{e->i0};
  while (Effect2::vEffect2.contains(e)) {
    e->update();
    // What i0 holds after the removing update is left out. The starting frame plus the two updates
    // that keep the effect listed give 0, 1, 2.
    if (Effect2::vEffect2.contains(e)) frames.push_back(e->i0);
  }
  EXPECT_EQ(frames, (std::vector<int>{0, 1, 2}));
}

TEST_F(Effects, AServerEffectWithAnEndTimeLoopsUntilThatTime) {
  // The clock has to be in place before the effects start, because their end time is worked out
  // from it at creation.
  testsupport::FakeClock clock;
  giveServerEffect(1, 3, kIcon);
  auto me = std::make_shared<Char>();
  // The last argument is in seconds: 2 here puts the end 2000 ms ahead, and the 3 below puts it
  // 3000 ms ahead.
  const auto atPoint = ServerEffect::addServerEffectWithTime(1, 5, 5, 2);
  const auto onChar = ServerEffect::addServerEffectWithTime(1, me, 3);
  ASSERT_TRUE(atPoint && onChar);
  EXPECT_EQ(atPoint->loopCount, 0);
  EXPECT_EQ(atPoint->endTime, clock.utcMillis() + 2000);
  // Fifty updates of a three-frame effect are more than sixteen rounds, yet the clock stands
  // still, so both effects must stay.
  for (int i = 0; i < 50; ++i) {  // many rounds with loop count 0
    atPoint->update();
    onChar->update();
  }
  EXPECT_EQ(Effect2::vEffect2.size(), 2);
  clock.advance(2000);  // at the end time: still running
  atPoint->update();
  EXPECT_TRUE(Effect2::vEffect2.contains(atPoint));
  // The end time itself still belongs to the effect: it stays at 2000 ms and leaves at 2001 ms,
  // when the clock is past endTime.
  clock.advance(1);
  atPoint->update();
  onChar->update();
  EXPECT_FALSE(Effect2::vEffect2.contains(atPoint));
  EXPECT_TRUE(Effect2::vEffect2.contains(onChar));
  // This makes 3001 ms since the start, one past the end of the effect on the character.
  clock.advance(1000);
  onChar->update();
  EXPECT_EQ(Effect2::vEffect2.size(), 0);
}

TEST_F(Effects, UnknownServerEffectIdsStartNothing) {
  // The ids tried below are a negative one, zero, the empty entry 1, one just above the filled
  // entry and one far above it. Each way of starting an effect must refuse them with a null result
  // and add nothing to the list.
  giveServerEffect(2, 3, kIcon);  // entry 1 stays empty
  auto c = std::make_shared<Char>();
  auto m = std::make_shared<Mob>();
  for (int id : {-1, 0, 1, 3, 70000}) {
    EXPECT_FALSE(ServerEffect::addServerEffect(id, 0, 0, 1)) << id;
    EXPECT_FALSE(ServerEffect::addServerEffect(id, c, 1)) << id;
    EXPECT_FALSE(ServerEffect::addServerEffect(id, m, 1)) << id;
    EXPECT_FALSE(ServerEffect::addServerEffectWithTime(id, 0, 0, 5)) << id;
  }
  EXPECT_EQ(Effect2::vEffect2.size(), 0);
  // The filled id still starts an effect, which shows that the refusals above come from the ids
  // and not from the setup.
  EXPECT_TRUE(ServerEffect::addServerEffect(2, 0, 0, 1));
}

TEST_F(Effects, AtZoomLevelOneAtMostSevenServerEffectsArePaintedPerRepaint) {
  for (int zoom : {1, 2}) {
    setZoom(zoom);
    renderer_->clear({0, 0, 0, 255});
    // The eight effects of the previous zoom are never updated and so never leave by themselves;
    // without this the second pass would paint sixteen.
    Effect2::vEffect2.removeAllElements();
    SmallImage::imgNew.reset();
    giveIcon(kIcon, 2, kRed);
    giveServerEffect(1, 1, kIcon);
    // The effects stand 5 apart and their icons are 2 wide, so no two overlap and the painted
    // pixels can simply be added up.
    for (int i = 0; i < 8; ++i) ServerEffect::addServerEffect(1, 3 + 5 * i, 5, 1);
    // The limit works on this running count, which has to start at 0 for each repaint.
    GameScr::countEff = 0;
    for (const auto& e : Effect2::vEffect2) e->paint(g);
    // A 2 x 2 icon covers 2 * zoom device pixels a side: 4 pixels at zoom 1 and 16 at zoom 2. The
    // totals expected below are therefore 7 * 4 = 28 and 8 * 16 = 128.
    const int perEffect = 4 * zoom * zoom;
    EXPECT_EQ(paintedCount(), (zoom == 1 ? 7 : 8) * perEffect) << "zoom " << zoom;
    // At zoom 1 the eighth effect is counted although it is not drawn. At zoom 2 nothing is
    // counted, so no limit applies.
    EXPECT_EQ(GameScr::countEff, zoom == 1 ? 8 : 0);
  }
}

TEST_F(Effects, AServerEffectFollowsItsCharacterOrMonsterAndOnlyDrawsOnScreen) {
  giveIcon(kIcon, 2, kRed);
  giveServerEffect(1, 1, kIcon);
  // The frame's own offset is 2 right and 1 up. With the character at (30, 20) the icon's centre
  // is (32, 22), which makes (31, 21) its top left pixel.
  GameScr::efs[0]->arrEfInfo[0] = {2, -1, kIcon};
  auto c = std::make_shared<Char>();
  c->cx = 30;
  c->cy = 20;
  GameCanvas::transY = 3;
  const auto e = ServerEffect::addServerEffect(1, c, 1);
  e->paint(g);
  EXPECT_EQ(px(31, 21), kRed);  // (cx + 2, cy + 3 - 1), a 2 x 2 icon centred there
  EXPECT_EQ(paintedCount(), 4);

  renderer_->clear({0, 0, 0, 255});
  c->cx = 60;
  GameScr::countEff = 0;
  e->paint(g);
  EXPECT_EQ(px(61, 21), kRed);
  // No update ran after the character moved, so it is paint that takes over the new position and
  // stores it in the effect.
  EXPECT_EQ(e->x, 60);

  auto m = std::make_shared<Mob>();
  m->x = 10;
  m->y = 40;
  renderer_->clear({0, 0, 0, 255});
  // The same offsets apply to a monster: (10 + 2, 40 + 3 - 1) = (12, 42) is the centre and (11,
  // 41) the top left pixel.
  ServerEffect::addServerEffect(1, m, 1)->paint(g);
  EXPECT_EQ(px(11, 41), kRed);

  // Off the camera's view nothing is drawn.
  renderer_->clear({0, 0, 0, 255});
  // With the camera at x 100, an effect at map x 20 lies to the left of the view.
  GameScr::cmx = 100;
  ServerEffect::addServerEffect(1, 20, 20, 1)->paint(g);
  EXPECT_EQ(paintedCount(), 0);
}

// Counts its updates; leaves vEffect2 on its first one when asked to.
class Probe : public Effect2 {
 public:
  explicit Probe(bool leave) : leave_(leave) {}
  void update() override {
    ++updates;
    // This shrinks the list while updateAll is still working through it, the situation the test
    // below is about.
    if (leave_) removeFrom(vEffect2, this);
  }
  int updates = 0;

 private:
  bool leave_;
};

TEST_F(Effects, EveryListedEffectIsUpdatedOnceEvenWhenOneLeaves) {
  const auto leaving = std::make_shared<Probe>(true);
  const auto staying = std::make_shared<Probe>(false);
  const auto dropped = std::make_shared<Probe>(false);
  const auto feet = std::make_shared<Probe>(false);
  // The leaving probe goes first, so that its removal would move the next one into its place and a
  // plain index loop would skip it.
  Effect2::vEffect2.addElement(leaving);
  Effect2::vEffect2.addElement(staying);
  Effect2::vEffect2.addElement(dropped);
  Effect2::vEffectFeet.addElement(feet);
  // This probe stands in both lists. updateAll takes it out before updating, so it gets no update,
  // and empties the removal list as well.
  Effect2::vRemoveEffect2.addElement(dropped);
  Effect2::updateAll();
  EXPECT_EQ(leaving->updates, 1);
  EXPECT_EQ(staying->updates, 1);
  EXPECT_EQ(dropped->updates, 0);
  EXPECT_EQ(feet->updates, 1);
  // Just the staying probe is left: one removed itself and one was dropped. The feet effect is
  // kept in a list of its own.
  EXPECT_EQ(Effect2::vEffect2.size(), 1);
  EXPECT_EQ(Effect2::vRemoveEffect2.size(), 0);
}

TEST_F(Effects, ACachedSmallImageLeavesAfter500UnpaintedUpdates) {
  giveIcon(kIcon, 2, kRed);
  // Held here as well, so the entry can still be updated and compared after the cache has let it
  // go.
  const auto entry = (*SmallImage::imgNew)[kIcon];
  const auto run = [&](int n) {
    for (int i = 0; i < n; ++i) entry->update();
  };
  run(400);
  SmallImage::drawSmallImage(g, kIcon, 5, 5, 0, mGraphics::TOP | mGraphics::LEFT);  // a paint restarts the count
  // A paint notes the entry's update count, 400 here. The entry leaves once more than 500 updates
  // lie between that mark and the present count, so it is kept at update 900 and dropped at update
  // 901.
  EXPECT_EQ(entry->timePaint, 400);
  run(500);
  EXPECT_EQ((*SmallImage::imgNew)[kIcon], entry);
  run(1);
  EXPECT_FALSE((*SmallImage::imgNew)[kIcon]);

  // The frame painter counts as a paint too.
  giveIcon(kIcon + 1, 2, kRed);
  const auto strip = (*SmallImage::imgNew)[kIcon + 1];
  for (int i = 0; i < 501; ++i) {
    // Painted after 300 updates, the strip ends the loop 201 updates past its mark. Without this
    // paint the 501st update would drop it.
    if (i == 300) strip->paint(g, 0, 0, 5, 5, 2, 2, 0, false);
    strip->update();
  }
  EXPECT_EQ((*SmallImage::imgNew)[kIcon + 1], strip);
}

// Two parts, two frames and a play order of three.
std::vector<int8_t> effectBytes() {
  testsupport::PayloadWriter w;
  // The layout is a byte with the number of parts, then for each part its id, x, y, width and
  // height as single bytes.
  w.i8(2);
  w.i8(0).i8(0).i8(0).i8(4).i8(4);  // part 0: (0, 0) 4 x 4
  w.i8(1).i8(4).i8(0).i8(2).i8(6);  // part 1: (4, 0) 2 x 6
  // Counts of frames and of play order entries take two bytes, while the count of pieces within a
  // frame takes one.
  w.i16(2);
  // A piece is dx, dy and the id of the part to draw. Frame 0 has one, part 0 at (-2, -4).
  w.i8(1).i16(-2).i16(-4).i8(0);
  // Frame 1 has two pieces: part 1 at (0, 0), then part 0 at (3, -1).
  w.i8(2).i16(0).i16(0).i8(1).i16(3).i16(-1).i8(0);
  // The play order has three entries and shows frames 0, 1, 0.
  w.i16(3).i16(0).i16(1).i16(0);
  return {w.bytes().begin(), w.bytes().end()};
}

TEST_F(Effects, EffectDataIsReadFromItsFormat) {
  EffectData d;
  d.ID = 5;
  d.readData(effectBytes());
  ASSERT_EQ(d.imgInfo.size(), 2u);
  EXPECT_EQ(d.imgInfo[1].ID, 1);
  EXPECT_EQ(d.imgInfo[1].x0, 4);
  EXPECT_EQ(d.imgInfo[1].h, 6);
  ASSERT_EQ(d.frame.size(), 2u);
  EXPECT_EQ(d.frame[0].dx, (std::vector<int16_t>{-2}));
  EXPECT_EQ(d.frame[1].dx, (std::vector<int16_t>{0, 3}));
  EXPECT_EQ(d.frame[1].dy, (std::vector<int16_t>{0, -1}));
  EXPECT_EQ(d.frame[1].idImg, (std::vector<int8_t>{1, 0}));
  EXPECT_EQ(d.arrFrame, (std::vector<int16_t>{0, 1, 0}));
  EXPECT_EQ(d.width, 9);    // from x -2 to 3 + 4
  EXPECT_EQ(d.height, 10);  // from y -4 to 0 + 6

  testsupport::LogCapture log;
  auto cut = effectBytes();
  // The three bytes cut off are the last play order entry and half of the one before. Parts and
  // frames are complete by then, so the test shows that a late failure still leaves no frames
  // behind.
  cut.resize(cut.size() - 3);
  EffectData broken;
  broken.ID = 6;
  broken.readData(cut);
  EXPECT_TRUE(broken.frame.empty());
  EXPECT_TRUE(broken.arrFrame.empty());
  // The notice carries the ID, so it has to be set before the data is read.
  EXPECT_TRUE(log.contains("EffectData.readData [ID=6] notice: ")) << log.all();
}

// Effect data id with a 6 x 6 red picture, the parts above and frames 0, 1.
void giveEffectData(int id) {
  // The lookup makes the entry when there is none and returns the one shared by all effects of the
  // id. Filled here, it is ready for effects created later.
  const auto d = Effect::getEffDataById(id);
  d->readData(effectBytes());
  // The order 0, 1, 0 from the bytes is shortened to two entries, so that a round lasts two ticks.
  d->arrFrame = {0, 1};
  // The picture is sized in device pixels, 6 to a side for each step of zoom, so it covers 6 x 6
  // units at any zoom level.
  const int n = 6 * mGraphics::zoomLevel;
  d->img = Image::createImage(n, n, std::vector<uint32_t>(static_cast<size_t>(n * n), kRed));
}

TEST_F(Effects, AnEffectPlaysItsRoundsWithPausesThenTheManagerDropsIt) {
  giveEffectData(300);
  // After id and position come the layer, the number of rounds and the pause in ticks between
  // rounds.
  const auto e = std::make_shared<Effect>(300, 20, 20, 2, 2, 3);
  EffecMn::addEff(e);
  ASSERT_TRUE(e->data()->isReady());
  // Round 1: frames 0, 1; a pause of 3 ticks; round 2: frames 0, 1; then gone.
  const std::vector<int> shown = {0, 1, -1, -1, -1, 0, 1};
  for (size_t i = 0; i < shown.size(); ++i) {
    EffecMn::update();
    ASSERT_EQ(EffecMn::vEff.size(), 1) << "tick " << i;
    // A tick without a visible frame is read as -1, so pauses and frames can be compared in one
    // list.
    EXPECT_EQ(e->isPaint ? e->currFrame : -1, shown[i]) << "tick " << i;
  }
  // The seventh tick ends the effect but leaves it listed; the manager drops it on the update that
  // follows.
  EXPECT_TRUE(e->isEnded());
  EffecMn::update();
  EXPECT_EQ(EffecMn::vEff.size(), 0);

  // A loop of 0 or less plays for ever.
  for (int loop : {0, -1}) {
    EffecMn::addEff(std::make_shared<Effect>(300, 20, 20, 2, loop, 1));
    for (int i = 0; i < 200; ++i) EffecMn::update();
    EXPECT_EQ(EffecMn::vEff.size(), 1) << loop;
    // Removed by id, so that the second loop value starts from an empty list and a size of 1 again
    // means its own effect.
    EffecMn::removeEff(300);
    EXPECT_EQ(EffecMn::vEff.size(), 0);
  }
}

TEST_F(Effects, EffectsPaintInTheirOwnLayer) {
  giveEffectData(300);
  auto e = std::make_shared<Effect>(300, 20, 20, 3, -1, 0);
  EffecMn::addEff(e);
  EXPECT_EQ(EffecMn::getEffById(300), e);
  EXPECT_FALSE(EffecMn::getEffById(301));
  // This tick puts frame 0 on show, which the pixel counts below rely on.
  EffecMn::update();
  for (auto* paint : {&EffecMn::paintLayer1, &EffecMn::paintLayer2, &EffecMn::paintLayer4}) paint(g);
  EXPECT_EQ(paintedCount(), 0);
  EffecMn::paintLayer3(g);
  EXPECT_EQ(paintedCount(), 16);  // frame 0: part 0, 4 x 4 at (18, 16)
  EXPECT_EQ(px(18, 16), kRed);
  EXPECT_EQ(px(21, 19), kRed);

  // Background effects go with the scenery layer of the same number.
  renderer_->clear({0, 0, 0, 255});
  e->typeEff = Effect::BACKGROUND;
  EffecMn::paintLayer3(g);
  EXPECT_EQ(paintedCount(), 0);
  // The two numbers after g shift the drawing: the part that stood at (18, 16) now starts at (18 +
  // 10, 16 + 5) = (28, 21).
  EffecMn::paintBackGroundUnderLayer(g, 10, 5, 3);
  EXPECT_EQ(px(28, 21), kRed);
  EXPECT_EQ(paintedCount(), 16);
}

// A part may claim up to 65535 pixels a side: it draws what of it lies in
// the picture and in the view, plainly or mirrored, without a pause.
TEST_F(Effects, AHugePartDrawsOnlyWhatLiesInThePictureAndTheView) {
  EffectData d;
  d.img = Image::createImage(6, 6, std::vector<uint32_t>(36, kRed));
  for (const int side : {8000, 65535}) {
    // The part claims far more than the 6 x 6 picture holds, so at most 36 pixels can come out,
    // whatever the side.
    d.imgInfo = {ImageInfo{0, 0, 0, side, side}};
    Frame f;
    f.dx = {0};
    f.dy = {0};
    f.idImg = {0};
    d.frame = {f};
    for (const int trans : {mGraphics::TRANS_NONE, mGraphics::TRANS_MIRROR}) {
      SCOPED_TRACE(std::to_string(side) + (trans == mGraphics::TRANS_NONE ? " plain" : " mirrored"));
      renderer_->clear({0, 0, 0, 255});
      const auto start = std::chrono::steady_clock::now();
      d.paintFrame(g, 0, 30, 20, trans);
      // Walking each claimed pixel would mean over four billion steps at side 65535. The limit
      // fails a painter that does so instead of clipping first.
      EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(250));
      EXPECT_EQ(paintedCount(), 36);
      // Mirrored, the part ends at x 30: the picture is its right-hand end.
      const int left = trans == mGraphics::TRANS_NONE ? 30 : 24;
      // Opposite corners of the picture are read: (30, 20) and (35, 25) plain, (24, 20) and (29,
      // 25) mirrored.
      EXPECT_EQ(px(left, 20), kRed);
      EXPECT_EQ(px(left + 5, 25), kRed);
    }
  }
}

TEST_F(Effects, EffectDataComesFromTheLocalFileOrStaysPendingForTheServer) {
  ExtraResources res;
  const auto bytes = effectBytes();
  res.write("res/x1/effectdata/901/data", std::vector<uint8_t>(bytes.begin(), bytes.end()));
  // A tile picture is borrowed because the effect needs a PNG that can be decoded; the width of 24
  // checked below is the width of that picture.
  const auto png = platform::Resources::readBytes("res/x1/t/1/t_01.png");
  ASSERT_TRUE(png);
  res.write("res/x1/effectdata/901/img.png", *png);

  Effect local(901, 0, 0, 1, 1, 0);
  ASSERT_TRUE(local.data());
  EXPECT_TRUE(local.data()->isReady());
  EXPECT_EQ(local.data()->img->getWidth(), 24);
  EXPECT_EQ(local.data()->frame.size(), 2u);

  // Missing: an empty entry waits for the server's answer; a second effect of
  // the id shares it.
  Effect missing(902, 0, 0, 1, 1, 0);
  Effect again(902, 0, 0, 1, 1, 0);
  ASSERT_TRUE(missing.data());
  EXPECT_FALSE(missing.data()->isReady());
  EXPECT_EQ(missing.data(), again.data());
  EXPECT_EQ(Effect::getEffDataById(902), missing.data());
  // One entry for 901 and one for 902. The second effect of 902 added none, so an answer filled
  // into the entry reaches both effects.
  EXPECT_EQ(Effect::vEffData.size(), 2);
  missing.update();  // no data yet: nothing plays, nothing breaks
  EXPECT_FALSE(missing.isPaint);

  // An id below 0 ends at once and the manager does not take it.
  const auto bad = std::make_shared<Effect>(-4, 0, 0, 1, 1, 0);
  EXPECT_TRUE(bad->isEnded());
  EffecMn::addEff(bad);
  EXPECT_EQ(EffecMn::vEff.size(), 0);
}

TEST_F(Effects, TheCaptchaCreatureFollowsTheOwnCharacterAndAttacks) {
  MobCapcha::init();
  ASSERT_TRUE(MobCapcha::imgMob);
  EXPECT_EQ(MobCapcha::imgMob->getHeight(), 120);

  auto& me = *Char::myCharz();
  me.cx = 200;
  me.cy = 150;
  GameScr::cmx = 100;
  GameScr::cmy = 50;
  // The creature takes a new target on ticks divisible by three, so the first paint falls on such
  // a tick.
  GameCanvas::gameTick = 3;
  MobCapcha::paint(g, 300, 300);
  // In screen coordinates: 200 - 100 - 20 = 80 across and 150 - 50 - 40 = 60 down.
  EXPECT_EQ(MobCapcha::cmtoX, 80);  // 20 px behind a character facing right
  EXPECT_EQ(MobCapcha::cmtoY, 60);  // 40 px above it
  me.cdir = -1;
  GameCanvas::gameTick = 4;  // only every third tick
  MobCapcha::paint(g, 300, 300);
  EXPECT_EQ(MobCapcha::cmtoX, 80);
  GameCanvas::gameTick = 6;
  MobCapcha::paint(g, 300, 300);
  // Facing left, behind is to the right: 200 - 100 + 20 = 120. The turn made before tick 4 shows
  // first at tick 6.
  EXPECT_EQ(MobCapcha::cmtoX, 120);

  // Attacking: the target is the point on screen for four paints.
  MobCapcha::isAttack = true;
  // The flag is still set before each of the four paints, and the fourth one clears it. The point
  // is given in map coordinates, so the target is (130 - 100, 90 - 50) = (30, 40).
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(MobCapcha::isAttack) << i;
    MobCapcha::paint(g, 130, 90);
    EXPECT_EQ(MobCapcha::cmtoX, 30);
    EXPECT_EQ(MobCapcha::cmtoY, 40);
  }
  EXPECT_FALSE(MobCapcha::isAttack);

  // Easing: a sixteenth of four times the distance per call; a new frame
  // every fifth call.
  MobCapcha::cmx = 0;
  MobCapcha::cmdx = 0;
  MobCapcha::cmtoX = 100;
  MobCapcha::f = 0;
  MobCapcha::tF = 0;
  MobCapcha::moveCamera();
  // The first call moves by (100 - 0) * 4 / 16 = 25.
  EXPECT_EQ(MobCapcha::cmx, 25);
  std::vector<int> frames;
  // One call was made above, so i + 1 is the number of the call. Frames are noted at calls 5, 10
  // and 15, and the third change wraps back to 0.
  for (int i = 1; i < 15; ++i) {
    MobCapcha::moveCamera();
    if ((i + 1) % 5 == 0) frames.push_back(MobCapcha::f);
  }
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 0}));

  // Exploding drops the game screen's creature.
  GameScr::gI().mobCapcha = std::make_shared<Mob>();
  MobCapcha::explode = true;
  MobCapcha::paint(g, 300, 300);
  EXPECT_FALSE(GameScr::gI().mobCapcha);
  // The exploding creature heads for a point above the top of the screen.
  EXPECT_LT(MobCapcha::cmtoY, 0);
}


// Effect data id with `frames` frames (frame n draws nothing) played in order.
void giveCountingData(int id, int frames) {
  const auto d = Effect::getEffDataById(id);
  // Empty frames are enough, as the tests using this read currFrame and no pixels. Assigning
  // replaces the shared set, so a second call with fewer frames changes the data under effects
  // already playing.
  d->frame.assign(static_cast<size_t>(frames), Frame{});
  d->arrFrame.clear();
  for (int i = 0; i < frames; ++i) d->arrFrame.push_back(static_cast<int16_t>(i));
  d->img = Image::createImage(1, 1, std::vector<uint32_t>{kRed});
}

// The frames an effect shows over n ticks (-1 while it shows none).
std::vector<int> shownFrames(Effect& e, int n) {
  std::vector<int> out;
  for (int i = 0; i < n; ++i) {
    // Each entry is read after its update, so the first one is the frame of the first tick.
    e.update();
    out.push_back(e.isPaint ? e.currFrame : -1);
  }
  return out;
}

TEST_F(Effects, ARoundPlaysTheGivenRangeAndANearbyPlayerStirsANearPlayerEffect) {
  giveCountingData(310, 5);
  auto& me = *Char::myCharz();
  struct Case {
    const char* what;
    int typeEff, from, to, meX;
    std::vector<int> shown;
  };
  // An end past the last frame is cut to it, so 3 to 9 over five frames plays 3, 4. A backwards
  // range, or one starting past the last frame, gives the whole order. A near-player effect plays
  // its range while the player is away and the whole order when near, and a distance of exactly
  // NEAR_DISTANCE counts as near.
  const Case cases[] = {
      {"whole order", Effect::LOOP_NORMAL, -1, -1, 500, {0, 1, 2, 3, 4, 0, 1}},
      {"range", Effect::LOOP_NORMAL, 1, 3, 500, {1, 2, 3, 1, 2, 3, 1}},
      {"range past the end", Effect::LOOP_NORMAL, 3, 9, 500, {3, 4, 3, 4, 3, 4, 3}},
      {"range backwards", Effect::LOOP_NORMAL, 3, 1, 500, {0, 1, 2, 3, 4, 0, 1}},
      {"range from past the end", Effect::LOOP_NORMAL, 7, 9, 500, {0, 1, 2, 3, 4, 0, 1}},
      {"near player, away", Effect::NEAR_PLAYER, 1, 2, 100 + Effect::NEAR_DISTANCE + 1, {1, 2, 1, 2, 1, 2, 1}},
      {"near player, close", Effect::NEAR_PLAYER, 1, 2, 100 + Effect::NEAR_DISTANCE, {0, 1, 2, 3, 4, 0, 1}},
      {"near player, no range", Effect::NEAR_PLAYER, -1, -1, 500, {0, 1, 2, 3, 4, 0, 1}},
  };
  for (const auto& c : cases) {
    me.cx = c.meX;
    me.cy = 100;
    Effect e(310, 100, 100, 1, -1, 0);
    e.typeEff = c.typeEff;
    e.indexFrom = c.from;
    e.indexTo = c.to;
    EXPECT_EQ(shownFrames(e, 7), c.shown) << c.what;
  }

  // Nearness counts on both axes, and is taken when a round starts: the idle
  // round in play ends first.
  Effect e(310, 100, 100, 1, -1, 0);
  e.typeEff = Effect::NEAR_PLAYER;
  e.indexFrom = 1;
  e.indexTo = 2;
  me.cx = 100;
  // Level on x but one unit too far on y, so the player is not near.
  me.cy = 100 - Effect::NEAR_DISTANCE - 1;
  EXPECT_EQ(shownFrames(e, 1), (std::vector<int>{1}));
  EXPECT_FALSE(e.isNearPlayer);
  me.cy = 100 - Effect::NEAR_DISTANCE;
  // The player comes close after frame 1. The idle round still shows its frame 2, and the whole
  // order begins with the next round.
  EXPECT_EQ(shownFrames(e, 6), (std::vector<int>{2, 0, 1, 2, 3, 4}));
  EXPECT_TRUE(e.isNearPlayer);
  me.cx = 300;
  // The round of five had just ended, so the idle range starts at once.
  EXPECT_EQ(shownFrames(e, 3), (std::vector<int>{1, 2, 1}));
  EXPECT_FALSE(e.isNearPlayer);

  // Data replaced by a shorter set mid-round starts a new round.
  Effect shrink(310, 100, 100, 1, -1, 0);
  // Four ticks leave the effect on frame 3, which the two-frame set given next does not have.
  shownFrames(shrink, 4);
  giveCountingData(310, 2);
  EXPECT_EQ(shownFrames(shrink, 3), (std::vector<int>{0, 1, 0}));
}

TEST_F(Effects, ALoopTransEffectMirrorsEveryOtherRound) {
  giveCountingData(311, 2);
  Effect e(311, 10, 10, 1, 3, 0);
  e.typeEff = Effect::LOOP_TRANS;
  std::vector<int> trans;
  for (int i = 0; i < 6; ++i) {
    // Read before the update, so each entry is the drawing in force as that tick begins. Three
    // rounds of two frames give plain, mirrored, plain.
    trans.push_back(e.trans);
    e.update();
  }
  const int m = mGraphics::TRANS_MIRROR;
  EXPECT_EQ(trans, (std::vector<int>{0, 0, m, m, 0, 0}));
  EXPECT_TRUE(e.isEnded());

  // A plain loop keeps its drawing.
  Effect plain(311, 10, 10, 1, 3, 0);
  for (int i = 0; i < 6; ++i) plain.update();
  EXPECT_EQ(plain.trans, 0);
}

TEST_F(Effects, TheSpectatorsPlayTheirOwnFrameLists) {
  struct Case {
    int id;
    const std::vector<int16_t>& list;
  };
  const Case cases[] = {{Effect::KHANGIA1, Effect::khangia1}, {Effect::KHANGIA2, Effect::khangia2},
                        {Effect::KHANGIA3, Effect::khangia3}, {Effect::KHANGIA4, Effect::khangia4},
                        {Effect::KHANGIA5, Effect::khangia5}};
  for (int frames : {3, 2}) {
    for (const auto& c : cases) {
      giveCountingData(c.id, frames);
      // Frame 4 lies outside both sets, so any use of this order would show up in the result.
      Effect::getEffDataById(c.id)->arrFrame = {4, 4, 4};  // not used
      Effect e(c.id, 0, 0, 1, -1, 0);
      std::vector<int> expected;
      for (int round = 0; round < 2; ++round) {
        // The lists may name more frames than the data has, so a number wraps: entry 2 of a list
        // becomes frame 0 with two frames.
        for (int f : c.list) expected.push_back(f % frames);
      }
      EXPECT_EQ(shownFrames(e, static_cast<int>(expected.size())), expected) << c.id << " with " << frames;
    }
  }
  // An ordinary id plays its data's order.
  giveCountingData(41, 3);
  Effect::getEffDataById(41)->arrFrame = {2, 2, 0};
  Effect e(41, 0, 0, 1, -1, 0);
  EXPECT_EQ(shownFrames(e, 3), (std::vector<int>{2, 2, 0}));
}

TEST_F(Effects, LargeBossDataHasWideRectangles) {
  testsupport::PayloadWriter w;
  // Unlike the layout above, position and size take two bytes each; 300 and 260 would not fit in
  // one. The part id stays a single byte.
  w.i8(1).i8(3).i16(300).i16(2).i16(260).i16(40);  // part 3: (300, 2) 260 x 40
  w.i16(1).i8(1).i16(-5).i16(-40).i8(3);
  w.i16(2).i16(0).i16(0);
  EffectData d;
  {
    myReader r(std::vector<int8_t>(w.bytes().begin(), w.bytes().end()));
    d.readDataNewBoss(r, 1);
  }
  ASSERT_EQ(d.imgInfo.size(), 1u);
  EXPECT_EQ(d.imgInfo[0].ID, 3);
  EXPECT_EQ(d.imgInfo[0].x0, 300);
  EXPECT_EQ(d.imgInfo[0].w, 260);
  EXPECT_EQ(d.imgInfo[0].h, 40);
  EXPECT_EQ(d.frame.size(), 1u);
  EXPECT_EQ(d.arrFrame, (std::vector<int16_t>{0, 0}));
  // The one piece starts at (-5, -40) and reaches (255, 0), which gives 260 x 40.
  EXPECT_EQ(d.width, 260);
  EXPECT_EQ(d.height, 40);

  // Cut short: logged, nothing kept.
  testsupport::LogCapture log;
  std::vector<int8_t> cut(w.bytes().begin(), w.bytes().end() - 3);
  EffectData broken;
  broken.ID = 77;
  myReader r(cut);
  broken.readDataNewBoss(r, 2);
  EXPECT_TRUE(broken.frame.empty());
  // This reader logs under the same readData name as the other one.
  EXPECT_TRUE(log.contains("EffectData.readData [ID=77] notice: ")) << log.all();
}

}  // namespace
}  // namespace world
