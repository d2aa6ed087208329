#pragma once
#include <memory>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class Image;
class mGraphics;

// One cached small image (icon) by id. timeUpdate counts the cache's sweeps;
// a paint stamps timePaint with it.
class Small {
 public:
  Small(std::shared_ptr<Image> img, int id);

  std::shared_ptr<Image> img;
  int id = 0;
  int timePaint = 0;
  int timeUpdate = 0;

  void paint(mGraphics& g, int transform, int x, int y, int anchor);
  void paint(mGraphics& g, int transform, int f, int x, int y, int w, int h, int anchor, bool isClip);
  // Sweeps not painted after which the entry leaves the cache.
  static constexpr int MAX_UNPAINTED_UPDATES = 500;

  // Counts one sweep; after more than MAX_UNPAINTED_UPDATES sweeps without a
  // paint the entry empties its slot of SmallImage::imgNew, unless the image
  // belongs to a loaded character's body.
  void update();
};

}  // namespace CLIENT_NS
