// The automatic chat against the scripted world: a file asking for a line
// every 100 ms is read at start as 5 s, with one log line; switched on from
// its menu (the "openachat" chat line), the world hears one line in the
// worker's first 5 s, not fifty.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

#include "client/net/Cmd.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/Menu.h"
#include "client/ui/TField.h"
#include "mod/automation/AutoChat.h"
#include "mod/automation/Setup.h"
#include "mod/foundation/Utils.h"
#include "mod/hooks/GameEvents.h"
#include "tests/client/support/Flush.h"
#include "tests/client/world/InWorldFixture.h"
#include "tests/mod/support/WorkerHarness.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace CLIENT_NS;
using K = platform::KeyCode;

class AutoChatWorld : public road::InWorldFixture {
 protected:
  void TearDown() override {
    AutoChat::gI().toggle(false);
    harness.joinAll();
    Setup::delayAutoChat = Setup::kStartDelayMs;
    InWorldFixture::TearDown();
  }
  std::vector<std::string> chatLines() {
    EXPECT_TRUE(testsupport::flush(world->client()));
    std::vector<std::string> out;
    for (const auto& f : sent(Cmd::CHAT_MAP)) out.push_back(testsupport::PayloadReader(f.payload).utf());
    return out;
  }

  modtest::WorkerHarness harness;
};

TEST_F(AutoChatWorld, AFileDelayBelowFiveSecondsIsReadAsFiveAndTheWorldHearsOneLineInThem) {
  std::filesystem::create_directories(Utils::PathAutoChat().parent_path());
  std::ofstream(Utils::PathAutoChat(), std::ios::binary) << "hello\n100\n";
  // This client's start reads the file, as a new process's would.
  GameEvents::gameStarted = false;
  testsupport::LogCapture log;
  enterWorld();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Setup::delayAutoChat, Setup::kMinDelayMs);
  int raised = 0;
  for (const auto& line : log.lines()) raised += line.text.find("a delay of 100 ms is raised to 5000 ms") != std::string::npos;
  EXPECT_EQ(raised, 1) << log.all();

  // The worker stops itself once it has slept 5 s in all.
  constexpr size_t kSlicesInFiveSeconds = 5000 / 50;
  harness.onSleep = [](size_t n) {
    if (n == kSlicesInFiveSeconds) AutoChat::gI().toggle(false);
  };
  ASSERT_TRUE(run([] { return !InfoDlg::isShow; }, 300)) << "the name box stays";
  auto& chat = ChatTextField::gI();
  press(K::Return);
  ASSERT_TRUE(run([&] { return chat.isShow; }, 50)) << "no chat line";
  keyboard("openachat");
  press(K::Return);
  ASSERT_TRUE(run([] { return GameCanvas::menu.showMenu && !GameCanvas::menu.isScrolling(); }, 50)) << "no menu";
  ASSERT_GT(GameCanvas::menu.menuItems.size(), 0);
  ASSERT_EQ(GameCanvas::menu.menuItems.elementAt(0)->caption.rfind("Auto chat", 0), 0u);
  for (int f = 0; f < 15; ++f) frame();
  const Menu& m = GameCanvas::menu;
  tap(m.menuX + m.menuW / 2 - m.cmx, m.menuY + m.menuH / 2);
  ASSERT_TRUE(run([this] { return harness.spawned() == 1; }, 30)) << "the chat was not switched on";
  ASSERT_TRUE(modtest::eventually([] { return !AutoChat::gI().IsActing(); })) << "the worker did not stop";
  harness.joinAll();

  const auto sleeps = harness.sleeps();
  EXPECT_EQ(std::accumulate(sleeps.begin(), sleeps.end(), 0), 5000);
  const auto lines = chatLines();
  ASSERT_EQ(lines.size(), 1u) << "one line in 5 s";
  EXPECT_TRUE(Setup::isMarked(lines[0]));
  EXPECT_EQ(lines[0].substr(lines[0].size() - 7), ": hello");
}

}  // namespace
