// Splitting, counting and converting a command's argument text, and the call.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "mod/foundation/BaseCommand.h"
#include "platform/GameError.h"
#include "tests/support/CommaLocale.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace CLIENT_NS;

// What the operations below were last called with.
struct Calls {
  // Kept so that run() can tell a refused text (0) from exactly one call (1).
  int count = 0;
  std::vector<std::string> seen;
};
// Shared by the operations because they are plain functions bound at compile time and have no
// object to record into. Whoever checks it must reset it first.
Calls calls;

void note(std::string s) {
  ++calls.count;
  calls.seen.push_back(std::move(s));
}
void none() { note("none"); }
void oneInt(int v) { note(std::to_string(v)); }
void oneShort(int16_t v) { note(std::to_string(v)); }
void oneSByte(int8_t v) { note(std::to_string(v)); }
void oneFloat(float v) { note(std::to_string(v)); }
// The brackets make an empty argument visible as "[]" and would show blanks left at either end.
void oneText(const std::string& s) { note("[" + s + "]"); }
void twoInts(int a, int b) { note(std::to_string(a) + "," + std::to_string(b)); }
// The string view becomes a text parameter and the trailing vector the variable-length one. "a 1
// 2" arrives as "a" and {1, 2} and is noted as "[a] 1 2".
void textThenInts(std::string_view s, std::vector<int> rest) {
  std::string out = "[" + std::string(s) + "]";
  for (int v : rest) out += " " + std::to_string(v);
  note(out);
}
// A bool has no conversion, so this note would appear only if a text had wrongly been let through.
void oneFlag(bool) { note("flag"); }
void throws() { throw GameError("out of beans"); }
// Takes an int so that the exception comes after a successful conversion, not in place of one.
void throwsStd(int) { throw std::out_of_range("index 9"); }

// These constants live as long as the program, which matters because record() keeps a pointer to
// the one it is given. The class path and name also make up the name written to the log.
const CommandMethod kNone = commandMethod<&none>("Mod.Test", "none");
const CommandMethod kInt = commandMethod<&oneInt>("Mod.Test", "oneInt");
const CommandMethod kShort = commandMethod<&oneShort>("Mod.Test", "oneShort");
const CommandMethod kSByte = commandMethod<&oneSByte>("Mod.Test", "oneSByte");
const CommandMethod kFloat = commandMethod<&oneFloat>("Mod.Test", "oneFloat");
const CommandMethod kText = commandMethod<&oneText>("Mod.Test", "oneText");
const CommandMethod kTwo = commandMethod<&twoInts>("Mod.Test", "twoInts");
const CommandMethod kVariadic = commandMethod<&textThenInts>("Mod.Test", "textThenInts");
const CommandMethod kFlag = commandMethod<&oneFlag>("Mod.Test", "oneFlag");
const CommandMethod kThrows = commandMethod<&throws>("Mod.Test", "throws");
const CommandMethod kThrowsStd = commandMethod<&throwsStd>("Mod.Test", "throwsStd");

// Fills a command by hand, without a keyword or the chat handler. A delimiter of 0 means the text
// is not split at all.
BaseCommand record(const CommandMethod& m, char16_t delimiter = u' ') {
  BaseCommand c;
  c.delimiter = delimiter;
  c.method = &m;
  c.parameterInfos = m.parameters;
  return c;
}

// What the call saw, or nothing when it did not run.
std::optional<std::string> run(const CommandMethod& m, const std::string& args, char16_t delimiter = u' ') {
  // Without this reset the previous case's call would still be counted, and the check for exactly
  // one call would fail.
  calls = {};
  if (!record(m, delimiter).execute(args)) {
    EXPECT_EQ(calls.count, 0) << "a refused text must not reach the operation";
    return std::nullopt;
  }
  EXPECT_EQ(calls.count, 1);
  // The check above does not stop the function, so at() raises if nothing was noted, where plain
  // indexing would read past the end.
  return calls.seen.at(0);
}

TEST(BaseCommand, ParameterListsComeFromTheSignature) {
  EXPECT_TRUE(kNone.parameters.empty());
  EXPECT_EQ(kInt.parameters, (std::vector<ParameterInfo>{{ParameterType::Int, false}}));
  EXPECT_EQ(kSByte.parameters, (std::vector<ParameterInfo>{{ParameterType::SByte, false}}));
  EXPECT_EQ(kText.parameters, (std::vector<ParameterInfo>{{ParameterType::String, false}}));
  // The second member marks a variable-length parameter, and the type beside it is that of one
  // element: a vector of int gives Int, true.
  EXPECT_EQ(kVariadic.parameters,
            (std::vector<ParameterInfo>{{ParameterType::String, false}, {ParameterType::Int, true}}));
  EXPECT_EQ(kFlag.parameters, (std::vector<ParameterInfo>{{ParameterType::Other, false}}));
}

TEST(BaseCommand, ArgumentTextsConvertOrRefuse) {
  struct Case {
    const CommandMethod* m;
    std::string args;
    std::optional<std::string> ran;  // nothing: refused
  };
  // An empty optional stands for refusal, which keeps it apart from a call that ran and noted
  // "[]".
  const std::optional<std::string> refused;
  const Case cases[] = {
      // No parameters: only an empty or all-blank text.
      {&kNone, "", "none"},
      {&kNone, "   \t", "none"},
      {&kNone, "\xC2\xA0\xE3\x80\x80", "none"},  // no-break and ideographic spaces are white space too
      {&kNone, "x", refused},
      {&kNone, " x ", refused},
      // A text parameter takes anything, the empty text too.
      {&kText, "", "[]"},
      {&kText, "  Abc  ", "[Abc]"},
      {&kText, "Abc Def", refused},  // two pieces for one parameter
      // Whole numbers.
      {&kInt, "", refused},
      {&kInt, "5", "5"},
      {&kInt, "-5", "-5"},
      {&kInt, "+5", "5"},
      {&kInt, "5x", refused},
      {&kInt, "0x10", refused},
      {&kInt, "99999999999", refused},
      {&kInt, "2147483647", "2147483647"},
      {&kInt, "-2147483648", "-2147483648"},
      {&kInt, "2147483648", refused},
      {&kInt, "+-5", refused},
      {&kInt, "- 5", refused},
      {&kShort, "-32768", "-32768"},
      {&kShort, "32768", refused},
      {&kSByte, "127", "127"},
      {&kSByte, "200", refused},
      {&kSByte, "-128", "-128"},
      // Fractions: "." whatever the locale, no grouping, finite only.
      {&kFloat, "1.5", std::to_string(1.5f)},
      {&kFloat, "-0.25", std::to_string(-0.25f)},
      {&kFloat, "+2", std::to_string(2.0f)},
      {&kFloat, "1e1", std::to_string(10.0f)},
      {&kFloat, "1,5", refused},
      {&kFloat, "1,000", refused},
      {&kFloat, "", refused},
      {&kFloat, "abc", refused},
      {&kFloat, "inf", refused},
      {&kFloat, "nan", refused},
      {&kFloat, "1e39", refused},
      // Counting: two delimiters in a row make an empty piece.
      {&kTwo, "1 2", "1,2"},
      {&kTwo, "1  2", refused},
      {&kTwo, "1", refused},
      {&kTwo, "1 2 3", refused},
      // A variable-length last parameter takes the rest, also nothing.
      {&kVariadic, "a", "[a]"},
      {&kVariadic, "a 1 2", "[a] 1 2"},
      {&kVariadic, "", "[]"},
      {&kVariadic, "a 1 x", refused},
      // A parameter type without a conversion never fits.
      {&kFlag, "true", refused},
      {&kFlag, "", refused},
  };
  for (const Case& c : cases) {
    // The cases share one check, so a failure is told apart only by the command name and quoted
    // text given here.
    SCOPED_TRACE(c.m->name + " '" + c.args + "'");
    EXPECT_EQ(run(*c.m, c.args), c.ran);
  }
}

TEST(BaseCommand, FractionsReadTheSameUnderACommaLocale) {
  // Declared outside the block because the locale object ends with it, while the decision to skip
  // comes afterwards.
  bool changed = false;
  {
    testsupport::CommaLocale comma;
    changed = comma.changed();
    // The expected text is built under the same locale as the noted one. If to_string writes a
    // decimal comma, both sides read "1,500000" and still match.
    EXPECT_EQ(run(kFloat, "1.5"), std::to_string(1.5f));
    EXPECT_EQ(run(kFloat, "1,5"), std::nullopt);
  }
  // Placed after the checks so that they run in either case; without a changed locale the result
  // is a skip, since a pass would prove nothing about commas.
  if (!changed) GTEST_SKIP() << "no other locale installed";
}

TEST(BaseCommand, WithoutADelimiterTheWholeTextIsOneArgument) {
  // Blanks at the ends are still trimmed, while the one inside is kept. For the variadic command
  // below, the whole text goes to the first parameter and the list of numbers stays empty.
  EXPECT_EQ(run(kText, " Abc Def ", 0), "[Abc Def]");
  EXPECT_EQ(run(kVariadic, "a 1 2", 0), "[a 1 2]");
  EXPECT_EQ(run(kInt, "1 2", 0), std::nullopt);
}

TEST(BaseCommand, CanExecuteGivesTheValuesWithoutCalling) {
  // Starts with a leftover value: appending to it would give three entries, not the two expected
  // below.
  std::vector<CommandValue> values{std::string("stale")};
  calls = {};
  // Three pieces yield two values, as 3 and 4 are gathered into a single vector for the last
  // parameter.
  EXPECT_TRUE(record(kVariadic).canExecute(" a 3 4 ", values));
  ASSERT_EQ(values.size(), 2u);
  EXPECT_EQ(std::get<std::string>(values[0]), "a");
  EXPECT_EQ(std::get<std::vector<int32_t>>(values[1]), (std::vector<int32_t>{3, 4}));
  // The two values from the accepted text are still in the list here, so finding it empty shows
  // that a refusal clears it.
  EXPECT_FALSE(record(kInt).canExecute("x", values));
  EXPECT_TRUE(values.empty()) << "a refused text leaves no values";
  EXPECT_EQ(calls.count, 0);
}

TEST(BaseCommand, AnOperationThatRaisesCountsAsNotRunAndIsLogged) {
  // Must be in place before the calls, since the messages are written while they run.
  testsupport::LogCapture log;
  EXPECT_FALSE(record(kThrows).execute(""));
  // "3" is a valid int, so the false here comes from the exception and not from a refused text.
  // Neither exception leaves execute(); its message ends up in the log behind the command's full
  // name.
  EXPECT_FALSE(record(kThrowsStd).execute("3"));
  EXPECT_TRUE(log.contains("Game1.Mod.Test.throws: out of beans"));
  EXPECT_TRUE(log.contains("Game1.Mod.Test.throwsStd: index 9"));
}

}  // namespace
