/*
 * Draws and measures text with SDL_ttf handles that live only as long as one run of the font
 * library. Each measuring or drawing call goes through handle(), which reuses the open handle or
 * opens the bytes again when the session number has moved on. Opened handles are listed in one
 * shared table, so endSession() can close them together; the destructor takes its own out first.
 * The table's mutex guards the list and the closing, not a font's own cached fields.
 */
#include "platform/Font.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "platform/FontLibrary.h"
#include "platform/Texture.h"

namespace platform {
namespace {
std::atomic<uint64_t> currentSession{1};

// The handles opened in the current session: the font library does not close
// them when it shuts down, so the session's end does.
struct OpenHandles {
  std::mutex mutex;
  std::vector<_TTF_Font*> handles;
  const FontLibrary* library = nullptr;  // that opened them
};

OpenHandles& openHandles() {
  // Never destroyed: fonts kept in static tables end after it otherwise.
  static OpenHandles* open = new OpenHandles;
  return *open;
}
}  // namespace

// Raising the session number under the lock makes each handle still held by a Font stale: the
// destructor then leaves it alone and handle() drops it. With the library already shut down the
// handles are only forgotten.
void Font::endSession() {
  auto& open = openHandles();
  std::lock_guard lock(open.mutex);
  if (open.library && open.library->WasInit()) {
    for (_TTF_Font* h : open.handles) open.library->CloseFont(h);
  }
  open.handles.clear();
  ++currentSession;
}

// The body runs before bytes_ is freed, which the open handle still reads from. A handle of an
// earlier session is not closed here, as endSession() has dealt with it.
Font::~Font() {
  auto& open = openHandles();
  std::lock_guard lock(open.mutex);
  if (!font_ || session_ != currentSession) return;
  std::erase(open.handles, font_);
  if (library_->WasInit()) library_->CloseFont(font_);
}

_TTF_Font* Font::handle() const {
  if (font_ && session_ == currentSession) return font_;
  font_ = nullptr;
  const FontLibrary* ttf = FontLibrary::get();
  if (!ttf || (!ttf->WasInit() && ttf->Init() != 0)) return nullptr;
  // The handle reads from bytes_ itself, without a copy, so the bytes must stay put while it is
  // open. The 1 makes the library free rw, also when opening fails.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
  font_ = rw ? ttf->OpenFontRW(rw, 1, pointSize_) : nullptr;
  session_ = currentSession;
  if (font_ && look_) {
    ttf->SetFontStyle(font_, ((look_ & kBold) ? TTF_STYLE_BOLD : 0) | ((look_ & kItalic) ? TTF_STYLE_ITALIC : 0));
  }
  if (font_) {
    library_ = ttf;
    auto& open = openHandles();
    std::lock_guard lock(open.mutex);
    open.handles.push_back(font_);
    open.library = ttf;
  }
  return font_;
}

std::shared_ptr<Font> Font::fromBytes(std::vector<uint8_t> bytes, int pointSize) {
  return make(std::move(bytes), pointSize, 0);
}

std::shared_ptr<Font> Font::make(std::vector<uint8_t> bytes, int pointSize, int look) {
  if (bytes.empty() || pointSize <= 0) return nullptr;
  std::shared_ptr<Font> f(new Font());
  f->bytes_ = std::move(bytes);
  f->pointSize_ = pointSize;
  f->look_ = look;
  if (!f->handle()) return nullptr;
  f->self_ = f;
  return f;
}

std::shared_ptr<Font> Font::atSize(int pointSize) const {
  if (pointSize <= 0) return nullptr;
  if (pointSize == pointSize_) {
    if (auto self = self_.lock()) return std::const_pointer_cast<Font>(self);
  }
  // A failed make leaves a null entry, so the next call tries again.
  auto& sized = sizes_[pointSize];
  if (!sized) sized = make(bytes_, pointSize, look_);
  return sized;
}

std::shared_ptr<Font> Font::styled(bool bold, bool italic) const {
  const int look = (bold ? kBold : 0) | (italic ? kItalic : 0);
  if (look == look_) return std::const_pointer_cast<Font>(self_.lock());
  auto& made = looks_[look];
  if (!made) made = make(bytes_, pointSize_, look);
  return made;
}

int Font::lineHeight() const {
  _TTF_Font* font = handle();
  return font ? library_->FontHeight(font) : 0;
}

int Font::ascent() const {
  _TTF_Font* font = handle();
  return font ? library_->FontAscent(font) : 0;
}

int Font::textWidth(std::string_view utf8) const {
  _TTF_Font* font = handle();
  if (utf8.empty() || !font) return 0;
  const FontLibrary& ttf = *library_;
  int widest = 0;
  size_t start = 0;
  // The text ab, line feed, cd has 5 bytes: the first line ends at 2, the next runs from 3 to 5,
  // then start becomes 6 and the loop ends. A missing line feed gives npos, which min turns into
  // the end of the text.
  while (start <= utf8.size()) {
    const size_t end = std::min(utf8.find('\n', start), utf8.size());
    const std::string line(utf8.substr(start, end - start));
    int w = 0, h = 0;
    if (!line.empty() && ttf.SizeUTF8(font, line.c_str(), &w, &h) == 0) widest = std::max(widest, w);
    start = end + 1;
  }
  return widest;
}

std::shared_ptr<Texture> Font::render(std::string_view utf8, Color color, TextAlign align) const {
  _TTF_Font* font = handle();
  if (utf8.empty() || !font) return nullptr;
  const FontLibrary& ttf = *library_;
  const std::string s(utf8);
  const SDL_Color c{color.r, color.g, color.b, color.a};
  SDL_Surface* surf = nullptr;
  if (s.find('\n') == std::string::npos) {
    surf = ttf.RenderUTF8_Blended(font, s.c_str(), c);
  } else {
    ttf.SetFontWrappedAlign(font, align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                  : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                              : TTF_WRAPPED_ALIGN_LEFT);
    surf = ttf.RenderUTF8_Blended_Wrapped(font, s.c_str(), c, 0);  // breaks at line feeds only
  }
  if (!surf) return nullptr;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(surf);
  if (!argb) return nullptr;
  std::vector<uint32_t> px(static_cast<size_t>(argb->w) * static_cast<size_t>(argb->h));
  SDL_LockSurface(argb);
  // Rows may be padded: pitch is the row length in bytes, so each is copied by itself into the
  // tightly packed px.
  for (int y = 0; y < argb->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
    std::copy(row, row + argb->w, px.begin() + static_cast<ptrdiff_t>(y) * argb->w);
  }
  SDL_UnlockSurface(argb);
  const int w = argb->w, h = argb->h;
  SDL_FreeSurface(argb);
  return Texture::fromPixels(w, h, px);
}

}  // namespace platform
