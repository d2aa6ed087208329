#pragma once
#include <memory>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class Image;
class mGraphics;

// One cached small image (icon) by id. Partly built: it paints its image;
// its paint bookkeeping and its drop from the cache come with the effects.
class Small {
 public:
  Small(std::shared_ptr<Image> img, int id);

  std::shared_ptr<Image> img;
  int id = 0;
  int timePaint = 0;
  int timeUpdate = 0;

  void paint(mGraphics& g, int transform, int x, int y, int anchor);
  void paint(mGraphics& g, int transform, int f, int x, int y, int w, int h, int anchor, bool isClip);
  // Filled in with the effects.
  void update() {}
};

}  // namespace CLIENT_NS
