#pragma once
#include <SDL_image.h>

#include "platform/LibraryLoad.h"

namespace platform {

// The picture decoders' library, loaded once pictures are wanted rather than
// with the program: with the format libraries it links it is a dozen
// libraries that would otherwise be mapped and bound before the first
// frame, which shows no picture.
class PictureLibrary {
 public:
  // Starts loading the library on a thread of its own (once).
  static void startLoading();
  // The library's functions, set up for PNG and JPEG (waiting for a load
  // started before, or loading now); null when the library or one of its
  // functions is missing (no picture then decodes).
  static const PictureLibrary* get();

  decltype(&IMG_LoadPNG_RW) LoadPNG_RW = nullptr;
  decltype(&IMG_LoadBMP_RW) LoadBMP_RW = nullptr;
  decltype(&IMG_LoadJPG_RW) LoadJPG_RW = nullptr;
  decltype(&IMG_SavePNG_RW) SavePNG_RW = nullptr;
  decltype(&IMG_SaveJPG_RW) SaveJPG_RW = nullptr;

 private:
  friend class LibraryLoad<PictureLibrary>;
  PictureLibrary() = default;
  bool load();
};

}  // namespace platform
