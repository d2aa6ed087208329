// Attack sending with a worker ticked by hand, its passes drained from the
// main-thread queue on a fake clock: what is attacked, how often, and that
// nothing goes out once the worker is off.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "client/core/mSystem.h"
#include "client/net/Cmd.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/Mob.h"
#include "mod/automation/AutoSendAttack.h"
#include "mod/foundation/ChatCommandHandler.h"
#include "mod/foundation/MainThreadDispatcher.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/WorkerThreads.h"
#include "tests/mod/support/CommandFixture.h"
#include "tests/mod/support/Items.h"
#include "tests/mod/support/WorkerHarness.h"
#include "tests/support/FakeClock.h"

namespace {

using namespace CLIENT_NS;

// Each test drives the worker in two halves on one thread: worker().update() queues a pass and
// MainThreadDispatcher::update() runs it, with session.sent recording what went out. That split
// lets a test switch the worker off, restart it or change the skill between queueing and running.
class AttackSending : public modtest::CommandFixture {
 protected:
  void SetUp() override {
    CommandFixture::SetUp();
    // A fatal assertion only leaves the function it fails in, so without this check the set-up
    // would carry on over a half-prepared base fixture.
    if (HasFatalFailure()) return;
    harness.hold = true;  // the worker's thread never runs: the test ticks it
    *Char::myCharz() = Char();
    me().me = true;
    me().charID = 3;
    me().cx = 300;
    me().cy = 200;
    skill = modtest::learnt(1);
    skill.skill->coolDown = 500;
    me().myskill = skill.skill;
    // Drain first, clear second: a pass left in the queue may still send, and the clear then drops
    // that request too.
    MainThreadDispatcher::update();
    session.sent.clear();
  }
  void TearDown() override {
    // Switching off comes before the drain, so a pass still queued sends nothing when it runs. The
    // worker's thread is released and joined before the own character is replaced below.
    worker().toggle(false);
    MainThreadDispatcher::update();
    harness.release();
    harness.joinAll();
    *Char::myCharz() = Char();
    CommandFixture::TearDown();
  }
  static AutoSendAttack& worker() { return AutoSendAttack::gI(); }
  static Char& me() { return *Char::myCharz(); }
  // One worker cycle, then the main thread's frame.
  void tick() {
    worker().update(worker().CurrentGeneration());
    MainThreadDispatcher::update();
  }
  // Ticks every 100 ms for ms; the times attack requests went out.
  std::vector<int64_t> run(int ms) {
    std::vector<int64_t> times;
    for (int t = 0; t < ms; t += AutoSendAttack::kIntervalMs) {
      // Growth of the record marks an attack, so several requests in one tick would count as one
      // time. The clock moves only after the tick, which puts the first pass at offset 0.
      const size_t before = session.sent.size();
      tick();
      if (session.sent.size() > before) times.push_back(mSystem::currentTimeMillis());
      clock.advance(AutoSendAttack::kIntervalMs);
    }
    return times;
  }

  testsupport::FakeClock clock;
  modtest::WorkerHarness harness;
  modtest::LearntSkill skill;
};

TEST_F(AttackSending, AkSwitchesTheWorkerAndSaysSo) {
  ASSERT_TRUE(ChatCommandHandler::handleChatText("ak"));
  EXPECT_TRUE(worker().IsActing());
  EXPECT_EQ(lastInfo(), Strings::autoAttack + ": " + Strings::OnOffStatus(true) + "!");
  ASSERT_TRUE(ChatCommandHandler::handleChatText("ak"));
  EXPECT_FALSE(worker().IsActing());
  EXPECT_EQ(lastInfo(), Strings::autoAttack + ": " + Strings::OnOffStatus(false) + "!");
}

TEST_F(AttackSending, NoFocusSendsNothingHoweverLongItRuns) {
  worker().toggle(true);
  EXPECT_TRUE(run(5000).empty());
  EXPECT_TRUE(session.sent.empty());
}

TEST_F(AttackSending, AFocusedMonsterGoesBeforeAFocusedCharacter) {
  auto mob = std::make_shared<Mob>();
  mob->mobId = 6;
  auto other = std::make_shared<Char>();
  other->charID = 77;
  me().mobFocus = mob;
  // charFocus holds no ownership, so the local variable must keep this character alive for the
  // second attack.
  me().charFocus = other;
  worker().toggle(true);
  tick();
  ASSERT_EQ(session.sent.size(), 1u);
  EXPECT_EQ(session.sent[0].command, Cmd::PLAYER_ATTACK_NPC);
  EXPECT_EQ(session.sent[0].getData(), (std::vector<int8_t>{6}));

  me().mobFocus.reset();
  // One millisecond past the 500 ms cool-down: the elapsed time must exceed it, so 501 is the
  // smallest step that lets the next attack out.
  clock.advance(501);
  tick();
  ASSERT_EQ(session.sent.size(), 2u);
  EXPECT_EQ(session.sent[1].command, Cmd::PLAYER_ATTACK_PLAYER);
  // A character id travels as four bytes, highest first, so 77 becomes 0, 0, 0, 77, while the
  // monster id above takes a single byte.
  EXPECT_EQ(session.sent[1].getData(), (std::vector<int8_t>{0, 0, 0, 77}));
  EXPECT_EQ(me().cx, 300) << "the character stays where it is";
  EXPECT_EQ(me().cy, 200);
}

TEST_F(AttackSending, AttacksFollowTheCoolDownAtTheWorkersPace) {
  auto mob = std::make_shared<Mob>();
  me().mobFocus = mob;
  worker().toggle(true);
  const auto times = run(3000);
  // Sends are expected at offsets 0, 600, 1200, 1800 and 2400 ms. The check must be fatal, since
  // times.back() below needs a non-empty list.
  ASSERT_GE(times.size(), 4u);
  // More than 500 ms must pass: with a pass every 100 ms that is 600.
  for (size_t i = 1; i < times.size(); ++i) EXPECT_EQ(times[i] - times[i - 1], 600) << i;
  EXPECT_EQ(skill.skill->lastTimeUseThisSkill, times.back());
}

TEST_F(AttackSending, APassStillQueuedWhenSwitchedOffOrRestartedSendsNothing) {
  me().mobFocus = std::make_shared<Mob>();
  worker().toggle(true);
  // This only queues a pass. The switch-off lands before the queue is drained, so the pass has to
  // check again on the main thread whether it may still act.
  worker().update(worker().CurrentGeneration());
  worker().toggle(false);
  MainThreadDispatcher::update();
  EXPECT_TRUE(session.sent.empty()) << "queued before the switch-off";

  worker().toggle(true);
  worker().update(worker().CurrentGeneration());
  // Toggling on while already on retires the old generation. The worker is on when the queue is
  // drained, so only the generation number can tell the stale pass from a live one.
  worker().toggle(true);  // a fresh worker generation
  MainThreadDispatcher::update();
  EXPECT_TRUE(session.sent.empty()) << "queued by the retired worker";
  tick();
  EXPECT_EQ(session.sent.size(), 1u) << "the new worker attacks";
}

TEST_F(AttackSending, AMainThreadThatFallsBehindGetsOnePassAtATime) {
  me().mobFocus = std::make_shared<Mob>();
  worker().toggle(true);
  for (int i = 0; i < 5; ++i) worker().update(worker().CurrentGeneration());
  // With no time elapsed, 0 > -1 still holds, so the cool-down cannot hide extra passes. At 500 ms
  // a second pass would be held back anyway, and the count of one would prove nothing about the
  // queue.
  skill.skill->coolDown = -1;  // every pass that runs would attack
  MainThreadDispatcher::update();
  EXPECT_EQ(session.sent.size(), 1u);
}

}  // namespace
