// The mod's settings folder cannot be made: a regular file stands where it
// goes, which refuses every save as a read-only or a full application folder
// does, on any machine and for any user. The client plays the scripted world
// from its start to its closing; every save on the way (at the start, in the
// frames, at a pause, at the closing) says so in one line naming its key and
// the reason, the game goes on, and what stood there is left as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "mod/foundation/Utils.h"
#include "mod/hooks/GameEvents.h"
#include "mod/look/CustomBackground.h"
#include "mod/look/VietnameseInput.h"
#include "platform/Input.h"
#include "tests/client/world/InWorldFixture.h"
#include "tests/support/FileBytes.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace CLIENT_NS;
namespace fs = std::filesystem;
using K = platform::KeyCode;

const std::vector<uint8_t> kStanding{'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'l', 'd', 'e', 'r'};

class UnwritableSettings : public road::InWorldFixture {
 protected:
  void SetUp() override {
    InWorldFixture::SetUp();
    std::error_code ec;
    fs::remove_all(Utils::dataPath(), ec);
    fs::create_directories(Utils::dataPath().parent_path());
    testsupport::writeFile(Utils::dataPath(), kStanding);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove(Utils::dataPath(), ec);
    InWorldFixture::TearDown();
  }
  // How many times each key's save was refused. Each refusal is its own
  // line, after the tab's tag at most: no other report wraps it.
  static std::map<std::string, int> failedSaves(const testsupport::LogCapture& log) {
    static const std::string kSaying = "settings: cannot save ";
    std::map<std::string, int> out;
    for (const auto& line : log.lines()) {
      std::string_view text = line.text;
      const size_t at = text.find(kSaying);
      if (at == std::string_view::npos) continue;
      const std::string_view before = text.substr(0, at);
      EXPECT_TRUE(before.empty() || (before.starts_with("[Tab") && before.ends_with("] ")))
          << "said twice over: " << line.text;
      text.remove_prefix(at + kSaying.size());
      const size_t colon = text.find(": ");
      EXPECT_NE(colon, std::string_view::npos) << line.text;
      if (colon == std::string_view::npos) continue;
      EXPECT_GT(text.size(), colon + 2) << "no reason: " << line.text;
      ++out[std::string(text.substr(0, colon))];
    }
    return out;
  }
};

TEST_F(UnwritableSettings, EverySaveSaysSoInOneLineAndTheGamePlaysOn) {
  testsupport::LogCapture log;
  enterWorld();
  ASSERT_FALSE(HasFatalFailure());
  // The backgrounds' first loading pass, which saves its settings, in a frame.
  ASSERT_TRUE(run([] { return CustomBackground::isAllBgsLoaded; }, 100));
  // A pause that saves: not the first notice, and more than a second after the last.
  GameEvents::isFirstPause = false;
  GameEvents::lastTimeGamePause = 0;
  engine->injectPause(true);
  frame();
  engine->injectPause(false);
  frame();
  // The player walks on.
  ASSERT_TRUE(run([] { return !InfoDlg::isShow; }, 300));
  const int x = me().cx;
  hold(K::RightArrow, true);
  const bool walked = run([x] { return me().cx > x; }, 100);
  hold(K::RightArrow, false);
  EXPECT_TRUE(walked) << "the game stopped";
  engine->quit();

  const auto failed = failedSaves(log);
  const auto times = [&failed](const std::string& key) {
    const auto it = failed.find(key);
    return it == failed.end() ? 0 : it->second;
  };
  const struct {
    std::string key;
    int saves;
  } expected[] = {
      {"autochat.txt", 1},  // made at the start
      {"chatCommands.json", 1},
      {"hotkeyCommands.json", 1},
      // After the loading pass, at the pause and at the closing.
      {CustomBackground::kPathsKey, 3},
      {CustomBackground::kOverrideModesKey, 3},
      {VietnameseInput::kEnabledKey, 1},  // at the closing
  };
  for (const auto& e : expected) EXPECT_EQ(times(e.key), e.saves) << e.key << "\n" << log.all();
  for (const auto& line : log.lines()) {
    EXPECT_EQ(line.text.find(" failed: "), std::string::npos) << "an error escaped to the frame: " << line.text;
  }
  EXPECT_EQ(testsupport::readFile(Utils::dataPath()), kStanding) << "what stood in the folder's place was touched";
}

}  // namespace
