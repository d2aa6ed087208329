/*
 * Passes the answer of the character-id prompt to TeleportMenuMain and resets the shared chat line
 * on cancel; the owner is a function-local static, so a pointer to it stays valid between prompts.
 */
#include "mod/travel/TeleportMenuChatable.h"

#include "client/ui/ChatTextField.h"
#include "mod/foundation/ExtensionMethods.h"
#include "mod/travel/TeleportMenuMain.h"

namespace CLIENT_NS {

TeleportMenuChatable& TeleportMenuChatable::gI() {
  static TeleportMenuChatable owner;
  return owner;
}

void TeleportMenuChatable::onChatFromMe(const std::string& text, const std::string& to) {
  TeleportMenuMain::OnCharIdAnswer(text, to);
}

void TeleportMenuChatable::onCancelChat() { ExtensionMethods::ResetTF(ChatTextField::gI()); }

}  // namespace CLIENT_NS
