#pragma once
#include <string>

#include "client/core/Tab.h"
#include "client/ui/IChatable.h"

namespace CLIENT_NS {

// The receiver of the Vietnamese typing menu's "Test" prompt: the text typed
// goes to the info line.
class VietnameseInputChatable : public IChatable {
 public:
  static VietnameseInputChatable& gI();
  void onChatFromMe(const std::string& text, const std::string& to) override;
  void onCancelChat() override;
};

}  // namespace CLIENT_NS
