/*
 * Routes a panel's tab, fire and paint events to the callbacks of the custom page bound to it.
 * Show picks one of two static bindings, which stores a copy of the page's record, lays out the
 * tabs and the docking side, then shows the panel; later hook calls find the binding again from
 * the panel's address. A binding holds its panel weakly but shares ownership of the record, so the
 * page stays available until another replaces it.
 */
#include "mod/menu/CustomPanelMenu.h"

#include <algorithm>
#include <string>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/core/GameMidlet.h"
#include "client/text/mResources.h"
#include "client/ui/Command.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/SmallImage.h"
#include "client/ui/TextCase.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "client/world/Char.h"
#include "client/world/ServerListScreen.h"
#include "client/world/SoundMn.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "mod/menu/ModMenuMain.h"
#include "mod/menu/PaintPanelTemplates.h"

namespace CLIENT_NS {
namespace {

// The type is used as an index into tabName, so it must stay below the panel's count of page
// types; a greater value stops the build here.
static_assert(CustomPanelMenu::TYPE_CUSTOM_PANEL_MENU < Panel::kPageTypes, "the panel keeps tab names per type");

constexpr size_t kType = CustomPanelMenu::TYPE_CUSTOM_PANEL_MENU;
// The panel's side: the main panel docks left, any other right.
constexpr int kDockLeft = 0, kDockRight = 1;

// The default top band: the mod's face and four lines beside it.
constexpr int kFaceX = 25, kFaceY = 50, kFaceAnchor = 33;  // horizontal centre and bottom
// Offset from the panel's left edge, like kFaceX; the y values are used as they stand, without
// panel.Y.
constexpr int kTextX = 60;
constexpr int kTitleY = 4, kVersionY = 16, kCharacterY = 27, kAccountY = 38;

// A header line from x (a label, then the value it keeps when cut), cut to
// end before the panel's right side and, on
// the lines beside it, before the close button (both on the screen).
void drawShadowed(mGraphics& g, const Panel& panel, const std::shared_ptr<mFont>& font,
                  const std::shared_ptr<mFont>& shadow, std::string_view text, int x, int y,
                  std::string_view value = {}) {
  if (!font) return;
  constexpr int kGap = 3;
  // The translation is added because the close button and the canvas width are in screen
  // coordinates, while drawString below takes the untranslated x and y.
  const int left = g.getTranslateX() + x;
  int right = std::min(g.getTranslateX() + panel.X + panel.W, GameCanvas::w) - kGap;
  if (const auto& close = panel.cmdClose; close && close->x > left) {
    const int top = g.getTranslateY() + y, bottom = top + font->getHeight();
    // Two vertical spans overlap when each starts before the other ends, and touching edges do not
    // count. A line from 4 to 15 beside a button from 15 to 30 keeps its full length; a line from
    // 16 to 27 is cut.
    if (top < close->y + close->h && bottom > close->y) right = std::min(right, close->x - kGap);
  }
  font->drawString(g, PaintPanelTemplates::fitted(*font, text, right - left, value), x, y, mFont::LEFT, shadow);
}

std::string ownCharacterName() {
  const auto& me = Char::myCharz();
  return me ? me->cName : std::string();
}

std::string chosenServerName() {
  const auto& names = ServerListScreen::nameServer;
  const int i = ServerListScreen::ipSelect;
  // The sign is tested before the cast, as -1 turned into size_t would be a huge index. No valid
  // choice gives an empty name.
  return i >= 0 && static_cast<size_t>(i) < names.size() ? names[static_cast<size_t>(i)] : std::string();
}

}  // namespace

void CustomPanelMenu::Show(const CustomPanelMenuConfig& config, const std::shared_ptr<Panel>& panel) {
  GetCustomPanel(panel).ConfigAndShow(config);
}

// Binds as it looks up. customPanel2 serves one panel at a time: asking for a further panel
// redirects it, while its record stays the page last shown.
CustomPanelMenu& CustomPanelMenu::GetCustomPanel(const std::shared_ptr<Panel>& panel) {
  if (panel && panel != GameCanvas::panel) {
    customPanel2.panel = panel;
    return customPanel2;
  }
  customPanel.panel = GameCanvas::panel;
  return customPanel;
}

// Starts from a bare reference, so the weak pointer can be renewed only when the address matches
// one of the canvas's two shared pointers. A panel that is neither still gets customPanel2 and its
// record, with the stored pointer left alone.
CustomPanelMenu& CustomPanelMenu::bindingOf(Panel& panel) {
  if (&panel == GameCanvas::panel.get()) {
    customPanel.panel = GameCanvas::panel;
    return customPanel;
  }
  if (&panel == GameCanvas::panel2.get()) customPanel2.panel = GameCanvas::panel2;
  return customPanel2;
}

void CustomPanelMenu::ConfigAndShow(const CustomPanelMenuConfig& config) {
  auto p = panel.lock();
  if (!p) p = GameCanvas::panel;
  if (!p) return;
  panel = p;
  p->type = TYPE_CUSTOM_PANEL_MENU;
  // The record must be in place before SetType, which reads it to choose the tabs and then runs
  // its tab callback.
  this->config = std::make_shared<const CustomPanelMenuConfig>(config);
  SetType();
  p->show();
}

void CustomPanelMenu::SetType() {
  auto p = panel.lock();
  if (!p) p = GameCanvas::panel;
  if (!p) return;
  Panel& target = *p;
  SoundMn::gI().getSoundOption();
  // The mod menu's page is known by its plain function pointer; a lambda wrapping the same
  // function would not match and would get the single blank tab.
  if (config && config->setsTabsWith(&ModMenuMain::SetTabModMenu)) {
    const auto tabs = ModMenuMain::GetModMenuTabs();
    target.tabName[kType] = target.mainTabName = target.currentTabName = tabs;
    // Keeps the tab last open, pulled into range: index 5 with 4 tabs becomes 3. The outer max
    // keeps the upper bound at 0 when there are no tabs, since clamp needs a low bound not above
    // the high one.
    target.currentTabIndex = std::clamp(target.currentTabIndex, 0, std::max(static_cast<int>(tabs.size()) - 1, 0));
  } else {
    const std::vector<std::vector<std::string>> oneEmptyTab{{""}};
    target.tabName[kType] = target.mainTabName = target.currentTabName = oneEmptyTab;
    target.currentTabIndex = 0;
  }
  target.setType(p == GameCanvas::panel ? kDockLeft : kDockRight);
  SetTab(target);
}

// Each entry holds the page's record while its callback runs: a callback
// that shows another page through the same binding replaces the record, and
// must not destroy the callback it runs in.
void CustomPanelMenu::SetTab(Panel& panel) {
  // Reported before the lookup, so the call is seen even when the page has no callback for it.
  if (probe) probe("SetTab");
  if (const auto c = bindingOf(panel).config; c && c->SetTabAction) c->SetTabAction(panel);
}

void CustomPanelMenu::DoFire(Panel& panel) {
  if (probe) probe("DoFire");
  if (const auto c = bindingOf(panel).config; c && c->DoFireItemAction) c->DoFireItemAction(panel);
}

void CustomPanelMenu::Paint(Panel& panel, mGraphics& g) {
  if (probe) probe("Paint");
  if (const auto c = bindingOf(panel).config; c && c->PaintAction) c->PaintAction(panel, g);
}

bool CustomPanelMenu::PaintTabHeader(Panel& panel, mGraphics& g) {
  if (probe) probe("PaintTabHeader");
  const auto c = bindingOf(panel).config;
  if (!c || !c->PaintTabHeaderAction) return false;
  c->PaintTabHeaderAction(panel, g);
  return true;
}

void CustomPanelMenu::PaintTopInfo(Panel& panel, mGraphics& g) {
  if (probe) probe("PaintTopInfo");
  if (const auto c = bindingOf(panel).config; c && c->PaintTopInfoAction) {
    c->PaintTopInfoAction(panel, g);
  } else {
    paintDefaultTopInfo(panel, g);
  }
}

void CustomPanelMenu::paintDefaultTopInfo(Panel& panel, mGraphics& g) {
  const int x = panel.X + kTextX;
  SmallImage::drawSmallImage(g, Utils::ID_NPC_MOD_FACE, panel.X + kFaceX, kFaceY, mGraphics::TRANS_NONE, kFaceAnchor);
  drawShadowed(g, panel, mFont::tahoma_7b_white, mFont::tahoma_7b_dark, Strings::communityMod, x, kTitleY);
  drawShadowed(g, panel, mFont::tahoma_7_yellow, mFont::tahoma_7_grey,
               Strings::gameVersion, x, kVersionY, ": v" + GameMidlet::DISPLAY_VERSION);
  // Sets the clip to the panel's whole rectangle for the two lines below; this method does not put
  // the earlier clip back.
  g.setClip(panel.X, panel.Y, panel.W, panel.H);
  drawShadowed(g, panel, mFont::tahoma_7_yellow, mFont::tahoma_7_grey,
               mResources::character, x, kCharacterY, ": " + ownCharacterName());
  drawShadowed(g, panel, mFont::tahoma_7_yellow, mFont::tahoma_7_grey,
               mResources::account + " " + TextCase::toLower(mResources::account_server), x, kAccountY,
               " " + chosenServerName());
}

}  // namespace CLIENT_NS
