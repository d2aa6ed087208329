/*
 * Hands the text from a prompt to the info line, and ends a sent and a cancelled prompt alike by
 * resetting the one shared chat field.
 */
#include "mod/look/VietnameseInputChatable.h"

#include "client/ui/ChatTextField.h"
#include "mod/foundation/ExtensionMethods.h"
#include "mod/foundation/Utils.h"

namespace CLIENT_NS {

VietnameseInputChatable& VietnameseInputChatable::gI() {
  static VietnameseInputChatable instance;
  return instance;
}

void VietnameseInputChatable::onChatFromMe(const std::string& text, const std::string&) {
  Utils::ShowInfo(text);
  ExtensionMethods::ResetTF(ChatTextField::gI());
}

void VietnameseInputChatable::onCancelChat() { ExtensionMethods::ResetTF(ChatTextField::gI()); }

}  // namespace CLIENT_NS
