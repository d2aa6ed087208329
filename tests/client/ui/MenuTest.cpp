/*
 * Drives a menu tick by tick through opening, keys, taps, drags and closing, and records which
 * entries run. A menu slides its tiles in, takes input once the row is up, counts down after a
 * choice, slides out and then runs the chosen entry. Each tick calls updateMenu before
 * updateMenuKey, so movement comes before input. The scroll position, its target and limit, and
 * the tile heights are statics shared by all menus, while canvas size, keys and pointer are global
 * and are reset around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/core/Main.h"
#include "client/text/mResources.h"
#include "client/ui/Menu.h"
#include "client/world/Char.h"
#include "client/world/Effect2.h"
#include "tests/client/support/Pointer.h"

namespace {
using namespace CLIENT_NS;

// Keeps the ids in the order they ran, so comparing the whole list also catches an entry that ran
// twice.
struct Recorder : IActionListener {
  std::vector<int> ids;
  void perform(int idAction, const std::any&) override { ids.push_back(idAction); }
};

class MenuTest : public testing::Test {
 protected:
  void SetUp() override {
    // The values must follow the order of the fields in Saved.
    saved_ = {GameCanvas::w, GameCanvas::h, GameCanvas::isTouch, Main::isPC};
    setCanvas(240, 160);
    GameCanvas::isTouch = false;
    Main::isPC = true;
    pointer::reset();
    GameCanvas::clearKeyPressed();
    GameCanvas::clearKeyHold();
  }
  void TearDown() override {
    GameCanvas::w = saved_.w;
    GameCanvas::h = saved_.h;
    GameCanvas::isTouch = saved_.touch;
    Main::isPC = saved_.pc;
    pointer::reset();
    GameCanvas::clearKeyPressed();
    GameCanvas::clearKeyHold();
    // Closing a menu may involve the panel's popup, and the panel itself may not exist.
    if (GameCanvas::panel) GameCanvas::panel->cp.reset();
  }
  static void setCanvas(int w, int h) {
    GameCanvas::w = w;
    GameCanvas::h = h;
    GameCanvas::hw = w / 2;
    GameCanvas::hh = h / 2;
  }
  // Entry i reports id 100 + i, so {102} means that the third entry ran. The commands keep the
  // address of rec, which must outlive them.
  MyVector<std::shared_ptr<Command>> entries(int n) {
    MyVector<std::shared_ptr<Command>> list;
    for (int i = 0; i < n; ++i) list.addElement(std::make_shared<Command>("entry " + std::to_string(i), &rec, 100 + i, std::any{}));
    return list;
  }
  // One canvas tick while the menu is shown.
  void tick() {
    // Does nothing once the menu has closed, so loops may tick further without harm.
    if (!menu.showMenu) return;
    menu.updateMenu();
    menu.updateMenuKey();
  }
  // Ticks until the row is up.
  void settle() {
    // The limit of 40 keeps a row that never settles from hanging the run. A failed ASSERT here
    // leaves this helper, not the test that called it.
    for (int i = 0; i < 40 && menu.isScrolling(); ++i) tick();
    ASSERT_FALSE(menu.isScrolling());
  }
  // Ticks until the menu has closed.
  void closeOut() {
    for (int i = 0; i < 60 && menu.showMenu; ++i) tick();
    ASSERT_FALSE(menu.showMenu);
  }
  // Waits for the row because keys are not taken while it slides in. If the menu is already
  // showing, startAt changes nothing.
  void open(int n) {
    menu.startAt(entries(n), 0);
    settle();
  }
  // Only sets the flag; the menu sees the key on the next tick.
  void pressKey(CanvasKey::Index index) { GameCanvas::keyPressed[index] = true; }
  // Centre of tile i, with the row at scroll 0.
  int tileCentre(int i) const { return menu.menuX + menu.menuW * i + menu.menuW / 2; }
  int rowY() const { return menu.menuY + 30; }

  struct Saved {
    int w, h;
    bool touch, pc;
  } saved_{};
  // Declared before menu and so destroyed after it, since the menu's commands point here.
  Recorder rec;
  Menu menu;
};

TEST_F(MenuTest, OpeningLaysTheRowOutByCanvasWidth) {
  struct Case {
    int canvasW, n;
    int menuX, cmxLim, w;
  };
  // Five tiles need 300 pixels, so on 240 the row starts at 1 and can scroll by 60. Three tiles on
  // 320 are centred at (320 - 180) / 2 = 70. On 180 the row is exactly as wide as the canvas and
  // has nothing to scroll.
  for (const Case c : {Case{240, 5, 1, 60, 238}, Case{320, 3, 70, 0, 179}, Case{180, 3, 1, 0, 178}}) {
    setCanvas(c.canvasW, 160);
    // A fresh menu for each case, because one that is open ignores startAt.
    Menu m;
    m.startAt(entries(c.n), 0);
    EXPECT_TRUE(m.showMenu);
    EXPECT_EQ(m.menuX, c.menuX) << c.canvasW << "/" << c.n;
    EXPECT_EQ(Menu::cmxLim, c.cmxLim) << c.canvasW << "/" << c.n;
    EXPECT_EQ(m.w, c.w) << c.canvasW << "/" << c.n;
    EXPECT_EQ(m.menuY, 160 - 60 - 24 - 2 + 27);
    EXPECT_EQ(m.menuSelectedItem, 0);
    EXPECT_EQ(m.isNotClose, std::vector<bool>(static_cast<size_t>(c.n), false));
    for (const auto& cmd : m.menuItems) EXPECT_FALSE(cmd->isPlaySoundButton);
  }
  // A touch screen that is not a desktop selects nothing until touched.
  GameCanvas::isTouch = true;
  Main::isPC = false;
  Menu touch;
  touch.startAt(entries(2), 0);
  EXPECT_EQ(touch.menuY, 160 - 60 - 24 - 5 + 27);
  // -1 stands for no selection.
  EXPECT_EQ(touch.menuSelectedItem, -1);
}

TEST_F(MenuTest, ASecondOpenIsIgnoredAndAnEmptyListStaysClosed) {
  menu.startAt(entries(3), 0);
  menu.startAt(entries(5), 0);
  EXPECT_EQ(menu.menuItems.size(), 3);

  Menu empty;
  // Something for the clean-up to remove, so that its effect can be seen.
  Effect2::vEffect2.addElement(std::make_shared<Effect2>());
  empty.startAt(entries(0), 0);
  EXPECT_FALSE(empty.showMenu);
  EXPECT_EQ(Effect2::vEffect2.size(), 0) << "the clean-up still runs";
}

TEST_F(MenuTest, ALoneTalkEntryRunsAtOnceWithoutAMenu) {
  const std::string saved = mResources::saying;
  // The entry runs at once because it is alone and its caption equals this text, which is global
  // and put back at the end.
  mResources::saying = "Talk";
  MyVector<std::shared_ptr<Command>> list;
  list.addElement(std::make_shared<Command>("Talk", &rec, 7, std::any{}));
  menu.startAt(list, 0);
  EXPECT_FALSE(menu.showMenu);
  EXPECT_EQ(rec.ids, std::vector<int>{7});
  mResources::saying = saved;
}

TEST_F(MenuTest, AtAPointTheRowIsRaisedUntilItFits) {
  menu.startAt(entries(2), 10, 130);
  EXPECT_EQ(menu.menuX, 10);
  // At 130 a row 60 high would end at 190, so it is raised to 160 - 60 = 100.
  EXPECT_EQ(menu.menuY, 100);
}

TEST_F(MenuTest, TilesSlideInOneAfterAnother) {
  menu.startAt(entries(3), 0);
  const int top = menu.menuY;  // 101
  std::vector<int> first;
  std::vector<std::vector<int>> rows;
  while (menu.isScrolling()) {
    tick();
    rows.push_back(Menu::menuTemY);
    first.push_back(Menu::menuTemY[0]);
  }
  // Tile 0 halves its distance each tick; tile i starts i ticks later.
  EXPECT_EQ(first, (std::vector<int>{131, 116, 109, 105, 103, 102, 101, 101, 101}));
  EXPECT_EQ(rows[0], (std::vector<int>{131, 160, 160}));
  EXPECT_EQ(rows[1], (std::vector<int>{116, 131, 160}));
  EXPECT_EQ(rows.back(), (std::vector<int>{top, top, top}));
  // Keys wait until the row is up.
  EXPECT_EQ(menu.tDelay, 0);
}

TEST_F(MenuTest, KeysMoveTheSelectionAndScrollTheRow) {
  open(5);  // cmxLim 60 on a 240 canvas
  pressKey(CanvasKey::DESK_DOWN);  // next (desktop)
  tick();
  EXPECT_EQ(menu.menuSelectedItem, 1);
  EXPECT_EQ(Menu::cmtoX, 0);
  pressKey(CanvasKey::DESK_RIGHT);
  tick();
  EXPECT_EQ(menu.menuSelectedItem, 2);
  // The selected tile sets the target and a tick then moves the row; here the target is already
  // the limit of 60.
  EXPECT_EQ(Menu::cmtoX, 60);
  EXPECT_LT(Menu::cmx, 60) << "the row glides towards the target";
  EXPECT_FALSE(GameCanvas::keyPressed[CanvasKey::DESK_RIGHT]) << "keys do not reach the screen behind";

  // Previous on the first entry wraps to the last and jumps there at once.
  Menu::cmx = Menu::cmtoX = 0;
  menu.menuSelectedItem = 0;
  pressKey(CanvasKey::DESK_UP);
  tick();
  EXPECT_EQ(menu.menuSelectedItem, 4);
  EXPECT_EQ(Menu::cmtoX, 60);
  EXPECT_EQ(Menu::cmx, 60);
  pressKey(CanvasKey::DESK_LEFT);
  tick();
  EXPECT_EQ(menu.menuSelectedItem, 3);

  // A phone reads the phone indices only.
  Main::isPC = false;
  pressKey(CanvasKey::DESK_DOWN);
  tick();
  EXPECT_EQ(menu.menuSelectedItem, 3);
  pressKey(CanvasKey::PAD_DOWN);
  tick();
  EXPECT_EQ(menu.menuSelectedItem, 4);
  pressKey(CanvasKey::PAD_RIGHT);
  tick();
  EXPECT_EQ(menu.menuSelectedItem, 0) << "next wraps from the last entry";
}

TEST_F(MenuTest, FireChoosesTheEntryWhichRunsOnceTheRowHasSlidOut) {
  open(3);
  pressKey(CanvasKey::DESK_RIGHT);
  tick();
  pressKey(CanvasKey::DESK_FIRE);
  tick();
  // A key choice waits two ticks, which the next two calls use up.
  EXPECT_EQ(menu.waitToPerform, 2);
  tick();
  tick();
  EXPECT_TRUE(menu.isClose);
  // Marks that the menu is closing with a choice made, which runs when the row is gone.
  EXPECT_TRUE(menu.touch);
  EXPECT_TRUE(rec.ids.empty());
  int ticks = 0;
  // Checked before each tick, so an entry that ran while the tiles were still falling would be
  // noticed.
  while (menu.showMenu && ticks < 40) {
    EXPECT_TRUE(rec.ids.empty());
    tick();
    ++ticks;
  }
  EXPECT_FALSE(menu.showMenu);
  EXPECT_EQ(rec.ids, std::vector<int>{101});
  EXPECT_GT(ticks, 3) << "the tiles fall before the entry runs";
}

TEST_F(MenuTest, ClosingIsUsedUpOnce) {
  // A chosen entry runs when the row has gone; closing again (a restart, the
  // back key) does not run it a second time.
  open(3);
  pressKey(CanvasKey::DESK_FIRE);
  tick();
  closeOut();
  ASSERT_EQ(rec.ids, std::vector<int>{100});
  // The menu has already closed and used up its choice, so this call must find nothing left to
  // run.
  menu.doCloseMenu();
  EXPECT_EQ(rec.ids, std::vector<int>{100});

  // A tap dropped by an outside close before it ran is not run by the next
  // menu once its row is up.
  rec.ids.clear();
  open(3);
  // Press and release fall in separate ticks, so the menu sees the finger go down first.
  pointer::press(tileCentre(1), rowY());
  tick();
  pointer::release(tileCentre(1), rowY());
  tick();
  ASSERT_EQ(menu.waitToPerform, 10);
  menu.doCloseMenu();
  // Reopens the same object, where a countdown or choice left over from the dropped tap would
  // show.
  open(3);
  // Much longer than the ten-tick wait of a tap.
  for (int i = 0; i < 40; ++i) tick();
  EXPECT_TRUE(menu.showMenu);
  EXPECT_TRUE(rec.ids.empty());
}

TEST_F(MenuTest, AnEntryMarkedNotCloseRunsWithTheMenuOpen) {
  open(3);
  // Set after opening because startAt fills the list with false, one for each entry.
  menu.isNotClose[0] = true;
  pressKey(CanvasKey::DESK_FIRE);
  tick();
  tick();
  tick();
  EXPECT_EQ(rec.ids, std::vector<int>{100});
  EXPECT_TRUE(menu.showMenu);
  EXPECT_FALSE(menu.isClose);
}

TEST_F(MenuTest, TheRightSoftKeyAndATapOutsideCloseWithoutAChoice) {
  // Gives the close something to drop; the test checks below that the popup is gone.
  Char::chatPopup = std::make_shared<ChatPopup>();
  open(3);
  pressKey(CanvasKey::RIGHT_SOFT);
  tick();
  EXPECT_TRUE(menu.close);
  closeOut();
  EXPECT_FALSE(menu.showMenu);
  EXPECT_TRUE(rec.ids.empty());
  EXPECT_FALSE(Char::chatPopup);

  Menu other;
  other.startAt(entries(3), 0);
  // The tick helper works on the fixture's own menu, so this one is updated directly.
  for (int i = 0; i < 40 && other.isScrolling(); ++i) other.updateMenu();
  // Well above the row, which starts at 101. Press and release arrive in the same tick and still
  // count as a tap.
  pointer::press(120, 20);
  pointer::release(120, 20);
  other.updateMenu();
  other.updateMenuKey();
  EXPECT_TRUE(other.isClose);
  EXPECT_TRUE(other.close);
  // The menu uses up the release, so the screen behind does not see it.
  EXPECT_FALSE(GameCanvas::isPointerJustRelease);

  // A menu without a close button ignores both.
  pointer::reset();
  Menu locked;
  locked.startWithoutCloseButton(entries(3), 0);
  for (int i = 0; i < 40 && locked.isScrolling(); ++i) locked.updateMenu();
  GameCanvas::keyPressed[CanvasKey::RIGHT_SOFT] = true;
  locked.updateMenuKey();
  pointer::press(120, 20);
  pointer::release(120, 20);
  locked.updateMenuKey();
  EXPECT_FALSE(locked.isClose);
  EXPECT_FALSE(locked.close);
}

TEST_F(MenuTest, ATapShowsTheTileTenTicksThenRunsIt) {
  open(3);
  pointer::press(tileCentre(2), rowY());
  tick();
  // Five pixels of movement still count as a tap.
  pointer::release(tileCentre(2) + 5, rowY());
  tick();
  EXPECT_EQ(menu.menuSelectedItem, 2);
  EXPECT_EQ(menu.waitToPerform, 10);
  // Nine ticks bring the wait from 10 to 1, and the tenth starts the close.
  for (int i = 0; i < 9; ++i) tick();
  EXPECT_FALSE(menu.isClose);
  tick();
  EXPECT_TRUE(menu.isClose);
  closeOut();
  EXPECT_EQ(rec.ids, std::vector<int>{102});
}

TEST_F(MenuTest, NineteenPixelsIsStillATapTwentyIsADrag) {
  // A new menu for each distance, so the tap accepted at 19 cannot affect the try at 20.
  for (const int wobble : {19, 20}) {
    Menu m;
    m.startAt(entries(8), 0);  // cmxLim 240
    for (int i = 0; i < 40 && m.isScrolling(); ++i) m.updateMenu();
    // 90 pixels in is the middle of the second tile, so without the movement this would be a valid
    // tap.
    const int x = m.menuX + 90;
    pointer::reset();
    pointer::press(x, m.menuY + 30);
    m.updateMenu();
    m.updateMenuKey();
    pointer::release(x - wobble, m.menuY + 30);
    m.updateMenu();
    m.updateMenuKey();
    EXPECT_EQ(m.waitToPerform, wobble == 19 ? 10 : 0) << wobble;
  }
}

TEST_F(MenuTest, ALongPressSelectsTheTileUnderTheFinger) {
  open(3);
  // Starts on another tile so that the change to 1 can be seen.
  menu.menuSelectedItem = 0;
  pointer::press(tileCentre(1), rowY());
  tick();
  for (int i = 0; i < 6; ++i) tick();
  EXPECT_EQ(menu.menuSelectedItem, 1);
  pointer::release(tileCentre(1), rowY());
  tick();
  // After a long press the tile has already been shown as selected, so the wait is 1 instead of
  // the 10 of a short tap.
  EXPECT_EQ(menu.waitToPerform, 1);
  tick();
  EXPECT_TRUE(menu.isClose);
  closeOut();
  EXPECT_EQ(rec.ids, std::vector<int>{101});
}

TEST_F(MenuTest, AFlickCoastsAndDecays) {
  open(10);  // cmxLim 360
  const int y = rowY();
  pointer::press(200, y);
  tick();
  // Moves 10 pixels left per tick, which leads to the 1000 below: the speed is held in hundredths
  // of a pixel.
  for (int x : {190, 180, 170}) {
    pointer::drag(x, y);
    tick();
  }
  pointer::release(170, y);
  tick();
  EXPECT_EQ(menu.cmRun, 1000) << "a leftward flick scrolls right";
  EXPECT_EQ(menu.menuSelectedItem, -1);

  // Taken after the release tick, so the coasting is measured without the drag itself.
  const int start = Menu::cmtoX;
  std::vector<int> steps;
  while (menu.cmRun != 0) {
    const int before = Menu::cmtoX;
    tick();
    steps.push_back(Menu::cmtoX - before);
  }
  // The steps match a speed that loses a tenth each tick: 1000, 900, 810, 729, 656 give 10, 9, 8,
  // 7, 6. The last full pixel comes at about 105, and below 100 the row stops. The limit of 360 is
  // not reached.
  EXPECT_EQ(steps, (std::vector<int>{10, 9, 8, 7, 6, 5, 5, 4, 4, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(Menu::cmtoX - start, 81);
}

TEST_F(MenuTest, APressWhileTheRowCoastsStopsItAndNeverSelects) {
  // One tick is a short tap and eight ticks are long enough for a long press; both would select a
  // tile if the row were at rest.
  for (const int held : {1, 8}) {
    // On a phone nothing is selected until a tile is touched.
    GameCanvas::isTouch = true;
    Main::isPC = false;
    Menu m;
    m.startAt(entries(10), 0);
    for (int i = 0; i < 40 && m.isScrolling(); ++i) m.updateMenu();
    ASSERT_EQ(m.menuSelectedItem, -1);
    // Set by hand in place of a real flick.
    m.cmRun = 1000;
    m.updateMenu();
    pointer::reset();
    pointer::press(m.menuX + 90, m.menuY + 30);
    m.updateMenuKey();
    EXPECT_EQ(m.cmRun, 0);
    for (int i = 0; i < held; ++i) {
      m.updateMenu();
      m.updateMenuKey();
    }
    pointer::release(m.menuX + 90, m.menuY + 30);
    m.updateMenu();
    m.updateMenuKey();
    EXPECT_EQ(m.menuSelectedItem, -1) << "held " << held;
    EXPECT_EQ(m.waitToPerform, 0) << "held " << held;
    EXPECT_EQ(m.cmRun, 0);
    // More updates than the ten a tap waits, so a choice wrongly left pending would have run.
    for (int i = 0; i < 15; ++i) m.updateMenu();
    EXPECT_TRUE(rec.ids.empty());
    EXPECT_TRUE(m.showMenu);
  }
}

TEST_F(MenuTest, DraggingPastAnEndResistsAndSnapsBack) {
  open(5);  // cmxLim 60
  const int y = rowY();
  pointer::press(100, y);
  tick();
  pointer::drag(120, y);
  tick();
  // The finger moved 20 to the right from the start of the row, and the row follows it fully.
  EXPECT_EQ(Menu::cmx, -20);
  pointer::drag(140, y);
  tick();
  // Another 20 pixels of drag move the row by only 10, because it is already past its end.
  EXPECT_EQ(Menu::cmx, -30);
  // The target stays within the range, which is what brings the row back after the release.
  EXPECT_EQ(Menu::cmtoX, 0);
  pointer::release(140, y);
  tick();
  for (int i = 0; i < 30; ++i) tick();
  EXPECT_EQ(Menu::cmx, 0);
}

}  // namespace
