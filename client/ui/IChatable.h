#pragma once
#include <string>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// The owner of a chat-line prompt: gets the typed text, or the cancel.
class IChatable {
 public:
  virtual ~IChatable() = default;
  // to: the target given when the line was opened (a player name for a
  // private line, else empty).
  virtual void onChatFromMe(const std::string& text, const std::string& to) = 0;
  // The line was closed while empty.
  virtual void onCancelChat() = 0;
};

}  // namespace CLIENT_NS
