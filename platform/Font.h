#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/Renderer.h"

struct _TTF_Font;

namespace platform {

class FontLibrary;
class Texture;

// Alignment of the lines of a text against each other.
enum class TextAlign { Left, Center, Right };

// An engine font (TrueType) at one point size. It keeps its bytes and opens
// itself again when the font library was shut down and started since.
class Font {
 public:
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // Null when the bytes are not a font.
  static std::shared_ptr<Font> fromBytes(std::vector<uint8_t> bytes, int pointSize);

  int pointSize() const { return pointSize_; }
  // The same face at another point size (itself for its own size, null for
  // a size of 0 or less); made once per size and kept.
  std::shared_ptr<Font> atSize(int pointSize) const;
  // The same face and size drawn bold and/or italic (itself when unchanged);
  // its other sizes keep that look. Made once per look and kept.
  std::shared_ptr<Font> styled(bool bold, bool italic) const;
  bool bold() const { return (look_ & kBold) != 0; }
  bool italic() const { return (look_ & kItalic) != 0; }
  int lineHeight() const;
  int ascent() const;
  // Width of the widest line ("\n" separates lines).
  int textWidth(std::string_view utf8) const;
  // Picture of the text in color on transparent, its lines aligned against
  // each other; null for "".
  std::shared_ptr<Texture> render(std::string_view utf8, Color color, TextAlign align = TextAlign::Left) const;

  // Called by the engine just before it shuts the font library down: closes
  // every font handle of the ending session; each font opens again on use.
  static void endSession();

 private:
  Font() = default;
  static constexpr int kBold = 1, kItalic = 2;
  static std::shared_ptr<Font> make(std::vector<uint8_t> bytes, int pointSize, int look);
  // The font handle of the current session, opened on demand; null when the
  // font library cannot start.
  _TTF_Font* handle() const;
  std::vector<uint8_t> bytes_;
  int pointSize_ = 0;
  mutable std::weak_ptr<const Font> self_;
  int look_ = 0;  // kBold, kItalic
  mutable std::map<int, std::shared_ptr<Font>> sizes_;
  mutable std::map<int, std::shared_ptr<Font>> looks_;
  mutable _TTF_Font* font_ = nullptr;
  mutable const FontLibrary* library_ = nullptr;  // that opened font_
  mutable uint64_t session_ = 0;                  // session that opened font_
};

}  // namespace platform
