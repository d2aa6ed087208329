// The mod menu's items: on/off switches, number and choice settings and the
// number prompt on a chat input line.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/ui/ChatTextField.h"
#include "client/ui/TField.h"
#include "mod/menu/ModMenuItemBoolean.h"
#include "mod/menu/ModMenuItemFunction.h"
#include "mod/menu/ModMenuItemValues.h"
#include "platform/GameError.h"
#include "platform/Text.h"
#include "tests/mod/menu/MenuFixture.h"

namespace menutest {
namespace {

// These tests drive the menu items through their config callbacks and watch the plain variable
// those callbacks read and write. A prompt answer starts with StartChat, which ties an item to a
// chat input line, and goes on through onChatFromMe, which either passes a number to the setter
// and adds an info line or leaves the value as it was. Refusals show up in the dialog text or in
// nothing at all, so the tests check value, dialog and info lines together.
constexpr const char* kPrompt = "Tốc độ";

// The item builders capture the fixture itself, so an item reads the current `value` at each call
// and must not be used after the fixture is gone.
class MenuItems : public MenuFixture {
 protected:
  // A number item over `value`, with the prompt kPrompt.
  std::shared_ptr<ModMenuItemValues> numberItem(bool decimal, double min = ModMenuItemValuesConfig::kInt32Min,
                                                double max = ModMenuItemValuesConfig::kInt32Max) {
    auto c = std::make_shared<ModMenuItemValuesConfig>();
    c->ID = "Speed";
    c->Title = "Speed";
    c->Description = "How fast";
    c->TextFieldTitle = kPrompt;
    c->TextFieldHint = "a number";
    c->MinValue = min;
    c->MaxValue = max;
    c->IsFloatingPoint = decimal;
    c->GetValueFunc = [this] { return value; };
    c->SetValueAction = [this](double v) { value = v; };
    return std::make_shared<ModMenuItemValues>(c);
  }
  // Sets no description, because a list of choices alone is enough for the constructor.
  std::shared_ptr<ModMenuItemValues> choiceItem(std::vector<std::string> values) {
    auto c = std::make_shared<ModMenuItemValuesConfig>();
    c->Title = "Mode";
    c->Values = std::move(values);
    c->GetValueFunc = [this] { return value; };
    c->SetValueAction = [this](double v) { value = v; };
    return std::make_shared<ModMenuItemValues>(c);
  }
  // The prompt opened on a new chat input line, then answered.
  void answer(ModMenuItemValues& item, const std::string& text, const std::string& to = kPrompt) {
    // The local pointer ends with this method; tests look at the line afterwards through the
    // item's currentCTF.
    auto field = std::make_shared<ChatTextField>();
    item.StartChat(field);
    item.onChatFromMe(text, to);
  }

  // Refusal checks compare against this 3. It lies inside the bounds 0.5 to 10 and 1 to 10 used
  // below, but outside the fixed bound 4 to 4.
  double value = 3;
};

TEST_F(MenuItems, ThePromptTakesOnlyAWholeNumberOfTheItemsKind) {
  const std::string invalid = "Giá trị không hợp lệ!";
  struct Case {
    bool decimal;
    std::string text;
    std::optional<double> taken;  // none: the invalid-value dialog, the value kept
  };
  // Decimal items take a dot or a comma and ignore spaces around the number. Whole items refuse
  // "7.0" and "1e3" although both are whole in value, so the spelling counts too. 2147483648 is
  // one above the largest accepted answer and must bring the invalid-value dialog, not the range
  // message.
  const Case cases[] = {
      {true, "0.5", 0.5},
      {true, "0,5", 0.5},
      {true, "-2,25", -2.25},
      {true, " 4 ", 4},
      {true, "1e999", std::nullopt},
      {true, "nan", std::nullopt},
      {true, "inf", std::nullopt},
      {true, "5abc", std::nullopt},
      {true, "1,5,5", std::nullopt},
      {true, "--1", std::nullopt},
      {false, "7", 7},
      {false, "+7", 7},
      {false, "-2147483648", -2147483648.0},
      {false, "2147483647", 2147483647.0},
      {false, "7.0", std::nullopt},
      {false, "7,0", std::nullopt},
      {false, "5abc", std::nullopt},
      {false, "nan", std::nullopt},
      {false, "1e999", std::nullopt},
      {false, "1e3", std::nullopt},
      {false, "2147483648", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE((c.decimal ? "decimal item, " : "whole item, ") + std::string("answer \"") + c.text + "\"");
    // The cases share one fixture, so all three traces of the last one are wiped. Otherwise the
    // info line of "0.5" would still be there for "0,5" and the count of one would fail.
    value = 3;
    GameCanvas::currentDialog.reset();
    clearInfo();
    auto item = numberItem(c.decimal);
    answer(*item, c.text);
    if (c.taken) {
      // Exact comparison holds because 0.5, -2.25 and the whole numbers in the table have exact
      // double forms.
      EXPECT_EQ(value, *c.taken);
      EXPECT_EQ(dialogText(), "");
      ASSERT_EQ(infoLines().size(), 1u);
      EXPECT_EQ(infoLines()[0], "Đã thay đổi Speed thành " + platform::text::formatDecimalComma(*c.taken) + "!");
    } else {
      EXPECT_EQ(value, 3) << "the value keeps its old state";
      EXPECT_EQ(dialogText(), invalid);
      EXPECT_TRUE(infoLines().empty());
    }
    EXPECT_FALSE(item->currentCTF->isShow) << "the line goes back to plain chat";
    EXPECT_EQ(item->currentCTF->tfChat->name, "chat");
  }
}

TEST_F(MenuItems, AnAnswerOutOfRangeNamesBothBoundsAndAnEmptyOrMisaddressedOneDoesNothing) {
  auto item = numberItem(true, 0.5, 10);
  // "10,5" reads as 10.5, a proper number above 10, so it gets the range message rather than the
  // invalid-value one.
  answer(*item, "10,5");
  EXPECT_EQ(dialogText(), "Số đã nhập phải trong khoảng 0,5 và 10!");
  EXPECT_EQ(value, 3);

  struct Case {
    std::string text, to;
  };
  // 5 lies inside 0.5 to 10, so in the last two cases only the addressee can turn the answer away.
  for (const auto& c : {Case{"", kPrompt}, Case{"5", "someone else"}, Case{"5", ""}}) {
    SCOPED_TRACE("\"" + c.text + "\" to \"" + c.to + "\"");
    // Only the dialog is reset here; the info lines are not, so the check below also proves that
    // the refused "10,5" added none.
    GameCanvas::currentDialog.reset();
    answer(*item, c.text, c.to);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(dialogText(), "");
    EXPECT_TRUE(infoLines().empty());
    EXPECT_FALSE(item->currentCTF->isShow);
  }

  // Equal bounds check nothing in the prompt; the setter still refuses.
  auto fixed = numberItem(false, 4, 4);
  answer(*fixed, "9");
  EXPECT_EQ(dialogText(), "");
  EXPECT_EQ(value, 3);
  ASSERT_EQ(infoLines().size(), 1u);
  // The line is written even though the setter refused, and it reads the value back, so it names 3
  // and not the typed 9.
  EXPECT_EQ(infoLines()[0], "Đã thay đổi Speed thành 3!");
}

TEST_F(MenuItems, TheInfoLineShowsTheValueTheFeatureKept) {
  auto c = std::make_shared<ModMenuItemValuesConfig>();
  c->Title = "Volume";
  c->Description = "Sound volume";
  c->TextFieldTitle = kPrompt;
  c->GetValueFunc = [this] { return value; };
  // The feature rounds down to a multiple of ten.
  c->SetValueAction = [this](double v) { value = static_cast<int>(v) / 10 * 10; };
  auto item = std::make_shared<ModMenuItemValues>(c);
  // 57 / 10 is 5 in whole-number division and 5 * 10 is 50, so the line must say 50, not the typed
  // 57.
  answer(*item, "57");
  EXPECT_EQ(value, 50);
  EXPECT_EQ(infoLines(), std::vector<std::string>{"Đã thay đổi Volume thành 50!"});
}

TEST_F(MenuItems, ThePromptOpensAsANumericLineHoldingTheValue) {
  value = 1.5;
  auto item = numberItem(true);
  auto field = std::make_shared<ChatTextField>();
  item->StartChat(field);
  EXPECT_EQ(item->currentCTF, field);
  EXPECT_TRUE(field->isShow);
  EXPECT_EQ(field->to, kPrompt);
  EXPECT_EQ(field->strChat, "");
  EXPECT_EQ(field->tfChat->name, "a number");
  // The value is shown with a comma, a form the prompt also accepts, so an unedited answer can be
  // read back.
  EXPECT_EQ(field->tfChat->getText(), "1,5");
  // The line's OK hands the typed text to the item.
  field->tfChat->setText("2,5");
  // Stops the test here if the line has no OK command, since the next step dereferences it.
  ASSERT_TRUE(field->left);
  field->left->performAction();
  EXPECT_EQ(value, 2.5);

  // Cancelled: back to plain chat, the value kept.
  item->StartChat(field);
  item->onCancelChat();
  EXPECT_FALSE(field->isShow);
  EXPECT_EQ(field->strChat, "Chat");
  EXPECT_EQ(value, 2.5);
}

TEST_F(MenuItems, AnItemDroppedWhileItsPromptIsOpenTakesNoAnswer) {
  auto field = std::make_shared<ChatTextField>();
  {
    // The inner scope ends the test's only pointer to the item while the line and its OK command
    // live on. 9 would be a valid answer, so a value of 3 afterwards shows that the command no
    // longer reached the item.
    auto item = numberItem(false);
    item->StartChat(field);
  }
  field->tfChat->setText("9");
  ASSERT_TRUE(field->left);
  field->left->performAction();
  EXPECT_EQ(value, 3);
}

TEST_F(MenuItems, AChoiceStepsToTheNextAndWrapsAndShowsAValueOutsideItsListAsANumber) {
  auto item = choiceItem({"a", "b", "c"});
  struct Case {
    double from, to;
  };
  // The next choice is the value plus one, and a result at or past the list's length becomes 0: 2
  // gives 3 and wraps, 7 gives 8 and also goes to 0. A negative value is only stepped, so -3
  // becomes -2.
  for (const auto& c : {Case{0, 1}, Case{1, 2}, Case{2, 0}, Case{7, 0}, Case{-3, -2}}) {
    value = c.from;
    item->SwitchSelection();
    EXPECT_EQ(value, c.to) << "from " << c.from;
  }
  struct Shown {
    double value;
    std::string text;
  };
  // The fraction is cut toward zero before the lookup: 2.9 picks index 2 and -0.5 picks index 0. 3
  // and -1 fall just outside the list, and 1e10 is too large for a 32-bit index, so it must be
  // printed in full.
  for (const auto& s : {Shown{0, "a"}, Shown{2.9, "c"}, Shown{3, "3"}, Shown{-1, "-1"}, Shown{-0.5, "a"},
                        Shown{1e10, "10000000000"}}) {
    value = s.value;
    EXPECT_EQ(item->getSelectedValue(), s.text) << "at " << s.value;
  }

  // A number item has no choice to step to.
  auto number = numberItem(false);
  value = 5;
  number->SwitchSelection();
  EXPECT_EQ(value, 5);
}

TEST_F(MenuItems, TheSetterDropsAValueOutOfRangeSilently) {
  auto item = numberItem(false, 1, 10);
  // 0 and 11 are one step outside each bound. The bounds themselves are allowed, as the 10 below
  // shows.
  for (const double v : {0.0, 11.0, -1.0}) {
    item->setSelectedValue(v);
    EXPECT_EQ(value, 3) << v;
  }
  item->setSelectedValue(10);
  EXPECT_EQ(value, 10);
  EXPECT_TRUE(infoLines().empty());
  EXPECT_EQ(dialogText(), "");
}

TEST_F(MenuItems, AValuesItemNeedsChoicesOrADescription) {
  auto c = std::make_shared<ModMenuItemValuesConfig>();
  c->Title = "Nothing";
  // Caught by hand instead of with EXPECT_THROW so that the message can be compared as well.
  try {
    ModMenuItemValues item(c);
    ADD_FAILURE() << "made an item of nothing";
  } catch (const GameError& e) {
    EXPECT_STREQ(e.what(), "Values and description cannot be null at the same time");
  }
  c->Values = {"one"};
  EXPECT_NO_THROW(ModMenuItemValues{c});
  // The choices are cleared so that the description alone has to satisfy the constructor.
  c->Values.clear();
  c->Description = "described";
  EXPECT_NO_THROW(ModMenuItemValues{c});
}

TEST_F(MenuItems, ASwitchReadsTheFeatureEachTimeAndTwoSwitchesRestoreIt) {
  bool flag = false;
  auto c = std::make_shared<ModMenuItemBooleanConfig>();
  // The callbacks refer to the local flag, which is declared before the item and so outlives it.
  c->GetValueFunc = [&] { return flag; };
  c->SetValueAction = [&](bool v) { flag = v; };
  ModMenuItemBoolean item(c);
  item.SwitchSelection();
  EXPECT_TRUE(flag);
  item.SwitchSelection();
  EXPECT_FALSE(flag);
  flag = true;
  EXPECT_TRUE(item.Value()) << "a change made elsewhere shows at once";

  // The record is the item's own: what the catalogue sets later shows too.
  c->Title = "later";
  EXPECT_EQ(item.Title(), "later");
  // Both disabled callbacks are still unset here, and the item must then count as enabled with an
  // empty reason.
  EXPECT_FALSE(item.IsDisabled());
  EXPECT_EQ(item.DisabledReason(), "");
  c->GetIsDisabled = [] { return true; };
  c->GetDisabledReason = [] { return std::string("busy"); };
  EXPECT_TRUE(item.IsDisabled());
  EXPECT_EQ(item.DisabledReason(), "busy");
}

}  // namespace
}  // namespace menutest
