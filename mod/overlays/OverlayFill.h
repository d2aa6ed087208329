#pragma once
// Fills of the information overlays in colours that carry their own opacity
// (the context's colour setter keeps the previous one), and the font their
// labels start from.
#include <memory>

#include "client/core/Tab.h"
#include "client/ui/EngineColor.h"
#include "client/ui/mFont.h"
#include "client/ui/mGraphics.h"
#include "platform/Font.h"

namespace CLIENT_NS::overlay {

inline void useColour(mGraphics& g, const EngineColor& c) {
  g.setColor(c);
  g.a = c.a;
}

inline void fill(mGraphics& g, const EngineColor& c, int x, int y, int w, int h) {
  useColour(g, c);
  g.fillRect(x, y, w, h);
}

// The skin's label font (the plain white font without a skin) at point size
// pt, bold and/or italic; null when there is none.
inline std::shared_ptr<platform::Font> labelFont(int pt, bool bold, bool italic) {
  std::shared_ptr<platform::Font> base = mFont::gUIStyle.font;
  if (!base && mFont::tahoma_7_white) base = mFont::tahoma_7_white->myFont;
  if (!base) return nullptr;
  const auto sized = base->atSize(pt);
  return sized ? sized->styled(bold, italic) : nullptr;
}

}  // namespace CLIENT_NS::overlay
