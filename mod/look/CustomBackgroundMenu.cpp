// CustomBackground: the popup menu, its two chat-line prompts and the list
// page in the main panel with its row menu and detail bubble.
#include <filesystem>
#include <string>

#include "client/core/GameCanvas.h"
#include "client/core/mSystem.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/panel/Panel.h"
#include "client/ui/TField.h"
#include "client/ui/TextCase.h"
#include "mod/foundation/ExtensionMethods.h"
#include "mod/foundation/MenuBuilder.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "mod/look/BackgroundVideo.h"
#include "mod/look/CustomBackground.h"
#include "mod/look/IBackground.h"
#include "mod/menu/CustomPanelMenu.h"
#include "mod/menu/PaintPanelTemplates.h"
#include "mod/menu/PanelDetailBubble.h"
#include "mod/menu/SetTabPanelTemplates.h"
#include "platform/GameError.h"
#include "platform/Text.h"

namespace CLIENT_NS {
namespace {

namespace tx = platform::text;

std::string fileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

std::string autoChangeCaption() {
  return Strings::customBgAutoChangeBg + ": " + Strings::OnOffStatus(CustomBackground::isChangeBg);
}
std::string defaultModeCaption() {
  return Strings::customBgDefaultScaleModeTitle + ": " + ExtensionMethods::GetName(CustomBackground::DefaultScaleMode());
}
std::string rowModeCaption(const IBackground& bg) {
  return Strings::customBgScaleMode + ": " + ExtensionMethods::GetName(bg.ScaleMode());
}

// Both prompts write to tfChat right after this call, so a missing field ends in a GameError here
// instead of a null access.
ChatTextField& promptLine() {
  auto& tf = ChatTextField::gI();
  if (!tf.tfChat) throw GameError("a chat box without its text field");
  return tf;
}

// Steps round the modes 0, 1, 2 and back to 0.
int nextMode(int mode) { return mode + 1 > ExtensionMethods::SCALE_TO_FIT ? ExtensionMethods::SCALE_STRETCH_TO_FILL : mode + 1; }

}  // namespace

// The settings are static; this object exists because startChat2 takes a receiver to call back. It
// is made on the first call and stays until the program ends, so the pointer given out stays
// valid.
CustomBackground& CustomBackground::instance() {
  static CustomBackground receiver;
  return receiver;
}

void CustomBackground::ShowMenu() {
  // Taken once, as the menu is built. The captions are fixed then too, so the actions below build
  // theirs anew for the info line.
  const bool any = !customBgs.empty();
  auto menu = MenuBuilder::make();
  menu->addItem(any, Strings::customBgOpenBgList, ShowListPage)
      .addItem(Strings::customBgAddNewBg, SelectBackgrounds)
      .addItem(any, Strings::customBgRemoveAll,
               [] {
                 RemoveAll();
                 Utils::ShowInfo(Strings::customBgAllBgRemoved + "!");
               })
      .addItem(autoChangeCaption(),
               [] {
                 isChangeBg = !isChangeBg;
                 // The start time does not move while the change is off; without a fresh one,
                 // switching it on after a long time would change the background at once.
                 lastTimeChangedBg = mSystem::currentTimeMillis();
                 Utils::ShowInfo(autoChangeCaption());
               })
      .addItem(defaultModeCaption(),
               [] {
                 SetDefaultScaleMode(nextMode(DefaultScaleMode()));
                 Utils::ShowInfo(defaultModeCaption());
               })
      .addItem(Strings::customBgSetTimeChange, ShowIntervalPrompt)
      .addItem(Strings::customBgChangeGifSpeed, ShowSpeedPrompt)
      .setChatPopup(Strings::customBgChatPopup)
      .start();
}

void CustomBackground::ShowIntervalPrompt() {
  auto& tf = promptLine();
  // onChatFromMe tells the two prompts apart by this caption, so both places must use the same
  // string.
  tf.strChat = Strings::inputTimeChangeBg;
  tf.tfChat->name = Strings::inputTimeChangeBgHint;
  tf.tfChat->setIputType(TField::INPUT_TYPE_NUMERIC);
  tf.startChat2(&instance(), "");
}

void CustomBackground::ShowSpeedPrompt() {
  auto& tf = promptLine();
  tf.strChat = Strings::customBgInputGifSpeed;
  tf.tfChat->name = Strings::speed;
  tf.tfChat->setIputType(TField::INPUT_TYPE_ANY);
  tf.startChat2(&instance(), "");
  // Set after startChat2, which is given an empty text, so that the field holds the current speed.
  tf.tfChat->setText(tx::formatDecimalComma(speed));
}

void CustomBackground::onChatFromMe(const std::string& text, const std::string&) {
  auto& tf = ChatTextField::gI();
  if (!text.empty()) {
    if (tf.strChat == Strings::customBgInputGifSpeed) {
      // A decimal comma is read, as in "1,5" for 1.5. The prompt's bounds 0.1 and 10 are
      // themselves accepted and lie within the 0 to 100 of ClampSpeed, so the value is stored
      // without calling it.
      const auto value = tx::parseDecimalComma(text);
      if (!value) {
        GameCanvas::startOKDlg(Strings::invalidValue + "!");
      } else if (*value < kMinPromptSpeed || *value > kMaxPromptSpeed) {
        GameCanvas::startOKDlg(tx::format(Strings::inputNumberOutOfRange, {tx::formatDecimalComma(kMinPromptSpeed),
                                                                          tx::formatDecimalComma(kMaxPromptSpeed)}) +
                               "!");
      } else {
        speed = static_cast<float>(*value);
        Utils::ShowInfo(tx::format(Strings::valueChanged, {Strings::customBgGifSpeed, tx::formatDecimalComma(*value)}) +
                        "!");
        SaveData();
      }
    } else if (tf.strChat == Strings::inputTimeChangeBg) {
      const auto seconds = tx::parseInt<int64_t>(text, tx::kLenient);
      if (!seconds) {
        GameCanvas::startOKDlg(Strings::invalidValue + "!");
      } else if (*seconds < kMinPromptSeconds) {
        GameCanvas::startOKDlg(
            tx::format(Strings::inputNumberMustBeBiggerThanOrEqual, {std::to_string(kMinPromptSeconds)}) + "!");
      } else {
        // There is no upper check here, as SetIntervalSeconds caps the value. The message reads it
        // back, so an input of 9999999 is reported as 2147483.
        SetIntervalSeconds(*seconds);
        Utils::ShowInfo(tx::format(Strings::valueChanged, {TextCase::toLower(Strings::setTimeChangeCustomBgTitle),
                                                           std::to_string(IntervalSeconds())}) +
                        "!");
        SaveData();
      }
    }
  }
  // Reached after refused and empty input too, not just after a change.
  ExtensionMethods::ResetTF(tf);
}

void CustomBackground::onCancelChat() { ExtensionMethods::ResetTF(ChatTextField::gI()); }

void CustomBackground::ShowListPage() {
  CustomPanelMenu::Show({.SetTabAction = SetTabCustomBackgroundPanel,
                         .DoFireItemAction = DoFireCustomBackgroundListPanel,
                         .PaintTabHeaderAction = PaintTabHeader,
                         .PaintTopInfoAction = {},  // the page's default band
                         .PaintAction = PaintCustomBackgroundPanel});
}

void CustomBackground::SetTabCustomBackgroundPanel(Panel& panel) {
  SetTabPanelTemplates::setTabListTemplate(panel, &customBgs);
}

void CustomBackground::PaintTabHeader(Panel& panel, mGraphics& g) {
  PaintPanelTemplates::PaintTabHeaderTemplate(panel, g, Strings::customBgList);
}

void CustomBackground::PaintCustomBackgroundPanel(Panel& panel, mGraphics& g) {
  PaintPanelTemplates::PaintColouredRows(
      panel, g, static_cast<long>(customBgs.size()), [](size_t i) { return fileName(customBgs[i].first); },
      [](size_t i) { return Strings::fullPath + ": " + customBgs[i].first; }, true,
      [&panel](size_t i) {
        // Four cases: the row at bgIndex has its own colour, with a second shade when it is also
        // selected; the other rows use the panel's usual pair.
        const bool selected = static_cast<int>(i) == panel.selected;
        if (static_cast<int>(i) == bgIndex) return selected ? kCurrentSelectedRowColour : kCurrentRowColour;
        return selected ? PaintPanelTemplates::kSelectedRowColour : PaintPanelTemplates::kRowColour;
      });
}

void CustomBackground::DoFireCustomBackgroundListPanel(Panel& panel) {
  const int row = panel.selected;
  if (row < 0 || row >= static_cast<int>(customBgs.size())) return;
  const auto& [path, bg] = customBgs[static_cast<size_t>(row)];
  // The mode caption below reads the background, so an entry that is still empty opens no menu.
  if (!bg) return;
  // The entries find their row again by path when chosen: the list may have
  // changed while the menu was open (a missing file dropped, files picked).
  const auto onRow = [p = path](void (*act)(int)) {
    // The path is held by value, because the entry it came from may be gone when the choice is
    // made. If IndexOf then gives -1, nothing happens.
    return [p, act] {
      const int at = IndexOf(p);
      if (at >= 0) act(at);
    };
  };
  auto menu = MenuBuilder::make();
  menu->addItem(row != bgIndex, Strings::customBgSwitchToThisBg, onRow(&SwitchTo))
      .addItem(Strings::delete_, onRow([](int at) {
                 RemoveRow(at);
                 // The page shows in the main panel.
                 if (GameCanvas::panel) SetTabCustomBackgroundPanel(*GameCanvas::panel);
               }))
      .addItem(rowModeCaption(*bg), onRow(&StepRowScaleMode))
      .addItem(overrideScaleMode.contains(path), Strings::customBgResetScaleModeToDefault, onRow(&ResetRowScaleMode));
  // Places the menu at the lower edge of the row: for row 2 that is three item heights below
  // yScroll, less the scroll offset cmy.
  menu->setPos(panel.X, panel.yScroll + panel.ITEM_HEIGHT * (row + 1) - panel.cmy).start();
  PanelDetailBubble::Show(panel, "|0|2|" + fileName(path) + "\n--\n|6|" + Strings::fullPath + ": " + path);
}

void CustomBackground::SwitchTo(int row) {
  if (row < 0 || row >= static_cast<int>(customBgs.size())) return;
  // Stops what is playing but does not start the chosen video; the next paint does that. The new
  // start time gives the chosen background its full interval.
  StopAllBackgroundVideo();
  bgIndex = row;
  lastTimeChangedBg = mSystem::currentTimeMillis();
}

void CustomBackground::RemoveRow(int row) {
  if (row < 0 || row >= static_cast<int>(customBgs.size())) return;
  // A copy, since RemovePath erases the entry that holds the string and the message still needs
  // it.
  const std::string path = customBgs[static_cast<size_t>(row)].first;
  // Both tests must come before RemovePath, which changes bgIndex and the size. With 4 rows and
  // bgIndex 3, removing row 3 counts as current and last: the index goes to 0, another background
  // shows and its time starts now.
  const bool before = row < bgIndex;
  const bool currentAndLast = row == bgIndex && row + 1 == static_cast<int>(customBgs.size());
  RemovePath(path);  // the path's own mode stays
  if (before || currentAndLast) lastTimeChangedBg = mSystem::currentTimeMillis();
  Utils::ShowInfo(tx::format(Strings::customBgRemovedBg, {path}) + "!");
  SaveData();
}

void CustomBackground::StepRowScaleMode(int row) {
  if (row < 0 || row >= static_cast<int>(customBgs.size())) return;
  const auto& [path, bg] = customBgs[static_cast<size_t>(row)];
  if (!bg) return;
  const auto own = overrideScaleMode.find(path);
  // The own mode goes first; otherwise the mode in use is the starting point, so a row following
  // default 2 steps to 0. The result counts as an own mode even if it equals the default, and
  // SetDefaultScaleMode then passes the row over.
  const int mode = nextMode(own != overrideScaleMode.end() ? own->second : bg->ScaleMode());
  overrideScaleMode[path] = mode;
  bg->SetScaleMode(mode);
  Utils::ShowInfo(rowModeCaption(*bg));
}

void CustomBackground::ResetRowScaleMode(int row) {
  if (row < 0 || row >= static_cast<int>(customBgs.size())) return;
  const auto& [path, bg] = customBgs[static_cast<size_t>(row)];
  // With its own mode gone the row follows later changes of the default again; an empty entry gets
  // the default when LoadingPass makes it.
  overrideScaleMode.erase(path);
  if (bg) bg->SetScaleMode(DefaultScaleMode());
}

}  // namespace CLIENT_NS
