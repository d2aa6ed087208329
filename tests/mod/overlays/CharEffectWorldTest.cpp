// The target bar's effect timers against the scripted world: with the bar
// switched on in the mod menu and a player tapped into focus, a hold the
// world sends on that player shows in the bar as the hold's icon with its
// seconds; the world's end of the hold takes it away again.
#include <gtest/gtest.h>

#include <string>

#include "client/core/GameCanvas.h"
#include "client/net/Cmd.h"
#include "client/ui/Image.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "mod/menu/ModMenuMain.h"
#include "mod/overlays/CharEffectMain.h"
#include "platform/Texture.h"
#include "tests/mod/support/ModMenuRoad.h"

namespace {

using namespace CLIENT_NS;
using P = testsupport::PayloadWriter;

constexpr int kGround = 264;
constexpr int kLanId = 501, kMaiId = 502;
// The hold effect of the hold message, on a character (kind 0).
constexpr int kHoldEffect = 32, kOnChar = 0, kStart = 1, kEnd = 0;

class CharEffectWorld : public modtest::ModMenuRoad {
 protected:
  void TearDown() override {
    CharEffectMain::Reset();
    ModMenuRoad::TearDown();
  }
  static testsupport::PlayerSpec player(int id, const char* name, int x) {
    testsupport::PlayerSpec p;
    p.id = id;
    p.name = name;
    p.x = x;
    p.y = kGround;
    return p;
  }
  // The share of the hold icon's pixels that the screen shows where the bar
  // draws a lone icon: centred under the name line.
  double holdIconShown() {
    frame();
    const auto& icon = CharEffectMain::charEffectImages[CharEffectMain::ICON_TIE];
    if (!icon || !icon->texture) return 0;
    const int w = icon->getWidth(), h = icon->getHeight();
    const int x0 = GameCanvas::w / 2 - w / 2, y0 = 64;
    int same = 0;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        same += (pixel(x0 + x, y0 + y) & 0xFFFFFF) == (icon->texture->pixel(x, y) & 0xFFFFFF) ? 1 : 0;
      }
    }
    return w * h > 0 ? static_cast<double>(same) / (w * h) : 0;
  }
};

TEST_F(CharEffectWorld, AHoldTheWorldSendsOnTheFocusedPlayerShowsInTheBarUntilItEnds) {
  ASSERT_NO_FATAL_FAILURE(enterAndStand());
  ASSERT_NO_FATAL_FAILURE(pressRow(ModMenuMain::TAB_BOOLS, "ShowTargetInfo_Toggle"));
  ASSERT_TRUE(run([] { return CharEffectMain::isEnabled; }, 20));
  ASSERT_NO_FATAL_FAILURE(closePage());

  world->addPlayer(player(kLanId, "lan", me().cx + 50));
  world->addPlayer(player(kMaiId, "mai", me().cx + 90));
  ASSERT_TRUE(run([] { return GameScr::findCharInMap(kLanId) && GameScr::findCharInMap(kMaiId); }, 200));
  const auto lan = GameScr::findCharInMap(kLanId);
  tap(lan->cx - GameScr::cmx, lan->cy - 16 - GameScr::cmy);
  ASSERT_TRUE(run([&] { return me().charFocus.lock() == lan; }, 20)) << "the tap did not focus lan";
  ASSERT_TRUE(CharEffectMain::charEffectImages[CharEffectMain::ICON_TIE]) << "no hold icon";
  EXPECT_LT(holdIconShown(), 0.2);
  EXPECT_TRUE(CharEffectMain::EffectLabels(*lan).empty());

  world->send(Cmd::HOLD, P().i8(kStart).i8(kOnChar).i8(kHoldEffect).i32(kLanId).i32(kMaiId).bytes());
  ASSERT_TRUE(run([&] { return !CharEffectMain::EffectLabels(*lan).empty(); }, 100)) << "no timer after the hold";
  const auto labels = CharEffectMain::EffectLabels(*lan);
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0].first, CharEffectMain::ICON_TIE);
  // "~" and the seconds left of the hold's 35, counting down.
  const std::string& label = labels[0].second;
  ASSERT_GE(label.size(), 3u);
  EXPECT_EQ(label.front(), '~');
  EXPECT_EQ(label.back(), 's');
  const int seconds = std::stoi(label.substr(1));
  EXPECT_GE(seconds, 30);
  EXPECT_LE(seconds, 36);
  EXPECT_GT(holdIconShown(), 0.9) << "the bar shows no hold icon";

  world->send(Cmd::HOLD, P().i8(kEnd).i8(kOnChar).i8(kHoldEffect).i32(kLanId).bytes());
  ASSERT_TRUE(run([&] { return CharEffectMain::EffectLabels(*lan).empty(); }, 100)) << "the ended hold stays";
  EXPECT_LT(holdIconShown(), 0.2);
}

}  // namespace
