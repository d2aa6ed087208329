// NPC dialogues and event effects against the scripted server: an NPC's menu
// and its answer, what an NPC says, the large server message, the dragon and
// the captcha creature.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/net/Cmd.h"
#include "client/text/mResources.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/Command.h"
#include "client/ui/Menu.h"
#include "client/world/MagicTree.h"
#include "client/world/MobCapcha.h"
#include "tests/client/net/MapFixture.h"
#include "tests/support/LogCapture.h"

namespace dispatch {
namespace {

using namespace CLIENT_NS;
using P = testsupport::PayloadWriter;

// Puts each test on a freshly loaded map that holds one NPC, template 10. Popups, menu, effects
// and the key lock are statics that outlive a test, so they are cleared around each one.
class NpcDialogue : public MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    testsupport::MapSpec m = bareMap();
    m.npcs = {{.status = 0, .x = 200, .y = 264, .templateId = 10, .avatar = 70}};
    dispatch(Cmd::MAP_INFO, m.mapInfo(0));
    ASSERT_TRUE(GameScr::findNPCInMap(10));
    // Cleared after the map message, so whatever a test finds here came from its own messages.
    Effect2::vEffect2.removeAllElements();
    GameCanvas::menu.showMenu = false;
  }
  // The base class goes last, once the dialogue statics are cleared.
  void TearDown() override {
    Effect2::vEffect2.removeAllElements();
    GameCanvas::menu.showMenu = false;
    GameCanvas::menu.menuItems.removeAllElements();
    ChatPopup::serverChatPopUp.reset();
    ChatPopup::currChatPopup.reset();
    Char::chatPopup.reset();
    Char::isLockKey = false;
    MapFixture::TearDown();
  }
  // Sends one message and waits for the flush, so the caller can check client state on the next
  // line. A failed ASSERT here leaves only this helper; the test itself runs on.
  void dispatch(int8_t command, const Bytes& payload) {
    send(command, payload);
    ASSERT_TRUE(flush());
  }
  // Joins the bubble's wrapped lines with single spaces, so expectations don't depend on where the
  // text breaks: "What do" and "you want?" give "What do you want?".
  static std::string bubbleText(const std::shared_ptr<ChatPopup>& cp) {
    std::string s;
    for (const auto& line : cp->says) s += (s.empty() ? "" : " ") + line;
    return s;
  }
};

TEST_F(NpcDialogue, AnNpcsMenuAnswersWithTheChoice) {
  // Fields in order: NPC template, text, number of choices, then one caption per choice.
  dispatch(Cmd::OPEN_UI_CONFIRM, P().i16(10).utf("What do you want?").i8(2).utf("Buy").utf("Leave").bytes());
  ASSERT_TRUE(Char::chatPopup);
  EXPECT_EQ(bubbleText(Char::chatPopup), "What do you want?");
  EXPECT_EQ(Char::chatPopup->c, GameScr::findNPCInMap(10));
  ASSERT_TRUE(GameCanvas::menu.showMenu);
  ASSERT_EQ(GameCanvas::menu.menuItems.size(), 2);
  EXPECT_EQ(GameCanvas::menu.menuItems.elementAt(1)->caption, "Leave");

  // Takes out the frames sent so far, so that the count of one below covers the answer alone.
  requests();
  // performAction is called directly, without menu input, so the selected index is set by hand. It
  // comes back as the second field of the answer, after NPC template 10.
  GameCanvas::menu.menuSelectedItem = 1;
  GameCanvas::menu.menuItems.elementAt(1)->performAction();
  std::vector<testsupport::WireFrame> answers;
  ASSERT_TRUE(flush());
  for (const auto& f : requests()) {
    if (f.command == Cmd::OPEN_UI_CONFIRM) answers.push_back(f);
  }
  ASSERT_EQ(answers.size(), 1u);
  testsupport::PayloadReader a(answers[0].payload);
  EXPECT_EQ(a.i16(), 10);
  EXPECT_EQ(a.i8(), 1);
}

TEST_F(NpcDialogue, AnNpcNotOnTheMapSpeaksThroughItsAvatar) {
  // Template 12 is not on the map, so the message ends with an extra avatar id, 555. The popup
  // then speaks for a character built from that avatar and template.
  dispatch(Cmd::OPEN_UI_CONFIRM, P().i16(12).utf("Far away").i8(1).utf("OK").i16(555).bytes());
  ASSERT_TRUE(Char::chatPopup);
  ASSERT_TRUE(Char::chatPopup->c);
  EXPECT_EQ(Char::chatPopup->c->avatar, 555);
  EXPECT_EQ(Char::chatPopup->c->templateId(), 12);
  EXPECT_EQ(GameCanvas::menu.menuItems.size(), 1);

  testsupport::LogCapture log;
  // Lowered by hand, as the first message raised it; otherwise the check below could not tell
  // whether the short message opened a menu.
  GameCanvas::menu.showMenu = false;
  dispatch(Cmd::OPEN_UI_CONFIRM, P().i16(12).utf("Far away").i8(1).utf("OK").bytes());
  EXPECT_TRUE(log.contains("Controller = ")) << "the avatar is missing";
  EXPECT_FALSE(GameCanvas::menu.showMenu);
  // NPC 10 is on the map, so no avatar is needed here; the negative number of choices alone keeps
  // the menu shut.
  dispatch(Cmd::OPEN_UI_CONFIRM, P().i16(10).utf("x").i8(-3).bytes());
  EXPECT_FALSE(GameCanvas::menu.showMenu);
}

TEST_F(NpcDialogue, AnNpcSaysItsText) {
  dispatch(Cmd::OPEN_UI_SAY, P().i16(10).utf("Hello").bytes());
  ASSERT_TRUE(ChatPopup::currChatPopup);
  EXPECT_EQ(bubbleText(ChatPopup::currChatPopup), "Hello");
  EXPECT_TRUE(Char::isLockKey);
  // Both are put back, so the next check sees only what the second message does.
  ChatPopup::currChatPopup.reset();
  Char::isLockKey = false;
  // Unlike a menu, plain speech from an absent NPC has no avatar to fall back on, and no popup
  // appears.
  dispatch(Cmd::OPEN_UI_SAY, P().i16(9).utf("Nobody").bytes());
  EXPECT_FALSE(ChatPopup::currChatPopup) << "no such NPC on the map";
}

TEST_F(NpcDialogue, TheLargeMessageHasALinkOrACloseButton) {
  // The byte after the text picks the button: 0 gives a close button with action 1001, 1 adds a
  // caption and a link and gives action 1000.
  dispatch(Cmd::BIG_MESSAGE, P().i16(40).utf("News").i8(0).bytes());
  auto cp = ChatPopup::serverChatPopUp;
  ASSERT_TRUE(cp);
  EXPECT_EQ(bubbleText(cp), "News");
  ASSERT_TRUE(cp->cmdMsg1);
  EXPECT_EQ(cp->cmdMsg1->caption, mResources::CLOSE);
  EXPECT_EQ(cp->cmdMsg1->idAction, 1001);

  dispatch(Cmd::BIG_MESSAGE, P().i16(40).utf("Event").i8(1).utf("Open").utf("https://example.org/e").bytes());
  cp = ChatPopup::serverChatPopUp;
  ASSERT_TRUE(cp && cp->cmdMsg1);
  EXPECT_EQ(cp->cmdMsg1->caption, "Open");
  EXPECT_EQ(cp->cmdMsg1->idAction, 1000);
  // The link travels in p as a std::string; any_cast throws if any other type, even a const char*,
  // is stored there.
  EXPECT_EQ(std::any_cast<std::string>(cp->cmdMsg1->p), "https://example.org/e");
}

TEST_F(NpcDialogue, TheDragonComesAndLeaves) {
  GameCanvas::panel = std::make_shared<Panel>();
  GameCanvas::panel->isShow = true;
  // Matches the caller id 42 in the message, which is what makes isMeCallRongThan true.
  me().charID = 42;
  // After the leading 0 (the dragon comes) follow map, background, zone, caller id and name, x, y
  // and the isRongSylva flag.
  dispatch(Cmd::CALL_DRAGON, P().i8(0).i16(0).i16(3).i8(200).i32(42).utf("Goku").i16(300).i16(250).i8(1).bytes());
  GameScr& scr = GameScr::gI();
  EXPECT_TRUE(scr.isRongThanXuatHien);
  EXPECT_EQ(scr.mapRID, 0);
  // The byte 200 would be -56 if read as signed, so the zone has to be read as unsigned.
  EXPECT_EQ(scr.zoneRID, 200);
  EXPECT_EQ(scr.bgRID, 3);
  EXPECT_EQ(scr.xR, 300);
  EXPECT_EQ(scr.yR, 250);
  EXPECT_TRUE(scr.isRongSylva);
  EXPECT_TRUE(scr.isMeCallRongThan);
  EXPECT_TRUE(GameCanvas::panel->isClose) << "the panel slides out";
  EXPECT_FALSE(scr.isRongThanHere()) << "called in zone 200";
  // A leading 1 sends the dragon away and needs no more fields; the map id falls back to -1.
  dispatch(Cmd::CALL_DRAGON, P().i8(1).bytes());
  EXPECT_FALSE(scr.isRongThanXuatHien);
  EXPECT_EQ(scr.mapRID, -1);
}

TEST_F(NpcDialogue, TheCaptchaCreature) {
  GameScr& scr = GameScr::gI();
  dispatch(Cmd::MOB_CAPCHA, P().i8(0).i8(0).bytes());  // cut inside the picture's length
  EXPECT_FALSE(scr.mobCapcha);
  // A picture length of 3, its three bytes, then the text. The creature appears even though the
  // picture does not decode.
  dispatch(Cmd::MOB_CAPCHA, P().i8(0).i16(3).i8(1).i8(2).i8(3).utf("abc").bytes());
  ASSERT_TRUE(scr.mobCapcha);
  EXPECT_EQ(scr.strCapcha, "abc");
  EXPECT_FALSE(GameScr::imgCapcha) << "bytes that are no picture";
  dispatch(Cmd::MOB_CAPCHA, P().i8(1).bytes());
  EXPECT_TRUE(MobCapcha::isAttack);
  dispatch(Cmd::MOB_CAPCHA, P().i8(2).bytes());
  EXPECT_TRUE(MobCapcha::explode);

  testsupport::LogCapture log;
  // Removed first, so the last check shows that a failed message creates no creature: 500 picture
  // bytes are announced and one is there.
  scr.mobCapcha.reset();
  dispatch(Cmd::MOB_CAPCHA, P().i8(0).i16(500).i8(1).bytes());
  EXPECT_TRUE(log.contains("Controller = ")) << log.all();
  EXPECT_FALSE(scr.mobCapcha);
  // TearDown does not touch these two statics, so the test lowers them itself.
  MobCapcha::isAttack = MobCapcha::explode = false;
}

TEST_F(NpcDialogue, TheMagicBeanTree) {
  testsupport::MapSpec m = bareMap();
  m.npcs = {{.x = 300, .y = 264, .templateId = 4}};
  dispatch(Cmd::MAP_INFO, m.mapInfo(0));
  // Loading a map with an NPC of template 4 sets up the tree. This pointer is kept to prove that
  // later messages change the same object.
  const auto tree = std::dynamic_pointer_cast<MagicTree>(GameScr::gI().magicTree);
  ASSERT_TRUE(tree);
  // The count 2 before the positions is followed by x, y pairs, (10, -5) and (20, -8), which end
  // up split into one list of x and one of y.
  dispatch(Cmd::MAGIC_TREE, P().i8(0).i16(3).utf("Bean tree").i16(310).i16(260).i8(5).i16(4).i16(7).utf("Ripe")
                               .i32(600).i8(2).i8(10).i8(-5).i8(20).i8(-8).boolean(true).bytes());
  EXPECT_EQ(GameScr::gI().magicTree, tree) << "the map's tree is kept";
  EXPECT_EQ(GameScr::vNpc.size(), 1);
  EXPECT_EQ(tree->name, "Bean tree");
  EXPECT_EQ(tree->cx, 310);
  EXPECT_EQ(tree->level, 5);
  EXPECT_EQ(tree->currPeas, 4);
  EXPECT_EQ(tree->maxPeas, 7);
  EXPECT_EQ(tree->strInfo, "Ripe");
  EXPECT_EQ(tree->seconds, 600);
  EXPECT_EQ(tree->peaPostionX, (std::vector<int>{10, 20}));
  EXPECT_EQ(tree->peaPostionY, (std::vector<int>{-5, -8}));
  EXPECT_TRUE(tree->isUpdate);

  // A leading 2 updates just the pea count and the seconds.
  dispatch(Cmd::MAGIC_TREE, P().i8(2).i16(1).i32(30).bytes());
  EXPECT_EQ(tree->currPeas, 1);
  EXPECT_EQ(tree->seconds, 30);

  // A leading 1 brings menu captions with no count before them: two strings make two entries.
  dispatch(Cmd::MAGIC_TREE, P().i8(1).utf("Pick").utf("Upgrade").bytes());
  ASSERT_TRUE(GameCanvas::menu.showMenu);
  ASSERT_EQ(GameCanvas::menu.menuItems.size(), 2);
  requests();
  GameCanvas::menu.menuSelectedItem = 1;
  GameCanvas::menu.menuItems.elementAt(1)->performAction();
  ASSERT_TRUE(flush());
  std::vector<Bytes> sent;
  for (const auto& f : requests()) {
    if (f.command == Cmd::MAGIC_TREE) sent.push_back(f.payload);
  }
  // The answer is a single byte, the chosen index.
  EXPECT_EQ(sent, (std::vector<Bytes>{{1}}));
}

TEST_F(NpcDialogue, AMapWithoutATreeGetsOne) {
  // A short update has no tree to change here and does not create one; the full message below
  // does, and registers it among the map's NPCs.
  dispatch(Cmd::MAGIC_TREE, P().i8(2).i16(1).i32(30).bytes());
  EXPECT_FALSE(GameScr::gI().magicTree);
  dispatch(Cmd::MAGIC_TREE, P().i8(0).i16(3).utf("Bean tree").i16(310).i16(260).i8(1).i16(0).i16(5).utf("")
                               .i32(0).i8(0).boolean(false).bytes());
  const auto tree = std::dynamic_pointer_cast<MagicTree>(GameScr::gI().magicTree);
  ASSERT_TRUE(tree);
  EXPECT_EQ(GameScr::findNPCInMap(MagicTree::kTemplateId), tree);
  testsupport::LogCapture log;
  // 100 pea positions are announced and none follow, so reading runs off the end and is logged.
  dispatch(Cmd::MAGIC_TREE, P().i8(0).i16(3).utf("Bean tree").i16(310).i16(260).i8(1).i16(0).i16(5).utf("")
                               .i32(0).i8(100).bytes());
  EXPECT_TRUE(log.contains("Controller = ")) << log.all();
}

}  // namespace
}  // namespace dispatch
