// What the game screen sends: chat lines, beans, skill choices and moves
// (against the scripted test server).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "client/net/Cmd.h"
#include "client/net/Service.h"
#include "client/net/Session_ME.h"
#include "client/text/mResources.h"
#include "client/ui/Info.h"
#include "client/world/Item.h"
#include "client/core/Main.h"
#include "client/world/Skill.h"
#include "tests/client/support/Flush.h"
#include "tests/client/support/Pointer.h"
#include "tests/client/world/GameScrFixture.h"
#include "tests/support/FakeClock.h"
#include "tests/support/TestServer.h"

namespace world {
namespace {

using testsupport::PayloadReader;
using testsupport::TestServer;

// Runs each test over a real local connection: Session_ME talks to a TestServer, and a request
// counts as sent only when its frame has reached the server side. The screen and session are
// singletons, so SetUp and TearDown both clear what another test could have left.
class GameScrRequests : public GameScrFixture {
 protected:
  void SetUp() override {
    GameScrFixture::SetUp();
    // Session_ME outlives the test, so an old connection and its queued messages go before the new
    // connect; a leftover frame would otherwise be counted here.
    Session_ME::gI().close();
    Session_ME::gI().clearSendingMessage();
    Session_ME::gI().setHandler(Controller::gI());
    Session_ME::gI().connect("127.0.0.1", server.port());
    client = &server.client(0);
    // The key is sent only once the client's first bytes are in, so the server side speaks second.
    // A failed wait ends SetUp here and the test body does not run.
    ASSERT_TRUE(client->waitForBytes(3));
    client->sendKey({.rawKey = {0x21, 0x43, 0x65}});
  }
  void TearDown() override {
    Session_ME::gI().close();
    Session_ME::gI().clearSendingMessage();
    // Comes after the close, so that events the close itself may raise do not reach the next test
    // either.
    Controller::clearConnectionEvents();
    GameScrFixture::TearDown();
  }

  // Every request made so far has arrived.
  bool flush() { return testsupport::flush(*client); }

  static std::shared_ptr<Item> bean() {
    // The template id 595 is what the eaten bean is recognised by on the wire: 595 = 2 * 256 + 83,
    // the bytes 0x02 0x53.
    auto t = std::make_shared<ItemTemplate>(static_cast<int16_t>(595), static_cast<int8_t>(Item::TYPE_DAUTHAN), 0,
                                            "Đậu thần", "", 0, 0, 32101, -1, false);
    auto it = std::make_shared<Item>();
    it->template_ = t;
    it->quantity = 3;
    return it;
  }

  // A member, so it exists before SetUp asks for its port.
  TestServer server;
  // Points into the server, which owns it; null until SetUp has connected.
  TestServer::Client* client = nullptr;
};

TEST_F(GameScrRequests, ChatLinesGoOutAsMapOrPrivateChat) {
  mResources::loadLanguague(mResources::ENGLISH);
  Char& m = me(100, 100);
  // The own id, against which the private-chat target is compared: the case with writer 42 is a
  // line to oneself.
  m.charID = 42;
  GameScr& scr = GameScr::gI();
  struct Case {
    const char* name;
    std::string text, to;
    int writer;       // the last private writer (info2)
    bool modTakesIt;  // the mod's chat hook handles the line
    int8_t sent;      // 0: nothing
  };
  // The title the line was opened with decides the kind of chat, and a private line goes to
  // info2's last writer, not to a name in the text. chat_player is read while this table is built,
  // so the language has to be loaded above.
  const Case cases[] = {
      {"a map line", "hello all", "", 0, false, Cmd::CHAT_MAP},
      {"an empty line", "", "", 0, false, 0},
      {"a private line", "hi you", mResources::chat_player, 77, false, Cmd::CHAT_PLAYER},
      {"a private line to oneself", "hi me", mResources::chat_player, 42, false, 0},
      {"a mod command", "m 5", "", 0, true, 0},
      {"a private mod command", "k 1", mResources::chat_player, 77, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one connection, so each compares against the counts from before its own
    // line.
    const size_t map = client->count(Cmd::CHAT_MAP), priv = client->count(Cmd::CHAT_PLAYER);
    hooks.clear();
    watchHooks(c.modTakesIt);
    GameScr::info2->playerID = c.writer;
    // Opens the line first, so that isShow afterwards tells whether onChatFromMe closed it.
    ChatTextField::gI().startChat(&scr, c.to);
    scr.onChatFromMe(c.text, c.to);
    EXPECT_TRUE(raised("OnSendChat"));
    EXPECT_EQ(ChatTextField::gI().isShow, c.modTakesIt) << "the line closes unless the mod took it";
    // That nothing was sent can only be judged once everything queued has arrived.
    ASSERT_TRUE(flush());
    EXPECT_EQ(client->count(Cmd::CHAT_MAP) - map, c.sent == Cmd::CHAT_MAP ? 1u : 0u);
    EXPECT_EQ(client->count(Cmd::CHAT_PLAYER) - priv, c.sent == Cmd::CHAT_PLAYER ? 1u : 0u);
    // Closes the line in the cases where the mod took the text and left it open.
    ChatTextField::gI().close();
  }
  const auto frames = client->frames();
  // One case alone sends each command, so the first frame found belongs to it. A private chat
  // carries the target's id before the text.
  const auto chat = std::find_if(frames.begin(), frames.end(), [](const auto& f) { return f.command == Cmd::CHAT_MAP; });
  ASSERT_NE(chat, frames.end());
  EXPECT_EQ(PayloadReader(chat->payload).utf(), "hello all");
  const auto priv =
      std::find_if(frames.begin(), frames.end(), [](const auto& f) { return f.command == Cmd::CHAT_PLAYER; });
  ASSERT_NE(priv, frames.end());
  PayloadReader r(priv->payload);
  EXPECT_EQ(r.i32(), 77);
  EXPECT_EQ(r.utf(), "hi you");
}

TEST_F(GameScrRequests, BeansAreEatenAtMostOnceEveryTenSeconds) {
  mResources::loadLanguague(mResources::ENGLISH);
  testsupport::FakeClock clock;
  Char& m = me(100, 100);
  // The empty first slot puts the bean at index 1, so doUseHP has to search past a null entry.
  m.arrItemBag = {nullptr, bean()};
  GameScr& scr = GameScr::gI();
  struct Step {
    int64_t after;  // ms since the previous step
    bool eats;
  };
  // The attempts fall at 0, 5,000, 9,999, 10,000 and 20,000 ms. The one at exactly 10,000
  // succeeds, which also shows that the two refused attempts did not restart the wait.
  const Step steps[] = {{0, true}, {5'000, false}, {4'999, false}, {1, true}, {10'000, true}};
  for (size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(i);
    clock.advance(steps[i].after);
    const size_t before = client->count(Cmd::USE_ITEM);
    scr.doUseHP();
    ASSERT_TRUE(flush());
    EXPECT_EQ(client->count(Cmd::USE_ITEM) - before, steps[i].eats ? 1u : 0u);
  }
  const auto use = client->waitForFrame(Cmd::USE_ITEM);
  ASSERT_TRUE(use);
  // 0xFF stands where a bag index would go (-1 as a byte), and the template id follows, high byte
  // first.
  EXPECT_EQ(use->payload, (testsupport::Bytes{0, 1, 0xFF, 0x02, 0x53})) << "use, from the bag, by template 595";

  // Stoned, blinded or held: nothing, whatever the time.
  clock.advance(20'000);
  // Pointers to members let one loop set each flag in turn. The 20 seconds added above rule out
  // the waiting time as the reason for the refusal.
  for (auto lock : {&Char::stone, &Char::blindEff}) {
    m.*lock = true;
    const size_t before = client->count(Cmd::USE_ITEM);
    scr.doUseHP();
    ASSERT_TRUE(flush());
    EXPECT_EQ(client->count(Cmd::USE_ITEM), before);
    m.*lock = false;
  }

  // Without a bean the information line says so.
  m.arrItemBag = {nullptr};
  // The last bean was eaten 20 seconds ago and both locks are off again, so the empty bag alone
  // decides here.
  scr.doUseHP();
  ASSERT_TRUE(GameScr::info1->info);
  EXPECT_EQ(GameScr::info1->info->infoWaitToShow.size(), 1);
  EXPECT_EQ(GameScr::info1->info->infoWaitToShow.firstElement()->s, mResources::HP_EMPTY);
}

TEST_F(GameScrRequests, KeysChooseSkillsMoveAndOpenTheChatLine) {
  flatMap(40, 12, 10);
  Char& m = me(200, groundY(10));
  const auto attack = skill(1, 0, 40, 20);
  // Slot 0 stays empty, so picking the skill shows that key 2 maps to index 1.
  GameScr::keySkill = {nullptr, attack};
  GameScr& scr = GameScr::gI();
  GameScr::loadCamera(false, -1, -1);
  scr.switchToMe();

  // Key 2 is the second key slot: the choice goes to the server.
  GameCanvas::keyPressedz('2');
  scr.updateKey();
  EXPECT_EQ(m.myskill, attack);
  // waitForFrame is enough where a frame is expected; flush is needed in tests that prove one
  // absent.
  const auto select = client->waitForFrame(Cmd::SELECT_SKILL);
  ASSERT_TRUE(select);
  GameCanvas::keyReleasedz('2');

  // Holding right runs; the move is reported.
  GameCanvas::keyPressedz(-4);
  // updateKey only sets the state and the speed. The position changes in update, so the move can
  // be reported only after that.
  scr.updateKey();
  EXPECT_EQ(m.statusMe, Char::A_RUN);
  EXPECT_GT(m.cvx, 0);
  scr.update();
  EXPECT_GT(m.cx, 200);
  EXPECT_TRUE(client->waitForFrame(Cmd::PLAYER_MOVE));
  GameCanvas::keyReleasedz(-4);
  // Letting go takes the same two steps: updateKey sees the key is up, and update brings the
  // character to a stand.
  scr.updateKey();
  scr.update();
  EXPECT_EQ(m.statusMe, Char::A_STAND);

  // Up jumps.
  GameCanvas::keyPressedz(-1);
  scr.updateKey();
  EXPECT_EQ(m.statusMe, Char::A_JUMP);
  GameCanvas::keyReleasedz(-1);
  // Runs until the character lands, with a limit of 40 ticks so that a jump that never ends fails
  // the check below instead of hanging.
  for (int i = 0; i < 40 && m.statusMe != Char::A_STAND; ++i) scr.update();
  EXPECT_EQ(m.statusMe, Char::A_STAND);

  // A letter that drives nothing opens the chat line with it.
  GameCanvas::keyPressedz('h');
  scr.updateKey();
  EXPECT_TRUE(ChatTextField::gI().isShow);
  EXPECT_EQ(ChatTextField::gI().parentScreen, &scr);
}

TEST_F(GameScrRequests, TheTouchSlotsEditorPutsTheSkillInTheTappedSlotAndSendsTheBar) {
  flatMap(40, 12, 10);
  Char& m = me(200, groundY(10));
  // The touch flags are set before loadCamera, and the assert below makes sure the touch layout is
  // really in use.
  Main::isPC = false;
  GameCanvas::isTouchControl = true;
  GameScr::loadCamera(false, -1, -1);
  ASSERT_TRUE(GameScr::isUseTouch);
  const auto first = skill(1, 0), second = skill(1, 5);
  // Added in reverse, so the expected bar shows that loadSkillShortcut sorts and does not just
  // copy vSkill.
  m.vSkill.addElement(second);
  m.vSkill.addElement(first);
  GameScr::loadSkillShortcut();
  ASSERT_EQ(GameScr::onScreenSkill, (std::vector<std::shared_ptr<Skill>>{first, second, nullptr, nullptr, nullptr}))
      << "a phone's five touch slots, in template order";
  GameScr& scr = GameScr::gI();
  // The centre of touch slot i, in the bar's first column.
  const auto tapSlot = [&](int i) {
    const auto slot = GameScr::skillSlot(i);
    ASSERT_EQ(slot.x, GameScr::skillSlot(0).x) << "a column of five";
    const int x = slot.x + slot.w / 2, y = slot.y + slot.h / 2;
    pointer::press(x, y);
    scr.updateKey();
    pointer::release(x, y);
    scr.updateKey();
    pointer::reset();
  };

  // Only marks the skill as waiting in skillToPlace; the next tap decides where it goes.
  scr.doSetOnScreenSkill(second->tmpl());
  tapSlot(3);
  EXPECT_FALSE(scr.skillToPlace);
  // The skill is moved, not copied: slot 1, where it was, becomes empty.
  EXPECT_EQ(GameScr::onScreenSkill, (std::vector<std::shared_ptr<Skill>>{first, nullptr, nullptr, second, nullptr}));
  const auto bar = client->waitForFrame(Cmd::CHANGE_ONSKILL);
  ASSERT_TRUE(bar);
  // One byte per slot with the skill's template id. An empty slot is -1, sent as 0xFF, so {first,
  // -, -, second, -} becomes 0, FF, FF, 5, FF.
  EXPECT_EQ(bar->payload, (testsupport::Bytes{0, 0xFF, 0xFF, 5, 0xFF}));
  EXPECT_NE(m.myskill, second) << "placing is no choice";

  // A tap elsewhere gives up; the slot's tap then chooses as before.
  scr.doSetOnScreenSkill(first->tmpl());
  ASSERT_TRUE(scr.skillToPlace);
  // The canvas centre lies outside the slots, so this tap drops the waiting skill without placing
  // it.
  pointer::press(GameCanvas::hw, GameCanvas::hh);
  scr.updateKey();
  pointer::release(GameCanvas::hw, GameCanvas::hh);
  scr.updateKey();
  pointer::reset();
  EXPECT_FALSE(scr.skillToPlace);
  tapSlot(3);
  EXPECT_EQ(m.myskill, second);
  EXPECT_EQ(GameScr::onScreenSkill[0], first);
  ASSERT_TRUE(flush());
  // One frame in the whole test: neither the abandoned placement nor the choice by tap sends the
  // bar again.
  EXPECT_EQ(client->count(Cmd::CHANGE_ONSKILL), 1u);
}

}  // namespace
}  // namespace world
