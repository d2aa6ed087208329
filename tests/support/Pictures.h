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
// Well-formed headers declaring a w x h picture, followed by a little data.
std::vector<uint8_t> hugeHeader(PictureFormat format, uint32_t w, uint32_t h);
// A progressive JPEG frame header for a small picture, then `scans` scan
// headers with no data between them.
std::vector<uint8_t> jpegWithScans(int scans);

std::string formatName(PictureFormat format);

// Writes the surface to a PNG file; false when it cannot.
bool savePng(SDL_Surface* surface, const std::filesystem::path& file);

}  // namespace testsupport
