// The automatic chat in a temporary settings folder with recorded requests:
// the file's creation and delay at start, the marked line of each pass, the
// two prompts, the popup menu and the clean-up of the chat history.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/net/Cmd.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/Menu.h"
#include "client/ui/MsgDlg.h"
#include "client/ui/TField.h"
#include "mod/automation/AutoChat.h"
#include "mod/automation/Setup.h"
#include "mod/foundation/ChatCommandHandler.h"
#include "mod/foundation/ExtensionMethods.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "mod/hooks/HistoryChat.h"
#include "platform/Regex.h"
#include "tests/mod/support/CommandFixture.h"
#include "tests/mod/support/WorkerHarness.h"
#include "tests/support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using namespace CLIENT_NS;
using testing::HasSubstr;

// Each test starts from an empty settings folder, the start delay, no dialog and no menu. Most
// tests drive the chat by hand: pass() runs one update on the test's thread, answer() feeds an
// open prompt, and chats(), file() and dialog() read back what came of it. Workers stay held by
// the harness except in the test that clears hold to watch the sleeps.
class AutomaticChat : public modtest::CommandFixture {
 protected:
  void SetUp() override {
    CommandFixture::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so it is checked here
    // before anything uses the folder.
    if (HasFatalFailure()) return;
    harness.hold = true;
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing; create_directories below has
    // no such argument, so a failure there throws and fails the test.
    fs::remove_all(Utils::dataPath(), ec);
    fs::create_directories(Utils::dataPath());
    Setup::delayAutoChat = Setup::kStartDelayMs;
    GameCanvas::currentDialog.reset();
    closeMenu();
  }
  void TearDown() override {
    // The order matters: the chat is switched off before held workers are released, so a released
    // worker finds it off, and all are joined before the shared delay it reads is reset.
    AutoChat::gI().toggle(false);
    harness.release();
    harness.joinAll();
    // A test may end with a prompt still open, as the menu test does, and the field behind gI() is
    // shared by all tests.
    ExtensionMethods::ResetTF(ChatTextField::gI());
    GameCanvas::currentDialog.reset();
    closeMenu();
    Setup::delayAutoChat = Setup::kStartDelayMs;
    CommandFixture::TearDown();
  }
  static void closeMenu() {
    GameCanvas::menu.showMenu = false;
    GameCanvas::menu.menuItems.removeAllElements();
  }
  // Binary mode writes "\r\n" and stray bytes unchanged. The temporary stream closes at the end of
  // the statement, so the file is complete when the next call reads it.
  static void put(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }
  // A missing file also reads as "", so tests that care about existence ask fs::exists instead.
  static std::string bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static void file(const std::string& text) { put(Utils::PathAutoChat(), text); }
  static std::string file() { return bytes(Utils::PathAutoChat()); }
  // The chat lines sent so far.
  std::vector<std::string> chats() const {
    std::vector<std::string> out;
    for (const auto& m : session.sent) {
      if (m.command != Cmd::CHAT_MAP) continue;
      // The text starts after two leading bytes. The range is only valid because a CHAT_MAP
      // message carries at least those two.
      const auto d = m.getData();
      out.emplace_back(d.begin() + 2, d.end());
    }
    return out;
  }
  // One worker pass.
  void pass() { AutoChat::gI().update(AutoChat::gI().CurrentGeneration()); }
  // The OK dialog's text ("" when none shows).
  static std::string dialog() {
    if (!GameCanvas::currentDialog || GameCanvas::currentDialog != GameCanvas::msgdlg) return "";
    std::string out;
    // The dialog keeps its text as separate lines, joined here with spaces, which is why the tests
    // look for substrings.
    for (const auto& l : GameCanvas::msgdlg->info) out += l + " ";
    return out;
  }
  // Types text into whichever prompt is open and presses OK.
  static void answer(const std::string& text) {
    auto& tf = ChatTextField::gI();
    tf.tfChat->setText(text);
    Setup::gI().onChatFromMe(text, "");
  }

  modtest::WorkerHarness harness;
};

TEST_F(AutomaticChat, AFirstStartWritesTheDefaultsAndTakesTheirDelay) {
  Setup::loadFile();
  // 6500 differs from the 5000 a test starts with, so the next check proves that the delay came
  // from the written file.
  EXPECT_EQ(file(), "QIV Mod Cộng đồng\n6500\n");
  EXPECT_EQ(Setup::delayAutoChat, 6500);
}

TEST_F(AutomaticChat, TheStartTakesAWholeDelayAboveZeroRaisedToFiveSecondsAndKeepsItsValueOtherwise) {
  // The flag tells apart two ways of ending at 5000: a short delay that was raised, which is
  // logged, and an unusable one that left the start value alone.
  struct Case {
    std::string text;
    int delay;
    bool raised = false;
  };
  // 4999 is raised and 5000 is not, which fixes the boundary. "hi\n100" has no closing line break,
  // and 99999999999 does not fit a 32-bit int, so it counts as no delay rather than a long one.
  // The binary text gives its length, 9, because it begins with a zero byte that would otherwise
  // end the string.
  const Case cases[] = {
      {"hi\n3000\n", 5000, true}, {"hi\n100", 5000, true}, {"hi\n4999\n", 5000, true}, {"hi\n5000\n", 5000},
      {"hi\r\n7000\r\n", 7000},  {"hi\nabc\n", 5000},
      {"hi\n", 5000},        {"hi\n0\n", 5000},         {"hi\n-20\n", 5000},     {"hi\n99999999999\n", 5000},
      {"", 5000},            {std::string("\x00\x01\xff\n7000\n", 9), 5000},  // not text
      {"\xc3\x28\n7000\n", 5000},                                         // not UTF-8
  };
  for (const auto& c : cases) {
    // Without this the 7000 from one case would carry over into the next, which expects an
    // unusable delay to leave 5000.
    Setup::delayAutoChat = Setup::kStartDelayMs;
    file(c.text);
    // A new capture for each case keeps an earlier case's message from counting for this one.
    testsupport::LogCapture log;
    Setup::loadFile();
    EXPECT_EQ(Setup::delayAutoChat, c.delay) << c.text;
    EXPECT_EQ(log.contains("is raised to 5000 ms"), c.raised) << c.text << log.all();
    EXPECT_EQ(file(), c.text) << "an existing file is left as it is";
  }
}

TEST_F(AutomaticChat, EveryPassSendsTheFirstLineMarkedWithTwoDigits) {
  file("xin chào\n6500\nkept\n");
  const platform::Regex marked("^pzk([0-9]{2}): xin chào$");
  std::set<std::string> marks;
  // Two hundred passes make more than 20 different marks a near certainty if the number is drawn
  // at random, while a fixed number would give one.
  for (int i = 0; i < 200; ++i) pass();
  const auto sent = chats();
  ASSERT_EQ(sent.size(), 200u);
  for (const auto& s : sent) {
    const auto m = marked.match(s);
    ASSERT_TRUE(m) << s;
    marks.insert(std::string((*m)[1]));
  }
  EXPECT_GT(marks.size(), 20u) << "the number changes between lines";
  // The set is sorted, and as each mark has exactly two digits, text order equals number order:
  // the first is the smallest and the last the largest.
  EXPECT_GE(*marks.begin(), "10");
  EXPECT_LE(*marks.rbegin(), "99");

  // An edit applies to the next pass.
  file("tạm biệt\n6500\n");
  pass();
  EXPECT_THAT(chats().back(), testing::EndsWith(": tạm biệt"));
}

TEST_F(AutomaticChat, AFileItCannotUseSendsNothing) {
  // In turn: an empty file, a zero delay, a negative delay, a zero byte inside the text (hence the
  // explicit length 11) and bytes that are not UTF-8. A bad second line stops the pass even though
  // only the first line is sent.
  const std::string unusable[] = {"", "line\n0\n", "line\n-1\n", std::string("li\0ne\n6500\n", 11), "\xc3\x28\n6500\n"};
  pass();  // no file at all
  for (const auto& text : unusable) {
    file(text);
    pass();
  }
  EXPECT_TRUE(chats().empty());
  file("\n6500\n");
  pass();
  EXPECT_EQ(chats().size(), 1u) << "an empty first line is still a line";
}

TEST_F(AutomaticChat, TheWorkerWaitsTheDelayReadAnewEachTime) {
  file("hi\n6500\n");
  // The worker really runs here, so the delay and the callback must be in place before
  // toggle(true) starts it.
  harness.hold = false;
  // Setting the field directly bypasses the five-second floor, which keeps the numbers small. The
  // file's 6500 plays no part in the waiting.
  Setup::delayAutoChat = 120;
  // The first line is followed by 120 ms, slept as 50, 50 and 20. The third sleep changes the
  // delay to 60, so after the second line the wait begins with 50; the chat is switched off there
  // and the last 10 are never slept. That gives four sleeps and two lines, and lets joinAll
  // return.
  harness.onSleep = [](size_t n) {
    if (n == 3) Setup::delayAutoChat = 60;
    if (n == 4) AutoChat::gI().toggle(false);
  };
  AutoChat::gI().toggle(true);
  harness.joinAll();
  EXPECT_EQ(harness.sleeps(), (std::vector<int>{50, 50, 20, 50}));
  EXPECT_EQ(chats().size(), 2u);
}

TEST_F(AutomaticChat, TheDelayPromptStoresTheTextAndRaisesShortDelays) {
  file("hi\n6500\nkept\n");
  Setup::openDelayPrompt();
  EXPECT_EQ(ChatTextField::gI().strChat, Strings::inputDelay);
  EXPECT_EQ(ChatTextField::gI().tfChat->name, Strings::timeMilliseconds + " (> 5000)");
  answer("3000");
  // The file keeps the number as typed and its third line, while the floor applies only to the
  // value in memory.
  EXPECT_EQ(file(), "hi\n3000\nkept\n");
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(Utils::dataPath())) names.push_back(e.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"autochat.txt"}) << "no temporary is left";
  EXPECT_EQ(Setup::delayAutoChat, 5000) << "raised in memory";
  // The message gives seconds and uses the raised value: 5000 ms shows as 5, not the typed 3.
  // Below, 7250 shows as 7.25.
  EXPECT_EQ(lastInfo(), "Đã thay đổi delay thành 5");
  EXPECT_EQ(ChatTextField::gI().strChat, "Chat") << "back to plain chat";
  Setup::loadFile();
  EXPECT_EQ(Setup::delayAutoChat, 5000) << "the next start reads the file, raised the same way";

  Setup::openDelayPrompt();
  answer("5000");
  EXPECT_EQ(Setup::delayAutoChat, 5000);
  Setup::openDelayPrompt();
  answer("7250");
  EXPECT_EQ(Setup::delayAutoChat, 7250);
  EXPECT_EQ(lastInfo(), "Đã thay đổi delay thành 7.25");
}

TEST_F(AutomaticChat, LettersInTheDelayPromptAreWrittenAndReportedButChangeNoDelay) {
  file("hi\n6500\n");
  Setup::openDelayPrompt();
  answer("soon");
  EXPECT_EQ(file(), "hi\nsoon\n");
  EXPECT_THAT(dialog(), HasSubstr("Có lỗi xảy ra!"));
  // The file's 6500 was never loaded in this test, so 5000 is still the start value.
  EXPECT_EQ(Setup::delayAutoChat, 5000);
  Setup::loadFile();
  EXPECT_EQ(Setup::delayAutoChat, 5000) << "the next start keeps its own";
}

TEST_F(AutomaticChat, TheTextPromptReplacesLineOneAndConfirms) {
  file("hi\n6500\n");
  Setup::openTextPrompt();
  EXPECT_EQ(ChatTextField::gI().strChat, Strings::inputContent);
  EXPECT_TRUE(ChatTextField::gI().isShow);
  answer("bán đồ");
  EXPECT_EQ(file(), "bán đồ\n6500\n");
  EXPECT_THAT(dialog(), HasSubstr("bán đồ"));
  EXPECT_FALSE(ChatTextField::gI().isShow);
}

TEST_F(AutomaticChat, EmptyInputKeepsThePromptAndTheFile) {
  file("hi\n6500\n");
  // Both prompts must treat empty input alike. The first is still open when the second opens over
  // it.
  for (const auto open : {&Setup::openTextPrompt, &Setup::openDelayPrompt}) {
    open();
    answer("");
    EXPECT_EQ(file(), "hi\n6500\n");
    EXPECT_TRUE(ChatTextField::gI().isShow) << "the prompt stays open";
    EXPECT_EQ(dialog(), "");
  }
  Setup::gI().onCancelChat();
  EXPECT_FALSE(ChatTextField::gI().isShow);
  EXPECT_EQ(ChatTextField::gI().strChat, "Chat") << "a cancel gives the box back to plain chat";
}

TEST_F(AutomaticChat, AFileWithoutItsLineOrThatCannotBeWrittenIsAnError) {
  Setup::openTextPrompt();
  answer("hello");
  EXPECT_THAT(dialog(), HasSubstr("Có lỗi xảy ra!")) << "no file";
  EXPECT_FALSE(fs::exists(Utils::PathAutoChat()));
  EXPECT_EQ(ChatTextField::gI().strChat, "Chat");

  // The earlier error dialog is cleared so that it cannot satisfy the next check.
  GameCanvas::currentDialog.reset();
  // The closing line break does not make a second line, so there is no delay line to replace.
  file("only\n");
  Setup::openDelayPrompt();
  answer("9000");
  EXPECT_THAT(dialog(), HasSubstr("Có lỗi xảy ra!")) << "no delay line";
  EXPECT_EQ(file(), "only\n");

  // A file that is no text is not overwritten by a prompt.
  GameCanvas::currentDialog.reset();
  // These five bytes do hold a second line, so the refusal comes from the content and not from a
  // missing line.
  const std::string binary("\x00\x01\n\x02\n", 5);
  file(binary);
  Setup::openDelayPrompt();
  answer("9000");
  EXPECT_THAT(dialog(), HasSubstr("Có lỗi xảy ra!"));
  EXPECT_EQ(file(), binary);
}

TEST_F(AutomaticChat, TheMenuSwitchesShowsTheDelayAndTheContent) {
  file("hi\n6500\n");
  // The caption is built from this value in memory: 6500 ms shows as 6.5.
  Setup::delayAutoChat = 6500;
  // One marked and one plain entry, so that the switch-off below can be seen to drop only the
  // marked one.
  HistoryChat::write({"pzk12: hi", "hello"});
  ASSERT_TRUE(ChatCommandHandler::handleChatText("openachat"));
  const auto& items = GameCanvas::menu.menuItems;
  ASSERT_EQ(items.size(), 4);
  EXPECT_EQ(items.elementAt(0)->caption, "Tự động chat: \n" + Strings::OnOffStatus(false));
  EXPECT_EQ(items.elementAt(1)->caption, "Nhập nội dung");
  EXPECT_EQ(items.elementAt(2)->caption, "Delay:\n6.5 giây");
  EXPECT_EQ(items.elementAt(3)->caption, "Xem nội dung");
  const auto choose = [](int i) {
    // The command is copied out first, since its action may open or refill the same menu.
    const auto cmd = GameCanvas::menu.menuItems.elementAt(i);
    GameCanvas::menu.showMenu = false;
    cmd->performAction();
  };

  choose(0);
  EXPECT_TRUE(AutoChat::gI().IsActing());
  EXPECT_EQ(HistoryChat::read().size(), 2u) << "switching on leaves the history";
  AutoChat::showMenu();
  EXPECT_EQ(GameCanvas::menu.menuItems.elementAt(0)->caption, "Tự động chat: \n" + Strings::OnOffStatus(true));
  choose(0);
  EXPECT_FALSE(AutoChat::gI().IsActing());
  EXPECT_EQ(HistoryChat::read(), (std::vector<std::string>{"hello"}));
  EXPECT_EQ(lastInfo(), "Đã tắt Auto Chat!");

  AutoChat::showMenu();
  choose(3);
  EXPECT_THAT(dialog(), HasSubstr("Nội dung Auto Chat"));
  EXPECT_THAT(dialog(), HasSubstr("hi"));
  AutoChat::showMenu();
  choose(2);
  EXPECT_EQ(ChatTextField::gI().strChat, Strings::inputDelay);
}

TEST_F(AutomaticChat, TheCleanUpDropsEveryMarkedEntryAndLeavesAnUnreadableHistory) {
  struct Case {
    std::vector<std::string> before, after;
  };
  // The mark counts only at the start, in lower case and with two digits: "pzk10:" goes even
  // without text after it, while "pzk1: no", "xpzk12: no" and "PZK12: no" stay.
  const Case cases[] = {
      {{"a", "pzk12: x", "b"}, {"a", "b"}},
      {{"a", "pzk99: last"}, {"a"}},                          // the last entry too
      {{"pzk10: say \"hi\", \"you\"", "b"}, {"b"}},             // escaped quotes
      {{"pzk10:", "pzk1: no", "xpzk12: no", "PZK12: no"}, {"pzk1: no", "xpzk12: no", "PZK12: no"}},
      {{"pzk12: a", "pzk34: b"}, {}},
      {{"nothing marked"}, {"nothing marked"}},
  };
  for (const auto& c : cases) {
    HistoryChat::write(c.before);
    Setup::clearStringTrash();
    EXPECT_EQ(HistoryChat::read(), c.after) << c.before.front();
  }

  // The list is never closed, so it cannot be parsed. It holds a marked entry, so a clean-up
  // working on the raw text would show up as a change.
  const std::string bad = "[\"pzk12: x\", 3";
  put(Utils::PathChatHistory(), bad);
  Setup::clearStringTrash();
  EXPECT_EQ(bytes(Utils::PathChatHistory()), bad) << "an unreadable history stays untouched";
  EXPECT_FALSE(fs::exists(Utils::dataPath() / "chat.txt.bad"));

  fs::remove(Utils::PathChatHistory());
  Setup::clearStringTrash();
  EXPECT_FALSE(fs::exists(Utils::PathChatHistory())) << "no history is made";
}

}  // namespace
