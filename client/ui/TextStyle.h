#pragma once
#include <memory>

#include "client/core/Tab.h"
#include "client/ui/EngineColor.h"
#include "platform/Font.h"

namespace CLIENT_NS {

// How a text label is drawn: its engine font, colour and alignment inside the
// label rectangle.
struct TextStyle {
  enum class Alignment { UpperLeft, UpperCenter, UpperRight };
  std::shared_ptr<platform::Font> font;
  EngineColor textColor{1, 1, 1, 1};
  Alignment alignment = Alignment::UpperLeft;
};

}  // namespace CLIENT_NS
