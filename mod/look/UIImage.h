#pragma once
// The radial-fill image the skill cooldown is drawn with. Every client keeps
// its own (the statics live in the client's namespace), so both clients can
// draw a cooldown in the same frame.

#include <memory>
#include <vector>

#include "client/core/Tab.h"
#include "client/ui/EngineColor.h"
#include "platform/Renderer.h"

namespace CLIENT_NS {

class UIImage {
 public:
  // Makes this client's image when it has none; a second call keeps it.
  static void OnStart();

  // This client's image; none before OnStart.
  static inline std::unique_ptr<UIImage> image;

  // Size in window pixels, the share of the full turn filled (0..1) and the
  // fill colour.
  float width = 0, height = 0;
  float fillAmount = 1;
  EngineColor color{0, 0, 0, 1};

  // The filled sector as a triangle fan flattened into triangles, centred on
  // (cx, cy) in window pixels: from twelve o'clock, clockwise on screen, cut
  // by the image's rectangle. Empty when nothing is filled.
  std::vector<platform::Renderer::Vertex> PopulateMesh(float cx, float cy) const;
};

}  // namespace CLIENT_NS
