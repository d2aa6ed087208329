#pragma once
#include "client/core/Tab.h"

namespace CLIENT_NS {

// One card of the radar screen. Filled in with the radar screen.
class Info_RadaScr {};

}  // namespace CLIENT_NS
