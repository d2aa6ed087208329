#pragma once
#include <string_view>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// How a style measures one line of plain text at a point size. A style
// without one measures with its engine font.
class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  virtual int pointSize() const = 0;
  virtual int lineWidth(std::string_view utf8, int pointSize) const = 0;
  virtual int lineHeight(int pointSize) const = 0;
};

}  // namespace CLIENT_NS
