#pragma once
#include <string>

#include "client/core/Tab.h"
#include "client/ui/IChatable.h"

namespace CLIENT_NS {

// The owner of the teleport menu's character-id prompt.
class TeleportMenuChatable : public IChatable {
 public:
  // The one owner the prompt opens for; the chat line keeps a plain pointer.
  static TeleportMenuChatable& gI();

  void onChatFromMe(const std::string& text, const std::string& to) override;
  void onCancelChat() override;
};

}  // namespace CLIENT_NS
