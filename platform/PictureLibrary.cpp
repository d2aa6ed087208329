#include "platform/PictureLibrary.h"

#include "platform/SharedLibrary.h"

namespace platform {
namespace {
LibraryLoad<PictureLibrary> loading;
}  // namespace

void PictureLibrary::startLoading() { loading.start(); }

const PictureLibrary* PictureLibrary::get() { return loading.get(); }

bool PictureLibrary::load() {
  // The library's run-time name, then the one the build linked against.
  SharedLibrary library;
  if (!library.open({"libSDL2_image-2.0.so.0", TWINTAB_PICTURE_LIBRARY}, "picture")) return false;
  decltype(&IMG_Init) init = nullptr;
  if (!library.resolve(init, "IMG_Init")) return false;
  // Here, once, before any decoder runs: pictures are also decoded on a
  // worker thread.
  init(IMG_INIT_PNG | IMG_INIT_JPG);
  return library.resolve(LoadPNG_RW, "IMG_LoadPNG_RW") && library.resolve(LoadBMP_RW, "IMG_LoadBMP_RW") &&
         library.resolve(LoadJPG_RW, "IMG_LoadJPG_RW") && library.resolve(SavePNG_RW, "IMG_SavePNG_RW") && library.resolve(SaveJPG_RW, "IMG_SaveJPG_RW");
}

}  // namespace platform
