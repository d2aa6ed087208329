#include <gtest/gtest.h>

#include <vector>

#include "client/core/GameCanvas.h"
#include "client/core/MyKeyMap.h"
#include "client/world/CrackBallScr.h"
#include "client/ui/ChatTextField.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"

namespace {
using namespace CLIENT_NS;

class CanvasKeys : public testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }
  static void reset() {
    GameCanvas::clearKeyHold();
    GameCanvas::clearKeyPressed();
    GameCanvas::keyReleased.fill(false);
    GameCanvas::currentDialog.reset();
    GameCanvas::currentScreen.reset();
    GameCanvas::keyAsciiPress = 0;
    ChatTextField::gI().isShow = false;
    Char::myCharz()->isAttack = false;
  }
  static std::vector<int> pressed() {
    std::vector<int> out;
    for (int i = 0; i < 30; ++i) {
      if (GameCanvas::keyPressed[static_cast<size_t>(i)]) out.push_back(i);
    }
    return out;
  }
};

TEST_F(CanvasKeys, PressTable) {
  struct Case {
    int code;
    std::vector<int> sets;
  };
  const Case cases[] = {{-1, {2, 21}},   {-38, {2, 21}}, {119, {2, 21}}, {87, {2, 21}},  {-2, {8, 22}},
                        {-3, {4, 23}},   {97, {4, 23}},  {-4, {6, 24}},  {-5, {15, 25}}, {10, {15, 25}},
                        {106, {5, 25}},  {-6, {12}},     {-21, {12}},    {-7, {13}},     {-22, {13}},
                        {-8, {14}},      {-26, {16}},    {113, {17}},    {81, {}},       {35, {11}},
                        {42, {10}},      {'7', {7}},     {-23, {}},      {999, {}}};
  for (const Case& c : cases) {
    reset();
    GameCanvas::keyPressedz(c.code);
    EXPECT_EQ(pressed(), c.sets) << "code " << c.code;
    for (int i : c.sets) EXPECT_TRUE(GameCanvas::keyHold[static_cast<size_t>(i)]);
  }
}

TEST_F(CanvasKeys, ADialogTakesTheKeyAndClearsTheAsciiCode) {
  struct Recording : Dialog {
    std::vector<int> codes;
    void keyPress(int keyCode) override { codes.push_back(keyCode); }
  };
  struct Screen : mScreen {
    int keys = 0;
    void keyPress(int) override { ++keys; }
  };
  auto dialog = std::make_shared<Recording>();
  auto screen = std::make_shared<Screen>();
  GameCanvas::currentScreen = screen;
  GameCanvas::currentDialog = dialog;
  GameCanvas::keyPressedz('a');
  GameCanvas::keyPressedz(-1);
  EXPECT_TRUE(pressed().empty());
  EXPECT_EQ(GameCanvas::keyAsciiPress, 0);
  EXPECT_EQ(dialog->codes, (std::vector<int>{'a', -1}));
  EXPECT_EQ(screen->keys, 0);

  GameCanvas::currentDialog.reset();
  GameCanvas::keyPressedz(-1);
  EXPECT_EQ(screen->keys, 1) << "the screen hears keys while no dialog is open";
}

TEST_F(CanvasKeys, ChatLineSwallowsLettersAndDigitsNotArrows) {
  ChatTextField::gI().isShow = true;
  for (int code : {119, 97, 115, 100, 106, int('5')}) GameCanvas::keyPressedz(code);
  EXPECT_TRUE(pressed().empty());
  GameCanvas::keyPressedz(-1);
  EXPECT_EQ(pressed(), (std::vector<int>{2, 21}));
}

TEST_F(CanvasKeys, AttackingOnTheGameScreenClearsInsteadOfMoving) {
  GameCanvas::currentScreen = std::make_shared<GameScr>();
  Char::myCharz()->isAttack = true;
  GameCanvas::keyHold[3] = true;
  GameCanvas::keyPressedz(-3);
  EXPECT_TRUE(pressed().empty());
  EXPECT_FALSE(GameCanvas::keyHold[3]);
  GameCanvas::keyPressedz('j');
  EXPECT_EQ(pressed(), (std::vector<int>{5, 25}));
}

TEST_F(CanvasKeys, TheBallGameAlsoStopsMovementWhileAttacking) {
  GameCanvas::currentScreen = std::make_shared<CrackBallScr>();
  Char::myCharz()->isAttack = true;
  GameCanvas::keyPressedz('w');
  EXPECT_TRUE(pressed().empty());
  GameCanvas::currentScreen = std::make_shared<mScreen>();
  GameCanvas::keyPressedz('w');
  EXPECT_EQ(pressed(), (std::vector<int>{2, 21}));
}

TEST_F(CanvasKeys, KeyTableMapsPlatformKeys) {
  using K = platform::KeyCode;
  struct Case {
    K key;
    int code;
  };
  const Case cases[] = {{K::A, 97},          {K::Z, 122},       {K::Alpha0, 48},  {K::Alpha9, 57},
                        {K::Keypad0, 48},    {K::Keypad7, 55},  {K::KeypadPeriod, 46}, {K::KeypadEnter, -5},
                        {K::Space, 32},      {K::F1, -21},      {K::F2, -22},     {K::F3, -23},
                        {K::Equals, -25},    {K::Minus, 45},    {K::UpArrow, -1}, {K::DownArrow, -2},
                        {K::LeftArrow, -3},  {K::RightArrow, -4}, {K::Backspace, -8}, {K::Return, -5},
                        {K::Period, 46},     {K::At, 64},       {K::Tab, -26},    {K::F4, 0},
                        {K::Escape, 0},      {K::LeftShift, 0}, {K::Comma, 0}};
  for (const Case& c : cases) EXPECT_EQ(MyKeyMap::map(c.key), c.code) << static_cast<int>(c.key);
}

TEST_F(CanvasKeys, ReleaseClearsHeldAndMarksReleasedExceptTab) {
  GameCanvas::keyPressedz(-5);
  GameCanvas::keyReleasedz(-5);
  EXPECT_FALSE(GameCanvas::keyHold[25]);
  EXPECT_TRUE(GameCanvas::keyReleased[25]);
  EXPECT_TRUE(GameCanvas::keyReleased[15]);
  GameCanvas::keyPressedz(-26);
  GameCanvas::keyReleasedz(-26);
  EXPECT_FALSE(GameCanvas::keyHold[16]);
  EXPECT_FALSE(GameCanvas::keyReleased[16]);
}

TEST_F(CanvasKeys, AsciiCodeKeptOnlyForCharacters) {
  GameCanvas::keyPressedz('x');
  EXPECT_EQ(GameCanvas::keyAsciiPress, 'x');
  GameCanvas::keyPressedz(-1);
  EXPECT_EQ(GameCanvas::keyAsciiPress, 'x');
  GameCanvas::keyReleasedz(-1);
  EXPECT_EQ(GameCanvas::keyAsciiPress, 0);
}

}  // namespace
