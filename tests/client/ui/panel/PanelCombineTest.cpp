// The upgrade page and its result animation, driven by the upgrade messages
// as the server sends them.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "client/ui/EffectPanel.h"
#include "client/ui/MsgDlg.h"
#include "client/world/EffectCharPaint.h"
#include "tests/client/ui/panel/PanelFixture.h"
#include "tests/support/LogCapture.h"

namespace {
using namespace paneltest;

constexpr int kRingType = 14;
constexpr int kStone = 20;

// Every test starts with nothing worn and a bag of three: a bean in slot 0, the stone in slot 1
// and the boots in slot 2. The helpers play the server's side of the exchange, so the page changes
// through the same messages as in the game.
class PanelCombine : public PanelFixture {
 protected:
  void SetUp() override {
    PanelFixture::SetUp();
    addTemplate(kStone, kRingType, "Stone");
    addTemplate(21, Item::TYPE_QUAN, "Boots");
    // A one-frame catalogue, so every effect the animation starts is seen.
    GameScr::efs.clear();
    // The ids must reach past 132, the highest one a test looks for. An effect missing here could
    // not show up in the sets that runToEnd returns.
    for (int id = 1; id <= 140; ++id) {
      auto e = std::make_shared<EffectCharPaint>();
      e->idEf = id;
      e->arrEfInfo.resize(1);
      GameScr::efs.push_back(e);
    }
    EffectPanel::clear();
    fill(0, 3);
    me().arrItemBag[1] = item(kStone);
    me().arrItemBag[2] = item(21);
    // This runs after slots 1 and 2 are replaced, so the new items get their slot numbers too. The
    // upgrade request names items by slot: the stone goes out as 1.
    for (int i = 0; i < 3; ++i) me().arrItemBag[static_cast<size_t>(i)]->indexUI = i;
  }
  void TearDown() override {
    GameScr::efs.clear();
    EffectPanel::clear();
    PanelFixture::TearDown();
  }
  // A failed ASSERT leaves only this helper, not the test that called it, so the caller's own
  // checks still run.
  void dispatch(int8_t command, const Bytes& payload) {
    send(command, payload);
    ASSERT_TRUE(flush());
  }
  // Message kind 0 carries two texts, and the second, "Upgrade", becomes the page's
  // combineTopInfo. The 25 ticks of settle bring the page past its slide before a test acts on it.
  Panel& openPage() {
    dispatch(Cmd::COMBINNE, P().i8(0).utf("Put the items on me").utf("Upgrade").bytes());
    Panel& p = main();
    settle();
    return p;
  }
  // Kind 1 lists bag slots after a count: place({0, 1}) sends 1, 2, 0, 1.
  void place(std::vector<int> slots) {
    P w;
    w.i8(1).i8(static_cast<int>(slots.size()));
    for (int s : slots) w.i8(s);
    dispatch(Cmd::COMBINNE, w.bytes());
  }
  void result(int action, int success) {
    dispatch(Cmd::COMBINNE, P().i8(action).i8(success).i16(5).i16(900).bytes());
  }
  // Ticks until the animation is over; the effect ids it started.
  std::set<int> runToEnd(int maxTicks = 2000) {
    std::set<int> ids;
    // The cap on ticks turns an animation that never ends into a failed isDoneCombine check
    // instead of a hang. The set drops repeats, since an effect that lives for several ticks is
    // met on each of them.
    for (int i = 0; i < maxTicks && !main().isDoneCombine; ++i) {
      tick();
      for (const auto& e : EffectPanel::vEffect) ids.insert(e->id);
    }
    return ids;
  }
};

TEST_F(PanelCombine, OneItemShowsGetOutAndTheButtonRowSendsTheUpgrade) {
  Panel& p = openPage();
  ASSERT_EQ(p.type, Panel::TYPE_COMBINE);
  EXPECT_TRUE(p.isShow);
  EXPECT_EQ(p.combineTopInfo, std::vector<std::string>{"Upgrade"});
  EXPECT_EQ(p.currentListLength, 1) << "the button row alone";
  p.selected = 0;
  p.doFireCombine();
  EXPECT_TRUE(sentPayloads(Cmd::COMBINNE).empty()) << "nothing to upgrade";

  p.perform(Panel::ACTION_USE_FOR_COMBINE, me().arrItemBag[1]);
  EXPECT_TRUE(me().arrItemBag[1]->isSelect);
  EXPECT_EQ(p.currentListLength, 2);
  p.perform(Panel::ACTION_USE_FOR_COMBINE, me().arrItemBag[1]);
  const auto dlg = std::dynamic_pointer_cast<MsgDlg>(GameCanvas::currentDialog);
  ASSERT_TRUE(dlg);
  EXPECT_EQ(dlg->info, std::vector<std::string>{mResources::already_has_item});
  EXPECT_EQ(p.vItemCombine.size(), 1);
  GameCanvas::endDlg();

  p.selected = 0;
  p.doFireCombine();
  ASSERT_EQ(menuEntries().size(), 1u);
  EXPECT_EQ(menuEntries()[0], std::make_pair(mResources::GETOUT, static_cast<int>(Panel::ACTION_COMBINE_GETOUT)));
  // Items come first and the button row last, so with one item in the list the button has moved
  // from row 0 to row 1.
  p.selected = 1;
  // Empties the record of requests, so the next check sees only what the button sends.
  requests();
  p.doFireCombine();
  EXPECT_EQ(sentPayloads(Cmd::COMBINNE), std::vector<Bytes>{P().i8(1).i8(1).i8(1).bytes()});

  p.perform(Panel::ACTION_COMBINE_GETOUT, me().arrItemBag[1]);
  EXPECT_FALSE(me().arrItemBag[1]->isSelect);
  EXPECT_EQ(p.currentListLength, 1);
}

TEST_F(PanelCombine, EachKindSucceedsOrFailsToItsEnd) {
  struct Case {
    int action;
    int kind;
  };
  // The action picks the animation: 2 and 3 play kind 0, 4 and 5 kind 1, and 6, 7 and 8 play kinds
  // 2, 3 and 4.
  for (const Case c : {Case{2, 0}, Case{3, 0}, Case{4, 1}, Case{5, 1}, Case{6, 2}, Case{7, 3}, Case{8, 4}}) {
    for (int success : {1, 0}) {
      SCOPED_TRACE("action " + std::to_string(c.action) + (success ? " success" : " failure"));
      Panel& p = openPage();
      place({0, 1});
      ASSERT_EQ(p.vItemCombine.size(), 2);
      result(c.action, success);
      ASSERT_EQ(p.combineSuccess, success);
      EXPECT_EQ(p.typeCombine, c.kind);
      EXPECT_FALSE(p.isDoneCombine);
      const auto ids = runToEnd();
      EXPECT_TRUE(p.isDoneCombine) << "the animation ends";
      EXPECT_EQ(p.combineSuccess, -1);
      EXPECT_TRUE(ids.contains(114)) << "the sparks";
      EXPECT_EQ(ids.contains(132), c.kind != 3);
      if (success == 0) {
        EXPECT_TRUE(ids.contains(22));
      } else {
        EXPECT_TRUE(ids.contains(c.kind == 2 ? 20 : 21));
      }
      EXPECT_EQ(p.isShow, c.kind != 4) << "kind 4 closes the page";
      p.hideNow();
    }
  }
}

TEST_F(PanelCombine, KindFourSpreadsItsItemsEvenlyAndPlaysWithNone) {
  Panel& p = openPage();
  place({0, 1, 2});
  result(8, 1);
  ASSERT_EQ(p.xDotS.size(), 3u);
  // Screen y grows downwards, so the y difference is taken as centre minus dot to get the usual
  // counterclockwise angle.
  const auto angleOf = [&](size_t i) {
    return std::atan2(static_cast<double>(p.yS - p.yDotS[i]), static_cast<double>(p.xDotS[i] - p.xS)) * 180 / M_PI;
  };
  for (size_t i = 0; i < 3; ++i) {
    // Two atan2 angles differ by less than 360 either way, so adding 720 keeps fmod's argument
    // positive. For angles of -150 and 90 the difference is -240, which becomes 480 and then 120.
    const double d = std::fmod(angleOf(i) - angleOf((i + 1) % 3) + 720, 360);
    EXPECT_NEAR(d, 120, 2) << "dots " << i << " and " << (i + 1) % 3;
  }
  runToEnd();
  EXPECT_FALSE(p.isShow);

  Panel& again = openPage();
  result(8, 0);
  ASSERT_EQ(again.xDotS.size(), 1u);
  EXPECT_EQ(again.xDotS[0], again.xS);
  EXPECT_EQ(again.yDotS[0], again.yS);
  runToEnd();
  EXPECT_TRUE(again.isDoneCombine);
}

TEST_F(PanelCombine, ABadUpgradeMessageIsLoggedAndTheListStays) {
  Panel& p = openPage();
  place({1});
  struct Case {
    const char* what;
    Bytes payload;
  };
  // The first payload begins with the valid slot 0 before the bad 9, so a list that is only partly
  // good must not be applied in part.
  const Case cases[] = {
      {"a bag slot past the bag", P().i8(1).i8(2).i8(0).i8(9).bytes()},
      {"a count beyond the bytes", P().i8(1).i8(40).i8(0).bytes()},
      {"a short result", P().i8(2).i8(1).bytes()},
      {"a result neither 0 nor 1", P().i8(2).i8(5).i16(5).i16(1).bytes()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new capture for each case, so a line logged for an earlier payload cannot satisfy this
    // one.
    testsupport::LogCapture log;
    dispatch(Cmd::COMBINNE, c.payload);
    EXPECT_TRUE(log.contains("(command -81)")) << log.all();
    ASSERT_EQ(p.vItemCombine.size(), 1);
    EXPECT_EQ(p.vItemCombine.elementAt(0), me().arrItemBag[1]);
    EXPECT_EQ(p.combineSuccess, -1);
  }
}

}  // namespace
