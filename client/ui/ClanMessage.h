#pragma once
// Not yet built: clan chat messages. Only the list a return to the login road
// empties.
#include <memory>

#include "client/core/MyVector.h"
#include "client/core/Tab.h"

namespace CLIENT_NS {

class ClanMessage {
 public:
  static inline MyVector<std::shared_ptr<ClanMessage>> vMessage;
};

}  // namespace CLIENT_NS
