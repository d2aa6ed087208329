/*
 * Checks how text is measured, wrapped, aligned and drawn by the two kinds of font: a glyph sheet
 * with a table of rectangles at zoom 1, and an engine font at zoom 2. Each test calls useZoom()
 * first and then either compares widths and lines or draws and inspects the screen. Pixels that
 * differ from kBlack count as painted, so clear() must come between drawings that are judged
 * separately.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "client/ui/mFont.h"
#include "platform/Font.h"
#include "tests/client/ui/DrawingFixture.h"

namespace drawing {
namespace {

using CLIENT_NS::mFont;
using Lines = std::vector<std::string>;

// Mixes characters of one, two and three bytes, and has single spaces only, so wrapped lines
// joined with a space can give it back exactly.
const std::string kVietnamese = "Xin chào các bạn, hẹn gặp lại ở Hà Nội vào mùa thu năm sau nhé";

// The characters of a UTF-8 text.
std::vector<std::string> characters(const std::string& s) {
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length: 'a' (0x61) is 1, 'à' (0xC3, top three bits 6) is 2, 'ạ'
    // (0xE1, top four bits 14) is 3, and the rest count as 4. The text must be valid UTF-8, as
    // continuation bytes are not checked.
    const size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
    out.push_back(s.substr(i, len));
    i += len;
  }
  return out;
}

// The separator goes between lines only, so {"ab", "cd"} with a space gives "ab cd". An empty line
// still gets its separator, and no lines give an empty text.
std::string joined(const Lines& lines, const std::string& separator) {
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) out += (i ? separator : "") + lines[i];
  return out;
}

class Fonts : public DrawingFixture {
 protected:
  // Fonts are built for the zoom in force, so the zoom comes first. Tests take their font
  // references after this call.
  void useZoom(int zoom) {
    setZoom(zoom);
    mFont::init();
  }
  // Painted screen pixels' bounding box: left, top, right, bottom (inclusive).
  std::array<int, 4> paintedBox() {
    // Starts inside out, so the first painted pixel sets all four sides. If nothing is painted the
    // right side stays -1, which the glyph test uses to find blank glyphs.
    std::array<int, 4> box{kWidth, kHeight, -1, -1};
    const auto all = renderer_->readPixels({0, 0, kWidth, kHeight});
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        if (all[static_cast<size_t>(y * kWidth + x)] == kBlack) continue;
        box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x), std::max(box[3], y)};
      }
    }
    return box;
  }
  // Wrapped lines fit (bar a lone character), and nothing is lost.
  void expectWrapped(mFont& font, const std::string& text, int lineWidth) {
    // Suits texts whose words each fit the line: breaks then fall at spaces, and joining with a
    // space restores the text. A lone character is let off the width check because it cannot be
    // split further.
    const Lines lines = font.splitFontVector(text, lineWidth);
    EXPECT_GT(lines.size(), 1u);
    for (const auto& line : lines) {
      if (characters(line).size() > 1) {
        EXPECT_LE(font.getWidth(line), lineWidth) << line;
      }
    }
    EXPECT_EQ(joined(lines, " "), text);
  }
};

TEST_F(Fonts, ZoomOneMeasuresAndWrapsWithTheGlyphTable) {
  useZoom(1);
  mFont& f = *mFont::tahoma_7b_white;
  ASSERT_TRUE(f.imgFont);
  ASSERT_EQ(f.fImages.size(), 224u);
  EXPECT_GT(f.getHeight(), 0);
  EXPECT_EQ(f.getWidth(""), 0);

  int sum = 0;
  for (const auto& c : characters(kVietnamese)) sum += f.getWidth(c);
  // The width at zoom 1 is the plain sum of the characters' widths, with no adjustment between
  // neighbours.
  EXPECT_EQ(f.getWidth(kVietnamese), sum);
  EXPECT_GT(sum, 0);
  EXPECT_EQ(f.getWidth("€"), f.getWidth(" "));  // not in the glyph order: the blank
  // tahoma_8b advances one pixel less than its glyphs ('a' is glyph 38).
  EXPECT_EQ(mFont::tahoma_8b->getWidth("a"), mFont::tahoma_8b->fImages[38][2] - 1);

  expectWrapped(f, kVietnamese, 60);
}

TEST_F(Fonts, ZoomTwoMeasuresAndWrapsWithTheEngineFont) {
  useZoom(2);
  mFont& f = *mFont::tahoma_7b_white;
  ASSERT_TRUE(f.myFont);
  EXPECT_FALSE(f.imgFont);
  // The engine font measures screen pixels, so results are halved to logical ones. The height adds
  // 2 screen pixels before halving: a line height of 16 gives 9.
  EXPECT_EQ(f.getWidth(kVietnamese), f.myFont->textWidth(kVietnamese) / 2);
  EXPECT_EQ(f.getHeight(), (f.myFont->lineHeight() + 2) / 2);
  EXPECT_GT(f.wO, 0);
  expectWrapped(f, kVietnamese, 60);
  ASSERT_TRUE(mFont::gI);
  ASSERT_TRUE(mFont::bigNumber_black);
}

TEST_F(Fonts, WrapKeepsEveryCharacter) {
  useZoom(1);
  mFont& f = *mFont::tahoma_7;
  struct Case {
    std::string text;
    int width;
    Lines lines;
  };
  // A backspace breaks the line just as a newline does, which leaves an empty first line in "\bx".
  // An empty line between two texts is kept, while a last line of blanks only is dropped.
  const Case cases[] = {
      {"ab\n\ncd", 100, {"ab", "", "cd"}},
      {"\bx", 100, {"", "x"}},
      {"ab\n  ", 100, {"ab"}},
      {"abc", 1, {"a", "b", "c"}},  // one character wider than the line stands alone
  };
  for (const auto& c : cases) EXPECT_EQ(f.splitFontVector(c.text, c.width), c.lines) << c.text;
  EXPECT_EQ(f.splitFontArray("ab\n\ncd", 100), (Lines{"ab", "", "cd"}));

  // A word longer than the line is broken where it first exceeds the width.
  const std::string word = "Thiênhạđệnhấtvôđịch";
  // The width is exactly that of the first five characters, so the first line also shows that a
  // text as wide as the line still fits.
  const int width = f.getWidth("Thiên");
  const Lines lines = f.splitFontVector(word, width);
  EXPECT_EQ(joined(lines, ""), word);
  EXPECT_EQ(lines.front(), "Thiên");
  for (const auto& line : lines) EXPECT_LE(f.getWidth(line), width) << line;
}

TEST_F(Fonts, EveryCharacterOfTheGlyphOrderDrawsItsOwnGlyph) {
  useZoom(1);
  for (const auto* font : {&mFont::tahoma_7b_white, &mFont::tahoma_7_white, &mFont::tahoma_8b}) {
    mFont& f = **font;
    ASSERT_TRUE(f.imgFont);
    const auto sheet = f.imgFont->texture->pixels();
    const int sheetW = f.imgFont->w, sheetH = f.imgFont->h;
    std::set<std::string> seen;
    std::map<std::vector<uint32_t>, std::string> drawn;
    int index = -1;
    for (const auto& c : characters(mFont::str)) {
      // Counts before the skip below, so a repeated character or the space still uses up its place
      // and later characters keep the right rectangle.
      ++index;
      if (!seen.insert(c).second || c == " ") continue;  // the second '*' is never reached
      const auto& rect = f.fImages[static_cast<size_t>(index)];
      clear();
      f.drawString(g, c, 0, 0, mFont::LEFT);
      const auto block = renderer_->readPixels({0, 0, rect[2], rect[3]});
      ASSERT_EQ(block.size(), static_cast<size_t>(rect[2] * rect[3]));
      // The drawn block is the glyph's own rectangle of the sheet over black.
      const int sx = rect[1] + rect[3] > sheetH ? sheetW / 2 : rect[0];
      // The table treats the sheet as one column twice its height, with the lower part stored in
      // the right half. On a sheet 200 high, a glyph at y 210 is found at y 10, starting at half
      // the sheet's width.
      const int sy = rect[1] + rect[3] > sheetH ? rect[1] - sheetH : rect[1];
      int mismatches = 0;
      for (int y = 0; y < rect[3]; ++y) {
        for (int x = 0; x < rect[2]; ++x) {
          const uint32_t s = sheet[static_cast<size_t>((sy + y) * sheetW + sx + x)];
          const uint32_t d = block[static_cast<size_t>(y * rect[2] + x)];
          const uint32_t alpha = s >> 24;
          for (int shift : {16, 8, 0}) {
            // Over black, a channel becomes itself times alpha: 200 at alpha 128 gives 100. A
            // difference of up to 2 is allowed for rounding in the blend.
            const int want = static_cast<int>(((s >> shift) & 0xff) * alpha / 255);
            mismatches += std::abs(want - static_cast<int>((d >> shift) & 0xff)) > 2;
          }
        }
      }
      EXPECT_EQ(mismatches, 0) << "glyph " << c;
      // The drawn pixels are the key, so emplace() fails when an earlier character gave the same
      // block, and at then names that character.
      const auto [at, fresh] = drawn.emplace(block, c);
      EXPECT_TRUE(fresh) << c << " draws like " << at->second;
      const auto box = paintedBox();
      EXPECT_GE(box[2], 0) << c << " draws nothing";
      EXPECT_LT(box[2], rect[2]) << c << " draws beyond its glyph";
    }
  }
}

TEST_F(Fonts, AlignmentAndShadowAtZoomOne) {
  useZoom(1);
  mFont& f = *mFont::tahoma_7b_white;
  const std::string text = "Hà";
  f.drawString(g, text, 40, 10, mFont::CENTER);
  const auto centred = renderer_->readPixels({0, 0, kWidth, kHeight});
  clear();
  // Half the width is rounded down: a text 13 wide centred on 40 starts at 34.
  f.drawString(g, text, 40 - (f.getWidth(text) >> 1), 10, mFont::LEFT);
  EXPECT_EQ(renderer_->readPixels({0, 0, kWidth, kHeight}), centred);
  clear();
  f.drawString(g, text, 40 - f.getWidth(text), 10, mFont::LEFT);
  const auto left = renderer_->readPixels({0, 0, kWidth, kHeight});
  clear();
  f.drawString(g, text, 40, 10, mFont::RIGHT);
  EXPECT_EQ(renderer_->readPixels({0, 0, kWidth, kHeight}), left);

  clear();
  f.drawString(g, text, 10, 10, mFont::LEFT);
  const int plain = paintedCount();
  clear();
  f.drawString(g, text, 10, 10, mFont::LEFT, mFont::tahoma_7b_red);
  EXPECT_GT(paintedCount(), plain);
  f.drawString(g, "", 10, 30, mFont::LEFT);
}

TEST_F(Fonts, EnginePathPlacesTextAtZoomTwo) {
  useZoom(2);
  mFont& f = *mFont::tahoma_7b_white;
  f.drawString(g, "Hà", 10, 10, mFont::LEFT);
  auto box = paintedBox();
  // Drawn at (x - 1, y - yAdd + yAddFont) = (9, 10) logical, (18, 20) screen.
  EXPECT_GE(box[0], 18);
  EXPECT_LE(box[0], 22);
  EXPECT_GE(box[1], 20);
  clear();
  f.drawString(g, "Hà", 40, 10, mFont::RIGHT);
  box = paintedBox();
  // RIGHT has the same shift of one logical pixel to the left: (40 - 1) * 2 = 78 is the furthest
  // screen column allowed.
  EXPECT_LE(box[2], 78);
  EXPECT_GE(box[2], 72);
  clear();
  f.drawString(g, "Hà", 24, 10, mFont::CENTER);
  box = paintedBox();
  // The middle is expected at (24 - 1) * 2 = 46 on the screen, with some room for the blank edges
  // of the letters.
  EXPECT_NEAR((box[0] + box[2]) / 2.0, 46, 3);

  // A caption of two lines is drawn as two lines.
  clear();
  f.drawString(g, "Đổi\nTab 2", 24, 2, mFont::CENTER);
  box = paintedBox();
  // One line of text cannot paint higher than the line height, so a taller box shows that there is
  // a second line.
  EXPECT_GT(box[3] - box[1], f.myFont->lineHeight());

  // The numbered fonts from 25 draw an outline around the text.
  clear();
  mFont::bigNumber_red->drawString(g, "123", 10, 10, mFont::LEFT);
  EXPECT_GT(paintedCount(), 0);
}

TEST_F(Fonts, AZoomOneFontWithoutItsPictureFallsBackToTheEngineFont) {
  useZoom(1);
  mFont f(mFont::str, "/myfont/no-such-sheet.png", "/myfont/tahoma_7", 0);
  f.id = 18;
  EXPECT_FALSE(f.imgFont);
  EXPECT_EQ(f.getWidth("ab"), mFont::tahoma_7->getWidth("ab"));  // the glyph table still measures
  f.drawString(g, "ab", 10, 10, mFont::LEFT);
  EXPECT_GT(paintedCount(), 0);

  // The reverse case: the picture is there but the table is not, which leaves no glyph rectangles.
  mFont broken(mFont::str, "/myfont/tahoma_7_white.png", "/myfont/no-such-table", 0);
  EXPECT_TRUE(broken.fImages.empty());
}

}  // namespace
}  // namespace drawing
