#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class mFont;
class mGraphics;

// A one-line marquee: a text wider than its box waits, scrolls out to the
// left, re-enters from the right easing in, and repeats.
class TextInfo {
 public:
  static inline int dx = 0;
  static inline int tx = 0;
  static inline int wStr = 0;
  static inline bool isBack = false;
  static inline std::string laststring;

  static void paint(mGraphics& g, std::string_view str, int x, int y, int w, int h, const std::shared_ptr<mFont>& f);
  static void reset();
};

}  // namespace CLIENT_NS
