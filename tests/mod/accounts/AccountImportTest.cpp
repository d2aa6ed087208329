#include "mod/accounts/AccountImport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "mod/foundation/Strings.h"

namespace CLIENT_NS {
// How a login shows in a failed expectation.
inline void PrintTo(const AccountImport::Login& l, std::ostream* os) {
  *os << "{" << l.user << ", " << l.password << ", " << l.serverIndex << (l.sharedServer ? ", shared}" : "}");
}
}  // namespace CLIENT_NS

namespace {

using CLIENT_NS::AccountImport;
using CLIENT_NS::Strings;
using Login = AccountImport::Login;
using Refusal = AccountImport::Refusal;

constexpr const char* kLines = "(.*?)\\r?\\n";
constexpr const char* kInfo = "(.*)\\|(.*)\\|([0-9]*)";

struct Outcome {
  std::vector<Login> logins;
  AccountImport::Counts counts;
};


class AccountImportTest : public testing::Test {
 protected:
  void SetUp() override { Strings::LoadLanguage(1); }

  // Five listed servers; the dialog's choice is entry 3 unless told.
  static Outcome run(std::string_view data, std::string_view lines, std::string_view info, int chosen = 3) {
    auto prepared = AccountImport::Prepare(data, lines, info, 5, chosen);
    const auto* import = std::get_if<AccountImport>(&prepared);
    EXPECT_NE(import, nullptr) << std::get<AccountImport::Refused>(prepared).message;
    Outcome out;
    if (import) out.counts = import->Run([&](Login l) { out.logins.push_back(std::move(l)); });
    return out;
  }
};

// The checks run in order and the first failing one is reported; nothing is
// prepared then.
TEST_F(AccountImportTest, RefusalsComeInTheirOrder) {
  struct Case {
    const char* data;
    const char* lines;
    const char* info;
    Refusal reason;
  };
  const Case cases[] = {
      {"", "(", "(", Refusal::DataBlank},
      {" \t\n\u00a0", kLines, kInfo, Refusal::DataBlank},
      {"a|b|1\n\xff\xfe", kLines, kInfo, Refusal::DataNotText},
      {"a|b|1\n\xc3", "", "", Refusal::DataNotText},
      {"a|b|1\n", "  ", "(", Refusal::LinesBlank},
      {"a|b|1\n", "(unclosed", "", Refusal::LinesInvalid},
      {"a|b|1\n", "(.*)\\", "", Refusal::LinesInvalid},
      {"a|b|1\n", kLines, "\n", Refusal::InfoBlank},
      {"a|b|1\n", kLines, "(a|b", Refusal::InfoInvalid},
      {"a|b|1\n", kLines, "a{2,1}", Refusal::InfoInvalid},
      {"a|b|1\n", kLines, "\xe1\xbb", Refusal::InfoInvalid},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.data << " / " << c.lines << " / " << c.info);
    const auto prepared = AccountImport::Prepare(c.data, c.lines, c.info, 5, 0);
    const auto* refused = std::get_if<AccountImport::Refused>(&prepared);
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->reason, c.reason);
  }
}

// A text over the size an import takes is refused first, with one message;
// one of just that size is taken.
TEST_F(AccountImportTest, TooLargeATextIsRefusedWithOneMessage) {
  std::string data(AccountImport::kMaxDataBytes, 'a');
  data.back() = '\n';
  EXPECT_TRUE(std::holds_alternative<AccountImport>(AccountImport::Prepare(data, kLines, kInfo, 5, 0)));
  data += 'a';
  const auto prepared = AccountImport::Prepare(data, "(", "(", 5, 0);
  const auto* refused = std::get_if<AccountImport::Refused>(&prepared);
  ASSERT_NE(refused, nullptr);
  EXPECT_EQ(refused->reason, Refusal::DataTooLarge);
  EXPECT_EQ(refused->message, "Data is too large: at most 8 MB");
}

// An invalid pattern's dialog names the field, the library's reason and the
// character where it stopped.
TEST_F(AccountImportTest, AnInvalidPatternsMessageNamesWhereItStopped) {
  const auto prepared = AccountImport::Prepare("x", kLines, "ắ(b", 5, 0);
  const auto& refused = std::get<AccountImport::Refused>(prepared);
  EXPECT_EQ(refused.message, Strings::inGameAccountManagerRegexMatchAccountInfo +
                                 ": missing closing parenthesis (at character 3)");
}

TEST_F(AccountImportTest, ImportsEveryEntryOfTheSample) {
  struct Case {
    const char* name;
    const char* data;
    const char* lines;
    const char* info;
    std::vector<Login> logins;
    int failed;
  };
  const std::vector<Login> sample = {
      {"a@x.vn", "p1", 1, false}, {"b@x.vn", "p2", 2, false}, {"c@x.vn", "p3", 3, true}, {"d@x.vn", "p4", 3, true}};
  const Case cases[] = {
      {"sample", "a@x.vn|p1|1\nb@x.vn|p2|2\nc@x.vn|p3|9\nd@x.vn|p4|12\n", kLines, kInfo, sample, 0},
      {"no final line break", "a@x.vn|p1|1\nb@x.vn|p2|2\nc@x.vn|p3|9\nd@x.vn|p4|12", kLines, kInfo, sample, 0},
      {"windows line breaks", "a@x.vn|p1|1\r\nb@x.vn|p2|2\r\nc@x.vn|p3|9\r\nd@x.vn|p4|12\r\n", kLines, kInfo,
       sample, 0},
      {"two groups take the chosen server", "a|1|4\nb|2|0\n", kLines, "(.*)\\|(.*)\\|",
       {{"a", "1", 3, true}, {"b", "2", 3, true}}, 0},
      {"missing password group", "a\nb\n", kLines, "(.+)", {{"a", "", 3, true}, {"b", "", 3, true}}, 0},
      {"server read leniently", "a|1| +2 \nb|2|-1\nc|3|x\n", kLines, "(.*)\\|(.*)\\|(.*)",
       {{"a", "1", 2, false}, {"b", "2", 3, true}, {"c", "3", 3, true}}, 0},
      {"an entry not matching fails alone", "a|1|1\nnothing\nb|2|2\n", kLines, kInfo,
       {{"a", "1", 1, false}, {"b", "2", 2, false}}, 1},
      {"nothing found", "no bars here", kLines, kInfo, {}, 1},
      {"unicode names", "tên|mật|0\n", kLines, "(\\w+)\\|(\\w+)\\|(\\d)", {{"tên", "mật", 0, false}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome r = run(c.data, c.lines, c.info);
    EXPECT_EQ(r.logins, c.logins);
    EXPECT_EQ(r.counts.imported, static_cast<int>(c.logins.size()));
    EXPECT_EQ(r.counts.failed, c.failed);
  }
}

// Without a listed server chosen, an entry that names none fails; the rest
// still import.
TEST_F(AccountImportTest, AnEntryWithoutAListedServerFails) {
  for (const int chosen : {5, -1}) {
    const Outcome r = run("a|1|1\nb|2|7\n", kLines, kInfo, chosen);
    EXPECT_EQ(r.logins, (std::vector<Login>{{"a", "1", 1, false}}));
    EXPECT_EQ(r.counts.failed, 1);
  }
}

// A cycle that consumes nothing ends the run after it is counted: no pattern
// matching, or a line pattern matching empty text at the start.
TEST_F(AccountImportTest, ACycleConsumingNothingEndsTheRun) {
  EXPECT_EQ(run("abc", "(x*)", kInfo).counts.failed, 1);
  const Outcome empty = run("abc", "(x*)", "()()", 3);
  EXPECT_EQ(empty.counts.imported, 1) << "the empty entry gives an empty login";
  EXPECT_EQ(empty.counts.failed, 0);
}

TEST_F(AccountImportTest, ARunawayPatternFailsItsEntryInBoundedTime) {
  const std::string data = "x|y|1\n" + std::string(5000, 'a') + "b\nz|w|2\n";
  const auto start = std::chrono::steady_clock::now();
  const Outcome r = run(data, kLines, "^(a+)+$()");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_EQ(r.counts.imported, 0);
  EXPECT_EQ(r.counts.failed, 3);

  const Outcome lines = run(std::string(5000, 'a') + "b", "((a+)+$)", kInfo);
  EXPECT_EQ(lines.counts.failed, 1) << "a runaway line pattern ends the run";
}

// keepGoing is asked before every entry after the first; a no ends the run
// there, keeping what was read, and the result says the run stopped.
TEST_F(AccountImportTest, ARunStopsWhenToldAndSaysSo) {
  auto prepared = AccountImport::Prepare("a|1|1\nb|2|2\nc|3|3\n", kLines, kInfo, 5, 0);
  const auto& import = std::get<AccountImport>(prepared);
  for (const int answers : {0, 1, 2}) {
    SCOPED_TRACE(answers);
    int asked = 0;
    std::vector<Login> logins;
    const auto counts = import.Run([&](Login l) { logins.push_back(std::move(l)); }, [&] { return ++asked <= answers; });
    EXPECT_EQ(counts.imported, answers + 1);
    EXPECT_EQ(static_cast<int>(logins.size()), answers + 1);
    EXPECT_TRUE(counts.stopped);
    EXPECT_EQ(asked, answers + 1);
  }
  int asked = 0;
  const auto whole = import.Run([](Login) {}, [&] { return ++asked > 0; });
  EXPECT_FALSE(whole.stopped);
  EXPECT_EQ(whole.imported, 3);
  EXPECT_EQ(AccountImport::ResultText({2, 1, true}),
            "Import stopped. Successfully imported 2 accounts (66.67%), failed to import 1 accounts (33.33%)");
}

// The text is checked as UTF-8 once, not again before each entry over the
// rest of it: 100,000 entries, which took minutes that way, are read in a
// moment (a second on a quiet machine; the bound leaves room for a loaded
// one and the sanitizers).
TEST_F(AccountImportTest, ALongTextIsReadInTimeLinearInItsLength) {
  constexpr int kEntries = 100'000;
  std::string data;
  for (int i = 0; i < kEntries; ++i) data += "user" + std::to_string(i) + "@mail.vn|mật khẩu " + std::to_string(i) + "|2\n";
  ASSERT_LE(data.size(), AccountImport::kMaxDataBytes);
  const auto start = std::chrono::steady_clock::now();
  int n = 0;
  Login last;
  auto prepared = AccountImport::Prepare(data, kLines, kInfo, 5, 0);
  const auto counts = std::get<AccountImport>(prepared).Run([&](Login l) {
    ++n;
    last = std::move(l);
  });
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
  EXPECT_EQ(counts.imported, kEntries);
  EXPECT_EQ(n, kEntries);
  EXPECT_EQ(last, (Login{"user99999@mail.vn", "mật khẩu 99999", 2, false}));
}

TEST_F(AccountImportTest, TheResultGivesTwoDecimalShares) {
  EXPECT_EQ(AccountImport::ResultText({4, 0}),
            "Successfully imported 4 accounts (100.00%), failed to import 0 accounts (0.00%)");
  EXPECT_EQ(AccountImport::ResultText({0, 1}),
            "Successfully imported 0 accounts (0.00%), failed to import 1 accounts (100.00%)");
  EXPECT_EQ(AccountImport::ResultText({1, 2}),
            "Successfully imported 1 accounts (33.33%), failed to import 2 accounts (66.67%)");
}

}  // namespace
