/*
 * Starts, drops and draws the instance's cooldown image; drawFull passes a ratio of 1 for the full
 * box and leaves the static zoom level at 1 for whatever is drawn next.
 */
#include "tests/app/probes/CooldownProbe.h"

#include "client/ui/mGraphics.h"
#include "mod/look/CustomGraphics.h"
#include "mod/look/UIImage.h"

namespace CLIENT_NS::cooldownprobe {

void start() { UIImage::OnStart(); }
void forget() { UIImage::image.reset(); }
void drawFull(int x, int y, int w) {
  mGraphics::zoomLevel = 1;
  mGraphics g;
  const auto size = static_cast<float>(w);
  CustomGraphics::drawCooldownRect(g, static_cast<float>(x), static_cast<float>(y), size, size, 1,
                                   EngineColor{1, 1, 1, 1});
}

}  // namespace CLIENT_NS::cooldownprobe
