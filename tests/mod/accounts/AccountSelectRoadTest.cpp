// Selecting a saved login end to end: on the scripted world's server list the
// account screen selects a login; the login records then hold the stand-ins
// the login hook replaces (never the password), both sessions close, the
// client connects again, and the server list's Play sends that login's user
// name and password in its login request on the new connection.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "client/core/GameCanvas.h"
#include "client/core/Rms.h"
#include "mod/accounts/InGameAccountManager.h"
#include "tests/client/world/InWorldFixture.h"
#include "tests/mod/accounts/LoginRequests.h"

namespace {

using namespace CLIENT_NS;
using M = InGameAccountManager;

class AccountSelectRoadTest : public road::InWorldFixture {
 protected:
  void TearDown() override {
    M::accounts->clear();
    M::selectedAccountIndex = -1;
    InWorldFixture::TearDown();
  }
  std::vector<testsupport::Bytes> loginsOn(size_t i) { return logintest::loginsOn(server.client(i)); }
  static bool holds(const testsupport::Bytes& payload, const std::string& text) {
    // A string on the wire: two length bytes, then its UTF-8 bytes.
    std::string wire{static_cast<char>(text.size() >> 8), static_cast<char>(text.size() & 0xFF)};
    wire += text;
    const std::string bytes(payload.begin(), payload.end());
    return bytes.find(wire) != std::string::npos;
  }
};

TEST_F(AccountSelectRoadTest, TheSelectedLoginIsTheOneTheNextConnectionSends) {
  engine->loadSceneAdditive("ZAZU");
  ASSERT_TRUE(
      framesUntil([] { return GameCanvas::serverScreen && GameCanvas::currentScreen == GameCanvas::serverScreen; }));
  ASSERT_TRUE(server.waitForClients(1));

  Account picked;
  picked.Username = "picked@mail.vn";
  picked.SetPassword("own-secret");
  picked.server = Server(0);
  M::accounts->clear();
  M::accounts->push_back(picked);
  M::gI()->switchToMe();
  M::scrollableMenuAccounts->CurrentItemIndex(0);
  M::gI()->perform(M::SelectAccountToLogin, {});

  EXPECT_EQ(Rms::loadRMSString("acc").value_or(""), M::kPlaceholderUser);
  EXPECT_EQ(Rms::loadRMSString("pass").value_or(""), M::kPlaceholderPassword);
  EXPECT_EQ(M::selectedAccountIndex, 0);
  EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::serverScreen);
  ASSERT_TRUE(server.waitForClients(2)) << "no new connection";
  EXPECT_TRUE(loginsOn(0).empty());

  world = std::make_unique<testsupport::GameWorldServer>(server.client(1), testsupport::World::sampleData(),
                                                         testsupport::World::sample());
  ASSERT_TRUE(run([] { return RoadFixture::button(3) != nullptr; }));
  tap(*button(3));
  ASSERT_TRUE(run([this] { return !loginsOn(1).empty(); })) << "no login request";
  EXPECT_EQ(server.clientCount(), 2u) << "one new connection";
  const auto logins = loginsOn(1);
  ASSERT_EQ(logins.size(), 1u);
  EXPECT_TRUE(holds(logins[0], "picked@mail.vn"));
  EXPECT_TRUE(holds(logins[0], "own-secret"));
}

}  // namespace
