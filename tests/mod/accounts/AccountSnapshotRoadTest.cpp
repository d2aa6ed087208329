// The account snapshot end to end: the client starts with a saved list on
// the data root, logs in to the scripted world as "u1" (the records' user),
// and the game screen's updates copy the character into the selected login
// when it is that user's on the server connected to.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "client/core/Rms.h"
#include "client/net/Service.h"
#include "mod/accounts/InGameAccountManager.h"
#include "mod/foundation/Utils.h"
#include "tests/client/world/InWorldFixture.h"

namespace {

using namespace CLIENT_NS;
using M = InGameAccountManager;
namespace fs = std::filesystem;

class AccountSnapshotRoadTest : public road::InWorldFixture {
 protected:
  // The saved list u1, u2 on the first listed server, with `selected` chosen.
  void startWithSelected(int64_t selected) {
    std::error_code ec;
    fs::remove_all(Utils::dataPath(), ec);
    M::ResetState();
    auto list = nlohmann::ordered_json::array();
    for (const char* user : {"u1", "u2"}) {
      Account a;
      a.Username = user;
      a.server = Server(0);
      list.push_back(a.ToJson());
    }
    Utils::SaveData(M::kAccountsFile, std::string_view(list.dump()));
    Utils::SaveData(M::kSelectedIndexFile, selected);
    Rms::saveRMSString("acc", "u1");
    enterWorld();
  }
  // Plays until a snapshot tick has passed on the game screen.
  void playPastASnapshotTick() {
    const int start = GameCanvas::gameTick;
    ASSERT_TRUE(run([start] { return GameCanvas::gameTick - start > 2 * M::kSnapshotTicks; }, 400));
  }
  void TearDown() override {
    M::ResetState();
    InWorldFixture::TearDown();
  }
};

TEST_F(AccountSnapshotRoadTest, TheLoggedInUsersSelectedLoginTakesTheCharacter) {
  startWithSelected(0);
  ASSERT_EQ(Service::lastLoginUser(), "u1");
  ASSERT_TRUE(run([] { return M::accounts->size() == 2 && (*M::accounts)[0].Info.Name != "unknown"; }, 400))
      << "no snapshot";
  const Account& a = (*M::accounts)[0];
  EXPECT_EQ(a.Info.Name, me().cName);
  EXPECT_EQ(a.Info.EXP, me().cPower);
  EXPECT_EQ(a.Gold, me().xu);
  EXPECT_EQ((*M::accounts)[1].Info.Name, "unknown");
}

// A login the records hold for another user than the selected one's goes as
// it is, and the selection no longer names the next connection's login.
TEST_F(AccountSnapshotRoadTest, AnotherUsersLoginDropsTheSelectionAndNoLoginTakesTheCharacter) {
  startWithSelected(1);
  ASSERT_EQ(Service::lastLoginUser(), "u1");
  playPastASnapshotTick();
  EXPECT_EQ(M::selectedAccountIndex, -1);
  EXPECT_EQ(Utils::LoadDataLong(M::kSelectedIndexFile), -1);
  for (const auto& a : *M::accounts) EXPECT_EQ(a.Info.Name, "unknown") << a.Username;
}

}  // namespace
