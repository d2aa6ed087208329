// Message dialogs, the input dialog, the waiting box and the yes/no pop-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "client/ui/Command.h"
#include "client/ui/InputDlg.h"
#include "client/ui/MsgDlg.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/PopUpYesNo.h"
#include "client/ui/Scroll.h"
#include "tests/client/ui/WidgetFixture.h"

namespace {
using namespace CLIENT_NS;

// These tests drive the message dialog, the input dialog, the waiting box and the yes/no pop-up
// without drawing them, and check the fields that painting and input rely on. Text goes in through
// setInfo, show or setPopUp. Keys, taps, wheel notches and clock steps are then fed in, and an
// update call makes the widget act on them. The open dialog, the pressed keys and the waiting box
// are static state, so the order of steps within a test matters. The recorder collects the ids of
// the commands that ran, in order, which shows which button a key or tap reached.
struct Recorder : IActionListener {
  std::vector<int> ids;
  void perform(int idAction, const std::any&) override { ids.push_back(idAction); }
};

// Each test gets a new dialog and a new recorder. The command keeps a plain pointer to the
// recorder, so rec is declared before ok: members are destroyed in reverse order, and the recorder
// outlives the command.
class MsgDlgTest : public widgets::WidgetFixture {
 protected:
  std::shared_ptr<MsgDlg> dlg = std::make_shared<MsgDlg>();
  Recorder rec;
  std::shared_ptr<Command> ok = std::make_shared<Command>("OK", &rec, 77, std::any{});
};

TEST_F(MsgDlgTest, RowMarkupGivesColourAlignmentIconQuantityAndGold) {
  // One expected display row. An empty name stands for "same as the text", so only rows with a
  // quantity or an icon need to spell it out.
  struct Row {
    std::string text;
    std::shared_ptr<mFont> font;
    int align;
    int icon = -1;
    std::string qty = "";
    std::string name = "";
    bool gold = false;
  };
  struct Case {
    std::string markup;
    std::vector<Row> rows;
  };
  const auto& dark = mFont::tahoma_7b_dark;
  // Plain rows have alignment 2; list items, empty rows and rules have 0. A list item affects only
  // itself, so "f" after "[*] e" is back at 2, while an icon row also moves the plain row after it
  // to 0. An unknown colour number such as 99 gives the dark font instead of keeping the yellow of
  // the row before.
  const std::vector<Case> cases = {
      {"|2|1|Blue right", {{"Blue right", mFont::tahoma_7b_blue, 1}}},
      // An alignment out of range stays in the text; the default applies.
      {"|2|9|Blue", {{"9|Blue", mFont::tahoma_7b_blue, 2}}},
      // The colour carries over to the next rows.
      {"|3|Red\nAlso red", {{"Red", mFont::tahoma_7b_red, 2}, {"Also red", mFont::tahoma_7b_red, 2}}},
      {"|x|Not a colour", {{"|x|Not a colour", dark, 2}}},
      {"|-1|a\n|4|b\n|5|c\n|6|d\n|7|e\n|8|f\n|99|g",
       {{"a", mFont::tahoma_7, 2},
        {"b", mFont::tahoma_7b_green2, 2},
        {"c", mFont::tahoma_7_blue, 2},
        {"d", mFont::tahoma_7_white, 2},
        {"e", mFont::tahoma_7b_red, 2},
        {"f", mFont::tahoma_7b_yellow, 2},
        {"g", dark, 2}}},
      {"[icon:123]x5 Healing bean", {{"x5 Healing bean", dark, 0, 123, "x5", "Healing bean"}}},
      {"[icon:7] 100 Vàng", {{"100 Vàng", dark, 0, 7, "", "100 Vàng", true}}},
      // A tag that is not a number stays in the text.
      {"[icon:abc] Sword", {{"[icon:abc] Sword", dark, 2, -1, "", "[icon:abc] Sword"}}},
      // Rows after an icon row are left-aligned.
      {"[icon:1]Item\nplain", {{"Item", dark, 0, 1, "", "Item"}, {"plain", dark, 0}}},
      {"- a\n+ b\n* c\n> d\n[*] e\nf",
       {{"- a", dark, 0}, {"+ b", dark, 0}, {"* c", dark, 0}, {"> d", dark, 0}, {"[*] e", dark, 0}, {"f", dark, 2}}},
      // Empty rows stay; carriage returns go; rules keep their text.
      {"A\r\n\r\n--\nB", {{"A", dark, 2}, {"", dark, 0}, {"--", dark, 0}, {"B", dark, 2}}},
      {"x5 VÀNG", {{"x5 VÀNG", dark, 2, -1, "x5", "VÀNG", true}}},
      {"x 5 apples", {{"x 5 apples", dark, 2, -1, "", "x 5 apples"}}},
  };
  for (const Case& c : cases) {
    // The same dialog takes every case, so nothing may leak from one text to the next: the red
    // rows of the third case are followed by a row that must be dark again.
    dlg->setInfo(c.markup, nullptr, ok, nullptr);
    // The row lists run in parallel and are indexed by i below, so a wrong row count has to end
    // the test here.
    ASSERT_EQ(dlg->info.size(), c.rows.size()) << c.markup;
    for (size_t i = 0; i < c.rows.size(); ++i) {
      const Row& r = c.rows[i];
      SCOPED_TRACE(c.markup + " row " + std::to_string(i));
      EXPECT_EQ(dlg->info[i], r.text);
      EXPECT_EQ(dlg->fonts[i], r.font);
      EXPECT_EQ(dlg->aligns[i], r.align);
      EXPECT_EQ(dlg->iconIDs[i], r.icon);
      EXPECT_EQ(dlg->qtyStrs[i], r.qty);
      // Without a quantity the name list repeats the whole row: "x 5 apples" stays whole, while
      // "x5 Healing bean" gives "Healing bean".
      EXPECT_EQ(dlg->nameStrs[i], r.name.empty() ? r.text : r.name);
      EXPECT_EQ(dlg->isGoldList[i], r.gold);
    }
  }
}

TEST_F(MsgDlgTest, SanitisingReplacesSymbolsAndDropsWhatTheFontsCannotShow) {
  struct Case {
    std::string in, out;
  };
  // The literal with the control character is split in two because a hex escape takes every hex
  // digit after it, and the following c would become part of it. The carriage return survives
  // sanitising; it goes when setInfo splits the rows.
  for (const Case& c : std::vector<Case>{
           {"", ""},
           {"\u2022 one\n\u2022two", "- one\n- two"},
           {"\U0001F31F Star \U0001F31F", "Star"},
           {"\u26A1 go \u26A1!", "go!"},
           {"\U0001F680 fly \U0001F680", "> fly > "},
           {"\U0001F451King", "[*] King"},
           {"a\uFFFDb\U0001F600c", "abc"},
           {"a\tb\x01" "c\r\nd", "abc\r\nd"},
           {"Vi\u1EC7t", "Vi\u1EC7t"},
       }) {
    EXPECT_EQ(MsgDlg::sanitizeString(c.in), c.out) << c.in;
  }
  // Rows are built from the sanitised text.
  dlg->setInfo("\u2022 item", nullptr, ok, nullptr);
  ASSERT_EQ(dlg->info.size(), 1u);
  EXPECT_EQ(dlg->info[0], "- item");
  // The dash that replaced the bullet already counts as a list mark, so sanitising has to come
  // before the rows are parsed.
  EXPECT_EQ(dlg->aligns[0], 0);
}

TEST_F(MsgDlgTest, LayoutOfEmptyShortAndLongTexts) {
  dlg->setInfo("", nullptr, ok, nullptr);
  // Empty text still gets the minimum height, but no rows and no scroller.
  EXPECT_EQ(dlg->h, 80);
  EXPECT_TRUE(dlg->info.empty());
  EXPECT_EQ(dlg->scr, nullptr);

  dlg->setInfo("one row", nullptr, ok, nullptr);
  EXPECT_EQ(dlg->padLeft, 35);
  EXPECT_EQ(dlg->clipX, 50);
  // With a margin of 35 on both sides and 15 more inside each, the text area starts at 35 + 15 =
  // 50 and is 320 - 70 - 30 = 220 wide.
  EXPECT_EQ(dlg->clipW, 320 - 70 - 30);
  EXPECT_EQ(dlg->h, 80);
  EXPECT_EQ(dlg->scr, nullptr);

  std::string text;
  for (int i = 0; i < 30; ++i) text += "row " + std::to_string(i) + "\n";
  // Empty rows are kept, so a trailing line break would add a 31st row.
  text.pop_back();
  dlg->setInfo(text, nullptr, ok, nullptr);
  ASSERT_EQ(dlg->info.size(), 30u);
  EXPECT_EQ(dlg->h, 240 - 55) << "never taller than the canvas less 55";
  ASSERT_NE(dlg->scr, nullptr);

  // The wheel moves the scroller 25 pixels per notch, within its limit.
  GameCanvas::pXYScrollMouse = -1;
  dlg->update();
  EXPECT_EQ(dlg->scr->cmtoY, 25);
  // The dialog uses up the notches; left in place, they would scroll again on the next tick.
  EXPECT_EQ(GameCanvas::pXYScrollMouse, 0);
  GameCanvas::pXYScrollMouse = 1;
  dlg->update();
  EXPECT_EQ(dlg->scr->cmtoY, 0);
  // A thousand notches would be 25000 pixels, far past the end, so the target must stop at the
  // limit.
  GameCanvas::pXYScrollMouse = -1000;
  dlg->update();
  EXPECT_EQ(dlg->scr->cmtoY, dlg->scr->cmyLim);

  // Wide and narrow canvases change the margin.
  setCanvas(480, 320);
  dlg->setInfo("x", nullptr, ok, nullptr);
  EXPECT_EQ(dlg->padLeft, 80);
  setCanvas(176, 208);
  dlg->setInfo("x", nullptr, ok, nullptr);
  EXPECT_EQ(dlg->padLeft, 10);
}

TEST_F(MsgDlgTest, ButtonsRunFromKeysAndTapsAndEveryKeyIsSwallowed) {
  using CK = CanvasKey;
  struct Case {
    int keyCode;
    CK::Index slot;
  };
  // Key codes become slots (pressed and held); on a PC fire, up and down use
  // the arrow slots.
  for (const Case c : {Case{-6, CK::LEFT_SOFT}, Case{-21, CK::LEFT_SOFT}, Case{-7, CK::RIGHT_SOFT},
                       Case{-22, CK::RIGHT_SOFT}, Case{-5, CK::DESK_FIRE}, Case{10, CK::DESK_FIRE},
                       Case{-1, CK::DESK_UP}, Case{-38, CK::DESK_UP}, Case{-2, CK::DESK_DOWN},
                       Case{-39, CK::DESK_DOWN}}) {
    // Several key codes share a slot, so both key tables are cleared before each press; otherwise
    // a slot set by the previous code would pass the check.
    GameCanvas::clearKeyPressed();
    GameCanvas::clearKeyHold();
    dlg->keyPress(c.keyCode);
    EXPECT_TRUE(GameCanvas::keyPressed[c.slot]) << c.keyCode;
    EXPECT_TRUE(GameCanvas::keyHold[c.slot]) << c.keyCode;
  }
  // The same code -5 lands in the pad's fire slot when not on a PC. The flag is static and is put
  // back right after.
  Main::isPC = false;
  GameCanvas::clearKeyPressed();
  dlg->keyPress(-5);
  EXPECT_TRUE(GameCanvas::keyPressed[CK::PAD_FIRE]);
  Main::isPC = true;

  auto yes = std::make_shared<Command>("Yes", &rec, 1, std::any{});
  auto no = std::make_shared<Command>("No", &rec, 2, std::any{});
  // The commands go in as left, centre, right, so the right soft key -7 must run "No" with id 2.
  dlg->setInfo("Sure?", yes, ok, no);
  GameCanvas::currentDialog = dlg;
  GameCanvas::clearKeyPressed();
  dlg->keyPress(-7);
  // No button answers to this key; it is set only to see that update clears it too.
  GameCanvas::keyPressed[CK::NUM3] = true;
  dlg->update();
  EXPECT_EQ(rec.ids, std::vector<int>{2});
  EXPECT_FALSE(GameCanvas::keyPressed[CK::NUM3]) << "the dialog swallows every key";
  EXPECT_FALSE(GameCanvas::keyHold[CK::RIGHT_SOFT]);

  // On a touch screen the buttons sit in the box; a tap runs the centre one.
  GameCanvas::isTouch = true;
  dlg->setInfo("Sure?", yes, ok, no);
  EXPECT_EQ(ok->x, 160 - 35);
  EXPECT_EQ(yes->x, 160 - 73);
  EXPECT_EQ(no->x, 160 + 5);
  // The box keeps 38 pixels below it but never starts above 10. A height of 80 would give a top of
  // 122 and a button row at 176.
  const int top = std::max(240 - dlg->h - 38, 10);
  EXPECT_EQ(ok->y, top + dlg->h - 26);
  pointer::press(ok->x + 5, ok->y + 5);
  pointer::release(ok->x + 5, ok->y + 5);
  dlg->update();
  // The recorder is not cleared in between, so the 2 from the key press still comes first.
  EXPECT_EQ(rec.ids, (std::vector<int>{2, 77}));
}

TEST_F(MsgDlgTest, PleaseWaitClosesItselfAfterFiveSeconds) {
  dlg->pleasewait();
  EXPECT_EQ(GameCanvas::currentDialog, dlg);
  EXPECT_EQ(dlg->info, std::vector<std::string>{mResources::PLEASEWAIT});
  EXPECT_EQ(dlg->center, nullptr);
  // The box is checked at 4999 ms and again at 5001 ms, one on each side of the limit.
  clock_.advance(4999);
  dlg->update();
  EXPECT_EQ(GameCanvas::currentDialog, dlg);
  clock_.advance(2);
  dlg->update();
  EXPECT_EQ(GameCanvas::currentDialog, nullptr);

  // A new message clears the timer.
  dlg->pleasewait();
  dlg->setInfo("done", nullptr, ok, nullptr);
  // With the old timer left running, the new message would be closed as if it were the waiting
  // box.
  EXPECT_EQ(dlg->time, -1);
}

TEST_F(MsgDlgTest, AnOpenedRewardPlaysItsEffectUnlessTapped) {
  if (!GameCanvas::panel) GameCanvas::panel = std::make_shared<Panel>();
  // Both fields start at values other than the expected ones, so the checks prove that setInfo
  // changed them.
  GameCanvas::panel->isDoneCombine = false;
  GameCanvas::panel->combineSuccess = 1;
  dlg->setInfo("b\u1EA1n \u0111\u00E3 m\u1EDF th\u00E0nh c\u00F4ng r\u01B0\u01A1ng", nullptr, ok, nullptr);
  EXPECT_TRUE(dlg->isOpenReward);
  EXPECT_EQ(dlg->effTick, 0);
  EXPECT_TRUE(GameCanvas::panel->isDoneCombine);
  EXPECT_EQ(GameCanvas::panel->combineSuccess, -1);
  // The counter stops at its maximum however many ticks follow.
  for (int i = 0; i < 40; ++i) dlg->update();
  EXPECT_EQ(dlg->effTick, MsgDlg::EFF_MAX_TICK);

  // The phrase is found in capitals too, accented letters included. The effect also starts over:
  // one update later the counter is 1, although it had reached its maximum before.
  dlg->setInfo("M\u1EDE TH\u00C0NH C\u00D4NG", nullptr, ok, nullptr);
  EXPECT_TRUE(dlg->isOpenReward);
  dlg->update();
  EXPECT_EQ(dlg->effTick, 1);
  pointer::press(5, 5);
  pointer::release(5, 5);
  dlg->update();
  EXPECT_EQ(dlg->effTick, MsgDlg::EFF_MAX_TICK) << "a tap skips the effect";
  EXPECT_TRUE(rec.ids.empty()) << "the skipping tap is used up";

  // The next message of the shared dialog is a plain one again.
  dlg->setInfo("You got 5 gold", nullptr, ok, nullptr);
  EXPECT_FALSE(dlg->isOpenReward);
  EXPECT_EQ(dlg->itemH, std::max(mFont::tahoma_8b->getHeight(), 13));
  dlg->setInfo("M\u1EDE TH\u00C0NH C\u00D4NG", nullptr, ok, nullptr);
  // Empty text has no rows to lay out, yet it must still clear the reward flag of the message
  // before.
  dlg->setInfo("", nullptr, ok, nullptr);
  EXPECT_FALSE(dlg->isOpenReward);
}

TEST_F(MsgDlgTest, InputDialogTakesTypedTextAndEndDlgRestoresTheLimit) {
  auto shared = std::make_shared<InputDlg>();
  shared->show("Enter the code", ok, TField::INPUT_TYPE_NUMERIC);
  EXPECT_EQ(GameCanvas::currentDialog, shared);
  EXPECT_EQ(shared->tfInput->getIputType(), TField::INPUT_TYPE_NUMERIC);
  EXPECT_EQ(shared->tfInput->getMaxTextLenght(), 500);
  EXPECT_EQ(shared->info, std::vector<std::string>{"Enter the code"});
  ASSERT_NE(shared->left, nullptr);
  EXPECT_EQ(shared->left->idAction, 8882);
  EXPECT_EQ(shared->center, ok);
  EXPECT_EQ(shared->right, shared->tfInput->cmdClear);
  for (int code : {'1', '2', '3'}) shared->keyPress(code);
  EXPECT_EQ(shared->tfInput->getText(), "123");

  // The canvas's input dialog gets its limit back when a dialog ends.
  GameCanvas canvas;
  // The limit is lowered first, so that finding 500 after endDlg shows it was restored.
  GameCanvas::inputDlg->tfInput->setMaxTextLenght(6);
  GameCanvas::currentDialog = GameCanvas::inputDlg;
  // The waiting box is opened as well, because endDlg has to hide it along with the dialog.
  InfoDlg::showWait();
  GameCanvas::endDlg();
  EXPECT_EQ(GameCanvas::inputDlg->tfInput->getMaxTextLenght(), 500);
  EXPECT_EQ(GameCanvas::currentDialog, nullptr);
  EXPECT_FALSE(InfoDlg::isShow);

  // Its close button goes to the canvas, which closes the dialog.
  shared->show("again", ok, TField::INPUT_TYPE_ANY);
  // The dialog is shown again now that a canvas exists, and its close command points at that
  // canvas.
  EXPECT_EQ(shared->left->actionListener, &canvas);
  shared->left->performAction();
  EXPECT_EQ(GameCanvas::currentDialog, nullptr);
}

TEST_F(MsgDlgTest, InfoBoxShowsUntilItsDelayRunsOut) {
  InfoDlg::show(std::nullopt, "sub", 10);
  EXPECT_FALSE(InfoDlg::isShow) << "no title, nothing shown";
  InfoDlg::showWait("Loading");
  EXPECT_TRUE(InfoDlg::isShow);
  EXPECT_TRUE(InfoDlg::isLock);
  // The delay counts update calls, not clock time: the box survives 699 and closes on the 700th.
  for (int i = 0; i < 699; ++i) InfoDlg::update();
  EXPECT_TRUE(InfoDlg::isShow);
  InfoDlg::update();
  EXPECT_FALSE(InfoDlg::isShow);
  EXPECT_FALSE(InfoDlg::isLock);
  InfoDlg::show("Title", std::nullopt, 0);
  for (int i = 0; i < 2000; ++i) InfoDlg::update();
  EXPECT_TRUE(InfoDlg::isShow) << "no delay, no time-out";
}

TEST_F(MsgDlgTest, YesNoPopUpCountsItsSecondsAndDropsItself) {
  auto popUp = std::make_shared<PopUpYesNo>();
  // The length of the text sets the countdown: 90 characters give 30 seconds, the short question
  // after it 15.
  popUp->setPopUp(std::string(90, 'a'), std::make_shared<Command>("Yes", 1), std::make_shared<Command>("No", 2));
  EXPECT_EQ(popUp->dem, 30);
  popUp->setPopUp("Join the party?", std::make_shared<Command>("Yes", 1), std::make_shared<Command>("No", 2));
  EXPECT_EQ(popUp->dem, 15);
  // The pop-up removes itself from this slot when it runs out, so it has to be there first. The
  // local pointer keeps it alive while its own update empties the slot.
  GameScr::gI().popUpYesNo = popUp;
  popUp->update();
  EXPECT_EQ(popUp->X, 320 - 120 - 5);
  EXPECT_EQ(popUp->Y, 45);
  EXPECT_EQ(popUp->cmdYes->x, popUp->X - 35);
  setCanvas(480, 320);
  popUp->update();
  // The wider canvas moves the pop-up on the next update: 480 - 120 - 55 = 305 instead of 195, and
  // up to 5.
  EXPECT_EQ(popUp->X, 480 - 120 - 55);
  EXPECT_EQ(popUp->Y, 5);
  // Fourteen steps of one second take the count from 15 down to 1 with the pop-up still in place;
  // the fifteenth, after the loop, drops it.
  for (int s = 1; s < 15; ++s) {
    clock_.advance(1000);
    popUp->update();
    EXPECT_EQ(popUp->dem, 15 - s);
  }
  EXPECT_EQ(GameScr::gI().popUpYesNo, popUp);
  clock_.advance(1000);
  popUp->update();
  EXPECT_EQ(GameScr::gI().popUpYesNo, nullptr);
}

}  // namespace
