#pragma once
// Not yet built: the server grid chooser. Only its type, which the canvas keeps.
#include "client/core/Tab.h"
#include "client/core/mScreen.h"

namespace CLIENT_NS {

class ServerScr : public mScreen {};

}  // namespace CLIENT_NS
