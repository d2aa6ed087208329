// Which automation may move the own character while another one holds it.
#include <gtest/gtest.h>

#include <string>

#include "mod/accounts/AutoLogin.h"
#include "mod/automation/AutoGoback.h"
#include "mod/automation/AutoSellTrashItems.h"
#include "mod/automation/AutoTrainNewAccount.h"
#include "mod/automation/CharacterHold.h"
#include "mod/automation/VexaPickMob.h"

namespace {

using namespace CLIENT_NS;
using Mover = CharacterHold::Mover;

// Makes `who` hold the character the way it does in play.
void hold(Mover who) {
  switch (who) {
    case Mover::Questing: AutoTrainNewAccount::isEnabled = true; break;
    case Mover::GoingBack: AutoGoback::isGoingBack = true; break;
    case Mover::BagCleanUp:
      AutoSellTrashItems::isEnabled = true;
      AutoSellTrashItems::SetStep(AutoSellTrashItems::kGoHome);
      break;
    case Mover::ReLogin:
      AutoLogin::isEnabled = true;
      AutoLogin::steps = AutoLogin::STEP_GOING_BACK;
      break;
    case Mover::AutoFight: VexaPickMob::IsTanSat = true; break;
  }
}

// Nobody holds the character.
void release() {
  AutoTrainNewAccount::isEnabled = AutoGoback::isGoingBack = false;
  AutoSellTrashItems::reset();
  AutoLogin::Reset();
  VexaPickMob::IsTanSat = false;
}

class CharacterHoldTest : public ::testing::Test {
 protected:
  void TearDown() override { release(); }
};

TEST_F(CharacterHoldTest, EachMoverGivesWayOnlyToTheHoldersItYieldsTo) {
  const Mover all[] = {Mover::Questing, Mover::GoingBack, Mover::BagCleanUp, Mover::ReLogin, Mover::AutoFight};
  struct Case {
    Mover holder;
    // mayMove of each mover of `all`, in that order, while the holder holds.
    bool questing, goingBack, bagCleanUp, reLogin, autoFight;
  };
  const Case cases[] = {
      {Mover::Questing, true, true, true, true, false},   {Mover::GoingBack, true, true, true, true, false},
      {Mover::BagCleanUp, false, true, true, true, false}, {Mover::ReLogin, true, true, true, true, false},
      {Mover::AutoFight, true, true, true, true, true},
  };
  for (const auto& c : cases) {
    release();
    hold(c.holder);
    const bool expected[] = {c.questing, c.goingBack, c.bagCleanUp, c.reLogin, c.autoFight};
    for (size_t i = 0; i < std::size(all); ++i) {
      EXPECT_EQ(CharacterHold::mayMove(all[i]), expected[i])
          << "mover " << i << " while holder " << static_cast<int>(c.holder) << " holds";
      EXPECT_EQ(CharacterHold::holds(all[i]), all[i] == c.holder) << "mover " << i;
    }
  }
  release();
  for (const Mover m : all) EXPECT_TRUE(CharacterHold::mayMove(m)) << "nobody holds";
}

TEST_F(CharacterHoldTest, ASwitchedOnFeatureHoldsOnlyWhileItsRunIsUnderWay) {
  // The bag clean-up and the re-login are switched on long before they move.
  AutoSellTrashItems::isEnabled = true;
  AutoLogin::isEnabled = true;
  EXPECT_FALSE(CharacterHold::holds(Mover::BagCleanUp));
  EXPECT_FALSE(CharacterHold::holds(Mover::ReLogin));
  EXPECT_TRUE(CharacterHold::mayMove(Mover::AutoFight));
  // A run's step without the switch holds nothing either.
  AutoSellTrashItems::isEnabled = false;
  AutoSellTrashItems::SetStep(AutoSellTrashItems::kSell);
  EXPECT_TRUE(CharacterHold::mayMove(Mover::Questing));
}

}  // namespace
