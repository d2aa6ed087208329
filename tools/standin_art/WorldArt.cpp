// Stand-ins of the world's pictures: coloured blocks for the body parts of
// characters and NPCs with their part table, a monster sheet with its frame
// data, item icons, eyes and mounts (docs/data-formats.md).
#include "tools/standin_art/WorldArt.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class Picture {
 public:
  Picture(int w, int h) : s_(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {
    if (!s_) throw std::runtime_error(std::string("surface: ") + SDL_GetError());
    SDL_FillRect(s_, nullptr, 0);
  }
  ~Picture() { SDL_FreeSurface(s_); }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  int w() const { return s_->w; }
  int h() const { return s_->h; }
  void fill(int x, int y, int w, int h, uint32_t argb) {
    SDL_Rect r{x, y, w, h};
    SDL_FillRect(s_, &r, argb);
  }
  void save(const fs::path& file) const {
    fs::create_directories(file.parent_path());
    if (IMG_SavePNG(s_, file.string().c_str()) != 0) {
      throw std::runtime_error("saving " + file.string() + ": " + SDL_GetError());
    }
  }

 private:
  SDL_Surface* s_;
};

// Big-endian bytes of a data file.
class Bytes {
 public:
  Bytes& u8(int v) {
    b_.push_back(static_cast<uint8_t>(v & 0xFF));
    return *this;
  }
  Bytes& i16(int v) { return u8(v >> 8).u8(v); }
  void write(const fs::path& file) const {
    fs::create_directories(file.parent_path());
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(b_.data()), static_cast<std::streamsize>(b_.size()));
    if (!f) throw std::runtime_error("cannot write " + file.string());
  }

 private:
  std::vector<uint8_t> b_;
};

uint32_t darker(uint32_t argb) {
  const uint32_t r = (argb >> 16 & 0xFF) * 3 / 5, g = (argb >> 8 & 0xFF) * 3 / 5, b = (argb & 0xFF) * 3 / 5;
  return (argb & 0xFF000000u) | r << 16 | g << 8 | b;
}

// One body-part kind of the stand-in table.
struct PartKind {
  int type;     // 0 head, 1 leg, 2 body, 3 back item
  int w, h;     // logical size of each picture
  int slots;    // pictures per part
};

constexpr PartKind kHead{0, 16, 14, 3};
constexpr PartKind kLeg{1, 12, 8, 5};
constexpr PartKind kBody{2, 14, 12, 6};
constexpr PartKind kBag{3, 8, 12, 2};

struct StandinPart {
  const PartKind* kind;
  int firstId;  // small-image id of slot 0; slot k is firstId + k
  uint32_t colour;
};

// The part table, in part-id order (part id = index).
const StandinPart kParts[] = {
    {&kHead, 32000, 0xFFF0C8A0}, {&kLeg, 32010, 0xFF3050C0}, {&kBody, 32020, 0xFFD03030},  // outfit A
    {&kHead, 32030, 0xFFE0B890}, {&kLeg, 32040, 0xFF404040}, {&kBody, 32050, 0xFF30A040},  // outfit B
    {&kHead, 32060, 0xFFF0D0B0}, {&kLeg, 32070, 0xFF805020}, {&kBody, 32080, 0xFF8040C0},  // NPC
    {&kBag, 32090, 0xFFF0F0F0},                                                            // back item
};

// A block with a border; picture slot k gets a dark stripe in row k + 1 so
// that the slots of one part differ.
void drawPart(Picture& p, const StandinPart& part, int slot, int z) {
  p.fill(0, 0, p.w(), p.h(), part.colour);
  p.fill(0, 0, p.w(), z, darker(part.colour));
  p.fill(0, p.h() - z, p.w(), z, darker(part.colour));
  p.fill(0, 0, z, p.h(), darker(part.colour));
  p.fill(p.w() - z, 0, z, p.h(), darker(part.colour));
  p.fill(z, (slot + 1) * z, p.w() - 2 * z, z, darker(part.colour));
  if (part.kind->type == 0) p.fill(p.w() - 5 * z, 4 * z, 2 * z, 2 * z, 0xFF202020);  // an eye, facing right
}

void makeParts(const fs::path& res) {
  Bytes table;
  table.i16(static_cast<int>(std::size(kParts)));
  for (const auto& part : kParts) {
    table.u8(part.kind->type).u8(part.kind->slots);
    for (int k = 0; k < part.kind->slots; ++k) table.i16(part.firstId + k).u8(0).u8(0);
    for (int zoom : {1, 2}) {
      for (int k = 0; k < part.kind->slots; ++k) {
        Picture p(part.kind->w * zoom, part.kind->h * zoom);
        drawPart(p, part, k, zoom);
        p.save(res / "res" / ("x" + std::to_string(zoom)) / "smallimage" /
               ("Small" + std::to_string(part.firstId + k) + ".png"));
      }
    }
  }
  table.write(res / "res" / "standin" / "ZQ_part");
}

// Item icons: 32100 gold, 32101 a bean.
void makeItemIcons(const fs::path& res) {
  for (int zoom : {1, 2}) {
    const auto dir = res / "res" / ("x" + std::to_string(zoom)) / "smallimage";
    Picture gold(14 * zoom, 14 * zoom);
    gold.fill(zoom, zoom, 12 * zoom, 12 * zoom, 0xFFF0C020);
    gold.fill(4 * zoom, 4 * zoom, 6 * zoom, 6 * zoom, 0xFFB08010);
    gold.save(dir / "Small32100.png");
    Picture bean(14 * zoom, 14 * zoom);
    bean.fill(3 * zoom, 2 * zoom, 8 * zoom, 10 * zoom, 0xFF40C040);
    bean.save(dir / "Small32101.png");
  }
}

// Monster 0: a sheet of nine 20 x 16 pictures side by side, one frame per
// picture, drawn with its bottom centre on the monster's feet.
void makeMonster(const fs::path& res) {
  constexpr int kPictures = 9, kW = 20, kH = 16;
  for (int zoom : {1, 2}) {
    Picture sheet(kPictures * kW * zoom, kH * zoom);
    for (int i = 0; i < kPictures; ++i) {
      const int x = i * kW * zoom;
      const uint32_t body = i == 8 ? 0xFFF06060 : 0xFFE08020;  // the hurt picture is lighter
      sheet.fill(x + zoom, (2 + i % 2) * zoom, (kW - 2) * zoom, (kH - 2 - i % 2) * zoom, body);
      sheet.fill(x + (kW - 6) * zoom, 5 * zoom, 2 * zoom, 2 * zoom, 0xFF202020);
    }
    sheet.save(res / "res" / ("x" + std::to_string(zoom)) / "standin" / "mob0.png");
  }
  Bytes data;
  data.u8(kPictures);
  for (int i = 0; i < kPictures; ++i) data.u8(i).u8(i * kW).u8(0).u8(kW).u8(kH);
  data.i16(kPictures);
  for (int i = 0; i < kPictures; ++i) data.u8(1).i16(-kW / 2).i16(-kH).u8(i);
  data.i16(kPictures);
  for (int i = 0; i < kPictures; ++i) data.i16(i);
  data.write(res / "res" / "standin" / "mob0");
}

// Eyes (closed, drawn on a blink) and the mounts (two frames stacked).
void makeEyesAndMounts(const fs::path& res) {
  struct Flat {
    const char* name;
    int w, h;
    uint32_t colour;
    bool twoFrames;
  };
  const Flat pictures[] = {
      {"myTexture2dmat-trai-dat", 8, 3, 0xFF302010, false}, {"myTexture2dmat-sylva", 8, 3, 0xFF104010, false},
      {"myTexture2dthucuoi10", 32, 28, 0xFFC0C0C0, true},   {"myTexture2dthucuoi11", 32, 28, 0xFFF0E060, true},
      {"myTexture2dthucuoi20", 32, 28, 0xFF60C060, true},   {"myTexture2dthucuoi21", 32, 28, 0xFF40A040, true},
      {"myTexture2dthucuoi22", 32, 28, 0xFFA0F0A0, true},   {"myTexture2dthucuoi23", 32, 28, 0xFF80D080, true},
      {"myTexture2dthucuoi30", 32, 28, 0xFFC06060, true},   {"myTexture2dthucuoi31", 32, 28, 0xFFF08080, true},
      {"myTexture2drong", 32, 28, 0xFF4080F0, true},         {"myTexture2dcanhrong", 32, 28, 0xFF80B0FF, true},
  };
  for (int zoom : {1, 2}) {
    for (const auto& f : pictures) {
      Picture p(f.w * zoom, f.h * zoom);
      if (f.twoFrames) {
        const int fh = f.h / 2 * zoom;
        for (int k = 0; k < 2; ++k) {
          p.fill(0, k * fh + (k + 2) * zoom, p.w(), fh - (k + 2) * zoom, f.colour);
          p.fill(0, k * fh + fh - zoom, p.w(), zoom, darker(f.colour));
        }
      } else {
        p.fill(0, 0, p.w(), p.h(), f.colour);
      }
      p.save(res / "res" / ("x" + std::to_string(zoom)) / "mainImage" / (std::string(f.name) + ".png"));
    }
  }
}

}  // namespace

void makeWorldArt(const fs::path& res) {
  makeParts(res);
  makeItemIcons(res);
  makeMonster(res);
  makeEyesAndMounts(res);
}
