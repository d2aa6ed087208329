#pragma once
#include <string>

#include "client/core/Tab.h"
#include "client/ui/IChatable.h"

namespace CLIENT_NS {

// The owner of the walking time-limit prompt.
class ZiviChatable : public IChatable {
 public:
  // The one owner the prompt opens for; the chat line keeps a plain pointer.
  static ZiviChatable& gI();

  void onChatFromMe(const std::string& text, const std::string& to) override;
  void onCancelChat() override;
};

}  // namespace CLIENT_NS
