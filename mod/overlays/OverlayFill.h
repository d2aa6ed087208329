#pragma once
// Fills of the information overlays in colours that carry their own opacity
// (the context's colour setter keeps the previous one).
#include "client/core/Tab.h"
#include "client/ui/EngineColor.h"
#include "client/ui/mGraphics.h"

namespace CLIENT_NS::overlay {

inline void useColour(mGraphics& g, const EngineColor& c) {
  g.setColor(c);
  g.a = c.a;
}

inline void fill(mGraphics& g, const EngineColor& c, int x, int y, int w, int h) {
  useColour(g, c);
  g.fillRect(x, y, w, h);
}

}  // namespace CLIENT_NS::overlay
