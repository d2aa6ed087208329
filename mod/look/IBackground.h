#pragma once
#include <memory>
#include <vector>

#include "client/core/Tab.h"
#include "mod/foundation/ExtensionMethods.h"

namespace platform {
class Texture;
}

namespace CLIENT_NS {

class mGraphics;

// One custom background drawn over the whole screen: a still image, an
// animated GIF or a video. Main thread only.
class IBackground {
 public:
  virtual ~IBackground() = default;

  // Draws into the screen-sized rectangle at (x, y); g is not used.
  virtual void Paint(mGraphics* g, int x, int y) = 0;
  // The background's textures (a video has none and throws).
  virtual std::vector<std::shared_ptr<platform::Texture>> Textures() = 0;
  virtual bool IsLoaded() const = 0;

  // ExtensionMethods::SCALE_STRETCH_TO_FILL, SCALE_AND_CROP or SCALE_TO_FIT.
  int ScaleMode() const { return scaleMode_; }
  void SetScaleMode(int mode) { scaleMode_ = mode; }

  // Draws the whole texture into the rectangle (x, y, w, h) with the mode:
  // stretched over it, scaled by the larger ratio and cut at its edges, or
  // scaled by the smaller ratio and centred. Another mode draws as stretch.
  static void DrawScaled(const platform::Texture& texture, int x, int y, int w, int h, int mode);
  // The same over the screen's size.
  static void DrawScaled(const platform::Texture& texture, int x, int y, int mode);

 private:
  int scaleMode_ = ExtensionMethods::SCALE_STRETCH_TO_FILL;
};

}  // namespace CLIENT_NS
