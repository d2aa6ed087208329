// Chat lines: the shortcuts, registered keywords, the slash form and full
// names, as the first instance sees them (no second instance in this program).
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/ClientInstance.h"
#include "app/InstanceRegistry.h"
#include "client/net/Cmd.h"
#include "mod/foundation/ChatCommandHandler.h"
#include "mod/foundation/MainThreadDispatcher.h"
#include "mod/foundation/Utils.h"
#include "mod/foundation/WorkerThreads.h"
#include "mod/hooks/GameEvents.h"
#include "mod/travel/ZiviController.h"
#include "platform/GameError.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "tests/mod/support/CommandFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace CLIENT_NS;
using Bytes = std::vector<int8_t>;

constexpr int kZoneRequest = 21;

class ChatLines : public modtest::CommandFixture {
 protected:
  void SetUp() override {
    CommandFixture::SetUp();
    Utils::myCharSpeed = 4;
    Utils::channelSyncKey = -1;
    platform::Time::setTimeScale(1.0f);
  }
  void TearDown() override {
    platform::Time::setTimeScale(1.0f);
    CommandFixture::TearDown();
  }
};

TEST_F(ChatLines, EachLineIsTakenOrLeftForTheChat) {
  struct Case {
    std::string line;
    bool consumed;
    int speed = 4;                      // the run speed after it
    int channel = -1;                   // the key-sync channel after it
    std::optional<int> zone = {};       // the zone request sent, if any
    std::string info = {};              // the info line it shows ("": not checked)
  };
  const std::string outOfZones = "Số đã nhập phải trong khoảng 0 và 127!";
  const Case cases[] = {
      {"", false},
      {"   ", false},
      {"hello", false},
      // Shortcuts, on the trimmed line.
      {"  s5  ", true, 5, -1, {}, "Tốc độ chạy: 5"},
      {"S12", true, 12},
      {"s 5", true, 5},  // not the shortcut, the keyword "s"
      {"s-3", true, -3},  // the keyword "s" reads a sign
      {"k3", true, 4, -1, 3, "Chuyển sang khu 3"},
      {"K127", true, 4, -1, 127},
      {"k300", true, 4, -1, {}, outOfZones},  // a zone the request's byte cannot carry
      {"k 3", true, 4, -1, 3},              // the keyword "k"
      {"k 128", true, 4, -1, {}, outOfZones},
      {"k -1", true, 4, -1, {}, outOfZones},
      {"s99999999999", false},  // too large for the shortcut and the keyword
      {"AD50", true},
      {"adhp50", true},
      {"Adhp50", true},
      {"adki50", true},  // no shortcut: the keyword "adki"
      // The slash form: every part, untrimmed, without shortcuts.
      {"/s5,skey 3", true, 5, 3},
      {"/s5, skey 3", true, 5, -1},  // the second part begins with a blank
      {"/buffme,menu", true},
      {"/x,y", false},
      {"/m5", false},
      {"/", false},
      // Keywords compare exactly.
      {"menu", true},
      {"MENU", false},
      {"menu x", false},
      {"tdc 8", true, 8, -1, {}, "Tốc độ chạy: 8"},
      {"cspeed", false},  // an int parameter needs its number
      {"skey -1", true, 4, -1, {}, "Đã tắt đồng bộ phím"},
      {"skey 3", true, 4, 3, {}, "Đồng bộ phím với kênh 3"},
      // Full names: registered ones split on blanks, others take one text.
      {"Game1.Mod.Utils.setSpeedRun 8", true, 8},
      {"game1.mod.utils.setspeedrun 9", true, 9},
      {"GAME1.MOD.UTILS.SETSPEEDRUN 7", true, 7},
      {"Game1.Mod.Utils.changeZone 4", true, 4, -1, 4},
      {"Game1.Mod.Utils.FindCharInMap Abc Def", true},
      {"Game1.Mod.Utils.buffMe", true},
      {"Game1.Mod.Utils.buffMe5", false},
      {"Game1.Mod.Utils.CheckBackButtonPress", true},
      {"Game1.Mod.R.Strings.LoadLanguage 1", true},
      {"Game1.Mod.GameEvents.OnInfoMapLoaded", true},
      {"Game1.Mod.Utils.setSpeedRun 8 9", false},
      {"Game1.Mod.LogMod.writeLine x", false},  // not in the table
      {"Game2.Mod.Utils.setSpeedRun 8", false},  // no second instance here
      {"Game3.Mod.Utils.setSpeedRun 8", false},
      {"hello.world", false},
      {"1.5", false},
      {"a1.2 ok", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("'" + c.line + "'");
    Utils::myCharSpeed = 4;
    Utils::channelSyncKey = -1;
    session.sent.clear();
    const std::string before = lastInfo();
    EXPECT_EQ(ChatCommandHandler::handleChatText(c.line), c.consumed);
    EXPECT_EQ(Utils::myCharSpeed, c.speed);
    EXPECT_EQ(Utils::channelSyncKey, c.channel);
    if (c.zone) {
      ASSERT_EQ(requests().size(), 1u);
      EXPECT_EQ(requests()[0], (std::pair<int, Bytes>{kZoneRequest, {static_cast<int8_t>(*c.zone)}}));
    } else {
      EXPECT_TRUE(requests().empty());
    }
    if (!c.info.empty()) {
      EXPECT_EQ(lastInfo(), c.info);
    }
    if (!c.consumed) {
      EXPECT_EQ(lastInfo(), before) << "a line left for the chat shows nothing";
    }
  }
}

TEST_F(ChatLines, TheMapShortcutStartsTravelAndTheSlashFormDoesNot) {
  auto& zivi = ZiviController::gI();
  const int before = zivi.CurrentGeneration();
  EXPECT_TRUE(ChatCommandHandler::handleChatText("m102"));
  const int afterLower = zivi.CurrentGeneration();
  EXPECT_GT(afterLower, before) << "a trip started";
  zivi.finishZivi();
  const int stopped = zivi.CurrentGeneration();
  EXPECT_TRUE(ChatCommandHandler::handleChatText("M103"));
  EXPECT_GT(zivi.CurrentGeneration(), stopped);
  zivi.finishZivi();
  const int idle = zivi.CurrentGeneration();
  EXPECT_FALSE(ChatCommandHandler::handleChatText("/m5"));
  EXPECT_EQ(zivi.CurrentGeneration(), idle);
  // The stopped trips' threads end here, not while the program is exiting.
  EXPECT_TRUE(WorkerThreads::awaitAll(std::chrono::seconds(5)));
}

TEST_F(ChatLines, TheGameSpeedIsTakenInRangeAndShownInItsShortestForm) {
  struct Case {
    std::string line;
    float scale;  // the time scale after it
    std::string info;
  };
  const std::string outOfRange = "Số đã nhập phải trong khoảng 0.25 và 20!";
  const Case cases[] = {
      {"speed 2", 2.0f, "Tốc độ game: 2"},
      {"speed 1.5", 1.5f, "Tốc độ game: 1.5"},
      {"speed 0.25", 0.25f, "Tốc độ game: 0.25"},
      {"speed 20", 20.0f, "Tốc độ game: 20"},
      {"speed 0", 1.0f, outOfRange},  // the platform would stall both clients
      {"speed -1", 1.0f, outOfRange},
      {"speed 20.5", 1.0f, outOfRange},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    platform::Time::setTimeScale(1.0f);
    EXPECT_TRUE(ChatCommandHandler::handleChatText(c.line));
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), c.scale);
    EXPECT_EQ(lastInfo(), c.info);
  }
  // "speed 1,5" is no number: "s" and "speed" both refuse it.
  EXPECT_FALSE(ChatCommandHandler::handleChatText("speed 1,5"));
  EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
}

TEST_F(ChatLines, TheOtherPrefixReachesOnlyTheOtherInstance) {
  // This program holds only the first instance; registered in the second
  // tab's place too, it does not take the second tab's names for its own.
  InstanceRegistry::set(TabType::Tab2, &Game1::clientInstance());
  EXPECT_FALSE(ChatCommandHandler::handleChatText("Game2.Mod.Utils.setSpeedRun 8"));
  EXPECT_EQ(Utils::myCharSpeed, 4);
  // Its own prefix through the call the other instance would make: it
  // waits for this instance's frame, which runs the main-thread queue.
  EXPECT_TRUE(Game1::clientInstance().queueFullCommand("Game1.Mod.Utils.setSpeedRun 8"));
  EXPECT_EQ(Utils::myCharSpeed, 4) << "run inside the caller's frame";
  MainThreadDispatcher::update();
  EXPECT_EQ(Utils::myCharSpeed, 8);
  InstanceRegistry::set(TabType::Tab2, nullptr);
}

// The second tab as the first one's chat line reaches it: what it was
// handed to run in its own frame.
class QueueingInstance final : public ClientInstance {
 public:
  TabType tab() const override { return TabType::Tab2; }
  std::recursive_mutex& worldLock() override { return lock_; }
  void populateScene(platform::Scene&) override {}
  void stopAllBg() override {}
  platform::AudioListener* audioListener() override { return nullptr; }
  bool isConnected() override { return true; }
  bool queueFullCommand(const std::string& command) override {
    queued.push_back(command);
    return true;
  }
  std::vector<std::string> queued;

 private:
  std::recursive_mutex lock_;
};

// A line with the other tab's prefix is consumed only when it names one of
// that tab's operations with an argument text that fits; then the line goes
// to the other tab as it was typed, and nothing runs here.
TEST_F(ChatLines, TheOtherPrefixIsCheckedHereAndQueuedThere) {
  QueueingInstance other;
  InstanceRegistry::set(TabType::Tab2, &other);
  struct Case {
    std::string line;
    bool queued;
  };
  const Case cases[] = {
      {"Game2.Mod.Utils.setSpeedRun 8", true},
      {"GAME2.MOD.UTILS.SETSPEEDRUN 2", true},
      {"  Game2.Mod.Utils.setSpeedRun 3  ", true},  // the trimmed line goes
      {"Game2.Mod.Utils.setSpeedRun 8 9", false},   // one argument text, no number
      {"Game2.Mod.Utils.setSpeedRun", false},
      {"Game2.Mod.Utils.setSpeedRunX 1", false},
      {"Game2.Mod.Nowhere.setSpeedRun 1", false},
      {"Game3.Mod.Utils.setSpeedRun 1", false},
      {"Game2Mod.Utils.setSpeedRun 1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    other.queued.clear();
    EXPECT_EQ(ChatCommandHandler::handleChatText(c.line), c.queued);
    const std::string trimmed(platform::text::trimWhiteSpace(c.line));
    EXPECT_EQ(other.queued, c.queued ? std::vector<std::string>{trimmed} : std::vector<std::string>{});
    MainThreadDispatcher::update();
    EXPECT_EQ(Utils::myCharSpeed, 4) << "this tab runs none of them";
  }
  InstanceRegistry::set(TabType::Tab2, nullptr);
}

void boom(const std::string&) { throw GameError("the bag is gone"); }
int heard = 0;
std::string heardText;
void listen(const std::string& s) {
  ++heard;
  heardText = s;
}
const CommandMethod kBoom = commandMethod<&boom>("Mod.Test", "boom", {"boomx"});
const CommandMethod kListen = commandMethod<&listen>("Mod.Test", "listen", {"boom"});

TEST_F(ChatLines, ACommandThatRaisesIsLoggedAndTheSearchGoesOn) {
  testsupport::LogCapture log;
  ChatCommandHandler::loadDefault(std::span<const CommandMethod>(&kBoom, 1));
  ChatCommandHandler::loadDefault(std::span<const CommandMethod>(&kListen, 1));
  heard = 0;
  // "boomx" raises; the next record whose keyword the line begins with takes it.
  EXPECT_TRUE(ChatCommandHandler::handleChatText("boomx"));
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(heardText, "x");
  EXPECT_TRUE(log.contains("Game1.Mod.Test.boom: the bag is gone"));
  // The hook the game screen calls gives the same answer.
  EXPECT_TRUE(GameEvents::OnSendChat("boomx"));
  EXPECT_EQ(heard, 2);
  EXPECT_FALSE(GameEvents::OnSendChat("hello"));
}

}  // namespace
