#pragma once
#include <string>

#include "client/core/Tab.h"
#include "client/ui/IChatable.h"

namespace CLIENT_NS {

// The receiver of the intro's volume prompt.
class IntroPlayerChatable : public IChatable {
 public:
  static IntroPlayerChatable& gI();
  void onChatFromMe(const std::string& text, const std::string& to) override;
  void onCancelChat() override;
};

}  // namespace CLIENT_NS
