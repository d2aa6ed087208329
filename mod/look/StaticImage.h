#pragma once
#include <memory>
#include <string>

#include "mod/look/IBackground.h"

namespace CLIENT_NS {

class Image;

// A still PNG or JPEG background, drawn with nearest-pixel sampling. Its file
// is read when it is made and decoded off the main thread (Image's picture
// decoder): it draws nothing until the texture has come with an update.
class StaticImage : public IBackground {
 public:
  // Throws BackgroundFileMissing when the file is not there, GameError when
  // it cannot be read or is no picture the client decodes (refused by its
  // header, or of no format it knows).
  explicit StaticImage(const std::string& path);

  void Paint(mGraphics* g, int x, int y) override;
  std::vector<std::shared_ptr<platform::Texture>> Textures() override { return {texture()}; }
  bool IsLoaded() const override;
  // The decoder has the picture still.
  bool IsDecoding() const;
  // The bytes turned out not to decode (the log names the file).
  bool HasFailed() const;
  const std::string& Path() const { return path_; }
  // Null until decoded.
  std::shared_ptr<platform::Texture> texture() const;

 private:
  std::string path_;
  std::shared_ptr<Image> picture_;
};

}  // namespace CLIENT_NS
