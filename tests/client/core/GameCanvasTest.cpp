/*
 * Drives the canvas through its tick, pointer entry points, connection events, dialogs and
 * painting on a headless engine, then reads the outcome back from the client's static state. A
 * typical test sets that state, queues a Controller event or fakes a tap, calls tick(), which runs
 * GameCanvas::update() under the world lock, and checks currentScreen, currentDialog and the
 * stored records. The fixture builds engine, canvas and a plain screen before a test and takes
 * them down in reverse. Because nearly all the state is static, the table-driven tests reset it at
 * the top of their loops, and a new case that touches another static has to be reset there too.
 */
#include "client/core/GameCanvas.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/InstanceRegistry.h"
#include "app/Management.h"
#include "platform/GameError.h"
#include "client/core/GameMidlet.h"
#include "client/core/Main.h"
#include "client/core/MotherCanvas.h"
#include "client/core/Rms.h"
#include "client/core/mSystem.h"
#include "client/net/Controller.h"
#include "client/net/Service.h"
#include "client/net/Session_ME.h"
#include "client/net/Session_ME2.h"
#include "client/text/mResources.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/InputDlg.h"
#include "client/ui/MsgDlg.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"
#include "client/world/LoginScr.h"
#include "client/world/ServerListScreen.h"
#include "client/world/ServerScr.h"
#include "client/world/SplashScr.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Renderer.h"
#include "platform/ScreenKeyboard.h"
#include "tests/client/support/Pointer.h"
#include "tests/support/Colour.h"
#include "tests/support/FakeClock.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestServer.h"

namespace {
using namespace CLIENT_NS;
using SL = ServerListScreen;

// A screen that fills the canvas with one colour and counts its calls.
struct FillScreen : mScreen {
  // The paint test compares pixels with this value, so changing it means changing the expected
  // colours there.
  int colour = 0xCC2020;
  int updates = 0;
  bool throwInUpdate = false;
  void update() override {
    // Counted before the throw, so a frame that fails is counted as well.
    ++updates;
    // Stands for a screen that fails in mid-frame; the canvas is expected to catch the GameError
    // and log its text.
    if (throwInUpdate) throw GameError("bad frame");
  }
  void paint(mGraphics& g) override {
    g.setColor(colour);
    g.fillRect(0, 0, GameCanvas::w, GameCanvas::h);
  }
};

// Keeps the action ids in call order, so comparing ids with a one-element vector shows both which
// command ran and that it ran once.
struct Recorder : IActionListener {
  std::vector<int> ids;
  void perform(int idAction, const std::any&) override { ids.push_back(idAction); }
};

// The other client as the host sees it.
class OtherInstance final : public ClientInstance {
 public:
  // Matches the tab it is registered under in InstanceRegistry; the client under test plays Tab1.
  TabType tab() const override { return TabType::Tab2; }
  std::recursive_mutex& worldLock() override { return lock_; }
  void populateScene(platform::Scene&) override {}
  void stopAllBg() override {}
  platform::AudioListener* audioListener() override { return nullptr; }
  bool isConnected() override { return connected; }
  // Flipped by the idle-exit tests: it decides whether the application may quit or has to go on
  // for the other client's sake.
  bool connected = false;

 private:
  std::recursive_mutex lock_;
};

class Canvas : public testing::Test {
 protected:
  void SetUp() override {
    // Comes first because the canvas takes its size from the engine's screen, and the coordinates
    // used in the tests depend on that size.
    engine = testsupport::makeHeadlessEngine(640, 360);
    // Puts the client on Tab1, which makes it the active one; tests that want it hidden set Tab2
    // themselves.
    Management::Reset();
    Main::isPC = true;
    mResources::loadLanguague(1);
    // Has to exist before the GameCanvas is constructed, which enters itself as its tCanvas.
    MotherCanvas::instance = std::make_unique<MotherCanvas>();
    canvas = std::make_unique<GameCanvas>();
    // Both sessions report to the same Controller. The bool its event methods take tells them
    // apart: true is the main connection, false the second one.
    Session_ME::gI().setHandler(Controller::gI());
    Session_ME2::gI().setHandler(Controller::gI());
    // The event queue is static, so an event left by an earlier test would be taken by this test's
    // first tick.
    Controller::clearConnectionEvents();
    pointer::reset();
    screen = std::make_shared<FillScreen>();
    // Starts from a screen that no handler switches to, so a test can tell whether an event
    // replaced it.
    screen->switchToMe();
  }
  void TearDown() override {
    // The sessions close while the canvas and engine still exist, and the events are cleared after
    // that because closing may itself report something.
    Session_ME::gI().close();
    Session_ME2::gI().close();
    Controller::clearConnectionEvents();
    // Tests register the address of a local OtherInstance. That local is already destroyed when
    // TearDown runs, so the registry must drop the pointer here.
    InstanceRegistry::clear();
    // These static shared pointers would otherwise keep screens and dialogs alive past the engine
    // and into the next test.
    GameCanvas::currentScreen.reset();
    GameCanvas::currentDialog.reset();
    GameCanvas::loginScr.reset();
    GameCanvas::serverScreen.reset();
    GameCanvas::serverScr.reset();
    screen.reset();
    canvas.reset();
    MotherCanvas::instance.reset();
    // Goes last, after the objects that were built on top of it.
    engine.reset();
  }

  // Under the world lock, as the engine calls the client.
  void tick(int n = 1) {
    // Some tests already hold this lock when they call tick(), which works because the mutex is
    // recursive. The lock spans all n updates, so a session thread that reports under it cannot
    // slip an event in between two of them.
    std::lock_guard world(CLIENT_NS::worldLock());
    for (int i = 0; i < n; ++i) canvas->update();
  }
  // Null when no dialog is open; callers that read the caption directly count on a dialog being
  // there.
  static std::shared_ptr<Command> centre() {
    return GameCanvas::currentDialog ? GameCanvas::currentDialog->center : nullptr;
  }
  // Gives -1 for no dialog or no centre command, so a comparison with an expected id fails cleanly
  // instead of dereferencing null.
  static int centreAction() { return centre() ? centre()->idAction : -1; }
  // The message dialog's rows, joined; "" when it is not shown.
  static std::string dialogText() {
    // Comparing with currentDialog matters because msgdlg keeps existing while it is closed or
    // while another dialog is shown.
    if (!GameCanvas::msgdlg || GameCanvas::currentDialog != GameCanvas::msgdlg) return "";
    std::string out;
    // Joining with single spaces undoes the wrapping, so a test can compare the whole sentence
    // without knowing where the rows break.
    for (const auto& row : GameCanvas::msgdlg->info) out += (out.empty() ? "" : " ") + row;
    return out;
  }
  // No tick runs between press and release, so the next update sees the finished tap at once.
  // Tests that need the pressed state call press and release themselves with a tick in between.
  static void tap(int x, int y) {
    pointer::press(x, y);
    pointer::release(x, y);
  }
  static void showLoginScreen() {
    // Filling loginScr matters in itself: the handling of a failed main connection asks whether a
    // login screen exists, not just whether it is showing.
    GameCanvas::loginScr = std::make_shared<LoginScr>();
    GameCanvas::loginScr->switchToMe();
  }
  // Sets the server list as parallel vectors, where one index means one server. Three empty
  // vectors stand for a list that has not been loaded.
  static void setList(std::vector<std::string> names, std::vector<std::string> hosts, std::vector<int16_t> ports) {
    SL::nameServer = std::move(names);
    SL::address = std::move(hosts);
    SL::port = std::move(ports);
    SL::language.assign(SL::address.size(), 0);
    // Clearing these marks makes all servers count as untried, which restarts the splash's round
    // of attempts.
    SL::hasConnected.assign(SL::address.size(), false);
  }
  // Closes what a connection attempt opened and drops what it reported.
  static void dropConnectionAttempt() {
    Session_ME::gI().close();
    Controller::clearConnectionEvents();
  }

  // As a member it exists before SetUp builds the engine and canvas and is destroyed after
  // TearDown has removed them.
  testsupport::FakeClock clock;
  std::unique_ptr<platform::Engine> engine;
  std::unique_ptr<GameCanvas> canvas;
  std::shared_ptr<FillScreen> screen;
};

TEST_F(Canvas, ConstructionLaysOutTheScreenAndKeepsItsObjects) {
  // 640 x 360 at zoom 2.
  EXPECT_EQ(GameCanvas::w, 320);
  EXPECT_EQ(GameCanvas::h, 180);
  EXPECT_EQ(GameCanvas::hw, 160);
  EXPECT_EQ(GameCanvas::hh, 90);
  EXPECT_EQ(GameCanvas::instance, canvas.get());
  EXPECT_EQ(MotherCanvas::instance->tCanvas, canvas.get());
  EXPECT_EQ(GameScr::d, 340);
  EXPECT_GT(mScreen::ITEM_HEIGHT, 8);
  EXPECT_EQ(Panel::WIDTH_PANEL, 176);
  EXPECT_FALSE(GameCanvas::isTouchControl) << "desktop mode";
  ASSERT_TRUE(GameCanvas::panel);
  EXPECT_FALSE(GameCanvas::panel2);
  EXPECT_TRUE(GameCanvas::msgdlg && GameCanvas::inputDlg && GameCanvas::serverScreen && GameCanvas::serverScr);
  EXPECT_TRUE(canvas->g);
  EXPECT_EQ(Rms::loadRMSInt(GameMidlet::VERSION), 1);
  // The first run's zoom change cleared the records after the language
  // version was stored; the next start keeps it.
  EXPECT_EQ(Rms::loadRMSInt("languageVersion"), -1);
  canvas = std::make_unique<GameCanvas>();
  EXPECT_EQ(Rms::loadRMSInt("languageVersion"), 2);
  ASSERT_TRUE(GameCanvas::imgBorder[0]);
  EXPECT_GT(GameCanvas::borderConnerW, 0);
}

TEST_F(Canvas, ConstructionTakesTheDisplayOptionsFromTheRecords) {
  // The records are written after SetUp has already built one canvas; it is the second
  // construction below that reads them.
  Rms::saveRMSInt("lowGraphic", 1);
  // Stored the other way round from the flag it feeds: a record of 1 leads to isPaintChatVip being
  // false.
  Rms::saveRMSInt("serverchat", 1);
  Rms::saveRMSInt("isPaintHoPhap", 0);
  Rms::saveRMSInt("isPaintAura", 1);
  Rms::saveRMSInt("clienttype", 9);
  mSystem::clientType = mSystem::PC;
  canvas = std::make_unique<GameCanvas>();
  EXPECT_TRUE(GameCanvas::lowGraphic);
  EXPECT_EQ(Panel::graphics, 1);
  EXPECT_FALSE(GameScr::isPaintChatVip);
  EXPECT_FALSE(Char::isPaintHoPhap);
  EXPECT_TRUE(Char::isPaintAura);
  EXPECT_TRUE(Char::isPaintWing) << "absent record: on";
  EXPECT_EQ(Rms::loadRMSInt("clienttype"), mSystem::PC) << "a type of 8 or more is replaced by the current one";
  EXPECT_FALSE(canvas->startDust(1, 10, 10)) << "no dust under reduced graphics";
}

TEST_F(Canvas, ADragOfMoreThanNinePixelsFromThePressCancelsTheClick) {
  struct Case {
    std::vector<std::pair<int, int>> drags;  // offsets from the press
    bool click;
  };
  // The limit holds for x and y separately, not for the distance: (-9, 9) is about 12.7 away and
  // is still a click. In {5, 0}, {10, 0} the second step moves just 5, but it lies 10 from the
  // press, so the offset is taken from the press and not from the previous position.
  const Case cases[] = {
      {{{9, 0}}, true},         {{{10, 0}}, false},       {{{0, 9}}, true},
      {{{0, -10}}, false},      {{{-9, 9}}, true},        {{{5, 0}, {10, 0}}, false},
      {{{10, 0}, {0, 0}}, false},  // a click once cancelled stays cancelled
  };
  for (const Case& c : cases) {
    pointer::reset();
    GameCanvas::pointerPressed(100, 50);
    EXPECT_TRUE(GameCanvas::isPointerJustDown);
    for (auto [dx, dy] : c.drags) GameCanvas::pointerDragged(100 + dx, 50 + dy);
    EXPECT_EQ(GameCanvas::isPointerClick, c.click) << c.drags.back().first << "," << c.drags.back().second;
    EXPECT_EQ(GameCanvas::isPointerMove, !c.click);
    EXPECT_TRUE(GameCanvas::isPointerDown);
    GameCanvas::pointerReleased(100, 50);
    EXPECT_FALSE(GameCanvas::isPointerDown);
    EXPECT_TRUE(GameCanvas::isPointerJustRelease);
    EXPECT_FALSE(GameCanvas::isPointerMove);
  }
}

TEST_F(Canvas, PointerEntryPointsKeepPositionsAndTheDragRing) {
  clock.advance(1234);
  // Any value other than -1 would do; it makes the reset on release visible.
  mScreen::keyTouch = 2;
  GameCanvas::pointerPressed(7, 8);
  EXPECT_EQ(GameCanvas::lastTimePress, mSystem::currentTimeMillis());
  EXPECT_EQ(GameCanvas::pxFirst, 7);
  EXPECT_EQ(GameCanvas::pyLast, 8);
  for (int i = 1; i <= 5; ++i) GameCanvas::pointerDragged(7 + i, 8);
  // curPos names the slot last written, not the next free one: slot 1 holds the fifth drag, at 7 +
  // 5 = 12.
  EXPECT_EQ(GameCanvas::curPos, 1);
  ASSERT_TRUE(GameCanvas::arrPos[1]);
  EXPECT_EQ(GameCanvas::arrPos[1]->x, 12);
  EXPECT_EQ(GameCanvas::px, 12);
  GameCanvas::pointerReleased(30, 40);
  EXPECT_EQ(mScreen::keyTouch, -1);
  EXPECT_EQ(GameCanvas::px, 30);
  EXPECT_EQ(GameCanvas::py, 40);
  GameCanvas::pointerMouse(3, 4);
  // The far edge belongs to the area: a mouse at x = 3 is inside a width of 3 and outside a width
  // of 2.
  EXPECT_TRUE(GameCanvas::isMouseFocus(0, 0, 3, 4));
  EXPECT_FALSE(GameCanvas::isMouseFocus(0, 0, 2, 4));
  GameCanvas::scrollMouse(-20);
  EXPECT_EQ(GameCanvas::pXYScrollMouse, -20);
}

TEST_F(Canvas, ConnectionEventsGiveTheirDialogOrScreen) {
  // before prepares the statics, event queues a single connection event, and check runs after one
  // tick. check gets the canvas so that it can run further updates for effects that arrive a tick
  // later.
  struct Case {
    const char* name;
    std::function<void()> before;
    std::function<void()> event;
    std::function<void(GameCanvas&)> check;
  };
  Controller& c = *Controller::gI();
  const Case cases[] = {
      {"main connection dropped",
       [] {},
       [&] { c.onDisconnected(true); },
       [](GameCanvas& cv) {
         EXPECT_EQ(GameCanvas::currentDialog, GameCanvas::msgdlg);
         // 8882 just closes the dialog, while the 8885 expected in the next case leads back to the
         // splash screen.
         EXPECT_EQ(centreAction(), 8882);
         EXPECT_EQ(centre()->caption, mResources::OK);
         // The loop sets the marker to -1 before a case; the main connection going down makes it 0
         // and coming up makes it 2.
         EXPECT_EQ(SL::testConnect, 0);
         EXPECT_TRUE(GameCanvas::isResume);
         // The list's own connect is held back: its refusal could reach the
         // same tick's events and replace the message.
         Session_ME::connecting = true;
         // The drop is handled in one tick and the screen changes in the following one. Calling
         // update() directly is fine here because the loop holds the world lock around check.
         cv.update();
         Session_ME::connecting = false;
         EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::serverScreen) << "the reset ends on the server list";
         EXPECT_EQ(centreAction(), 8882) << "the message stays over it";
       }},
      {"main connection dropped while game data loads",
       [] { Controller::isLoadingData = true; },
       [&] { c.onDisconnected(true); },
       [](GameCanvas& cv) {
         EXPECT_EQ(centreAction(), 8885);
         cv.update();
         EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::serverScreen);
       }},
      {"main connection failed on the login screen",
       [] {
         // ipSelect is 0 at this point, so the server named in the message is Alpha.
         setList({"Alpha"}, {"a.example"}, {7000});
         showLoginScreen();
       },
       [&] { c.onConnectionFail(true); },
       [](GameCanvas& cv) {
         EXPECT_EQ(centreAction(), 888395);
         EXPECT_EQ(dialogText(), "Cannot reach the server Alpha");
         EXPECT_EQ(LoginScr::serverName, "Alpha");
         EXPECT_EQ(SL::testConnect, 0);
         EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::serverScreen) << "a login screen existed: reset";
         EXPECT_FALSE(Session_ME::gI().isConnected()) << "the list does not connect by itself";
         cv.update();
         EXPECT_EQ(dialogText(), "Cannot reach the server Alpha") << "the message stays over the list";
       }},
      {"main connection failed on the server list",
       [] {
         setList({"Alpha", "Beta"}, {"a.example", "b.example"}, {7000, 7001});
         SL::ipSelect = 1;
         GameCanvas::serverScreen->switchToMe();
         // An open dialog and a raised wait flag must both give way to the failure message.
         GameCanvas::startOKDlg("open");
         SL::isWait = true;
       },
       [&] { c.onConnectionFail(true); },
       [](GameCanvas& cv) {
         EXPECT_EQ(dialogText(), "Cannot reach the server Beta") << "the failure is told, not hidden";
         EXPECT_EQ(centreAction(), 888395);
         EXPECT_FALSE(SL::isWait);
         EXPECT_TRUE(GameCanvas::loginScr) << "made, not shown";
         cv.update();
         EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::serverScreen);
         EXPECT_FALSE(Session_ME::gI().isConnected());
       }},
      {"main connection failed elsewhere without a login screen",
       [] {},
       [&] { c.onConnectionFail(true); },
       [](GameCanvas& cv) {
         // Unlike the login screen case, no login screen existed when the failure came in, so one
         // is made but the current screen is left alone.
         EXPECT_EQ(centreAction(), 888395);
         EXPECT_TRUE(GameCanvas::loginScr);
         cv.update();
         EXPECT_NE(GameCanvas::currentScreen, GameCanvas::serverScreen) << "no reset requested";
       }},
      {"second connection dropped on the server list",
       [] { GameCanvas::serverScreen->switchToMe(); },
       [&] { c.onDisconnected(false); },
       [](GameCanvas&) {
         EXPECT_TRUE(SL::stopDownload) << "the download is cancelled";
         EXPECT_FALSE(GameCanvas::currentDialog);
       }},
      {"second connection dropped on the login screen",
       [] { showLoginScreen(); },
       [&] { c.onDisconnected(false); },
       [](GameCanvas&) {
         EXPECT_EQ(centreAction(), 8882);
         EXPECT_EQ(SL::testConnect, -1) << "the marker is the main connection's";
       }},
      {"second connection dropped while resources come through the main one",
       [] {
         showLoginScreen();
         // With this set, losing the second connection interrupts nothing the player waits for, so
         // no dialog is expected.
         Service::reciveFromMainSession = true;
       },
       [&] { c.onDisconnected(false); },
       [](GameCanvas&) { EXPECT_FALSE(GameCanvas::currentDialog); }},
      {"second connection failed on the server list while downloading",
       [] {
         GameCanvas::serverScreen->switchToMe();
         // This flag is the sole difference from the next case: a failed second connection stops
         // the download when one is running and otherwise changes nothing.
         SL::isGetData = true;
       },
       [&] { c.onConnectionFail(false); },
       [](GameCanvas&) { EXPECT_TRUE(SL::stopDownload); }},
      {"second connection failed on the server list without a download",
       [] { GameCanvas::serverScreen->switchToMe(); },
       [&] { c.onConnectionFail(false); },
       [](GameCanvas&) { EXPECT_FALSE(SL::stopDownload); }},
      {"main connection up",
       [] {
         setList({"A", "B"}, {"a.example", "b.example"}, {7000, 7001});
         SL::ipSelect = 1;
       },
       [&] { c.onConnectOK(true); },
       [](GameCanvas&) {
         // The address comes from the list at ipSelect = 1, and host and port are stored joined by
         // a colon as "b.example:7001".
         EXPECT_EQ(GameMidlet::IP, "b.example");
         EXPECT_EQ(GameMidlet::PORT, 7001);
         EXPECT_EQ(SL::testConnect, 2);
         EXPECT_EQ(Rms::loadRMSInt("svselect"), 1);
         EXPECT_EQ(Rms::loadRMSString("ZQIPlink"), "b.example:7001");
         EXPECT_FALSE(GameCanvas::currentDialog);
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    dropConnectionAttempt();
    GameCanvas::endDlg();
    screen->switchToMe();
    // Handlers branch on whether this pointer is null, and earlier cases leave a login screen
    // behind.
    GameCanvas::loginScr.reset();
    Controller::isLoadingData = false;
    Service::reciveFromMainSession = false;
    GameCanvas::isResume = false;
    SL::testConnect = -1;
    SL::stopDownload = SL::isGetData = SL::isWait = false;
    setList({}, {}, {});
    SL::ipSelect = 0;
    // A reset requested by the previous case but not yet carried out would otherwise change the
    // screen during this one.
    canvas->resetToLoginScr = false;
    k.before();
    // Showing the server list connects; only the case's own event counts.
    dropConnectionAttempt();
    // Set again because before may have shown the server list, whose connect can move the marker;
    // one case expects it to be still -1.
    SL::testConnect = -1;
    // What the case connects to refuses at once; the session reports that
    // under the world lock, held here so that only the case's event counts.
    std::lock_guard world(CLIENT_NS::worldLock());
    k.event();
    // Locks the world a second time on the same thread, inside the guard above.
    tick();
    EXPECT_FALSE(Controller::isConnectOK || Controller::isDisconnected || Controller::isConnectionFail)
        << "the flag is cleared once handled";
    k.check(*canvas);
  }
}

// A real connection: the canvas connects, the session reports it, and the
// next tick stores the server and sends the client type. No list is loaded
// (the test port may not fit the list's port field), so the address the
// canvas connected to is kept.
TEST_F(Canvas, AConnectionComingUpSendsTheClientType) {
  testsupport::TestServer server;
  server.setAutoKey(testsupport::KeySpec{});
  setList({}, {}, {});
  // With an empty list there is no entry to overwrite IP and PORT, so the values set next are the
  // ones that get connected to and stored.
  SL::ipSelect = 0;
  GameMidlet::IP = "127.0.0.1";
  GameMidlet::PORT = server.port();
  GameCanvas::connect();
  // Polls without holding the world lock: the session's threads need it to report, and holding it
  // here would keep the event from ever arriving.
  ASSERT_TRUE(testsupport::eventually([] { return Controller::pendingConnectionEvents() > 0; }));
  tick();
  {
    std::lock_guard world(CLIENT_NS::worldLock());  // the session's threads write the marker under it
    EXPECT_EQ(SL::testConnect, 2);
  }
  EXPECT_EQ(Rms::loadRMSString("ZQIPlink"), "127.0.0.1:" + std::to_string(server.port()));
  const auto frame = server.client().waitForFrame(-29);
  ASSERT_TRUE(frame.has_value());
  ASSERT_FALSE(frame->payload.empty());
  EXPECT_EQ(static_cast<int8_t>(frame->payload[0]), 2) << "the client-info sub-command";
}

TEST_F(Canvas, EventsOfOneTickAreTakenOnePerTick) {
  Controller::gI()->onConnectOK(false);
  Controller::gI()->onDisconnected(true);
  tick();
  EXPECT_FALSE(GameCanvas::currentDialog);
  // Two events were queued and one was taken, in order of arrival: the first was the second
  // connection coming up, which shows nothing, so the drop's dialog has to wait for the next tick.
  EXPECT_EQ(Controller::pendingConnectionEvents(), 1u);
  tick();
  EXPECT_EQ(centreAction(), 8882);
}

// Every failure on the splash tries the next server not tried yet; without a
// list loaded it loads the default one first. No server is tried twice, and
// a try stores no choice. The last failure names the server; before the
// splash read the list itself it stays (its read tries the list again),
// after that the server list shows, not connecting.
TEST_F(Canvas, TheSplashTriesEveryListedServerOnceThenSaysItCannotBeReached) {
  // Removes any stored choice, so svselect reads as -1 until something saves one.
  Rms::clearAll();
  // An entry starts with name, host and port. Ports 1, 2 and 3 are chosen so that the port is the
  // list index plus one, which the loop checks.
  SL::linkDefault = "A:127.0.0.1:1:0,B:127.0.0.1:2:0,C:127.0.0.1:3:0,0,0";
  setList({}, {}, {});
  auto splash = std::make_shared<SplashScr>();
  splash->switchToMe();
  // The first failure loads the default list and tries A, giving ipSelect 0 and port 1; the second
  // goes on to B and the third to C.
  for (int k = 0; k < 3; ++k) {
    Controller::gI()->onConnectionFail(true);
    {
      // The session reports the refusal under the world lock: held, the
      // attempt is still under way when it is checked.
      std::lock_guard world(CLIENT_NS::worldLock());
      tick();
      EXPECT_EQ(SL::ipSelect, k);
      EXPECT_EQ(GameMidlet::PORT, k + 1);
      EXPECT_EQ(Rms::loadRMSInt("svselect"), -1);
      EXPECT_TRUE(SL::hasConnected[static_cast<size_t>(k)]);
      EXPECT_FALSE(GameCanvas::currentDialog);
      // isConnected() is already true while an attempt is still under way, so it does not mean
      // that the server answered.
      EXPECT_TRUE(Session_ME::gI().isConnected()) << "an attempt to the untried server is under way";
    }
    // Drops the real refusal from this attempt, so the failure queued by hand at the top of the
    // loop is the one the next tick handles.
    dropConnectionAttempt();
  }
  // The fourth failure finds A, B and C all marked as tried, so the message appears instead of
  // another attempt.
  Controller::gI()->onConnectionFail(true);
  tick();
  EXPECT_EQ(dialogText(), mResources::cannotReachServer + "C") << "every server tried: the last one named";
  EXPECT_EQ(centreAction(), 888395);
  EXPECT_EQ(GameCanvas::currentScreen.get(), splash.get()) << "the splash has yet to read the list";

  GameCanvas::endDlg();
  // Marks the splash as having read the list itself, which changes where the last failure leads:
  // to the server list instead of staying on the splash.
  splash->isCheckConnect = true;
  // Clears the tried marks while IP and PORT still point at C. The three failures below then go: C
  // is marked and A tried, A fails and B is tried, B fails and none is left, so B is the name in
  // the message.
  setList({"A", "B", "C"}, {"127.0.0.1", "127.0.0.1", "127.0.0.1"}, {1, 2, 3});
  for (int k = 0; k < 3; ++k) {  // C failed last, then A and B
    Controller::gI()->onConnectionFail(true);
    tick();
    dropConnectionAttempt();
  }
  EXPECT_EQ(dialogText(), mResources::cannotReachServer + "B");
  EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::serverScreen) << "the splash read the list: the list shows";
  EXPECT_TRUE(SL::loadScreen);
  EXPECT_FALSE(Session_ME::gI().isConnected()) << "the list does not connect by itself";
}

// With a list loaded (a config file's), the retry goes over it and not over
// the default list; the server that failed counts as tried.
TEST_F(Canvas, TheSplashRetriesOverTheLoadedListFromTheServerAfterTheOneThatFailed) {
  Rms::clearAll();
  // A decoy: if the retry used the default list, port 9 would turn up in tried and X in
  // nameServer.
  SL::linkDefault = "X:127.0.0.1:9:0,0,0";
  setList({"A", "B", "C"}, {"127.0.0.1", "127.0.0.1", "127.0.0.1"}, {1, 2, 3});
  GameMidlet::IP = "127.0.0.1";
  GameMidlet::PORT = 2;  // B was tried and refused
  auto splash = std::make_shared<SplashScr>();
  splash->switchToMe();
  std::vector<int> tried;
  for (int k = 0; k < 2; ++k) {
    Controller::gI()->onConnectionFail(true);
    tick();
    ASSERT_FALSE(GameCanvas::currentDialog);
    tried.push_back(GameMidlet::PORT);
    dropConnectionAttempt();
  }
  // B is recognised by its address and port 2 and counts as tried, so the first failure moves to A
  // on port 1 and the second to C on port 3.
  EXPECT_EQ(tried, (std::vector<int>{1, 3}));
  EXPECT_EQ(SL::nameServer, (std::vector<std::string>{"A", "B", "C"}));
  Controller::gI()->onConnectionFail(true);
  tick();
  EXPECT_EQ(dialogText(), mResources::cannotReachServer + "C");
  EXPECT_EQ(Rms::loadRMSInt("svselect"), -1);
}

TEST_F(Canvas, TheSplashWithoutAListAsksForARestart) {
  SL::linkDefault = "0,0";  // a list of no servers
  setList({}, {}, {});
  auto splash = std::make_shared<SplashScr>();
  splash->switchToMe();
  Controller::gI()->onConnectionFail(true);
  tick();
  // 8885 leads to a new splash screen, whereas the 888395 of an unreachable server just closes the
  // message.
  EXPECT_EQ(centreAction(), 8885);
}

// The idle exit on the login screen acts only for the active client and never
// ends the application while the other client is connected: that client's
// own side then goes back to its splash screen.
TEST_F(Canvas, IdleExitOnTheLoginScreen) {
  enum class Outcome { Nothing, Restart };
  struct Case {
    const char* name;
    bool active;
    bool onLogin;
    int64_t idleMs;
    bool otherConnected;
    Outcome outcome;
  };
  // The idle limit is exclusive: 20000 ms since the last press does nothing, 20001 ms acts. The
  // first two rows are idle far longer and still do nothing, which leaves the hidden client or the
  // other screen as the reason.
  const Case cases[] = {
      {"hidden client", false, true, 60000, false, Outcome::Nothing},
      {"another screen", true, false, 60000, false, Outcome::Nothing},
      {"pressed 20000 ms ago", true, true, 20000, false, Outcome::Nothing},
      {"other client connected", true, true, 20001, true, Outcome::Restart},
  };
  OtherInstance other;
  InstanceRegistry::set(TabType::Tab2, &other);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    other.connected = c.otherConnected;
    // The client under test is Tab1, so choosing Tab2 makes it the hidden one.
    Management::tab = c.active ? TabType::Tab1 : TabType::Tab2;
    if (c.onLogin) {
      showLoginScreen();
    } else {
      screen->switchToMe();
    }
    // Dates the last press back instead of moving the clock forward, which keeps the cases
    // independent of each other.
    GameCanvas::lastTimePress = mSystem::currentTimeMillis() - c.idleMs;
    // The idle check runs when the counter reaches 10001, where it also wraps to 0. From 9999 the
    // first tick gives 10000 with no check, and the second one triggers it.
    GameCanvas::gameTick = 9999;
    tick();
    EXPECT_EQ(GameCanvas::gameTick, 10000) << "only at 10001";
    tick();
    EXPECT_EQ(GameCanvas::gameTick, 0);
    EXPECT_FALSE(engine->quitRequested());
    // A case starts on the login or the fill screen, so finding a splash here means the idle exit
    // made it.
    const bool splash = dynamic_cast<SplashScr*>(GameCanvas::currentScreen.get()) != nullptr;
    EXPECT_EQ(splash, c.outcome == Outcome::Restart);
  }
}

TEST_F(Canvas, IdleExitQuitsWhenTheOtherClientIsNotConnected) {
  OtherInstance other;
  // Registered but not connected: the same situation as the Restart row of the previous test
  // except for that flag, and here the application does quit.
  InstanceRegistry::set(TabType::Tab2, &other);
  showLoginScreen();
  GameCanvas::lastTimePress = mSystem::currentTimeMillis() - 20001;
  // One tick away from the check at 10001, so a single tick is enough.
  GameCanvas::gameTick = 10000;
  tick();
  EXPECT_TRUE(engine->quitRequested());
}

TEST_F(Canvas, TheSwitchButtonChangesTabUnlessSomethingCoversIt) {
  struct Case {
    const char* name;
    std::function<void()> cover;
    bool switches;
  };
  const Case cases[] = {
      {"nothing over it", [] {}, true},
      {"a dialog", [] { GameCanvas::startOKDlg("x"); }, false},
      // An open panel takes the tap itself, with the same result.
      {"the main panel", [] { GameCanvas::panel->isShow = true; }, true},
      // The game screen takes the tap itself, with the same result.
      {"the game screen", [] { GameScr::gI().switchToMe(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A case that switched has left the client on Tab2, where the next one could not show a
    // change.
    Management::Reset();
    GameCanvas::endDlg();
    GameCanvas::panel->isShow = false;
    screen->switchToMe();
    c.cover();
    // Press and release get a tick each: the button shows its pressed look after the first, and
    // the tab changes after the second.
    pointer::press(GameCanvas::w - 60, 20);
    tick();
    // 10000 is the switch button's id, in keyTouch for a press and in keyMouse for a hover.
    EXPECT_EQ(mScreen::keyTouch == 10000, c.switches) << "pressed look";
    pointer::release(GameCanvas::w - 60, 20);
    tick();
    EXPECT_EQ(Management::tab == TabType::Tab2, c.switches);
    if (c.switches) {
      EXPECT_FALSE(GameCanvas::isPointerJustRelease || GameCanvas::isPointerClick) << "the tap is used up";
    }
  }
  // A drag that ends on the button is no tap.
  Management::Reset();
  GameCanvas::endDlg();
  GameCanvas::panel->isShow = false;
  screen->switchToMe();
  pointer::press(GameCanvas::w - 70, 5);
  // From w - 70 to w - 50 is 20 units, well over the nine that a click allows, so the release does
  // not count although it is on the button.
  pointer::drag(GameCanvas::w - 50, 5);
  pointer::release(GameCanvas::w - 50, 5);
  tick();
  EXPECT_EQ(Management::tab, TabType::Tab1);
}

TEST_F(Canvas, HoverHighlightsTheSwitchButtonOnADesktop) {
  GameCanvas::pointerMouse(GameCanvas::w - 60, 10);
  tick();
  EXPECT_EQ(mScreen::keyMouse, 10000);
  // Moves the mouse well away from the button, so the highlight has to be cleared and not merely
  // left unset.
  GameCanvas::pointerMouse(10, 100);
  tick();
  EXPECT_EQ(mScreen::keyMouse, -1) << "the highlight leaves with the hover";
}

TEST_F(Canvas, TheDeviceKeyboardShiftsTheClientDownAfterFiveTicks) {
  platform::Application::setForceTouch(true);
  const auto kb = platform::ScreenKeyboard::open("", platform::ScreenKeyboard::Layout::Default, false, "");
  ASSERT_TRUE(kb);
  // Five ticks with the keyboard open still leave the client in place; the sixth moves it.
  tick(5);
  EXPECT_EQ(mGraphics::addYWhenOpenKeyBoard, 0);
  tick();
  EXPECT_EQ(mGraphics::addYWhenOpenKeyBoard, 94);
  // The switch button is hit-tested 94 units lower too.
  tap(GameCanvas::w - 60, 20);
  tick();
  EXPECT_EQ(Management::tab, TabType::Tab1);
  tap(GameCanvas::w - 60, 94 + 20);
  tick();
  EXPECT_EQ(Management::tab, TabType::Tab2);
  // A chat line takes the keyboard: no shift.
  ChatTextField::gI().isShow = true;
  tick();
  EXPECT_EQ(mGraphics::addYWhenOpenKeyBoard, 0);
  // The tick counter restarts as well, so the wait begins anew once the chat line is gone.
  EXPECT_EQ(GameCanvas::timeOpenKeyBoard, 0);
  ChatTextField::gI().isShow = false;
  // The keyboard and the forced touch mode are global and TearDown does not undo them, so they are
  // put back here.
  kb->setActive(false);
  platform::Application::setForceTouch(false);
}

TEST_F(Canvas, PanelsTakeTheFocusAndCloseOnATapOutside) {
  auto& one = *GameCanvas::panel;
  one.isShow = true;
  // The main panel covers x from 0 to 100 and the second one 220 to 320. The band between them
  // lies outside both, which is why the tap at x = 150 counts as outside.
  one.X = 0, one.Y = 0, one.W = 100, one.H = 180;
  // The main panel's close drops the second panel: the test keeps it.
  const auto second = std::make_shared<Panel>();
  // The local shared pointer keeps the object alive when the canvas resets panel2, so two stays
  // valid and the panel can be put back later.
  GameCanvas::panel2 = second;
  auto& two = *second;
  two.isShow = true;
  two.X = 220, two.Y = 0, two.W = 100, two.H = 180;

  pointer::press(250, 50);
  tick();
  EXPECT_TRUE(GameCanvas::isFocusPanel2) << "the pointer inside the second panel";
  pointer::press(50, 50);
  tick();
  EXPECT_FALSE(GameCanvas::isFocusPanel2);

  // Released in the band right of the main panel: it closes once combining is done.
  one.isDoneCombine = false;
  // An unfinished combine blocks the close; the same tap is repeated below with the flag set, and
  // then it works.
  tap(150, 50);
  tick();
  EXPECT_TRUE(one.isShow);
  EXPECT_FALSE(one.isClose);
  EXPECT_TRUE(two.isShow) << "not while the main panel is open";
  one.isDoneCombine = true;
  tap(150, 50);
  tick();
  // The panel hook closes it in the main panel's own update, whose slide
  // starts at once.
  EXPECT_TRUE(one.isClose || one.cmtoX == one.wScroll) << "the main panel slides out";
  EXPECT_EQ(GameCanvas::panel2, nullptr) << "and drops the second";

  // With the main panel hidden the second takes the focus and closes on a tap outside it.
  one.isShow = one.isClose = false;
  GameCanvas::panel2 = second;
  two.isShow = true;
  // Cleared so that the check after the tick proves the canvas gave the focus to the second panel
  // itself.
  GameCanvas::isFocusPanel2 = false;
  pointer::reset();
  // A release that ends a drag inside the panel must not count as a tap outside it; the same tap
  // closes the panel once the flag is off.
  two.pointerIsDowning = true;
  tap(100, 50);
  tick();
  EXPECT_TRUE(GameCanvas::isFocusPanel2);
  EXPECT_EQ(GameCanvas::panel2, second) << "not while it is dragged";
  two.pointerIsDowning = false;
  tap(100, 50);
  tick();
  EXPECT_EQ(GameCanvas::panel2, nullptr) << "the second panel is dropped";
}

TEST_F(Canvas, StandardDialogs) {
  GameCanvas::startOKDlg("hello");
  ASSERT_EQ(GameCanvas::currentDialog, GameCanvas::msgdlg);
  EXPECT_EQ(centre()->caption, mResources::OK);
  EXPECT_EQ(centre()->actionListener, canvas.get());
  EXPECT_FALSE(GameCanvas::msgdlg->isWait);

  // Passing false turns the notice into a waiting dialog: the centre command becomes Cancel and
  // isWait is set, but the action is still the plain close.
  GameCanvas::startOKDlg("working", false);
  EXPECT_EQ(centre()->caption, mResources::CANCEL);
  EXPECT_EQ(centreAction(), 8882);
  EXPECT_TRUE(GameCanvas::msgdlg->isWait);

  GameCanvas::startOK("done", 4242, std::any(7));
  EXPECT_EQ(centreAction(), 4242);
  EXPECT_EQ(std::any_cast<int>(centre()->p), 7);
  // msgdlg is one shared object, so startOK has to clear the wait flag left by the dialog before
  // it.
  EXPECT_FALSE(GameCanvas::msgdlg->isWait);

  GameCanvas::startYesNoDlg("sure?", 11, std::any(1), 12, std::any(2));
  const auto& d = *GameCanvas::currentDialog;
  EXPECT_EQ(d.left->caption, mResources::YES);
  EXPECT_EQ(d.left->idAction, 11);
  EXPECT_EQ(d.center->caption, "");
  EXPECT_EQ(d.center->idAction, 11) << "the centre key answers yes";
  EXPECT_EQ(d.right->caption, mResources::NO);
  EXPECT_EQ(d.right->idAction, 12);

  GameCanvas::inputDlg->show("?", nullptr, TField::INPUT_TYPE_ANY);
  GameCanvas::inputDlg->tfInput->setFocusWithKb(true);
  ASSERT_EQ(TField::currentTField, GameCanvas::inputDlg->tfInput.get());
  // A limit set for one question would carry over to the next, since the input dialog is reused;
  // endDlg() is expected to put it back to 500.
  GameCanvas::inputDlg->tfInput->maxTextLenght = 6;
  GameCanvas::endDlg();
  EXPECT_FALSE(GameCanvas::currentDialog);
  EXPECT_EQ(GameCanvas::inputDlg->tfInput->maxTextLenght, 500);
  EXPECT_EQ(TField::currentTField, nullptr) << "the closed dialog's field no longer takes Tab";

  GameCanvas::startWaitDlg();
  EXPECT_TRUE(Char::isLoadingMap);
  // Loading covers the screen and TearDown does not clear the flag, so it is turned off by hand.
  Char::isLoadingMap = false;

  GameCanvas::checkBackButton();
  // The back button asks first: left goes on to the splash screen, right closes the question.
  EXPECT_EQ(GameCanvas::currentDialog->left->idAction, 8885);
  EXPECT_EQ(GameCanvas::currentDialog->right->idAction, 8882);
  GameCanvas::endDlg();
  ChatPopup::currChatPopup = std::make_shared<ChatPopup>();
  GameCanvas::checkBackButton();
  EXPECT_FALSE(GameCanvas::currentDialog) << "not over a chat pop-up";
  ChatPopup::currChatPopup.reset();
}

TEST_F(Canvas, ActionsThatNeedNoServer) {
  struct Case {
    int id;
    std::any arg;
    std::string input;
    std::function<void()> check;
  };
  // Shared checks for the table: okDialog means an alert that just closes, waitDialog a
  // cancellable wait, closed no dialog at all.
  const auto okDialog = [] {
    EXPECT_EQ(GameCanvas::currentDialog, GameCanvas::msgdlg);
    EXPECT_EQ(centreAction(), 8882);
    EXPECT_FALSE(GameCanvas::msgdlg->isWait);
  };
  const auto waitDialog = [] {
    EXPECT_EQ(centre()->caption, mResources::CANCEL);
    EXPECT_TRUE(GameCanvas::msgdlg->isWait);
  };
  const auto closed = [] { EXPECT_FALSE(GameCanvas::currentDialog); };
  // An id appears more than once where the typed text decides the outcome: 8839 answers "12345"
  // with an alert, but takes "123456" and hands it on to the confirming command 888391.
  const Case cases[] = {
      {8882, {}, "", closed},
      {888394, {}, "", closed},
      {888395, {}, "", closed},
      {888396, {}, "", closed},
      {999, {}, "", closed},
      {8884, {}, "",
       [] {
         ASSERT_TRUE(GameCanvas::loginScr);
         EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::loginScr);
         EXPECT_FALSE(GameCanvas::currentDialog);
       }},
      {8885, {}, "",
       [] {
         EXPECT_TRUE(dynamic_cast<SplashScr*>(GameCanvas::currentScreen.get()));
         EXPECT_FALSE(GameCanvas::currentDialog);
       }},
      {88823, {}, "", okDialog},
      {88824, {}, "", okDialog},
      {88827, {}, "", okDialog},
      {88828, {}, "", okDialog},
      {88825, {}, "", waitDialog},
      {88826, {}, "", waitDialog},
      {88836, {}, "",
       [] {
         ASSERT_EQ(GameCanvas::currentDialog, GameCanvas::inputDlg);
         EXPECT_EQ(centreAction(), 888361);
         EXPECT_EQ(centre()->caption, mResources::ACCEPT);
         EXPECT_EQ(GameCanvas::inputDlg->tfInput->inputType, TField::INPUT_TYPE_NUMERIC);
         EXPECT_EQ(GameCanvas::inputDlg->tfInput->maxTextLenght, 6) << "a six-digit code";
       }},
      {88839, {}, "12345", okDialog},
      {88839, {}, "123456",
       [] {
         const auto& d = *GameCanvas::currentDialog;
         EXPECT_EQ(d.left->idAction, 888391);
         EXPECT_EQ(std::any_cast<std::string>(d.left->p), "123456");
         EXPECT_EQ(d.right->idAction, 8882);
       }},
      {888361, {}, "", okDialog},
      {888361, {}, "12ab56", okDialog},  // not a number: the second alert
      {888361, {}, "+-12345", okDialog},  // a sign after the '+' is not a number either
      {88837, {}, "abc", closed},         // not a number: nothing is sent
      {88829, std::any(5), "", [] { EXPECT_EQ(centreAction(), 1); }},  // no name typed: nothing
      {101023, {}, "", [] { EXPECT_EQ(Main::numberQuit, 0); }},
      {424242, {}, "", [] { EXPECT_EQ(centreAction(), 1); }},  // unknown: nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    screen->switchToMe();
    // Any value but 0 would do, so that the action which clears it can be seen to work.
    Main::numberQuit = 3;
    // Opens a dialog with the marker id 1. A row that still finds 1 afterwards shows that the
    // action left the dialog alone, and a closed row shows that it was taken down.
    GameCanvas::startOK("before", 1, {});
    GameCanvas::inputDlg->tfInput->setText(c.input);
    canvas->perform(c.id, c.arg);
    c.check();
  }
}

TEST_F(Canvas, ALinkOpensOnlyAsAWebAddressAndTheDialogClosesEitherWay) {
  testsupport::LogCapture log;
  // Opened first so that its closing can be observed even though the link is refused.
  GameCanvas::startOKDlg("link");
  canvas->perform(8881, std::any(std::string("file:///etc/passwd")));
  EXPECT_TRUE(log.contains("not opening a link that is not http(s)"));
  EXPECT_FALSE(GameCanvas::currentDialog);
}

TEST_F(Canvas, AResumePerformsTheOpenDialogsLeftCommand) {
  Recorder rec;
  GameCanvas::startYesNoDlg("q", std::make_shared<Command>("Y", &rec, 31, std::any{}),
                            std::make_shared<Command>("N", &rec, 32, std::any{}));
  Main::isResume = true;
  // The tick uses up the flag, so the left command runs once: the recorder holds 31 a single time
  // and never 32.
  tick();
  EXPECT_FALSE(Main::isResume);
  EXPECT_EQ(rec.ids, std::vector<int>{31});
}

TEST_F(Canvas, AnErrorEndsTheTickAndIsLogged) {
  testsupport::LogCapture log;
  screen->throwInUpdate = true;
  // Queued before the failing tick. The screen updates before events are handled, so its exception
  // leaves the drop in the queue, and the dialog appears on the next good tick.
  Controller::gI()->onDisconnected(true);
  tick();
  EXPECT_TRUE(log.contains("Loi GameCanvas.update: bad frame"));
  EXPECT_FALSE(GameCanvas::currentDialog) << "the rest of the tick is skipped";
  screen->throwInUpdate = false;
  tick();
  EXPECT_EQ(centreAction(), 8882);
}

// A key tapped between two ticks (pressed and let go within one frame)
// leaves its character to the next tick, which then forgets it; a key held
// over a tick loses its character when let go.
TEST_F(Canvas, ACharacterTappedBetweenTwoTicksLastsOneTick) {
  GameCanvas::keyPressedz('x');
  GameCanvas::keyReleasedz('x');
  // No tick has seen the key yet, so letting go must not erase it; the update below is the one
  // that consumes it.
  EXPECT_EQ(GameCanvas::keyAsciiPress, 'x');
  canvas->update();
  EXPECT_EQ(GameCanvas::keyAsciiPress, 0);

  GameCanvas::keyPressedz('y');
  canvas->update();
  EXPECT_EQ(GameCanvas::keyAsciiPress, 'y') << "held over the tick";
  // This time a tick has already seen the character, so the release itself clears it without
  // waiting for another update.
  GameCanvas::keyReleasedz('y');
  EXPECT_EQ(GameCanvas::keyAsciiPress, 0);
}

TEST_F(Canvas, TheHiddenClientStillTicksItsScreenAndDialogs) {
  Management::tab = TabType::Tab2;
  Controller::gI()->onDisconnected(true);
  // In the first tick the fill screen updates and the drop is handled. In the second it updates
  // once more before the reset shows the server list, and the third goes to the list, hence two
  // updates.
  tick(3);
  EXPECT_EQ(GameCanvas::currentScreen, GameCanvas::serverScreen);
  EXPECT_EQ(centreAction(), 8882);
  EXPECT_EQ(screen->updates, 2) << "until the reset replaced it";
}

TEST_F(Canvas, PaintDrawsTheScreenThenTheOverlaysInOrder) {
  auto& r = engine->renderer();
  const auto paint = [&] {
    r.beginFrame();
    canvas->paint(*canvas->g);
  };
  // Positions are in canvas units and the renderer reads pixels: at zoom 2, (10, 100) is pixel
  // (20, 200).
  const auto at = [&](int x, int y) { return r.readPixel(x * mGraphics::zoomLevel, y * mGraphics::zoomLevel); };
  paint();
  EXPECT_TRUE(testsupport::near(at(10, 100), 0xCC2020, 2)) << std::hex << at(10, 100);
  // A point on the switch button, (262, 19) on the 320-unit-wide canvas; the colour there tells
  // whether the button was drawn over the fill.
  const int bx = GameCanvas::w - 58, by = 19;
  EXPECT_FALSE(testsupport::near(at(bx, by), 0xCC2020, 2)) << "the switch button is drawn over the screen";

  GameCanvas::panel->isShow = true;
  paint();
  EXPECT_TRUE(testsupport::near(at(bx, by), 0xCC2020, 2)) << "no switch button while a panel is open";
  GameCanvas::panel->isShow = false;

  Char::isLoadingMap = true;
  paint();
  EXPECT_TRUE(testsupport::near(at(10, 100), 0x000000, 2)) << "the loading screen covers the screen";
  Char::isLoadingMap = false;
}

TEST_F(Canvas, DustPuffsRiseAndEnd) {
  // The direction picks the slot: 1 uses slot 0 and -1 uses slot 1, so two opposite puffs can run
  // together while a second one in the same direction is turned down.
  EXPECT_TRUE(canvas->startDust(1, 50, 60));
  EXPECT_FALSE(canvas->startDust(1, 0, 0)) << "slot busy";
  EXPECT_TRUE(canvas->startDust(-1, 50, 60));
  // Four updates move the puffs one unit a step: x from 50 to 46 in slot 0 and to 54 in slot 1, y
  // from 60 up to 56.
  for (int i = 0; i < 4; ++i) canvas->updateDust();
  EXPECT_EQ(canvas->dustState[0], 4);
  EXPECT_EQ(canvas->dustX[0], 46);
  EXPECT_EQ(canvas->dustX[1], 54);
  EXPECT_EQ(canvas->dustY[0], 56);
  canvas->updateDust();
  // The fifth update ends the puff; -1 marks the slot as free, so the start below succeeds.
  EXPECT_EQ(canvas->dustState[0], -1);
  EXPECT_TRUE(canvas->startDust(1, 0, 0));
}

TEST(CanvasHelpers, Moneys) {
  // Digits are grouped in threes from the right and joined with dots: 1234567 becomes 1, 234 and
  // 567. The rows with 1000 and 100000 check that a group of zeros keeps its three digits.
  const std::pair<int64_t, const char*> cases[] = {
      {0, "0"}, {999, "999"}, {1000, "1.000"}, {1234567, "1.234.567"}, {-999, "-999"}, {-1000, ""}, {100000, "100.000"},
  };
  for (auto [m, text] : cases) EXPECT_EQ(GameCanvas::getMoneys(m), text) << m;
}

}  // namespace
