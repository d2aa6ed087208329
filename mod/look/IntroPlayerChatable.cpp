/*
 * Passes the volume prompt's answer to IntroPlayer and resets the shared chat field after an
 * answer or a cancel.
 */
#include "mod/look/IntroPlayerChatable.h"

#include "client/ui/ChatTextField.h"
#include "mod/foundation/ExtensionMethods.h"
#include "mod/look/IntroPlayer.h"

namespace CLIENT_NS {

IntroPlayerChatable& IntroPlayerChatable::gI() {
  static IntroPlayerChatable instance;
  return instance;
}

void IntroPlayerChatable::onChatFromMe(const std::string& text, const std::string&) {
  // Comes before the reset because OnVolumeAnswer still reads the field's title.
  IntroPlayer::OnVolumeAnswer(text);
  ExtensionMethods::ResetTF(ChatTextField::gI());
}

void IntroPlayerChatable::onCancelChat() { ExtensionMethods::ResetTF(ChatTextField::gI()); }

}  // namespace CLIENT_NS
