/*
 * Tells whether the game tick is a multiple of ticks times the time scale: 20 at scale 2 holds on
 * tick 40, not 20.
 */
#include <cmath>

#include "client/core/GameCanvas.h"
#include "mod/foundation/Utils.h"
#include "platform/Time.h"

namespace CLIENT_NS {

bool Utils::IsScaledTick(int ticks) {
  const float every = static_cast<float>(ticks) * platform::Time::timeScale();
  return std::fmod(static_cast<float>(GameCanvas::gameTick), every) == 0.0f;
}

}  // namespace CLIENT_NS
