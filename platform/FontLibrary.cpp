/*
 * Fills a table of SDL_ttf function pointers at run time and hands it out through one shared
 * loader, to which the three static functions pass their calls on.
 */
#include "platform/FontLibrary.h"

#include "platform/SharedLibrary.h"

namespace platform {
namespace {
LibraryLoad<FontLibrary> loading;
}  // namespace

void FontLibrary::startLoading() { loading.start(); }

const FontLibrary* FontLibrary::get() { return loading.get(); }

const FontLibrary* FontLibrary::ifLoaded() { return loading.ifLoaded(); }

bool FontLibrary::load() {
  // The library's run-time name, then the one the build linked against.
  SharedLibrary library;
  if (!library.open({"libSDL2_ttf-2.0.so.0", TWINTAB_FONT_LIBRARY}, "font")) return false;
  // The chain stops at the first function that is missing, so true means that every pointer in the
  // table is set and callers need not test them one by one.
  return library.resolve(Init, "TTF_Init") && library.resolve(WasInit, "TTF_WasInit") &&
         library.resolve(Quit, "TTF_Quit") && library.resolve(OpenFontRW, "TTF_OpenFontRW") &&
         library.resolve(CloseFont, "TTF_CloseFont") && library.resolve(FontHeight, "TTF_FontHeight") &&
         library.resolve(FontAscent, "TTF_FontAscent") && library.resolve(SizeUTF8, "TTF_SizeUTF8") &&
         library.resolve(RenderUTF8_Blended, "TTF_RenderUTF8_Blended") &&
         library.resolve(RenderUTF8_Blended_Wrapped, "TTF_RenderUTF8_Blended_Wrapped") &&
         library.resolve(SetFontWrappedAlign, "TTF_SetFontWrappedAlign") &&
         library.resolve(SetFontStyle, "TTF_SetFontStyle");
}

}  // namespace platform
