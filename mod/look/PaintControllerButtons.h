#pragma once
// Painting of the on-screen controls the mod could take over; the game's own
// painting is kept, so these draw nothing.

#include <memory>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class GameScr;
class Image;
class mGraphics;

class PaintControllerButtons {
 public:
  static void PaintByImage(const std::shared_ptr<Image>&, int, int, int) {}
  static void PaintSelectedSkill(GameScr&, mGraphics&) {}
  static void PaintHelp(mGraphics&) {}
};

}  // namespace CLIENT_NS
