/*
 * Makes pictures by two routes. A path is read and decoded on the spot, while a byte array has
 * only its header checked here and is then queued with PictureDecoder, to receive its texture when
 * update or finishDecoding delivers it. Until then such an image has a size but no texture, so
 * code that touches the texture must allow for null. The smooth-graphics setting is read from the
 * records once, cached, and applied to textures as they are wrapped by fromTexture.
 */
#include "client/ui/Image.h"

#include <vector>

#include "client/core/Rms.h"
#include "client/ui/PictureDecoder.h"
#include "client/ui/SmallImage.h"
#include "client/ui/mGraphics.h"
#include "client/world/Small.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/PictureHeader.h"
#include "platform/Resources.h"
#include "platform/Texture.h"

namespace CLIENT_NS {
namespace {

// A view of the same memory, not a copy: it is valid only as long as the caller's bytes.
std::span<const uint8_t> asUnsigned(std::span<const int8_t> bytes) {
  return {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
}

// A candidate that can be read but not decoded does not stop the search; the next suffix is tried.
std::shared_ptr<platform::Texture> textureFromStore(const std::string& path) {
  for (const char* suffix : {"", ".png", ".jpg"}) {
    if (auto bytes = platform::Resources::readBytes(path + suffix)) {
      if (auto texture = platform::Texture::fromEncoded(*bytes)) return texture;
    }
  }
  return nullptr;
}

std::shared_ptr<platform::Texture> textureFromDataFolder(const std::string& path) {
  const auto relative = platform::Resources::normalise(path);
  // A path that normalise turns down ends here, before a file name is built from it.
  if (!relative) return nullptr;
  const auto file = platform::Application::applicationFolder() / "Resources" / (*relative + ".png");
  const auto bytes = platform::Resources::readFile(file);
  return bytes ? platform::Texture::fromEncoded(*bytes) : nullptr;
}

// Writes the log line as a side effect, so each call on a refused header logs again.
bool refuses(const platform::PictureHeader& header, std::string_view name) {
  const auto refusal = header.refusal();
  if (refusal) platform::Log::error("picture " + std::string(name) + " refused: " + *refusal);
  return refusal.has_value();
}

}  // namespace

std::shared_ptr<Image> Image::fromTexture(std::shared_ptr<platform::Texture> texture) {
  if (!texture) return nullptr;
  auto image = std::make_shared<Image>();
  // The size is read before the pointer is moved into the image; afterwards texture is empty.
  image->w = texture->width();
  image->h = texture->height();
  image->texture = std::move(texture);
  setTextureQuality(image.get());
  return image;
}

std::shared_ptr<Image> Image::createImage(const std::string& path) {
  auto texture = textureFromStore(path);
  if (!texture) texture = textureFromDataFolder(path);
  return fromTexture(std::move(texture));
}

bool Image::isRefused(std::span<const int8_t> bytes, std::string_view name) {
  const auto header = platform::PictureHeader::read(asUnsigned(bytes));
  // An unreadable header is not a refusal. In fromRecord such a record therefore stays stored, and
  // createImage logs the failure and returns null.
  return header && refuses(*header, name);
}

std::shared_ptr<Image> Image::createImage(std::span<const int8_t> bytes, std::string_view name) {
  if (bytes.empty()) return nullptr;
  const auto u = asUnsigned(bytes);
  const auto header = platform::PictureHeader::read(u);
  if (!header) {
    platform::Log::error("CREAT IMAGE FROM ARRAY FAIL \n" + std::string(name) + ": " + std::to_string(bytes.size()) +
                         " bytes do not decode");
    return nullptr;
  }
  if (refuses(*header, name)) return nullptr;
  // Never on the main thread: however small it claims to be, a picture from
  // outside may keep its decoder busy.
  auto image = std::make_shared<Image>();
  // Callers can lay out with the declared size while the texture is still on its way.
  image->w = static_cast<int>(header->width);
  image->h = static_cast<int>(header->height);
  image->decoding = Decoding::Pending;
  // The bytes are copied because the decoder works later, when the caller's span may no longer
  // exist.
  PictureDecoder::add(image, std::vector<uint8_t>(u.begin(), u.end()), std::string(name));
  return image;
}

std::shared_ptr<Image> Image::createImage(std::span<const int8_t> data, int offset, int length,
                                          std::string_view name) {
  if (offset < 0 || length < 0) return nullptr;
  // Both values are non-negative by now, and adding them as size_t avoids int overflow. Offset 8
  // with length 4 needs at least 12 bytes.
  if (static_cast<size_t>(offset) + static_cast<size_t>(length) > data.size()) return nullptr;
  return createImage(data.subspan(static_cast<size_t>(offset), static_cast<size_t>(length)), name);
}

std::shared_ptr<Image> Image::fromRecord(std::string_view key) {
  const auto data = Rms::loadRMS(key);
  return data ? fromRecord(key, *data) : nullptr;
}

std::shared_ptr<Image> Image::fromRecord(std::string_view key, std::span<const int8_t> picture) {
  if (isRefused(picture, key)) {
    // Dropping the record keeps the next load from meeting the same refused picture.
    Rms::DeleteStorage(key);
    return nullptr;
  }
  return createImage(picture, key);
}

std::shared_ptr<Image> Image::createImage(int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  // Zero in every pixel means alpha 0, hence transparent.
  const std::vector<uint32_t> blank(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  return createImage(width, height, blank);
}

std::shared_ptr<Image> Image::createImage(int width, int height, std::span<const uint32_t> argb) {
  return fromTexture(platform::Texture::fromPixels(width, height, argb));
}

std::shared_ptr<Image> Image::createEmptyImage() { return createImage(1, 1); }

std::shared_ptr<Image> Image::createRGBImage(std::span<const int> pixels, int width, int height, bool) {
  if (width <= 0 || height <= 0) return nullptr;
  const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  if (pixels.size() < count) return nullptr;
  std::vector<uint32_t> argb(count);
  for (size_t i = 0; i < count; ++i) {
    // Alpha defaults to 1, so the result is opaque; dividing by 256 makes 0xFFFFFF come out as
    // 0xFFFEFEFE.
    argb[i] = EngineColor::fromRgb256(pixels[i]).toArgb();
  }
  return createImage(width, height, argb);
}

void Image::update() { PictureDecoder::deliver(); }

// Delivers even after a timeout, so pictures that did finish get their textures although the
// result is false.
bool Image::finishDecoding(std::chrono::milliseconds within) {
  const bool idle = PictureDecoder::waitIdle(within);
  PictureDecoder::deliver();
  return idle;
}

// Integer division rounds down: 25 pixels at zoom 2 give 12.
int Image::getWidth() const { return w / mGraphics::zoomLevel; }

int Image::getHeight() const { return h / mGraphics::zoomLevel; }

int Image::getImageWidth(const Image* image) { return image ? image->getWidth() : 0; }

int Image::getImageHeight(const Image* image) { return image ? image->getHeight() : 0; }

// Without a texture, as while decoding is pending, data stays untouched.
void Image::getRGB(std::span<int> data, int, int, int x, int y, int width, int height) const {
  if (!texture || width <= 0 || height <= 0) return;
  // The block covers rows y - height + 1 to y: with y 9 and height 4, rows 6 to 9. The bounds come
  // from the texture, since that is what gets indexed.
  if (x < 0 || x + width > texture->width() || y - height + 1 < 0 || y >= texture->height()) return;
  if (data.size() < static_cast<size_t>(width) * static_cast<size_t>(height)) return;
  const auto pixels = texture->pixels();
  if (pixels.empty()) return;
  const int texW = texture->width();
  for (int j = 0; j < height; ++j) {
    for (int i = 0; i < width; ++i) {
      // j counts upwards from the bottom row, so data begins with row y.
      const uint32_t p = pixels[static_cast<size_t>(y - j) * static_cast<size_t>(texW) + static_cast<size_t>(x + i)];
      data[static_cast<size_t>(j) * static_cast<size_t>(width) + static_cast<size_t>(i)] =
          mGraphics::getIntByColor(EngineColor::fromBytes(p));
    }
  }
}

// Reads the record on first use only; later calls answer from the cached flag.
bool Image::isSmoothGraphics() {
  if (!_isSmoothGraphicsLoaded) {
    _isSmoothGraphics = Rms::loadRMSInt("smooth_graphics") != 0;
    _isSmoothGraphicsLoaded = true;
  }
  return _isSmoothGraphics;
}

void Image::setSmoothGraphics(bool smooth) {
  Rms::saveRMSInt("smooth_graphics", smooth ? 1 : 0);
  _isSmoothGraphics = smooth;
  _isSmoothGraphicsLoaded = true;
  // Must come after the cached flag is set, because setTextureQuality reads it through
  // isSmoothGraphics.
  applySmoothGraphicsToAll();
}

void Image::setTextureQuality(platform::Texture* t) {
  if (t) t->setSmooth(isSmoothGraphics());
}

void Image::setTextureQuality(Image* image) {
  // An image still waiting for its texture passes null here, which the other overload ignores.
  if (image) setTextureQuality(image->texture.get());
}

// Walks only the two SmallImage tables, either of which may not exist yet; a picture held
// elsewhere is not reached from here.
void Image::applySmoothGraphicsToAll() {
  if (SmallImage::imgNew) {
    for (const auto& small : *SmallImage::imgNew) {
      if (small && small->img) setTextureQuality(small->img.get());
    }
  }
  if (SmallImage::imgbig) {
    for (const auto& atlas : *SmallImage::imgbig) setTextureQuality(atlas.get());
  }
}

}  // namespace CLIENT_NS
