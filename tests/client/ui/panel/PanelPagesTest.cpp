// The character and utility pages of the panel: the stat costs of the skill
// tab and what each offers, the armour row's menu, achievements claimed by a
// tap at the row's end, the disciple's status rows, where a task step is
// done, the tool rows with and without a disciple, the top-up row, the bag
// lock's code, and the screen-size change that keeps only some records.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/core/Rms.h"
#include "client/net/Session_ME.h"
#include "client/world/LoginScr.h"
#include "client/world/ServerListScreen.h"
#include "client/ui/MsgDlg.h"
#include "client/world/Archivement.h"
#include "client/world/GameInfo.h"
#include "client/world/MoneyCharge.h"
#include "client/world/SoundMn.h"
#include "client/world/Task.h"
#include "tests/client/ui/panel/PanelFixture.h"
#include "tests/support/LogCapture.h"

namespace paneltest {
namespace {

using ::testing::HasSubstr;
using PanelPages = PanelFixture;
using Offer = Panel::StatOffer;

// Joins the dialog's wrapped lines with spaces so that a test can compare the whole message. The
// result is empty when no dialog is open or the open one is not a MsgDlg.
std::string dialogText() {
  const auto dlg = std::dynamic_pointer_cast<MsgDlg>(GameCanvas::currentDialog);
  std::string out;
  if (dlg) {
    for (const auto& line : dlg->info) out += (out.empty() ? "" : " ") + line;
  }
  return out;
}

// One character serves all cases and only its potential changes, so each row's costs stay fixed
// while the offer moves across its limits. Most cases sit exactly on a limit or one below it,
// since the comparisons are where an offer would slip.
TEST_F(PanelPages, EachStatRowOffersWhatThePotentialPays) {
  Char c;
  // Each further HP step costs 20 more than the one before: ten cost 10 * 2000 + 20 * 45 = 20 900,
  // and a hundred cost 100 * 2000 + 20 * 4950 = 299 000.
  c.cHPGoc = 1000;  // b = 2000, 10 steps 20 900, 100 steps 299 000
  c.cMPGoc = 500;   // b = 1500
  c.cDamGoc = 20;
  // Damage starts at 20 * 100 = 2000 and rises by 100 a step, so ten steps cost 20 000 + 4500 = 24
  // 500 and a hundred cost 200 000 + 495 000 = 695 000.
  c.expForOneAdd = 100;  // b = 2000, 10 steps 24 500, 100 steps 695 000, named 2000
  c.cDefGoc = 200;       // threshold 250 000; costs 20.5M, 2 095 000 000 ... above 2^31
  c.cCriticalGoc = 2;
  struct Case {
    const char* name;
    int row;
    int64_t potential;
    Offer::Kind kind;
    int steps;
    int64_t needed;
  };
  // steps counts the entries of the menu: 2 offers 1 and 10 steps, 3 adds 100 steps, and 0 goes
  // with a plain confirmation or a refusal. The armour row chooses by its threshold alone: at 250
  // 000 it offers all three, although the costs checked below are far higher.
  const Case cases[] = {
      {"HP below b", 0, 1999, Offer::NotEnough, 0, 2000},
      {"HP at exactly b: a confirmation", 0, 2000, Offer::Confirm, 0, 2000},
      {"HP between the 10- and 100-step costs", 0, 100'000, Offer::Menu, 2, 2000},
      {"HP at the 100-step cost", 0, 299'000, Offer::Menu, 3, 2000},
      {"KI at exactly b", 1, 1500, Offer::Confirm, 0, 1500},
      {"KI below b", 1, 1499, Offer::NotEnough, 0, 1500},
      {"damage below b names 100 x the base", 2, 1999, Offer::NotEnough, 0, 2000},
      {"damage between 10 and 100 steps", 2, 24'500, Offer::Menu, 2, 2000},
      {"armour below the threshold", 3, 249'999, Offer::NotEnough, 0, 250'000},
      {"armour at the threshold: all three steps", 3, 250'000, Offer::Menu, 3, 250'000},
      {"critical below the table entry", 4, 1'249'999'999, Offer::NotEnough, 0, 1'250'000'000},
      {"critical at it", 4, 1'250'000'000, Offer::Confirm, 0, 1'250'000'000},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    c.cTiemNang = k.potential;
    const Offer o = Panel::statOffer(c, k.row);
    EXPECT_EQ(o.kind, k.kind);
    EXPECT_EQ(o.steps, k.steps);
    EXPECT_EQ(o.needed, k.needed);
  }
  // With no potential nothing can be bought, yet the costs are still filled in, so they can be
  // read apart from the offer.
  c.cTiemNang = 0;
  const Offer hp = Panel::statOffer(c, 0);
  EXPECT_EQ(hp.cost1, 2000);
  EXPECT_EQ(hp.cost10, 20'900);
  EXPECT_EQ(hp.cost100, 299'000);
  const Offer dam = Panel::statOffer(c, 2);
  EXPECT_EQ(dam.cost10, 24'500);
  EXPECT_EQ(dam.cost100, 695'000);
  const Offer armour = Panel::statOffer(c, 3);
  EXPECT_EQ(armour.cost1, 20'500'000);
  EXPECT_EQ(armour.cost10, 209'500'000);
  // The steps rise by 100 000 from 20 500 000, so a hundred cost 2 050 000 000 + 495 000 000. That
  // does not fit in 32 bits, and the cost has to be an int64_t.
  EXPECT_EQ(armour.cost100, 2'545'000'000LL) << "past 2^31 without wrapping";
}

TEST_F(PanelPages, TheCriticalRowReadsOnlyTheTable) {
  Char c;
  c.cTiemNang = 0;
  // A level outside the table takes the nearest end: -3 costs the same as 0, and 20 the same as
  // 13. The larger costs need 64 bits.
  for (const auto& [level, cost] : std::vector<std::pair<int, int64_t>>{
           {0, 50'000'000}, {13, 170'000'000'000LL}, {20, 170'000'000'000LL}, {-3, 50'000'000}}) {
    c.cCriticalGoc = level;
    EXPECT_EQ(Panel::statOffer(c, 4).cost1, cost) << "level " << level;
  }
}

// The two rows are fired in this order on purpose. Opening the armour menu leaves a word behind
// that the later HP confirmation picks up, so the second half depends on the first.
TEST_F(PanelPages, TheArmourRowOpensItsMenuAndLeavesTheConfirmationsWithItsWord) {
  me().cDefGoc = 200;
  me().cHPGoc = 1000;
  me().cTiemNang = 250'000;
  Panel& p = openMain(2);
  p.selected = 3;
  p.doFireSkill();
  ASSERT_TRUE(GameCanvas::menu.showMenu);
  const auto entries = menuEntries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].second, Panel::ACTION_STAT_1);
  EXPECT_EQ(entries[1].second, Panel::ACTION_STAT_10);
  EXPECT_EQ(entries[2].second, Panel::ACTION_STAT_100);
  GameCanvas::menu.showMenu = false;

  // HP at exactly b: the confirmation now begins with the armour's word.
  me().cTiemNang = 2000;
  p.selected = 0;
  p.doFireSkill();
  // rfind with position 0 can match only at the very start, so this is a check for a prefix. The
  // text goes with a failure to show what was there.
  EXPECT_EQ(dialogText().rfind(mResources::increase_upper, 0), 0u) << dialogText();
  const auto dlg = std::dynamic_pointer_cast<MsgDlg>(GameCanvas::currentDialog);
  ASSERT_TRUE(dlg && dlg->left);
  // Clears the earlier requests, so the check below sees just the one sent by the confirmation:
  // row 0, one step.
  requests();
  dlg->left->performAction();
  EXPECT_EQ(sentPayloads(Cmd::SUB_COMMAND), (std::vector<Bytes>{P().i8(Cmd::UP_POTENTIAL).i8(0).i16(1).bytes()}));
}

TEST_F(PanelPages, ADeadCharacterOpensNoStatMenu) {
  me().statusMe = Char::A_DEAD;
  me().cTiemNang = 1'000'000;
  Panel& p = openMain(2);
  p.selected = 0;
  p.doFireSkill();
  EXPECT_FALSE(GameCanvas::menu.showMenu);
  // The text shows that the refusal is because of death and not for lack of potential.
  EXPECT_EQ(dialogText(), mResources::can_not_do_when_die);
}

TEST_F(PanelPages, AnAchievementIsClaimedByATapInTheLastFortyPixelsOfItsRow) {
  GameCanvas::isTouch = true;
  auto finished = std::make_shared<Archivement>();
  finished->isFinish = true;
  // A copy of the finished one, so the two differ only in isRecieve and that flag alone must stop
  // the claim.
  auto claimed = std::make_shared<Archivement>(*finished);
  claimed->isRecieve = true;
  auto open = std::make_shared<Archivement>();
  me().arrArchive = {finished, claimed, open};
  Panel& p = main();
  p.setTypeArchivement();
  p.show();
  settle();
  // Drops anything sent while the page opened, so the first case counts only its own tap.
  requests();
  struct Case {
    const char* name;
    int row;
    int dx;  // from the row's left
    bool sends;
  };
  const int w = p.wScroll;
  // The limit itself is outside: a tap at w - 40 claims nothing, while one at w - 20 does. The
  // three taps in the claim area differ only in the state of their row.
  const Case cases[] = {
      {"finished, tapped in the claim area", 0, w - 20, true},
      {"finished, tapped outside it", 0, w - 60, false},
      {"finished, just outside", 0, w - 40, false},
      {"already claimed", 1, w - 20, false},
      {"not finished", 2, w - 20, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto [x, y] = row(p, c.row, c.dx);
    tap(x, y);
    // A tap's action waits ten ticks, so twelve are enough for a claim to go out and for a case
    // without one to prove that nothing was sent late.
    tick(12);
    const auto sent = sentPayloads(Cmd::ARCHIVEMENT);
    EXPECT_EQ(sent, c.sends ? std::vector<Bytes>{P().i8(c.row).bytes()} : std::vector<Bytes>{});
  }
  // The flag is static and this fixture's TearDown does not reset it.
  GameCanvas::isTouch = false;
}

TEST_F(PanelPages, DiscipleStatusRows) {
  me().cgender = 1;  // the Sylva race has the permanent fusion
  me().havePet = true;
  Panel& p = main();
  p.setTypePetMain();
  p.show();
  settle();
  p.currentTabIndex = 1;
  p.setTabPetStatus();
  ASSERT_EQ(p.currentListLength, 6);
  requests();
  for (int r = 0; r <= 4; ++r) {
    SCOPED_TRACE(r);
    // 9 is none of the rows' values, so it shows whether the tap changed the status. Rows 0 to 3
    // overwrite it with their own number, while row 4 sends its request and leaves the 9.
    Char::myPetz()->petStatus = 9;
    p.selected = r;
    p.doFire();
    EXPECT_EQ(sentPayloads(Cmd::PET_STATUS), std::vector<Bytes>{P().i8(r).bytes()});
    EXPECT_EQ(Char::myPetz()->petStatus, r <= 3 ? r : 9) << "only follow, defend, attack and home are kept";
  }
  p.selected = 5;
  p.doFire();
  EXPECT_TRUE(sentPayloads(Cmd::PET_STATUS).empty()) << "the permanent fusion asks first";
  auto dlg = std::dynamic_pointer_cast<MsgDlg>(GameCanvas::currentDialog);
  ASSERT_TRUE(dlg);
  EXPECT_EQ(dialogText(), mResources::sure_fusion.value_or(""));
  // The right button is NO and the left is YES. Both close the dialog, but only the left one sends
  // the request, with row number 5.
  dlg->right->performAction();
  EXPECT_EQ(GameCanvas::currentDialog, nullptr);
  EXPECT_TRUE(sentPayloads(Cmd::PET_STATUS).empty()) << "NO sends nothing";
  p.doFire();
  dlg = std::dynamic_pointer_cast<MsgDlg>(GameCanvas::currentDialog);
  ASSERT_TRUE(dlg);
  dlg->left->performAction();
  EXPECT_EQ(GameCanvas::currentDialog, nullptr);
  EXPECT_EQ(sentPayloads(Cmd::PET_STATUS), std::vector<Bytes>{P().i8(5).bytes()});
  // -1 means no row is selected, and firing then must send nothing.
  p.selected = -1;
  p.doFire();
  EXPECT_TRUE(sentPayloads(Cmd::PET_STATUS).empty());
}

// The keyword is found inside a longer sentence, so a step's text needs no fixed form. A text with
// none of the keywords, such as "Capsule thường", falls back to the answer that any map will do.
TEST_F(PanelPages, WhereATaskStepIsDoneFromItsText) {
  const std::pair<const char*, const char*> cases[] = {
      {"Tìm CAPSULE KÌ BÍ", "Dùng Máy Dò đánh quái tại Tương Lai/Frost/Vorax"},
      {"Tăng SỨC ĐÁNH lên 100", "Nâng cấp chỉ số tại Nhà hoặc NPC Sư phụ"},
      {"Đánh MỘC NHÂN", "Tại Nhà hoặc Đồi hoa cúc"},
      {"Mang ĐÙI GÀ về", "Đánh quái tại Vách núi hoặc Rừng tre"},
      {"Thu ĐẬU THẦN", "Về Nhà (Gonan, Morin, Brakk)"},
      {"Diệt THẰN LẰN BAY", "Núi hoa quả, Rừng Mirin, Thung lũng tre"},
      {"Hạ ÔSIN", "Đại hội võ thuật (gặp Ô sin lúc 12h)"},
      {"Đánh KHỦNG LONG", "Đồi hoa cúc, Đồi nấm tím, Đồi hoang"},
      {"Gặp BINA TL", "Thành phố Kelo (Map 102)"},
      {"Capsule thường", "Tự do / Tất cả các Map"},
      {"", "Tự do / Tất cả các Map"},
  };
  for (const auto& [text, place] : cases) EXPECT_EQ(Panel::getSmartTaskLocation(text), place) << text;
}

TEST_F(PanelPages, AStepLaterThanTheCurrentOneStaysClosed) {
  // The task stands at step 1 with 2 of the 5 pieces done. Step 2 is still to come, and it is the
  // one whose detail must not open.
  auto task = std::make_shared<Task>();
  task->taskId = 3;
  task->index = 1;
  task->name = "Quest";
  task->subNames = {"First", "Second", "Third"};
  task->contentInfo = {"", "Bring # pieces", ""};
  task->counts = {1, 5, 1};
  task->count = 2;
  me().taskMaint = task;
  // One entry for each of the three steps. The list is static and is emptied at the end of the
  // test, as the fixture's TearDown leaves it alone.
  GameScr::mapTasks = {-1, -1, -1};
  Panel& p = openMain(0);
  EXPECT_EQ(p.currentListLength, 3);
  EXPECT_EQ(p.selectedTaskIndex, 1);
  p.selected = 1;
  p.doFire();
  ASSERT_TRUE(p.cp);
  std::string text;
  // The pop-up holds its text as wrapped lines. Joining them lets a phrase be found even when it
  // is split over two.
  for (const auto& l : p.cp->says) text += l + " ";
  EXPECT_THAT(text, HasSubstr("Tiến độ: 2/5"));
  EXPECT_THAT(text, HasSubstr("Bring 5 pieces")) << "# is the count the step needs";
  // Removes the first pop-up, so a null cp after the second fire means that no detail was opened
  // and not that an old one is still there.
  p.cp.reset();
  p.selected = 2;
  p.doFire();
  EXPECT_FALSE(p.cp) << "a later step opens no detail";
  GameScr::mapTasks.clear();
}

TEST_F(PanelPages, ToolRowsShiftWithoutADisciple) {
  for (const bool pet : {true, false}) {
    SCOPED_TRACE(pet ? "with a disciple" : "without");
    me().havePet = pet;
    Panel& p = openMain(4);
    requests();
    // With a disciple row 3 asks for the disciple's data. Without one that row is missing and the
    // flag row takes its index, so code that works by row number must allow for the shift.
    p.selected = 3;
    p.doFire();
    if (pet) {
      EXPECT_EQ(sentPayloads(Cmd::PET_INFO).size(), 1u);
    } else {
      EXPECT_EQ(sentPayloads(Cmd::CHANGE_FLAG), std::vector<Bytes>{P().i8(0).bytes()}) << "the flag request";
    }
    GameCanvas::endDlg();
  }
}

TEST_F(PanelPages, TheTopUpRowOpensTheTopUpScreenOnlyAfterTheTenthTask) {
  // 10 and 11 are the two sides of the limit: having reached task 10 is not enough. The panel
  // closes in both cases, and the screen that follows is what differs.
  for (const int taskId : {10, 11}) {
    SCOPED_TRACE(taskId);
    auto task = std::make_shared<Task>();
    task->taskId = taskId;
    me().taskMaint = task;
    // Puts each round back on the plain screen, so the checks of currentScreen do not depend on
    // the round before.
    screen->switchToMe();
    Panel& p = main();
    p.setTypeAccount();
    p.show();
    settle();
    p.selected = 4;
    p.doFire();
    EXPECT_FALSE(p.isShow);
    if (taskId == 10) {
      EXPECT_EQ(dialogText(), mResources::finishBomong.value_or(""));
      EXPECT_EQ(GameCanvas::currentScreen, screen);
    } else {
      EXPECT_EQ(GameCanvas::currentScreen, MoneyCharge::instance);
    }
    GameCanvas::endDlg();
  }
}

TEST_F(PanelPages, TheBagLockTakesSixDigitsOnly) {
  Panel& p = main();
  p.setTypeAccount();
  p.show();
  settle();
  requests();
  // One digit short, one too many, a letter among six characters, and then the valid code. The
  // valid one must be last, because it closes the panel and the loop does not open it again.
  const std::pair<const char*, bool> cases[] = {{"12345", false}, {"1234567", false}, {"12a456", false}, {"123456", true}};
  for (const auto& [code, valid] : cases) {
    SCOPED_TRACE(code);
    p.selected = 0;
    p.doFire();
    ASSERT_TRUE(p.chatTField && p.chatTField->isShow);
    EXPECT_EQ(p.chatTField->tfChat->inputType, TField::INPUT_TYPE_PASSWORD) << "the code is masked";
    // Hands the text over as if the player had confirmed it in the chat field, with no typing
    // needed.
    p.onChatFromMe(code, "");
    if (valid) {
      // The code travels as a 32-bit number and not as text.
      EXPECT_EQ(sentPayloads(Cmd::LOCK_INVENTORY), std::vector<Bytes>{P().i32(123456).bytes()});
      EXPECT_FALSE(p.chatTField->isShow);
      // The chat field goes back to plain input once the code is accepted, or its next use would
      // still be masked.
      EXPECT_EQ(p.chatTField->tfChat->inputType, TField::INPUT_TYPE_ANY);
      EXPECT_FALSE(p.isShow);
    } else {
      EXPECT_TRUE(sentPayloads(Cmd::LOCK_INVENTORY).empty());
      EXPECT_EQ(dialogText(), mResources::input_Inventory_Pass_wrong);
      GameCanvas::endDlg();
    }
  }
}

TEST_F(PanelPages, TheScreenSizeChangeKeepsTheLoginSoundAndAuraRecordsAndQuits) {
  // The records fall into two groups: those that must survive the change, and "lastMap" and
  // "viewchat", which must be gone. A missing text reads as nullopt and a missing number as -1, so
  // both can be told from a stored 0, as in isPlaySound.
  Rms::saveRMSString("acc", "tester");
  Rms::saveRMSString("pass", "secret");
  Rms::saveRMSString("server", "");
  Rms::saveRMSString("userAo0", "guest");
  Rms::saveRMSString("passAo0", "guestpass");
  Rms::saveRMSInt("isPlaySound", 0);
  Rms::saveRMSInt("isPaintAura", 1);
  Rms::saveRMSString("lastMap", "12");
  Rms::saveRMSInt("viewchat", 1);
  Panel& p = main();
  p.perform(Panel::ACTION_RESIZE_SCREEN, {});
  EXPECT_EQ(Rms::loadRMSString("acc"), "tester");
  EXPECT_EQ(Rms::loadRMSString("pass"), "secret");
  EXPECT_EQ(Rms::loadRMSString("userAo0"), "guest");
  EXPECT_EQ(Rms::loadRMSString("passAo0"), "guestpass");
  EXPECT_EQ(Rms::loadRMSInt("isPlaySound"), 0);
  EXPECT_EQ(Rms::loadRMSInt("isPaintAura"), 1);
  EXPECT_EQ(Rms::loadRMSInt("isPaintAura2"), -1) << "a missing number stays missing";
  EXPECT_EQ(Rms::loadRMSString("server"), std::nullopt) << "an empty text is not written back";
  EXPECT_EQ(Rms::loadRMSString("lastMap"), std::nullopt);
  EXPECT_EQ(Rms::loadRMSInt("viewchat"), -1);
  // The new size is written after the other records are dropped, or it would be lost with them.
  // The fixture runs at zoom 2, so 1 is expected here.
  EXPECT_EQ(Rms::loadRMSInt("levelScreenKN"), mGraphics::zoomLevel > 1 ? 1 : 0);
  EXPECT_TRUE(engine->quitRequested()) << "the application quits";
  // Empties the records so that nothing saved here reaches another test.
  Rms::clearAll();
}

TEST_F(PanelPages, TheNewsListOpensAnItemMarksItReadAndBackReturnsToTheList) {
  // The message gives a count and then an id, a title and a text for each item. The ids, 7 and 9,
  // are not positions in the list, and the read mark is stored by id.
  send(Cmd::GAME_INFO, P().i8(2).i16(7).utf("Event").utf("Line one of the event").i16(9).utf("Patch").utf("Fixes").bytes());
  ASSERT_TRUE(flush());
  ASSERT_EQ(Panel::vGameInfo.size(), 2);
  EXPECT_FALSE(Panel::vGameInfo.elementAt(0)->hasRead);
  Panel& p = openMain(4);
  p.selected = 2;  // the news row
  p.doFire();
  ASSERT_EQ(p.type, Panel::TYPE_GAMEINFO);
  EXPECT_EQ(p.currentListLength, 2);
  p.selected = 0;
  p.doFire();
  EXPECT_EQ(p.type, Panel::TYPE_GAMEINFOSUB);
  EXPECT_EQ(p.infoSelect, Panel::vGameInfo.elementAt(0));
  EXPECT_EQ(p.contenInfo, std::vector<std::string>{"Line one of the event"});
  // Opening the item saves the mark under its id, which is how a list sent later knows that it was
  // read.
  EXPECT_EQ(Rms::loadRMSInt(Panel::gameInfoKey(7)), 1);
  settle();
  press(CK::RIGHT_SOFT);
  EXPECT_EQ(p.type, Panel::TYPE_GAMEINFO) << "back to the list";

  // Sent again, the item read before is marked so; a short list changes
  // nothing.
  send(Cmd::GAME_INFO, P().i8(1).i16(7).utf("Event").utf("Again").bytes());
  ASSERT_TRUE(flush());
  ASSERT_EQ(Panel::vGameInfo.size(), 1);
  // The text was changed to "Again" but the id is still 7, so the mark follows the id and not the
  // content.
  EXPECT_TRUE(Panel::vGameInfo.elementAt(0)->hasRead);
  testsupport::LogCapture log;
  send(Cmd::GAME_INFO, P().i8(3).i16(1).utf("Cut").bytes());
  ASSERT_TRUE(flush());
  // The message promises three items and ends within the first. The old list stays whole, so a new
  // one may replace it only after it has been read to the end.
  EXPECT_EQ(Panel::vGameInfo.size(), 1);
  EXPECT_TRUE(log.contains("(command 50)")) << log.all();
  // The list is static and would otherwise be carried into the next test.
  Panel::vGameInfo.removeAllElements();
}

TEST_F(PanelPages, TheSpecialSkillListOpensItsPageWithATabPerCaption) {
  // Kind 0 sets the character's own skill: an icon number and a text. Kind 1 gives a number of
  // tabs and, for each, a caption, a count and that many pairs of icon and text.
  send(Cmd::SPEACIAL_SKILL, P().i8(0).i16(33).utf("Own skill").bytes());
  send(Cmd::SPEACIAL_SKILL, P().i8(1)
                                .i8(2)
                                .utf("Tab\nOne").i8(2).i16(1).utf("First").i16(2).utf("Second")
                                .utf("Two").i8(1).i16(3).utf("Third")
                                .bytes());
  ASSERT_TRUE(flush());
  EXPECT_EQ(me().imgSpeacialSkillMe, 33);
  EXPECT_EQ(me().infoSpeacialSkillMe, "Own skill");
  Panel& p = main();
  // No test code opens the page: the message of kind 1 does it by itself.
  ASSERT_EQ(p.type, Panel::TYPE_SPEACIALSKILL);
  EXPECT_TRUE(p.isShow);
  // The line break in a caption splits it into two lines of the same tab, so there are still two
  // tabs.
  EXPECT_EQ(p.currentTabName, (std::vector<std::vector<std::string>>{{"Tab", "One"}, {"Two"}}));
  EXPECT_EQ(p.currentListLength, 2);
  EXPECT_EQ(me().imgSpeacialSkill, (std::vector<std::vector<int16_t>>{{1, 2}, {3}}));
  settle();
  press(CK::right());
  EXPECT_EQ(p.currentTabIndex, 1);
  EXPECT_EQ(p.currentListLength, 1);

  testsupport::LogCapture log;
  // One tab with five entries is announced, but the bytes end after the first icon. The two tabs
  // read before must stay.
  send(Cmd::SPEACIAL_SKILL, P().i8(1).i8(1).utf("Cut").i8(5).i16(1).bytes());
  ASSERT_TRUE(flush());
  EXPECT_EQ(me().infoSpeacialSkill.size(), 2u) << "a short list changes nothing";
  EXPECT_TRUE(log.contains("(command 112)")) << log.all();
}

TEST_F(PanelPages, TheTopUpScreenSendsTheCardAndGoesBackToTheGame) {
  MoneyCharge& screenOfCards = MoneyCharge::gI();
  screenOfCards.switchToMe();
  requests();
  screenOfCards.perform(MoneyCharge::ACTION_SEND, {});
  // The refused send leaves the card screen open, so the player can still fill in the fields.
  EXPECT_TRUE(sentPayloads(Cmd::NOT_MAP).empty()) << "nothing without a serial and a code";
  EXPECT_EQ(GameCanvas::currentScreen, MoneyCharge::instance);
  GameCanvas::endDlg();
  EXPECT_EQ(screenOfCards.tfCode->inputType, TField::INPUT_TYPE_PASSWORD) << "the code is masked";
  screenOfCards.tfSerial->setText("SER123");
  screenOfCards.tfCode->setText("9876");
  screenOfCards.perform(MoneyCharge::ACTION_SEND, {});
  EXPECT_EQ(sentPayloads(Cmd::NOT_MAP),
            std::vector<Bytes>{P().i8(Cmd::INPUT_CARD).utf("SER123").utf("9876").bytes()});
  EXPECT_EQ(GameCanvas::currentScreen, GameScr::instance);
  screenOfCards.switchToMe();
  screenOfCards.perform(MoneyCharge::ACTION_BACK, {});
  EXPECT_EQ(GameCanvas::currentScreen, GameScr::instance);
  // The check after the card was sent has already taken that request out of the record, so this
  // one shows that going back sends nothing.
  EXPECT_TRUE(sentPayloads(Cmd::NOT_MAP).empty());
}

TEST_F(PanelPages, AGuestIsAskedBeforeTheChangeOfAccount) {
  // The rows of this tab shift when there is no disciple, so row 9 is the change of account only
  // with one.
  me().havePet = true;
  Rms::saveRMSString("acc", "");
  // The record's name ends in the current ipSelect, so the test builds it from the same value and
  // not from a fixed number.
  Rms::saveRMSString("userAo" + std::to_string(ServerListScreen::ipSelect), "guest1");
  Panel& p = openMain(4);
  p.selected = 9;  // change account
  p.doFire();
  ASSERT_TRUE(std::dynamic_pointer_cast<MsgDlg>(GameCanvas::currentDialog));
  EXPECT_EQ(dialogText(), mResources::note.value_or(""));
  EXPECT_TRUE(Session_ME::gI().isConnected()) << "nothing closes before the answer";
  std::dynamic_pointer_cast<MsgDlg>(GameCanvas::currentDialog)->right->performAction();
  EXPECT_EQ(GameCanvas::currentDialog, nullptr);
  EXPECT_TRUE(Session_ME::gI().isConnected()) << "NO keeps the game";

  // NO left the panel and its selected row as they were, so firing again brings up the same
  // question.
  p.doFire();
  // Puts a name in the login field so that its clearing by YES can be seen.
  GameCanvas::loginScr->tfUser->setText("someone");
  std::dynamic_pointer_cast<MsgDlg>(GameCanvas::currentDialog)->left->performAction();
  EXPECT_FALSE(Session_ME::gI().isConnected());
  EXPECT_EQ(Rms::loadRMSString("acc"), "");
  EXPECT_EQ(Rms::loadRMSString("pass"), "");
  EXPECT_EQ(GameCanvas::loginScr->tfUser->getText(), "");
  EXPECT_EQ(GameCanvas::currentDialog, nullptr);
  EXPECT_FALSE(p.isShow);
}

}  // namespace
}  // namespace paneltest
