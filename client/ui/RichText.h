#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/core/Tab.h"
#include "client/ui/EngineColor.h"
#include "client/ui/TextStyle.h"

namespace CLIENT_NS {

// A label's inline tags: <color=name> or <color=#RRGGBBAA> (also #RRGGBB)
// and <size=N>, each closed by </color> or </size>, nested. A tag that is not
// one of these, or a closing tag without its opening one, is plain text. The
// one reading of tags that measuring and drawing share.
class RichText {
 public:
  struct Run {
    std::string text;
    EngineColor color;
    int pointSize = 0;
  };
  using Line = std::vector<Run>;  // runs of one line, without tags or "\n"

  // The lines of s, each split where its colour or size changes; baseSize is
  // the point size outside any size tag.
  static std::vector<Line> parse(std::string_view s, const EngineColor& baseColor, int baseSize);
  // s without its tags.
  static std::string plain(std::string_view s);
  static bool hasTags(std::string_view s);
  // A colour of the tag's value: a name or "#" and 6 or 8 hex digits.
  static std::optional<EngineColor> colorOf(std::string_view value);

  struct Size {
    int width = 0;   // widest line
    int height = 0;  // lines stacked, each as high as its tallest run
  };
  // The label's size in screen pixels as the style draws it.
  static Size measure(const TextStyle& style, std::string_view s);
  // One run's width and line height with the style's measuring.
  static int runWidth(const TextStyle& style, const Run& run);
  static int runHeight(const TextStyle& style, int pointSize);
  static int basePointSize(const TextStyle& style);
};

}  // namespace CLIENT_NS
