// The panel's hooks: the mod's custom page painted, its chosen row run and
// its tabs switched in place of the client's own.
#include "client/core/GameCanvas.h"
#include "client/core/Main.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/Command.h"
#include "client/ui/Panel.h"
#include "client/ui/Scroll.h"
#include "client/ui/TField.h"
#include "client/ui/TabClanIcon.h"
#include "client/ui/mGraphics.h"
#include "client/world/GameScr.h"
#include "client/world/SoundMn.h"
#include "mod/hooks/GameEvents.h"
#include "mod/menu/CustomPanelMenu.h"
#include "mod/menu/ModMenuMain.h"
#include "platform/GameError.h"
#include "platform/Log.h"

namespace CLIENT_NS {
namespace {

bool report(std::string_view hook) { return GameEvents::probe && GameEvents::probe(hook); }

constexpr int kHeaderH = 50, kHeaderColour = 0x987B55;  // RGB 152, 123, 85
constexpr int kTabY = 52, kTabH = 25;
// The tab keys: with a PC keyboard, else with a phone keypad.
constexpr int kNextTabPC = 24, kNextTabPad = 6, kPrevTabPC = 23, kPrevTabPad = 4;
// waitToPerform after a tap: the row runs in the first update that sees it.
constexpr int kTapped = 1;

bool isCustom(const Panel& p) { return p.type == CustomPanelMenu::TYPE; }
int tabCount(const Panel& p) { return static_cast<int>(p.currentTabName.size()); }

int& slot(std::vector<int>& v, size_t i) {
  if (v.size() <= i) v.resize(i + 1, 0);
  return v[i];
}

void rememberTab(Panel& p) {
  p.selected = slot(p.lastSelect, p.currentTabIndex);
  slot(p.lastTabIndex, p.type) = p.currentTabIndex;
}

}  // namespace

bool GameEvents::OnPaintPanel(Panel& panel, mGraphics& g) {
  if (report("OnPaintPanel")) return true;
  if (!panel.isShow || !isCustom(panel)) return false;
  try {
    g.translate(-g.getTranslateX(), -g.getTranslateY());
    g.translate(-panel.cmx, 0);
    g.translate(panel.X, panel.Y);
    GameCanvas::paintz.paintFrameSimple(panel.X, panel.Y, panel.W, panel.H, g);
    g.setClip(panel.X + 1, panel.Y, panel.W - 2, panel.yScroll - 2);
    g.setColor(kHeaderColour);
    g.fillRect(panel.X, panel.Y, panel.W - 2, kHeaderH);
    CustomPanelMenu::PaintTopInfo(panel, g);
    panel.paintBottomMoneyInfo(g);
    if (!CustomPanelMenu::PaintTabHeader(panel, g)) panel.paintTab(g);
    CustomPanelMenu::Paint(panel, g);
    GameScr::resetTranslate(g);
    panel.paintDetail(g);
    if (panel.cmtoX == panel.cmx && panel.cmdClose) panel.cmdClose->paint(g);
    if (panel.tabIcon && panel.tabIcon->isShow) panel.tabIcon->paint(g);
  } catch (const GameError& e) {
    platform::Log::error(std::string("Loi OnPaintPanel: ") + e.what());
    panel.isShow = false;
  }
  return true;
}

// A custom page paints nothing after itself.
void GameEvents::OnAfterPaintPanel(Panel&, mGraphics&) { report("OnAfterPaintPanel"); }

bool GameEvents::OnUpdatePanel(Panel& panel) {
  report("OnUpdatePanel");
  if (&panel == GameCanvas::panel.get()) {
    ModMenuMain::UpdateTouch();
    // A release outside both panels closes the main one, unless it ends a
    // drag of the main panel's list or the upgrade animation still runs (as
    // the canvas's own rule). The release is taken, so that nothing later
    // in the tick (the canvas's tap-outside rules) closes it again.
    const auto second = GameCanvas::panel2;
    if (second && second->isShow && GameCanvas::isPointerJustRelease &&
        !GameCanvas::isPointer(panel.X, panel.Y, panel.W, panel.H) &&
        !GameCanvas::isPointer(second->X, second->Y, second->W, second->H) && !panel.pointerIsDowning &&
        panel.isDoneCombine) {
      GameCanvas::isPointerJustRelease = false;
      panel.hide();
      return false;
    }
  }
  if (!isCustom(panel)) return false;
  if (panel.chatTField && panel.chatTField->isShow) return false;
  if ((panel.tabIcon && panel.tabIcon->isShow) || panel.waitToPerform != kTapped) return false;
  panel.waitToPerform = 0;
  slot(panel.lastSelect, panel.currentTabIndex) = panel.selected;
  CustomPanelMenu::DoFire(panel);
  return false;
}

bool GameEvents::OnPanelUpdateKeyInTabBar(Panel& panel) {
  if (report("OnPanelUpdateKeyInTabBar")) return true;
  if (!isCustom(panel)) return false;
  if ((panel.scroll && panel.scroll->pointerIsDowning) || panel.pointerIsDowning) return true;
  const int old = panel.currentTabIndex;
  const int tabs = tabCount(panel);
  if (!panel.IsTabOption() && tabs > 0) {
    auto& keys = GameCanvas::keyPressed;
    if (keys[Main::isPC ? kNextTabPC : kNextTabPad]) {
      ++panel.currentTabIndex;
      if (panel.currentTabIndex >= tabs) {
        if (GameCanvas::panel2) {
          panel.currentTabIndex = tabs - 1;
          GameCanvas::isFocusPanel2 = true;
        } else {
          panel.currentTabIndex = 0;
        }
      }
      rememberTab(panel);
    }
    if (keys[Main::isPC ? kPrevTabPC : kPrevTabPad]) {
      --panel.currentTabIndex;
      if (panel.currentTabIndex < 0) panel.currentTabIndex = tabs - 1;
      GameCanvas::isFocusPanel2 = false;
      rememberTab(panel);
    }
  }
  panel.keyTouchTab = -1;
  for (int i = 0; i < tabs; ++i) {
    if (!GameCanvas::isPointerHoldIn(panel.startTabPos + i * panel.TAB_W, kTabY, panel.TAB_W - 1, kTabH)) continue;
    panel.keyTouchTab = i;
    if (!GameCanvas::isPointerJustRelease) continue;
    panel.currentTabIndex = i;
    slot(panel.lastTabIndex, panel.type) = i;
    GameCanvas::isPointerJustRelease = false;
    panel.selected = slot(panel.lastSelect, i);
    if (i == old && panel.cmRun == 0) {
      panel.cmtoY = 0;
      panel.selected = GameCanvas::isTouch ? -1 : 0;
    }
    break;
  }
  if (panel.currentTabIndex != old) {
    panel.size_tab = 0;
    SoundMn::gI().panelClick();
    CustomPanelMenu::SetTab(panel);
    panel.selected = slot(panel.lastSelect, panel.currentTabIndex);
  }
  return true;
}

}  // namespace CLIENT_NS
