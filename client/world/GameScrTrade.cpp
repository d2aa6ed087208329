// The game screen's side of a trade: the invitation.
#include <string>

#include "client/core/GameCanvas.h"
#include "client/text/mResources.h"
#include "client/world/Char.h"
#include "client/world/GameScr.h"

namespace CLIENT_NS {

void GameScr::giaodich(int playerID) {
  const auto c = findCharInMap(playerID);
  const std::string name = c ? c->cName : std::to_string(playerID);
  GameCanvas::startYesNoDlg(name + mResources::want_to_trade, GameCanvas::ACTION_ACCEPT_TRADE, playerID,
                            GameCanvas::ACTION_CANCEL_TRADE, {});
}

}  // namespace CLIENT_NS
