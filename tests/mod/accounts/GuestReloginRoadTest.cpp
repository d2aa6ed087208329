// A guest's re-login against the scripted world: a fresh client's Play gets
// a guest account from the world and plays with it (which empties the
// remembered account); re-login, switched on from the mod menu, logs that
// same guest in again after the world drops the connection.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "client/core/GameCanvas.h"
#include "client/core/Rms.h"
#include "client/net/Session_ME.h"
#include "client/ui/Panel.h"
#include "client/world/ServerListScreen.h"
#include "mod/accounts/AutoLogin.h"
#include "mod/menu/CustomPanelMenu.h"
#include "mod/menu/ModMenuItemBoolean.h"
#include "mod/menu/ModMenuMain.h"
#include "mod/travel/ZiviController.h"
#include "tests/client/world/InWorldFixture.h"
#include "tests/mod/accounts/LoginRequests.h"
#include "tests/mod/support/WorkerHarness.h"

namespace {

using namespace CLIENT_NS;

// Simulated time for one ordinary client frame.
constexpr int64_t kFrameMs = 20;
// One millisecond past the gate, so each frame played with this step lets re-login tick.
constexpr int64_t kTickMs = AutoLogin::kTickGateMs + 1;

// Client and world run in lockstep on a simulated clock: each tick moves the time, plays one
// client frame and then lets the serving world answer. What the client sends in a frame is
// therefore answered after it.
class GuestReloginRoad : public road::InWorldFixture {
 protected:
  void SetUp() override {
    InWorldFixture::SetUp();
    // A fresh client: nothing remembered, no guest account yet.
    Rms::DeleteStorage("acc");
    Rms::DeleteStorage("pass");
    Rms::DeleteStorage("userAo0");
    AutoLogin::Reset();
    AutoLogin::clock = [this] { return now.load(); };
  }
  void TearDown() override {
    ZiviController::gI().finishZivi();
    // Workers are joined before the statics are reset, so none still runs over state that is being
    // cleared.
    harness.joinAll();
    AutoLogin::Reset();
    Session_ME::gI().close();
    ModMenuMain::modMenuItemBools.reset();
    ModMenuMain::cmdOpenModMenu.reset();
    InWorldFixture::TearDown();
  }
  void tick(int64_t ms = kFrameMs) {
    now += ms;
    frame();
    if (serving) serving->step();
  }
  // Plays until `done` holds or the limit is used up. The condition is read before each tick, so
  // one that already holds costs no frame, and the default limit is 3000 frames of 20 ms, a
  // simulated minute.
  bool play(const std::function<bool()>& done, int limit = 3000, int64_t ms = kFrameMs) {
    for (int i = 0; i < limit && !done(); ++i) tick(ms);
    return done();
  }
  // The menu's page opened by its button, then the re-login row tapped.
  void switchReloginOnFromTheMenu() {
    ASSERT_TRUE(play([] { return ModMenuMain::cmdOpenModMenu != nullptr; }, 100)) << "no menu button";
    tap(*ModMenuMain::cmdOpenModMenu);
    const auto shown = [] {
      const auto& p = GameCanvas::panel2;
      // The page slides in, so its place counts only once cmx has reached cmtoX and the opening
      // delay is over; a tap worked out earlier could miss the row.
      return p && p->isShow && p->type == CustomPanelMenu::TYPE && p->cmx == p->cmtoX && p->timeShow <= 0;
    };
    ASSERT_TRUE(play(shown, 100)) << "the page did not open";
    ASSERT_TRUE(ModMenuMain::modMenuItemBools);
    const auto& rows = *ModMenuMain::modMenuItemBools;
    // The row is found by its ID, so other menu items may come before it. If it is missing, `row`
    // ends equal to the size and the assertion below stops the helper.
    int row = 0;
    while (row < static_cast<int>(rows.size()) && rows[static_cast<size_t>(row)]->ID() != "AutoLogin_Toggle") ++row;
    ASSERT_LT(row, static_cast<int>(rows.size())) << "no re-login row";
    const auto page = GameCanvas::panel2;
    ASSERT_LT((row + 1) * page->ITEM_HEIGHT, page->hScroll) << "the row shows without scrolling";
    // The middle of the row: the page's top, the rows above it and half a row, less what the page
    // has scrolled.
    tap(page->xScroll + 30, page->yScroll + row * page->ITEM_HEIGHT + page->ITEM_HEIGHT / 2 - page->cmy);
    ASSERT_TRUE(play([] { return AutoLogin::isEnabled; }, 20)) << "the row did not switch re-login on";
    page->hideNow();
  }

  std::atomic<int64_t> now{1'000'000};
  modtest::WorkerHarness harness;
  // Points to the world that answers now, `world` or `next`, without owning it. It is null while
  // nobody answers, and tick then plays the client alone.
  testsupport::GameWorldServer* serving = nullptr;
  std::unique_ptr<testsupport::GameWorldServer> next;
};

TEST_F(GuestReloginRoad, ADroppedGuestLogsInAgainAsTheSameGuest) {
  engine->loadSceneAdditive("ZAZU");
  ASSERT_TRUE(
      framesUntil([] { return GameCanvas::serverScreen && GameCanvas::currentScreen == GameCanvas::serverScreen; }));
  ASSERT_TRUE(server.waitForClients(1));
  // The world is built on the client's own connection, hence the wait for it above.
  world = std::make_unique<testsupport::GameWorldServer>(server.client(0), testsupport::World::sampleData(),
                                                         testsupport::World::sample());
  serving = world.get();
  ASSERT_TRUE(play([] { return button(ServerListScreen::ACTION_PLAY) != nullptr; }));
  tap(*button(ServerListScreen::ACTION_PLAY));
  ASSERT_TRUE(play([this] { return world->loggedIn(); })) << "no guest login";
  ASSERT_EQ(world->logins().size(), 1u);
  const std::string guest = world->logins()[0].account;
  EXPECT_TRUE(world->logins()[0].guest);
  ASSERT_TRUE(play([] { return onGameScreen(); })) << "the guest is not in the world";
  EXPECT_EQ(Rms::loadRMSString("acc").value_or(""), "") << "the guest's login empties the remembered account";
  EXPECT_EQ(Rms::loadRMSString("userAo0").value_or(""), guest);

  switchReloginOnFromTheMenu();
  // An assertion in a helper returns only from that helper, so the test has to ask for its failure
  // here.
  ASSERT_FALSE(HasFatalFailure());
  serving->drop();
  // Cleared at once, so that later ticks do not step the dropped world.
  serving = nullptr;
  ASSERT_TRUE(play([] { return AutoLogin::steps == AutoLogin::STEP_LOGGING_IN; }, 500)) << "the loss went unseen";
  // The time of the last attempt is noted so that any change to it marks a new one.
  const int64_t start = AutoLogin::lastTimeAttemptLogin;
  ASSERT_TRUE(play([&] { return AutoLogin::lastTimeAttemptLogin != start; }, 60, kTickMs)) << "no attempt";

  // This waits for the request to reach the server. The dropped connection still counts as a
  // client, so a new one shows as a count above 1, and the newest is the last.
  ASSERT_TRUE(testsupport::eventually([&] {
    return server.clientCount() > 1 && !logintest::loginsOn(server.client(server.clientCount() - 1)).empty();
  })) << "no login request";
  next = world->serveNext(server.client(server.clientCount() - 1));
  serving = next.get();
  ASSERT_TRUE(play([] { return AutoLogin::steps != AutoLogin::STEP_LOGGING_IN; }, 1500)) << "not back in the game";
  // `next` counts only the logins on the new connection, so exactly one means that re-login did
  // not send its request twice.
  ASSERT_EQ(next->logins().size(), 1u);
  EXPECT_EQ(next->logins()[0].account, guest) << "the same guest, not an empty account";
  EXPECT_TRUE(next->logins()[0].guest);
  EXPECT_EQ(next->logins()[0].password, "");
  EXPECT_TRUE(onGameScreen());
}

}  // namespace
