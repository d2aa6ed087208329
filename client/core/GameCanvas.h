#pragma once
#include <memory>
#include <string>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class Image;

// The canvas. Partly built: its image loaders and the fields the drawing code
// reads; the rest comes with the canvas.
class GameCanvas {
 public:
  // Logical screen size.
  static inline int w = 0;
  static inline int h = 0;
  // Logic tick counter, 0..10000.
  static inline int gameTick = 0;
  // Reduced graphics.
  static inline bool lowGraphic = false;

  // The picture at path for the current zoom: "res/x{zoom}" + path, else the
  // x2 folder, else the x1 folder; ".png" is dropped from the path. Null when
  // none exists.
  static std::shared_ptr<Image> loadImage(const std::string& path);
  // The picture of the current zoom folder, else the record "x{zoom}" + file
  // name, else (zoom above 1) the x1 picture. Null when none exists.
  static std::shared_ptr<Image> loadImageRMS(const std::string& path);
};

}  // namespace CLIENT_NS
