// Generates the stand-in art the client loads by name when the game's own
// pictures and fonts are absent: bitmap glyph sheets and glyph tables for zoom
// level 1 drawn from a free system font, the engine font files of every zoom
// folder, plain placeholder pictures of the interface images in the x1 and x2
// folders, a tile set of plain squares with a test map in the map-file format
// of docs/data-formats.md, and the world's stand-ins (WorldArt.cpp).
//
//   standin_art_gen <output res folder> <folder of the DejaVu fonts>
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/standin_art/EffectIcons.h"
#include "tools/standin_art/TownMaps.h"
#include "tools/standin_art/WorldArt.h"

namespace fs = std::filesystem;

namespace {

// Glyph orders: the text fonts and the number fonts.
const char* const kTextGlyphs =
    " 0123456789+-*='_?.,<>/[]{}!@#$%^&*():aáàảãạâấầẩẫậăắằẳẵặbcdđeéèẻẽẹêếềểễệfghiíìỉĩịjklmnoóòỏõọôốồổỗộơớờởỡợpqrstuúùủ"
    "ũụưứừửữựvxyýỳỷỹỵzwAÁÀẢÃẠĂẰẮẲẴẶÂẤẦẨẪẬBCDĐEÉÈẺẼẸÊẾỀỂỄỆFGHIÍÌỈĨỊJKLMNOÓÒỎÕỌÔỐỒỔỖỘƠỚỜỞỠỢPQRSTUÚÙỦŨỤƯỨỪỬỮỰVXYÝỲỶỸỴZW";
const char* const kNumberGlyphs = " 0123456789+-";

// The characters of a UTF-8 text, each as its own UTF-8 string.
std::vector<std::string> characters(const std::string& s) {
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
    out.push_back(s.substr(i, len));
    i += len;
  }
  return out;
}

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

struct Surface {
  SDL_Surface* s = nullptr;
  Surface(int w, int h) {
    s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) fail("surface");
    SDL_FillRect(s, nullptr, 0);
  }
  ~Surface() { SDL_FreeSurface(s); }
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  void fill(int x, int y, int w, int h, uint32_t argb) {
    SDL_Rect r{x, y, w, h};
    SDL_FillRect(s, &r, argb);
  }
  void frame(int x, int y, int w, int h, int t, uint32_t argb) {
    fill(x, y, w, t, argb);
    fill(x, y + h - t, w, t, argb);
    fill(x, y, t, h, argb);
    fill(x + w - t, y, t, h, argb);
  }
  void disc(float cx, float cy, float radius, uint32_t argb) {
    for (int y = 0; y < s->h; ++y) {
      for (int x = 0; x < s->w; ++x) {
        const float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
        if (dx * dx + dy * dy <= radius * radius) fill(x, y, 1, 1, argb);
      }
    }
  }
  void line(float x1, float y1, float x2, float y2, int t, uint32_t argb) {
    const int steps = static_cast<int>(std::max(std::abs(x2 - x1), std::abs(y2 - y1))) * 2 + 1;
    for (int i = 0; i <= steps; ++i) {
      const float k = static_cast<float>(i) / static_cast<float>(steps);
      fill(static_cast<int>(x1 + (x2 - x1) * k), static_cast<int>(y1 + (y2 - y1) * k), t, t, argb);
    }
  }
  void text(TTF_Font* font, const std::string& utf8, uint32_t argb) {
    const SDL_Color c{static_cast<Uint8>(argb >> 16), static_cast<Uint8>(argb >> 8), static_cast<Uint8>(argb),
                      static_cast<Uint8>(argb >> 24)};
    SDL_Surface* t = TTF_RenderUTF8_Blended(font, utf8.c_str(), c);
    if (!t) fail("text");
    SDL_SetSurfaceBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_Rect at{(s->w - t->w) / 2, (s->h - t->h) / 2, t->w, t->h};
    SDL_BlitSurface(t, nullptr, s, &at);
    SDL_FreeSurface(t);
  }
  void save(const fs::path& file) const {
    fs::create_directories(file.parent_path());
    if (IMG_SavePNG(s, file.string().c_str()) != 0) fail("saving " + file.string());
  }
};

struct FontFile {
  TTF_Font* font;
  explicit FontFile(const fs::path& file, int size) {
    font = TTF_OpenFont(file.string().c_str(), size);
    if (!font) fail("opening " + file.string());
  }
  ~FontFile() { TTF_CloseFont(font); }
  FontFile(const FontFile&) = delete;
  FontFile& operator=(const FontFile&) = delete;
};

// ---------------------------------------------------------------- glyph fonts

struct GlyphFamily {
  const char* data;   // glyph table name under res/myfont
  const char* font;   // DejaVu file
  int size;           // pixel size
  const char* order;  // glyph order
};

struct GlyphPicture {
  const char* name;
  const GlyphFamily* family;
  uint32_t rgb;
};

const GlyphFamily kTahoma7b{"tahoma_7b", "DejaVuSans-Bold.ttf", 9, kTextGlyphs};
const GlyphFamily kTahoma7{"tahoma_7", "DejaVuSans.ttf", 9, kTextGlyphs};
const GlyphFamily kTahoma8b{"tahoma_8b", "DejaVuSans-Bold.ttf", 10, kTextGlyphs};
const GlyphFamily kNumber{"number", "DejaVuSans-Bold.ttf", 9, kNumberGlyphs};

const GlyphPicture kGlyphPictures[] = {
    {"tahoma_7b_red", &kTahoma7b, 0xFF0000},     {"tahoma_7b_blue", &kTahoma7b, 0x0A4FC2},
    {"tahoma_7b_white", &kTahoma7b, 0xFFFFFF},   {"tahoma_7b_yellow", &kTahoma7b, 0xFFAA00},
    {"tahoma_7b_brown", &kTahoma7b, 0x532905},   {"tahoma_7b_green2", &kTahoma7b, 0x005325},
    {"tahoma_7b_green", &kTahoma7b, 0x00CC00},   {"tahoma_7b_focus", &kTahoma7b, 0x70B474},
    {"tahoma_7b_unfocus", &kTahoma7b, 0xFFEACC}, {"tahoma_7", &kTahoma7, 0x000000},
    {"tahoma_7_blue1", &kTahoma7, 0x00FFFF},     {"tahoma_7_green2", &kTahoma7, 0x005325},
    {"tahoma_7_yellow", &kTahoma7, 0xFFFF00},    {"tahoma_7_grey", &kTahoma7, 0x555555},
    {"tahoma_7_red", &kTahoma7, 0xFF7777},       {"tahoma_7_blue", &kTahoma7, 0x0080FF},
    {"tahoma_7_green", &kTahoma7, 0x84C729},     {"tahoma_7_white", &kTahoma7, 0xEFEBEF},
    {"tahoma_8b", &kTahoma8b, 0x7A1125},         {"number_yellow", &kNumber, 0xFFDF2F},
    {"number_red", &kNumber, 0xE44A55},          {"number_green", &kNumber, 0x3EF0E3},
    {"number_gray", &kNumber, 0x474747},         {"number_orange", &kNumber, 0xF59C38},
};

struct GlyphLayout {
  std::vector<SDL_Rect> rects;  // x, y, w, h per glyph, as the table stores them
  int width = 0, height = 0;    // picture size
};

// Glyphs stacked in rows of one line each; the second half continues below
// the picture's bottom and is stored in its right half.
GlyphLayout layOut(TTF_Font* font, const std::vector<std::string>& glyphs) {
  GlyphLayout layout;
  const int line = TTF_FontHeight(font);
  int column = 1;
  std::vector<int> widths;
  for (const auto& g : glyphs) {
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, g.c_str(), &w, &h) != 0) fail("measuring a glyph");
    widths.push_back(std::max(w, 1));
    column = std::max(column, w);
  }
  const int rows = static_cast<int>((glyphs.size() + 1) / 2);
  layout.width = 2 * column;
  layout.height = rows * line;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    const int x = static_cast<int>(i) < rows ? 0 : column;
    layout.rects.push_back({x, static_cast<int>(i) * line, widths[i], line});
  }
  return layout;
}

void writeGlyphTable(const fs::path& file, const GlyphLayout& layout) {
  std::vector<uint8_t> out;
  const auto put = [&out](int v) {
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
    out.push_back(static_cast<uint8_t>(v & 0xFF));
  };
  put(static_cast<int>(layout.rects.size()));
  for (const auto& r : layout.rects) {
    put(r.x);
    put(r.y);
    put(r.w);
    put(r.h);
  }
  fs::create_directories(file.parent_path());
  std::ofstream f(file, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  if (!f) throw std::runtime_error("cannot write " + file.string());
}

void drawGlyphSheet(TTF_Font* font, const std::vector<std::string>& glyphs, const GlyphLayout& layout, uint32_t rgb,
                    const fs::path& file) {
  Surface sheet(layout.width, layout.height);
  const SDL_Color colour{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb), 255};
  for (size_t i = 0; i < glyphs.size(); ++i) {
    if (glyphs[i] == " ") continue;
    SDL_Surface* g = TTF_RenderUTF8_Blended(font, glyphs[i].c_str(), colour);
    if (!g) fail("rendering a glyph");
    SDL_SetSurfaceBlendMode(g, SDL_BLENDMODE_NONE);
    const SDL_Rect& r = layout.rects[i];
    const int y = r.y < layout.height ? r.y : r.y - layout.height;
    SDL_Rect src{0, 0, std::min(g->w, r.w), std::min(g->h, r.h)};
    SDL_Rect dst{r.x, y, src.w, src.h};
    SDL_BlitSurface(g, &src, sheet.s, &dst);
    SDL_FreeSurface(g);
  }
  sheet.save(file);
}

void makeGlyphFonts(const fs::path& res, const fs::path& fonts) {
  for (const GlyphFamily* family : {&kTahoma7b, &kTahoma7, &kTahoma8b, &kNumber}) {
    FontFile font(fonts / family->font, family->size);
    const auto glyphs = characters(family->order);
    const auto layout = layOut(font.font, glyphs);
    writeGlyphTable(res / "res" / "myfont" / family->data, layout);
    for (const auto& picture : kGlyphPictures) {
      if (picture.family != family) continue;
      drawGlyphSheet(font.font, glyphs, layout, picture.rgb,
                     res / "res" / "x1" / "myfont" / (std::string(picture.name) + ".png"));
    }
  }
}

// --------------------------------------------------------------- engine fonts

void copyEngineFonts(const fs::path& res, const fs::path& fonts) {
  const std::pair<const char*, const char*> files[] = {
      {"barmeneb", "DejaVuSans-Bold.ttf"}, {"chelthm", "DejaVuSans.ttf"}, {"staccato", "DejaVuSerif-Bold.ttf"}};
  for (int zoom = 1; zoom <= 5; ++zoom) {
    const fs::path folder = res / "FontSys" / ("x" + std::to_string(zoom));
    fs::create_directories(folder);
    for (const auto& [name, file] : files) {
      fs::copy_file(fonts / file, folder / (std::string(name) + ".ttf"), fs::copy_options::overwrite_existing);
    }
  }
}

// ----------------------------------------------------------- interface images

constexpr uint32_t kBrown = 0xFF5A3212, kTan = 0xFFDAC9B4, kOrange = 0xFFCE5E0C, kCream = 0xFFFFE5C7,
                   kGreen = 0xFFB7E8B0, kWhite = 0xFFFFFFFF, kGrey = 0xFF8C8C8C, kDark = 0xFF2B2B2B, kGold = 0xFFF0C040,
                   kRed = 0xFFC0282D, kSky = 0xFF3C78C8;

struct Placeholder {
  const char* path;  // under res/x{zoom}
  int w, h;          // logical size
  std::function<void(Surface&, int zoom)> draw;
};

// A flat tile with a border.
auto plain(uint32_t fill, uint32_t border) {
  return [=](Surface& s, int z) {
    s.fill(0, 0, s.s->w, s.s->h, fill);
    s.frame(0, 0, s.s->w, s.s->h, z, border);
  };
}

// A button part: top and bottom edges, and a side edge on the caps.
auto buttonPart(uint32_t fill, bool leftEdge, bool rightEdge) {
  return [=](Surface& s, int z) {
    const int w = s.s->w, h = s.s->h;
    s.fill(0, 0, w, h, fill);
    s.fill(0, 0, w, z, kBrown);
    s.fill(0, h - 2 * z, w, 2 * z, kBrown);
    if (leftEdge) s.fill(0, 0, z, h, kBrown);
    if (rightEdge) s.fill(w - z, 0, z, h, kBrown);
  };
}

// Eight 10 x 10 frame tiles in a vertical strip: top-left, top, top-right,
// right, left, bottom-left, bottom, bottom-right.
auto popupStrip(uint32_t inside) {
  return [=](Surface& s, int z) {
    const int t = 10 * z;
    const bool top[] = {true, true, true, false, false, false, false, false};
    const bool bottom[] = {false, false, false, false, false, true, true, true};
    const bool left[] = {true, false, false, false, true, true, false, false};
    const bool right[] = {false, false, true, true, false, false, false, true};
    for (int i = 0; i < 8; ++i) {
      const int y = i * t;
      s.fill(0, y, t, t, inside);
      if (top[i]) s.fill(0, y, t, 2 * z, kBrown);
      if (bottom[i]) s.fill(0, y + t - 2 * z, t, 2 * z, kBrown);
      if (left[i]) s.fill(0, y, 2 * z, t, kBrown);
      if (right[i]) s.fill(t - 2 * z, y, 2 * z, t, kBrown);
    }
  };
}

// Six 29 x 27 text-field tiles: left, middle, right unfocused, then focused.
void textFieldStrip(Surface& s, int z) {
  const int w = 29 * z, t = 27 * z;
  for (int i = 0; i < 6; ++i) {
    const int y = i * t;
    const uint32_t edge = i < 3 ? kGrey : kOrange;
    s.fill(0, y, w, t, kWhite);
    s.fill(0, y, w, 2 * z, edge);
    s.fill(0, y + t - 2 * z, w, 2 * z, edge);
    if (i % 3 == 0) s.fill(0, y, 2 * z, t, edge);
    if (i % 3 == 2) s.fill(w - 2 * z, y, 2 * z, t, edge);
  }
}

// Nine 16 x 16 frames of a dot going round.
void loadingFrames(Surface& s, int z) {
  const float size = 16.0f * static_cast<float>(z);
  for (int i = 0; i < 9; ++i) {
    const float angle = static_cast<float>(i) * 40.0f * 3.14159265f / 180.0f;
    const float cx = size / 2 + std::sin(angle) * size * 0.3f;
    const float cy = static_cast<float>(i) * size + size / 2 - std::cos(angle) * size * 0.3f;
    const int r = 2 * z;
    s.fill(static_cast<int>(cx) - r, static_cast<int>(cy) - r, 2 * r, 2 * r, kGold);
  }
}

// Three frames of a round creature whose wings beat.
void captchaFrames(Surface& s, int z) {
  const float size = 40.0f * static_cast<float>(z);
  for (int i = 0; i < 3; ++i) {
    const float top = static_cast<float>(i) * size;
    const float wing = static_cast<float>(i - 1) * 6.0f * static_cast<float>(z);
    s.line(6.0f * z, top + size / 2 + wing, 14.0f * z, top + size / 2, 3 * z, kGrey);
    s.line(34.0f * z, top + size / 2 + wing, 26.0f * z, top + size / 2, 3 * z, kGrey);
    s.disc(size / 2, top + size / 2, 11.0f * z, kGold);
    s.disc(size / 2 + 4.0f * z, top + size / 2 - 3.0f * z, 2.0f * z, kDark);
  }
}

// A spaceship of one planet, 32 x 40: a round cabin with a window over a
// body on two legs, its bottom at the picture's foot.
auto ship(uint32_t hull) {
  return [=](Surface& s, int z) {
    s.fill(8 * z, 18 * z, 16 * z, 14 * z, hull);
    s.disc(16.0f * z, 16.0f * z, 11.0f * z, hull);
    s.disc(16.0f * z, 14.0f * z, 4.0f * z, kWhite);
    s.line(9.0f * z, 30.0f * z, 4.0f * z, 39.0f * z, 2 * z, kDark);
    s.line(23.0f * z, 30.0f * z, 28.0f * z, 39.0f * z, 2 * z, kDark);
  };
}

// The flight screen's crafts, nose up (the screen turns them): the ship, a
// red hull with a window, fins and a flame; the spacecraft, a long orange
// hull with a cockpit.
void flightShip(Surface& s, int z) {
  const uint32_t hull = 0xFFD03838;
  s.fill(22 * z, 24 * z, 28 * z, 52 * z, hull);
  for (int row = 0; row < 18 * z; ++row) s.fill(36 * z - row * 14 / 18, 6 * z + row, row * 28 / 18 + 1, 1, hull);
  s.disc(36.0f * z, 34.0f * z, 6.0f * z, kWhite);
  s.fill(10 * z, 60 * z, 12 * z, 18 * z, kGrey);
  s.fill(50 * z, 60 * z, 12 * z, 18 * z, kGrey);
  s.fill(28 * z, 76 * z, 16 * z, 16 * z, kGold);
}
void flightSpacecraft(Surface& s, int z) {
  s.fill(12 * z, 28 * z, 120 * z, 26 * z, kOrange);
  s.disc(100.0f * z, 30.0f * z, 14.0f * z, kSky);
  s.fill(4 * z, 20 * z, 14 * z, 40 * z, kGrey);
  s.fill(132 * z, 34 * z, 10 * z, 14 * z, kGold);
}

// The lucky draw's beam, cut in 66 x 70 frames stacked: a glow that grows
// frame by frame, and the beam's column in four widths.
auto beamGlow(int frames, uint32_t argb) {
  return [=](Surface& s, int z) {
    for (int i = 0; i < frames; ++i) {
      const float radius = (8.0f + 24.0f * static_cast<float>(i) / static_cast<float>(frames - 1)) * z;
      s.disc(33.0f * z, (35.0f + 70.0f * static_cast<float>(i)) * z, radius, argb);
    }
  };
}
void beamColumn(Surface& s, int z) {
  for (int i = 0; i < 4; ++i) {
    const int half = (6 + 6 * i) * z;
    s.fill(33 * z - half, 70 * i * z, 2 * half, 70 * z, 0xC0FFF0A0);
  }
}

auto labelled(uint32_t fill, const char* text, const fs::path& fonts) {
  return [=](Surface& s, int z) {
    s.fill(0, 0, s.s->w, s.s->h, fill);
    s.frame(0, 0, s.s->w, s.s->h, 2 * z, kBrown);
    FontFile font(fonts / "DejaVuSans-Bold.ttf", std::max(8, s.s->h / 3));
    s.text(font.font, text, kWhite);
  };
}

void makeInterfaceImages(const fs::path& res, const fs::path& fonts) {
  const std::vector<Placeholder> images = {
      // Drawn buttons: caps and middle tile, normal and pressed.
      {"mainImage/btn0left", 10, 24, buttonPart(kTan, true, false)},
      {"mainImage/btn0mid", 10, 24, buttonPart(kTan, false, false)},
      {"mainImage/btn0right", 10, 24, buttonPart(kTan, false, true)},
      {"mainImage/btn1left", 10, 24, buttonPart(kGold, true, false)},
      {"mainImage/btn1mid", 10, 24, buttonPart(kGold, false, false)},
      {"mainImage/btn1right", 10, 24, buttonPart(kGold, false, true)},
      // Menu tiles, normal and selected.
      {"mainImage/myTexture2dbtMenu1", 58, 58, plain(kTan, kBrown)},
      {"mainImage/myTexture2dbtMenu2", 58, 58, plain(kGold, kBrown)},
      // Frame borders and pop-up ornaments.
      {"mainImage/myTexture2dbd0", 16, 16, plain(kOrange, kBrown)},
      {"mainImage/myTexture2dbd1", 16, 16, plain(kTan, kBrown)},
      {"mainImage/myTexture2dbd2", 16, 16, plain(kOrange, kBrown)},
      {"mainImage/myTexture2dbd3", 7, 6, plain(kTan, kBrown)},
      {"mainImage/myTexture2dgoc1", 12, 12, plain(kOrange, kBrown)},
      {"mainImage/myTexture2dgoc2", 12, 12, plain(kOrange, kBrown)},
      {"mainImage/myTexture2dgoc3", 12, 12, plain(kOrange, kBrown)},
      {"mainImage/myTexture2dgoc4", 12, 12, plain(kOrange, kBrown)},
      {"mainImage/myTexture2dgoc5", 30, 9, plain(kOrange, kBrown)},
      {"mainImage/myTexture2dgoc6", 30, 9, plain(kOrange, kBrown)},
      {"mainImage/myTexture2dimgPopup", 10, 80, popupStrip(kCream)},
      {"mainImage/myTexture2dimgPopup2", 10, 80, popupStrip(kGreen)},
      {"mainImage/myTexture2dgocnhon", 9, 8,
       [](Surface& s, int z) {
         for (int row = 0; row < 8 * z; ++row) {
           const int half = (8 * z - row) * 9 / 16;
           s.fill(9 * z / 2 - half, row, 2 * half + 1, 1, kWhite);
         }
       }},
      // Text field tiles.
      {"mainImage/myTexture2dtf", 29, 162, textFieldStrip},
      // Small icons.
      {"mainImage/myTexture2dcheck", 16, 16,
       [](Surface& s, int z) {
         s.line(3.0f * z, 8.0f * z, 6.0f * z, 12.0f * z, 2 * z, 0xFF20A020);
         s.line(6.0f * z, 12.0f * z, 13.0f * z, 3.0f * z, 2 * z, 0xFF20A020);
       }},
      {"mainImage/myTexture2dbtX", 24, 24,
       [](Surface& s, int z) {
         s.fill(0, 0, s.s->w, s.s->h, kRed);
         s.frame(0, 0, s.s->w, s.s->h, z, kBrown);
         s.line(6.0f * z, 6.0f * z, 17.0f * z, 17.0f * z, 2 * z, kWhite);
         s.line(17.0f * z, 6.0f * z, 6.0f * z, 17.0f * z, 2 * z, kWhite);
       }},
      // The panel's currency icons (gold, gems, bound gems), the comparison
      // arrows and the option markers (a ring under a star, moon or sun).
      {"mainImage/myTexture2dxu", 12, 12, [](Surface& s, int z) { s.disc(6.0f * z, 6.0f * z, 5.5f * z, kGold); }},
      {"mainImage/myTexture2dluong", 12, 12,
       [](Surface& s, int z) {
         for (int row = 0; row < 12 * z; ++row) {
           const int half = row < 6 * z ? row / 2 + 1 : (12 * z - row) / 2;
           s.fill(6 * z - half, row, 2 * half, 1, 0xFF30A040);
         }
       }},
      {"mainImage/myTexture2dluongKhoa", 12, 12,
       [](Surface& s, int z) {
         for (int row = 0; row < 12 * z; ++row) {
           const int half = row < 6 * z ? row / 2 + 1 : (12 * z - row) / 2;
           s.fill(6 * z - half, row, 2 * half, 1, kRed);
         }
       }},
      {"mainImage/myTexture2dup", 9, 9,
       [](Surface& s, int z) {
         for (int row = 0; row < 9 * z; ++row) s.fill(9 * z / 2 - row / 2, row, row + 1, 1, 0xFF20A020);
       }},
      {"mainImage/myTexture2ddown", 9, 9,
       [](Surface& s, int z) {
         for (int row = 0; row < 9 * z; ++row) s.fill(row / 2, row, 9 * z - row, 1, kRed);
       }},
      {"mainImage/o_0", 22, 22, [](Surface& s, int z) { s.frame(0, 0, s.s->w, s.s->h, z, kGold); }},
      {"mainImage/o_1", 22, 22, [](Surface& s, int z) { s.disc(18.0f * z, 4.0f * z, 3.0f * z, kGold); }},
      {"mainImage/o_2", 22, 22, [](Surface& s, int z) { s.disc(18.0f * z, 4.0f * z, 3.0f * z, kSky); }},
      {"mainImage/o_3", 22, 22, [](Surface& s, int z) { s.disc(18.0f * z, 4.0f * z, 3.0f * z, kOrange); }},
      {"mainImage/myTexture2der", 16, 16,
       [](Surface& s, int z) {
         s.disc(8.0f * z, 8.0f * z, 7.0f * z, kGrey);
         s.line(5.0f * z, 5.0f * z, 10.0f * z, 10.0f * z, z, kWhite);
         s.line(10.0f * z, 5.0f * z, 5.0f * z, 10.0f * z, z, kWhite);
       }},
      {"mainImage/myTexture2df", 16, 144, loadingFrames},
      {"mainImage/wait", 16, 144, loadingFrames},
      {"mainImage/12+", 24, 32, labelled(kOrange, "12+", fonts)},
      // The tab switch button, plain and highlighted.
      {"mainImage/myTexture2dnut", 34, 34, plain(kSky, kDark)},
      {"mainImage/myTexture2dnutF", 34, 34, plain(kGold, kDark)},
      // Analog stick base and knob.
      {"mainImage/myTexture2danalog1", 96, 96,
       [](Surface& s, int z) {
         s.disc(48.0f * z, 48.0f * z, 47.0f * z, 0x80FFFFFF);
         s.disc(48.0f * z, 48.0f * z, 44.0f * z, 0x40000000);
       }},
      {"mainImage/myTexture2danalog2", 40, 40,
       [](Surface& s, int z) { s.disc(20.0f * z, 20.0f * z, 19.0f * z, 0xC0FFFFFF); }},
      // Title and splash logos.
      {"mainImage/logo1", 160, 48, labelled(kSky, "TWINTAB", fonts)},
      {"mainImage/logo1E", 160, 48, labelled(kSky, "TWINTAB", fonts)},
      {"gamelogo", 128, 64, labelled(kDark, "TWINTAB", fonts)},
      // The game screen: soft-key buttons, touch buttons, the skill slot frame
      // and the see-through sky.
      {"mainImage/myTexture2dlbtn", 70, 24, buttonPart(kTan, true, true)},
      {"mainImage/myTexture2dlbtnF", 70, 24, buttonPart(kGold, true, true)},
      {"mainImage/myTexture2dmenu", 32, 32, labelled(kTan, "M", fonts)},
      {"mainImage/myTexture2dchat", 32, 32, labelled(kTan, "C", fonts)},
      {"mainImage/myTexture2dfocus", 40, 40, labelled(kSky, "F", fonts)},
      {"mainImage/myTexture2dfire", 40, 40, labelled(kRed, "A", fonts)},
      {"mainImage/myTexture2darrow", 40, 40,
       [](Surface& s, int z) {
         s.disc(20.0f * z, 20.0f * z, 19.0f * z, 0x80FFFFFF);
         for (int row = 0; row < 12 * z; ++row) s.fill(20 * z - row / 2, 12 * z + row, row + 1, 1, kDark);
       }},
      {"mainImage/myTexture2dskill", 24, 24, [](Surface& s, int z) { s.frame(0, 0, s.s->w, s.s->h, z, kGold); }},
      {"mainImage/myTexture2dtrans", 16, 16, [](Surface& s, int) { s.fill(0, 0, s.s->w, s.s->h, 0x80000000); }},
      // The captcha creature: three 40 x 40 frames stacked, wings up, level, down.
      {"mainImage/myTexture2dmobCapcha", 40, 120, captchaFrames},
      // The spaceships of the three planets and the scorch they leave.
      {"mainImage/myTexture2dmaybay1", 32, 40, ship(kSky)},
      {"mainImage/myTexture2dmaybay2", 32, 40, ship(kGreen)},
      {"mainImage/myTexture2dmaybay3", 32, 40, ship(kOrange)},
      {"mainImage/hole", 28, 8,
       [](Surface& s, int z) {
         s.disc(14.0f * z, 4.0f * z, 4.0f * z, kDark);
         s.fill(6 * z, 2 * z, 16 * z, 4 * z, kDark);
       }},
      // The flight between planets and the lucky draw: the two crafts, the
      // beam's frames and the draw's two buttons (crack, leave).
      {"mainImage/myTexture2dfutherShip", 72, 95, flightShip},
      {"mainImage/taungam", 144, 79, flightSpacecraft},
      {"e/e_1", 66, 70 * 21, beamGlow(21, 0xA0FFFF80)},
      {"e/e_0", 66, 70 * 21, beamGlow(21, 0xA0C0FFFF)},
      {"e/e_2", 66, 70 * 4, beamColumn},
      {"e/nut2", 24, 24,
       [](Surface& s, int z) {
         s.disc(12.0f * z, 12.0f * z, 11.0f * z, kGold);
         for (int row = 0; row < 12 * z; ++row) {
           s.fill(9 * z, 6 * z + row, (row < 6 * z ? row : 12 * z - row) + 1, 1, kDark);
         }
       }},
      // The world map's planet pictures: a ground of the planet's colour
      // under a frame.
      {"img/map0", 250, 220, plain(kGreen, kDark)},
      {"img/map1", 250, 220, plain(kSky, kDark)},
      {"img/map2", 250, 220, plain(kOrange, kDark)},
      {"e/nut3", 24, 24,
       [](Surface& s, int z) {
         s.fill(0, 0, s.s->w, s.s->h, kRed);
         s.line(6.0f * z, 6.0f * z, 17.0f * z, 17.0f * z, 2 * z, kWhite);
         s.line(17.0f * z, 6.0f * z, 6.0f * z, 17.0f * z, 2 * z, kWhite);
       }},
  };
  for (int zoom : {1, 2}) {
    for (const auto& image : images) {
      Surface s(image.w * zoom, image.h * zoom);
      image.draw(s, zoom);
      s.save(res / "res" / ("x" + std::to_string(zoom)) / (std::string(image.path) + ".png"));
    }
  }
}

// ---------------------------------------------------- drop-down list buttons

// The drop-down list's expand and collapse buttons, at the root of the store
// and four times the size they are shown at: a dark arrow on a tan disc,
// pointing down (expand) or up (collapse).
void makeComboBoxButtons(const fs::path& res) {
  constexpr int kSize = 64;
  for (const bool up : {false, true}) {
    Surface s(kSize, kSize);
    s.disc(kSize / 2.0f, kSize / 2.0f, kSize / 2.0f - 1.0f, kTan);
    for (int row = 0; row < 20; ++row) {
      const int half = up ? row : 19 - row;
      s.fill(kSize / 2 - half, 22 + row, 2 * half + 1, 1, kDark);
    }
    s.save(res / "ComboBox" / (up ? "imgCollapse.png" : "imgExpand.png"));
  }
}

// ------------------------------------------------ account manager pictures

// The account screen's pictures, 64 x 64 at the store's root (the screen
// scales them to the zoom): three race badges, then the command icons.
void makeAccountManagerIcons(const fs::path& res) {
  constexpr int kSide = 64;
  constexpr float c = kSide / 2.0f;
  const auto badge = [](uint32_t colour) {
    return [colour](Surface& s) {
      s.disc(c, c, c - 1, kBrown);
      s.disc(c, c, c - 5, colour);
    };
  };
  const auto arrow = [](bool upward) {
    return [upward](Surface& s) {
      for (int row = 8; row < 40; ++row) {
        const int half = (upward ? row - 8 : 39 - row) * 3 / 4;
        s.fill(kSide / 2 - half, row, 2 * half + 1, 1, 0xFF20A020);
      }
      s.fill(kSide / 2 - 6, 40, 12, 16, 0xFF20A020);
    };
  };
  const auto eye = [](bool open) {
    return [open](Surface& s) {
      s.disc(c, c, 22, kDark);
      s.disc(c, c, 18, kWhite);
      if (open) s.disc(c, c, 9, kSky);
      if (!open) s.line(10, 54, 54, 10, 5, kRed);
    };
  };
  const struct {
    const char* name;
    std::function<void(Surface&)> draw;
  } icons[] = {
      {"earthOverlay", badge(kSky)},
      {"sylvaOverlay", badge(0xFF30A040)},
      {"korranOverlay", badge(kOrange)},
      {"add",
       [](Surface& s) {
         s.fill(kSide / 2 - 5, 10, 10, kSide - 20, 0xFF20A020);
         s.fill(10, kSide / 2 - 5, kSide - 20, 10, 0xFF20A020);
       }},
      {"addMultiple",
       [](Surface& s) {
         s.frame(6, 6, 40, 40, 4, kBrown);
         s.fill(36, 20, 8, 40, 0xFF20A020);
         s.fill(20, 36, 40, 8, 0xFF20A020);
       }},
      {"hide", eye(false)},
      {"show", eye(true)},
      {"up", arrow(true)},
      {"down", arrow(false)},
      {"help",
       [](Surface& s) {
         s.disc(c, c, c - 2, kSky);
         s.fill(28, 14, 8, 24, kWhite);
         s.fill(28, 44, 8, 8, kWhite);
       }},
  };
  for (const auto& icon : icons) {
    Surface s(kSide, kSide);
    icon.draw(s);
    s.save(res / "InGameAccountManager" / "img" / (std::string(icon.name) + ".png"));
  }
}

// ------------------------------------------------------------ tiles and map

// Tile set 1: plain 24 x 24 squares, images t_01 .. t_04.
struct TileSquare {
  uint32_t fill, top, border;
};
const TileSquare kTiles[] = {
    {0xFF4C9A3C, 0xFF8BD36A, 0xFF2E6B22},  // 1: grass over earth
    {0xFF8B5A2B, 0xFF8B5A2B, 0xFF5E3B1A},  // 2: earth
    {0xFF9E9E9E, 0xFFC8C8C8, 0xFF5A5A5A},  // 3: stone ledge
    {0xFFB5533C, 0xFFB5533C, 0xFF6E2A1C},  // 4: brick
};

void makeTiles(const fs::path& res) {
  for (int zoom : {1, 2}) {
    for (size_t i = 0; i < std::size(kTiles); ++i) {
      const TileSquare& t = kTiles[i];
      Surface s(24 * zoom, 24 * zoom);
      s.fill(0, 0, s.s->w, s.s->h, t.fill);
      s.fill(0, 0, s.s->w, 4 * zoom, t.top);
      s.frame(0, 0, s.s->w, s.s->h, zoom, t.border);
      char name[16];
      std::snprintf(name, sizeof name, "t_%02d.png", static_cast<int>(i + 1));
      s.save(res / "res" / ("x" + std::to_string(zoom)) / "t" / "1" / name);
    }
  }
}

// Map 0 (tile set 1), 32 x 14 tiles: sky, two stone ledges, a brick pillar,
// then a grass row over two earth rows.
void makeTestMap(const fs::path& res) {
  constexpr int w = 32, h = 14;
  std::vector<uint8_t> cells(static_cast<size_t>(w * h), 0);
  const auto put = [&](int x, int y, uint8_t tile) { cells[static_cast<size_t>(y * w + x)] = tile; };
  for (int x = 8; x <= 13; ++x) put(x, 7, 3);
  for (int x = 18; x <= 23; ++x) put(x, 4, 3);
  for (int y = 9; y <= 10; ++y) {
    put(28, y, 4);
    put(29, y, 4);
  }
  for (int x = 0; x < w; ++x) {
    put(x, 11, 1);
    put(x, 12, 2);
    put(x, 13, 2);
  }
  const fs::path file = res / "res" / "mymap" / "0";
  fs::create_directories(file.parent_path());
  std::ofstream f(file, std::ios::binary | std::ios::trunc);
  const uint8_t size[] = {static_cast<uint8_t>(w), static_cast<uint8_t>(h)};
  f.write(reinterpret_cast<const char*>(size), 2);
  f.write(reinterpret_cast<const char*>(cells.data()), static_cast<std::streamsize>(cells.size()));
  if (!f) throw std::runtime_error("cannot write " + file.string());
}

// The three character-creation maps (39, 40, 41; tile set 1), 30 x 12
// tiles: a ground row at a height of its own over earth, and each map's
// table (tile set, scenery, no background items).
void makeCreationMaps(const fs::path& res) {
  constexpr int w = 30, h = 12;
  struct Home {
    int id, ground, bg;
    uint8_t top;
  };
  for (const Home& home : {Home{39, 9, 0, 1}, Home{40, 8, 4, 3}, Home{41, 7, 8, 4}}) {
    std::vector<uint8_t> file = {static_cast<uint8_t>(w), static_cast<uint8_t>(h)};
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) file.push_back(y < home.ground ? 0 : y == home.ground ? home.top : 2);
    }
    const uint8_t table[] = {1, static_cast<uint8_t>(home.bg), 0, 0};
    const fs::path dir = res / "res" / "mymap";
    fs::create_directories(dir);
    const auto write = [&](const fs::path& path, const uint8_t* data, size_t n) {
      std::ofstream f(path, std::ios::binary | std::ios::trunc);
      f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(n));
      if (!f) throw std::runtime_error("cannot write " + path.string());
    };
    write(dir / std::to_string(home.id), file.data(), file.size());
    write(dir / ("mapTable" + std::to_string(home.id)), table, sizeof table);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <output res folder> <DejaVu font folder>\n", argv[0]);
    return 2;
  }
  const fs::path res = argv[1];
  const fs::path fonts = argv[2];
  if (TTF_Init() != 0) {
    std::fprintf(stderr, "TTF_Init: %s\n", SDL_GetError());
    return 1;
  }
  int rc = 0;
  try {
    makeGlyphFonts(res, fonts);
    copyEngineFonts(res, fonts);
    makeInterfaceImages(res, fonts);
    makeAccountManagerIcons(res);
    makeTiles(res);
    makeTestMap(res);
    makeCreationMaps(res);
    makeTownMaps(res);
    makeFieldMaps(res);
    makeWorldArt(res);
    makeEffectIcons(res);
    makeComboBoxButtons(res);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "standin_art_gen: %s\n", e.what());
    rc = 1;
  }
  TTF_Quit();
  return rc;
}
