#pragma once
#include <memory>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class GameCanvas;

// Holder of the zoom level and the logical screen size.
class MotherCanvas {
 public:
  MotherCanvas();

  static inline std::unique_ptr<MotherCanvas> instance;

  GameCanvas* tCanvas = nullptr;
  int zoomLevel = 1;  // unused; the zoom that counts is mGraphics::zoomLevel
  int OUTPUTSIZE = 20;

  void setChildCanvas(GameCanvas* canvas) { tCanvas = canvas; }
  // Physical size: the recorded size when there is one, else the screen's.
  int getWidth() const;
  int getHeight() const;
  // Zoom from the record "custom_zoom": 1 or 2, anything else 2.
  void checkZoomLevel(int w, int h);
  // Logical size: W / Z + W mod Z.
  int getWidthz() const;
  int getHeightz() const;
};

}  // namespace CLIENT_NS
