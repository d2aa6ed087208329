/*
 * Hands the text typed at the prompt to VexaZivi, ignoring the recipient, and on cancel resets the
 * shared chat field.
 */
#include "mod/travel/ZiviChatable.h"

#include "client/ui/ChatTextField.h"
#include "mod/foundation/ExtensionMethods.h"
#include "mod/travel/VexaZivi.h"

namespace CLIENT_NS {

ZiviChatable& ZiviChatable::gI() {
  static ZiviChatable owner;
  return owner;
}

void ZiviChatable::onChatFromMe(const std::string& text, const std::string&) { VexaZivi::OnTimeoutAnswer(text); }

void ZiviChatable::onCancelChat() { ExtensionMethods::ResetTF(ChatTextField::gI()); }

}  // namespace CLIENT_NS
