/*
 * Loads, measures, wraps and draws the client's text along two paths. init fills the static named
 * fonts: at zoom level 1 they copy glyph rectangles out of a picture, at other levels they use
 * platform fonts cached by file and zoom. Engine drawing runs from drawString or drawStringBorder
 * through setTypePaint, which picks colours and outlines, to paintOnce, which fills the shared
 * gUIStyle and calls mGraphics. A bitmap font whose picture or table did not load is drawn along
 * the engine path too. The zoom level has to be set before init, because the fonts are made for
 * it.
 */
#include "client/ui/mFont.h"

#include <algorithm>
#include <map>
#include <optional>

#include "client/core/GameCanvas.h"
#include "client/ui/Image.h"
#include "client/ui/mGraphics.h"
#include "platform/Font.h"
#include "platform/Resources.h"
#include "platform/Utf8.h"

namespace CLIENT_NS {
namespace {

std::u32string decodeUtf8(std::string_view s) { return platform::utf8::decode(s); }
std::string encodeUtf8(std::u32string_view s) { return platform::utf8::encode(s); }

// Engine font files and their point size per zoom level.
struct EngineFontFile {
  const char* name;
  int pointsPerZoom;
};
constexpr EngineFontFile kBarmeneb{"barmeneb", 10};
constexpr EngineFontFile kChelthm{"chelthm", 10};
constexpr EngineFontFile kStaccato{"staccato", 12};

std::map<std::string, std::shared_ptr<platform::Font>> engineFonts;

// "FontSys/x{zoom}/{name}" from the resource store, made once per zoom level.
std::shared_ptr<platform::Font> engineFont(const EngineFontFile& file, int zoom) {
  const std::string path = "FontSys/x" + std::to_string(zoom) + "/" + file.name;
  if (auto it = engineFonts.find(path); it != engineFonts.end()) return it->second;
  std::shared_ptr<platform::Font> font;
  // The first candidate that yields a font wins; bytes that cannot be read as a font lead on to
  // the next suffix.
  for (const char* suffix : {"", ".ttf", ".otf"}) {
    if (auto bytes = platform::Resources::readBytes(path + suffix)) {
      // The point size grows with the zoom so that text keeps its logical size: barmeneb at zoom 3
      // is made at 30 points. std::max keeps the size above zero.
      font = platform::Font::fromBytes(std::move(*bytes), file.pointsPerZoom * std::max(zoom, 1));
      if (font) break;
    }
  }
  // A failed load is stored as null as well. loadEngineFont asks again whenever myFont is null,
  // and this entry spares it from reading the resources each time.
  engineFonts[path] = font;
  return font;
}

// Follows the numbers init hands out: 1 to 9 and 19 are the 7b and 8b fonts, 25 and up the big
// numbers, and the rest, 0 included, share one file. A new number needs a matching case here, in
// yAddOf and in colorOf.
const EngineFontFile& engineFileOf(int number) {
  if ((number >= 1 && number <= 9) || number == 19) return kBarmeneb;
  if (number >= 25) return kStaccato;
  return kChelthm;
}

// The upward shift that setTypePaint subtracts from y. The glyph path of drawString does not use
// it.
int yAddOf(int number) {
  if ((number >= 1 && number <= 9) || number == 19) return 1;
  if (number >= 10 && number <= 18) return 2;
  return 0;
}

// Engine colours of the numbers 25 to 31.
const std::array<EngineColor, 7> kBigNumberColors{{{1, 0, 0, 1},
                                                   {1, 0.92156863f, 0.015686275f, 1},
                                                   {0, 1, 0, 1},
                                                   {1, 1, 1, 1},
                                                   {0, 0.61328125f, 0.828125f, 1},
                                                   {1, 0, 0, 1},
                                                   {0, 0, 0, 1}}};

// Outline colours of the numbers 25 to 30; 31 has none.
const std::array<EngineColor, 6> CACHED_OUTLINE_COLORS{{{0.359375f, 0, 0, 1},
                                                        {0.42578125f, 0.390625f, 0.00390625f, 1},
                                                        {0, 0.1171875f, 0, 1},
                                                        {0, 0, 0, 1},
                                                        {0, 0.140625f, 0.1875f, 1},
                                                        {0.359375f, 0, 0, 1}}};

// Keeps the index inside both tables: 26 reads entry 1 of the big colours, 32 and above give
// opaque black, and negative numbers use entry 0 of colorJava.
EngineColor colorOf(int number) {
  if (number >= 25) {
    const auto i = static_cast<size_t>(number - 25);
    return i < kBigNumberColors.size() ? kBigNumberColors[i] : EngineColor{0, 0, 0, 1};
  }
  if (number < 0) number = 0;
  return EngineColor::fromRgb256(mFont::colorJava[static_cast<size_t>(number)]);
}

std::optional<EngineColor> outlineOf(int number) {
  // i stays signed so that numbers below 25 turn negative and get no outline. Number 31 gives 6,
  // the table's size, and gets none either.
  const int i = number - 25;
  if (i < 0 || static_cast<size_t>(i) >= CACHED_OUTLINE_COLORS.size()) return std::nullopt;
  return CACHED_OUTLINE_COLORS[static_cast<size_t>(i)];
}

// Reads the glyph table: a signed 16-bit count, then x, y, width, height per
// glyph (big-endian). Stops where the data ends.
void readGlyphTable(const std::vector<uint8_t>& data, std::vector<std::vector<int>>& table, int& height) {
  size_t pos = 0;
  const auto readShort = [&](int& out) {
    if (pos + 2 > data.size()) return false;
    // The cast to int16_t restores the sign: bytes FF FE become -2, not 65534.
    out = static_cast<int16_t>(static_cast<uint16_t>(data[pos] << 8 | data[pos + 1]));
    pos += 2;
    return true;
  };
  int n = 0;
  if (!readShort(n) || n < 0) return;
  // The table gets its full length at once, with empty rectangles. If the data ends early, the
  // unread ones stay empty, which glyph checks for.
  table.assign(static_cast<size_t>(n), {});
  for (auto& rect : table) {
    std::vector<int> values(4);
    for (int& v : values) {
      if (!readShort(v)) return;
    }
    // Only a rectangle with four values read is stored, so an entry is either empty or complete.
    // The font's height ends up as that of the last complete one.
    rect = std::move(values);
    height = rect[3];
  }
}

}  // namespace

// The order has to match the glyph data files: inserting a character shifts the glyph of each one
// after it. The blank comes first because glyphNumber falls back to position 0.
const std::string mFont::str =
    " 0123456789+-*='_?.,<>/[]{}!@#$%^&*():aáàảãạâấầẩẫậăắằẳẵặbcdđeéèẻẽẹêếềểễệfghiíìỉĩịjklmnoóòỏõọôốồổỗộơớờởỡợpqrstuúùủ"
    "ũụưứừửữựvxyýỳỷỹỵzwAÁÀẢÃẠĂẰẮẲẴẶÂẤẦẨẪẬBCDĐEÉÈẺẼẸÊẾỀỂỄỆFGHIÍÌỈĨỊJKLMNOÓÒỎÕỌÔỐỒỔỖỘƠỚỜỞỠỢPQRSTUÚÙỦŨỤƯỨỪỬỮỰVXYÝỲỶỸỴZW";
const std::string mFont::strNumber = " 0123456789+-";

const std::array<int, 31> mFont::colorJava{
    0x000000, 0xFF0000, 0x0A4FC2, 0xFFFFFF, 0xFFAA00, 0x532905, 0x005325, 0x00CC00, 0x70B474, 0xFFEACC, 0x000000,
    0x00FFFF, 0x005325, 0xFFFF00, 0x555555, 0xFF7777, 0x0080FF, 0x84C729, 0xEFEBEF, 0x7A1125, 0xFFDF2F, 0xE44A55,
    0x3EF0E3, 0x474747, 0xF59C38, 0xFF0000, 0xFFAA00, 0x00CC00, 0xFFFFFF, 0x0A4FC2, 0xF59C38};

mFont::mFont(std::string glyphOrder, std::string picture, std::string pathData, int glyphSpace)
    : space(glyphSpace), strFont(std::move(glyphOrder)), pathImage(std::move(picture)) {
  const std::u32string order = decodeUtf8(strFont);
  // emplace keeps the first position should a character occur twice.
  for (size_t i = 0; i < order.size(); ++i) glyphNumbers_.emplace(order[i], static_cast<int>(i));
  if (mGraphics::zoomLevel == 1) imgFont = GameCanvas::loadImage(pathImage);
  if (const auto data = platform::Resources::readBytes("res" + pathData)) readGlyphTable(*data, fImages, height);
}

mFont::mFont(int number) : id(static_cast<int8_t>(number)), yAdd(yAddOf(number)) {
  myFont = engineFont(engineFileOf(number), mGraphics::zoomLevel);
  color1 = color2 = colorOf(number);
  wO = myFont ? myFont->textWidth("o") / mGraphics::zoomLevel : 0;
}

std::shared_ptr<mFont> mFont::markupFont(int color, bool withYellow) {
  std::shared_ptr<mFont> f;
  switch (color) {
    case 0: f = tahoma_7b_dark; break;
    case 1: f = tahoma_7b_green; break;
    case 2: f = tahoma_7b_blue; break;
    case 3: f = tahoma_7_red; break;
    case 4: f = tahoma_7_green; break;
    case 5: f = tahoma_7_blue; break;
    case 7: f = tahoma_7b_red; break;
    case 8: f = withYellow ? tahoma_7b_yellow : tahoma_7; break;
    default: f = tahoma_7; break;
  }
  // An unmade font falls back to the plain one, which is itself null until init has run, so the
  // result can still be null.
  return f ? f : tahoma_7;
}

void mFont::init() {
  const int z = mGraphics::zoomLevel;
  // paintOnce adds this to y, which lowers engine text by one pixel at zoom levels other than 1.
  yAddFont = z == 1 ? 0 : 1;
  if (z == 1) {
    const auto bitmap = [](const char* picture, const char* data, int number, int glyphSpace = 0) {
      const bool numbers = std::string_view(data) == "number";
      auto f = std::make_shared<mFont>(numbers ? strNumber : str, std::string("/myfont/") + picture + ".png",
                                       std::string("/myfont/") + data, glyphSpace);
      // The bitmap constructor leaves id at 0. The number is set here because the engine path
      // picks the font file and colour by id when the glyphs cannot be used.
      f->id = static_cast<int8_t>(number);
      f->yAdd = yAddOf(number);
      f->color1 = f->color2 = colorOf(number);
      return f;
    };
    gI = nullptr;
    tahoma_7b_red = bitmap("tahoma_7b_red", "tahoma_7b", 1);
    tahoma_7b_blue = bitmap("tahoma_7b_blue", "tahoma_7b", 2);
    tahoma_7b_white = bitmap("tahoma_7b_white", "tahoma_7b", 3);
    tahoma_7b_yellow = bitmap("tahoma_7b_yellow", "tahoma_7b", 4);
    tahoma_7b_yellowSmall = bitmap("tahoma_7b_yellow", "tahoma_7b", 4);
    tahoma_7b_dark = bitmap("tahoma_7b_brown", "tahoma_7b", 5);
    tahoma_7b_green2 = bitmap("tahoma_7b_green2", "tahoma_7b", 6);
    tahoma_7b_green = bitmap("tahoma_7b_green", "tahoma_7b", 7);
    tahoma_7b_focus = bitmap("tahoma_7b_focus", "tahoma_7b", 8);
    tahoma_7b_unfocus = bitmap("tahoma_7b_unfocus", "tahoma_7b", 9);
    tahoma_7 = bitmap("tahoma_7", "tahoma_7", 10);
    tahoma_7_blue1 = bitmap("tahoma_7_blue1", "tahoma_7", 11);
    tahoma_7_green2 = bitmap("tahoma_7_green2", "tahoma_7", 12);
    tahoma_7_yellow = bitmap("tahoma_7_yellow", "tahoma_7", 13);
    tahoma_7_grey = bitmap("tahoma_7_grey", "tahoma_7", 14);
    tahoma_7_red = bitmap("tahoma_7_red", "tahoma_7", 15);
    tahoma_7_blue = bitmap("tahoma_7_blue", "tahoma_7", 16);
    tahoma_7_green = bitmap("tahoma_7_green", "tahoma_7", 17);
    tahoma_7_white = bitmap("tahoma_7_white", "tahoma_7", 18);
    // A glyph space of -1 sets the glyphs closer: one 6 pixels wide moves the pen by 5.
    tahoma_8b = bitmap("tahoma_8b", "tahoma_8b", 19, -1);
    number_yellow = bitmap("number_yellow", "number", 20);
    number_red = bitmap("number_red", "number", 21);
    number_green = bitmap("number_green", "number", 22);
    number_gray = bitmap("number_gray", "number", 23);
    number_orange = bitmap("number_orange", "number", 24);
    // At zoom level 1 the big numbers are the same objects as smaller fonts, so changing a field
    // of one changes both. bigNumber_black stays null here, and so does gI; drawIfAny accepts such
    // a font.
    bigNumber_red = number_red;
    bigNumber_yellow = number_yellow;
    bigNumber_green = number_green;
    bigNumber_While = tahoma_7b_white;
    bigNumber_blue = tahoma_7_blue1;
    bigNumber_orange = number_orange;
    bigNumber_black = nullptr;
  } else {
    const auto engine = [](int number) { return std::make_shared<mFont>(number); };
    gI = engine(0);
    tahoma_7b_red = engine(1);
    tahoma_7b_blue = engine(2);
    tahoma_7b_white = engine(3);
    tahoma_7b_yellow = engine(4);
    tahoma_7b_yellowSmall = engine(4);
    tahoma_7b_dark = engine(5);
    tahoma_7b_green2 = engine(6);
    tahoma_7b_green = engine(7);
    tahoma_7b_focus = engine(8);
    tahoma_7b_unfocus = engine(9);
    tahoma_7 = engine(10);
    tahoma_7_blue1 = engine(11);
    tahoma_7_green2 = engine(12);
    tahoma_7_yellow = engine(13);
    tahoma_7_grey = engine(14);
    tahoma_7_red = engine(15);
    tahoma_7_blue = engine(16);
    tahoma_7_green = engine(17);
    tahoma_7_white = engine(18);
    tahoma_8b = engine(19);
    number_yellow = engine(20);
    number_red = engine(21);
    number_green = engine(22);
    number_gray = engine(23);
    number_orange = engine(24);
    bigNumber_red = engine(25);
    bigNumber_yellow = engine(26);
    bigNumber_green = engine(27);
    bigNumber_While = engine(28);
    bigNumber_blue = engine(29);
    bigNumber_orange = engine(30);
    bigNumber_black = engine(31);
  }
  // These names share the objects made above, so they are assigned after both branches; set
  // earlier, they would keep the fonts of a previous init. Only nameFontRed depends on the zoom
  // level.
  tahoma_7_blue1Small = tahoma_7_blue1;
  nameFontRed = z == 1 ? tahoma_7_red : tahoma_7b_red;
  nameFontYellow = tahoma_7_yellow;
  tahoma_7b_yellowSmall2 = tahoma_7_yellow;
  nameFontGreen = tahoma_7_green;
  tahoma_7_greySmall = tahoma_7_grey;
  tahoma_7b_green2Small = tahoma_7b_green2;
  tahoma_7_whiteSmall = tahoma_7_white;
  tahoma_7b_greenSmall = tahoma_7b_green;
}

bool mFont::isBitmap() const {
  return mGraphics::zoomLevel == 1 && !strFont.empty() && !fImages.empty() && imgFont && imgFont->texture;
}

int mFont::glyphNumber(char32_t c) const {
  const auto it = glyphNumbers_.find(c);
  // A character outside the glyph order takes glyph 0, the blank in both orders, so it shows as a
  // gap.
  return it == glyphNumbers_.end() ? 0 : it->second;
}

const std::vector<int>* mFont::glyph(char32_t c) const {
  const auto n = static_cast<size_t>(glyphNumber(c));
  // Null when the table is shorter than the glyph order or the rectangle was never read. Drawing
  // and measuring both skip such a character without moving on.
  if (n >= fImages.size() || fImages[n].size() < 4) return nullptr;
  return &fImages[n];
}

// Needs imgFont, which the callers make sure of through isBitmap. In a picture 100 wide and 200
// high, a glyph at y 230 with height 10 ends at 240, past the bottom, so it is read at x 50, y 30;
// its own x is dropped.
std::array<int, 4> mFont::glyphSource(const std::vector<int>& rect) const {
  int gx = rect[0], gy = rect[1];
  if (gy + rect[3] > imgFont->h) {
    gx = imgFont->w / 2;
    gy -= imgFont->h;
  }
  return {gx, gy, rect[2], rect[3]};
}

void mFont::loadEngineFont() {
  // Bitmap fonts reach this without an engine font, and get one the first time they need it.
  if (!myFont) myFont = engineFont(engineFileOf(id), mGraphics::zoomLevel);
}

void mFont::drawIfAny(mGraphics& g, const std::shared_ptr<mFont>& font, std::string_view st, int x, int y, int align) {
  if (font && !st.empty()) font->drawString(g, st, x, y, align);
}

void mFont::drawString(mGraphics& g, std::string_view st, int x, int y, int align) {
  if (st.empty()) return;
  if (drawnTextProbe) drawnTextProbe({this, st, x, y, align});
  if (!isBitmap()) {
    setTypePaint(g, st, x, y, align, 0);
    return;
  }
  // Glyphs are placed from the left, so the other alignments first move x to the left edge. A
  // centred text 41 wide moves by 20.
  if (align == RIGHT) x -= getWidth(st);
  if (align == CENTER) x -= getWidth(st) >> 1;
  for (const char32_t c : decodeUtf8(st)) {
    const auto* rect = glyph(c);
    if (!rect) continue;
    const auto s = glyphSource(*rect);
    g.drawRegion(imgFont.get(), s[0], s[1], s[2], s[3], mGraphics::TRANS_NONE, x, y, mGraphics::LEFT | mGraphics::TOP);
    x += s[2] + space;
  }
}

void mFont::drawString(mGraphics& g, std::string_view st, int x, int y, int align,
                       const std::shared_ptr<mFont>& font2) {
  if (st.empty()) return;
  if (drawnTextProbe) drawnTextProbe({this, st, x, y, align});
  if (!isBitmap()) {
    // The shadow goes first, one pixel lower, so that the text covers it. Without font2 the number
    // is 0, which setTypePaint takes as this font's own colour.
    setTypePaint(g, st, x, y + 1, align, font2 ? font2->id : 0);
    setTypePaint(g, st, x, y, align, 0);
    return;
  }
  if (align == RIGHT) x -= getWidth(st);
  if (align == CENTER) x -= getWidth(st) >> 1;
  // The shadow cuts this font's rectangles out of font2's picture, so the two pictures need the
  // same glyph layout. Low graphics mode leaves it out.
  const bool shadow = font2 && !GameCanvas::lowGraphic && font2->imgFont && font2->imgFont->texture;
  for (const char32_t c : decodeUtf8(st)) {
    const auto* rect = glyph(c);
    if (!rect) continue;
    const auto s = glyphSource(*rect);
    const int anchor = mGraphics::LEFT | mGraphics::TOP;
    if (shadow) {
      g.drawRegion(font2->imgFont.get(), s[0], s[1], s[2], s[3], mGraphics::TRANS_NONE, x + 1, y, anchor);
      g.drawRegion(font2->imgFont.get(), s[0], s[1], s[2], s[3], mGraphics::TRANS_NONE, x, y + 1, anchor);
    }
    g.drawRegion(imgFont.get(), s[0], s[1], s[2], s[3], mGraphics::TRANS_NONE, x, y, anchor);
    x += s[2] + space;
  }
}

void mFont::drawStringBorder(mGraphics& g, std::string_view st, int x, int y, int align) {
  // Hands over before the probe is told, because drawString reports the text itself and it would
  // otherwise be reported twice.
  if (mGraphics::zoomLevel == 1) {
    drawString(g, st, x, y, align);
    return;
  }
  if (st.empty()) return;
  if (drawnTextProbe) drawnTextProbe({this, st, x, y, align});
  setTypePaint(g, st, x, y, align, 0);
}

void mFont::drawStringBorder(mGraphics& g, std::string_view st, int x, int y, int align,
                             const std::shared_ptr<mFont>& font2) {
  if (mGraphics::zoomLevel == 1) {
    drawString(g, st, x, y, align, font2);
    return;
  }
  if (st.empty()) return;
  if (drawnTextProbe) drawnTextProbe({this, st, x, y, align});
  // The eight neighbours in the outline font's colour, then the text in its
  // own on top: the outline rings the glyphs instead of thickening them.
  const int outline = font2 ? font2->id : 0;
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      if (dx != 0 || dy != 0) setTypePaint(g, st, x + dx, y + dy, align, outline);
    }
  }
  setTypePaint(g, st, x, y, align, 0);
}

// colorNumber counts only for fonts below 25; the big numbers keep their own colour and bring
// their own outline. The colours are written to the font before each paintOnce, which reads
// color1.
void mFont::setTypePaint(mGraphics& g, std::string_view st, int x, int y, int align, int colorNumber) {
  loadEngineFont();
  if (id < 25) {
    // Numbers 1 to 30 replace the font's colour; 0, negatives and anything from 31 up leave it as
    // its id says.
    const int number = colorNumber >= 1 && static_cast<size_t>(colorNumber) < colorJava.size() ? colorNumber : id;
    color1 = color2 = colorOf(number);
    paintOnce(g, st, x - 1, y - yAdd, align);
    return;
  }
  if (const auto outline = outlineOf(id)) {
    color1 = color2 = *outline;
    // The offsets are the eight neighbours of (-1, 0), not of (0, 0), because the text itself is
    // painted at x - 1. yAdd is 0 for these fonts, so the ring stays centred on it. Changing one
    // position means changing the other.
    static constexpr std::array<std::array<int, 2>, 8> kAround{
        {{0, 0}, {-2, 0}, {-1, -1}, {-1, 1}, {0, 1}, {0, -1}, {-2, -1}, {-2, 1}}};
    for (const auto& d : kAround) paintOnce(g, st, x + d[0], y + d[1], align);
  }
  // Sets the text colour again after the outline and paints last, so the text lies on top.
  color1 = color2 = colorOf(id);
  paintOnce(g, st, x - 1, y - yAdd, align);
}

void mFont::paintOnce(mGraphics& g, std::string_view st, int x, int y, int align) {
  y += yAddFont;
  // gUIStyle is shared by all fonts, so font, colour and alignment are set anew on each call; a
  // value left out would carry over from the previous text.
  gUIStyle.font = myFont;
  gUIStyle.textColor = color1;
  if (align == LEFT) {
    gUIStyle.alignment = TextStyle::Alignment::UpperLeft;
  } else if (align == RIGHT) {
    gUIStyle.alignment = TextStyle::Alignment::UpperRight;
    // Moves the start left by the canvas width, or by half of it when centring. With a width of
    // 320 and x at 200 this gives -120 or 40, so the right edge or the middle of a label as wide
    // as the canvas falls on 200.
    x -= GameCanvas::w;
  } else {
    gUIStyle.alignment = TextStyle::Alignment::UpperCenter;
    x -= GameCanvas::w / 2;
  }
  g.drawString(st, x, y, gUIStyle);
}

int mFont::getWidth(std::string_view st) {
  if (st.empty()) return 0;
  if (mGraphics::zoomLevel == 1 && !strFont.empty() && !fImages.empty()) {
    int width = 0;
    for (const char32_t c : decodeUtf8(st)) {
      // space is added after the last glyph too, just as drawing moves x: widths 5, 6 and 5 with
      // space -1 measure 13.
      if (const auto* rect = glyph(c)) width += (*rect)[2] + space;
    }
    return width;
  }
  loadEngineFont();
  if (!myFont) return wO * static_cast<int>(decodeUtf8(st).size());
  // The engine font measures in zoomed pixels while callers work in logical ones. The division
  // rounds down: 25 at zoom 2 is 12.
  return myFont->textWidth(st) / mGraphics::zoomLevel;
}

int mFont::getHeight() {
  if (mGraphics::zoomLevel == 1 && height > 0) return height;
  if (height <= 0) {
    loadEngineFont();
    // Kept in zoomed pixels and divided on return: a line height of 24 at zoom 2 is stored as 26
    // and returned as 13. The 20 used when no font loads is kept as well.
    height = myFont ? myFont->lineHeight() + 2 : 20;
  }
  return height / mGraphics::zoomLevel;
}

// Grows the current line one character at a time and measures it whole each time, so the cost
// rises quickly with the line's length. Works on code points, so a break never splits a UTF-8
// sequence.
std::vector<std::string> mFont::splitFontVector(std::string_view src, int lineWidth) {
  std::vector<std::string> lines;
  const std::u32string text = decodeUtf8(src);
  size_t start = 0;  // first character of the current line
  for (size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    if (c == 10 || c == 8) {
      // The break character itself is dropped, and two in a row give an empty line.
      lines.push_back(encodeUtf8(std::u32string_view(text).substr(start, i - start)));
      start = i + 1;
      continue;
    }
    const std::u32string_view line = std::u32string_view(text).substr(start, i + 1 - start);
    if (getWidth(encodeUtf8(line)) <= lineWidth) continue;
    const size_t blank = line.rfind(U' ');
    if (blank != std::u32string_view::npos) {
      // The blank is dropped and scanning resumes right after it. If "ab cd" gets too wide at the
      // d, "ab" is stored, start becomes 3 and i becomes 2, so the loop goes on with the c.
      lines.push_back(encodeUtf8(line.substr(0, blank)));
      start += blank + 1;
      i = start - 1;
    } else if (line.size() > 1) {
      // Without a blank the word breaks before the current character. Stepping i back makes the
      // loop measure that character again as the first of the new line.
      lines.push_back(encodeUtf8(line.substr(0, line.size() - 1)));
      start = i;
      --i;
    } else {
      // Start has to move past a single character that is too wide; trying it again would loop
      // forever.
      lines.push_back(encodeUtf8(line));
      start = i + 1;
    }
  }
  const std::u32string_view rest = std::u32string_view(text).substr(std::min(start, text.size()));
  // A rest of nothing but white space is dropped, so an empty source gives no lines and a final
  // line feed adds none.
  if (rest.find_first_not_of(U" \t\r\n") != std::u32string_view::npos) lines.push_back(encodeUtf8(rest));
  return lines;
}

std::vector<std::string> mFont::splitFontArray(std::string_view src, int lineWidth) {
  return splitFontVector(src, lineWidth);
}

}  // namespace CLIENT_NS
