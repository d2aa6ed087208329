#pragma once
// Not yet built: speech bubbles. Only what a restart clears and what the menu
// reads of the panel's bubble.
#include <memory>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class ChatPopup {
 public:
  static inline std::shared_ptr<ChatPopup> currChatPopup;
  static inline std::shared_ptr<ChatPopup> serverChatPopUp;
  int cx = 0;
  int ch = 0;
  int sayWidth = 100;
  bool isClip = false;
  void updateKey() {}
};

}  // namespace CLIENT_NS
