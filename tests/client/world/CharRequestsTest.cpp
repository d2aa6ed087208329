// What the own character sends by itself: the map change when it walks into
// an exit, and the attack at the end of a skill animation (against the
// scripted test server).
#include <gtest/gtest.h>

#include <string>

#include "client/net/Cmd.h"
#include "client/net/Controller.h"
#include "client/net/Session_ME.h"
#include "client/ui/mGraphics.h"
#include "client/world/Waypoint.h"
#include "tests/client/support/Flush.h"
#include "tests/client/world/ObjectsFixture.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/TestServer.h"

namespace world {
namespace {

using testsupport::PayloadReader;
using testsupport::TestServer;

// Connects the game's session to a test server on the local machine, lets the own character walk,
// fight or paint, and checks the frames that arrive. SetUp must finish the key exchange before a
// test runs, and TearDown closes the session while the server member still exists. Counting frames
// calls for flush first, since sending is asynchronous.
class CharRequests : public ObjectsFixture {
 protected:
  void SetUp() override {
    ObjectsFixture::SetUp();
    // The session is a singleton, so a connection or queued messages from an earlier test have to
    // go before the new connect.
    Session_ME::gI().close();
    Session_ME::gI().clearSendingMessage();
    Session_ME::gI().setHandler(Controller::gI());
    Controller::isStopReadMessage = false;
    Session_ME::gI().connect("127.0.0.1", server.port());
    client = &server.client(0);
    // The key is sent as an answer, once the client's first bytes are in.
    ASSERT_TRUE(client->waitForBytes(3));
    client->sendKey({.rawKey = {0x21, 0x43, 0x65}});
  }
  void TearDown() override {
    Session_ME::gI().close();
    Session_ME::gI().clearSendingMessage();
    Controller::clearConnectionEvents();
    ObjectsFixture::TearDown();
  }
  // Every request made so far has arrived.
  bool flush() { return testsupport::flush(*client); }
  // Advances the global tick along with the character, because parts of its update depend on the
  // tick number.
  static void tick(Char& c, int n) {
    for (int i = 0; i < n; ++i) {
      ++GameCanvas::gameTick;
      c.update();
    }
  }

  TestServer server;
  TestServer::Client* client = nullptr;
};

TEST_F(CharRequests, WalkingIntoAnExitAsksForTheNextMapOnce) {
  flatMap(20, 10, 8);
  // The exit covers x 0 to 40 and y 150 to 200, so x 60 is outside and x 30 inside.
  auto exit = std::make_shared<Waypoint>(0, 150, 40, 200, false, false, "");
  TileMap::vGo.addElement(exit);
  Char& m = me(60, groundY(8));
  // Position and last sent position start equal, so there is no earlier movement left to report.
  m.cxSend = 60;
  m.cySend = groundY(8);
  GameCanvas::keyHold[CanvasKey::PAD_LEFT] = true;
  tick(m, 2);
  EXPECT_FALSE(Char::ischangingMap) << "not in the exit yet";

  m.cx = 30;
  // Five ticks inside the exit, yet one request: ischangingMap holds back the others.
  tick(m, 5);
  EXPECT_TRUE(Char::ischangingMap);
  EXPECT_FALSE(GameCanvas::keyHold[CanvasKey::PAD_LEFT]) << "held keys are cleared";
  const auto move = client->waitForFrame(Cmd::PLAYER_MOVE);
  ASSERT_TRUE(move);
  ASSERT_TRUE(flush());
  EXPECT_EQ(client->count(Cmd::CHANGE_MAP), 1u);
  EXPECT_EQ(client->count(Cmd::MAP_OFFLINE), 0u);
  EXPECT_EQ(m.cxSend, 30);

  // A training map leads home instead.
  Char::ischangingMap = false;
  // The character still stands in the exit with the flag lowered, so a single tick asks again. The
  // total of CHANGE_MAP stays at 1 because this map uses the other command.
  TileMap::mapID = 40;
  tick(m, 1);
  ASSERT_TRUE(flush());
  EXPECT_EQ(client->count(Cmd::MAP_OFFLINE), 1u);
  EXPECT_EQ(client->count(Cmd::CHANGE_MAP), 1u);

  // Teleporting characters never leave by an exit.
  Char::ischangingMap = false;
  // Flag and position would allow a third request; teleporting is what prevents it.
  m.isTeleport = true;
  tick(m, 3);
  EXPECT_FALSE(Char::ischangingMap);
}

TEST_F(CharRequests, TheEndOfASkillAnimationSendsTheAttackOnTheFocus) {
  auto sp = std::make_shared<SkillPaint>();
  // Two animation steps, so the three ticks below run past the end, where the attack is sent.
  sp->skillStand.resize(2);
  Char& m = me(100, 100);
  m.charID = 1;
  const auto mob = addMob(130, 100);
  addMob(400, 100);
  const auto target = addMob(130, 100);
  // Ids follow the order of creation. The first mob stands on the same spot, so the 2 in the
  // payload shows that the focused mob is named by id and not found by position.
  ASSERT_EQ(target->mobId, 2);
  m.mobFocus = target;
  m.setSkillPaint(sp, 0);
  tick(m, 3);
  const auto attack = client->waitForFrame(Cmd::PLAYER_ATTACK_NPC);
  ASSERT_TRUE(attack);
  EXPECT_EQ(attack->payload, (testsupport::Bytes{2}));

  const auto enemy = addChar(77, 120, 100);
  enemy->cTypePk = Char::PK_TUDO;
  // The mob focus has to go, or the next attack could still be meant for it.
  m.mobFocus.reset();
  m.charFocus = enemy;
  m.setSkillPaint(sp, 0);
  tick(m, 3);
  const auto pk = client->waitForFrame(Cmd::PLAYER_ATTACK_PLAYER);
  ASSERT_TRUE(pk);
  PayloadReader r(pk->payload);
  EXPECT_EQ(r.i32(), 77);

  // A player it may not attack is not attacked.
  enemy->cTypePk = Char::PK_NORMAL;
  m.setSkillPaint(sp, 0);
  tick(m, 3);
  // The animation ran to its end without an attack; the counts below confirm that nothing reached
  // the server.
  EXPECT_FALSE(m.hasSendAttack);
  ASSERT_TRUE(flush());
  EXPECT_EQ(client->count(Cmd::PLAYER_ATTACK_PLAYER), 1u);
  EXPECT_EQ(client->count(Cmd::PLAYER_ATTACK_NPC), 1u);
  (void)mob;
}

TEST_F(CharRequests, AMissingNamedPictureIsAskedForOncePerRun) {
  // Painting needs an engine, and the variable keeps it alive until the test ends.
  const auto engine = testsupport::makeHeadlessEngine(320, 240);
  // The record of names already asked for is static; a name left from another test would suppress
  // the request.
  Char::askedImgByName.clear();
  Char::isPaintAura = true;
  Char& m = me(60, 100);
  m.idAuraEff = 12;
  mGraphics g;
  for (int i = 0; i < 4; ++i) m.paint(g);
  const auto pk = client->waitForFrame(Cmd::GET_IMG_BY_NAME);
  ASSERT_TRUE(pk);
  PayloadReader r(pk->payload);
  const std::string first = r.utf();
  // Either picture may be asked for first, so both names are accepted.
  EXPECT_TRUE(first == "aura_12_0" || first == "aura_12_1") << first;
  ASSERT_TRUE(flush());
  EXPECT_EQ(client->count(Cmd::GET_IMG_BY_NAME), 2u) << "behind and in front, each once";
  Char::isPaintAura = false;
  Char::askedImgByName.clear();
}

TEST_F(CharRequests, ANamedPictureStillMissingIsAskedForAgainAfterTheNextLogin) {
  const auto engine = testsupport::makeHeadlessEngine(320, 240);
  Char::askedImgByName.clear();
  Char::isPaintAura = true;
  // Fetches the character anew on each call, since clearMyChar is called between the two uses and
  // an old reference must not be kept.
  const auto paintWithAura = [] {
    Char& m = me(60, 100);
    m.idAuraEff = 12;
    mGraphics g;
    for (int i = 0; i < 3; ++i) m.paint(g);
  };
  paintWithAura();
  ASSERT_TRUE(flush());
  // Fatal, because the later total of 4 makes sense only when the first round asked for exactly 2.
  ASSERT_EQ(client->count(Cmd::GET_IMG_BY_NAME), 2u);

  // The answer never came; the game is left and entered again.
  Char::clearMyChar();
  paintWithAura();
  ASSERT_TRUE(flush());
  // Two from before and two new ones: clearing the own character also forgets which names were
  // asked for, while repeated painting within a round still adds none.
  EXPECT_EQ(client->count(Cmd::GET_IMG_BY_NAME), 4u);
  Char::isPaintAura = false;
  Char::askedImgByName.clear();
}

}  // namespace
}  // namespace world
