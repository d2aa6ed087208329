#pragma once
// Not yet built: the ball mini-game screen. Only its type, which the canvas
// keys test.
#include "client/core/Tab.h"
#include "client/core/mScreen.h"

namespace CLIENT_NS {

class CrackBallScr : public mScreen {};

}  // namespace CLIENT_NS
