// Wearing a set: one wearing step per entry and the passes of a wearing
// thread, with the main thread's queue drained by the test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/core/WorldLock.h"
#include "client/core/mSystem.h"
#include "client/net/Cmd.h"
#include "client/ui/panel/Panel.h"
#include "client/world/Char.h"
#include "mod/automation/SetDo.h"
#include "mod/automation/SetDoWearing.h"
#include "mod/foundation/MainThreadDispatcher.h"
#include "mod/foundation/WorkerThreads.h"
#include "platform/GameError.h"
#include "tests/mod/automation/SetDoFixture.h"
#include "tests/mod/support/OwnCharFixture.h"
#include "tests/mod/support/WorkerHarness.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace CLIENT_NS;
using modtest::bagOf;
using modtest::gear;
using Bytes = testsupport::Bytes;

// Runs single wearing steps and whole wearing threads against an own character whose session
// records what is sent. Requests reach that session only when the main thread's queue is drained,
// so the tests drain it before they count. The sleep hook plays the server: it moves items or
// cancels the threads at a chosen sleep, counted from 1. Threads are joined before their sleeps
// and requests are compared, which makes the expected counts exact.
class SetDoWear : public modtest::OwnCharFixture {
 protected:
  // The test's thread is the main thread: the wearing threads are not.
  void SetUp() override {
    OwnCharFixture::SetUp();
    mSystem::markMainThread();
  }
  void TearDown() override {
    // Joining comes first, so no thread can queue another action after the drain. The drain then
    // runs what is left while the fixture's character and session still stand, instead of leaving
    // it to the next test.
    workers.joinAll();
    MainThreadDispatcher::update();
    OwnCharFixture::TearDown();
  }
  // The item requests sent once the queued actions have run.
  std::vector<Bytes> requests() {
    // Draining sends what was queued but clears nothing already recorded, so a second call returns
    // the earlier requests too.
    MainThreadDispatcher::update();
    std::vector<Bytes> out;
    for (size_t i = 0; i < session.sent.size(); ++i) {
      if (session.sent[i].command == Cmd::GET_ITEM) out.push_back(payload(i));
    }
    return out;
  }
  // The own body as the server would send it after moving bag slot `slot`.
  static void moveToBody(size_t slot) {
    // One lock covers both changes, so a thread that takes it never sees the item in both lists or
    // in neither. The slot is emptied, not erased, so the indexes of the other bag items stay
    // valid for the next move.
    WorldLock lock;
    auto& bag = me().arrItemBag;
    me().arrItemBody.push_back(bag.at(slot));
    bag[slot].reset();
  }
  static std::shared_ptr<SetDo> setOf(const std::vector<std::shared_ptr<Item>>& items) {
    SetDo::AddSet("", items);
    return SetDo::setDos.back();
  }

  // Declared before the harness, so it is destroyed after it.
  modtest::SetDoState state;
  modtest::WorkerHarness workers;
};

TEST_F(SetDoWear, OneStepAsksForTheBagItemByItsSlotUnlessTheReceiverWearsIt) {
  const auto shirt = gear("Shirt", Item::TYPE_AO, 0, {{0, 1}});
  // A separate object with the same name, kind and option: worn must be decided by what an item
  // is, not by its pointer.
  const auto copy = gear("Shirt", Item::TYPE_AO, 0, {{0, 1}});
  const SetDo::ItemSet entry(shirt);
  // The shirt sits in slot 3 behind another shirt, an empty slot and an item without a template.
  // The search has to pass all three to give the expected payload of code, then 3.
  bagOf({gear("Other", Item::TYPE_AO), nullptr, modtest::templateless(), shirt});

  struct Case {
    const char* what;
    int code;
    std::vector<std::shared_ptr<Item>> ownBody, petBody;
    bool asked;
  };
  const Case cases[] = {
      {"to the own body", Panel::BAG_BODY, {}, {}, true},
      {"to the disciple", Panel::BAG_PET, {}, {}, true},
      {"the own body wears a copy", Panel::BAG_BODY, {nullptr, copy}, {}, false},
      {"the disciple wears a copy", Panel::BAG_PET, {}, {copy}, false},
      {"only the disciple wears it: the own body asks", Panel::BAG_BODY, {}, {copy}, true},
      {"only the own body wears it: the disciple asks", Panel::BAG_PET, {copy}, {}, true},
  };
  for (const auto& c : cases) {
    // Each case counts its own request only.
    session.sent.clear();
    me().arrItemBody = c.ownBody;
    Char::myPetz()->arrItemBody = c.petBody;
    EXPECT_EQ(SetDo::GetItem(entry, c.code), c.asked) << c.what;
    const auto sent = requests();
    if (c.asked) {
      EXPECT_EQ(sent, (std::vector<Bytes>{Bytes{static_cast<uint8_t>(c.code), 3}})) << c.what;
    } else {
      EXPECT_TRUE(sent.empty()) << c.what;
    }
  }
}

TEST_F(SetDoWear, AStepAsksForNothingItCannotFindAndRefusesOtherCodes) {
  const auto shirt = gear("Shirt", Item::TYPE_AO);
  // The bean shares the shirt's name but not its kind, so the shirt's lookup below must not accept
  // it.
  auto bean = gear("Shirt", Item::TYPE_DAUTHAN);
  bagOf({bean});
  SetDo::ItemSet asBean(bean);
  EXPECT_FALSE(SetDo::GetItem(asBean, Panel::BAG_BODY)) << "a bean is no worn kind";
  EXPECT_FALSE(SetDo::GetItem(SetDo::ItemSet(shirt), Panel::BAG_BODY)) << "neither worn nor in the bag";
  EXPECT_FALSE(SetDo::GetItem(SetDo::ItemSet(), Panel::BAG_BOX)) << "an empty entry is passed before the check";
  // With a filled entry a code that is not for wearing throws, while the empty entry above
  // returned false even with such a code.
  try {
    SetDo::GetItem(SetDo::ItemSet(shirt), Panel::BODY_BAG);
    ADD_FAILURE() << "no error";
  } catch (const GameError& e) {
    EXPECT_NE(std::string(e.what()).find("type"), std::string::npos) << e.what();
  }
  // Nothing was cleared since the start, so this covers all four calls, the throwing one included.
  EXPECT_TRUE(requests().empty());
}

TEST_F(SetDoWear, AllWornEndsAfterOnePassWithoutARequest) {
  const auto shirt = gear("Shirt", 0), trousers = gear("Trousers", 1);
  me().arrItemBody = {shirt, trousers};
  setOf({shirt, trousers})->Wear();
  workers.joinAll();
  EXPECT_EQ(workers.spawned(), 1);
  // The pause belongs to a request, so a pass that asks for nothing does not sleep.
  EXPECT_TRUE(workers.sleeps().empty());
  EXPECT_TRUE(requests().empty());
}

TEST_F(SetDoWear, TwoItemsAreAskedFor100MsApartThenFoundWorn) {
  const auto shirt = gear("Shirt", 0), trousers = gear("Trousers", 1), hat = gear("Hat", Item::TYPE_HAT);
  bagOf({nullptr, trousers, gear("Spare", 0), shirt});
  me().arrItemBody = {hat};
  const auto set = setOf({shirt, hat, trousers});
  // Requests sent by each sleep; the server answers both once the second
  // request has had its pause.
  std::vector<size_t> sentAtSleep;
  // The queue is drained before counting, because a request still waiting there would not show in
  // the session yet.
  workers.onSleep = [&](size_t n) {
    MainThreadDispatcher::update();
    size_t sent = 0;
    for (const auto& m : session.sent) sent += m.command == Cmd::GET_ITEM;
    sentAtSleep.push_back(sent);
    // Sleep 4 is the second half of the pause after the second request. Both items are on the body
    // before the next pass, which finds the set worn and ends without a fifth sleep.
    if (n == 4) {
      moveToBody(3);
      moveToBody(1);
    }
  };
  set->Wear();
  workers.joinAll();
  EXPECT_EQ(workers.sleeps(), (std::vector<int>{50, 50, 50, 50})) << "100 ms after each request, in slices";
  // The trousers are asked for only after both 50 ms slices of the shirt's pause.
  EXPECT_EQ(sentAtSleep, (std::vector<size_t>{1, 1, 2, 2}));
  EXPECT_EQ(requests(), (std::vector<Bytes>{Bytes{Panel::BAG_BODY, 3}, Bytes{Panel::BAG_BODY, 1}}))
      << "in the set's order; the worn hat is skipped";
}

TEST_F(SetDoWear, AnItemTheServerNeverMovesEndsAtThePassBound) {
  const auto shirt = gear("Shirt", 0);
  bagOf({shirt});
  testsupport::LogCapture log;
  setOf({shirt})->Wear();
  workers.joinAll();
  EXPECT_EQ(requests().size(), static_cast<size_t>(SetDoWearing::kMaxPasses));
  // One request a pass, each followed by two 50 ms slices: 20 passes give 40 sleeps.
  EXPECT_EQ(workers.sleeps().size(), 2u * SetDoWearing::kMaxPasses);
  EXPECT_TRUE(log.contains("20 passes"));
}

TEST_F(SetDoWear, TheDisciplesWearingUsesItsCodeAndLeavesKindsFromSix) {
  // The backpack is first in both the bag and the set, so a request for it would show as slot 0
  // ahead of the shirt's slot 1.
  const auto shirt = gear("Shirt", 0, -1), backpack = gear("Backpack", Item::TYPE_BALO, 2);
  bagOf({backpack, shirt});
  Char::myPetz()->arrItemBody.clear();
  workers.onSleep = [&](size_t n) {
    // The second sleep ends the shirt's pause. The next pass finds it on the disciple and stops,
    // though the backpack is still in the bag.
    if (n == 2) {
      WorldLock lock;
      Char::myPetz()->arrItemBody = {shirt};
    }
  };
  const auto set = setOf({backpack, shirt});
  ASSERT_TRUE(set->CanWearForPet()) << "the backpack's race does not count for the disciple";
  set->WearForPet();
  workers.joinAll();
  EXPECT_EQ(requests(), (std::vector<Bytes>{Bytes{Panel::BAG_PET, 1}}));
}

TEST_F(SetDoWear, TheQuitRetiresARunningWearing) {
  const auto shirt = gear("Shirt", 0);
  bagOf({shirt});
  // Sleeps 1 and 2 follow the first request and sleep 3 is the first slice after the second.
  // Cancelling there must skip the other slice and all later passes, which leaves 2 requests and 3
  // sleeps.
  workers.onSleep = [](size_t n) {
    if (n == 3) WorkerThreads::cancelAll();
  };
  setOf({shirt})->Wear();
  workers.joinAll();
  EXPECT_EQ(requests().size(), 2u);
  EXPECT_EQ(workers.sleeps().size(), 3u);
}

}  // namespace
