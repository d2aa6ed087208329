#include "mod/look/StaticImage.h"

#include <filesystem>
#include <system_error>

#include "mod/look/BackgroundFileMissing.h"
#include "platform/Resources.h"
#include "platform/Texture.h"

namespace CLIENT_NS {

StaticImage::StaticImage(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) throw BackgroundFileMissing(path);
  const auto bytes = platform::Resources::readFile(path);
  if (!bytes) throw GameError("background file cannot be read: " + path);
  texture = platform::Texture::fromEncoded(*bytes);
  if (!texture) throw GameError("background picture does not decode: " + path);
  texture->setSmooth(false);
  isLoaded = true;
}

void StaticImage::Paint(mGraphics*, int x, int y) {
  if (isLoaded && texture) DrawScaled(*texture, x, y, ScaleMode());
}

}  // namespace CLIENT_NS
