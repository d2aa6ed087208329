/*
 * Builds menus with MenuBuilder, opens them on the shared GameCanvas::menu and runs their entries,
 * checking callbacks, captions, the speech box, position, lifetime and drawing. Entries are added
 * or mapped first; start() then turns them into menu commands, and performing a command leads back
 * to the callback of the chosen entry. The menu is static state and start() leaves an open one as
 * it is, so the fixture closes and empties it before and after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/text/mResources.h"
#include "client/ui/ChatPopup.h"
#include "client/ui/Menu.h"
#include "client/world/Char.h"
#include "client/world/Npc.h"
#include "mod/foundation/MenuBuilder.h"
#include "mod/foundation/MenuItemCollection.h"
#include "mod/foundation/Utils.h"
#include "platform/GameError.h"
#include "tests/client/ui/WidgetFixture.h"

namespace {
using namespace CLIENT_NS;

using Captions = std::vector<std::string>;

class MenuBuilderTest : public widgets::WidgetFixture {
 protected:
  void SetUp() override {
    WidgetFixture::SetUp();
    closeMenu();
  }
  void TearDown() override {
    closeMenu();
    WidgetFixture::TearDown();
  }
  static void closeMenu() {
    GameCanvas::menu.showMenu = false;
    // Hiding the menu is not enough: its commands own the builder, which lives on until they are
    // removed.
    GameCanvas::menu.menuItems.removeAllElements();
  }
  static Menu& menu() { return GameCanvas::menu; }
  // Runs entry i the way the game menu does once its row has gone.
  static void choose(int i) {
    const auto cmd = menu().menuItems.elementAt(i);
    ASSERT_TRUE(cmd);
    // Hidden before the action runs, since start() does not replace the entries of a shown menu
    // and a callback may open the next one. The entries stay in the list, so a test can choose
    // several in turn.
    menu().showMenu = false;
    cmd->performAction();
  }
  static Captions captions() {
    Captions out;
    for (int i = 0; i < menu().menuItems.size(); ++i) out.push_back(menu().menuItems.elementAt(i)->caption);
    return out;
  }
  static bool modBoxShown() {
    // The avatar of the speaking NPC tells the mod's box from that of another NPC.
    return Char::chatPopup && Char::chatPopup->c && Char::chatPopup->c->avatar == Utils::ID_NPC_MOD_FACE;
  }
};

TEST_F(MenuBuilderTest, EachCallbackShapeGetsWhatItTakes) {
  std::vector<std::string> log;
  auto b = MenuBuilder::make();
  // The caption list is the finished one: "none", added last, is already its back() when this
  // entry runs, and the skipped entry is not counted, which gives "0full4none".
  b->addItem("full", [&](int i, const std::string& c, const Captions& all) {
       log.push_back(std::to_string(i) + c + std::to_string(all.size()) + all.back());
     })
      .addItem(false, "skipped", [&] { log.push_back("skipped"); })
      .addItem("two", [&](int i, const std::string& c) { log.push_back(std::to_string(i) + c); })
      .addItem("one", [&](int i) { log.push_back(std::to_string(i)); })
      .addItem(true, "none", [&] { log.push_back("none"); });
  b->start();
  ASSERT_TRUE(menu().showMenu);
  EXPECT_EQ(captions(), (Captions{"full", "two", "one", "none"})) << "a skipped entry takes no index";
  for (int i = 0; i < 4; ++i) choose(i);
  EXPECT_EQ(log, (std::vector<std::string>{"0full4none", "1two", "2", "none"}));
}

TEST_F(MenuBuilderTest, StartOpensTheMenuAndTheSpeechBoxWhenThereIsSomethingToShow) {
  const struct {
    const char* name;
    int entries;
    std::optional<std::string> chat;
    bool menuOpen, box;
  } cases[] = {
      {"entries and text", 2, "Chọn đi", true, true},
      {"no entry", 0, "Chọn đi", false, true},
      {"no text", 2, std::nullopt, true, false},
      {"empty text", 2, "", true, false},
      {"nothing", 0, std::nullopt, false, false},
  };
  for (const auto& c : cases) {
    closeMenu();
    // A box left by the case before would count as shown in the cases that expect none.
    Char::chatPopup.reset();
    auto b = MenuBuilder::make();
    for (int i = 0; i < c.entries; ++i) b->addItem("e" + std::to_string(i), [] {});
    if (c.chat) b->setChatPopup(*c.chat);
    b->start();
    EXPECT_EQ(menu().showMenu, c.menuOpen) << c.name;
    EXPECT_EQ(modBoxShown(), c.box) << c.name;
    if (c.box) {
      EXPECT_EQ(Char::chatPopup->c->npcId, 5);
      EXPECT_EQ(Char::chatPopup->c->cx, -100);
    }
  }
}

TEST_F(MenuBuilderTest, AnOpenMenuKeepsItsEntriesButTheTextStillShows) {
  MenuBuilder::make()->addItem("old", [] {}).start();
  MenuBuilder::make()->addItem("new", [] {}).setChatPopup("hello").start();
  EXPECT_EQ(captions(), Captions{"old"});
  EXPECT_TRUE(modBoxShown());
}

TEST_F(MenuBuilderTest, ALoneTalkEntryRunsAtOnce) {
  // The language is loaded first because the caption comes from its texts. Being alone does not
  // make an entry run at once: a lone "a" opens a menu in other tests here, so the talk caption
  // matters too.
  mResources::loadLanguague(mResources::VIETNAM);
  int runs = 0;
  MenuBuilder::make()->addItem(mResources::saying, [&] { ++runs; }).start();
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(menu().showMenu);
}

TEST_F(MenuBuilderTest, ChoosingDropsOnlyTheModsSpeechBox) {
  int runs = 0;
  MenuBuilder::make()->addItem("a", [&] { ++runs; }).addItem("b", [&] { ++runs; }).setChatPopup("mod text").start();
  ASSERT_TRUE(modBoxShown());
  choose(1);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(Char::chatPopup);

  // Another NPC's box stays.
  MenuBuilder::make()->addItem("a", [&] { ++runs; }).addItem("b", [] {}).start();
  auto other = std::make_shared<Npc>(9, 0, 10, 10, 0, 1234);
  // Put up after start(), so this is the box on screen when the entry is chosen. It must survive
  // with the same speaker, while the mod's own box above was dropped.
  ChatPopup::addChatPopup("npc text", 1000, other);
  ASSERT_TRUE(Char::chatPopup);
  choose(0);
  EXPECT_EQ(runs, 2);
  ASSERT_TRUE(Char::chatPopup);
  EXPECT_EQ(Char::chatPopup->c, other);
}

TEST_F(MenuBuilderTest, OnlyTheSelectActionRunsAndABadArgumentIsAnError) {
  int runs = 0;
  auto b = MenuBuilder::make();
  b->addItem("a", [&] { ++runs; }).start();
  const auto cmd = menu().menuItems.elementAt(0);
  ASSERT_TRUE(cmd);
  EXPECT_EQ(cmd->idAction, MenuBuilder::ID_SELECT);
  // The argument is the right one in all three calls, so the action id alone decides: 2 and 0 run
  // nothing, 1 runs the callback once.
  b->perform(2, cmd->p);
  b->perform(0, cmd->p);
  EXPECT_EQ(runs, 0);
  b->perform(1, cmd->p);
  EXPECT_EQ(runs, 1);
  // The handler expects a MenuSelection in the std::any; an int there comes out as GameError and
  // not as std::bad_any_cast.
  EXPECT_THROW(MenuBuilder::onMenuSelected(std::any{42}), GameError);
}

TEST_F(MenuBuilderTest, EveryCommandHasItsOwnCaptionsAndTheBuilderLivesWithTheMenu) {
  std::weak_ptr<MenuBuilder> gone;
  {
    // The local pointer ends with this block and the weak one does not own, so after it only the
    // menu's commands can keep the builder alive.
    auto b = MenuBuilder::make();
    b->addItem("x", [] {}).addItem("y", [] {});
    gone = b;
    b->start();
  }
  ASSERT_FALSE(gone.expired()) << "the menu's commands keep the builder";
  // Cast to a reference, so r0 and r1 are the objects inside the commands and not copies; only
  // then does comparing the addresses of their captions show two separate lists.
  const auto& r0 = std::any_cast<const MenuSelection&>(menu().menuItems.elementAt(0)->p);
  const auto& r1 = std::any_cast<const MenuSelection&>(menu().menuItems.elementAt(1)->p);
  EXPECT_EQ(r0.selected, 0);
  EXPECT_EQ(r1.selected, 1);
  EXPECT_EQ(r0.captions, (Captions{"x", "y"}));
  EXPECT_NE(&r0.captions, &r1.captions);
  // Removes the commands that r0 and r1 refer into, so neither may be read after this.
  closeMenu();
  EXPECT_TRUE(gone.expired()) << "and goes with them";
}

TEST_F(MenuBuilderTest, SetPosPlacesTheRowThatThenRisesToFit) {
  MenuBuilder::make()->addItem("a", [] {}).setPos(30, 220).start();
  EXPECT_EQ(menu().menuX, 30);
  // From 220 a 60-pixel row would end at 280, so y becomes 240 - 60 = 180; x stays as set.
  EXPECT_EQ(menu().menuY, 180) << "moved up until its 60-pixel row ends inside 240";
}

TEST_F(MenuBuilderTest, MapAppendsInOrderAndKeepsWhatWasMadeBeforeAFailure) {
  auto b = MenuBuilder::make();
  b->map(std::vector<int>{3, 1, 2}, [](int v) { return MenuItem("n" + std::to_string(v), [] {}); });
  MyVector<std::shared_ptr<Npc>> npcs;
  npcs.addElement(std::make_shared<Npc>(1, 0, 0, 0, 0, 0));
  // A null element is not skipped: the function is called with it and has to cope, and its entry
  // counts towards the 3 + 2 = 5 below.
  npcs.addElement(nullptr);
  b->map(npcs, [](const std::shared_ptr<Npc>& n) { return MenuItem(n ? "npc" : "none", [] {}); });
  ASSERT_EQ(b->menuItems.size(), 5u);
  EXPECT_EQ(b->menuItems[0].caption, "n3");
  EXPECT_EQ(b->menuItems[3].caption, "npc");
  EXPECT_EQ(b->menuItems[4].caption, "none") << "an empty element passes as none";

  EXPECT_THROW(b->map(std::vector<int>{7, 8, 9},
                      [](int v) {
                        // Raised on the third value, when the entries for 7 and 8 are already in.
                        // Nothing is rolled back, so the builder goes from 5 entries to 7.
                        if (v == 9) throw GameError("bad value");
                        return MenuItem(std::to_string(v), [] {});
                      }),
               GameError);
  EXPECT_EQ(b->menuItems.size(), 7u);
  EXPECT_EQ(b->menuItems.back().caption, "8");
}

TEST(MenuItemCollectionTest, ItsCallbackFillsItOnce) {
  int calls = 0;
  const MenuItemCollection items([&](std::vector<MenuItem>& list) {
    ++calls;
    EXPECT_TRUE(list.empty());
    list.emplace_back("a", [] {});
    list.emplace_back("b", [] {});
  });
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(items.Count(), 2);
  EXPECT_EQ(items[1].caption, "b");
  // The index is checked: 2 is one past the last of two entries.
  EXPECT_THROW(items[2], std::out_of_range);
}

TEST_F(MenuBuilderTest, TheMenuRowShowsWithTheSpeechBoxAboveIt) {
  Menu::loadBg();
  MenuBuilder::make()->addItem("Một", [] {}).addItem("Hai", [] {}).setChatPopup("Chọn một").start();
  // The row's position is final only once it has stopped scrolling. The limit of 60 updates keeps
  // a row that never settles from hanging the test.
  for (int i = 0; i < 60 && menu().isScrolling(); ++i) menu().updateMenu();
  ASSERT_TRUE(modBoxShown());
  const auto box = Char::chatPopup;
  // Updated after the row has settled, so that the box takes its place from the final menuY.
  box->update();
  // Cleared to black, so every pixel found lit below was painted by the menu or the box.
  renderer_->clear({0, 0, 0, 255});
  g.reset();
  menu().paintMenu(g);
  g.reset();
  box->paint(g);
  const int rowY = menu().menuY;
  EXPECT_EQ(box->cy, rowY - box->ch) << "the box sits on the row";
  EXPECT_TRUE(is(box->cx + 3, box->cy + box->ch / 2, 0xFFFFFF)) << "the white speech box";
  int lit = 0;
  // Every second pixel across both tiles gives about menuW samples, of which more than half must
  // be lit.
  for (int x = menu().menuX; x < menu().menuX + 2 * menu().menuW; x += 2) {
    lit += (px(x, rowY + menu().menuH / 2) & 0xFFFFFF) != 0;
  }
  EXPECT_GT(lit, menu().menuW / 2) << "the two tiles are drawn";
  EXPECT_EQ(px(menu().menuX + 2 * menu().menuW + 30, rowY + menu().menuH / 2) & 0xFFFFFF, 0u)
      << "nothing past the row";
}

}  // namespace
