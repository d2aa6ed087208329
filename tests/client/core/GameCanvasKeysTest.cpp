/*
 * Follows a key from the platform's code to the canvas: MyKeyMap turns a platform key, typed
 * character and Shift into an int code, and GameCanvas turns that code into pressed, held and
 * released flags and a typed character. What a press does also depends on the open dialog, the
 * current screen, the chat line and the player's attack flag. All of that is static state shared
 * between tests, so the fixture clears it around each one.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/core/MyKeyMap.h"
#include "client/world/CrackBallScr.h"
#include "client/ui/ChatTextField.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"

namespace {
using namespace CLIENT_NS;
using CK = CanvasKey;

class CanvasKeys : public testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }
  // Runs before and after each test, and between cases inside some of them, since presses add up
  // in the flags until cleared.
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
  // Gives the indexes of the set flags in rising order, so an expected list must be written in
  // that order to compare equal.
  static std::vector<size_t> pressed() {
    std::vector<size_t> out;
    for (size_t i = 0; i < GameCanvas::keyPressed.size(); ++i) {
      if (GameCanvas::keyPressed[i]) out.push_back(i);
    }
    return out;
  }
};

TEST_F(CanvasKeys, PressTable) {
  struct Case {
    int code;
    std::vector<size_t> sets;  // in index order
  };
  // A direction sets two flags, one PAD and one DESK, and both must be there.
  const std::vector<size_t> up{CK::PAD_UP, CK::DESK_UP}, down{CK::PAD_DOWN, CK::DESK_DOWN};
  const std::vector<size_t> left{CK::PAD_LEFT, CK::DESK_LEFT}, right{CK::PAD_RIGHT, CK::DESK_RIGHT};
  // Special keys have negative codes and characters their own: 119 and 87 are w and W, and both
  // move up. Case matters elsewhere: 113 (q) sets Q, while 81 (Q) sets nothing. Codes without a
  // game key, such as -23 and 999, must leave every flag clear.
  const Case cases[] = {{-1, up},
                        {-38, up},
                        {119, up},
                        {87, up},
                        {-2, down},
                        {-3, left},
                        {97, left},
                        {-4, right},
                        {-5, {CK::SELECT, CK::DESK_FIRE}},
                        {10, {CK::SELECT, CK::DESK_FIRE}},
                        {106, {CK::PAD_FIRE, CK::DESK_FIRE}},
                        {-6, {CK::LEFT_SOFT}},
                        {-21, {CK::LEFT_SOFT}},
                        {-7, {CK::RIGHT_SOFT}},
                        {-22, {CK::RIGHT_SOFT}},
                        {-8, {CK::CLEAR}},
                        {-26, {CK::TAB}},
                        {113, {CK::Q}},
                        {81, {}},
                        {35, {CK::HASH}},
                        {42, {CK::STAR}},
                        {'7', {CK::NUM7}},
                        {-23, {}},
                        {999, {}}};
  for (const Case& c : cases) {
    // Without this the flags of earlier cases would still be set and the exact comparison below
    // would fail.
    reset();
    GameCanvas::keyPressedz(c.code);
    EXPECT_EQ(pressed(), c.sets) << "code " << c.code;
    for (size_t i : c.sets) EXPECT_TRUE(GameCanvas::keyHold[i]);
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
  // Without a dialog, 'a' (97) would set the left flags and -1 the up flags; here both codes go to
  // the dialog alone, and the screen hears neither.
  GameCanvas::keyPressedz('a');
  GameCanvas::keyPressedz(-1);
  EXPECT_TRUE(pressed().empty());
  EXPECT_EQ(GameCanvas::keyAsciiPress, 0);
  EXPECT_EQ(dialog->codes, (std::vector<int>{'a', -1}));
  EXPECT_EQ(screen->keys, 0);

  // The same code now reaches the screen, which shows that the dialog was what held it back.
  GameCanvas::currentDialog.reset();
  GameCanvas::keyPressedz(-1);
  EXPECT_EQ(screen->keys, 1) << "the screen hears keys while no dialog is open";
}

// While a text takes the keys (the chat line, or a screen typing into its
// field) a character is text only; the special keys keep their meaning.
TEST_F(CanvasKeys, TypingSetsNoGameKeyForACharacterButKeepsTheSpecialKeys) {
  struct TypingScreen : mScreen {
    std::vector<int> heard;
    void keyPress(int keyCode) override { heard.push_back(keyCode); }
    bool typesIntoField() const override { return true; }
  };
  // Most of these set a game key when nothing is typing, for example w moves up, j fires and #
  // sets HASH, so an empty result shows that typing held them back.
  const std::vector<int> characters{'w', 'a', 's', 'd', 'j', 'W', 'J', 'q', '5', '0', '#', '*', ' '};
  const std::vector<std::pair<int, std::vector<size_t>>> special{
      {-1, {CK::PAD_UP, CK::DESK_UP}},
      {-2, {CK::PAD_DOWN, CK::DESK_DOWN}},
      {-5, {CK::SELECT, CK::DESK_FIRE}},
      {10, {CK::SELECT, CK::DESK_FIRE}},
      {-26, {CK::TAB}},
      {-8, {CK::CLEAR}},
      {-6, {CK::LEFT_SOFT}},
  };
  for (const char* typing : {"the chat line", "a typing screen"}) {
    SCOPED_TRACE(typing);
    // Closes the chat line left open by the first round, so the second round tests the typing
    // screen alone.
    reset();
    auto screen = std::make_shared<TypingScreen>();
    if (std::string_view(typing) == "the chat line") {
      ChatTextField::gI().isShow = true;
    } else {
      GameCanvas::currentScreen = screen;
    }
    for (int code : characters) GameCanvas::keyPressedz(code);
    EXPECT_TRUE(pressed().empty());
    for (const auto& [code, sets] : special) {
      // Only the pressed flags are cleared, so each special key is compared by itself while the
      // typing state stays on.
      GameCanvas::clearKeyPressed();
      GameCanvas::keyPressedz(code);
      EXPECT_EQ(pressed(), sets) << "code " << code;
    }
    // In the chat line round the current screen is null and this is skipped. In the other the
    // screen must have heard 13 characters and 7 special keys, 20 in all.
    if (GameCanvas::currentScreen == screen) {
      EXPECT_EQ(screen->heard.size(), characters.size() + special.size()) << "the screen hears every key";
    }
  }
}

TEST_F(CanvasKeys, AttackingOnTheGameScreenClearsInsteadOfMoving) {
  GameCanvas::currentScreen = std::make_shared<GameScr>();
  Char::myCharz()->isAttack = true;
  // Held beforehand, so the check below shows that the left key (-3) also clears a held flag
  // rather than just setting none of its own.
  GameCanvas::keyHold[CK::NUM3] = true;
  GameCanvas::keyPressedz(-3);
  EXPECT_TRUE(pressed().empty());
  EXPECT_FALSE(GameCanvas::keyHold[CK::NUM3]);
  // Only movement is stopped: the fire key still sets its flags with the attack flag on.
  GameCanvas::keyPressedz('j');
  EXPECT_EQ(pressed(), (std::vector<size_t>{CK::PAD_FIRE, CK::DESK_FIRE}));
}

TEST_F(CanvasKeys, TheBallGameAlsoStopsMovementWhileAttacking) {
  GameCanvas::currentScreen = std::make_shared<CrackBallScr>();
  Char::myCharz()->isAttack = true;
  GameCanvas::keyPressedz('w');
  EXPECT_TRUE(pressed().empty());
  // The attack flag is still on, so the screen alone makes the difference: on a plain one, w moves
  // up again.
  GameCanvas::currentScreen = std::make_shared<mScreen>();
  GameCanvas::keyPressedz('w');
  EXPECT_EQ(pressed(), (std::vector<size_t>{CK::PAD_UP, CK::DESK_UP}));
}

TEST_F(CanvasKeys, KeyTableMapsPlatformKeys) {
  using K = platform::KeyCode;
  struct Case {
    K key;
    int code;
  };
  // Letters map to lower case and keypad digits to the same codes as the top row, so Keypad7 gives
  // 55. Enter on the keypad and Return share -5. A key without a code, such as F4, Escape or Shift
  // alone, gives 0.
  const Case cases[] = {{K::A, 97},          {K::Z, 122},       {K::Alpha0, 48},  {K::Alpha9, 57},
                        {K::Keypad0, 48},    {K::Keypad7, 55},  {K::KeypadPeriod, 46}, {K::KeypadEnter, -5},
                        {K::Space, 32},      {K::F1, -21},      {K::F2, -22},     {K::F3, -23},
                        {K::Equals, -25},    {K::Minus, 45},    {K::UpArrow, -1}, {K::DownArrow, -2},
                        {K::LeftArrow, -3},  {K::RightArrow, -4}, {K::Backspace, -8}, {K::Return, -5},
                        {K::Period, 46},     {K::At, 64},       {K::Tab, -26},    {K::F4, 0},
                        {K::Escape, 0},      {K::LeftShift, 0}, {K::Comma, ','},  {K::Slash, '/'},
                        {K::Semicolon, ';'}, {K::Quote, '\''},  {K::LeftBracket, '['}, {K::RightBracket, ']'},
                        {K::Backslash, '\\'}, {K::BackQuote, '`'}, {K::KeypadMultiply, '*'},
                        {K::KeypadDivide, '/'}, {K::KeypadMinus, '-'}, {K::KeypadPlus, '+'}, {K::KeypadEquals, '='}};
  for (const Case& c : cases) EXPECT_EQ(MyKeyMap::map(c.key), c.code) << static_cast<int>(c.key);
}

// A key's press gives what the keyboard typed with it when the platform
// says (its layout and Shift are in that); without, the table code, which
// Shift makes the symbol a standard keyboard prints on the key.
TEST_F(CanvasKeys, PressCodeTakesTheTypedCharacterElseTheTableAndShift) {
  using K = platform::KeyCode;
  struct Case {
    K key;
    char32_t typed;
    bool shift;
    int code;
  };
  // A typed character wins over the key, so Q with a typed 'a' gives 'a', and Equals gives '='
  // when typed but -25 without a report. Shift changes neither a keypad digit nor a special key.
  // Control characters do not count as typed: A with 0x7F or 0x01 falls back to the table's 'a'.
  const Case cases[] = {
      {K::Alpha3, U'#', true, '#'},      // Shift+3 as the keyboard reports it
      {K::Alpha3, 0, true, '#'},         // ... and without a report
      {K::Alpha3, 0, false, '3'},
      {K::Alpha2, 0, true, '@'},         {K::Alpha8, 0, true, '*'},  {K::Alpha0, 0, true, ')'},
      {K::Minus, 0, true, '_'},          {K::Slash, 0, true, '?'},   {K::Comma, 0, true, '<'},
      {K::Equals, 0, true, '+'},         {K::Equals, 0, false, -25}, {K::Equals, U'=', false, '='},
      {K::A, 0, true, 'A'},              {K::A, U'a', false, 'a'},   {K::Q, U'a', false, 'a'},  // another layout
      {K::Alpha2, U'é', false, U'é'},    {K::Q, U'@', false, '@'},   // a layout's own characters
      {K::Keypad8, 0, true, '8'},        {K::KeypadMultiply, U'*', false, '*'},
      {K::KeypadMultiply, 0, false, '*'}, {K::Space, U' ', false, ' '},
      {K::Return, 0, true, -5},          {K::LeftArrow, 0, true, -3}, {K::Backspace, 0, false, -8},
      {K::Escape, 0, false, 0},          {K::A, U'\x7F', false, 'a'}, {K::A, U'\x01', false, 'a'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MyKeyMap::pressCode(c.key, c.typed, c.shift), c.code)
        << "key " << static_cast<int>(c.key) << " typed " << static_cast<uint32_t>(c.typed) << " shift " << c.shift;
  }
}

// Every character a keyboard types reaches the canvas's typed character,
// punctuation too; the special keys leave it as it was.
TEST_F(CanvasKeys, EveryPrintableCharacterIsTheTypedOne) {
  // 0x1EA1 lies far outside ASCII and must arrive whole, not cut to a byte.
  for (const int code : std::vector<int>{'#', '*', '/', ',', '@', '!', '~', ' ', 'a', '0', 0x1EA1}) {
    // Cleared each time, so a character that is not taken shows as 0 instead of the one before it.
    GameCanvas::keyAsciiPress = 0;
    GameCanvas::keyPressedz(code);
    EXPECT_EQ(GameCanvas::keyAsciiPress, code) << code;
  }
  GameCanvas::keyAsciiPress = 'x';
  // 0x7F is positive like a character code but is not printable, so it too must leave the 'x' in
  // place.
  for (const int code : {-1, -5, -8, -26, 0x7F}) {
    GameCanvas::keyPressedz(code);
    EXPECT_EQ(GameCanvas::keyAsciiPress, 'x') << code;
  }
}

TEST_F(CanvasKeys, ReleaseClearsHeldAndMarksReleasedExceptTab) {
  // This one press sets both SELECT and DESK_FIRE, so its release has to mark both.
  GameCanvas::keyPressedz(-5);
  GameCanvas::keyReleasedz(-5);
  EXPECT_FALSE(GameCanvas::keyHold[CK::DESK_FIRE]);
  EXPECT_TRUE(GameCanvas::keyReleased[CK::DESK_FIRE]);
  EXPECT_TRUE(GameCanvas::keyReleased[CK::SELECT]);
  GameCanvas::keyPressedz(-26);
  GameCanvas::keyReleasedz(-26);
  EXPECT_FALSE(GameCanvas::keyHold[CK::TAB]);
  // Tab's release ends the hold but leaves no released mark, so code that waits for keyReleased
  // would not see this key.
  EXPECT_FALSE(GameCanvas::keyReleased[CK::TAB]);
}

TEST_F(CanvasKeys, AsciiCodeKeptOnlyForCharacters) {
  GameCanvas::keyPressedz('x');
  EXPECT_EQ(GameCanvas::keyAsciiPress, 'x');
  // A special key pressed after a character does not wipe it, so 'x' can still be read.
  GameCanvas::keyPressedz(-1);
  EXPECT_EQ(GameCanvas::keyAsciiPress, 'x');
  // Let go before a tick saw it: the character waits for that tick.
  GameCanvas::keyReleasedz(-1);
  EXPECT_EQ(GameCanvas::keyAsciiPress, 'x');
}

}  // namespace
