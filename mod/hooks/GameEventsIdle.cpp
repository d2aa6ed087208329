// The account hooks: the connection hook records the connection; the login
// and the panel's tool line wait for the account screen.
#include "mod/hooks/GameEvents.h"

namespace CLIENT_NS {

void GameEvents::OnSessionConnecting(std::string& host, uint16_t& port) {
  currentHost = host;
  currentPort = port;
}

void GameEvents::OnLogin(std::string&, std::string&, int8_t&) {}
void GameEvents::OnPanelPaintToolInfo(mGraphics&, int, int) {}

}  // namespace CLIENT_NS
