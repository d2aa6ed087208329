#pragma once
// Not yet built: the character creation screen. Only its type, which the
// canvas's age-rating badge tests.
#include "client/core/Tab.h"
#include "client/core/mScreen.h"

namespace CLIENT_NS {

class CreateCharScr : public mScreen {};

}  // namespace CLIENT_NS
