// Text field editing, keypad letters, tone marks, taps and the keyboard link.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/ui/TField.h"
#include "platform/Application.h"
#include "platform/GuiEvent.h"
#include "platform/ScreenKeyboard.h"
#include "platform/Utf8.h"
#include "tests/client/ui/WidgetFixture.h"
#include "tests/support/LogCapture.h"

namespace {
using namespace CLIENT_NS;

// Gives each test a new field at (20, 40), 200 wide. Tap positions in the tests depend on that
// box.
class TFieldTest : public widgets::WidgetFixture {
 protected:
  void SetUp() override {
    WidgetFixture::SetUp();
    field = std::make_shared<TField>(20, 40, 200, mScreen::ITEM_HEIGHT + 2);
  }
  // Forced touch and the Control key are platform-wide state, so they are put back here or they
  // would leak into the next test.
  void TearDown() override {
    platform::Application::setForceTouch(false);
    platform::Input::setKey(platform::KeyCode::LeftControl, false);
    WidgetFixture::TearDown();
  }
  // Decodes the UTF-8 first, so an accented letter reaches the field as one key code and not as
  // separate bytes.
  void type(std::string_view s) {
    for (char32_t c : platform::utf8::decode(s)) field->keyPressed(static_cast<int>(c));
  }
  // Positions count characters, not bytes: in "aăc" the caret 2 stands between ă and c.
  void caretAt(int pos) {
    field->caretPos = pos;
  }
  std::shared_ptr<TField> field;
};

TEST_F(TFieldTest, TypingFollowsTheInputTypeAndTheMaximumLength) {
  struct Case {
    int type;
    std::string typed, text, painted;
  };
  // The numeric type lets letters and the hyphen through. The password type drops the hyphen and
  // paints one star for each kept character, and the last type drops the space, the underscore and
  // é.
  for (const Case& c : std::vector<Case>{
           {TField::INPUT_TYPE_ANY, "Xin chào, bạn!", "Xin chào, bạn!", "Xin chào, bạn!"},
           {TField::INPUT_TYPE_NUMERIC, "12a-3", "12a-3", "12a-3"},
           {TField::INPUT_TYPE_PASSWORD, "ab-c1", "abc1", "****"},
           {TField::INPUT_ALPHA_NUMBER_ONLY, "a b_c9é", "abc9", "abc9"},
       }) {
    field->setIputType(c.type);
    field->setText("");
    type(c.typed);
    EXPECT_EQ(field->getText(), c.text) << c.type;
    EXPECT_EQ(field->paintedText, c.painted) << c.type;
    EXPECT_EQ(field->caretPos, static_cast<int>(platform::utf8::decode(c.text).size())) << c.type;
  }
  field->setIputType(TField::INPUT_TYPE_ANY);
  field->setText("");
  field->setMaxTextLenght(80);
  type(std::string(81, 'x'));
  EXPECT_EQ(field->getText(), std::string(80, 'x')) << "the 81st character is dropped";
  // Setting the type also resets the maximum to 500, so a custom limit has to be set after the
  // type.
  field->setIputType(TField::INPUT_TYPE_ANY);
  EXPECT_EQ(field->getMaxTextLenght(), 500);
}

TEST_F(TFieldTest, DeletingRemovesOnlyTheCharacterBeforeTheCaret) {
  struct Case {
    int caret;
    std::string text;
    int caretAfter;
  };
  // At caret 0 nothing is before the caret and the text stays. At caret 2 the two-byte ă goes as a
  // whole, leaving "ac" with the caret at 1.
  for (const Case& c : std::vector<Case>{{0, "aăc", 0}, {1, "ăc", 0}, {2, "ac", 1}, {3, "aă", 2}}) {
    field->setText("aăc");
    caretAt(c.caret);
    field->keyPressed(TField::KEY_CLEAR);
    EXPECT_EQ(field->getText(), c.text) << c.caret;
    EXPECT_EQ(field->caretPos, c.caretAfter) << c.caret;
  }
  // The delete button, backspace codes and the clear key all delete one.
  field->setText("abcd");
  field->cmdClear->performAction();
  EXPECT_EQ(field->getText(), "abc");
  Main::isPC = false;
  // Off a PC the once-per-tick rule does not apply, so these three codes remove c, b and a without
  // an update between them.
  field->keyPressed(8);
  field->keyPressed(204);
  field->keyPressed(-8);
  EXPECT_EQ(field->getText(), "");
  // On a PC a second backspace in the same tick is ignored.
  Main::isPC = true;
  field->setText("abcd");
  field->keyPressed(-8);
  field->keyPressed(-8);
  EXPECT_EQ(field->getText(), "abc");
  // The update starts a new tick and lets the next backspace through.
  field->update();
  field->keyPressed(-8);
  EXPECT_EQ(field->getText(), "ab");
}

TEST_F(TFieldTest, CaretMovesAndInsertsInTheMiddle) {
  field->setText("ac");
  // The result is false when the arrow moved the caret and true when it had nowhere to go.
  EXPECT_FALSE(field->keyPressed(TField::KEY_LEFT));
  EXPECT_EQ(field->caretPos, 1);
  type("b");
  EXPECT_EQ(field->getText(), "abc");
  EXPECT_FALSE(field->keyPressed(TField::KEY_RIGHT));
  EXPECT_TRUE(field->keyPressed(TField::KEY_RIGHT)) << "already at the end";
  EXPECT_EQ(field->caretPos, 3);
  // With the arrows locked the caret stays at 3, which is why the inserted text lands at the end.
  field->lockArrow = true;
  field->keyPressed(TField::KEY_LEFT);
  EXPECT_EQ(field->caretPos, 3);
  field->insertText("-x-");
  EXPECT_EQ(field->getText(), "abc-x-") << "inserting bypasses the type filter";
}

TEST_F(TFieldTest, PasteGoesThroughTheFilterAndTheLimit) {
  platform::Application::setClipboardText("a-b");
  platform::Input::setKey(platform::KeyCode::LeftControl, true);
  field->setIputType(TField::INPUT_ALPHA_NUMBER_ONLY);
  field->keyPressed('v');
  // The hyphen of the clipboard text is filtered out and the rest is kept.
  EXPECT_EQ(field->getText(), "ab");
  field->setIputType(TField::INPUT_TYPE_ANY);
  field->setText("");
  field->setMaxTextLenght(2);
  field->keyPressed('V');
  // A paste that is too long is cut at the limit, not refused: "a-b" with a maximum of 2 gives
  // "a-".
  EXPECT_EQ(field->getText(), "a-");
  // Without Control it is a plain letter.
  platform::Input::setKey(platform::KeyCode::LeftControl, false);
  // The field already holds two characters, so the limit must rise before another letter can be
  // typed.
  field->setMaxTextLenght(10);
  field->keyPressed('v');
  EXPECT_EQ(field->getText(), "a-v");
}

TEST_F(TFieldTest, KeypadMultiTapCyclesLettersAndConfirmsAfterAPause) {
  // Multi-tap works in the keypad layout: repeated presses of 2 replace the pending letter, a then
  // b then c.
  TField::isQwerty = false;
  field->keyPressed('2');
  EXPECT_EQ(field->getText(), "a");
  field->keyPressed('2');
  field->keyPressed('2');
  EXPECT_EQ(field->getText(), "c");
  // The pending letter is confirmed once its time runs out.
  for (int i = 0; i < TField::MAX_TIME_TO_CONFIRM_KEY[static_cast<size_t>(TField::typeXpeed)]; ++i) field->update();
  // With no last key left, the next 2 starts a new letter instead of cycling the c.
  EXPECT_EQ(TField::lastKey, TField::NO_KEY);
  field->keyPressed('2');
  EXPECT_EQ(field->getText(), "ca");
  TField::mode = 3;
  // A different key also ends the pending a, so the digit is appended and does not replace it.
  field->keyPressed('9');
  EXPECT_EQ(field->getText(), "ca9") << "mode 123 types the key's digit";
  TField::mode = 2;
  field->keyPressed('3');
  EXPECT_EQ(field->getText(), "ca9D");
  // A password shows the pending letter in clear.
  TField::mode = 0;
  field->setIputType(TField::INPUT_TYPE_PASSWORD);
  field->setText("xy");
  field->keyPressed('4');
  EXPECT_EQ(field->paintedText, "**g");
}

TEST_F(TFieldTest, ToneKeyMarksAVowelThenStepsThroughItsTones) {
  field->setText("ban");
  // The caret stands right after the a, the vowel that the tone key is to act on.
  caretAt(2);
  EXPECT_FALSE(field->keyPressed(TField::changeDau));
  EXPECT_EQ(field->getText(), "ban") << "the first key only marks the vowel";
  const std::vector<std::string> steps = {"bán", "bàn", "bản", "bãn", "bạn", "ban"};
  for (const std::string& want : steps) {
    // 300 ms is shorter than the pause that ends the stepping, so each press moves on to the next
    // tone. The sixth step returns to the plain vowel.
    clock_.advance(300);
    field->update();
    field->keyPressed(TField::changeDau);
    EXPECT_EQ(field->getText(), want);
  }
  // After a pause of 0.6 s the next key marks again without a change.
  clock_.advance(600);
  // The update comes between moving the clock and pressing the key, so that the field can notice
  // the elapsed time. Exactly 600 ms already counts as a pause.
  field->update();
  field->keyPressed(TField::changeDau);
  EXPECT_EQ(field->getText(), "ban");
  field->keyPressed(TField::changeDau);
  EXPECT_EQ(field->getText(), "bán");
  // A toned vowel steps on within its own group.
  field->setText("bạ");
  clock_.advance(1000);
  field->update();
  field->keyPressed(TField::changeDau);
  // The first press marks and this one steps. The dot below is the last tone of the group, so ạ
  // wraps round to a.
  field->keyPressed(TField::changeDau);
  EXPECT_EQ(field->getText(), "ba");
}

TEST_F(TFieldTest, TapsFocusEmptyOrLeaveTheField) {
  // Taps 10 pixels inside the right edge, which is within the 20 pixels that empty a field on a
  // touch screen. One update handles both press and release.
  const auto tapRightEnd = [&] {
    pointer::press(field->x + field->width - 10, field->y + 5);
    pointer::release(field->x + field->width - 10, field->y + 5);
    field->update();
  };
  // Without the clear icon (a desktop, or an empty field) the right end of
  // the box focuses like the rest of it and keeps the text.
  field->setText("abc");
  tapRightEnd();
  EXPECT_EQ(field->getText(), "abc");
  EXPECT_TRUE(field->isFocused());
  GameCanvas::isTouch = true;
  Main::isPC = false;
  platform::Application::setForceTouch(true);
  field->setText("");
  // Focus is taken away first, so that the check below proves the tap gave it back.
  field->setFocus(false);
  tapRightEnd();
  EXPECT_TRUE(field->isFocused());
  EXPECT_NE(TField::kb, nullptr) << "with the keyboard";
  // The keyboard is static and shared by all fields, so it is dropped before the next tap.
  TField::clearKb();
  // On a touch screen the rightmost 20 pixels of a field with text empty it
  // and keep the focus.
  field->setText("abc");
  tapRightEnd();
  EXPECT_EQ(field->getText(), "");
  EXPECT_TRUE(field->isFocused());
  EXPECT_EQ(TField::currentTField, field.get());
  // Elsewhere on the screen the field loses the focus.
  pointer::press(5, 5);
  pointer::release(5, 5);
  field->update();
  EXPECT_FALSE(field->isFocused());
  // This tap is near the left edge, away from the zone that empties the field.
  pointer::press(field->x + 10, field->y + 5);
  pointer::release(field->x + 10, field->y + 5);
  field->update();
  EXPECT_TRUE(field->isFocused());
}

TEST_F(TFieldTest, TheOnScreenKeyboardFeedsTheFieldAndItsTextStaysOutOfTheLog) {
  testsupport::LogCapture log;
  platform::Application::setForceTouch(true);
  Main::isPC = false;
  field->name = "Password";
  field->setIputType(TField::INPUT_TYPE_PASSWORD);
  field->setText("secret");
  // Opening the keyboard hands it the field's state: the password type makes it secure, the name
  // becomes its placeholder and the text its starting text. All three are therefore set
  // beforehand.
  field->setFocusWithKb(true);
  ASSERT_NE(TField::kb, nullptr);
  EXPECT_TRUE(TField::kb->secure());
  EXPECT_EQ(TField::kb->placeholder(), "Password");
  EXPECT_EQ(TField::kb->text(), "secret");
  for (const auto& line : log.lines()) EXPECT_EQ(line.text.find("secret"), std::string::npos) << line.text;

  // Text typed on the keyboard reaches the field at its next update, not at once.
  TField::kb->setText("secret2");
  field->update();
  EXPECT_EQ(field->getText(), "secret2");
  // Longer than the maximum: not taken over.
  field->setMaxTextLenght(3);
  // Seven characters against a maximum of 3 are refused as a whole, unlike a paste, which is cut.
  // The old text stays even though it is over the new limit too.
  TField::kb->setText("toolong");
  field->update();
  EXPECT_EQ(field->getText(), "secret2");

  // The keyboard's done key runs the done command and closes it.
  int done = 0;
  struct Done : IActionListener {
    int* n;
    explicit Done(int* c) : n(c) {}
    void perform(int, const std::any&) override { ++*n; }
  } listener(&done);
  field->cmdDoneAction = std::make_shared<Command>("", &listener, 5, std::any{});
  platform::GuiEvent enter;
  enter.type = platform::GuiEvent::Type::KeyDown;
  enter.keyCode = platform::KeyCode::Return;
  // Feeding the event changes only the keyboard's side. The update after it runs the command once
  // and clears the shared keyboard.
  platform::ScreenKeyboard::feed(enter);
  field->update();
  EXPECT_EQ(done, 1);
  EXPECT_EQ(TField::kb, nullptr);
}

}  // namespace
