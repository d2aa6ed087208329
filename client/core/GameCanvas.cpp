#include "client/core/GameCanvas.h"

#include <string>

#include "client/core/GameMidlet.h"
#include "client/core/Res.h"
#include "client/net/Session_ME2.h"

namespace CLIENT_NS {

void GameCanvas::connect2() {
  Res::outz("IP2= " + GameMidlet::IP2 + " PORT 2= " + std::to_string(GameMidlet::PORT2));
  if (!Session_ME2::gI().isConnected()) Session_ME2::gI().connect(GameMidlet::IP2, GameMidlet::PORT2);
}

}  // namespace CLIENT_NS
