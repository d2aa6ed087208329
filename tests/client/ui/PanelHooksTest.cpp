// The panel hooks over the mod's custom page: painting, the chosen row, the
// tab keys and touches.
#include <gtest/gtest.h>

#include "client/ui/ChatTextField.h"
#include "client/ui/TabClanIcon.h"
#include "mod/hooks/GameEvents.h"
#include "mod/menu/CustomPanelMenu.h"
#include "platform/GameError.h"
#include "tests/client/ui/PanelFixture.h"
#include "tests/support/LogCapture.h"

namespace paneltest {
namespace {

class PanelHooks : public PanelFixture {
 protected:
  void SetUp() override {
    PanelFixture::SetUp();
    if (HasFatalFailure()) return;
    CustomPanelMenu::probe = [this](std::string_view entry) {
      calls.emplace_back(entry);
      if (entry == failing) throw GameError("bad row");
    };
    Panel& p = main();
    p.type = CustomPanelMenu::TYPE;
    p.tabName[CustomPanelMenu::TYPE] = {{"One"}, {"Two"}, {"Three"}};
    p.setType(0);
    p.show();
    settle();
    calls.clear();
  }
  void TearDown() override {
    GameCanvas::isPointerJustRelease = GameCanvas::isPointerDown = false;
    PanelFixture::TearDown();
  }
  // The pointer released at x, y this tick.
  static void releasedAt(int x, int y) {
    GameCanvas::px = x;
    GameCanvas::py = y;
    GameCanvas::isPointerDown = false;
    GameCanvas::isPointerJustRelease = true;
  }
  static int tabX(const Panel& p, int i) { return p.startTabPos + i * p.TAB_W + 2; }

  std::vector<std::string> calls;
  std::string failing;
};

TEST_F(PanelHooks, OnlyAShownCustomPageIsPaintedByTheHookAndAPaintErrorHidesIt) {
  Panel& p = main();
  engine->renderer().beginFrame();
  mGraphics& g = *canvas->g;
  EXPECT_TRUE(GameEvents::OnPaintPanel(p, g));
  EXPECT_EQ(calls, (std::vector<std::string>{"PaintTopInfo", "PaintTabHeader", "Paint"}));
  p.type = 0;
  EXPECT_FALSE(GameEvents::OnPaintPanel(p, g)) << "another page type is the client's";
  p.type = CustomPanelMenu::TYPE;
  p.isShow = false;
  EXPECT_FALSE(GameEvents::OnPaintPanel(p, g)) << "a hidden page";
  p.isShow = true;
  failing = "Paint";
  testsupport::LogCapture log;
  EXPECT_TRUE(GameEvents::OnPaintPanel(p, g)) << "reported as painted";
  EXPECT_FALSE(p.isShow);
  EXPECT_TRUE(log.contains("Loi OnPaintPanel: bad row")) << log.all();
}

TEST_F(PanelHooks, TouchingTheCurrentTabGoesToTheTopUnlessTheListStillScrolls) {
  struct Case {
    bool touch;
    int cmRun;
    int selected;
    int cmtoY;
  };
  // A touch device clears the selection, a mouse picks the first row; a
  // scrolling list only gets its remembered row back.
  const Case cases[] = {{true, 0, -1, 0}, {false, 0, 0, 0}, {true, 3, 2, 40}};
  for (const auto& c : cases) {
    Panel& p = main();
    p.currentTabIndex = 1;
    p.lastSelect.assign(3, 2);
    p.selected = 5;
    p.cmtoY = 40;
    p.cmRun = c.cmRun;
    GameCanvas::isTouch = c.touch;
    releasedAt(tabX(p, 1), 60);
    calls.clear();
    EXPECT_TRUE(GameEvents::OnPanelUpdateKeyInTabBar(p));
    EXPECT_EQ(p.selected, c.selected) << "touch " << c.touch << " cmRun " << c.cmRun;
    EXPECT_EQ(p.cmtoY, c.cmtoY);
    EXPECT_TRUE(calls.empty()) << "the tab did not change";
    EXPECT_FALSE(GameCanvas::isPointerJustRelease);
  }
  // Another tab loads its page.
  Panel& p = main();
  p.cmRun = 0;
  releasedAt(tabX(p, 2), 60);
  EXPECT_TRUE(GameEvents::OnPanelUpdateKeyInTabBar(p));
  EXPECT_EQ(p.currentTabIndex, 2);
  EXPECT_EQ(calls, std::vector<std::string>{"SetTab"});
}

TEST_F(PanelHooks, TheNextTabKeyOnTheLastTabWrapsOrFocusesTheSecondPanel) {
  Main::isPC = true;
  for (const bool second : {false, true}) {
    Panel& p = main();
    if (second) GameCanvas::panel2 = std::make_shared<Panel>();
    p.currentTabIndex = 2;
    GameCanvas::isFocusPanel2 = false;
    GameCanvas::isPointerJustRelease = GameCanvas::isPointerDown = false;
    GameCanvas::clearKeyPressed();
    GameCanvas::keyPressed[24] = true;
    EXPECT_TRUE(GameEvents::OnPanelUpdateKeyInTabBar(p));
    EXPECT_EQ(p.currentTabIndex, second ? 2 : 0) << "second panel " << second;
    EXPECT_EQ(GameCanvas::isFocusPanel2, second);
    GameCanvas::clearKeyPressed();
  }
  GameCanvas::panel2.reset();
}

TEST_F(PanelHooks, ATappedRowRunsUnlessTheChatFieldOrTheClanIconsAreShown) {
  Panel& p = main();
  p.chatTField = std::make_shared<ChatTextField>();
  p.tabIcon = std::make_shared<TabClanIcon>();
  struct Case {
    bool chat, icons;
    int wait;
    bool runs;
  };
  const Case cases[] = {
      {true, false, 1, false}, {false, true, 1, false}, {false, false, 2, false}, {false, false, 1, true}};
  for (const auto& c : cases) {
    p.chatTField->isShow = c.chat;
    p.tabIcon->isShow = c.icons;
    p.waitToPerform = c.wait;
    p.currentTabIndex = 1;
    p.selected = 4;
    calls.clear();
    EXPECT_FALSE(GameEvents::OnUpdatePanel(p));
    EXPECT_EQ(calls.size(), c.runs ? 1u : 0u) << "chat " << c.chat << " icons " << c.icons << " wait " << c.wait;
    if (c.runs) {
      EXPECT_EQ(p.waitToPerform, 0);
      EXPECT_EQ(p.lastSelect.at(1), 4);
    }
  }
  p.chatTField->isShow = false;
  p.tabIcon->isShow = false;
}

}  // namespace
}  // namespace paneltest
