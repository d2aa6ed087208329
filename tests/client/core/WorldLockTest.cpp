#include "client/core/WorldLock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include "client/core/Rms.h"
#include "client/core/mSystem.h"
#include "tests/support/FaultCapture.h"

namespace {

using CLIENT_NS::mSystem;
using CLIENT_NS::Rms;
using CLIENT_NS::WorldLock;

TEST(WorldLock, CountsTheHoldsOfItsOwnThreadOnly) {
  EXPECT_FALSE(WorldLock::heldByThisThread());
  {
    WorldLock outer;
    {
      WorldLock inner;  // the lock is recursive
      EXPECT_TRUE(WorldLock::heldByThisThread());
    }
    EXPECT_TRUE(WorldLock::heldByThisThread());
    bool elsewhere = true;
    std::thread([&] { elsewhere = WorldLock::heldByThisThread(); }).join();
    EXPECT_FALSE(elsewhere);
  }
  EXPECT_FALSE(WorldLock::heldByThisThread());
}

// A worker inside a WorldLock cannot have its record call served: the tick
// that serves it waits for that lock. The call is refused at once instead of
// timing out; the save is still carried out by the next tick.
TEST(WorldLock, ARecordCallFromAWorkerHoldingItIsRefusedAtOnce) {
  mSystem::markMainThread();
  Rms::saveRMSInt("held", 1);
  testsupport::FaultCapture faults;
  std::optional<std::vector<int8_t>> loaded;
  const auto start = std::chrono::steady_clock::now();
  std::thread([&] {
    WorldLock step;
    Rms::saveRMSInt("held", 2);
    loaded = Rms::loadRMS("held");
  }).join();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << "no wait for a tick";
  EXPECT_EQ(loaded, std::nullopt);
  const auto reported = faults.faults();
  ASSERT_EQ(reported.size(), 2u);
  EXPECT_EQ(reported[0], "RMS save from a worker holding the world lock: held");
  EXPECT_EQ(reported[1], "RMS load from a worker holding the world lock: held");
  EXPECT_EQ(Rms::loadRMSInt("held"), 1) << "not saved yet";
  Rms::update();
  EXPECT_EQ(Rms::loadRMSInt("held"), 2);
}

}  // namespace
