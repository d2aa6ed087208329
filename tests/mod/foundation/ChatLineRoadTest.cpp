// Chat lines typed on the game screen against the scripted world: a command
// line sends its request and no chat, any other line goes out as chat.
#include <gtest/gtest.h>

#include <string>

#include "client/net/Cmd.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/TField.h"
#include "mod/foundation/Utils.h"
#include "tests/client/world/InWorldFixture.h"
#include "tests/support/TestServer.h"

namespace {

using namespace CLIENT_NS;
using K = platform::KeyCode;
using testsupport::PayloadReader;

constexpr int8_t kZoneRequest = 21;

class ChatLineRoad : public road::InWorldFixture {
 protected:
  void SetUp() override {
    InWorldFixture::SetUp();
    useTestClock();
  }
  void TearDown() override {
    Utils::myCharSpeed = speedBefore;
    InWorldFixture::TearDown();
  }
  const int speedBefore = Utils::myCharSpeed;
  // Return opens the chat line (a command leaves it open), the text is
  // typed, Return sends it and empties the line.
  void say(const std::string& line) {
    // The chat line takes one line a second.
    clock->advance(1100);
    auto& chat = ChatTextField::gI();
    // While the map's name box shows, the game screen takes no keys.
    ASSERT_TRUE(run([] { return !InfoDlg::isShow; }, 300)) << "the name box stays";
    if (!chat.isShow) press(K::Return);
    ASSERT_TRUE(run([&] { return chat.isShow; }, 50)) << "no chat line";
    keyboard(line);
    ASSERT_EQ(chat.tfChat->getText(), line);
    press(K::Return);
    ASSERT_TRUE(run([&] { return !chat.isShow || chat.tfChat->getText().empty(); }, 50)) << "the line was not sent";
  }
  std::vector<std::string> chatLines() {
    std::vector<std::string> out;
    for (const auto& f : sent(Cmd::CHAT_MAP)) out.push_back(PayloadReader(f.payload).utf());
    return out;
  }
};

TEST_F(ChatLineRoad, ACommandSendsItsRequestAndAnyOtherLineIsChat) {
  enterWorld();
  ASSERT_FALSE(HasFatalFailure());

  say("k3");
  const auto zone = nextSent(kZoneRequest, 0);
  ASSERT_TRUE(zone) << "no zone request";
  EXPECT_EQ(zone->payload, (testsupport::Bytes{3}));
  // The zone's map comes again; Return is only taken once it has loaded.
  ASSERT_TRUE(run([&] { return world->finishLoadMaps() == 2 && onGameScreen(); })) << "the zone did not change";

  // A zone the request's byte cannot carry sends nothing; the chat line
  // after it, on the same connection, shows that nothing came before it.
  say("k300");
  say("hello");
  ASSERT_TRUE(run([&] { return chatLines().size() == 1; }, 300));
  EXPECT_EQ(chatLines(), std::vector<std::string>{"hello"});
  EXPECT_EQ(sent(kZoneRequest).size(), 1u);

  // A slash line whose commands do not exist goes out as typed.
  say("/x,y");
  ASSERT_TRUE(run([&] { return chatLines().size() == 2; }, 300));
  EXPECT_EQ(chatLines().back(), "/x,y");
  EXPECT_EQ(sent(kZoneRequest).size(), 1u);
}

// "/", "," and Shift's characters typed key by key make a line of several
// commands, and each runs.
TEST_F(ChatLineRoad, ASlashLineTypedKeyByKeyRunsEachOfItsCommands) {
  enterWorld();
  ASSERT_FALSE(HasFatalFailure());
  say("/s7,k2");
  const auto zone = nextSent(kZoneRequest, 0);
  ASSERT_TRUE(zone) << "no zone request";
  EXPECT_EQ(zone->payload, (testsupport::Bytes{2}));
  EXPECT_EQ(Utils::myCharSpeed, 7);
  EXPECT_TRUE(chatLines().empty()) << "a command line is no chat";

  ASSERT_TRUE(run([&] { return world->finishLoadMaps() == 2 && onGameScreen(); })) << "the zone did not change";
  say("Hi, all: 100% #1 (ok?)");
  ASSERT_TRUE(run([&] { return chatLines().size() == 1; }, 300));
  EXPECT_EQ(chatLines(), std::vector<std::string>{"Hi, all: 100% #1 (ok?)"});
}

}  // namespace
