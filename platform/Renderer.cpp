#include "platform/Renderer.h"

#include <SDL.h>

#include <atomic>
#include <stdexcept>
#include <string>

#include "platform/Texture.h"

namespace platform {
namespace {
Renderer* currentRenderer = nullptr;
std::atomic<uint64_t> nextId{1};

SDL_Rect toSdl(const Rect& r) { return {r.x, r.y, r.w, r.h}; }
}  // namespace

Renderer::Renderer(SDL_Window* window, bool software) : window_(window), id_(nextId++) {
  const Uint32 flags = software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
  renderer_ = SDL_CreateRenderer(window, -1, flags | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) throw std::runtime_error(std::string("cannot create renderer: ") + SDL_GetError());
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  currentRenderer = this;
}

Renderer::~Renderer() {
  if (currentRenderer == this) currentRenderer = nullptr;
  if (frame_) SDL_DestroyTexture(frame_);
  SDL_DestroyRenderer(renderer_);
}

Renderer* Renderer::current() { return currentRenderer; }

// The window's size in pixels: the renderer's own output size follows the
// current render target in some back-ends.
int Renderer::outputWidth() const {
  int w = 0, h = 0;
  SDL_GetWindowSizeInPixels(window_, &w, &h);
  return w;
}

int Renderer::outputHeight() const {
  int w = 0, h = 0;
  SDL_GetWindowSizeInPixels(window_, &w, &h);
  return h;
}

void Renderer::setVSync(bool on) { SDL_RenderSetVSync(renderer_, on ? 1 : 0); }

void Renderer::ensureFrameTexture() {
  const int w = std::max(outputWidth(), 1);
  const int h = std::max(outputHeight(), 1);
  if (frame_ && w == frameW_ && h == frameH_) return;
  if (frame_) SDL_DestroyTexture(frame_);
  frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  frameW_ = w;
  frameH_ = h;
}

void Renderer::beginFrame() {
  ensureFrameTexture();
  target_ = nullptr;
  SDL_SetRenderTarget(renderer_, frame_);
  setClip(std::nullopt);
  clear({0, 0, 0, 255});
}

void Renderer::endFrame() {
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (frame_) SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
  // Later drawing and read-back (outside a frame) use the frame texture again.
  SDL_SetRenderTarget(renderer_, frame_);
  if (clip_) {
    const SDL_Rect r = toSdl(*clip_);
    SDL_RenderSetClipRect(renderer_, &r);
  }
}

void Renderer::clear(Color c) {
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
}

void Renderer::fillRect(const Rect& rect, Color c) {
  if (rect.w <= 0 || rect.h <= 0) return;
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  const SDL_Rect r = toSdl(rect);
  SDL_RenderFillRect(renderer_, &r);
}

void Renderer::drawRect(const Rect& rect, Color c) {
  if (rect.w <= 0 || rect.h <= 0) return;
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  const SDL_Rect r = toSdl(rect);
  SDL_RenderDrawRect(renderer_, &r);
}

void Renderer::drawLine(int x1, int y1, int x2, int y2, Color c) {
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderDrawLine(renderer_, x1, y1, x2, y2);
}

void Renderer::drawTexture(const Texture& texture, const Rect& src, const RectF& dst, double angle, Flip flip,
                           Color tint) {
  if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return;
  SDL_Texture* t = texture.sdlTexture();
  if (!t) return;
  SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(t, tint.a);
  const SDL_Rect s = toSdl(src);
  const SDL_FRect d{dst.x, dst.y, dst.w, dst.h};
  SDL_RenderCopyExF(renderer_, t, &s, &d, angle, nullptr, static_cast<SDL_RendererFlip>(static_cast<int>(flip)));
}

void Renderer::drawTextureAbout(const Texture& texture, const Rect& src, const RectF& dst, double angle, PointF pivot,
                                Flip flip, Color tint) {
  if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return;
  SDL_Texture* t = texture.sdlTexture();
  if (!t) return;
  SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(t, tint.a);
  const SDL_Rect s = toSdl(src);
  const SDL_FRect d{dst.x, dst.y, dst.w, dst.h};
  const SDL_FPoint centre{pivot.x - dst.x, pivot.y - dst.y};
  SDL_RenderCopyExF(renderer_, t, &s, &d, angle, &centre, static_cast<SDL_RendererFlip>(static_cast<int>(flip)));
}

void Renderer::drawTriangles(const std::vector<Vertex>& vertices) {
  if (vertices.size() < 3) return;
  std::vector<SDL_Vertex> v;
  v.reserve(vertices.size());
  for (const auto& p : vertices) v.push_back({{p.x, p.y}, {p.color.r, p.color.g, p.color.b, p.color.a}, {0, 0}});
  SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size() - v.size() % 3), nullptr, 0);
}

void Renderer::setClip(std::optional<Rect> clip) {
  clip_ = clip;
  if (clip) {
    SDL_Rect r = toSdl(*clip);
    if (r.w <= 0 || r.h <= 0) r = {0, 0, 0, 0};  // clips everything away
    SDL_RenderSetClipRect(renderer_, &r);
  } else {
    SDL_RenderSetClipRect(renderer_, nullptr);
  }
}

void Renderer::setTarget(const Texture* target) {
  target_ = target;
  if (target && target->isTarget()) {
    SDL_SetRenderTarget(renderer_, target->sdlTexture());
  } else {
    ensureFrameTexture();
    SDL_SetRenderTarget(renderer_, frame_);
  }
  setClip(std::nullopt);
}

Rect Renderer::targetRect() const {
  if (target_ && target_->isTarget()) return {0, 0, target_->width(), target_->height()};
  if (frame_) return {0, 0, frameW_, frameH_};
  return {0, 0, outputWidth(), outputHeight()};
}

std::vector<uint32_t> Renderer::readPixels(const Rect& rect) {
  if (rect.w <= 0 || rect.h <= 0) return {};
  std::vector<uint32_t> out(static_cast<size_t>(rect.w) * static_cast<size_t>(rect.h));
  const SDL_Rect r = toSdl(rect);
  if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ARGB8888, out.data(), rect.w * 4) != 0) return {};
  return out;
}

uint32_t Renderer::readPixel(int x, int y) {
  const auto p = readPixels({x, y, 1, 1});
  return p.empty() ? 0 : p[0];
}

}  // namespace platform
