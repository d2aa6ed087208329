/*
 * Measures and shortens text, formats numbers with a magnitude suffix, lays out the chat box and
 * shows info lines. Widths and heights are measured in screen pixels and divided by
 * mGraphics::zoomLevel into interface units, so a result holds only for the zoom in force.
 * Trimming goes through the same width conversion, which makes its limit an interface width too.
 */
#include "mod/foundation/Utils.h"

#include <algorithm>
#include <cmath>
#include <charconv>
#include <memory>
#include <string>

#include "client/core/GameCanvas.h"
#include "client/core/Main.h"
#include "client/core/mScreen.h"
#include "client/ui/TextLayout.h"
#include "client/text/mResources.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/Command.h"
#include "client/ui/RichText.h"
#include "client/ui/TField.h"
#include "client/ui/mGraphics.h"
#include "client/world/GameScr.h"
#include "platform/Text.h"
#include "platform/Utf8.h"

namespace CLIENT_NS {
namespace {

// The GUI measures a little narrower than it draws.
constexpr float kWidthFactor = 1.025f;
constexpr std::string_view kEllipsis = "...";
// The index is the power of 1000, and kLastSuffix must stay the index of the final entry, or the
// lookup could run past the array.
constexpr const char* kSuffixes[] = {"", "k", "M", "B", "T"};
constexpr int kLastSuffix = 4;

// The chat box's layout: its two buttons' actions and the offsets of its
// parts from the screen's bottom and centre.
constexpr int ACTION_CHAT_OK = 8000;
constexpr int ACTION_CHAT_DELETE = 8001;
constexpr int kRightButtonFromRight = 70;
constexpr int kRightButtonInBox = 68;
constexpr int kBoxWiderThanField = 20;
constexpr int kBoxHigherThanField = 26;
constexpr int kFieldAboveBottom = 40;
constexpr int kBoxAboveBottom = 58;
constexpr int kPcBoxWidth = 320;
constexpr int kTouchBoxRaise = 15;
constexpr int kTouchBoxGrow = 30;
constexpr int kTouchLeftButton = 73;
constexpr int kTouchRightButton = 5;
constexpr int kTouchButtonsAboveBottom = 30;
constexpr int kFieldMargin = 6;
constexpr int kPcFieldWidth = 250;
constexpr int kChatLength = 80;

}  // namespace

int Utils::getWidth(const TextStyle& style, std::string_view s) { return guiWidth(RichText::measure(style, s).width); }

int Utils::getWidth(const TextLayout& label) { return guiWidth(label.width()); }

// Truncates: 100 pixels at zoom 2 give 100 * 1.025 / 2 = 51.25, so 51. The zoom must not be 0.
int Utils::guiWidth(int screenWidth) {
  return static_cast<int>(static_cast<float>(screenWidth) * kWidthFactor / static_cast<float>(mGraphics::zoomLevel));
}

int Utils::getHeight(const TextStyle& style, std::string_view content) {
  return RichText::measure(style, content).height / mGraphics::zoomLevel;
}

std::string Utils::TrimUntilFit(std::string str, const TextStyle& style, int width) {
  const int w = getWidth(style, str);
  // The drawing allowance is taken out again for the whole text: a width of 102 becomes 99 and
  // fits a limit of 100 uncut. The shortened text below is compared with the allowance still in
  // it, and if not even the dots fit, they are returned alone.
  if (static_cast<int>(static_cast<float>(w) / kWidthFactor) <= width) return str;
  while (!str.empty() && getWidth(style, str + std::string(kEllipsis)) > width) platform::utf8::popBack(str);
  return std::string(platform::text::trim(str)) + std::string(kEllipsis);
}

std::string Utils::FormatWithSIPrefix(double number) {
  int e = 0;
  // Zero, infinities and NaN have no usable exponent and skip the logarithm. 1500 gives floor(3.18
  // / 3) = 1 and ends as 1.5k; 0.5 gives -1, raised to 0; 2.5e15 gives 5, held at 4, and ends as
  // 2500T.
  if (std::isfinite(number) && number != 0) {
    const double exponent = std::floor(std::log10(std::fabs(number)) / 3);
    e = static_cast<int>(std::clamp(exponent, 0.0, static_cast<double>(kLastSuffix)));
  } else if (std::isinf(number)) {
    e = kLastSuffix;
  }
  double value = std::isnan(number) ? 0 : number * std::pow(1000.0, -e);
  // Two decimals, "." whatever the locale, then the trailing zeros and point
  // dropped.
  char buf[400];
  // The buffer holds the biggest double: about 1.8e308 scaled by 1e-12 leaves 297 digits, plus
  // sign, point and two decimals. An infinity is written without a point, so the stripping below
  // passes it by.
  const auto written = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 2);
  std::string text(buf, written.ptr);
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  // For example, -0.001 is rounded to -0.00 and stripped to -0.
  if (text == "-0") text = "0";
  return text + kSuffixes[e];
}

void Utils::ResetTextField(ChatTextField* box) {
  if (!box) return;
  const int W = GameCanvas::w, H = GameCanvas::h;
  TField& field = *box->tfChat;
  box->left = std::make_shared<Command>(mResources::OK, box, ACTION_CHAT_OK, std::any{}, 1, H - mScreen::cmdH + 1);
  box->right = std::make_shared<Command>(mResources::DELETE, box, ACTION_CHAT_DELETE, std::any{},
                                         W - kRightButtonFromRight, H - mScreen::cmdH + 1);
  box->center.reset();
  // The box is sized from the field's width and height as they were on entry; the field's new size
  // is set further down and must stay after these lines.
  box->w = field.width + kBoxWiderThanField;
  box->h = field.height + kBoxHigherThanField;
  box->x = W / 2 - box->w / 2;
  field.y = H - field.height - kFieldAboveBottom;
  box->y = H - field.height - kBoxAboveBottom;
  if (Main::isPC && box->w > kPcBoxWidth) box->w = kPcBoxWidth;
  box->left->x = box->x;
  box->right->x = box->x + box->w - kRightButtonInBox;
  if (GameCanvas::isTouch) {
    box->y -= kTouchBoxRaise;
    box->h += kTouchBoxGrow;
    box->left->x = W / 2 - kTouchLeftButton;
    box->right->x = W / 2 + kTouchRightButton;
    box->left->y = box->right->y = H - kTouchButtonsAboveBottom;
  }
  box->yBegin = field.y;
  box->yUp = H / 2 - 2 * field.height;
  if (Main::isWindowsPhone) field.showSubTextField = false;
  if (Main::isIPhone) field.isPaintMouse = false;
  field.name = "chat";
  if (Main::isWindowsPhone) field.strInfo = "chat";
  field.width = W - kFieldMargin;
  if (Main::isPC && field.width > kPcFieldWidth) field.width = kPcFieldWidth;
  field.height = mScreen::ITEM_HEIGHT + 2;
  // Centred from the width after the desktop limit: on a PC a screen 800 wide gives 794, cut to
  // 250, so x = 400 - 125 = 275.
  field.x = W / 2 - field.width / 2;
  field.isFocus = true;
  field.maxTextLenght = kChatLength;
}

int64_t Utils::GetLastTimePress() { return GameCanvas::lastTimePress; }

// Text that arrives while there is no info1 is dropped, not queued.
void Utils::ShowInfo(std::string_view text) {
  if (GameScr::info1) GameScr::info1->addInfo(std::string(text), 0);
}

}  // namespace CLIENT_NS
