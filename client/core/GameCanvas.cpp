#include "client/core/GameCanvas.h"

#include "client/core/Rms.h"
#include "client/ui/Image.h"
#include "client/ui/mGraphics.h"

namespace CLIENT_NS {
namespace {

// Root folder of the client's resources in the store.
constexpr const char* kRes = "res";

std::string withoutPng(std::string path) {
  for (size_t at = path.find(".png"); at != std::string::npos; at = path.find(".png", at)) path.erase(at, 4);
  return path;
}

std::string zoomFolder(int zoom) { return std::string(kRes) + "/x" + std::to_string(zoom); }

}  // namespace

std::shared_ptr<Image> GameCanvas::loadImage(const std::string& path) {
  const std::string p = withoutPng(path);
  const int z = mGraphics::zoomLevel;
  auto img = Image::createImage(zoomFolder(z) + p);
  if (!img && z != 2) img = Image::createImage(zoomFolder(2) + p);
  if (!img && z != 1) img = Image::createImage(zoomFolder(1) + p);
  return img;
}

std::shared_ptr<Image> GameCanvas::loadImageRMS(const std::string& path) {
  const std::string p = withoutPng(path);
  const int z = mGraphics::zoomLevel;
  if (auto img = Image::createImage(zoomFolder(z) + p)) return img;
  const size_t slash = path.rfind('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (const auto data = Rms::loadRMS("x" + std::to_string(z) + name)) {
    if (auto img = Image::createImage(*data)) return img;
  }
  if (z == 1) return nullptr;
  return Image::createImage(zoomFolder(1) + p);
}

}  // namespace CLIENT_NS
