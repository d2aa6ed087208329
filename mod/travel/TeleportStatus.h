#pragma once
#include <cstdint>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// What a list view of the teleport menu is opened for.
enum class TeleportStatus : int32_t {
  TeleportTo = 0,
  Delete = 1,
  AutoTeleportTo = 2,
};

}  // namespace CLIENT_NS
