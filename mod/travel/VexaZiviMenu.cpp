// VexaZivi: the travel menu, the settings menu, the switches and the
// walking time-limit prompt.
#include <string>

#include "client/core/GameCanvas.h"
#include "client/text/mResources.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/InfoMe.h"
#include "client/ui/TField.h"
#include "client/world/GameScr.h"
#include "client/world/TileMap.h"
#include "mod/foundation/ExtensionMethods.h"
#include "mod/foundation/MenuBuilder.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "mod/travel/VexaZivi.h"
#include "mod/travel/ZiviChatable.h"
#include "mod/travel/ZiviController.h"
#include "mod/travel/ZiviData.h"
#include "mod/travel/ZiviPanel.h"
#include "platform/GameError.h"
#include "platform/Text.h"

namespace CLIENT_NS {
namespace {

namespace tx = platform::text;


// The state is put into the text when the caption is built, so an open menu keeps showing the
// state it was opened with.
std::string withState(const std::string& caption, bool on) { return caption + ": " + Strings::OnOffStatus(on); }

std::string chatPopup() { return tx::format(Strings::ziviChatPopup, {TileMap::mapName, std::to_string(TileMap::mapID)}); }

// The caption in the client's language, else the group's last one.
std::string captionOf(const GroupMap& group) {
  // Has to come first, because back() on an empty vector is undefined.
  if (group.names.empty()) return "";
  const int language = mResources::language;
  // The sign is tested before the cast, which would turn -1 into a huge index. With two names,
  // language 0 gives the first, while 2 or -1 falls through to the second.
  if (language >= 0 && static_cast<size_t>(language) < group.names.size()) {
    return group.names[static_cast<size_t>(language)];
  }
  return group.names.back();
}

}  // namespace

// Flips the same static that the catalogue row and CanUseCapsuleNormal read, so the change counts
// from the next check on.
void VexaZivi::ToggleUseCapsuleNormal() {
  isUseCapsuleNormal = !isUseCapsuleNormal;
  Utils::ShowInfo(withState(Strings::ziviUseNormalCapsule, isUseCapsuleNormal));
}

void VexaZivi::ToggleUseCapsuleVip() {
  isUseCapsuleVip = !isUseCapsuleVip;
  Utils::ShowInfo(withState(Strings::ziviUseSpecialCapsule, isUseCapsuleVip));
}

void VexaZivi::ToggleUseAStar() {
  isZiviAStar = !isZiviAStar;
  Utils::ShowInfo(withState(Strings::ziviUseAStar, isZiviAStar));
}

void VexaZivi::ShowZiviMenu() {
  auto& zivi = ZiviController::gI();
  // While a trip runs, the same command serves as its cancel: it ends the trip and returns without
  // opening a menu, so choosing a new destination takes a second call.
  if (zivi.IsActing()) {
    zivi.finishZivi();
    Utils::ShowInfo(Strings::ziviCanceled);
    return;
  }
  // Has to run before the loop, which reads the groups it provides.
  ZiviData::LoadGroupMaps();
  auto menu = MenuBuilder::make();
  menu->setChatPopup(chatPopup());
  for (const GroupMap& group : ZiviData::groups) {
    // The maps are copied into the action, which runs after this loop has ended and so must not
    // refer to the loop's group.
    menu->addItem(captionOf(group), [maps = group.maps] { ZiviPanel::Show(maps); });
  }
  menu->addItem(Strings::settings, ShowZiviSettings).start();
}

// The captions show the switches as they are now. Choosing a switch runs its toggle, which reports
// the new state in the info line and does not open this menu again.
void VexaZivi::ShowZiviSettings() {
  MenuBuilder::make()
      ->setChatPopup(chatPopup())
      .addItem(withState(Strings::ziviUseNormalCapsule, isUseCapsuleNormal), ToggleUseCapsuleNormal)
      .addItem(withState(Strings::ziviUseSpecialCapsule, isUseCapsuleVip), ToggleUseCapsuleVip)
      .addItem(withState(Strings::ziviUseAStar, isZiviAStar), ToggleUseAStar)
      .addItem(Strings::ziviEditTimeout, ShowTimeoutPrompt)
      .start();
}

void VexaZivi::ShowTimeoutPrompt() {
  auto& tf = ChatTextField::gI();
  // Checked before anything is changed, so a missing field raises without leaving the chat line
  // half set up.
  if (!tf.tfChat) throw GameError("a chat box without its text field");
  tf.strChat = Strings::timeout;
  tf.tfChat->name = Strings::timeout + tx::format(" ({0}-{1}s)", {std::to_string(kMinAStarTimeout),
                                                                  std::to_string(kMaxAStarTimeout)});
  tf.tfChat->setIputType(TField::INPUT_TYPE_NUMERIC);
  tf.startChat(&ZiviChatable::gI(), "");
  // Prefills the limit in force, 60 unless it was changed, so the user edits the present number.
  tf.tfChat->setText(std::to_string(aStarTimeout.load()));
}

// Both refusals return before the reset at the end, which is what keeps the prompt in place for
// another try. The bounds themselves are accepted: 10 and 300 pass, 9 and 301 do not.
void VexaZivi::OnTimeoutAnswer(const std::string& text) {
  const auto seconds = tx::parseInt<int>(text, tx::kLenient);
  if (!seconds) {
    GameCanvas::startOKDlg(Strings::invalidValue + "!");
    return;
  }
  if (*seconds < kMinAStarTimeout || *seconds > kMaxAStarTimeout) {
    GameCanvas::startOKDlg(tx::format(Strings::inputNumberOutOfRange,
                                      {std::to_string(kMinAStarTimeout), std::to_string(kMaxAStarTimeout)}) +
                           "!");
    return;
  }
  // An atomic store, since walks run on threads of their own and may read the limit at the same
  // moment.
  aStarTimeout = *seconds;
  Utils::ShowInfo(Strings::ziviTimeout + ": " + std::to_string(*seconds));
  ExtensionMethods::ResetTF(ChatTextField::gI());
}

}  // namespace CLIENT_NS
