/*
 * Decides whether travel may use either capsule; the switch is tested first, so when it is off
 * neither the own character nor the items are looked at.
 */
#include "client/world/Char.h"
#include "mod/foundation/ExtensionMethods.h"
#include "mod/travel/VexaZivi.h"
#include "mod/travel/ZiviUtils.h"

namespace CLIENT_NS {

bool VexaZivi::CanUseCapsuleNormal() {
  return isUseCapsuleNormal && !ExtensionMethods::IsCharDead(Char::myCharz()) && ZiviUtils::hasItemCapsuleNormal();
}

bool VexaZivi::CanUseCapsuleVip() {
  return isUseCapsuleVip && !ExtensionMethods::IsCharDead(Char::myCharz()) && ZiviUtils::hasItemCapsuleVip();
}

}  // namespace CLIENT_NS
