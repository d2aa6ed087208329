/*
 * Fits the game's layout to the screen: global sizes, the touch pad's zone, the custom page's
 * panel and the chat box. ResetSize has to run first after a size change, since it writes the
 * GameCanvas sizes and Panel::WIDTH_PANEL that SetGamePadZone and EmulateSetTypePanel read. Those
 * two then fill in the object they are given, and ResetTF puts a chat box back to its closed,
 * default state.
 */
#include "mod/foundation/ExtensionMethods.h"

#include <algorithm>
#include <memory>

#include "client/core/GameCanvas.h"
#include "client/core/GamePad.h"
#include "client/core/MotherCanvas.h"
#include "client/core/mScreen.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/Paint.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/TField.h"
#include "client/world/GameScr.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "platform/GameError.h"

namespace CLIENT_NS {
namespace {

// Screen sizes the layout changes at.
constexpr int kTouchControlMinWidth = 240;
constexpr int kSmallScreenMaxWidth = 319;
constexpr int kLowScreenMaxHeight = 160;
constexpr int kLowScreenTabHeight = 15;
constexpr int kLowScreenCommandHeight = 17;
constexpr int kGameScrDExtra = 20;
constexpr int kPanelWidth = 176;
constexpr int kSmallPadMaxWidth = 319;
constexpr int kLargePadMinWidth = 401;
constexpr int kPadZoneBottomMargin = 80;

// The custom page's list box inside the panel.
constexpr int kPanelItemHeight = 24;
constexpr int kScrollTop = 80;
constexpr int kScrollInset = 4;
constexpr int kScrollBelow = 96;
constexpr int kLeftScrollX = 2;
constexpr int kRightPanelInset = 2;
constexpr int kTabsFitWide = 4;
constexpr int DOCK_LEFT = 0;
constexpr int DOCK_RIGHT = 1;

// The pointer is borrowed from the panel, which keeps ownership; a missing panel gives null.
ChatTextField* chatBoxOf(const std::shared_ptr<Panel>& panel) { return panel ? panel->chatTField.get() : nullptr; }

}  // namespace

void ExtensionMethods::ResetSize(GameCanvas*) {
  // Checked before anything is written, so a failure leaves the old sizes whole.
  if (!MotherCanvas::instance) throw GameError("ResetSize without the screen object");
  const int w = MotherCanvas::instance->getWidthz();
  const int h = MotherCanvas::instance->getHeightz();
  GameCanvas::w = w;
  GameCanvas::h = h;
  GameCanvas::hw = w / 2;
  GameCanvas::hh = h / 2;
  GameCanvas::wd3 = w / 3;
  GameCanvas::hd3 = h / 3;
  // Multiplying before dividing keeps the rounding loss small: a width of 320 gives 640 / 3 = 213,
  // while 2 * (320 / 3) would give 212.
  GameCanvas::w2d3 = 2 * w / 3;
  GameCanvas::h2d3 = 2 * h / 3;
  GameCanvas::w3d4 = 3 * w / 4;
  GameCanvas::h3d4 = 3 * h / 4;
  GameCanvas::wd6 = w / 6;
  GameCanvas::hd6 = h / 6;
  GameCanvas::isTouch = true;
  if (w >= kTouchControlMinWidth) GameCanvas::isTouchControl = true;
  GameCanvas::isTouchControlSmallScreen = w <= kSmallScreenMaxWidth;
  GameCanvas::isTouchControlLargeScreen = w > kSmallScreenMaxWidth;
  if (h <= kLowScreenMaxHeight) {
    Paint::hTab = kLowScreenTabHeight;
    mScreen::cmdH = kLowScreenCommandHeight;
  }
  // Uses the longer side, so the result does not depend on orientation: 800 by 480 and 480 by 800
  // both give 820.
  GameScr::d = std::max(w, h) + kGameScrDExtra;
  Panel::WIDTH_PANEL = w < kPanelWidth ? w : kPanelWidth;
  Utils::ResetTextField(chatBoxOf(GameCanvas::panel));
  Utils::ResetTextField(chatBoxOf(GameCanvas::panel2));
}

void ExtensionMethods::SetGamePadZone(GamePad& pad) {
  const int w = GameCanvas::w, h = GameCanvas::h;
  // The three ranges meet without overlap, so exactly one flag is true: up to 319, 320 to 400, and
  // from 401.
  pad.isSmallGamePad = w <= kSmallPadMaxWidth;
  pad.isMediumGamePad = w > kSmallPadMaxWidth && w < kLargePadMinWidth;
  pad.isLargeGamePad = w >= kLargePadMinWidth;
  pad.xZone = 0;
  // A large screen of 480 by 320 gets a zone starting at y 80, 80 wide and 320 high. A smaller one
  // of 320 by 240 starts at y 120 and is 2 * (160 / 3) = 106 wide and 160 high.
  if (w >= kLargePadMinWidth) {
    pad.yZone = GameCanvas::hh / 2;
    pad.wZone = GameCanvas::hw / 3;
    pad.hZone = h;
  } else {
    pad.yZone = h / 2;
    pad.wZone = 2 * (GameCanvas::hw / 3);
    pad.hZone = h - kPadZoneBottomMargin;
  }
}

// The caller must have filled currentTabName and currentTabIndex already, since the tab layout is
// worked out from them. A position other than the two docks leaves the scroll box and camera
// values as they were.
void ExtensionMethods::EmulateSetTypePanel(Panel& panel, int position) {
  const int w = GameCanvas::w;
  panel.typeShop = -1;
  panel.W = Panel::WIDTH_PANEL;
  panel.H = GameCanvas::h;
  panel.X = 0;
  panel.Y = 0;
  panel.position = position;
  panel.ITEM_HEIGHT = kPanelItemHeight;
  if (position == DOCK_LEFT) {
    panel.xScroll = kLeftScrollX;
    panel.yScroll = kScrollTop;
    panel.wScroll = panel.W - kScrollInset;
    panel.hScroll = panel.H - kScrollBelow;
    panel.cmx = panel.cmtoX = 0;
  } else if (position == DOCK_RIGHT) {
    // With a screen 320 wide and a panel of 176, the scroll box starts at 148, the panel at 146
    // and the camera at 144. Setting cmx and cmtoX to the same value leaves no distance between
    // the camera and its target.
    panel.xScroll = w - panel.W + kScrollInset;
    panel.yScroll = kScrollTop;
    panel.wScroll = panel.W - kScrollInset;
    panel.hScroll = panel.H - kScrollBelow;
    panel.X = w - panel.W + kRightPanelInset;
    panel.cmx = panel.cmtoX = w - panel.W;
  }
  const int n = static_cast<int>(panel.currentTabName.size());
  // Up to four tabs get wide cells and more get narrow ones so that five still fit: with a panel
  // of 176, four take 4 * 39 = 156 and five take 5 * 34 = 170. The next line centres the row in
  // the scroll box; docked left, four tabs start at 2 + 86 - 78 = 10.
  panel.TAB_W = n <= kTabsFitWide ? panel.W / 5 + 4 : panel.W / 5 - 1;
  panel.startTabPos = panel.xScroll + panel.wScroll / 2 - (n * panel.TAB_W) / 2;
  // Both lists get one entry per tab, dropping earlier scroll positions and selections. On touch
  // screens the selection starts at -1 instead of the first row.
  panel.cmyLast.assign(static_cast<size_t>(n), 0);
  panel.lastSelect.assign(static_cast<size_t>(n), GameCanvas::isTouch ? -1 : 0);
  panel.scroll.reset();
  // Indexing a vector does not check its bounds, so the size is tested just before the write. By
  // then the fields above have already been changed, even if this throws.
  if (panel.lastTabIndex.size() <= static_cast<size_t>(kCustomPageType)) {
    throw GameError("a panel without room for the custom page's tab");
  }
  panel.lastTabIndex[static_cast<size_t>(kCustomPageType)] = panel.currentTabIndex;
}

void ExtensionMethods::ResetTF(ChatTextField& tf) {
  // Tested first, so a box without its field is left untouched when this throws.
  if (!tf.tfChat) throw GameError("a chat box without its text field");
  tf.strChat = "Chat";
  tf.tfChat->name = "chat";
  tf.to = "";
  tf.tfChat->setIputType(TField::INPUT_TYPE_ANY);
  tf.isShow = false;
}

std::string ExtensionMethods::GetName(int scaleMode) {
  switch (scaleMode) {
    case SCALE_STRETCH_TO_FILL: return Strings::scaleModeStretchToFill;
    case SCALE_AND_CROP: return Strings::scaleModeScaleAndCrop;
    case SCALE_TO_FIT: return Strings::scaleModeScaleToFit;
    // A mode outside the three gets a fixed English word, not a translated text.
    default: return "Unknown";
  }
}

}  // namespace CLIENT_NS
