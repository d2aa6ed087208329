// Speech bubbles, NPC dialogues, big messages, the notification ticker and
// the framed boxes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/ui/ChatPopup.h"
#include "client/ui/Command.h"
#include "client/ui/Info.h"
#include "client/ui/InfoMe.h"
#include "client/ui/MsgDlg.h"
#include "client/ui/PopUp.h"
#include "client/ui/Scroll.h"
#include "client/ui/TextInfo.h"
#include "client/world/TileMap.h"
#include "client/world/Npc.h"
#include "client/world/NpcTemplate.h"
#include "client/world/GameScr.h"
#include "tests/client/ui/WidgetFixture.h"

namespace {
using namespace CLIENT_NS;

// Adds two helpers to the widget fixture, whose canvas, graphics, clock and pixel checks the tests
// share. A bubble counts its life in its own update(), apart from the ticker's, so a test can move
// one on while the other stands still.
class BubblesTest : public widgets::WidgetFixture {
 protected:
  // Ticks the bubble's own counters (the game screen does this each tick).
  static void tick(const std::shared_ptr<ChatPopup>& cp, int n) {
    for (int i = 0; i < n; ++i) cp->update();
  }
  // Lists the waiting texts in order. The entry on show stays at the front of this list until its
  // time is out, so it is included.
  static std::vector<std::string> queued(const InfoMe& me) {
    std::vector<std::string> out;
    for (const auto& item : me.info->infoWaitToShow) out.push_back(item->s);
    return out;
  }
};

TEST_F(BubblesTest, NotificationsDropRepeatsAndMakeRoomAtEleven) {
  InfoMe me;
  me.addInfo("A", 0);
  me.addInfo("A", 0);
  EXPECT_EQ(queued(me), std::vector<std::string>{"A"});
  // With "B" now last, the next "A" is no longer a repeat of the last entry and goes in again.
  me.addInfo("B", 0);
  me.addInfo("A", 0);
  EXPECT_EQ(queued(me), (std::vector<std::string>{"A", "B", "A"})) << "only the last entry counts";

  InfoMe full;
  for (int i = 0; i < 11; ++i) full.addInfo("line " + std::to_string(i), 0);
  ASSERT_EQ(full.info->infoWaitToShow.size(), 11);
  full.addInfo("new", 0);
  const auto q = queued(full);
  ASSERT_EQ(q.size(), 7u);
  EXPECT_EQ(q.front(), "line 5");
  EXPECT_EQ(q.back(), "new");
  // The shown line went with the oldest: the first one left is shown, and
  // after it the next, none skipped.
  ASSERT_NE(full.info->info, nullptr);
  EXPECT_EQ(full.info->info->s, "line 5");
  // A short line is shown for 70 updates. With another line waiting the change comes right then,
  // while a lone line needs 20 more updates to leave the list.
  for (int i = 0; i < 70; ++i) full.update();
  EXPECT_EQ(full.info->info->s, "line 6");
  EXPECT_EQ(queued(full).front(), "line 6");

  // A character's bubble drops its oldest entry the same way.
  Info bubble;
  for (int i = 0; i < 11; ++i) bubble.addInfo("said " + std::to_string(i), 0, nullptr, false);
  bubble.addInfo("said 11", 0, nullptr, false);
  // Unlike the ticker, which drops five at once, the bubble drops just "said 0" for the new entry,
  // so the size stays at eleven.
  EXPECT_EQ(bubble.infoWaitToShow.size(), 11);
  EXPECT_EQ(bubble.info->s, "said 1");
  for (int i = 0; i < 70; ++i) bubble.update();
  EXPECT_EQ(bubble.info->s, "said 2");
}

// A character owns the bubble over its head: the bubble's lines must not keep
// it alive once the world lets it go. Its line is a plain entry with no
// speaker, wrapped into rows for the box. The ticker's chat line does not
// keep its speaker either; it stays a chat line, shown without the
// speaker's head.
TEST_F(BubblesTest, ChatLinesLetTheirSpeakersGo) {
  auto speaker = std::make_shared<Char>();
  speaker->addInfo("hello");
  ASSERT_TRUE(speaker->chatInfo && speaker->chatInfo->info);
  EXPECT_FALSE(speaker->chatInfo->info->spoken) << "drawn as a plain bubble, its text in the box";
  EXPECT_FALSE(speaker->chatInfo->info->charInfo.lock());
  EXPECT_EQ(speaker->chatInfo->says, std::vector<std::string>{"hello"});
  // A weak pointer sees whether any owner is left after the reset below. A shared pointer from the
  // bubble's entry back to the character would close a ring and keep both alive.
  const std::weak_ptr<Char> left = speaker;
  speaker.reset();
  EXPECT_TRUE(left.expired());

  InfoMe ticker;
  auto caller = std::make_shared<Char>();
  // Here the speaker is handed over with the line, so the queued entry is what could hold on to
  // it.
  ticker.addInfoWithChar("hi", caller, false);
  const std::weak_ptr<Char> queuedCaller = caller;
  caller.reset();
  EXPECT_TRUE(queuedCaller.expired());
  EXPECT_TRUE(ticker.info->info->spoken) << "still laid out as a chat line";
}

TEST_F(BubblesTest, EntryTimesByType) {
  Info info;
  const std::string longText(120, 'a');
  info.addInfo("short", 0, nullptr, false);
  info.addInfo(longText, 0, nullptr, false);
  info.addInfo("sticky", 1, nullptr, false);
  info.addInfo("chat", 3, nullptr, false);
  info.addInfo(longText, 3, nullptr, false);
  const auto item = [&](int i) { return info.infoWaitToShow.elementAt(i); };
  // For type 0 the five letters of "short" get 70 updates and the 120 letters of the long text get
  // 120. Type 1 has no end, and type 3 has a speed of 300 whatever the length.
  EXPECT_EQ(item(0)->speed, 70);
  EXPECT_EQ(item(1)->speed, 120);
  EXPECT_EQ(item(2)->speed, Info::FOREVER);
  EXPECT_EQ(item(3)->speed, 300);
  // For type 3 the length shows in timeCount instead: 15 for four letters, 100 for 120 letters.
  EXPECT_EQ(item(3)->timeCount, 15);
  EXPECT_EQ(item(4)->timeCount, 100);
  EXPECT_EQ(info.info, item(0)) << "the first entry is shown";
  EXPECT_EQ(info.W, 102);

  // A character's bubble shows each entry for its time, then the next.
  for (int i = 0; i < 69; ++i) info.update();
  EXPECT_EQ(info.info, item(0));
  // The 70th update ends the first entry, so four of the five are left and the long text moves up.
  info.update();
  EXPECT_EQ(info.infoWaitToShow.size(), 4);
  EXPECT_EQ(info.info->s, longText);
}

TEST_F(BubblesTest, TheTickerShowsItsLineThenGlidesAwayAndEmpties) {
  InfoMe me;
  me.addInfo("Hello", 0);
  for (int i = 0; i < 69; ++i) me.update();
  EXPECT_FALSE(me.isDone);
  me.update();
  EXPECT_TRUE(me.isDone);
  // Only the target has moved to -40 here. The line stays in the list for another 20 updates while
  // it glides up, and is taken out on the last of them.
  EXPECT_EQ(me.cmtoY, -40);
  for (int i = 0; i < 19; ++i) me.update();
  EXPECT_EQ(me.info->infoWaitToShow.size(), 1);
  me.update();
  EXPECT_EQ(me.info->infoWaitToShow.size(), 0);
  // Emptying the list sets the idle time to 200, which the 200 updates below use up.
  EXPECT_EQ(me.info->timeW, 200);
  // Idle, it parks above the screen once its idle time is out.
  for (int i = 0; i < 200; ++i) me.update();
  EXPECT_EQ(me.cmy, -40);

  // Paused, nothing is timed.
  InfoMe paused;
  paused.addInfo("Wait", 0);
  paused.isUpdate = false;
  // Running, the line would be gone after 70 + 20 = 90 updates, so 200 leave no doubt that the
  // pause holds it.
  for (int i = 0; i < 200; ++i) paused.update();
  EXPECT_EQ(paused.info->infoWaitToShow.size(), 1);
}

TEST_F(BubblesTest, BubbleWidthFollowsTheTextAndTheCanvas) {
  setCanvas(480, 320);
  EXPECT_EQ(ChatPopup::addChatPopup("123456789", 100, nullptr)->sayWidth, 64);
  // The same text gets 320 on a canvas 480 wide but 290 on one 320 wide, so the canvas limits a
  // long line where the short one above needs just 64.
  EXPECT_EQ(ChatPopup::addChatPopup("A long line of words for the bubble", 100, nullptr)->sayWidth, 320);
  setCanvas(320, 240);
  const auto cp = ChatPopup::addChatPopup("A long line of words for the bubble", 100, nullptr);
  EXPECT_EQ(cp->sayWidth, 290);
  EXPECT_EQ(Char::chatPopup, cp);
  EXPECT_TRUE(Effect2::vEffect2.contains(cp));
  // Each row takes 12 pixels and the frame 25 more, so a single row would give 37.
  EXPECT_EQ(cp->ch, static_cast<int>(cp->says.size()) * 12 + 25);
  // The bubble was made with a time of 100, so it must outlast 99 updates and go on the next.
  tick(cp, 99);
  EXPECT_TRUE(Effect2::vEffect2.contains(cp));
  tick(cp, 1);
  EXPECT_FALSE(Effect2::vEffect2.contains(cp)) << "gone when its time is out";
}

TEST_F(BubblesTest, AMultiLineDialogueStepsThroughItsLinesAndCloses) {
  auto npc = std::make_shared<Npc>(1, Char::A_STAND, 100, 100, 0, 0);
  ChatPopup::addChatPopupMultiLine("one\ntwo\nthree", 1000, npc);
  // Kept in a variable because currChatPopup is replaced at each step, and the old bubble still
  // has to be ticked and looked up.
  auto first = ChatPopup::currChatPopup;
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(Char::isLockKey);
  const auto next = first->cmdNextLine;
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->caption, mResources::CONTINUE);
  // 160 is the middle of a canvas 320 wide, which puts the button's left edge at 125.
  EXPECT_EQ(next->x, 160 - 35);
  EXPECT_EQ(next->y, 240 - 35);

  next->performAction();
  EXPECT_EQ(ChatPopup::currChatPopup, first) << "ignored within 10 ticks of a new line";
  tick(first, 10);
  next->performAction();
  const auto second = ChatPopup::currChatPopup;
  ASSERT_NE(second, first);
  EXPECT_EQ(second->says, std::vector<std::string>{"two"});
  // One command serves the whole dialogue and is handed from bubble to bubble, which is why the
  // test can go on pressing the same object.
  EXPECT_EQ(second->cmdNextLine, next);
  // The replaced bubble takes itself out of the effect list in its own next update. It has had
  // just 10 of its 1000 ticks, so its time is not the reason.
  tick(first, 1);
  EXPECT_FALSE(Effect2::vEffect2.contains(first)) << "the NPC's old bubble goes";
  tick(second, 10);
  next->performAction();
  const auto third = ChatPopup::currChatPopup;
  EXPECT_EQ(third->says, std::vector<std::string>{"three"});
  EXPECT_EQ(next->caption, mResources::CONTINUE) << "the last line keeps the caption";
  tick(third, 10);
  next->performAction();
  // The step after the last line closes the dialogue: both bubble pointers are cleared and the key
  // lock taken at the opening is given back.
  EXPECT_EQ(ChatPopup::currChatPopup, nullptr);
  EXPECT_EQ(Char::chatPopup, nullptr);
  EXPECT_FALSE(Char::isLockKey);

  ChatPopup::addChatPopupMultiLine("only", 1000, npc);
  // A dialogue of one line starts on its last line and so says CLOSE from the beginning, whereas a
  // longer one keeps CONTINUE to its end.
  EXPECT_EQ(ChatPopup::currChatPopup->cmdNextLine->caption, mResources::CLOSE);

  // A queued dialogue opens when the open one closes.
  ChatPopup::addNextPopUpMultiLine("queued", npc);
  EXPECT_EQ(ChatPopup::nextMultiChatPopUp, "queued");
  // The steps above tick a bubble ten times before its button answers; here the counter is set to
  // zero instead.
  ChatPopup::performDelay = 0;
  GameCanvas::keyPressed[CanvasKey::DESK_FIRE] = true;
  ChatPopup::currChatPopup->updateKey();
  ASSERT_NE(ChatPopup::currChatPopup, nullptr);
  EXPECT_EQ(ChatPopup::currChatPopup->says, std::vector<std::string>{"queued"});
  // The waiting text is taken out when it opens, otherwise it would open again at the next close.
  EXPECT_FALSE(ChatPopup::nextMultiChatPopUp);
}

// The pet NPC's bubble (template 5, as the mod's menus speak through) holds
// the ticker's lines behind an empty line; when the bubble goes, by its time
// or by another bubble taking its place, the held lines show in turn.
TEST_F(BubblesTest, APetNpcsBubbleHoldsTheTickerOnlyWhileItShows) {
  constexpr int kPetNpc = 5;
  // The template list is static and shared with other tests, so it is put back at the end.
  const auto savedTemplates = Npc::arrNpcTemplate;
  Npc::arrNpcTemplate.clear();
  // Filled from 0 upwards so that each template's place in the list equals its id, with template 5
  // at index 5.
  for (int id = 0; id <= kPetNpc; ++id) {
    auto t = std::make_shared<NpcTemplate>();
    t->npcTemplateId = id;
    Npc::arrNpcTemplate.push_back(t);
  }
  // Runs the ticker alone, without ticking the bubble. "(none)" tells an empty list apart from the
  // empty line that holds the others back.
  const auto shownAfter = [](InfoMe& me, int ticks) {
    for (int i = 0; i < ticks; ++i) me.update();
    return me.info->info ? me.info->info->s : std::string("(none)");
  };
  for (const bool replaced : {false, true}) {
    SCOPED_TRACE(replaced ? "another bubble takes its place" : "its time runs out");
    GameScr::info1 = std::make_shared<InfoMe>();
    InfoMe& me = *GameScr::info1;
    const auto pet = std::make_shared<Npc>(kPetNpc, 0, -100, 100, kPetNpc, 0);
    const auto bubble = ChatPopup::addChatPopup("Chọn nơi muốn đến", 50, pet);
    me.addInfo("Đã đến nơi!", 0);
    // 200 updates are more than the 90 in which a lone line is shown and removed, so the line
    // would be gone by now if its time had been running.
    EXPECT_EQ(shownAfter(me, 200), "") << "held while the bubble shows";

    if (replaced) {
      // The new bubble takes over Char::chatPopup, and the pet's bubble leaves at its next update,
      // after one of its 50 ticks.
      ChatPopup::addChatPopup("Xin chào", 1000, std::make_shared<Npc>(1, 0, 0, 0, 1, 0));
      tick(bubble, 1);
    } else {
      tick(bubble, 50);
    }
    EXPECT_FALSE(Effect2::vEffect2.contains(bubble));
    // 20 updates are well below the line's 70, so it is still on show when it is read.
    EXPECT_EQ(shownAfter(me, 20), "Đã đến nơi!") << "the held line shows once the bubble has gone";
    // Both are static; emptied here, they cannot carry a bubble from the first round into the
    // second.
    Effect2::vEffect2.removeAllElements();
    Char::chatPopup.reset();
  }
  Npc::arrNpcTemplate = savedTemplates;
}

TEST_F(BubblesTest, ADialogueWithoutAnNpcLeavesNoBubbleBehind) {
  // The huge time rules out that a bubble leaves because its time is up; it can go only because it
  // was replaced or closed.
  ChatPopup::addChatPopupMultiLine("one\ntwo", 100000, nullptr);
  const auto first = ChatPopup::currChatPopup;
  ASSERT_NE(first, nullptr);
  const auto next = first->cmdNextLine;
  tick(first, 10);
  next->performAction();
  const auto second = ChatPopup::currChatPopup;
  ASSERT_NE(second, first);
  tick(first, 1);
  EXPECT_FALSE(Effect2::vEffect2.contains(first)) << "the earlier line goes";
  EXPECT_TRUE(Effect2::vEffect2.contains(second));
  tick(second, 10);
  next->performAction();
  EXPECT_EQ(ChatPopup::currChatPopup, nullptr);
  // Closing clears currChatPopup at once, but the bubble stays in the effect list until its next
  // update.
  tick(second, 1);
  EXPECT_FALSE(Effect2::vEffect2.contains(second)) << "the closed dialogue goes";
}

TEST_F(BubblesTest, ATimerRowCountsDownAndStartsAgain) {
  const auto cp = ChatPopup::addChatPopup("<5>left", 1000, nullptr);
  std::vector<std::string> seen;
  // Eight readings one second apart. Counting from 5 down to 0 takes six of them, so the seventh
  // is "5 left" again.
  for (int s = 0; s < 8; ++s) {
    seen.push_back(cp->timerText("<5>left"));
    clock_.advance(1000);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"5 left", "4 left", "3 left", "2 left", "1 left", "0 left", "5 left",
                                             "4 left"}));
}

TEST_F(BubblesTest, ALinkInABigMessageOpensOnlyWebAddressesAndNeverQuits) {
  ChatPopup::addBigMessage("Visit us", 1000, nullptr);
  const auto big = ChatPopup::serverChatPopUp;
  ASSERT_NE(big, nullptr);
  ASSERT_NE(ChatPopup::scr, nullptr);
  EXPECT_EQ(big->strY, 5);
  // The box ends 20 pixels above the bottom of the canvas, which is 240 high.
  EXPECT_EQ(big->cy, 240 - big->ch - 20);
  // A dialog is opened as well, to show that the link action closes it along with the message.
  GameCanvas::currentDialog = std::make_shared<MsgDlg>();
  // Action 1000 carries the link as a string. With a text that is no web address the message still
  // closes, the key lock is released and no quit is requested.
  big->perform(1000, std::string("file:///etc/passwd"));
  EXPECT_FALSE(engine_->quitRequested());
  EXPECT_EQ(ChatPopup::serverChatPopUp, nullptr);
  EXPECT_EQ(ChatPopup::scr, nullptr);
  EXPECT_EQ(GameCanvas::currentDialog, nullptr);
  EXPECT_FALSE(Char::isLockKey);
  EXPECT_FALSE(Effect2::vEffect2.contains(big)) << "its bubble goes with it";

  ChatPopup::addBigMessage("News", 1000, nullptr);
  const auto news = ChatPopup::serverChatPopUp;
  // Action 1001 needs no argument and closes the message in the same way.
  news->perform(1001, {});
  EXPECT_EQ(ChatPopup::serverChatPopUp, nullptr);
  EXPECT_FALSE(Effect2::vEffect2.contains(news));
}

TEST_F(BubblesTest, ASpeechBubbleIsAWhiteBoxWithColouredRows) {
  const auto cp = ChatPopup::addChatPopup("x", 100, nullptr);
  cp->sayWidth = 100;
  // The number between bars at the start of a row picks its colour. The second row has none and
  // keeps the colour of the row before.
  cp->says = {"|3|Red row", "Still red", "|2|Blue"};
  // The rows were replaced by hand, so the height is worked out again: 3 * 12 + 25 = 61. The
  // update below then places the bubble at 240 - 61 - 5 = 174.
  cp->ch = static_cast<int>(cp->says.size()) * 12 + 25;
  cp->update();
  g.reset();
  cp->paint(g);
  // A white box with a black outline, 20 pixels above the bottom when the
  // game screen has no soft keys.
  EXPECT_EQ(cp->cy, 240 - cp->ch - 5);
  EXPECT_TRUE(is(cp->cx + 3, cp->cy + cp->ch / 2, 0xFFFFFF));
  EXPECT_TRUE(is(cp->cx + 20, cp->cy, 0x000000));
  EXPECT_TRUE(is(cp->cx, cp->cy + cp->ch / 2, 0x000000));
  const int red = mFont::colorJava[15], blue = mFont::colorJava[2];
  // Counts the pixels of one colour in the 12 pixel high strip of row i. Strips do not overlap, so
  // a colour found in one belongs to that row.
  const auto rowBand = [&](int i, int rgb) { return count(cp->cx, cp->cy + cp->sayRun + 12 * (i + 1), 102, 12, rgb); };
  EXPECT_GT(rowBand(0, red), 0);
  EXPECT_GT(rowBand(1, red), 0) << "the colour carries to the next row";
  EXPECT_EQ(rowBand(1, blue), 0);
  EXPECT_GT(rowBand(2, blue), 0);
}

TEST_F(BubblesTest, AMessageDialogDrawsItsBoxRowsRuleAndButton) {
  auto dlg = std::make_shared<MsgDlg>();
  auto ok = std::make_shared<Command>("OK", 8882);
  GameCanvas::isTouch = true;
  // A row of two dashes is drawn as a horizontal rule instead of text.
  dlg->setInfo("|2|Blue title\n--", nullptr, ok, nullptr);
  ASSERT_EQ(dlg->scr, nullptr);
  dlg->paint(g);
  const int top = std::max(240 - dlg->h - 38, 10);
  // The framed box's background.
  EXPECT_TRUE(is(GameCanvas::hw, top + dlg->h / 2, 0xF0E6C3));
  EXPECT_TRUE(is(20, top + dlg->h / 2, 0x000000)) << "outside the box";
  // Rows are centred in the text area: blue text in the first, the rule in
  // the second.
  const int rows = 2;
  // The height left over by the two rows is split evenly above and below them, so this is the top
  // of the first row.
  const int y0 = dlg->clipY + (dlg->clipH - dlg->itemH * rows) / 2;
  EXPECT_GT(count(dlg->clipX, y0, dlg->clipW, dlg->itemH, mFont::colorJava[2]), 0);
  EXPECT_TRUE(is(dlg->clipX + 20, y0 + dlg->itemH + dlg->itemH / 2, 12097652));
  EXPECT_FALSE(is(dlg->clipX + 5, y0 + dlg->itemH + dlg->itemH / 2, 12097652)) << "the rule is indented";
  // The centre button is drawn in the box (a stand-in button tile).
  EXPECT_EQ(ok->x, 160 - 35);
  EXPECT_FALSE(is(ok->x + 38, ok->y + 12, 0xF0E6C3));
}

TEST_F(BubblesTest, FramedBoxesTiledAndFlat) {
  PopUp::loadBg();
  g.reset();
  // The last argument chooses between the tiled frame and the flat one. For tiles the number
  // before it picks the style, and for the flat box it is the fill colour itself.
  PopUp::paintPopUp(g, 10, 10, 60, 40, 1, true);
  PopUp::paintPopUp(g, 100, 10, 60, 40, 0, true);
  PopUp::paintPopUp(g, 200, 10, 60, 40, 0x3366CC, false);
  // Each fill is sampled at the box's middle: the box from (10, 10), 60 by 40, has it at (40, 30).
  EXPECT_TRUE(is(40, 30, 12052656)) << "green inside for colour 1";
  EXPECT_TRUE(is(130, 30, 16770503)) << "cream inside otherwise";
  EXPECT_TRUE(is(230, 30, 0x3366CC));
  EXPECT_TRUE(is(230, 10, 0x000000)) << "the flat box's outline";
  EXPECT_TRUE(is(200, 30, 0x000000));
}

TEST_F(BubblesTest, WorldLabelsFitTheirTextAndStayInsideTheMap) {
  const int savedW = TileMap::tmw;
  // A tile is 24 pixels wide, so 50 tiles make the 1200 used below. The width is static and is
  // restored at the end.
  TileMap::tmw = 50;  // 1200 pixels
  PopUp shortLabel("Exit", 600, 300);
  EXPECT_EQ(shortLabel.sayWidth, 60);
  EXPECT_EQ(shortLabel.cw % 10, 0);
  EXPECT_EQ(shortLabel.ch % 10, 0);
  // The label is centred on its x: half of the text width of 60 is taken off, and one more pixel,
  // which gives 569.
  EXPECT_EQ(shortLabel.cx, 600 - 30 - 1);
  EXPECT_EQ(shortLabel.cy, 300 - static_cast<int>(shortLabel.says.size()) * 12 - 18);
  PopUp atLeft("The magic tree", 10, 300);
  EXPECT_EQ(atLeft.sayWidth, 100);
  // Centred on x = 10, a text 100 wide would start at -41, so the label has to be pushed inwards.
  EXPECT_GT(atLeft.cx, 30);
  PopUp atRight("Exit", 1195, 300);
  // Centred on 1195, the 60 pixel text would reach past 1200; the label is moved left until more
  // than 30 pixels stay free.
  EXPECT_LT(atRight.cx + atRight.cw, 1200 - 30);
  TileMap::tmw = savedW;
}

TEST_F(BubblesTest, TheMarqueeWaitsScrollsOutAndComesBack) {
  // The marquee keeps its position in static members, so whatever an earlier text left has to be
  // cleared first.
  TextInfo::reset();
  const auto& font = mFont::tahoma_7_whiteSmall;
  const std::string text = "A chat line far too wide for its little box";
  const int width = font->getWidth(text);
  TextInfo::paint(g, text, 10, 10, 40, 12, font);
  for (int i = 1; i < 50; ++i) TextInfo::paint(g, text, 10, 10, 40, 12, font);
  EXPECT_EQ(TextInfo::dx, 0) << "it waits 50 frames first";
  // After as many further frames as the text has pixels it has left the box. isBack is then set
  // and dx stands at -10, from where the text slides back to 0.
  for (int i = 0; i < width; ++i) TextInfo::paint(g, text, 10, 10, 40, 12, font);
  EXPECT_TRUE(TextInfo::isBack);
  EXPECT_EQ(TextInfo::dx, 30 - 40);
  // The limit of 10 frames matches the 10 pixels still to go and keeps the loop from running on if
  // isBack were never cleared.
  for (int i = 0; i < 10 && TextInfo::isBack; ++i) TextInfo::paint(g, text, 10, 10, 40, 12, font);
  EXPECT_FALSE(TextInfo::isBack);
  EXPECT_EQ(TextInfo::dx, 0);
  // Another text starts over.
  TextInfo::dx = 7;
  // dx was set to 7 just before, so the zero below can only come from the change of text.
  TextInfo::paint(g, "short", 10, 10, 40, 12, font);
  EXPECT_EQ(TextInfo::dx, 0);
}

}  // namespace
