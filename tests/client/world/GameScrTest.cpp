// The game screen's tick, hooks, zone list, announcement ticker, camera,
// automatic play and game-data readers.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/GameError.h"
#include "client/core/Rms.h"
#include "client/net/Message.h"
#include "client/ui/mFont.h"
#include "client/world/Arrowpaint.h"
#include "client/world/DartInfo.h"
#include "client/world/EffectCharPaint.h"
#include "client/world/FireWorkEff.h"
#include "client/world/Part.h"
#include "client/world/ServerEffect.h"
#include "tests/client/support/Pointer.h"
#include "tests/client/world/GameScrFixture.h"
#include "tests/support/FakeClock.h"
#include "tests/support/GameData.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestServer.h"

namespace world {
namespace {

using testsupport::Bytes;
using testsupport::PayloadWriter;

// Keeps the bit pattern and changes only the type, so 0xFF becomes -1. Message and Rms take signed
// bytes, while the test writers produce unsigned ones.
std::vector<int8_t> signedBytes(const Bytes& b) { return {b.begin(), b.end()}; }

class GameScrTick : public GameScrFixture {};

// What one tick of the game screen moves, each a separate world: with the
// button editor open nothing moves and the tick hook is not raised.
TEST_F(GameScrTick, TheWorldMovesOnlyWhileTheButtonEditorIsClosed) {
  // arrange leaves one thing a single tick away from a visible change, and moved tells whether
  // that change happened. Both go through the globals and keep no pointers, since the world is
  // rebuilt before every run.
  struct Step {
    const char* name;
    std::function<void()> arrange;
    std::function<bool()> moved;
  };
  const Step steps[] = {
      {"the lock countdown releases the dispatcher",
       [] {
         // At 1, one tick brings the countdown to 0, which is the moment the dispatcher is let go.
         GameScr::lockTick = 1;
         Controller::isStopReadMessage = true;
       },
       [] { return GameScr::lockTick == 0 && !Controller::isStopReadMessage; }},
      {"the announcement ticker",
       [] {
         GameScr::gI().chatVip("news");
         // Placed on a round number, so that the two pixels of one tick show as 98.
         GameScr::gI().xChatVip = 100;
       },
       [] { return GameScr::gI().xChatVip == 98; }},
      {"a fly text", [] { GameScr::startFlyText("-5", 100, 100, 0, -2, mFont::RED); },
       [] { return GameScr::flyTextState[0] == 1; }},
      {"the camera follows the own character", [] { Char::myCharz()->cx = 600; },
       [] { return GameScr::cmx > 200 - 160; }},
      {"another character starts dying",
       [] { addChar(5, 300, groundY(10))->cHP = 0; },
       [] { return GameScr::vCharInMap.elementAt(0)->statusMe == Char::A_DEADFLY; }},
      {"the own character falls",
       [] {
         // Starts 50 pixels above the ground, so the first tick already has room to fall.
         Char::myCharz()->statusMe = Char::A_FALL;
         Char::myCharz()->cy = groundY(10) - 50;
       },
       [] { return Char::myCharz()->cy != groundY(10) - 50; }},
      {"a dropped item flies", [] { GameScr::vItemMap.addElement(ItemMap::drop(1, 0, 100, 200, 120, groundY(10))); },
       [] { return GameScr::vItemMap.elementAt(0)->f == 1; }},
      {"a list effect ends",
       [] {
         // The effect has a single frame and is played once, so one tick is enough to take it out
         // of vEffect2.
         auto e = std::make_shared<EffectCharPaint>();
         e->arrEfInfo.push_back({0, 0, 0});
         GameScr::efs = {e};
         ServerEffect::addServerEffect(1, 100, 100, 1);
       },
       [] { return Effect2::vEffect2.size() == 0; }},
  };
  for (const Step& s : steps) {
    for (bool editing : {true, false}) {
      SCOPED_TRACE(std::string(s.name) + (editing ? " (editor open)" : ""));
      // Each step runs twice, with the editor open and closed, and each run starts from a fresh
      // world; otherwise a change from one run could pass for movement in the next.
      reset();
      resetScreen();
      flatMap(40, 12, 10);
      me(200, groundY(10));
      // Centres on the character at x 200, so cmx starts at 200 - 160 = 40. The camera step then
      // moves the character to 600 and expects more than 40 after one tick.
      GameScr::loadCamera(false, -1, -1);
      s.arrange();
      TouchConfig::isEditing = editing;
      // Arranging may raise hooks of its own, so the record is emptied before the tick under test.
      hooks.clear();
      watchHooks();
      // update is called directly here, so the tick counter is advanced by hand.
      ++GameCanvas::gameTick;
      GameScr::gI().update();
      EXPECT_EQ(s.moved(), !editing);
      EXPECT_EQ(raised("OnUpdateGameScr"), !editing);
    }
  }
}

TEST_F(GameScrTick, TheTickHookComesBeforeEverythingElse) {
  flatMap(40, 12, 10);
  me(600, groundY(10));
  GameScr& scr = GameScr::gI();
  // The camera starts at x 200 while the character stands at 600, so the tick is bound to move it.
  GameScr::loadCamera(false, 200, groundY(10));
  const int camera = GameScr::cmx;
  GameScr::lockTick = 3;
  scr.chatVip("news");
  scr.xChatVip = 50;
  int lockAtHook = -1, tickerAtHook = -1, cameraAtHook = -1;
  watchHooks();
  // Copies the values at the moment the hook is raised. They must still be the old ones, while the
  // checks after update see the new ones: lock 3 to 2, ticker 50 to 48.
  onHook = [&](std::string_view h) {
    if (h != "OnUpdateGameScr") return;
    lockAtHook = GameScr::lockTick;
    tickerAtHook = scr.xChatVip;
    cameraAtHook = GameScr::cmx;
  };
  scr.update();
  EXPECT_EQ(hooks.front(), "OnUpdateGameScr");
  EXPECT_EQ(lockAtHook, 3);
  EXPECT_EQ(tickerAtHook, 50);
  EXPECT_EQ(cameraAtHook, camera);
  EXPECT_EQ(GameScr::lockTick, 2);
  EXPECT_EQ(scr.xChatVip, 48);
  EXPECT_GT(GameScr::cmx, camera);
}

TEST_F(GameScrTick, ANewCanvasSizeMovesTheSkillBar) {
  GameScr& scr = GameScr::gI();
  // Width 240 goes first, so that 320, the usual test width, is a change as well. The bar's place
  // follows from the width: 35 pixels from the right edge at 240, 40 pixels at 320.
  for (auto [w, x, y] : {std::tuple{240, 205, 5}, std::tuple{320, 280, 2}}) {
    GameCanvas::w = w;
    scr.update();
    EXPECT_EQ(GameScr::gW, w);
    EXPECT_EQ(GameScr::xC, x) << w;
    EXPECT_EQ(GameScr::yC, y) << w;
  }
}

TEST_F(GameScrTick, TheCameraStaysOnTheMap) {
  flatMap(40, 12, 10);  // 960 x 288 pixels on a 320 x 240 canvas
  Char& m = me(20, groundY(10));
  GameScr::loadCamera(false, -1, -1);
  EXPECT_EQ(GameScr::cmx, 0) << "no camera left of the map";
  // The limits stop one tile short of the map's size: 936 - 320 = 616 across and 264 - 240 = 24
  // down.
  EXPECT_EQ(GameScr::cmxLim, 39 * 24 - 320);
  EXPECT_EQ(GameScr::cmyLim, 11 * 24 - 240);
  EXPECT_EQ(GameScr::cmy, GameScr::cmyLim);
  EXPECT_EQ(TileMap::gssx, 0);
  EXPECT_EQ(TileMap::gssxe, 16);

  m.cx = 950;
  // updateCamera covers only part of the distance per call, so it takes many calls to reach the
  // limit.
  for (int i = 0; i < 60; ++i) GameScr::updateCamera();
  EXPECT_EQ(GameScr::cmx, GameScr::cmxLim) << "eased to the right edge and held there";
  EXPECT_EQ(TileMap::gssxe, 40);

  // A given point replaces the character as the centre. Across, 480 - 160 = 320 lies within 0 to
  // 616; down, 0 - 120 would be above the map and is held at 0.
  GameScr::loadCamera(false, 480, 0);
  EXPECT_EQ(GameScr::cmx, 480 - 160) << "centred on the given point";
  EXPECT_EQ(GameScr::cmy, 0);
}

// ---- touches and taps ------------------------------------------------------------

class GameScrTouch : public GameScrFixture {
 protected:
  // Pointer state is global, so it is cleared before and after each test; a finger left down would
  // turn the next test's press into something else.
  void SetUp() override {
    GameScrFixture::SetUp();
    pointer::reset();
    flatMap(40, 12, 10);
    me(200, groundY(10));
  }
  void TearDown() override {
    pointer::reset();
    GameScrFixture::TearDown();
  }
  // Takes canvas coordinates, not map ones. updateKey runs after the press and again after the
  // release, so that the screen sees both halves of the tap.
  static void tap(int x, int y) {
    pointer::press(x, y);
    GameScr::gI().updateKey();
    pointer::release(x, y);
    GameScr::gI().updateKey();
  }
};

TEST_F(GameScrTouch, TheModsTouchAreasComeFirst) {
  Main::isPC = false;
  GameCanvas::isTouchControl = true;
  GameScr::loadCamera(false, -1, -1);
  ASSERT_TRUE(GameScr::isUseTouch);
  for (bool modTakesIt : {false, true}) {
    SCOPED_TRACE(modTakesIt ? "the mod takes the touch" : "the screen's buttons");
    // The pass before may have left the arrow held, which would hide what this press does.
    GameCanvas::clearKeyHold();
    hooks.clear();
    watchHooks(modTakesIt);
    // The left arrow sits at the bottom left.
    pointer::press(20, GameCanvas::h - 30);
    GameScr::gI().updateKey();
    EXPECT_TRUE(raised("OnUpdateTouchGameScr"));
    // When the mod's hook takes the touch, the screen's own buttons must not see it, so the arrow
    // key stays up.
    EXPECT_EQ(GameCanvas::keyHold[CanvasKey::PAD_LEFT], !modTakesIt);
    pointer::release(20, GameCanvas::h - 30);
    GameScr::gI().updateKey();
  }
}

TEST_F(GameScrTouch, TapsFocusDoubleTapsAttackAndGroundTapsWalk) {
  // Single and double taps differ only by the time between them, so the test drives the clock
  // itself.
  testsupport::FakeClock clock;
  GameScr::loadCamera(false, -1, -1);
  GameScr& scr = GameScr::gI();
  Char& m = *Char::myCharz();
  const auto other = addChar(9, 260, groundY(10));
  // Map position minus camera gives the canvas position. Ten pixels above the feet puts the tap on
  // the body rather than on the ground.
  const int sx = 260 - GameScr::cmx, sy = groundY(10) - 10 - GameScr::cmy;

  tap(sx, sy);
  EXPECT_EQ(m.charFocus.lock(), other);
  EXPECT_TRUE(Char::isManualFocus);
  EXPECT_EQ(scr.auto_, 0);

  // 100 ms after the first tap on the same character makes a pair; the last part of the test shows
  // that 400 ms does not.
  clock.advance(100);
  tap(sx, sy);
  EXPECT_EQ(scr.auto_, 10) << "a double tap attacks";
  // The attack also sets a walk to the target's x, since the character stands 60 pixels away.
  ASSERT_EQ(m.vMovePoints.size(), 1);
  EXPECT_EQ(m.vMovePoints.firstElement()->xEnd, 260);

  // A tap on empty ground walks there, onto the ground under the tap.
  m.vMovePoints.removeAllElements();
  clock.advance(1000);
  tap(100 - GameScr::cmx, 100 - GameScr::cmy);
  ASSERT_EQ(m.vMovePoints.size(), 1);
  EXPECT_EQ(m.vMovePoints.firstElement()->xEnd, 100);
  // The tap is at height 100 in the air, but the walk ends on the floor below it.
  EXPECT_EQ(m.vMovePoints.firstElement()->yEnd, groundY(10));
  EXPECT_TRUE(scr.clickMoving);

  // Two taps far apart in time are two single taps.
  m.charFocus.reset();
  scr.auto_ = 0;
  tap(sx, sy);
  clock.advance(400);
  tap(sx, sy);
  EXPECT_EQ(scr.auto_, 0);
  EXPECT_EQ(m.charFocus.lock(), other);
}

// ---- zone list ------------------------------------------------------------------

class GameScrZones : public GameScrFixture {};

TEST_F(GameScrZones, ReadsTheZoneTableWithAndWithoutRanks) {
  // The table is a count, then per zone its id, pts, players, maximum and a rank flag. With flag
  // 1, two pairs of name and rank follow; with flag 0 the next zone starts at once.
  PayloadWriter w;
  w.i8(3);
  w.i8(0).i8(1).i8(5).i8(20).i8(1).utf("Goku").i32(900).utf("Vegeta").i32(800);
  w.i8(1).i8(2).i8(12).i8(20).i8(0);
  w.i8(7).i8(0).i8(0).i8(15).i8(0);
  // Shown beforehand, so that the check below proves openUIZone hides it.
  InfoDlg::isShow = true;
  Message msg(static_cast<int8_t>(29), signedBytes(w.bytes()));
  GameScr& scr = GameScr::gI();
  scr.openUIZone(msg);
  EXPECT_FALSE(InfoDlg::isShow);
  EXPECT_EQ(scr.zones, (std::vector<int>{0, 1, 7}));
  EXPECT_EQ(scr.pts, (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(scr.numPlayer, (std::vector<int>{5, 12, 0}));
  EXPECT_EQ(scr.maxPlayer, (std::vector<int>{20, 20, 15}));
  EXPECT_EQ(scr.rankName1[0], "Goku");
  EXPECT_EQ(scr.rank1[0], 900);
  EXPECT_EQ(scr.rankName2[0], "Vegeta");
  EXPECT_EQ(scr.rank2[0], 800);
  // A zone without ranks still gets an entry, blank and 0, so one index means the same zone in all
  // the lists.
  EXPECT_EQ(scr.rankName1[1], "") << "flag 0: no ranks";
  EXPECT_EQ(scr.rank1[1], 0);
}

TEST_F(GameScrZones, AShortListKeepsTheZonesReadAndIsLogged) {
  PayloadWriter w;
  // The count promises three zones, but the data stops inside the second.
  w.i8(3);
  w.i8(4).i8(0).i8(3).i8(10).i8(0);
  w.i8(5).i8(0).i8(3).i8(10).i8(1).utf("Goku");  // ends inside the ranks
  testsupport::LogCapture log;
  Message msg(static_cast<int8_t>(29), signedBytes(w.bytes()));
  GameScr& scr = GameScr::gI();
  // An old list, to show that it is replaced even when the read breaks off.
  scr.zones = {9, 9};
  scr.openUIZone(msg);
  // Zone 5 is left out although its first five bytes were readable: only zones read to their end
  // are kept, so the lists stay equally long.
  EXPECT_EQ(scr.zones, std::vector<int>{4});
  EXPECT_EQ(scr.rankName1.size(), 1u);
  EXPECT_TRUE(log.contains("Loi ham OPEN UIZONE ")) << log.all();
}

// ---- announcements ---------------------------------------------------------------

class GameScrTicker : public GameScrFixture {};

TEST_F(GameScrTicker, ScrollsTwoPixelsATickThroughTheQueue) {
  GameScr& scr = GameScr::gI();
  watchHooks();
  scr.chatVip("!Fireworks at the fountain");
  scr.chatVip("Second");
  EXPECT_TRUE(raised("OnChatVip"));
  ASSERT_EQ(GameScr::vChatVip.size(), 2);
  EXPECT_EQ(GameScr::vChatVip.firstElement(), "Fireworks at the fountain") << "shown without the mark";
  EXPECT_TRUE(scr.isFireWorks);
  EXPECT_TRUE(scr.startChat);
  EXPECT_EQ(scr.xChatVip, GameCanvas::w);
  // Kept because currChatWidth will belong to the second text once the first has left.
  const int first = scr.currChatWidth;
  EXPECT_GT(first, 0);

  scr.updateChatVip();
  scr.updateChatVip();
  EXPECT_EQ(scr.xChatVip, GameCanvas::w - 4);

  // Past its own width the first text leaves and the next one starts.
  scr.xChatVip = -first;
  scr.updateChatVip();
  EXPECT_EQ(scr.xChatVip, GameCanvas::w);
  ASSERT_EQ(GameScr::vChatVip.size(), 1);
  EXPECT_EQ(GameScr::vChatVip.firstElement(), "Second");
  EXPECT_LT(scr.currChatWidth, first);

  scr.xChatVip = -scr.currChatWidth - 1;
  scr.updateChatVip();
  EXPECT_FALSE(scr.startChat) << "the queue ran out";
  EXPECT_EQ(GameScr::vChatVip.size(), 0);

  scr.chatVip("plain");
  EXPECT_EQ(GameScr::vChatVip.firstElement(), "plain");
  // Clearing ends the ticker at once, with the text still on its way.
  scr.clearChatVip();
  EXPECT_FALSE(scr.startChat);
  EXPECT_EQ(GameScr::vChatVip.size(), 0);
}

TEST_F(GameScrTicker, AnAnnouncementWhileOneScrollsWaitsItsTurn) {
  GameScr& scr = GameScr::gI();
  scr.chatVip("First");
  // A place in mid-scroll: had the second call restarted the ticker, xChatVip would be back at the
  // canvas width.
  scr.xChatVip = 40;
  scr.chatVip("!Later");
  EXPECT_EQ(scr.xChatVip, 40) << "the ticker goes on";
  EXPECT_EQ(GameScr::vChatVip.elementAt(1), "Later");
  // The mark takes effect when the announcement arrives, not when its text is shown.
  EXPECT_TRUE(scr.isFireWorks);
}

TEST_F(GameScrTicker, TheFireworksEndWithTheAnnouncementsOrAReset) {
  GameScr& scr = GameScr::gI();
  scr.chatVip("!Fireworks");
  scr.chatVip("Plain");
  // Thirty ticks scroll 60 pixels, far less than the canvas width, so the first text is still on
  // screen while rockets go up.
  for (int i = 0; i < 30; ++i) scr.update();
  EXPECT_FALSE(FireWorkEff::rockets.empty()) << "the show runs while they scroll";

  // Each pass pushes the current text off the left edge. The width is read anew because the second
  // text has its own; the second pass empties the queue and ends the show.
  for (int i = 0; i < 2; ++i) {
    scr.xChatVip = -scr.currChatWidth - 1;
    scr.updateChatVip();
  }
  EXPECT_FALSE(scr.startChat);
  EXPECT_FALSE(scr.isFireWorks) << "the last one has scrolled by";
  EXPECT_TRUE(FireWorkEff::rockets.empty());
  EXPECT_TRUE(FireWorkEff::sparks.empty());

  scr.chatVip("!Again");
  scr.update();
  ASSERT_TRUE(scr.isFireWorks);
  // The other way to end the show: the announcement has not scrolled by, yet flag and rockets must
  // go.
  GameScr::clearGameScr();  // back to the login screen
  EXPECT_FALSE(scr.isFireWorks);
  EXPECT_TRUE(FireWorkEff::rockets.empty());
}

// ---- automatic play -------------------------------------------------------------

class GameScrAuto : public GameScrFixture {};

TEST_F(GameScrAuto, FocusesTheFirstLivingMonsterAndGoesThere) {
  flatMap(40, 12, 10);
  Char& m = me(100, groundY(10));
  m.cHP = m.cHPFull = 100;
  m.cMP = m.cMPFull = 100;
  GameScr::canAutoPlay = true;
  // The three monsters before the target each fail for their own reason: a dying state, isMobMe,
  // and no HP. They also stand nearer, so taking the closest or the first in the list would be
  // noticed.
  const auto dead = addMob(300, groundY(10), Mob::MA_DEADFLY);
  const auto summoned = addMob(320, groundY(10));
  summoned->isMobMe = true;
  // Given HP, so that isMobMe alone rules it out.
  summoned->hp = 10;
  const auto empty = addMob(340, groundY(10));
  empty->hp = 0;
  const auto target = addMob(360, groundY(10));
  target->hp = 50;
  GameScr::gI().autoPlay();
  EXPECT_EQ(m.mobFocus, target);
  // autoPlay puts the character at the monster in the same call; there are no ticks of walking in
  // between.
  EXPECT_EQ(m.cx, 360);

  // A focus that lost its HP is dropped and the next one taken.
  target->hp = 0;
  const auto next = addMob(380, groundY(10));
  next->hp = 5;
  GameScr::gI().autoPlay();
  EXPECT_EQ(m.mobFocus, next);

  // Nothing while auto play is not allowed.
  GameScr::canAutoPlay = false;
  // Starts without a focus, so one found afterwards could only come from autoPlay.
  m.mobFocus.reset();
  GameScr::gI().autoPlay();
  EXPECT_FALSE(m.mobFocus);
  (void)dead;
  (void)empty;
}

// ---- game-data readers ------------------------------------------------------------

class GameScrData : public GameScrFixture {
 protected:
  void SetUp() override {
    GameScrFixture::SetUp();
    // Stored records outlive a test, and the test of bad tables relies on ZQ_dart being absent at
    // its start.
    for (const char* key : {"ZQ_dart", "ZQ_arrow", "ZQ_effect", "ZQ_part", "ZQ_skill"}) Rms::DeleteStorage(key);
    GameScr::darts.clear();
  }
  static void store(const char* key, const Bytes& b) { Rms::saveRMS(key, signedBytes(b)); }
};

TEST_F(GameScrData, ReadsTheStoredTables) {
  const auto data = testsupport::GameData::sample().data;
  // The readers take their input from these records, so all of them are stored before the first
  // read.
  store("ZQ_dart", data.arrays[0]);
  store("ZQ_arrow", data.arrays[1]);
  store("ZQ_effect", data.arrays[2]);
  store("ZQ_part", data.arrays[4]);
  GameScr::readDart();
  GameScr::readArrow();
  GameScr::readEfect();
  GameScr::readPart();

  ASSERT_EQ(GameScr::darts.size(), 1u);
  const DartInfo& d = *GameScr::darts[0];
  EXPECT_EQ(d.va, 3);
  EXPECT_EQ(d.xdPercent, 50);
  EXPECT_EQ(d.head, (std::vector<std::vector<int16_t>>{{1, 2}, {3}}));
  EXPECT_EQ(d.tail, (std::vector<int16_t>{5, 6}));
  EXPECT_EQ(d.xd2, (std::vector<int16_t>{3, 4}));

  ASSERT_EQ(GameScr::arrs.size(), 2u);
  EXPECT_EQ(GameScr::arrs[1]->imgId, (std::vector<int>{210, 211, 212}));

  ASSERT_EQ(GameScr::efs.size(), 2u);
  EXPECT_EQ(GameScr::efs[0]->idEf, 1);
  ASSERT_EQ(GameScr::efs[0]->arrEfInfo.size(), 2u);
  // A negative offset shows that the value is read as signed.
  EXPECT_EQ(GameScr::efs[0]->arrEfInfo[1].dy, -12);
  EXPECT_EQ(GameScr::efs[0]->arrEfInfo[1].idImg, 301);
}

TEST_F(GameScrData, SkillPaintsByIdWith1111LastAndEffectTimeAtLeastOne) {
  using testsupport::SkillPaintSpec;
  // 12 is the frame's status. In the list after it, the first value is effS0Id, the tenth arrowId
  // and the last ady, which the checks at the end pick out.
  const testsupport::SkillFrameSpec frame{12, {100, 1, 2, -1, 0, 0, -1, 0, 0, 3, 10, -5}};
  // Stored in the order 1, 1111, 0. Ids 0 and 1 become the indexes, while 1111 would lie far
  // outside a table of three and takes the last place, index 2.
  store("ZQ_skill", testsupport::skillPaintTable({
                        SkillPaintSpec{1, 0, 2, {frame}, {frame, frame}},
                        SkillPaintSpec{1111, 40, 1, {}, {}},
                        SkillPaintSpec{0, -3, 1, {}, {}},
                    }));
  GameScr::readSkill();
  ASSERT_EQ(GameScr::sks.size(), 3u);
  EXPECT_EQ(GameScr::sks[0]->effectHappenOnMob, 80) << "less than 1 stands for 80";
  EXPECT_EQ(GameScr::sks[1]->effectHappenOnMob, 80) << "0 stands for 80";
  EXPECT_EQ(GameScr::sks[2]->id, 1111) << "1111 is stored last";
  EXPECT_EQ(GameScr::sks[2]->effectHappenOnMob, 40);
  // One standing frame and two flying ones: different lengths show that the two lists are not
  // mixed up.
  ASSERT_EQ(GameScr::sks[1]->skillStand.size(), 1u);
  ASSERT_EQ(GameScr::sks[1]->skillfly.size(), 2u);
  const SkillInfoPaint& f = GameScr::sks[1]->skillStand[0];
  EXPECT_EQ(f.status, 12);
  EXPECT_EQ(f.effS0Id, 100);
  EXPECT_EQ(f.arrowId, 3);
  EXPECT_EQ(f.ady, -5);
}

TEST_F(GameScrData, ABadTableLeavesTheOldOne) {
  auto old = std::make_shared<SkillPaint>();
  GameScr::sks = {old};
  auto dart = std::make_shared<DartInfo>();
  GameScr::darts = {dart};
  Bytes cut = testsupport::skillPaintTable({{5, 80, 1, {{1, {}}}, {}}});
  // Without its last three bytes the table starts out readable and fails near the end, after part
  // of it has been read.
  cut.resize(cut.size() - 3);
  store("ZQ_skill", cut);
  {
    testsupport::LogCapture log;
    GameScr::readSkill();
    EXPECT_TRUE(log.contains("Loi ham readSkill: ")) << log.all();
  }
  // readSkill catches the error itself, and must not replace sks before the whole table has been
  // read.
  EXPECT_EQ(GameScr::sks, std::vector<std::shared_ptr<SkillPaint>>{old});

  // The other readers raise: the dispatcher logs the error with the command.
  EXPECT_THROW(GameScr::readDart(), GameError) << "a missing record reads as no data";
  store("ZQ_dart", {0x7F, 0x00});  // a count far beyond the bytes left
  EXPECT_THROW(GameScr::readDart(), GameError);
  // The dart from the start has survived both failures, so readDart too may replace the list only
  // after a full read.
  EXPECT_EQ(GameScr::darts, std::vector<std::shared_ptr<DartInfo>>{dart});
}

}  // namespace
}  // namespace world
