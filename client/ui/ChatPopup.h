#pragma once
// Not yet built: speech bubbles. Only what a restart clears.
#include "client/core/Tab.h"
#include <memory>
namespace CLIENT_NS {

class ChatPopup {
 public:
  static inline std::shared_ptr<ChatPopup> currChatPopup;
  static inline std::shared_ptr<ChatPopup> serverChatPopUp;
};

}  // namespace CLIENT_NS
