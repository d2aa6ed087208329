// The panel hooks over the mod's custom page: painting, the chosen row, the
// tab keys and touches.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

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

// A custom page's row may close its own page, which drops the second panel
// from its slot in the middle of the canvas's tick, or may put a new page in
// a slot. The tick goes on with the panel it was running and reads the slots
// again: nothing is touched after it was freed (an AddressSanitizer build
// sees that), and the slots end as the row left them.
class PanelLifetime : public PanelFixture {
 protected:
  enum class Row { Hide, HideNow, NewSecondPage, HideMain };
  static CustomPanelMenuConfig page(std::function<void(Panel&)> fire) {
    CustomPanelMenuConfig config;
    config.SetTabAction = [](Panel& p) {
      p.currentListLength = 3;
      p.cmyLim = 0;
    };
    config.DoFireItemAction = std::move(fire);
    return config;
  }
  // A tap on the first row of p, then the ticks until the row has run.
  void tapFirstRow(const std::shared_ptr<Panel>& p, const bool& ran) {
    const auto [x, y] = row(*p, 0, 30);
    tap(x, y);
    for (int i = 0; i < 20 && !ran; ++i) tick();
  }
};

TEST_F(PanelLifetime, ARowThatClosesOrReplacesItsPageLeavesTheTickOnTheLivePanels) {
  struct Case {
    const char* name;
    bool inSecond;  // the page shows in the second panel, alone
    Row row;
    bool secondAfter;  // a second panel is left
  };
  const Case cases[] = {
      {"the second page's row closes it", true, Row::Hide, false},
      {"the second page's row closes it at once", true, Row::HideNow, false},
      {"the second page's row opens a new second page", true, Row::NewSecondPage, true},
      {"the main page's row closes it beside a second page", false, Row::HideMain, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameCanvas::panel2 = std::make_shared<Panel>();
    std::weak_ptr<Panel> firstSecond = GameCanvas::panel2;
    bool ran = false;
    std::shared_ptr<Panel> newSecond;
    const auto fire = [&](Panel& p) {
      ran = true;
      switch (c.row) {
        case Row::Hide: p.hide(); break;
        case Row::HideNow: p.hideNow(); break;
        case Row::NewSecondPage:
          newSecond = std::make_shared<Panel>();
          GameCanvas::panel2 = newSecond;
          CustomPanelMenu::Show(page({}), newSecond);
          break;
        case Row::HideMain: p.hide(); break;
      }
    };
    auto shown = c.inSecond ? GameCanvas::panel2 : GameCanvas::panel;
    if (c.inSecond) {
      CustomPanelMenu::Show(page(fire), shown);
    } else {
      CustomPanelMenu::Show(page({}), GameCanvas::panel2);
      CustomPanelMenu::Show(page(fire), shown);
      GameCanvas::isFocusPanel2 = false;
    }
    settle();
    ASSERT_TRUE(shown->isShow);
    tapFirstRow(shown, ran);
    shown.reset();
    EXPECT_TRUE(ran) << "the row ran";
    tick(30);  // the slide out
    EXPECT_EQ(GameCanvas::panel2 != nullptr, c.secondAfter);
    if (c.row == Row::NewSecondPage) {
      EXPECT_EQ(GameCanvas::panel2, newSecond);
      EXPECT_TRUE(newSecond->isShow) << "the new page shows";
      EXPECT_TRUE(firstSecond.expired()) << "the replaced panel is gone once the tick is over";
    }
    if (c.row == Row::HideMain) {
      EXPECT_FALSE(main().isShow);
    }
    main().hideNow();
    GameCanvas::panel2.reset();
    GameCanvas::isFocusPanel2 = false;
    tick();
  }
}

// A caller that ticks the second panel straight through its slot, holding no
// copy, gets the same: the panel keeps itself alive while its row closes it.
TEST_F(PanelLifetime, APanelTickedThroughItsSlotLivesThroughTheRowThatDropsIt) {
  GameCanvas::panel2 = std::make_shared<Panel>();
  bool ran = false;
  CustomPanelMenu::Show(page([&](Panel& p) {
                          ran = true;
                          p.hideNow();
                        }),
                        GameCanvas::panel2);
  settle();
  std::weak_ptr<Panel> second = GameCanvas::panel2;
  GameCanvas::panel2->selected = 0;
  GameCanvas::panel2->waitToPerform = 1;  // the tapped row runs in this tick
  GameCanvas::panel2->update();
  EXPECT_TRUE(ran);
  EXPECT_EQ(GameCanvas::panel2, nullptr);
  EXPECT_TRUE(second.expired()) << "gone once its tick returned";
}

}  // namespace
}  // namespace paneltest
