#include "mod/look/StaticImage.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "mod/look/BackgroundFileMissing.h"
#include "platform/Texture.h"

namespace CLIENT_NS {

StaticImage::StaticImage(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) throw BackgroundFileMissing(path);
  std::ifstream in(path, std::ios::binary);
  if (!in || !std::filesystem::is_regular_file(path, ec)) throw GameError("background file cannot be read: " + path);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  texture = platform::Texture::fromEncoded(bytes);
  if (!texture) throw GameError("background picture does not decode: " + path);
  texture->setSmooth(false);
  isLoaded = true;
}

void StaticImage::Paint(mGraphics*, int x, int y) {
  if (isLoaded && texture) DrawScaled(*texture, x, y, ScaleMode());
}

}  // namespace CLIENT_NS
