/*
 * Queues actions, calls update() twice as two frames, and checks what ran in each, in what order,
 * and how many errors were logged. The cases share one static queue, so each must have drained it
 * by its second frame for the next to start empty.
 */
#include "mod/foundation/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/GameError.h"
#include "tests/support/LogCapture.h"

namespace {

using CLIENT_NS::MainThreadDispatcher;

TEST(MainThreadQueue, RunsEachFrameWhatWasQueuedBeforeInOrderEachInItsOwnGuard) {
  struct Case {
    const char* what;
    std::vector<MainThreadDispatcher::Action> queued;  // appended to order as they run
    std::vector<std::string> firstFrame, secondFrame;
    int errors;
  };
  std::vector<std::string> order;
  // The action keeps its own copy of the text, as the parameter is gone when it runs, but refers
  // to the one shared order list.
  const auto note = [&order](std::string s) { return [&order, s] { order.push_back(s); }; };
  const std::vector<Case> cases = {
      {"an empty queue runs nothing", {}, {}, {}, 0},
      {"the second of three fails: the first and the third still run, one error",
       {note("1"), [] { throw GameError("bad action"); }, note("3")},
       {"1", "3"},
       {},
       1},
      {"an action queued by an action waits for the next frame",
       {[&] {
          order.push_back("outer");
          MainThreadDispatcher::Dispatch(note("inner"));
        }},
       {"outer"},
       {"inner"},
       0},
      {"a missing action is ignored", {nullptr, note("after")}, {"after"}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::LogCapture log;
    order.clear();
    for (const auto& a : c.queued) MainThreadDispatcher::Dispatch(a);
    MainThreadDispatcher::update();
    EXPECT_EQ(order, c.firstFrame);
    order.clear();
    MainThreadDispatcher::update();
    EXPECT_EQ(order, c.secondFrame);
    int errors = 0;
    // Counts over both frames and only at level Error; the capture is new for each case, so counts
    // do not add up.
    for (const auto& l : log.lines()) errors += l.level == platform::Log::Level::Error ? 1 : 0;
    EXPECT_EQ(errors, c.errors) << log.all();
    if (c.errors) {
      EXPECT_TRUE(log.contains("bad action"));
    }
  }
}

}  // namespace
