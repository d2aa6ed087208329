/*
 * Turns a tagged label into lines of runs, each run with one colour and one size. tagAt recognises
 * a single tag, and parse applies it to two stacks whose tops are the current colour and size.
 * plain and measure both work from the result of parse, so they agree on what counts as a tag. The
 * measuring helpers take the style's metrics first, then its font, and give zero when there is
 * neither.
 */
#include "client/ui/RichText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "platform/Font.h"
#include "platform/Text.h"

namespace CLIENT_NS {
namespace {

struct Named {
  std::string_view name;
  int rgb;
};
// Names are compared exactly, so "Red" is not found.
constexpr std::array<Named, 18> kNames{{{"aqua", 0x00FFFF},    {"black", 0x000000},     {"blue", 0x0000FF},
                                        {"brown", 0xA52A2A},   {"cyan", 0x00FFFF},      {"darkblue", 0x0000A0},
                                        {"fuchsia", 0xFF00FF}, {"green", 0x008000},     {"grey", 0x808080},
                                        {"gray", 0x808080},    {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},
                                        {"magenta", 0xFF00FF}, {"orange", 0xFFA500},    {"purple", 0x800080},
                                        {"red", 0xFF0000},     {"white", 0xFFFFFF},     {"yellow", 0xFFFF00}}};

std::optional<uint32_t> hex(std::string_view digits) {
  uint32_t v = 0;
  const auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v, 16);
  // The whole text must be digits; from_chars alone would stop at the first bad character and
  // still report success. colorOf passes 6 or 8 digits, which fit in 32 bits.
  if (ec != std::errc() || p != digits.data() + digits.size()) return std::nullopt;
  return v;
}

// A size tag outside 1..100 is text: labels carry names the server sent, and
// a huge size would build a huge font.
constexpr int kMaxTagSize = 100;

enum class Tag { None, OpenColor, CloseColor, OpenSize, CloseSize };

struct Parsed {
  Tag tag = Tag::None;
  // Counts from the opening bracket through the closing one. It means something only when tag is
  // not None, as an unknown body also comes back with its length set.
  size_t length = 0;
  EngineColor color;
  int size = 0;
};

// The tag at s[i] ('<'), if it is one.
Parsed tagAt(std::string_view s, size_t i) {
  // The body runs to the nearest closing bracket, so a stray opening bracket before a real tag
  // swallows that tag's text and is not recognised. The real tag is still found when the scan
  // reaches its own bracket.
  const size_t close = s.find('>', i);
  if (close == std::string_view::npos) return {};
  const std::string_view body = s.substr(i + 1, close - i - 1);
  Parsed p;
  p.length = close - i + 1;
  if (body == "/color") {
    p.tag = Tag::CloseColor;
  } else if (body == "/size") {
    p.tag = Tag::CloseSize;
  } else if (body.starts_with("color=")) {
    const auto c = RichText::colorOf(body.substr(6));
    // A value that cannot be read makes the whole tag plain text, visible in the label.
    if (!c) return {};
    p.tag = Tag::OpenColor;
    p.color = *c;
  } else if (body.starts_with("size=")) {
    const auto n = platform::text::parseInt<int>(body.substr(5));
    if (!n || *n <= 0 || *n > kMaxTagSize) return {};
    p.tag = Tag::OpenSize;
    p.size = *n;
  }
  return p;
}

}  // namespace

std::optional<EngineColor> RichText::colorOf(std::string_view value) {
  if (value.starts_with('#')) {
    const std::string_view digits = value.substr(1);
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    const auto v = hex(digits);
    if (!v) return std::nullopt;
    // Six digits get full opacity: #FF8000 becomes 0xFF8000FF, that is red 1, green about 0.5,
    // blue 0, alpha 1. Seven digits were refused above.
    const uint32_t rgba = digits.size() == 6 ? (*v << 8 | 0xFF) : *v;
    return EngineColor{static_cast<float>(rgba >> 24) / 255.0f, static_cast<float>((rgba >> 16) & 0xFF) / 255.0f,
                       static_cast<float>((rgba >> 8) & 0xFF) / 255.0f, static_cast<float>(rgba & 0xFF) / 255.0f};
  }
  for (const Named& n : kNames) {
    if (n.name == value) {
      return EngineColor{static_cast<float>((n.rgb >> 16) & 0xFF) / 255.0f,
                         static_cast<float>((n.rgb >> 8) & 0xFF) / 255.0f, static_cast<float>(n.rgb & 0xFF) / 255.0f,
                         1.0f};
    }
  }
  return std::nullopt;
}

// A lone closing tag counts here although parse keeps it as text, so true does not promise that
// plain would change the string.
bool RichText::hasTags(std::string_view s) {
  for (size_t i = s.find('<'); i != std::string_view::npos; i = s.find('<', i + 1)) {
    if (tagAt(s, i).tag != Tag::None) return true;
  }
  return false;
}

// There is at least one line in the result, even for empty input. Colours and sizes have separate
// stacks, so their tags may cross, and both stacks carry on over a line break.
std::vector<RichText::Line> RichText::parse(std::string_view s, const EngineColor& baseColor, int baseSize) {
  std::vector<Line> lines(1);
  std::vector<EngineColor> colors{baseColor};
  std::vector<int> sizes{baseSize};
  std::string text;
  const auto flush = [&] {
    // Tags that stand side by side leave no empty run between them.
    if (text.empty()) return;
    lines.back().push_back({std::move(text), colors.back(), sizes.back()});
    text.clear();
  };
  for (size_t i = 0; i < s.size();) {
    if (s[i] == '\n') {
      flush();
      lines.emplace_back();
      ++i;
      continue;
    }
    if (s[i] == '<') {
      const Parsed p = tagAt(s, i);
      // A closing tag counts only above the base entry, so neither stack runs empty and back()
      // stays valid.
      const bool applies = p.tag == Tag::OpenColor || p.tag == Tag::OpenSize ||
                           (p.tag == Tag::CloseColor && colors.size() > 1) ||
                           (p.tag == Tag::CloseSize && sizes.size() > 1);
      if (applies) {
        // The collected text must go out before the stacks change, or it would take the style of
        // the tag that follows it.
        flush();
        if (p.tag == Tag::OpenColor) colors.push_back(p.color);
        if (p.tag == Tag::CloseColor) colors.pop_back();
        if (p.tag == Tag::OpenSize) sizes.push_back(p.size);
        if (p.tag == Tag::CloseSize) sizes.pop_back();
        i += p.length;
        continue;
      }
    }
    // For a tag that does not apply, only its bracket is taken here; the rest follows character by
    // character.
    text += s[i++];
  }
  flush();
  return lines;
}

std::string RichText::plain(std::string_view s) {
  std::string out;
  // Colour and size do not matter here, since only the text of the runs is used.
  const auto lines = parse(s, {}, 1);
  for (size_t l = 0; l < lines.size(); ++l) {
    // Breaks go between lines, so the text keeps as many as it had, including one at the end.
    if (l) out += '\n';
    for (const Run& r : lines[l]) out += r.text;
  }
  return out;
}

int RichText::basePointSize(const TextStyle& style) {
  if (style.metrics) return style.metrics->pointSize();
  return style.font ? style.font->pointSize() : 0;
}

int RichText::runWidth(const TextStyle& style, const Run& run) {
  if (style.metrics) return style.metrics->lineWidth(run.text, run.pointSize);
  if (!style.font) return 0;
  // Each run is measured with the font at its own size; if none can be had, it counts as zero
  // wide.
  const auto font = style.font->atSize(run.pointSize);
  return font ? font->textWidth(run.text) : 0;
}

int RichText::runHeight(const TextStyle& style, int pointSize) {
  if (style.metrics) return style.metrics->lineHeight(pointSize);
  if (!style.font) return 0;
  const auto font = style.font->atSize(pointSize);
  return font ? font->lineHeight() : 0;
}

RichText::Size RichText::measure(const TextStyle& style, std::string_view s) {
  Size size;
  if (s.empty()) return size;
  const int base = basePointSize(style);
  for (const Line& line : parse(s, style.textColor, base)) {
    int w = 0;
    // Every line starts from the base height, so an empty line still takes room and small text
    // does not shrink it. With a base height of 12, a line holding a run 20 high and a plain one
    // add up to 32.
    int h = runHeight(style, base);
    for (const Run& run : line) {
      w += runWidth(style, run);
      h = std::max(h, runHeight(style, run.pointSize));
    }
    size.width = std::max(size.width, w);
    size.height += h;
  }
  return size;
}

}  // namespace CLIENT_NS
