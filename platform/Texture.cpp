#include "platform/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <climits>

#include "platform/GameError.h"
#include "platform/PictureHeader.h"
#include "platform/PictureLibrary.h"
#include "platform/Renderer.h"

namespace platform {

Texture::~Texture() { releaseGpu(); }

void Texture::releaseGpu() const {
  Renderer* r = Renderer::current();
  if (gpu_ && r && r->id() == gpuRenderer_) SDL_DestroyTexture(gpu_);
  gpu_ = nullptr;
  gpuRenderer_ = 0;
}

namespace {

// Only the decoder of the format the header names is run.
SDL_Surface* decode(SDL_RWops* rw, PictureHeader::Format format) {
  const PictureLibrary* img = PictureLibrary::get();
  if (!img) return nullptr;
  switch (format) {
    case PictureHeader::Format::Png:
      return img->LoadPNG_RW(rw);
    case PictureHeader::Format::Gif:
      return img->LoadGIF_RW(rw);
    case PictureHeader::Format::Bmp:
      return img->LoadBMP_RW(rw);
    case PictureHeader::Format::Jpeg:
      return img->LoadJPG_RW(rw);
  }
  return nullptr;
}

}  // namespace

void Texture::endDecodingThread() { SDL_TLSCleanup(); }

std::shared_ptr<Texture> Texture::fromEncoded(std::span<const uint8_t> bytes) {
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) return nullptr;
  const auto header = PictureHeader::read(bytes);
  if (!header || header->refusal()) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return nullptr;
  SDL_Surface* loaded = decode(rw, header->format);
  SDL_RWclose(rw);
  if (!loaded) return nullptr;
  if (loaded->w <= 0 || loaded->h <= 0 || loaded->w > PictureHeader::kMaxSide || loaded->h > PictureHeader::kMaxSide) {
    SDL_FreeSurface(loaded);
    return nullptr;
  }
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!argb) return nullptr;
  std::shared_ptr<Texture> t(new Texture());
  t->width_ = argb->w;
  t->height_ = argb->h;
  t->pixels_.resize(static_cast<size_t>(argb->w) * static_cast<size_t>(argb->h));
  SDL_LockSurface(argb);
  for (int y = 0; y < argb->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
    std::copy(row, row + argb->w, t->pixels_.begin() + static_cast<ptrdiff_t>(y) * argb->w);
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  t->findOpaque();
  return t;
}

std::shared_ptr<Texture> Texture::fromPixels(int width, int height, std::span<const uint32_t> argb) {
  if (width <= 0 || height <= 0) return nullptr;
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
    const auto all = pixels();
    return all.empty() ? 0 : all[static_cast<size_t>(y) * width_ + x];
  }
  return pixels_[static_cast<size_t>(y) * width_ + x];
}

std::vector<uint32_t> Texture::pixels() const {
  if (!target_) return pixels_;
  Renderer* r = Renderer::current();
  if (!r || !sdlTexture()) return {};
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
  findOpaque();
  Renderer* r = Renderer::current();
  if (gpu_ && r && gpuRenderer_ == r->id()) SDL_UpdateTexture(gpu_, nullptr, pixels_.data(), width_ * 4);
}

void Texture::setSmooth(bool smooth) {
  smooth_ = smooth;
  if (gpu_) SDL_SetTextureScaleMode(gpu_, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

SDL_Texture* Texture::sdlTexture() const {
  Renderer* r = Renderer::current();
  if (!r) return nullptr;
  if (gpu_ && gpuRenderer_ == r->id()) return gpu_;
  gpu_ = nullptr;
  if (target_) {
    gpu_ = SDL_CreateTexture(r->sdl(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
  } else {
    gpu_ = SDL_CreateTexture(r->sdl(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width_, height_);
    if (gpu_) SDL_UpdateTexture(gpu_, nullptr, pixels_.data(), width_ * 4);
  }
  if (!gpu_) return nullptr;
  gpuRenderer_ = r->id();
  SDL_SetTextureBlendMode(gpu_, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(gpu_, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  return gpu_;
}

}  // namespace platform
