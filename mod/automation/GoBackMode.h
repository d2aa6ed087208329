#pragma once
#include <cstdint>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// Where the return after death leads.
enum class GoBackMode : int32_t {
  Disabled = 0,
  GoBackToWhereIDied = 1,     // the place is recorded at each death
  GoBackToFixedLocation = 2,  // the place is recorded once, when the mode is set
};

}  // namespace CLIENT_NS
