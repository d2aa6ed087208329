#pragma once
#include <memory>

#include "client/core/Tab.h"
#include "client/ui/EngineColor.h"
#include "client/ui/TextMetrics.h"
#include "platform/Font.h"

namespace CLIENT_NS {

// How a text label is drawn: its engine font, colour and alignment inside the
// label rectangle. The text may carry colour and size tags (RichText).
struct TextStyle {
  enum class Alignment { UpperLeft, UpperCenter, UpperRight };
  std::shared_ptr<platform::Font> font;
  EngineColor textColor{1, 1, 1, 1};
  Alignment alignment = Alignment::UpperLeft;
  // Measuring in place of the font's own, when set.
  std::shared_ptr<const TextMetrics> metrics;
};

}  // namespace CLIENT_NS
