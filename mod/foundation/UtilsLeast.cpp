// Helpers other parts of the mod call before their own code is in place:
// each logs once and does nothing.
#include <memory>

#include "client/world/Npc.h"
#include "mod/foundation/Utils.h"
#include "platform/Log.h"

namespace CLIENT_NS {

void Utils::teleToNpc(const std::shared_ptr<Npc>&) {
  static bool logged = false;
  if (!logged) platform::Log::warning("Utils::teleToNpc is not built yet");
  logged = true;
}

}  // namespace CLIENT_NS
