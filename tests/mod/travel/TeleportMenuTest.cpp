// The teleport menu on a fake zone: which items it offers for the focus,
// the nearest player and the saved list, the short list, the id prompt,
// the list page with its row popup and detail bubble, and the name filling.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "client/core/Res.h"
#include "client/net/Cmd.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/TField.h"
#include "client/ui/mFont.h"
#include "mod/foundation/ChatCommandHandler.h"
#include "mod/foundation/Strings.h"
#include "mod/menu/CustomPanelMenu.h"
#include "mod/travel/TeleportMenuChatable.h"
#include "platform/Text.h"
#include "tests/mod/support/WorkerHarness.h"
#include "tests/mod/travel/TravelMenuFixture.h"
#include "tests/support/FakeClock.h"

namespace {

using namespace CLIENT_NS;
using platform::text::format;
using Captions = std::vector<std::string>;
using M = TeleportMenuMain;

// Drives TeleportMenuMain through the game menu, the list page and the id prompt, and after each
// choice compares captions, the static list, the info line or dialog, and the saved file. The
// fixture adds a fixed clock and helpers that spell out expected captions. Targets put in by
// save() exist in memory only; tests that set isDataLoaded and loadedFile together declare that
// list current for this server's file, so it is not read again. Two orders matter throughout:
// listTeleportChars is what gets saved and is sorted by time when the page opens, while the page's
// rows follow the list sorted by name.
constexpr int64_t kNow = 1'700'000'000'000;

class TeleportMenu : public traveltest::TravelMenuFixture {
 protected:
  void SetUp() override {
    TravelMenuFixture::SetUp();
    savedTick_ = GameCanvas::gameTick;
  }
  // Workers are stopped first, before the tick and the rest of the state are put back under them.
  void TearDown() override {
    stopWorkers();
    GameCanvas::gameTick = savedTick_;
    TravelMenuFixture::TearDown();
  }
  // Despite its name this writes no file; it appends to the list in memory, and the time defaults
  // to the fixed clock's.
  static void save(const std::string& name, int id, int64_t time = kNow) {
    M::listTeleportChars.push_back(std::make_shared<TeleportChar>(name, id, time));
  }
  static std::vector<std::string> names(const std::vector<M::Target>& list) {
    std::vector<std::string> out;
    for (const auto& t : list) out.push_back(t->Name);
    return out;
  }
  // No file gives nullopt and a file of no bytes gives an empty string, which tells "never saved"
  // from "saved with nothing in it".
  static std::optional<std::string> file() {
    std::ifstream in(Utils::dataPath() / M::FileName(), std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // The caption of an add or removal item: the word, the name and the id in brackets, each on its
  // own line.
  static std::string threeLines(const std::string& word, const std::string& name, int id) {
    return word + "\n" + name + "\n[" + std::to_string(id) + "]";
  }
  // How far below the own character another stands at this distance as
  // the client measures it (its integer root may fall one short).
  static int below(int distance) {
    // Tries offsets from 0 up and stops at the first that measures at least the wanted distance,
    // so the tests hit the exact limit whatever the rounding.
    int dy = 0;
    while (Res::distance(0, 0, 0, dy) < distance) ++dy;
    return dy;
  }
  // A target's caption in the short list: as in threeLines, but without the leading word.
  static std::string row(const std::string& name, int id) { return name + "\n[" + std::to_string(id) + "]"; }

  // Targets added during a test get exactly kNow as their time, so the saved text can be compared
  // whole.
  testsupport::FakeClock clock_{kNow};
  int savedTick_ = 0;
};

TEST_F(TeleportMenu, AloneWithNothingSavedOnlyTheIdItemShows) {
  EXPECT_TRUE(ChatCommandHandler::handleChatText("tele"));
  EXPECT_EQ(captions(), (Captions{Strings::teleportMenuAddCharacterByID}));
  EXPECT_TRUE(M::isDataLoaded) << "the list was read first";

  // A player further than 70 pixels and a boss beside the own character
  // change nothing.
  closeMenu();
  player(5, "an", me().cx, me().cy + below(71));
  player(6, "Broly", me().cx + 5, me().cy);
  // Element 1 is Broly, the second one placed. Having the focus does not earn a boss an add item.
  me().charFocus = GameScr::vCharInMap.elementAt(1);
  M::ShowMenu();
  // Neither of the two gets an item of its own; only the item for the whole zone joins the menu.
  EXPECT_EQ(captions(), (Captions{Strings::teleportMenuAddCharacterByID, Strings::teleportMenuAddEveryoneInZone}));
}

TEST_F(TeleportMenu, TheNearestPlayerWithinSeventyPixelsIsOfferedWhenNoneIsFocused) {
  for (const int distance : {70, 71}) {
    SCOPED_TRACE(distance);
    GameScr::vCharInMap.removeAllElements();
    closeMenu();
    player(9, "an", me().cx, me().cy + below(distance));
    M::ShowMenu();
    // When a player is offered, that item stands first, so the first caption decides; the empty
    // check keeps the index valid.
    const bool offered = !captions().empty() && captions()[0] == threeLines(Strings::add, "an", 9);
    EXPECT_EQ(offered, distance == 70);
  }
  // Chosen, it goes to the front of the list, which is saved at once.
  save("old", 1, 5);
  GameScr::vCharInMap.removeAllElements();
  player(9, "an", me().cx, me().cy + below(70));
  closeMenu();
  M::ShowMenu();
  choose(threeLines(Strings::add, "an", 9));
  EXPECT_EQ(names(M::listTeleportChars), (std::vector<std::string>{"an", "old"}));
  // The new target carries the clock's time, while the old one keeps its 5.
  EXPECT_EQ(file(), "an,9," + std::to_string(kNow) + "|old,1,5|");
  EXPECT_EQ(lastInfo(), format(Strings::teleportMenuCharacterAdded, {"an [9]"}) + "!");
}

TEST_F(TeleportMenu, ASavedFocusOffersItsRemovalInsteadOfTheAdd) {
  // At 300 pixels this player is far past the 70 of the nearest-player search, so the item can
  // only come from the focus.
  const auto binh = player(11, "[AB]binh", me().cx + 300, me().cy);
  me().charFocus = binh;
  save("binh", 11, 1);  // saved without its clan tag
  // Both fields are needed: the flag says a file was read, and loadedFile says it was the current
  // server's.
  M::isDataLoaded = true;
  M::loadedFile = M::FileName();
  M::ShowMenu();
  const std::string remove = threeLines(Strings::delete_, "binh", 11);
  EXPECT_EQ(captions(), (Captions{Strings::teleportMenuOpenSavedCharList, remove, Strings::teleportMenuSelectTarget,
                                  Strings::teleportMenuAddCharacterByID, Strings::teleportMenuRemoveCharacter,
                                  Strings::deleteAll}));
  choose(remove);
  EXPECT_TRUE(M::listTeleportChars.empty());
  EXPECT_EQ(file(), "") << "saved: no bytes";
  EXPECT_EQ(lastInfo(), format(Strings::teleportMenuCharacterRemoved, {"binh [11]"}) + "!");

  // Not saved any more: the add comes back, with the untagged name.
  closeMenu();
  M::ShowMenu();
  EXPECT_EQ(captions(), (Captions{threeLines(Strings::add, "binh", 11), Strings::teleportMenuAddCharacterByID}));
}

TEST_F(TeleportMenu, TheZoneItemAddsEveryNewNormalPlayerAndClearEmptiesTheFile) {
  save("an", 5, 1);
  M::isDataLoaded = true;
  M::loadedFile = M::FileName();
  player(5, "an");
  player(6, "Broly");  // a boss
  player(7, "cam");
  // A name starting with '#' is not taken for a normal player, so this one is left out like the
  // boss.
  player(8, "#pet");
  M::ShowMenu();
  choose(Strings::teleportMenuAddEveryoneInZone);
  EXPECT_EQ(names(M::listTeleportChars), (std::vector<std::string>{"an", "cam"}));
  // The player already saved is not added again and keeps time 1; only cam gets the current time.
  EXPECT_EQ(file(), "an,5,1|cam,7," + std::to_string(kNow) + "|");
  EXPECT_EQ(lastInfo(), Strings::teleportMenuEveryoneAdded + "!");

  M::ShowMenu();
  choose(Strings::deleteAll);
  EXPECT_TRUE(M::listTeleportChars.empty());
  EXPECT_EQ(file(), "");
  EXPECT_EQ(lastInfo(), Strings::teleportMenuCleared + "!");
}

TEST_F(TeleportMenu, TheShortListShowsFiveAndMoreOpensThePageWithAll) {
  // With nothing to remove no menu opens, and the info line says so instead.
  M::ShowListChars(TeleportStatus::Delete);
  EXPECT_TRUE(captions().empty());
  EXPECT_EQ(lastInfo(), Strings::teleportMenuNoRemovableChar + "!");

  // Times rise with the ids, so sorting by newest first turns this order round.
  for (int i = 1; i <= 5; ++i) save("p" + std::to_string(i), i, i);
  M::ShowListChars(TeleportStatus::TeleportTo);
  EXPECT_EQ(captions(), (Captions{row("p1", 1), row("p2", 2), row("p3", 3), row("p4", 4), row("p5", 5)}));
  save("p6", 6, 6);
  closeMenu();
  M::ShowListChars(TeleportStatus::AutoTeleportTo);
  EXPECT_EQ(captions(),
            (Captions{row("p1", 1), row("p2", 2), row("p3", 3), row("p4", 4), row("p5", 5), Strings::more + "..."}));
  choose(Strings::more + "...");
  // The page opens with the short list's status, which decides what its rows offer later.
  EXPECT_EQ(M::currentTeleportStatus, TeleportStatus::AutoTeleportTo);
  ASSERT_TRUE(GameCanvas::panel->isShow);
  EXPECT_EQ(GameCanvas::panel->type, CustomPanelMenu::TYPE_CUSTOM_PANEL_MENU);
  EXPECT_EQ(GameCanvas::panel->currentListLength, 6);
  EXPECT_EQ(names(M::listTeleportChars), (std::vector<std::string>{"p6", "p5", "p4", "p3", "p2", "p1"}))
      << "the page sorts newest first";

  // A removal from the short list saves at once.
  closeMenu();
  M::isDataLoaded = true;
  M::loadedFile = M::FileName();
  M::ShowListChars(TeleportStatus::Delete);
  // p6 is among the five rows now only because opening the page sorted it to the front; before
  // that it was the sixth and hidden behind the last entry.
  choose(row("p6", 6));
  EXPECT_EQ(M::listTeleportChars.size(), 5u);
  EXPECT_EQ(file(), "p5,5,5|p4,4,4|p3,3,3|p2,2,2|p1,1,1|");
  EXPECT_EQ(lastInfo(), format(Strings::teleportMenuCharacterRemoved, {"p6 [6]"}) + "!");
}

TEST_F(TeleportMenu, TheIdPromptTakesZeroAndMoreAndAddsTheSameIdTwice) {
  auto& tf = ChatTextField::gI();
  M::ShowMenu();
  choose(Strings::teleportMenuAddCharacterByID);
  EXPECT_EQ(tf.strChat, "");
  EXPECT_EQ(tf.tfChat->name, Strings::teleportMenuInputCharIDTextFieldHint);
  EXPECT_EQ(tf.parentScreen, &TeleportMenuChatable::gI());
  EXPECT_EQ(tf.to, Strings::teleportMenuInputCharIDTextFieldName);
  const std::string to = Strings::teleportMenuInputCharIDTextFieldName;
  const std::string prompt = Strings::teleportMenuInputCharIDTextFieldHint;

  // The rows share one list, so each expected list is what has piled up so far. A negative number
  // keeps the prompt open for another try, whereas text that is no number, or one too big for 32
  // bits, closes it.
  const struct {
    const char* typed;
    std::string dialog;  // "": none
    std::vector<std::string> list;
    bool promptStays;
  } cases[] = {
      {"-1", format(Strings::inputNumberMustBeBiggerThanOrEqual, {"0"}) + "!", {}, true},
      {"abc", Strings::invalidValue + "!", {}, false},
      {"99999999999", Strings::invalidValue + "!", {}, false},
      {"0", "", {"no name"}, false},
      {"7", "", {"no name", "no name"}, false},
      {"7", "", {"no name", "no name", "no name"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // Cleared so that a dialog left by the row before is not taken for this one's.
    GameCanvas::currentDialog.reset();
    // The field's name shows who owns the chat line: the prompt's text while it waits, "chat" once
    // the line is given back.
    tf.tfChat->name = prompt;
    TeleportMenuChatable::gI().onChatFromMe(c.typed, to);
    EXPECT_EQ(dialogText(), c.dialog);
    EXPECT_EQ(names(M::listTeleportChars), c.list);
    EXPECT_EQ(tf.tfChat->name, c.promptStays ? prompt : "chat");
  }
  EXPECT_EQ(lastInfo(), format(Strings::teleportMenuAddedCharacterWithID, {"7"}) + "!");
  const std::string now = std::to_string(kNow);
  // Adding by id does not look for duplicates, so id 7 is written twice; a later load would keep
  // one, since reading drops a record the list already holds.
  EXPECT_EQ(file(), "no name,0," + now + "|no name,7," + now + "|no name,7," + now + "|");

  // An empty answer, or one for another prompt, only gives the line back.
  for (const auto& [text, target] : {std::pair<std::string, std::string>{"", to}, {"5", "someone"}}) {
    tf.tfChat->name = prompt;
    TeleportMenuChatable::gI().onChatFromMe(text, target);
    EXPECT_EQ(tf.tfChat->name, "chat");
    EXPECT_EQ(M::listTeleportChars.size(), 3u);
  }
  tf.tfChat->name = prompt;
  TeleportMenuChatable::gI().onCancelChat();
  EXPECT_EQ(tf.tfChat->name, "chat");

  // A save that fails (the data folder is a file) ends in the invalid-value
  // dialog; the target stays for the next save.
  std::filesystem::remove_all(Utils::dataPath());
  // The unnamed stream creates the file and closes it within this statement, leaving a plain file
  // where the folder belongs.
  std::ofstream(Utils::dataPath()) << "in the way";
  // Marked as not loaded, so the next save cannot rely on an earlier read.
  M::isDataLoaded = false;
  M::loadedFile.reset();
  GameCanvas::currentDialog.reset();
  TeleportMenuChatable::gI().onChatFromMe("12", to);
  EXPECT_EQ(dialogText(), Strings::invalidValue + "!");
  EXPECT_EQ(M::listTeleportChars.size(), 4u);
  // The target is added before the save is tried, so the failure does not take it out again.
  EXPECT_EQ(M::listTeleportChars.back()->ID, 12);
  // Removes the blocking file, so that the data folder can be made again.
  std::filesystem::remove(Utils::dataPath());
}

TEST_F(TeleportMenu, NamesOfTargetsAddedByIdAreFilledOnEverySixtiethScaledTick) {
  // The period is 60 times the time scale: 60 ticks at scale 1 and 120 at scale 2. Tick 60 at
  // scale 2 is therefore too early, 121 is one past, and tick 0 divides evenly and fills too.
  const struct {
    float scale;
    int tick;
    bool filled;
  } cases[] = {
      {1.0f, 59, false}, {1.0f, 60, true}, {1.0f, 0, true}, {2.0f, 60, false}, {2.0f, 120, true}, {2.0f, 121, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.scale) + " at " + std::to_string(c.tick));
    M::listTeleportChars.clear();
    GameScr::vCharInMap.removeAllElements();
    // Made from an id alone, the target is called "no name" until a player with that id is seen in
    // the zone.
    M::listTeleportChars.push_back(std::make_shared<TeleportChar>(7));
    M::listTeleportChars.push_back(std::make_shared<TeleportChar>(8));  // not in the zone
    player(7, "[AB]bao");
    platform::Time::setTimeScale(c.scale);
    GameCanvas::gameTick = c.tick;
    M::Update();
    EXPECT_EQ(names(M::listTeleportChars),
              (std::vector<std::string>{c.filled ? "[AB]bao" : "no name", "no name"}))
        << "the full name, clan tag included";
  }
  EXPECT_EQ(file(), std::nullopt) << "filling saves nothing";
}

TEST_F(TeleportMenu, TeleportingKeepsTheOrderUntilThePageSortsTheTargetFirst) {
  save("cam", 3, 1);
  save("an", 1, 3);
  save("binh", 2, 2);
  M::ShowListChars(TeleportStatus::TeleportTo);
  {
    modtest::WorkerHarness workers;  // the costume hook's thread, joined here
    choose(row("binh", 2));
    workers.joinAll();
  }
  EXPECT_EQ(lastInfo(), format(Strings::teleportMenuTeleportingToCharacter, {"binh [2]"}) + "...");
  // Index 2 is still binh: teleporting updates the time in place and moves nothing.
  EXPECT_EQ(M::listTeleportChars[2]->LastTimeTeleportTo, kNow);
  EXPECT_EQ(names(M::listTeleportChars), (std::vector<std::string>{"cam", "an", "binh"}));
  EXPECT_EQ(file(), std::nullopt) << "the time reaches the file with the next save";
  bool asked = false;
  for (const auto& m : session.sent) {
    const auto data = m.getData();
    // The payload is the id as four bytes, highest first, so id 2 is 0, 0, 0, 2. The loop accepts
    // it anywhere among the requests, as others may be sent around it.
    asked = asked || (m.command == Cmd::REQUEST_PLAYERS && data == std::vector<int8_t>{0, 0, 0, 2});
  }
  EXPECT_TRUE(asked) << "the go-to-player request for id 2";

  // Opening the page sorts: binh has the clock's time, then an with 3 and cam with 1. The order by
  // name is built in a list of its own.
  M::showTeleportCharListPanel();
  EXPECT_EQ(names(M::listTeleportChars), (std::vector<std::string>{"binh", "an", "cam"}));
  EXPECT_EQ(names(M::listTeleportChars_orderByName), (std::vector<std::string>{"an", "binh", "cam"}));
}

TEST_F(TeleportMenu, SortingKeepsTheListOrderAmongEqualNamesAndEqualTimes) {
  ::setenv("LC_ALL", "C", 1);  // the names' collation, read at its first use
  // The ids tell targets of equal name or time apart and run in the order of insertion, so a sort
  // that swaps equals would show.
  save("b", 1, 5);
  save("a", 2, 5);
  save("b", 3, 9);
  save("a", 4, 1);
  save("B", 5, 5);
  M::SortList();
  std::vector<int> byName, byTime;
  for (const auto& t : M::listTeleportChars_orderByName) byName.push_back(t->ID);
  for (const auto& t : M::listTeleportChars) byTime.push_back(t->ID);
  // 'B' is 66 and 'a' is 97 in byte order, so id 5 leads; the two a's stay 2, 4 and the two b's 1,
  // 3.
  EXPECT_EQ(byName, (std::vector<int>{5, 2, 4, 1, 3})) << "byte order under the test's C locale";
  // Time 9 comes first (id 3), then the three with time 5 in their old order 1, 2, 5, then time 1
  // (id 4).
  EXPECT_EQ(byTime, (std::vector<int>{3, 1, 2, 5, 4}));
}

TEST_F(TeleportMenu, ThePageRowsActByTheStatusTheShortListOpenedItWith) {
  for (int i = 1; i <= 6; ++i) save("p" + std::to_string(i), i, i);
  M::isDataLoaded = true;
  M::loadedFile = M::FileName();
  M::ShowListChars(TeleportStatus::AutoTeleportTo);
  choose(Strings::more + "...");
  Panel& panel = *GameCanvas::panel;
  panel.selected = 0;
  // Firing a row opens a small menu whose entry depends on currentTeleportStatus.
  CustomPanelMenu::DoFire(panel);
  EXPECT_EQ(captions(), (Captions{Strings::teleportMenuAutoTeleportTo}));
  choose(Strings::teleportMenuAutoTeleportTo);
  // Starting the automatic teleport switches the page to plain teleporting, so the same row offers
  // to go there when fired again.
  EXPECT_EQ(M::currentTeleportStatus, TeleportStatus::TeleportTo);
  EXPECT_TRUE(panel.isShow);
  panel.selected = 0;
  closeMenu();
  CustomPanelMenu::DoFire(panel);
  EXPECT_EQ(captions(), (Captions{Strings::goTo}));

  M::currentTeleportStatus = TeleportStatus::Delete;
  closeMenu();
  // Rows follow the order by name, p1 to p6, so row 5 is p6, although p6 stands first in the list
  // sorted by time.
  panel.selected = 5;
  CustomPanelMenu::DoFire(panel);
  ASSERT_EQ(captions(), (Captions{Strings::delete_}));
  choose(Strings::delete_);
  EXPECT_EQ(names(M::listTeleportChars), (std::vector<std::string>{"p5", "p4", "p3", "p2", "p1"})) << "p6 removed";
  EXPECT_EQ(file(), "p5,5,5|p4,4,4|p3,3,3|p2,2,2|p1,1,1|");
  EXPECT_EQ(panel.currentListLength, 5) << "the page shown again";

  // No row, or one past the list: nothing.
  closeMenu();
  // With five targets left the last row is 4, so 5 is just past the end; -1 means no row is
  // selected.
  for (const int selected : {-1, 5}) {
    panel.selected = selected;
    CustomPanelMenu::DoFire(panel);
    EXPECT_TRUE(captions().empty()) << selected;
  }
}

TEST_F(TeleportMenu, TheDetailBubbleStandsBesideTheRowMenuAndScrollsALongText) {
  save("an", 1, 1);
  // Two words of 400 letters make a text that needs far more lines than the screen has room for.
  save(std::string(400, 'w') + " " + std::string(400, 'x'), 2, 2);
  const std::pair<int, int> screen{GameCanvas::w, GameCanvas::h};
  // The expected positions below are worked out for a screen of 320 by 240; the real size is put
  // back at the end.
  GameCanvas::w = 320;
  GameCanvas::h = 240;
  if (!mFont::tahoma_7_red) mFont::init();  // the bubble splits its text with it
  M::showTeleportCharListPanel();
  Panel& panel = *GameCanvas::panel;
  struct Case {
    int x, w, selected;
    int cx;
  };
  // A panel at the left edge puts the bubble at 3. With the panel at 100, a width of 150 gives 100
  // - 38 + 3 = 65 and a width of 200 gives 100 - 28 + 3 = 75.
  const Case cases[] = {
      {0, 170, 0, 3},
      {100, 150, 0, 100 - (30 + 8) + 3},
      {100, 200, 0, 100 - (20 + 8) + 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    panel.X = c.x;
    panel.W = c.w;
    panel.selected = c.selected;
    closeMenu();
    CustomPanelMenu::DoFire(panel);
    ASSERT_TRUE(panel.cp);
    EXPECT_EQ(panel.cp->cx, c.cx);
    EXPECT_EQ(panel.cp->sayWidth, 180);
    // Twelve pixels a line plus 18 around them: two lines would make 42.
    EXPECT_EQ(panel.cp->ch, 12 * static_cast<int>(panel.cp->says.size()) + 18);
    EXPECT_FALSE(panel.cp->isClip);
    // The bubble's lower edge rests on the top of the row's menu.
    EXPECT_EQ(panel.cp->cy, GameCanvas::menu.menuY - panel.cp->ch);
    EXPECT_EQ(panel.cp->delay, 10000000);
    EXPECT_EQ(panel.cp->mH, 0);
    EXPECT_EQ(panel.cp->strY, 10);
  }
  // The long name (second by name) is cut to the screen, scrolls and is clipped.
  panel.X = 0;
  // Row 1 is the long name because "an" sorts before it; by time the long one would be first.
  panel.selected = 1;
  closeMenu();
  CustomPanelMenu::DoFire(panel);
  const int lines = static_cast<int>(panel.cp->says.size());
  // Makes sure the text really exceeds the limit of 240 - 80 = 160 pixels, which takes 12 lines
  // (12 * 12 + 18 = 162); otherwise the checks below would prove nothing.
  ASSERT_GT(12 * lines + 18, GameCanvas::h - 80);
  EXPECT_EQ(panel.cp->ch, GameCanvas::h - 80);
  EXPECT_TRUE(panel.cp->isClip);
  // The scroll range is the text's height less the bubble's, plus 17: 20 lines would give 240 -
  // 160 + 17 = 97.
  EXPECT_EQ(panel.cp->lim, 12 * lines - (GameCanvas::h - 80) + 17);
  EXPECT_EQ(ChatPopup::cmyText, 0);
  EXPECT_GE(panel.cp->cy, 10) << "moved down with the menu";
  // Even after the move the bubble still sits directly on the menu, so menu and bubble went down
  // together.
  EXPECT_EQ(panel.cp->cy, GameCanvas::menu.menuY - panel.cp->ch);
  std::tie(GameCanvas::w, GameCanvas::h) = screen;
}

}  // namespace
