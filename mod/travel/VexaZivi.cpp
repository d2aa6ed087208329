/*
 * Runs the arrival on the current map first and reports it loaded to the server afterwards.
 */
#include "mod/travel/VexaZivi.h"

#include "client/net/Controller.h"
#include "client/net/Service.h"

namespace CLIENT_NS {

void VexaZivi::FixBlackScreen() {
  Controller::loadCurrMap(0);
  Service::gI().finishLoadMap();
}

}  // namespace CLIENT_NS
