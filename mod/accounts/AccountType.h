#pragma once
#include <cstdint>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// Whether a saved login has a password of its own or is a quick-play login
// the client made by itself.
enum class AccountType : int32_t {
  Registered = 0,
  Unregistered = 1,
};

}  // namespace CLIENT_NS
