#pragma once
// Not yet built: the message handler interface of the sessions.
#include "client/core/Tab.h"

namespace CLIENT_NS {

class IMessageHandler {
 public:
  virtual ~IMessageHandler() = default;
};

}  // namespace CLIENT_NS
