#pragma once
#include <SDL_ttf.h>

#include "platform/LibraryLoad.h"

namespace platform {

// The TrueType library, loaded once text is wanted rather than with the
// program: with the shaping and font libraries it links it is about ten
// libraries that would otherwise be mapped and bound before the first
// frame, which shows no text.
class FontLibrary {
 public:
  // Starts loading the library on a thread of its own (once).
  static void startLoading();
  // The library's functions (waiting for a load started before, or loading
  // now); null when the library or one of its functions is missing (no
  // font then opens).
  static const FontLibrary* get();
  // The library's functions if a load has ended, without waiting: no font
  // can have opened before that. Fonts keep the functions that opened them
  // (the table is never destroyed), for fonts that end after the program's
  // other static objects.
  static const FontLibrary* ifLoaded();

  decltype(&TTF_Init) Init = nullptr;
  decltype(&TTF_WasInit) WasInit = nullptr;
  decltype(&TTF_Quit) Quit = nullptr;
  decltype(&TTF_OpenFontRW) OpenFontRW = nullptr;
  decltype(&TTF_CloseFont) CloseFont = nullptr;
  decltype(&TTF_FontHeight) FontHeight = nullptr;
  decltype(&TTF_FontAscent) FontAscent = nullptr;
  decltype(&TTF_SizeUTF8) SizeUTF8 = nullptr;
  decltype(&TTF_RenderUTF8_Blended) RenderUTF8_Blended = nullptr;
  decltype(&TTF_RenderUTF8_Blended_Wrapped) RenderUTF8_Blended_Wrapped = nullptr;
  decltype(&TTF_SetFontWrappedAlign) SetFontWrappedAlign = nullptr;
  decltype(&TTF_SetFontStyle) SetFontStyle = nullptr;

 private:
  friend class LibraryLoad<FontLibrary>;
  FontLibrary() = default;
  bool load();
};

}  // namespace platform
