/*
 * Builds pictures from encoded bytes or raw ARGB pixels and mirrors them in renderer textures.
 * fromEncoded checks the header, sends GIFs to GifDecoder and other formats to the picture
 * library, and keeps the resulting pixels. The renderer texture is made lazily by sdlTexture and
 * tagged with its renderer's id, so a change of renderer is noticed and a new texture made. Pixel
 * writes change only the memory copy; upload passes them to an existing renderer texture. A render
 * target has no such copy, so its pixels are read back from the renderer.
 */
#include "platform/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "platform/GameError.h"
#include "platform/GifDecoder.h"
#include "platform/PictureHeader.h"
#include "platform/PictureLibrary.h"
#include "platform/Renderer.h"

namespace platform {

Texture::~Texture() { releaseGpu(); }

// SDL frees a renderer's textures together with the renderer, so the handle is destroyed only
// while the renderer that made it is current; otherwise it is just forgotten. Clearing both fields
// makes a second call harmless. A picture can be rebuilt from pixels_ afterwards, but what was
// drawn into a render target is lost.
void Texture::releaseGpu() const {
  Renderer* r = Renderer::current();
  if (gpu_ && r && r->id() == gpuRenderer_) SDL_DestroyTexture(gpu_);
  gpu_ = nullptr;
  gpuRenderer_ = 0;
}

namespace {

// The bytes as the decoders read them. A read past the end fills what it
// could not read with zeros (a decoder that goes on over a short read then
// meets no chunk it could follow), and once the decode is given up every
// read gives nothing, which ends the decoders at their next read.
struct Source {
  std::span<const uint8_t> bytes;
  // Stays between 0 and bytes.size(): seek clamps it and read advances it by no more than what is
  // left. The subtraction in read relies on this, since it would wrap otherwise.
  size_t at = 0;
  // read dereferences this without a check, so it must be set, though the function it points to
  // may be empty.
  const Texture::GiveUp* giveUp = nullptr;
  // Once set it stays set: later reads no longer ask giveUp, and decodeWithLibrary discards any
  // surface the decoder still returns.
  bool gaveUp = false;

  static Source& of(SDL_RWops* rw) { return *static_cast<Source*>(rw->hidden.unknown.data1); }

  static Sint64 size(SDL_RWops* rw) { return static_cast<Sint64>(of(rw).bytes.size()); }
  static Sint64 seek(SDL_RWops* rw, Sint64 offset, int whence) {
    Source& s = of(rw);
    const Sint64 end = static_cast<Sint64>(s.bytes.size());
    Sint64 base = 0;
    if (whence == RW_SEEK_CUR) base = static_cast<Sint64>(s.at);
    if (whence == RW_SEEK_END) base = end;
    // A seek outside the bytes is moved to the nearest end instead of failing: with 100 bytes, a
    // seek to 150 lands on 100 and returns 100.
    s.at = static_cast<size_t>(std::clamp<Sint64>(base + offset, 0, end));
    return static_cast<Sint64>(s.at);
  }
  static size_t read(SDL_RWops* rw, void* out, size_t size, size_t count) {
    Source& s = of(rw);
    if (size == 0 || count == 0) return 0;
    // Dividing tests for overflow without computing a product that could itself wrap.
    if (count > SIZE_MAX / size) return 0;
    const size_t wanted = size * count;
    // The function is tested before it is called, because calling an empty std::function throws.
    if (s.gaveUp || (*s.giveUp && (*s.giveUp)())) {
      s.gaveUp = true;
      std::memset(out, 0, wanted);
      return 0;
    }
    const size_t n = std::min(wanted, s.bytes.size() - s.at);
    if (n > 0) std::memcpy(out, s.bytes.data() + s.at, n);
    std::memset(static_cast<uint8_t*>(out) + n, 0, wanted - n);
    s.at += n;
    // Only whole items are counted. With 10 bytes left and three items of 4 wanted, 10 bytes are
    // copied, 2 are zeroed and the result is 2, while at still moves on by 10.
    return n / size;
  }
  static size_t write(SDL_RWops*, const void*, size_t, size_t) { return 0; }
  // Frees only the SDL wrapper; the Source belongs to decodeWithLibrary's stack frame.
  static int close(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
  }
};

// Only the decoder of the format the header names is run.
SDL_Surface* decode(SDL_RWops* rw, PictureHeader::Format format) {
  const PictureLibrary* img = PictureLibrary::get();
  if (!img) return nullptr;
  switch (format) {
    case PictureHeader::Format::Png:
      return img->LoadPNG_RW(rw);
    case PictureHeader::Format::Bmp:
      return img->LoadBMP_RW(rw);
    case PictureHeader::Format::Jpeg:
      return img->LoadJPG_RW(rw);
    case PictureHeader::Format::Gif:
      break;  // decoded by GifDecoder
  }
  return nullptr;
}

// A decoded picture, ARGB row by row.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> argb;
};

// The picture library's decoders: the surface they make, as ARGB pixels.
std::optional<Pixels> decodeWithLibrary(std::span<const uint8_t> bytes, PictureHeader::Format format,
                                        const Texture::GiveUp& giveUp) {
  // Must outlive rw, which holds a bare pointer to it in data1.
  Source source{bytes, 0, &giveUp};
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return std::nullopt;
  rw->size = &Source::size;
  rw->seek = &Source::seek;
  rw->read = &Source::read;
  rw->write = &Source::write;
  rw->close = &Source::close;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &source;
  SDL_Surface* loaded = decode(rw, format);
  // The loaders leave the stream open, so it is closed here once, whether or not they made a
  // surface.
  SDL_RWclose(rw);
  if (!loaded) return std::nullopt;
  // A decoder may return a partly filled surface after its reads were cut off, so gaveUp counts
  // even when loaded is set. The size is tested again on the real surface, since until now only
  // the header's claim was checked.
  if (source.gaveUp || PictureHeader::sizeRefusal(loaded->w, loaded->h)) {
    SDL_FreeSurface(loaded);
    return std::nullopt;
  }
  // ARGB8888 is a packed format: each pixel is one 32-bit value 0xAARRGGBB whatever the machine's
  // byte order, as pixel and findOpaque expect.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!argb) return std::nullopt;
  const int w = argb->w;
  Pixels pixels{w, argb->h, std::vector<uint32_t>(static_cast<size_t>(w) * static_cast<size_t>(argb->h))};
  SDL_LockSurface(argb);
  for (int y = 0; y < argb->h; ++y) {
    // pitch is a row's length in bytes and may exceed w * 4, so rows are located by it and copied
    // one at a time into the tightly packed vector.
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
    std::copy(row, row + w, pixels.argb.begin() + static_cast<ptrdiff_t>(y) * w);
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  return pixels;
}

// A GIF's first frame on its logical screen. The decoder checks each image's
// own size before decoding a row of it, and the rest of the file is not read.
std::optional<Pixels> decodeGif(std::span<const uint8_t> bytes, const Texture::GiveUp& giveUp) {
  std::string error;
  auto gif = GifDecoder::open(bytes, error, giveUp);
  if (!gif) return std::nullopt;
  auto frame = gif->next();
  if (!frame || PictureHeader::sizeRefusal(frame->width, frame->height)) return std::nullopt;
  return Pixels{frame->width, frame->height, std::move(frame->argb)};
}

}  // namespace

void Texture::endDecodingThread() { SDL_TLSCleanup(); }

std::shared_ptr<Texture> Texture::fromEncoded(std::span<const uint8_t> bytes) {
  // The deadline is fixed before the header is read, and on the steady clock, so changing the
  // system time neither shortens nor extends it.
  const auto until = std::chrono::steady_clock::now() + kDecodeLimit;
  return fromEncoded(bytes, [until] { return std::chrono::steady_clock::now() >= until; });
}

std::shared_ptr<Texture> Texture::fromEncoded(std::span<const uint8_t> bytes, const GiveUp& giveUp) {
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) return nullptr;
  const auto header = PictureHeader::read(bytes);
  // Refusing on the header alone avoids running a decoder, and allocating its pixels, for a
  // picture that would be turned down anyway.
  if (!header || header->refusal()) return nullptr;
  auto pixels = header->format == PictureHeader::Format::Gif ? decodeGif(bytes, giveUp)
                                                             : decodeWithLibrary(bytes, header->format, giveUp);
  // A decoder that ran past the limit without reading again is given up too.
  if (!pixels || (giveUp && giveUp())) return nullptr;
  // The constructor is private, so make_shared could not call it.
  std::shared_ptr<Texture> t(new Texture());
  t->width_ = pixels->width;
  t->height_ = pixels->height;
  t->pixels_ = std::move(pixels->argb);
  t->findOpaque();
  return t;
}

std::shared_ptr<Texture> Texture::fromPixels(int width, int height, std::span<const uint32_t> argb) {
  if (width <= 0 || height <= 0) return nullptr;
  // The factors are widened before multiplying, so large sizes do not overflow int. The exact
  // match lets pixel index by y * width_ + x with no further check against the vector.
  if (argb.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) return nullptr;
  std::shared_ptr<Texture> t(new Texture());
  t->width_ = width;
  t->height_ = height;
  t->pixels_.assign(argb.begin(), argb.end());
  t->findOpaque();
  return t;
}

std::shared_ptr<Texture> Texture::createTarget(int width, int height) {
  Renderer* r = Renderer::current();
  if (!r || width <= 0 || height <= 0) return nullptr;
  SDL_Texture* gpu = SDL_CreateTexture(r->sdl(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!gpu) return nullptr;
  SDL_SetTextureBlendMode(gpu, SDL_BLENDMODE_BLEND);
  std::shared_ptr<Texture> t(new Texture());
  t->width_ = width;
  t->height_ = height;
  // findOpaque is not called for a target: its pixels_ is empty, and all_of over nothing would
  // report it opaque.
  t->target_ = true;
  t->gpu_ = gpu;
  t->gpuRenderer_ = r->id();
  return t;
}

void Texture::findOpaque() {
  opaque_ = std::all_of(pixels_.begin(), pixels_.end(), [](uint32_t p) { return (p >> 24) == 0xFF; });
}

uint32_t Texture::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  if (target_) {
    // Each call on a target reads back the whole texture to return one value; a caller that needs
    // many pixels should call pixels() once.
    const auto all = pixels();
    return all.empty() ? 0 : all[static_cast<size_t>(y) * width_ + x];
  }
  return pixels_[static_cast<size_t>(y) * width_ + x];
}

std::vector<uint32_t> Texture::pixels() const {
  if (!target_) return pixels_;
  Renderer* r = Renderer::current();
  // sdlTexture is called for its effect too: it makes the target's texture if the current renderer
  // has none yet.
  if (!r || !sdlTexture()) return {};
  // The scope object needs its name: an unnamed temporary would be destroyed at the semicolon,
  // before readPixels runs.
  Renderer::TargetScope into(*r, this);
  return r->readPixels({0, 0, width_, height_});
}

void Texture::setPixel(int x, int y, uint32_t argb) {
  if (target_) throw GameError("a render target has no pixels to write");
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y) * width_ + x] = argb;
  // Opaque stays true only while every pixel is; a cleared flag only costs a blend.
  opaque_ = opaque_ && (argb >> 24) == 0xFF;
}

void Texture::writePixels(std::span<const uint32_t> argb) {
  if (target_) throw GameError("a render target has no pixels to write");
  if (argb.size() != pixels_.size()) throw GameError("pixel count does not match the picture");
  pixels_.assign(argb.begin(), argb.end());
  // Opaque rises only on upload: until then the renderer texture may still
  // hold translucent pixels, which must blend.
  opaque_ = opaque_ && std::all_of(argb.begin(), argb.end(), [](uint32_t p) { return (p >> 24) == 0xFF; });
}

void Texture::upload() {
  if (target_) return;
  // The only place where opaque_ can go from false back to true after creation, because the
  // renderer is now given the same pixels.
  findOpaque();
  Renderer* r = Renderer::current();
  // Without a texture of the current renderer nothing is sent; sdlTexture fills a new one from
  // pixels_ when it is next asked. The pitch is width_ * 4 because pixels_ has no padding between
  // rows.
  if (gpu_ && r && gpuRenderer_ == r->id()) SDL_UpdateTexture(gpu_, nullptr, pixels_.data(), width_ * 4);
}

void Texture::setSmooth(bool smooth) {
  // Remembered even without a renderer texture, so that sdlTexture can apply it to one made later.
  smooth_ = smooth;
  if (gpu_) SDL_SetTextureScaleMode(gpu_, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

SDL_Texture* Texture::sdlTexture() const {
  Renderer* r = Renderer::current();
  if (!r) return nullptr;
  if (gpu_ && gpuRenderer_ == r->id()) return gpu_;
  // Any handle left here came from a renderer that is no longer current, so it is dropped without
  // SDL_DestroyTexture.
  gpu_ = nullptr;
  if (target_) {
    gpu_ = SDL_CreateTexture(r->sdl(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
  } else {
    gpu_ = SDL_CreateTexture(r->sdl(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width_, height_);
    if (gpu_) SDL_UpdateTexture(gpu_, nullptr, pixels_.data(), width_ * 4);
  }
  // gpu_ stays null after a failure, so the next call tries again.
  if (!gpu_) return nullptr;
  gpuRenderer_ = r->id();
  SDL_SetTextureBlendMode(gpu_, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(gpu_, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  return gpu_;
}

}  // namespace platform
