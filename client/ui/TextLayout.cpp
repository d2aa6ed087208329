/*
 * Turns a text and a style into measured lines and ready textures, and keeps them until one of the
 * two differs. set asks isFor first, then drops the old result and measures the runs that RichText
 * parses. Tagged text gets a texture per run, untagged text a single one for the whole label.
 */
#include "client/ui/TextLayout.h"

#include <algorithm>

#include "client/ui/RichText.h"
#include "client/ui/mGraphics.h"
#include "platform/Font.h"

namespace CLIENT_NS {
namespace {

bool sameColour(const EngineColor& a, const EngineColor& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

platform::TextAlign linesAlign(TextStyle::Alignment a) {
  switch (a) {
    case TextStyle::Alignment::UpperCenter: return platform::TextAlign::Center;
    case TextStyle::Alignment::UpperRight: return platform::TextAlign::Right;
    case TextStyle::Alignment::UpperLeft: break;
  }
  return platform::TextAlign::Left;
}

}  // namespace

bool TextLayout::isFor(const TextStyle& style, std::string_view text) const {
  // Without laidOut_, a fresh object would already match an empty text with a default style. Fonts
  // and metrics compare by pointer, not by content.
  return laidOut_ && text == text_ && style.font == style_.font && style.metrics == style_.metrics &&
         style.alignment == style_.alignment && sameColour(style.textColor, style_.textColor);
}

bool TextLayout::set(const TextStyle& style, std::string_view text) {
  if (isFor(style, text)) return false;
  laidOut_ = true;
  text_.assign(text);
  style_ = style;
  plain_.reset();
  lines_.clear();
  width_ = height_ = 0;
  rich_ = RichText::hasTags(text);
  if (text.empty()) return true;
  const int base = RichText::basePointSize(style);
  for (const RichText::Line& line : RichText::parse(text, style.textColor, base)) {
    Line out;
    // Starting from the base height gives a line without runs its height too.
    out.height = RichText::runHeight(style, base);
    for (const RichText::Run& run : line) {
      Run r;
      r.color = run.color;
      r.width = RichText::runWidth(style, run);
      out.width += r.width;
      out.height = std::max(out.height, RichText::runHeight(style, run.pointSize));
      if (rich_ && style.font) {
        if (const auto font = style.font->atSize(run.pointSize)) {
          r.texture = mGraphics::labelTexture(font, platform::TextAlign::Left, run.text);
        }
      }
      out.runs.push_back(std::move(r));
    }
    width_ = std::max(width_, out.width);
    height_ += out.height;
    lines_.push_back(std::move(out));
  }
  if (!rich_ && style.font) plain_ = mGraphics::labelTexture(style.font, linesAlign(style.alignment), text);
  return true;
}

}  // namespace CLIENT_NS
