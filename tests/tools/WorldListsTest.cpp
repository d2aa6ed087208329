// The scripted world's answers to the panel's list requests: each list
// request gets its list, any other action of those commands and any other
// command gets nothing.
#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "tools/world/WorldLists.h"

namespace {

using scripted::Bytes;
using scripted::PayloadWriter;
using scripted::WireFrame;
namespace listcmd = scripted::listcmd;

struct Recorder final : scripted::FrameSink {
  std::vector<WireFrame> frames;
  // The span does not own its bytes, so they are copied to remain readable after send returns.
  void send(int8_t command, std::span<const uint8_t> payload) override {
    frames.push_back({command, Bytes(payload.begin(), payload.end())});
  }
};

TEST(WorldLists, AListRequestGetsItsListAndNothingElseIsAnswered) {
  struct Case {
    const char* what;
    WireFrame request;
    bool answered;
    Bytes answer;
  };
  // The last row sends the same single 0 byte as the answered ones under another command, and the
  // two before it use answered commands with a first byte of 1, so command and action must both
  // match.
  const Case cases[] = {
      {"friends", {listcmd::FRIEND, PayloadWriter().i8(0).bytes()}, true, PayloadWriter().i8(0).i8(0).bytes()},
      {"enemies", {listcmd::ENEMY_LIST, PayloadWriter().i8(0).bytes()}, true, PayloadWriter().i8(0).i8(0).bytes()},
      {"flags: no flag and the first", {listcmd::CHANGE_FLAG, PayloadWriter().i8(0).bytes()}, true,
       PayloadWriter().i8(0).i8(2).i16(-1).i16(0).i8(0).bytes()},
      {"a chosen flag", {listcmd::CHANGE_FLAG, PayloadWriter().i8(1).i8(1).bytes()}, false, {}},
      {"a friend added", {listcmd::FRIEND, PayloadWriter().i8(1).i32(7).bytes()}, false, {}},
      {"another command", {-7, PayloadWriter().i8(0).bytes()}, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new recorder and lists for each case keep the counts from adding up.
    Recorder out;
    scripted::WorldLists lists(out);
    lists.onFrame(c.request);
    // ASSERT guards the reads of frames[0] below.
    ASSERT_EQ(out.frames.size(), c.answered ? 1u : 0u);
    EXPECT_EQ(lists.answered(), c.answered ? 1 : 0);
    if (!c.answered) continue;
    // Friends and enemies get identical payloads, so only the command tells their answers apart.
    EXPECT_EQ(out.frames[0].command, c.request.command);
    EXPECT_EQ(out.frames[0].payload, c.answer);
  }
}

}  // namespace
