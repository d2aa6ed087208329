// Picture decoding: the bytes of a picture as the server or the records hand
// it over, decoded off the main thread into an image whose pixels are then
// read.
#include <cstdint>
#include <memory>
#include <vector>

#include "client/ui/Image.h"
#include "platform/Texture.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using namespace CLIENT_NS;
using fuzzsupport::require;

}  // namespace

void fuzzsupport::setUpTarget() {}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto bytes = fuzzsupport::signedBytes({data, size});
  fuzzsupport::refusing([&] {
    const auto img = Image::createImage(bytes, 0, static_cast<int>(bytes.size()), "fuzz input");
    if (!img) return;
    require(img->w > 0 && img->h > 0, "a picture has the size its header declares");
    require(Image::finishDecoding(), "a picture is decoded or given up in time");
    if (!img->texture) {
      require(img->decoding == Image::Decoding::Failed, "a picture that did not decode says so");
      return;
    }
    require(img->decoding == Image::Decoding::Done, "a decoded picture is done");
    require(img->w == img->texture->width() && img->h == img->texture->height(), "a decoded picture has its size");
    // The bottom-left and the top-right 2 x 2 blocks, where they fit.
    std::vector<int> block(4, 0);
    img->getRGB(block, 0, 2, 0, img->h - 1, 2, 2);
    img->getRGB(block, 0, 2, img->w - 2, 1, 2, 2);
  });
  return 0;
}
