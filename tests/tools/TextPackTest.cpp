/*
 * Exercises the text pack tool from slot list to generated loader: parseSlots reads the declared
 * slots, parsePack checks a tab-separated pack against them and the settings, and emitCpp turns
 * the result into C++ source. The tests share a small slot list and one pack that parses. The
 * rejection cases append to that pack or change one piece of it through replaced(), which searches
 * for exact text, so editing a row of the pack means editing the cases that quote it.
 */
#include "tools/textpack/TextPack.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using textpack::SlotKind;

// Order matters, since ReadsSlotKinds picks slots by position. The leading comment line and the
// one after pet must both be skipped to arrive at five slots. DES_TASK declares 4, yet the good
// pack fills it with two entries, so that number is no required length.
const char* kSlots = R"(// test slots
MRES_TEXT(OK)
MRES_NULL(pet)        // unset until a pack runs
MRES_LIST(DES_TASK, 4, " ")
MRES_LISTS(tabs, 2, 2)
MRES_TEXT(xinchucmung)
)";

// WEBSITE is the one known placeholder, which is why {HOST} is refused below.
const std::map<std::string, std::string> kSettings = {{"WEBSITE", "https://game.example"}};

std::vector<textpack::Slot> slots() { return textpack::parseSlots(kSlots, "slots.def"); }

// The name T9.tsv reaches the error messages, and RejectsFaultyPacks checks that they start with
// it.
textpack::Pack parse(const std::string& tsv) { return textpack::parsePack(tsv, "T9.tsv", slots(), kSettings); }

// A pack that assigns every slot; cases below change one row.
const std::string kGood =
    "# comment\n"
    "OK\tOK\n"
    "pet\tĐệ tử\n"
    "DES_TASK[0]\t\"Find \"\n"
    "DES_TASK[1]\t\" at \"\n"
    "tabs[0][0]\tInven-\n"
    "tabs[0][1]\ttory\n"
    "tabs[1][0]\tQuest\n"
    "tabs[1][1]\t\"\"\n"
    "tabs@7[0][0]\tDragon\n"
    "tabs@7[0][1]\t\"\"\n"
    "\n"
    "xinchucmung\tVisit {WEBSITE}/a\\nb \\\\ c\n";

// Works on a copy and changes the first match only, so "OK\t" hits the key of the first row. If
// `from` is absent, the check records it and std::string::replace then throws std::out_of_range.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return text.replace(at, from.size(), to);
}

TEST(TextPack, ReadsSlotKinds) {
  const auto s = slots();
  ASSERT_EQ(s.size(), 5u);
  EXPECT_EQ(s[0].name, "OK");
  EXPECT_EQ(s[0].kind, SlotKind::Text);
  EXPECT_EQ(s[1].kind, SlotKind::NullText);
  EXPECT_EQ(s[2].name, "DES_TASK");
  EXPECT_EQ(s[2].kind, SlotKind::List);
  EXPECT_EQ(s[3].kind, SlotKind::Lists);
}

// A name may be declared once, the macro must be a known one, and a name such as 1a is refused.
TEST(TextPack, RejectsBadSlotLists) {
  EXPECT_THROW(textpack::parseSlots("MRES_TEXT(a)\nMRES_TEXT(a)\n", "d"), textpack::Error);
  EXPECT_THROW(textpack::parseSlots("MRES_WORD(a)\n", "d"), textpack::Error);
  EXPECT_THROW(textpack::parseSlots("MRES_TEXT(1a)\n", "d"), textpack::Error);
}

TEST(TextPack, ParsesTextsListsVariantsAndEscapes) {
  const auto pack = parse(kGood);
  // Eleven rows give six assignments, because rows with the same slot and variant are gathered
  // into one: the four tabs rows become one and the two tabs@7 rows another.
  ASSERT_EQ(pack.assignments.size(), 6u);
  EXPECT_EQ(pack.assignments[0].text, "OK");
  EXPECT_EQ(pack.assignments[1].text, "Đệ tử");
  // The double quotes in the pack are dropped, but the blanks they protect stay.
  EXPECT_EQ(pack.assignments[2].list, (std::vector<std::string>{"Find ", " at "}));
  const auto& tabs = pack.assignments[3];
  // -1 marks the slot's own value; a variant carries the number after its @.
  EXPECT_EQ(tabs.clientType, -1);
  EXPECT_EQ(tabs.lists, (std::vector<std::vector<std::string>>{{"Inven-", "tory"}, {"Quest", ""}}));
  // The variant follows its slot.
  EXPECT_EQ(pack.assignments[4].slot, "tabs");
  EXPECT_EQ(pack.assignments[4].clientType, 7);
  // In the pack the break is a backslash and an n, and the single backslash is written as two.
  EXPECT_EQ(pack.assignments[5].text, "Visit https://game.example/a\nb \\ c");
}

TEST(TextPack, AcceptsCrLfAndKeep) {
  std::string crlf;
  // The !keep row takes the place of the assignment, so the pack stays complete with no text for
  // xinchucmung.
  for (char c : replaced(kGood, "xinchucmung\tVisit {WEBSITE}/a\\nb \\\\ c\n", "!keep\txinchucmung\n")) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  const auto pack = parse(crlf);
  EXPECT_EQ(pack.kept, (std::vector<std::string>{"xinchucmung"}));
  // This text ends its row, so a carriage return left on the line would upset the closing quote.
  EXPECT_EQ(pack.assignments[2].list[1], " at ");
}

TEST(TextPack, RejectsFaultyPacks) {
  struct Case {
    const char* what;
    std::string tsv;
    const char* message;
  };
  const std::string keepRow = "!keep\txinchucmung\n";
  const Case cases[] = {
      {"unknown slot", kGood + "ZZ\tx\n", "unknown slot 'ZZ'"},
      {"duplicate text", kGood + "OK\tOkay\n", "'OK' assigned twice (first on line 2)"},
      {"duplicate entry", kGood + "tabs[1][0]\tQ\n", "'tabs[1][0]' assigned twice"},
      {"missing slot", replaced(kGood, "OK\tOK\n", ""), "1 slot(s) missing: OK"},
      {"keep of an unknown slot", kGood + "!keep\tZZ\n", "unknown slot 'ZZ'"},
      {"kept and assigned", kGood + keepRow, "both assigned and kept"},
      {"gap in a list", replaced(kGood, "DES_TASK[1]", "DES_TASK[2]"), "DES_TASK[1] is missing"},
      {"gap in an inner list", replaced(kGood, "tabs[1][1]", "tabs[1][2]"), "tabs[1][1] is missing"},
      {"index on a text", replaced(kGood, "OK\t", "OK[0]\t"), "'OK' is a text slot"},
      {"missing index on a list", kGood + "DES_TASK\tx\n", "is a list"},
      {"unquoted trailing blank", replaced(kGood, "OK\tOK\n", "OK\tOK \n"), "must be written in double quotes"},
      {"unquoted leading blank", replaced(kGood, "OK\tOK\n", "OK\t OK\n"), "must be written in double quotes"},
      {"empty text without quotes", replaced(kGood, "OK\tOK\n", "OK\t\n"), "empty text"},
      {"no tab", replaced(kGood, "OK\tOK\n", "OK OK\n"), "expected slot, a tab"},
      {"second tab", replaced(kGood, "OK\tOK\n", "OK\tO\tK\n"), "second tab"},
      {"unknown escape", replaced(kGood, "OK\tOK\n", "OK\tO\\qK\n"), "unknown escape"},
      {"lone backslash", replaced(kGood, "OK\tOK\n", "OK\tOK\\\n"), "lone backslash"},
      {"unknown placeholder", replaced(kGood, "{WEBSITE}", "{HOST}"), "unknown placeholder {HOST}"},
      {"invalid UTF-8", replaced(kGood, "OK\tOK\n", "OK\tO\xC3K\n"), "not valid UTF-8"},
      {"overlong UTF-8", replaced(kGood, "OK\tOK\n", "OK\t\xC0\xAF\n"), "not valid UTF-8"},
      {"control character", replaced(kGood, "OK\tOK\n", "OK\tO\x01K\n"), "control character"},
      {"bad key", replaced(kGood, "OK\t", "OK[0\t"), "bad key"},
      {"bad slot name", replaced(kGood, "OK\t", "O-K\t"), "bad slot name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      parse(c.tsv);
      // Unlike FAIL, this does not return, so the remaining cases still run.
      ADD_FAILURE() << "accepted";
    } catch (const textpack::Error& e) {
      const std::string message = e.what();
      // rfind from position 0 can match only at the start, which makes this a prefix test.
      EXPECT_EQ(message.rfind("T9.tsv", 0), 0u) << message;
      EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
  }
}

TEST(TextPack, VariantNeedsItsSlot) {
  // The other slots are assigned or kept, so tabs is the one left without a value of its own.
  const std::string tsv = "OK\tOK\npet\tp\nDES_TASK[0]\tx\ntabs@7[0][0]\tx\n!keep\txinchucmung\n";
  try {
    parse(tsv);
    FAIL() << "accepted";
  } catch (const textpack::Error& e) {
    // The variant alone never stands for the slot.
    EXPECT_NE(std::string(e.what()).find("variant 'tabs@7' without the slot itself"), std::string::npos) << e.what();
  }
}

TEST(TextPack, EmitsLoadWithVariantsInsideTheNamespace) {
  const std::string cpp = textpack::emitCpp(parse(kGood), "T9", "T9.tsv");
  EXPECT_NE(cpp.find("#include \"client/text/T9.h\""), std::string::npos);
  // The generated variant check reads mSystem::clientType, so the loader needs this header.
  EXPECT_NE(cpp.find("#include \"client/core/mSystem.h\""), std::string::npos);
  EXPECT_NE(cpp.find("namespace CLIENT_NS {\n\nvoid T9::load() {"), std::string::npos);
  EXPECT_NE(cpp.find("  DES_TASK = std::vector<std::string>{\"Find \", \" at \"};"), std::string::npos);
  // Matched as one string to fix the order: the slot's own value is set first, then the variant
  // overwrites it under its condition.
  EXPECT_NE(cpp.find("  tabs = std::vector<std::vector<std::string>>{{\"Inven-\", \"tory\"}, {\"Quest\", \"\"}};\n"
                     "  if (mSystem::clientType == 7) {\n"
                     "    tabs = std::vector<std::vector<std::string>>{{\"Dragon\", \"\"}};\n"
                     "  }\n"),
            std::string::npos)
      << cpp;
}

TEST(TextPack, ALoaderOutsideTheClientTextsNamesItsOwnHeader) {
  const std::string cpp = textpack::emitCpp(parse(kGood), "StringsVI", "StringsVI.tsv", "mod/foundation/StringsVI.h");
  EXPECT_NE(cpp.find("#include \"mod/foundation/StringsVI.h\"\n"), std::string::npos) << cpp;
  // The given header must replace the default path, not be added to it.
  EXPECT_EQ(cpp.find("client/text/StringsVI.h"), std::string::npos);
  EXPECT_NE(cpp.find("void StringsVI::load() {"), std::string::npos);
}

TEST(TextPack, LiteralsEscapeQuotesBackslashesAndBreaks) {
  EXPECT_EQ(textpack::cppLiteral("a\"b\\c\nd\te"), "\"a\\\"b\\\\c\\nd\\te\"");
  // Letters outside ASCII pass through unescaped.
  EXPECT_EQ(textpack::cppLiteral("Tỉ"), "\"Tỉ\"");
}

}  // namespace
