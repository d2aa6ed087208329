// The mod menu page in the second panel: its rows, their colours, firing
// them, the administrator gate and the button on the game screen.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/ui/ChatTextField.h"
#include "client/ui/Command.h"
#include "client/ui/Image.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/TextInfo.h"
#include "client/world/Char.h"
#include "client/world/MovePoint.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/UIReportersManager.h"
#include "mod/menu/ModMenuMain.h"
#include "tests/mod/menu/MenuFixture.h"

namespace menutest {
namespace {

// Each test fills the menu's lists with its own rows, opens a tab in the second panel, fires or
// paints, and then reads pixels, info lines or flags. The rows' callbacks read and write the
// fixture's own members, so firing a row has an effect the test can see directly. Much of the
// state is static (the lists, the session flag, the button, the pointer flags, the loading flag),
// so tests set it before acting and put covers back afterwards. The icon has to be in place before
// the menu is initialised, and a tab has to be chosen before it is set up. The helper here changes
// a name's letter case for the administrator test.
std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The row builders capture `this` in the callbacks they store in static lists, so a row must not
// be called once its test's fixture is gone.
class ModMenuPage : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    // A fatal failure in the base SetUp returns from that function alone, so it has to be checked
    // here before any canvas or image is used.
    if (HasFatalFailure()) return;
    savedIcon = GameScr::imgMenu;
    // A plain opaque green square, 20 by 20, is enough for tests that look at the button's size;
    // the paint test swaps in a two-colour icon.
    const std::vector<uint32_t> pixels(static_cast<size_t>(kIcon * kIcon), 0xFF00FF00);
    GameScr::imgMenu = Image::createImage(kIcon, kIcon, pixels);
    // The button's making builds the real catalogue; these pages hold only
    // the rows each test adds.
    ModMenuMain::Initialize();
    // The lists are held by pointer and exist after Initialize, so they are emptied in place here;
    // clearing them earlier could dereference null.
    ModMenuMain::modMenuItemBools->clear();
    ModMenuMain::modMenuItemValues->clear();
    ModMenuMain::modMenuItemFunctions->clear();
    ModMenuMain::modMenuItemDeveloperFunctions->clear();
  }
  void TearDown() override {
    GameScr::imgMenu = savedIcon;
    // A failed ASSERT leaves a test before its own cleanup, and this static flag would then hide
    // the button from the tests that follow.
    Char::isLoadingMap = false;
    MenuFixture::TearDown();
  }
  // A switch over flags[i], disabled while disabled[i].
  void addSwitch(const std::string& title, bool disabledNow = false, const std::string& description = "") {
    // The callbacks keep the index and not a reference to the element, because flags and disabled
    // grow with each added switch and may move their storage.
    const size_t i = flags.size();
    flags.push_back(false);
    disabled.push_back(disabledNow);
    auto c = std::make_shared<ModMenuItemBooleanConfig>();
    c->Title = title;
    c->Description = description.empty() ? title + " description" : description;
    c->GetValueFunc = [this, i] { return static_cast<bool>(flags[i]); };
    c->SetValueAction = [this, i](bool v) { flags[i] = v; };
    c->GetIsDisabled = [this, i] { return static_cast<bool>(disabled[i]); };
    // The title is captured by value; the parameter is a reference that may be dead by the time
    // the row asks for its reason.
    c->GetDisabledReason = [title] { return title + " is busy"; };
    ModMenuMain::modMenuItemBools->push_back(std::make_shared<ModMenuItemBoolean>(c));
  }
  void addAction(const std::string& title, std::function<void()> action, bool developer = false) {
    auto c = std::make_shared<ModMenuItemFunctionConfig>();
    c->Title = title;
    c->Description = title + " description";
    c->Action = std::move(action);
    // The developer flag decides which tab the row lands on; the row itself is built the same way
    // for both lists.
    auto& list = developer ? ModMenuMain::modMenuItemDeveloperFunctions : ModMenuMain::modMenuItemFunctions;
    list->push_back(std::make_shared<ModMenuItemFunction>(c));
  }
  void addNumber(const std::string& title) {
    auto c = std::make_shared<ModMenuItemValuesConfig>();
    c->Title = title;
    c->Description = title + " description";
    c->TextFieldTitle = title;
    // Number rows share the one member, which starts at 4, so setting a value through one row
    // would show in any other.
    c->GetValueFunc = [this] { return number; };
    c->SetValueAction = [this](double v) { number = v; };
    ModMenuMain::modMenuItemValues->push_back(std::make_shared<ModMenuItemValues>(c));
  }
  // The page opened on tab `tab`, slid in.
  Panel& open(int tab) {
    // ShowPanel has to come first, since panel2 is dereferenced right after it. The tab index is
    // written before SetTab because SetTab is handed nothing but the panel. The returned reference
    // is good as long as something still owns that panel.
    ModMenuMain::ShowPanel();
    Panel& p = *GameCanvas::panel2;
    p.currentTabIndex = tab;
    CustomPanelMenu::SetTab(p);
    settle();
    return p;
  }
  // The colour of row r of the page, sampled at its right end (clear of the
  // texts) in the last frame.
  uint32_t rowColour(const Panel& p, int r) {
    // Three pixels in from the row's right and bottom edges, less the scroll. Were ITEM_HEIGHT 24,
    // row 2 of an unscrolled list would be sampled 2 * 24 + 24 - 3 = 69 pixels below yScroll.
    return pixel(p.xScroll + p.wScroll - 3, p.yScroll + r * p.ITEM_HEIGHT + p.ITEM_HEIGHT - 3 - p.cmy);
  }

  static constexpr int kIcon = 20;
  std::shared_ptr<Image> savedIcon;
  std::vector<char> flags, disabled;
  double number = 4;
};

TEST_F(ModMenuPage, AHeadlessFrameShowsTheSelectedAndDisabledRowsInTheirColours) {
  // Enabled and disabled rows alternate, so selecting row 0 and then row 3 covers the four
  // combinations of selected and disabled, each with its own colour.
  addSwitch("A");
  addSwitch("B", true);
  addSwitch("C");
  addSwitch("D", true);
  Panel& p = open(ModMenuMain::TAB_BOOLS);
  EXPECT_EQ(p.position, 1) << "the page opens in the second panel, on the right";
  p.selected = 0;
  paintFrame();
  EXPECT_TRUE(isColour(rowColour(p, 0), 0xF9FF4Au));
  EXPECT_TRUE(isColour(rowColour(p, 1), 0xB7AFA2u));
  EXPECT_TRUE(isColour(rowColour(p, 2), 0xE7DFD2u));
  p.selected = 3;
  paintFrame();
  EXPECT_TRUE(isColour(rowColour(p, 3), 0xD0D73Bu));
  // Row 0 falls back to the plain colour, which shows the highlight follows the current selection
  // and leaves nothing behind.
  EXPECT_TRUE(isColour(rowColour(p, 0), 0xE7DFD2u));

  // A list that changed since its tab was set up paints no rows.
  addSwitch("E");
  // SetTab is not called again, so the panel is still laid out for four rows while the list holds
  // five.
  paintFrame();
  EXPECT_FALSE(isColour(rowColour(p, 0), 0xE7DFD2u));
  EXPECT_FALSE(isColour(rowColour(p, 3), 0xD0D73Bu));
}

TEST_F(ModMenuPage, RowsFollowTheScrollAndOnlyTheSelectedRowsTooWideLineScrolls) {
  const std::string wide(120, 'w');
  // Row 20 alone gets the wide description; an empty string makes addSwitch fall back to the
  // title's default one.
  for (int i = 0; i < 30; ++i) addSwitch("S" + std::to_string(i), false, i == 20 ? wide : "");
  Panel& p = open(ModMenuMain::TAB_BOOLS);
  // The list must be taller than its view, or there would be no scroll for the rows to follow.
  ASSERT_GT(p.cmyLim, 0);
  // Position and target are set together so that no easing moves the list during the frame. Row 20
  // then stands 20 - 18 = 2 rows below the top of the view.
  p.cmy = p.cmtoY = 18 * p.ITEM_HEIGHT;
  p.selected = 20;
  // laststring is cleared before each frame, so whatever it holds afterwards was put there by that
  // frame.
  TextInfo::laststring.clear();
  paintFrame();
  EXPECT_TRUE(isColour(rowColour(p, 20), 0xF9FF4Au)) << "the selected row, scrolled into view";
  EXPECT_TRUE(isColour(rowColour(p, 19), 0xE7DFD2u));
  EXPECT_EQ(TextInfo::laststring, wide) << "the selected row's line scrolls";

  // Another row selected, or the panel closing: the wide line is cut.
  TextInfo::laststring.clear();
  p.selected = 19;
  paintFrame();
  EXPECT_EQ(TextInfo::laststring, "");
  p.selected = 20;
  p.isClose = true;
  paintFrame();
  EXPECT_EQ(TextInfo::laststring, "");
}

TEST_F(ModMenuPage, ThePagesCloseButtonStandsAtTheTopRight) {
  Panel& p = open(ModMenuMain::TAB_BOOLS);
  ASSERT_TRUE(p.cmdClose);
  // One pixel is left between the image and the screen's right edge: on a canvas 320 wide, a 20
  // wide image would start at 299.
  EXPECT_EQ(p.cmdClose->x, GameCanvas::w - mGraphics::getImageWidth(p.cmdClose->img.get()) - 1);
  EXPECT_EQ(p.cmdClose->y, 1);
}

TEST_F(ModMenuPage, FiringADisabledSwitchOnlyShowsItsReason) {
  addSwitch("Sound");
  addSwitch("Music", true);
  Panel& p = open(ModMenuMain::TAB_BOOLS);
  p.selected = 1;
  ModMenuMain::DoFireModMenu(p);
  EXPECT_FALSE(flags[1]);
  // Comparing the whole list also proves that no second line, such as the usual on/off status, was
  // added.
  EXPECT_EQ(infoLines(), std::vector<std::string>{"Music is busy"});

  clearInfo();
  p.selected = 0;
  ModMenuMain::DoFireModMenu(p);
  EXPECT_TRUE(flags[0]);
  EXPECT_EQ(infoLines(), std::vector<std::string>{"Sound: " + Strings::OnOffStatus(true)});

  // A selection past a list that shrank fires nothing.
  clearInfo();
  // Two switches are listed, so 5 lies past the end and -1 before the start; both have to be
  // stopped before the list is indexed.
  p.selected = 5;
  ModMenuMain::DoFireModMenu(p);
  p.selected = -1;
  ModMenuMain::DoFireModMenu(p);
  EXPECT_TRUE(infoLines().empty());
}

TEST_F(ModMenuPage, ANumberRowOpensThePromptOnThePanelsChatLine) {
  addNumber("Speed");
  Panel& p = open(ModMenuMain::TAB_VALUES);
  p.selected = 0;
  ModMenuMain::DoFireModMenu(p);
  ASSERT_TRUE(p.chatTField);
  EXPECT_TRUE(p.chatTField->isShow);
  EXPECT_EQ(p.chatTField->to, "Speed");
  // The fixture's number is a double holding 4, and the prompt shows it without a decimal part.
  EXPECT_EQ(p.chatTField->tfChat->getText(), "4");
  EXPECT_EQ((*ModMenuMain::modMenuItemValues)[0]->currentCTF, p.chatTField);
}

TEST_F(ModMenuPage, AnActionRowClosesThePageBeforeItRuns) {
  // Starts as true so that the later check passes only if the action ran and saw the page gone or
  // closing.
  bool shownWhenRun = true;
  int runs = 0;
  addAction("Go", [&] {
    ++runs;
    shownWhenRun = GameCanvas::panel2 && GameCanvas::panel2->isShow && !GameCanvas::panel2->isClose;
  });
  Panel& p = open(ModMenuMain::TAB_FUNCTIONS);
  // Firing closes the page, which may drop panel2; this copy keeps the panel behind `p` alive
  // through the call.
  const auto keep = GameCanvas::panel2;
  p.selected = 0;
  ModMenuMain::DoFireModMenu(p);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(shownWhenRun);

  // The developer tab fires only for an administrator.
  addAction("Dev", [&] { ++runs; }, true);
  // The flag is on while the tab is opened and off when the row is fired, which shows that the
  // gate is checked again at firing time and not just when the tabs are built. The run count
  // therefore stays at 1.
  ModMenuMain::IsAdminSession = true;
  Panel& d = open(ModMenuMain::TAB_DEVELOPER);
  d.selected = 0;
  ModMenuMain::IsAdminSession = false;
  ModMenuMain::DoFireModMenu(d);
  EXPECT_EQ(runs, 1);
}

TEST_F(ModMenuPage, AnAdministratorNameInAnyCaseOrTheSessionFlagGivesTheDeveloperTab) {
  struct Case {
    std::string name;
    bool session;
    size_t tabs;
  };
  // The build's administrator names (by default pumiledrax and quoxe).
  const auto& names = ModMenuMain::adminNames();
  ASSERT_FALSE(names.empty());
  const std::string name = names.back();
  // Four tabs means the developer tab is there, three that it is not. The name with a "2" added
  // shows that the whole name has to match, and the last case that the flag is enough for an
  // ordinary name.
  const Case cases[] = {{upper(name), false, 4}, {name, false, 4}, {upper(names.front()), false, 4},
                        {name + "2", false, 3},  {"", false, 3},   {"anyone", true, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE("\"" + c.name + "\"" + (c.session ? " with the session flag" : ""));
    // Name and flag are set before opening, since the tab list is read from the freshly opened
    // page.
    me().cName = c.name;
    ModMenuMain::IsAdminSession = c.session;
    Panel& p = open(ModMenuMain::TAB_BOOLS);
    EXPECT_EQ(p.currentTabName.size(), c.tabs);
    EXPECT_EQ(ModMenuMain::IsAdmin(), c.tabs == 4);
  }
}

TEST_F(ModMenuPage, TheAdministratorCommandFlipsTheFlagAndTellsItsState) {
  me().cName = "player";
  // An empty argument reports the state and leaves the flag as it was.
  ModMenuMain::ChatAdminCommand("");
  EXPECT_EQ(infoLines().back(), "Quyền Admin: " + Strings::OnOffStatus(false));
  // Each of these words flips the flag, whatever it says: "on" given while the flag is on turns it
  // off.
  for (const std::string word : {"toggle", "1", "on", "ON", "Toggle"}) {
    SCOPED_TRACE(word);
    const bool before = ModMenuMain::IsAdminSession;
    ModMenuMain::ChatAdminCommand(word);
    EXPECT_NE(ModMenuMain::IsAdminSession, before);
    EXPECT_EQ(infoLines().back(), "Quyền Admin: " + Strings::OnOffStatus(ModMenuMain::IsAdminSession));
    ModMenuMain::ChatAdminCommand(word);
    EXPECT_EQ(ModMenuMain::IsAdminSession, before) << "given twice, the flag is back";
  }
  clearInfo();
  // Two flips would cancel out and leave the flag false as well, so the empty info list is what
  // shows that neither word was taken.
  ModMenuMain::ChatAdminCommand("off");
  ModMenuMain::ChatAdminCommand("add");
  EXPECT_FALSE(ModMenuMain::IsAdminSession);
  EXPECT_TRUE(infoLines().empty());

  ModMenuMain::OpenDataExtract();
  EXPECT_EQ(infoLines(), std::vector<std::string>{"Chỉ Admin mới có quyền sử dụng tính năng này!"});
}

TEST_F(ModMenuPage, TheButtonTakesAClickUpToOneAndAHalfWidthsLeftOfItWhileNothingCoversIt) {
  UIReportersManager::lastYOccupied = 0;
  // SetUp has already made a button; dropping it makes Initialize build one with the overlay
  // height set above.
  ModMenuMain::cmdOpenModMenu.reset();
  ModMenuMain::Initialize();
  ASSERT_TRUE(ModMenuMain::cmdOpenModMenu);
  const auto& button = *ModMenuMain::cmdOpenModMenu;
  EXPECT_EQ(button.w, kIcon / mGraphics::zoomLevel);
  EXPECT_EQ(button.x, GameCanvas::w - button.w) << "against the right edge";
  const int y = button.y + button.h / 2;
  const auto clickAt = [&](int x) {
    GameCanvas::px = x;
    GameCanvas::py = y;
    GameCanvas::isPointerDown = false;
    // Release and click are raised together with no pointer held down, which is the state of a
    // finished tap.
    GameCanvas::isPointerJustRelease = GameCanvas::isPointerClick = true;
    return ModMenuMain::UpdateTouch();
  };
  struct Case {
    std::string name;
    std::function<void()> cover;
    int dx;  // from the button's left edge
    bool taken;
  };
  // The reach is w * 3 / 2 in whole numbers: a 20 wide button takes a click 30 to its left and
  // refuses one at 32. For an odd width such as 5 it rounds down to 7.
  const int w = button.w;
  const Case cases[] = {
      {"on the button", [] {}, w / 2, true},
      {"a width and a half to its left", [] {}, -(w * 3 / 2), true},
      {"further left", [] {}, -(w * 3 / 2) - 2, false},
      {"the chat line shows", [] { ChatTextField::gI().isShow = true; }, w / 2, false},
      {"the game menu shows", [] { GameCanvas::menu.showMenu = true; }, w / 2, false},
      {"a map loads", [] { Char::isLoadingMap = true; }, w / 2, false},
      {"the second panel shows", [this] { open(0); }, w / 2, false},
      {"only the main panel shows", [this] { openMain(0); }, w / 2, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.cover();
    // A pending move tells the two outcomes apart: a click the button takes has to cancel it, and
    // one it leaves alone must not touch it.
    me().currentMovePoint = std::make_shared<MovePoint>(10, 10);
    const bool taken = clickAt(button.x + c.dx);
    EXPECT_EQ(taken, c.taken);
    if (c.taken) {
      ASSERT_TRUE(GameCanvas::panel2);
      EXPECT_TRUE(GameCanvas::panel2->isShow);
      EXPECT_EQ(GameCanvas::panel2->type, CustomPanelMenu::TYPE);
      EXPECT_EQ(me().currentMovePoint, nullptr) << "the character does not walk there";
      EXPECT_FALSE(GameCanvas::isPointerClick) << "the click is used up";
    } else {
      EXPECT_NE(me().currentMovePoint, nullptr);
    }
    // Each kind of cover is undone whichever one was used. A taken click also opens the page, and
    // that page would cover the button in the next case.
    ChatTextField::gI().isShow = false;
    GameCanvas::menu.showMenu = false;
    Char::isLoadingMap = false;
    GameCanvas::panel2.reset();
    main().isShow = false;
    GameCanvas::clearAllPointerEvent();
  }
}

TEST_F(ModMenuPage, TheButtonIsPaintedMirroredOnlyWhileNothingCoversIt) {
  // The icon: left half red, right half blue; mirrored, blue comes first.
  std::vector<uint32_t> pixels(static_cast<size_t>(kIcon * kIcon));
  for (int j = 0; j < kIcon; ++j) {
    // Pixels are stored row by row, so column i of row j is at j * 20 + i; columns 0 to 9 are red
    // and 10 to 19 blue.
    for (int i = 0; i < kIcon; ++i) pixels[static_cast<size_t>(j * kIcon + i)] = i < kIcon / 2 ? 0xFFFF0000 : 0xFF0000FF;
  }
  GameScr::imgMenu = Image::createImage(kIcon, kIcon, pixels);
  UIReportersManager::lastYOccupied = 40;
  ModMenuMain::cmdOpenModMenu.reset();
  // SetUp initialised the menu with the green icon, so the button and the menu's own image are
  // both dropped for the new icon to take effect.
  ModMenuMain::imgMenu.reset();
  const auto paintButton = [&] {
    engine->renderer().beginFrame();
    canvas->paint(*canvas->g);
    // The menu is painted after the canvas in the same frame, so the button lies over the game's
    // own picture.
    ModMenuMain::Paint(*canvas->g);
  };
  // Nobody calls Initialize after the reset; painting alone has to bring the button back.
  paintButton();
  ASSERT_TRUE(ModMenuMain::cmdOpenModMenu);
  const auto& b = *ModMenuMain::cmdOpenModMenu;
  EXPECT_GE(b.y, 40) << "below the overlay lists";
  EXPECT_TRUE(isColour(pixel(b.x + 1, b.y + 1), 0x0000FFu));
  EXPECT_TRUE(isColour(pixel(b.x + b.w - 2, b.y + 1), 0xFF0000u));
  struct Cover {
    std::string name;
    std::function<void()> put, take;
  };
  const Cover covers[] = {
      {"the chat line", [] { ChatTextField::gI().isShow = true; }, [] { ChatTextField::gI().isShow = false; }},
      {"the game menu", [] { GameCanvas::menu.showMenu = true; }, [] { GameCanvas::menu.showMenu = false; }},
      {"a map loading", [] { Char::isLoadingMap = true; }, [] { Char::isLoadingMap = false; }},
      {"the second panel", [] { GameCanvas::panel2 = std::make_shared<Panel>(); GameCanvas::panel2->isShow = true; },
       [] { GameCanvas::panel2.reset(); }},
  };
  for (const auto& c : covers) {
    SCOPED_TRACE(c.name);
    c.put();
    paintButton();
    EXPECT_FALSE(isColour(pixel(b.x + 1, b.y + 1), 0x0000FFu));
    c.take();
    // Painting again with the cover gone shows that it was the cover that hid the button and that
    // hiding it does not last.
    paintButton();
    EXPECT_TRUE(isColour(pixel(b.x + 1, b.y + 1), 0x0000FFu));
  }
}

}  // namespace
}  // namespace menutest
