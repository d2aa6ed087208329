#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "client/core/Tab.h"
#include "client/ui/EngineColor.h"
#include "client/ui/TextStyle.h"

namespace platform {
class Font;
}

namespace CLIENT_NS {

class Image;
class mGraphics;

// The client's text fonts. At zoom level 1 a font is a bitmap: a glyph-order
// string, a glyph picture and a data file of glyph rectangles. At other zoom
// levels it draws with an engine font, coloured by its number.
class mFont {
 public:
  static constexpr int LEFT = 0;
  static constexpr int RIGHT = 1;
  static constexpr int CENTER = 2;

  // Kinds of flying text.
  static constexpr int RED = 0;
  static constexpr int YELLOW = 1;
  static constexpr int GREEN = 2;
  static constexpr int FATAL = 3;
  static constexpr int MISS = 4;
  static constexpr int ORANGE = 5;
  static constexpr int ADDMONEY = 6;
  static constexpr int MISS_ME = 7;
  static constexpr int FATAL_ME = 8;
  static constexpr int HP = 9;
  static constexpr int MP = 10;

  // Glyph order of the text fonts: the position of a character is its glyph.
  static const std::string str;
  // Glyph order of the number fonts.
  static const std::string strNumber;
  // 0xRRGGBB colour of each font number 0..30.
  static const std::array<int, 31> colorJava;

  static inline int yAddFont = 0;
  // One text drawn: the font, the text and where, as the draw call gave them.
  struct DrawnText {
    const mFont* font;
    std::string_view text;
    int x, y, align;
  };
  // Told every text a font draws (once per draw, outlines included); set by
  // tests that read what a screen shows, unset in the client.
  static inline std::function<void(const DrawnText&)> drawnTextProbe;
  // The one style shared by all engine-font drawing.
  static inline TextStyle gUIStyle;

  static inline std::shared_ptr<mFont> gI, tahoma_7b_red, tahoma_7b_blue, tahoma_7b_white, tahoma_7b_yellow,
      tahoma_7b_yellowSmall, tahoma_7b_dark, tahoma_7b_green2, tahoma_7b_green, tahoma_7b_focus, tahoma_7b_unfocus,
      tahoma_7, tahoma_7_blue1, tahoma_7_blue1Small, tahoma_7_green2, tahoma_7_yellow, tahoma_7_grey, tahoma_7_red,
      tahoma_7_blue, tahoma_7_green, tahoma_7_white, tahoma_8b, number_yellow, number_red, number_green, number_gray,
      number_orange, bigNumber_red, bigNumber_yellow, bigNumber_green, bigNumber_While, bigNumber_blue,
      bigNumber_orange, bigNumber_black, nameFontRed, nameFontYellow, nameFontGreen, tahoma_7b_yellowSmall2,
      tahoma_7_greySmall, tahoma_7b_green2Small, tahoma_7_whiteSmall, tahoma_7b_greenSmall;

  // The font of a colour number of the bubble and notice markup (0 dark bold,
  // 1 green bold, 2 blue bold, 3 red, 4 green, 5 blue, 7 red bold, 8 yellow
  // bold when withYellow, else the plain font).
  static std::shared_ptr<mFont> markupFont(int color, bool withYellow);

  int space = 0;
  std::shared_ptr<Image> imgFont;
  std::string strFont;
  // Per glyph { x, y, width, height } in the glyph picture.
  std::vector<std::vector<int>> fImages;
  std::shared_ptr<platform::Font> myFont;
  int height = 0;
  int wO = 0;
  EngineColor color1{1, 1, 1, 1};
  EngineColor color2{0.5f, 0.5f, 0.5f, 1};
  int8_t id = 0;
  int yAdd = 0;
  std::string pathImage;

  // A bitmap font (zoom level 1); a missing or broken data file leaves the
  // glyph table as far as it was read.
  mFont(std::string strFont, std::string pathImage, std::string pathData, int space);
  // The engine font of a font number.
  explicit mFont(int id);

  // Makes every named font for the current zoom level.
  static void init();
  // Draws st with font when the font is made and st is not empty.
  static void drawIfAny(mGraphics& g, const std::shared_ptr<mFont>& font, std::string_view st, int x, int y,
                        int align);

  void drawString(mGraphics& g, std::string_view st, int x, int y, int align);
  // The same with a shadow in font2.
  void drawString(mGraphics& g, std::string_view st, int x, int y, int align, const std::shared_ptr<mFont>& font2);
  void drawStringBorder(mGraphics& g, std::string_view st, int x, int y, int align);
  void drawStringBorder(mGraphics& g, std::string_view st, int x, int y, int align,
                        const std::shared_ptr<mFont>& font2);
  int getWidth(std::string_view st);
  int getHeight();
  // Lines of src no wider than lineWidth. Line feeds and backspaces end a
  // line; a line breaks at its last blank; a word longer than the line is
  // broken, and one character wider than the line stands alone.
  std::vector<std::string> splitFontVector(std::string_view src, int lineWidth);
  std::vector<std::string> splitFontArray(std::string_view src, int lineWidth);

 private:
  bool isBitmap() const;
  int glyphNumber(char32_t c) const;
  const std::vector<int>* glyph(char32_t c) const;
  // Source rectangle of a glyph in the picture (second column when it lies
  // below the picture).
  std::array<int, 4> glyphSource(const std::vector<int>& rect) const;
  void loadEngineFont();
  void setTypePaint(mGraphics& g, std::string_view st, int x, int y, int align, int colorNumber);
  void paintOnce(mGraphics& g, std::string_view st, int x, int y, int align);

  std::unordered_map<char32_t, int> glyphNumbers_;
};

}  // namespace CLIENT_NS
