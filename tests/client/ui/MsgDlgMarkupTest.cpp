// The message dialog's row markup, read one source row and one display row
// at a time.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "client/ui/MsgDlg.h"

namespace {
using namespace CLIENT_NS;

using Row = MsgDlg::MarkupRow;
constexpr std::nullopt_t none = std::nullopt;

TEST(MsgDlgMarkup, ARowGivesItsTextColourAlignmentIconAndListMark) {
  struct Case {
    std::string row;
    Row want;
  };
  const std::vector<Case> cases = {
      {"plain text", {"plain text", none, none, -1, false}},
      {"|2|Blue", {"Blue", 2, none, -1, false}},
      {"|2|1|Blue right", {"Blue right", 2, 1, -1, false}},
      {"|-1|thin", {"thin", -1, none, -1, false}},
      {"|+3|red", {"red", 3, none, -1, false}},
      // Blanks around the numbers are allowed.
      {"| 3 | 0 |left", {"left", 3, 0, -1, false}},
      // Only the prefix: the row's text is empty.
      {"|2|", {"", 2, none, -1, false}},
      {"|2|1|", {"", 2, 1, -1, false}},
      // A colour that is not a whole number leaves the row as it is.
      {"|x|Not a colour", {"|x|Not a colour", none, none, -1, false}},
      {"||empty colour", {"||empty colour", none, none, -1, false}},
      {"|2.5|a", {"|2.5|a", none, none, -1, false}},
      {"|99999999999|too big", {"|99999999999|too big", none, none, -1, false}},
      // An unclosed prefix is text.
      {"|2", {"|2", none, none, -1, false}},
      {"|2 no bar", {"|2 no bar", none, none, -1, false}},
      // An alignment out of range, empty or not a number stays in the text;
      // the colour still applies.
      {"|2|9|Blue", {"9|Blue", 2, none, -1, false}},
      // (left in the text, the sign reads as a list mark)
      {"|2|-1|Blue", {"-1|Blue", 2, none, -1, true}},
      {"|2||Blue", {"|Blue", 2, none, -1, false}},
      {"|2|a|Blue", {"a|Blue", 2, none, -1, false}},
      // A prefix counts only at the very start.
      {" |2|late", {" |2|late", none, none, -1, false}},
      {"[icon:4]|3|a", {"|3|a", none, none, 4, false}},
      // The icon tag goes wherever it is; the rest is trimmed at its start only.
      {"[icon:123]x5 Healing bean", {"x5 Healing bean", none, none, 123, false}},
      {"[icon:7] 100 gold ", {"100 gold ", none, none, 7, false}},
      {"Take [icon:7] now", {"Take  now", none, none, 7, false}},
      {"[icon: 7 ]spaced", {"spaced", none, none, 7, false}},
      {"|3|1|[icon:4]x2 Gem", {"x2 Gem", 3, 1, 4, false}},
      // Only the first tag is read.
      {"[icon:1][icon:2]two", {"[icon:2]two", none, none, 1, false}},
      // A tag without a number or a closing bracket stays in the text.
      {"[icon:abc] Sword", {"[icon:abc] Sword", none, none, -1, false}},
      {"[icon:] Sword", {"[icon:] Sword", none, none, -1, false}},
      {"[icon:12 Sword", {"[icon:12 Sword", none, none, -1, false}},
      {"[icon:99999999999]x", {"[icon:99999999999]x", none, none, -1, false}},
      // A negative id is read and its tag removed; the dialog draws no icon
      // for it.
      {"[icon:-5]Bad", {"Bad", none, none, -5, false}},
      // List items, after blanks and once the markup is gone.
      {"- a", {"- a", none, none, -1, true}},
      {"  + b", {"  + b", none, none, -1, true}},
      {"*star", {"*star", none, none, -1, true}},
      {"> d", {"> d", none, none, -1, true}},
      {"[*] e", {"[*] e", none, none, -1, true}},
      {"|5|- blue item", {"- blue item", 5, none, -1, true}},
      {"[icon:1] - with icon", {"- with icon", none, none, 1, true}},
      {"a - b", {"a - b", none, none, -1, false}},
      {"", {"", none, none, -1, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("row \"" + c.row + "\"");
    const Row got = MsgDlg::parseRow(c.row);
    EXPECT_EQ(got.text, c.want.text);
    EXPECT_EQ(got.colour, c.want.colour);
    EXPECT_EQ(got.align, c.want.align);
    EXPECT_EQ(got.icon, c.want.icon);
    EXPECT_EQ(got.listItem, c.want.listItem);
  }
}

TEST(MsgDlgMarkup, AQuantityIsAnXDigitsAndABlankBeforeTheName) {
  using Q = MsgDlg::Quantity;
  struct Case {
    std::string line;
    std::optional<Q> want;
  };
  const std::vector<Case> cases = {
      {"x5 Healing bean", Q{"x5", "Healing bean"}},
      {"X12 Gems", Q{"X12", "Gems"}},
      {"x5  Bean  ", Q{"x5", "Bean"}},
      // The name is what follows the first blank, trimmed; it may be empty.
      {"x5 ", Q{"x5", ""}},
      {"x007 a b", Q{"x007", "a b"}},
      {"x 5 apples", none},
      {"x5", none},
      {"x5apples", none},
      {"xa5 b", none},
      {"x-5 b", none},
      {"x+5 b", none},
      {"y5 b", none},
      {" x5 b", none},
      {"", none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("line \"" + c.line + "\"");
    const auto got = MsgDlg::parseQuantity(c.line);
    EXPECT_EQ(got.has_value(), c.want.has_value());
    if (!got || !c.want) continue;
    EXPECT_EQ(got->qty, c.want->qty);
    EXPECT_EQ(got->name, c.want->name);
  }
}

}  // namespace
