// The clan widgets and the social pages: the clan message list, the member
// row commands by role, the clan and private chat prompts, the emblem
// chooser, the private message log, the enemies' revenge, and the clan
// messages from the wire.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/core/Rms.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/ClanImage.h"
#include "client/ui/ClanMessage.h"
#include "client/ui/Info.h"
#include "client/ui/InfoItem.h"
#include "client/ui/InfoMe.h"
#include "client/ui/TField.h"
#include "client/ui/TabClanIcon.h"
#include "client/world/Clan.h"
#include "client/world/Member.h"
#include "tests/client/ui/panel/PanelFixture.h"
#include "tests/support/LogCapture.h"

namespace paneltest {
namespace {

// The message list, the emblem list, the asked-for image ids and the info line are static, so they
// outlive each test. TearDown empties them before the base fixture takes its own state down. A
// test that adds to another static of the clan widgets has to clear it here too.
class PanelClan : public PanelFixture {
 protected:
  void TearDown() override {
    ClanMessage::vMessage.removeAllElements();
    ClanImage::vClanImage.removeAllElements();
    ClanImage::idImages.clear();
    GameScr::isNewClanMessage = false;
    GameScr::info1.reset();
    PanelFixture::TearDown();
  }
};
using Entries = std::vector<std::pair<std::string, int>>;

// The defaults give a plain chat message, so most callers pass only an id. The two counts matter
// for bean requests: 3 and 5 read as 3 of 5 received.
std::shared_ptr<ClanMessage> msg(int id, int type = ClanMessage::TYPE_CHAT, int recieve = 0, int maxCap = 0) {
  auto m = std::make_shared<ClanMessage>();
  m->id = id;
  m->type = type;
  m->recieve = recieve;
  m->maxCap = maxCap;
  return m;
}

// Reads from row 0 down, so front() is the top of the list and back() the bottom.
std::vector<int> ids() {
  std::vector<int> out;
  for (const auto& m : ClanMessage::vMessage) out.push_back(m->id);
  return out;
}

// A member record as the server writes it.
void member(P& w, int id, const std::string& name, int role) {
  // The record is positional, with no field names or lengths around it. A field added, dropped or
  // written in another width shifts whatever follows, including the next member in the same
  // message.
  w.i32(id).i16(1).i16(2).i16(3).i16(4).utf(name).i8(role).utf("1000").i32(5).i32(6).i32(7).i32(0);
}

// CLAN_INFO of clan 77 with these members (id, role) and one chat message.
Bytes clanInfo(const std::vector<std::pair<int, int>>& members, int ownRole) {
  P w;
  // The member count goes out twice, here and just before the records, both taken from the same
  // vector. ownRole is a separate byte from the role in the own member record, so a caller passes
  // the same role in both places to describe a consistent clan.
  w.i32(77).utf("Dragons").utf("Fly high").i8(3).utf("5000").utf("Boss").i8(static_cast<int>(members.size())).i8(10).i8(ownRole);
  w.i32(100).i8(2).i8(static_cast<int>(members.size()));
  // Names follow from ids: id 5 becomes "M5".
  for (const auto& [id, role] : members) member(w, id, "M" + std::to_string(id), role);
  // The message is fixed as number 900 by M2, whether or not the caller listed a member 2. Tests
  // that count messages can rely on exactly one.
  w.i8(1).i8(ClanMessage::TYPE_CHAT).i32(900).i32(2).utf("M2").i8(1).i32(0).utf("hello all").i8(0);
  return w.bytes();
}

// These tests call the list directly and need no panel. The list is shared by the whole process,
// so it is emptied on both sides of each test.
class ClanList : public ::testing::Test {
 protected:
  void SetUp() override { ClanMessage::vMessage.removeAllElements(); }
  void TearDown() override { ClanMessage::vMessage.removeAllElements(); }
};

TEST_F(ClanList, AMessageOfAListedIdReplacesItsRowInPlaceOrAtTheTop) {
  struct Case {
    bool upToTop;
    std::vector<int> order;
  };
  // Starting from 1, 2, 3, a second message 2 leaves the order alone without upToTop, and gives 2,
  // 1, 3 with it. In the first case the ids look the same whether or not the row was replaced,
  // which is why the object itself is looked up as well.
  for (const Case& c : {Case{false, {1, 2, 3}}, Case{true, {2, 1, 3}}}) {
    SCOPED_TRACE(c.upToTop);
    ClanMessage::vMessage.removeAllElements();
    // Index -1 appends, so the ids end up in the order they were added.
    for (int id : {1, 2, 3}) ClanMessage::addMessage(msg(id), -1, false);
    const auto newer = msg(2);
    ClanMessage::addMessage(newer, -1, c.upToTop);
    EXPECT_EQ(ids(), c.order);
    EXPECT_TRUE(ClanMessage::vMessage.contains(newer)) << "the newer message is the row";
  }
}

TEST_F(ClanList, ANewIdGoesToTheEndOrTheTopAndTheTwentyFirstDropsTheBottom) {
  // Index 0 inserts at the top, so after the loop the list runs from 20 down to 1, the reverse of
  // the order of adding. Message 21 then pushes out id 1, and 2 becomes the bottom row.
  for (int id = 1; id <= 20; ++id) ClanMessage::addMessage(msg(id), 0, false);
  ASSERT_EQ(ClanMessage::vMessage.size(), 20);
  EXPECT_EQ(ids().front(), 20);
  ClanMessage::addMessage(msg(21), 0, false);
  EXPECT_EQ(ClanMessage::vMessage.size(), 20);
  EXPECT_EQ(ids().front(), 21);
  EXPECT_EQ(ids().back(), 2) << "the oldest at the bottom went";
}

TEST_F(ClanList, CompleteBeanRequestsMetOnTheWayAreRemoved) {
  using M = ClanMessage;
  // Requests 2 and 3 are full at 5/5 and 3/3. Request 5 also has equal counts, but both are zero,
  // so equality alone must not count as complete.
  for (const auto& m : {msg(1), msg(2, M::TYPE_REQUEST_PEA, 5, 5), msg(3, M::TYPE_REQUEST_PEA, 3, 3),
                        msg(4, M::TYPE_REQUEST_PEA, 3, 5), msg(5, M::TYPE_REQUEST_PEA, 0, 0)}) {
    ClanMessage::addMessage(m, -1, false);
  }
  // Removal happens while a message is being added, so one more add walks past the requests before
  // the order is checked.
  ClanMessage::addMessage(msg(6), -1, false);
  EXPECT_EQ(ids(), (std::vector<int>{1, 4, 5, 6})) << "both complete requests went; 3/5 and 0/0 stay";
  EXPECT_EQ(ClanMessage::vMessage.elementAt(1)->requestCount(), " (3/5)");
}

TEST_F(PanelClan, AMemberRowOffersTheCommandsTheOwnRoleAllows) {
  using Mb = Member;
  const std::string close = mResources::CLOSE, leader = mResources::create_clan_leader,
                    co = mResources::create_clan_co_leader, dismiss = mResources::disable_clan_mastership,
                    kick = mResources::kick_clan_mem;
  struct Case {
    const char* name;
    int ownRole, memberId, memberRole;
    Entries menu;
  };
  // The menus are compared as whole vectors, so the order of entries, their action ids and any
  // extra entry all count. The roles decide: a leader sees 5002 on a member but 5003 on a
  // co-leader, while a co-leader may only kick, and only an ordinary member.
  const Case cases[] = {
      {"ordinary member on a member", Mb::ROLE_MEMBER, 5, Mb::ROLE_MEMBER, {{close, 8000}}},
      {"ordinary member on the leader", Mb::ROLE_MEMBER, 5, Mb::ROLE_LEADER, {{close, 8000}}},
      {"leader on a member", Mb::ROLE_LEADER, 5, Mb::ROLE_MEMBER, {{close, 8000}, {leader, 5001}, {co, 5002}, {kick, 5004}}},
      {"leader on a co-leader", Mb::ROLE_LEADER, 5, Mb::ROLE_CO_LEADER,
       {{close, 8000}, {leader, 5001}, {dismiss, 5003}, {kick, 5004}}},
      {"leader on itself", Mb::ROLE_LEADER, 1, Mb::ROLE_LEADER, {{close, 8000}}},
      {"co-leader on a member", Mb::ROLE_CO_LEADER, 5, Mb::ROLE_MEMBER, {{close, 8000}, {kick, 5004}}},
      {"co-leader on a co-leader", Mb::ROLE_CO_LEADER, 5, Mb::ROLE_CO_LEADER, {{close, 8000}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Id 1 is the player's own record and comes first. In the case of the leader on itself the
    // same id is sent twice, which keeps two member rows, so the length check below holds for that
    // case too.
    send(Cmd::CLAN_INFO, clanInfo({{1, c.ownRole}, {c.memberId, c.memberRole}}, c.ownRole));
    ASSERT_TRUE(flush());
    Panel& p = main();
    // Set before the tab opens, so that its rows are the members and not the messages.
    p.isViewMember = true;
    openMain(3);
    ASSERT_EQ(p.currentListLength, 3) << "the option row and two members";
    // Row 0 is the option row, so the own record is row 1 and the other member row 2.
    p.selected = c.memberId == 1 ? 1 : 2;
    p.doFireClans();
    EXPECT_EQ(menuEntries(), c.menu);
    // The menu and the panel are both closed, so the next case starts from a fresh opening and not
    // from this case's rows.
    GameCanvas::menu.showMenu = false;
    p.hideNow();
  }
  // The kick sends the member's id and role -1.
  requests();
  main().perform(Panel::ACTION_CLAN_KICK, 5);
  EXPECT_EQ(sentPayloads(Cmd::CLAN_REMOTE), (std::vector<Bytes>{P().i32(5).i8(-1).bytes()}));
}

TEST_F(PanelClan, ClanInfoBuildsTheOwnClanTabWithItsMembersAndMessages) {
  send(Cmd::CLAN_INFO, clanInfo({{1, Member::ROLE_LEADER}, {2, Member::ROLE_MEMBER}}, Member::ROLE_LEADER));
  ASSERT_TRUE(flush());
  ASSERT_TRUE(me().clan);
  EXPECT_EQ(me().clan->name, "Dragons");
  EXPECT_EQ(me().role, Member::ROLE_LEADER);
  EXPECT_EQ(me().bag, 3) << "the emblem is worn";
  // Wearing emblem 3 makes the client ask for that image, once and by the same id.
  EXPECT_EQ(sentPayloads(Cmd::GET_BAG), (std::vector<Bytes>{P().i8(3).bytes()}));
  Panel& p = openMain(3);
  EXPECT_EQ(p.myMember.size(), 2);
  ASSERT_EQ(ClanMessage::vMessage.size(), 1);
  EXPECT_EQ(ClanMessage::vMessage.elementAt(0)->chat, (std::vector<std::string>{"hello all"}));
  EXPECT_EQ(p.currentListLength, 2) << "the option row and the message";
  EXPECT_EQ(p.clansOption.front(), mResources::chatClan);
  EXPECT_EQ(p.clansOption.back(), mResources::bieu_tuongg) << "the leader sets the emblem";

  // Clan id -1: no clan any more.
  send(Cmd::CLAN_INFO, P().i32(-1).bytes());
  ASSERT_TRUE(flush());
  // The payload ends right after the id, so the reader must take -1 as the whole message and drop
  // both the clan and its member rows.
  EXPECT_FALSE(me().clan);
  EXPECT_EQ(p.myMember.size(), 0);
}

TEST_F(PanelClan, BadCountsAndIndexesAreLoggedAndTheShownListsStay) {
  // A good clan first: id 77, two members, one message. Each bad payload below has to leave
  // exactly this state behind.
  send(Cmd::CLAN_INFO, clanInfo({{1, Member::ROLE_LEADER}, {2, Member::ROLE_MEMBER}}, Member::ROLE_LEADER));
  ASSERT_TRUE(flush());
  Panel& p = main();
  ASSERT_EQ(p.myMember.size(), 2);
  testsupport::LogCapture log;
  struct Case {
    const char* name;
    int8_t command;
    Bytes payload;
  };
  // For CLAN_UPDATE a leading 0 adds a member record and a leading 2 removes by index. Index 9
  // lies past a list of two, and the short record stops after its id.
  const Case cases[] = {
      {"200 members in 20 bytes", Cmd::CLAN_INFO,
       P().i32(78).utf("X").utf("").i8(0).utf("").utf("").i8(200).i8(200).i8(0).i32(0).i8(0).i8(200).bytes()},
      {"a removal past the list", Cmd::CLAN_UPDATE, P().i8(2).i8(9).bytes()},
      {"a message of an unknown kind", Cmd::CLAN_MESSAGE, P().i8(7).i32(1).i32(1).utf("x").i8(0).i32(0).bytes()},
      {"a short member record", Cmd::CLAN_UPDATE, P().i8(0).i32(3).bytes()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    send(c.command, c.payload);
    ASSERT_TRUE(flush());
    EXPECT_TRUE(log.contains("(command " + std::to_string(c.command) + ")"));
    // The bad CLAN_INFO carries id 78 ahead of its impossible counts. Still finding 77 shows that
    // the message was not applied halfway.
    EXPECT_EQ(me().clan->ID, 77);
    EXPECT_EQ(p.myMember.size(), 2);
    EXPECT_EQ(ClanMessage::vMessage.size(), 1);
  }
  // The next message applies.
  P w;
  // A complete record goes through after the failures, taking the list from two to three, so a
  // rejected message does not block those behind it.
  w.i8(0);
  member(w, 3, "Newbie", Member::ROLE_MEMBER);
  send(Cmd::CLAN_UPDATE, w.bytes());
  ASSERT_TRUE(flush());
  EXPECT_EQ(p.myMember.size(), 3);
}

TEST_F(PanelClan, EmptyClanNamesAndSlogansAreRefusedWithTheirInfoLines) {
  GameScr::info1 = std::make_shared<InfoMe>();
  send(Cmd::CLAN_INFO, clanInfo({{1, Member::ROLE_LEADER}}, Member::ROLE_LEADER));
  ASSERT_TRUE(flush());
  requests();
  Panel& p = openMain(3);
  // An info line is either on display or still waiting behind an earlier one. The second refusal
  // may be queued after the first, so both places are searched, and either can hold a null.
  const auto shows = [](const std::string& text) {
    const auto& info = *GameScr::info1->info;
    if (info.info && info.info->s == text) return true;
    for (const auto& it : info.infoWaitToShow) {
      if (it && it->s == text) return true;
    }
    return false;
  };
  p.chagenSlogan();
  ASSERT_TRUE(p.chatTField && p.chatTField->isShow);
  p.onChatFromMe("", "");
  EXPECT_TRUE(shows(mResources::clan_slogan_blank));
  p.creatClan();
  p.onChatFromMe("", "");
  EXPECT_TRUE(shows(mResources::clan_name_blank));
  // The chooser may not exist yet, hence the null check before isShow.
  EXPECT_FALSE(p.tabIcon && p.tabIcon->isShow) << "no emblem chooser for a blank name";
  EXPECT_TRUE(sentPayloads(Cmd::CLAN_CREATE_INFO).empty());

  p.chagenSlogan();
  p.onChatFromMe("Onward", "");
  // The slogan goes out together with emblem 3, the one clanInfo gave this clan.
  EXPECT_EQ(sentPayloads(Cmd::CLAN_CREATE_INFO), (std::vector<Bytes>{P().i8(4).i8(3).utf("Onward").bytes()}));
  GameScr::info1.reset();
}

TEST_F(PanelClan, EachClanPromptOpensEmptyAndUnmaskedUnderItsTitle) {
  Panel& p = main();
  struct Case {
    // The prompts are held as member pointers, so one loop body can open each of them twice.
    void (Panel::*open)();
    std::string title, ok;
  };
  const std::vector<Case> cases = {{&Panel::searchClan, mResources::input_clan_name, mResources::OK},
                                   {&Panel::chatClan, mResources::chat_clan, mResources::CHAT},
                                   {&Panel::creatClan, mResources::input_clan_name_to_create, mResources::OK},
                                   {&Panel::chagenSlogan, mResources::input_clan_slogan, mResources::OK}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    // The prompt left masked and half typed (as the bag lock's after a
    // wrong code), then opened again.
    (p.*c.open)();
    ASSERT_TRUE(p.chatTField);
    // The prompts share the panel's one chatTField, so a mask or text left by one would show up in
    // the next unless opening resets it.
    p.chatTField->tfChat->setIputType(TField::INPUT_TYPE_PASSWORD);
    p.chatTField->tfChat->setText("12");
    p.chatTField->close();
    (p.*c.open)();
    ASSERT_TRUE(p.chatTField && p.chatTField->isShow);
    const auto& field = *p.chatTField->tfChat;
    EXPECT_EQ(field.getText(), "");
    EXPECT_EQ(field.inputType, TField::INPUT_TYPE_ANY);
    EXPECT_EQ(field.name, c.title);
    ASSERT_TRUE(p.chatTField->left);
    EXPECT_EQ(p.chatTField->left->caption, c.ok);
    p.chatTField->close();
  }
}

TEST_F(PanelClan, APrivateChatGoesToTheChosenPlayerButNeverToOneself) {
  Panel& p = main();
  struct Case {
    int to;
    size_t sent;
  };
  // The prompt opens in both cases. Writing to oneself is stopped only when the text is submitted,
  // so the count of sent messages tells the cases apart.
  for (const Case& c : {Case{me().charID, 0}, Case{7, 1}}) {
    SCOPED_TRACE(c.to);
    requests();
    p.perform(Panel::ACTION_CHAT_PLAYER, c.to);
    ASSERT_TRUE(p.chatTField && p.chatTField->isShow) << "the prompt opens";
    p.onChatFromMe("hi there", mResources::chat_player);
    EXPECT_EQ(sentPayloads(Cmd::CHAT_PLAYER).size(), c.sent);
  }
}

TEST_F(PanelClan, TheEmblemChooserAppliesOnlyAConfirmedEntry) {
  ClanImage::vClanImage.removeAllElements();
  auto ci = std::make_shared<ClanImage>();
  ci->ID = 4;
  ci->name = "Wings";
  ClanImage::vClanImage.addElement(ci);
  // The chooser runs on its own here, without a panel. Its text is the clan name that goes out
  // with the chosen emblem.
  TabClanIcon icon;
  icon.text = "Dragons";
  icon.show(false);
  requests();
  icon.perform(TabClanIcon::ACTION_SELECT, {});
  EXPECT_TRUE(icon.isShow);
  EXPECT_TRUE(sentPayloads(Cmd::CLAN_CREATE_INFO).empty()) << "nothing confirmed, nothing sent";

  // lastSelect is a position in vClanImage, while the request carries the entry's ID. Position 0
  // holds ID 4, so a payload with 4 shows that the index was not sent by mistake.
  icon.lastSelect = 0;
  icon.perform(TabClanIcon::ACTION_SELECT, {});
  EXPECT_EQ(sentPayloads(Cmd::CLAN_CREATE_INFO), (std::vector<Bytes>{P().i8(2).i8(4).utf("Dragons").bytes()}))
      << "without a clan the clan is created with it";
  // The target moves to the chooser's own right edge, one full width from its x.
  EXPECT_EQ(icon.cmtoX, icon.x + icon.w) << "it slides out";
  ClanImage::vClanImage.removeAllElements();
}

TEST_F(PanelClan, TheMessageLogKeepsTwentyAndItsFirstRowSwitchesServerChat) {
  Panel& p = main();
  for (int i = 1; i <= 21; ++i) {
    auto c = std::make_shared<Char>();
    c->charID = 100 + i;
    auto line = std::make_shared<InfoItem>("line " + std::to_string(i));
    line->charInfo = c;
    p.addChatMessage(line);
  }
  ASSERT_EQ(p.logChat.size(), Panel::kMaxLogChat);
  EXPECT_EQ(p.logChat.elementAt(0)->s, "line 21");
  EXPECT_EQ(p.logChat.elementAt(19)->s, "line 2") << "the oldest went";
  // The loop's own pointers to the characters are gone by now, so a writer found here is kept
  // alive by something other than the test.
  ASSERT_TRUE(p.logChat.elementAt(0)->player) << "the log holds its writers";
  EXPECT_EQ(p.logChat.elementAt(0)->player->charID, 121);

  p.setTypeMessage();
  // Twenty lines and the switch row above them.
  EXPECT_EQ(p.currentListLength, 21);
  // The setting is static, so its value is not assumed. Two presses flip it and bring it back,
  // leaving later tests what they would have had.
  const bool before = Panel::isViewChatServer;
  p.selected = 0;
  p.doFire();
  EXPECT_EQ(Panel::isViewChatServer, !before);
  // The choice is stored as 1 for on and 0 for off, so starting from off the first press must
  // store 1.
  EXPECT_EQ(Rms::loadRMSInt("viewchat"), before ? 0 : 1);
  p.doFire();
  EXPECT_EQ(Panel::isViewChatServer, before);
  // Removes the stored setting, so it is not loaded by a later test.
  Rms::DeleteStorage("viewchat");
}

TEST_F(PanelClan, RevengeClosesTheMainPanelAtOnce) {
  P w;
  // One enemy with id 9. The same id comes back in the revenge request, behind a leading 1 where
  // the list has 0.
  w.i8(0).i8(1).i32(9).i16(1).i16(2).i16(3).i16(4).i16(-1).utf("Rival").utf("12000").boolean(true);
  send(Cmd::ENEMY_LIST, w.bytes());
  ASSERT_TRUE(flush());
  Panel& p = main();
  // Nothing here opens the panel by hand: the list's arrival does it and selects the enemy page.
  ASSERT_TRUE(p.isShow);
  EXPECT_EQ(p.type, Panel::TYPE_ENEMY);
  settle();
  p.selected = 0;
  p.doFire();
  EXPECT_EQ(menuEntries(), (Entries{{mResources::REVENGE, 10000}, {mResources::DELETE, 10001}}));
  requests();
  p.perform(Panel::ACTION_REVENGE, 9);
  // Checked straight after the command, with no frames run in between, so a panel still sliding
  // out would fail.
  EXPECT_FALSE(p.isShow) << "closed without the slide";
  EXPECT_EQ(sentPayloads(Cmd::ENEMY_LIST), (std::vector<Bytes>{P().i8(1).i32(9).bytes()}));
}

}  // namespace
}  // namespace paneltest
