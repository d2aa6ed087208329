/*
 * Loads one still picture from a file and paints it over the screen. The constructor throws when
 * the file is missing, unreadable or refused by createImage; decoding may still be pending
 * afterwards, so the other methods look at the picture's current state on each call.
 */
#include "mod/look/StaticImage.h"

#include <filesystem>
#include <system_error>

#include "client/ui/Image.h"
#include "mod/look/BackgroundFileMissing.h"
#include "platform/Resources.h"
#include "platform/Texture.h"

namespace CLIENT_NS {

StaticImage::StaticImage(const std::string& path) : path_(path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) throw BackgroundFileMissing(path);
  const auto bytes = platform::Resources::readFile(path);
  // A file can exist and still not be readable, so this is reported apart from a missing one.
  if (!bytes) throw GameError("background file cannot be read: " + path);
  const std::span<const int8_t> data(reinterpret_cast<const int8_t*>(bytes->data()), bytes->size());
  picture_ = Image::createImage(data, "background " + path);
  if (!picture_) throw GameError("background picture does not decode: " + path);
}

// The constructor throws rather than leave picture_ null, so only the texture is tested.
bool StaticImage::IsLoaded() const { return picture_->texture != nullptr; }

bool StaticImage::IsDecoding() const { return picture_->decoding == Image::Decoding::Pending; }

bool StaticImage::HasFailed() const { return picture_->decoding == Image::Decoding::Failed; }

std::shared_ptr<platform::Texture> StaticImage::texture() const { return picture_->texture; }

void StaticImage::Paint(mGraphics*, int x, int y) {
  platform::Texture* t = picture_->texture.get();
  // Nothing is drawn while there is no texture, whether decoding is pending or has failed.
  if (!t) return;
  // The decoder hands the texture over with the smooth-graphics setting.
  if (t->smooth()) t->setSmooth(false);
  DrawScaled(*t, x, y, ScaleMode());
}

}  // namespace CLIENT_NS
