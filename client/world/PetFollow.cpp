/*
 * Draws a companion at its map position, mirrored unless dir is 1.
 */
#include "client/world/PetFollow.h"

#include "client/ui/SmallImage.h"
#include "client/ui/mGraphics.h"

namespace CLIENT_NS {

void PetFollow::paint(mGraphics& g) {
  if (smallID.empty()) return;
  // Each image lasts 4 ticks: with 3 images, f = 9 picks index 2.
  const int id = smallID[static_cast<size_t>(f / 4) % smallID.size()];
  SmallImage::drawSmallImage(g, id, cmx, cmy, dir == 1 ? mGraphics::TRANS_NONE : mGraphics::TRANS_MIRROR,
                             mGraphics::BOTTOM | mGraphics::HCENTER);
}

}  // namespace CLIENT_NS
