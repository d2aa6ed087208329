/*
 * Builds picture files in memory for decoder tests: valid ones of one colour, GIFs put together
 * image by image, and small files whose headers claim any size or hold many scans. GIF data and
 * the odd files are written byte by byte with the helpers here, while PNG, JPEG and BMP pictures
 * are encoded from an SDL surface. The PNG and JPEG encoders need the picture library to be
 * loaded.
 */
#include "tests/support/Pictures.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/PictureLibrary.h"

namespace testsupport {
namespace {

// Most significant byte first, as PNG wants it: 0x0102 becomes 00 00 01 02.
void be32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}
// Least significant byte first, as GIF and BMP want it; bits above the low 16 are dropped.
void le16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void le32(std::vector<uint8_t>& out, uint32_t v) {
  le16(out, v & 0xFFFF);
  le16(out, v >> 16);
}

uint32_t crc32(const uint8_t* p, size_t n) {
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = 0; i < n; ++i) {
    c ^= p[i];
    // The mask is all ones when the low bit is set and zero otherwise, so the polynomial is
    // applied only for a set bit.
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
  }
  return ~c;
}

// The length counts the data alone, but the checksum covers the type as well, so both are joined
// first. type must have at least four characters.
void pngChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  be32(out, static_cast<uint32_t>(data.size()));
  std::vector<uint8_t> typed(type, type + 4);
  typed.insert(typed.end(), data.begin(), data.end());
  out.insert(out.end(), typed.begin(), typed.end());
  be32(out, crc32(typed.data(), typed.size()));
}

// Pixels as codes that never grow past 9 bits (code size 8, a clear code
// every 200 pixels), in sub-blocks up to the empty one.
std::vector<uint8_t> lzwData(const std::vector<uint8_t>& indices) {
  std::vector<uint8_t> out{8};  // code size
  std::vector<uint8_t> codes;
  uint32_t acc = 0;
  int bits = 0;
  // Packs 9-bit codes from the low bit up. Code 256 then code 1: the first gives byte 0x00 and
  // leaves one set bit, the second makes acc 3 and gives byte 0x03, with 2 bits left over.
  const auto put = [&](uint32_t code) {
    acc |= code << bits;
    bits += 9;
    while (bits >= 8) {
      codes.push_back(static_cast<uint8_t>(acc));
      acc >>= 8;
      bits -= 8;
    }
  };
  for (size_t i = 0; i < indices.size(); ++i) {
    // 256 clears the decoder's table. Its entries start at 258 and each code after the first adds
    // one, so 200 pixels reach 456, below the 512 at which codes would grow to 10 bits.
    if (i % 200 == 0) put(256);
    put(indices[i]);
  }
  // 257 ends the data; the bits still in acc then go out as a last, zero-padded byte.
  put(257);
  if (bits > 0) codes.push_back(static_cast<uint8_t>(acc));
  // A sub-block's length is a single byte, so it holds at most 255.
  for (size_t i = 0; i < codes.size(); i += 255) {
    const size_t n = std::min<size_t>(255, codes.size() - i);
    out.push_back(static_cast<uint8_t>(n));
    out.insert(out.end(), codes.begin() + static_cast<ptrdiff_t>(i), codes.begin() + static_cast<ptrdiff_t>(i + n));
  }
  out.push_back(0);
  return out;
}

}  // namespace

GifBuilder::GifBuilder(int screenW, int screenH, uint32_t rgb) : bytes_{'G', 'I', 'F', '8', '9', 'a'} {
  le16(bytes_, static_cast<uint32_t>(screenW));
  le16(bytes_, static_cast<uint32_t>(screenH));
  bytes_.insert(bytes_.end(), {0xF7, 0, 0});  // a table of 256 colours
  for (int i = 0; i < 256; ++i) {
    // Index 1 is the caller's colour, 2 green, 3 blue and the rest black.
    const uint32_t c = i == 1 ? rgb : i == 2 ? 0x00FF00 : i == 3 ? 0x0000FF : 0;
    bytes_.insert(bytes_.end(), {static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c)});
  }
}

// Writes the image descriptor and then after as it stands, which must bring the code size and the
// sub-blocks itself. This lets a test put in data that lzwData would not make.
GifBuilder& GifBuilder::rawImage(int left, int top, int w, int h, const std::vector<uint8_t>& after, bool interlaced) {
  bytes_.push_back(',');
  le16(bytes_, static_cast<uint32_t>(left));
  le16(bytes_, static_cast<uint32_t>(top));
  le16(bytes_, static_cast<uint32_t>(w));
  le16(bytes_, static_cast<uint32_t>(h));
  bytes_.push_back(interlaced ? 0x40 : 0);
  bytes_.insert(bytes_.end(), after.begin(), after.end());
  return *this;
}

GifBuilder& GifBuilder::image(int left, int top, int w, int h, const std::vector<uint8_t>& indices, bool interlaced) {
  if (!interlaced) return rawImage(left, top, w, h, lzwData(indices), false);
  // Interlaced rows are stored in four passes: for h = 10 the order is 0, 8, 4, 2, 6, 1, 3, 5, 7,
  // 9. indices comes in plain top-down order and must hold w * h entries.
  std::vector<uint8_t> passes;
  for (const auto& [start, step] : {std::pair{0, 8}, std::pair{4, 8}, std::pair{2, 4}, std::pair{1, 2}}) {
    for (int y = start; y < h; y += step) {
      const auto row = indices.begin() + static_cast<ptrdiff_t>(y) * w;
      passes.insert(passes.end(), row, row + w);
    }
  }
  return rawImage(left, top, w, h, lzwData(passes), true);
}

std::vector<uint8_t> GifBuilder::bytes() const {
  // The trailer goes on a copy, so more images can be added to the builder afterwards.
  auto out = bytes_;
  out.push_back(';');
  return out;
}

std::vector<uint8_t> encodedPicture(PictureFormat format, int w, int h, uint32_t rgb) {
  if (format == PictureFormat::Gif) {
    return GifBuilder(w, h, rgb).image(0, 0, w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h, 1)).bytes();
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) throw std::runtime_error("no surface");
  SDL_FillRect(s, nullptr, 0xFF000000u | rgb);
  // The memory stream cannot grow, so the buffer has room for the raw pixels and 4096 bytes more.
  std::vector<uint8_t> buffer(static_cast<size_t>(w) * static_cast<size_t>(h) * 4 + 4096);
  SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
  const platform::PictureLibrary* img = platform::PictureLibrary::get();
  if (!img) throw std::runtime_error("no picture library");
  int saved = -1;
  if (format == PictureFormat::Png) saved = img->SavePNG_RW(s, rw, 0);
  if (format == PictureFormat::Bmp) saved = SDL_SaveBMP_RW(s, rw, 0);
  if (format == PictureFormat::Jpeg) saved = img->SaveJPG_RW(s, rw, 0, 90);
  // The write position is the encoded size; it must be read before the close frees rw.
  buffer.resize(static_cast<size_t>(SDL_RWtell(rw)));
  SDL_RWclose(rw);
  SDL_FreeSurface(s);
  if (saved != 0) throw std::runtime_error("cannot encode the picture");
  return buffer;
}

// The size is only claimed: the pixel data stays small whatever w and h are. GIF and JPEG store 16
// bits a side, so larger values lose their high bits there.
std::vector<uint8_t> hugeHeader(PictureFormat format, uint32_t w, uint32_t h) {
  std::vector<uint8_t> out;
  switch (format) {
    case PictureFormat::Png: {
      out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
      std::vector<uint8_t> ihdr;
      be32(ihdr, w);
      be32(ihdr, h);
      ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
      pngChunk(out, "IHDR", ihdr);
      // 100000 zero bytes.
      pngChunk(out, "IDAT", {120, 218, 237, 193, 49, 1, 0, 0, 0, 194, 160, 245, 79, 109, 13, 15, 160, 0, 0, 0,
                             0,   0,   0,   0,   0, 0, 0, 0, 0, 0,   0,   0,   0,  0,   0,  0,  0,   0, 0, 0,
                             0,   0,   0,   0,   0, 0, 0, 0, 0, 0,   0,   0,   0,  0,   0,  0,  0,   0, 0, 0,
                             0,   0,   0,   0,   0, 0, 0, 0, 0, 0,   0,   0,   0,  0,   0,  0,  0,   0, 0, 0,
                             0,   0,   0,   0,   0, 0, 0, 0, 0, 0,   0,   0,   0,  0,   0,  0,  0,   0, 0, 0,
                             0,   0,   0,   0,   0, 0, 0, 0, 0, 0,   0,   0,   0,  0,   0,  0,  0,   128, 87, 3,
                             134, 175, 0,   1});
      pngChunk(out, "IEND", {});
      break;
    }
    case PictureFormat::Gif:
      out = {'G', 'I', 'F', '8', '9', 'a'};
      le16(out, w);
      le16(out, h);
      out.insert(out.end(), {0x80, 0, 0, 0, 0, 0, 255, 255, 255});
      out.push_back(',');
      le16(out, 0);
      le16(out, 0);
      le16(out, w);
      le16(out, h);
      // The two data bytes hold three 3-bit codes: clear, pixel 0 and end, so one pixel in all.
      out.insert(out.end(), {0, 2, 2, 0x44, 0x01, 0, ';'});
      break;
    case PictureFormat::Bmp:
      out = {'B', 'M'};
      // File size 70: 54 bytes of headers and the 16 bytes of pixels added last.
      le32(out, 70);
      le32(out, 0);
      le32(out, 54);
      le32(out, 40);
      le32(out, w);
      le32(out, h);
      le16(out, 1);
      le16(out, 24);
      for (int i = 0; i < 6; ++i) le32(out, 0);
      out.insert(out.end(), 16, 0);
      break;
    case PictureFormat::Jpeg:
      // The segment length 11 counts its own two bytes; height comes before width, and no scan
      // follows.
      out = {0xFF, 0xD8, 0xFF, 0xC0, 0, 11, 8};
      out.insert(out.end(), {static_cast<uint8_t>(h >> 8), static_cast<uint8_t>(h), static_cast<uint8_t>(w >> 8),
                             static_cast<uint8_t>(w), 1, 1, 0x11, 0});
      out.insert(out.end(), {0xFF, 0xD9});
      break;
  }
  return out;
}

std::vector<uint8_t> jpegWithScans(int scans) {
  std::vector<uint8_t> out{0xFF, 0xD8, 0xFF, 0xC2, 0, 11, 8, 0, 8, 0, 8, 1, 1, 0x11, 0};
  // Each scan is a bare 10-byte header without coded data, so 1000 scans make a file of 15 + 10000
  // + 2 = 10017 bytes.
  for (int i = 0; i < scans; ++i) out.insert(out.end(), {0xFF, 0xDA, 0, 8, 1, 1, 0, 0, 0, 0});
  out.insert(out.end(), {0xFF, 0xD9});
  return out;
}

std::string formatName(PictureFormat format) {
  switch (format) {
    case PictureFormat::Png:
      return "PNG";
    case PictureFormat::Gif:
      return "GIF";
    case PictureFormat::Bmp:
      return "BMP";
    case PictureFormat::Jpeg:
      return "JPEG";
  }
  return "?";
}

bool savePng(SDL_Surface* surface, const std::filesystem::path& file) {
  const platform::PictureLibrary* img = platform::PictureLibrary::get();
  SDL_RWops* rw = img ? SDL_RWFromFile(file.string().c_str(), "wb") : nullptr;
  // The 1 has the library close rw after saving. Without the library or an open file rw is null
  // and the result false.
  return rw && img->SavePNG_RW(surface, rw, 1) == 0;
}

}  // namespace testsupport
