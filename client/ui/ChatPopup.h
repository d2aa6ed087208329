#pragma once
// Not yet built: speech bubbles. Only what a restart clears, what the menu
// reads of the panel's bubble and what the canvas calls.
#include <memory>
#include <string>

#include "client/core/Tab.h"
#include "client/world/Effect2.h"

namespace CLIENT_NS {

class Npc;

class ChatPopup : public Effect2 {
 public:
  static inline std::shared_ptr<ChatPopup> currChatPopup;
  static inline std::shared_ptr<ChatPopup> serverChatPopUp;
  int cx = 0;
  int ch = 0;
  int sayWidth = 100;
  bool isClip = false;
  static std::shared_ptr<ChatPopup> addChatPopup(const std::string& /*chat*/, int /*howLong*/,
                                                 const std::shared_ptr<Npc>& /*c*/) {
    return nullptr;
  }
  void updateKey() {}
};

}  // namespace CLIENT_NS
