/*
 * Checks how a Command is built, how it reports an action and how it reacts to the pointer.
 * performAction() sends the action number and argument to the command's listener, or to the
 * current game screen if there is none, and uses up the pointer events. The Recorder and
 * GameScreen doubles note what arrives. Pointer state and GameScr::instance are static, so they
 * are cleared between tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/core/mScreen.h"
#include "client/ui/Command.h"
#include "client/world/GameScr.h"
#include "tests/client/support/Pointer.h"

namespace {
using namespace CLIENT_NS;

// Notes each action with its argument as text. An empty argument is stored as "", and one that
// holds anything but a std::string would throw in the cast.
struct Recorder : IActionListener {
  std::vector<std::pair<int, std::string>> calls;
  void perform(int idAction, const std::any& p) override {
    calls.emplace_back(idAction, p.has_value() ? std::any_cast<std::string>(p) : "");
  }
};

// Stands in for the game screen, which runs commands without a listener.
struct GameScreen : GameScr {
  std::vector<int> ids;
  void actionPerform(int idAction, const std::any&) override { ids.push_back(idAction); }
};

class CommandTest : public testing::Test {
 protected:
  // Reset before as well as after each test, so that pointer state left by other code in the
  // process does not count.
  void SetUp() override { pointer::reset(); }
  void TearDown() override {
    pointer::reset();
    GameScr::instance.reset();
  }
  Recorder rec;
};

TEST_F(CommandTest, ConstructorsTakeTheSoftKeySize) {
  const Command plain;
  EXPECT_EQ(plain.w, mScreen::cmdW);
  EXPECT_EQ(plain.h, mScreen::cmdH);
  EXPECT_TRUE(plain.isPlaySoundButton);
  EXPECT_EQ(plain.caption2, "");

  const Command placed("a", &rec, 5, std::string("x"), 10, 20);
  EXPECT_EQ(placed.actionListener, &rec);
  EXPECT_EQ(placed.x, 10);
  EXPECT_EQ(placed.y, 20);
  const Command atPoint("b", 6, 3, 4);
  EXPECT_EQ(atPoint.actionListener, nullptr);
  EXPECT_EQ(atPoint.idAction, 6);
  EXPECT_EQ(atPoint.x, 3);
  EXPECT_EQ(atPoint.y, 4);
  EXPECT_FALSE(atPoint.p.has_value());

  Command wide("c", 1);
  wide.setType();
  EXPECT_EQ(wide.type, 1);
  // setType() replaces the soft key width by 160, and hw is kept at half of it.
  EXPECT_EQ(wide.w, 160);
  EXPECT_EQ(wide.hw, 80);
}

TEST_F(CommandTest, PerformActionHandsTheArgumentToTheListener) {
  Command cmd("go", &rec, 12, std::string("arg"));
  GameCanvas::isPointerDown = GameCanvas::isPointerClick = GameCanvas::isPointerJustRelease = true;
  cmd.performAction();
  ASSERT_EQ(rec.calls.size(), 1u);
  EXPECT_EQ(rec.calls[0], (std::pair<int, std::string>{12, "arg"}));
  EXPECT_FALSE(GameCanvas::isPointerDown);
  EXPECT_FALSE(GameCanvas::isPointerJustRelease);

  // Action numbers below 1 are inert but still take the pointer events.
  for (int inert : {0, -3}) {
    // Set again in each round, because the command before has already cleared it.
    GameCanvas::isPointerClick = true;
    Command label("label", &rec, inert, std::any{});
    label.performAction();
    EXPECT_FALSE(GameCanvas::isPointerClick);
  }
  EXPECT_EQ(rec.calls.size(), 1u);
}

TEST_F(CommandTest, WithoutAListenerTheGameScreenRunsIt) {
  auto game = std::make_shared<GameScreen>();
  GameScr::instance = game;
  Command cmd("go", 33);
  cmd.performAction();
  EXPECT_EQ(game->ids, std::vector<int>{33});
}

TEST_F(CommandTest, PerformHandsATypedLineToTheCallback) {
  Command cmd("chat", 1);
  cmd.perform("ignored");  // no callback: nothing happens
  std::string got;
  cmd.actionChat = [&](const std::string& s) { got = s; };
  cmd.perform("hello");
  EXPECT_EQ(got, "hello");
}

TEST_F(CommandTest, PointerPressInsideFocusesWhileHeldAndFiresOnAClickRelease) {
  // Placed at (20, 30), so it covers x from 20 to 88 and y from 30 to 56.
  Command button("b", &rec, 1, std::any{}, 20, 30);  // 68 x 26
  pointer::press(30, 40);
  EXPECT_FALSE(button.isPointerPressInside());
  EXPECT_TRUE(button.isFocus);
  // The place of the release decides, not that of the press: (88, 56) is the far corner and still
  // fires, while 89 is one pixel outside.
  pointer::release(88, 56);  // edges included
  EXPECT_TRUE(button.isPointerPressInside());
  EXPECT_FALSE(button.isFocus);
  pointer::release(89, 56);
  EXPECT_FALSE(button.isPointerPressInside());

  pointer::press(30, 40);
  // The pointer stays inside the button all the time, so only the movement of 30 pixels keeps the
  // release from firing.
  pointer::drag(60, 40);  // a drag is no click
  pointer::release(60, 40);
  EXPECT_FALSE(button.isPointerPressInside());
}

}  // namespace
