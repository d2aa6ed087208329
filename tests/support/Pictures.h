#pragma once
// Encoded pictures for the decoders: whole small ones in each format the
// client decodes, and headers that declare a huge picture over a few bytes of
// data (what a hostile server sends).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct SDL_Surface;

namespace testsupport {

enum class PictureFormat { Png, Gif, Bmp, Jpeg };

// A w x h picture of one opaque colour (0xRRGGBB).
std::vector<uint8_t> encodedPicture(PictureFormat format, int w, int h, uint32_t rgb = 0xFF0000);

// A GIF written block by block, for shapes no encoder writes: a table of
// 256 colours (index 1 the colour given, 2 green, 3 blue, the others black),
// images one after the other, then the trailer.
class GifBuilder {
 public:
  GifBuilder(int screenW, int screenH, uint32_t rgb = 0xFF0000);
  // A w x h image at (left, top); indices row by row from the top (an
  // interlaced image writes them in its four passes).
  GifBuilder& image(int left, int top, int w, int h, const std::vector<uint8_t>& indices, bool interlaced = false);
  // An image descriptor followed by these bytes as they are: the code size
  // and the data sub-blocks.
  GifBuilder& rawImage(int left, int top, int w, int h, const std::vector<uint8_t>& after, bool interlaced = false);
  std::vector<uint8_t> bytes() const;

 private:
  std::vector<uint8_t> bytes_;
};
// Well-formed headers declaring a w x h picture, followed by a little data.
std::vector<uint8_t> hugeHeader(PictureFormat format, uint32_t w, uint32_t h);
// A progressive JPEG frame header for a small picture, then `scans` scan
// headers with no data between them.
std::vector<uint8_t> jpegWithScans(int scans);

std::string formatName(PictureFormat format);

// Writes the surface to a PNG file; false when it cannot.
bool savePng(SDL_Surface* surface, const std::filesystem::path& file);

}  // namespace testsupport
