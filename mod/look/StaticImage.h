#pragma once
#include <memory>
#include <string>

#include "mod/look/IBackground.h"

namespace CLIENT_NS {

// A still PNG or JPEG background, decoded when it is made and drawn with
// nearest-pixel sampling.
class StaticImage : public IBackground {
 public:
  // Throws BackgroundFileMissing when the file is not there, GameError when
  // it cannot be read or its bytes do not decode.
  explicit StaticImage(const std::string& path);

  void Paint(mGraphics* g, int x, int y) override;
  std::vector<std::shared_ptr<platform::Texture>> Textures() override { return {texture}; }
  bool IsLoaded() const override { return isLoaded; }

  std::shared_ptr<platform::Texture> texture;
  bool isLoaded = false;
};

}  // namespace CLIENT_NS
