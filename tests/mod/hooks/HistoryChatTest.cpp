/*
 * Checks the chat history file byte by byte as lines are appended to it, and what happens when the
 * file is unusable or cannot be written. The tests put files straight into the mod's data folder,
 * call HistoryChat, then compare the file, its neighbours and the log. They share that one folder,
 * so SetUp empties it first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "mod/foundation/Utils.h"
#include "mod/hooks/HistoryChat.h"
#include "tests/support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using CLIENT_NS::HistoryChat;
using CLIENT_NS::Utils;

class ChatHistory : public testing::Test {
 protected:
  void SetUp() override {
    std::error_code ec;
    fs::remove_all(Utils::dataPath(), ec);
  }
  static std::string bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static void put(const std::string& text) {
    fs::create_directories(Utils::dataPath());
    std::ofstream(Utils::PathChatHistory(), std::ios::binary) << text;
  }
};

// A repeated text moves to the front instead of being added again: B, A plus another A gives A, B.
// "a" and "A" are two texts.
TEST_F(ChatHistory, NewestFirstEachTextOnceCaseSensitiveInTheIndentedLayout) {
  HistoryChat::append("A");
  EXPECT_EQ(bytes(Utils::PathChatHistory()), "[\n  \"A\"\n]") << "a missing file starts as one entry";
  HistoryChat::append("B");
  HistoryChat::append("A");
  EXPECT_EQ(bytes(Utils::PathChatHistory()), "[\n  \"A\",\n  \"B\"\n]");
  HistoryChat::append("a");
  // Quotes and backslashes escaped, control characters too, letters raw.
  HistoryChat::append("say \"hi\" \\ now\tThử");
  EXPECT_EQ(bytes(Utils::PathChatHistory()), "[\n  \"say \\\"hi\\\" \\\\ now\\tThử\",\n  \"a\",\n  \"A\",\n  \"B\"\n]");
  EXPECT_EQ(HistoryChat::read(), (std::vector<std::string>{"say \"hi\" \\ now\tThử", "a", "A", "B"}));
  EXPECT_FALSE(fs::exists(Utils::dataPath() / "chat.txt.tmp"));
}

TEST_F(ChatHistory, AFileThatIsNoListOfLinesIsKeptAsideAndANewOneStarts) {
  // Plain text, valid JSON that is no array, an array cut short, and an array of numbers.
  const std::string bad[] = {"hello there", "{\"a\": 1}", "[\"cut", "[1, 2]"};
  for (const auto& text : bad) {
    // Empties the folder again, so a chat.txt.bad from the previous text cannot satisfy the
    // checks.
    SetUp();
    put(text);
    testsupport::LogCapture log;
    HistoryChat::append("X");
    EXPECT_EQ(bytes(Utils::PathChatHistory()), "[\n  \"X\"\n]") << text;
    EXPECT_EQ(bytes(Utils::dataPath() / "chat.txt.bad"), text) << "the old text is not lost";
    EXPECT_TRUE(log.contains("chat.txt.bad")) << log.all();
  }
  // A null history is an empty one, nothing to keep.
  SetUp();
  put("null");
  HistoryChat::append("X");
  EXPECT_FALSE(fs::exists(Utils::dataPath() / "chat.txt.bad"));
  EXPECT_EQ(HistoryChat::format({}), "[]");
}

TEST_F(ChatHistory, AFailedWriteIsLoggedAndLeavesTheHistoryAsItWas) {
  HistoryChat::append("A");
  // The temporary file's place is taken by a folder, so the write fails.
  fs::create_directories(Utils::dataPath() / "chat.txt.tmp" / "x");
  testsupport::LogCapture log;
  // A failed save must not throw into the caller; B is lost, and the file still holds A.
  EXPECT_NO_THROW(HistoryChat::append("B"));
  EXPECT_TRUE(log.contains("cannot write")) << log.all();
  EXPECT_EQ(HistoryChat::read(), std::vector<std::string>{"A"});
}

}  // namespace
