#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/core/Tab.h"
#include "client/ui/EngineColor.h"
#include "client/ui/TextStyle.h"

namespace platform {
class Texture;
}

namespace CLIENT_NS {

// A label laid out with a style, as mGraphics::drawString measures and draws
// it: the runs of its lines (RichText) with their pictures, widths and
// colours, and the label's size. A painter keeps one from frame to frame and
// gives it the label's text and style every frame; it is laid out again only
// when one of them changed.
class TextLayout {
 public:
  // Lays text out with style unless this is that text with that style
  // already; true when it laid out again.
  bool set(const TextStyle& style, std::string_view text);
  // Whether this is text laid out with style.
  bool isFor(const TextStyle& style, std::string_view text) const;
  const std::string& text() const { return text_; }
  const TextStyle& style() const { return style_; }
  bool empty() const { return text_.empty() || !style_.font; }
  // The size RichText::measure gives, in screen pixels.
  int width() const { return width_; }
  int height() const { return height_; }

  struct Run {
    std::shared_ptr<platform::Texture> texture;  // null when the run cannot be drawn
    EngineColor color;
    int width = 0;
  };
  struct Line {
    int width = 0;
    int height = 0;
    std::vector<Run> runs;
  };
  // A label without tags is one picture of all its lines, aligned against
  // each other; a label with tags is drawn run by run.
  bool rich() const { return rich_; }
  const std::shared_ptr<platform::Texture>& plainTexture() const { return plain_; }
  const std::vector<Line>& lines() const { return lines_; }

 private:
  std::string text_;
  TextStyle style_;
  bool laidOut_ = false;
  bool rich_ = false;
  int width_ = 0;
  int height_ = 0;
  std::shared_ptr<platform::Texture> plain_;
  std::vector<Line> lines_;
};

}  // namespace CLIENT_NS
