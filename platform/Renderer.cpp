#include "platform/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/DrawList.h"
#include "platform/Log.h"
#include "platform/Texture.h"

namespace platform {
namespace {
Renderer* currentRenderer = nullptr;
std::atomic<uint64_t> nextId{1};

constexpr unsigned kGlRendererString = 0x1F01;  // GL_RENDERER
// Renderer strings of OpenGL drivers that draw on the processor.
constexpr std::array<std::string_view, 5> kSoftwareGl = {"llvmpipe", "softpipe", "Software Rasterizer", "SWR",
                                                          "swrast"};

SDL_Rect toSdl(const Rect& r) { return {r.x, r.y, r.w, r.h}; }

std::string rendererName(SDL_Renderer* r) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(r, &info) == 0 && info.name ? info.name : "";
}

// The OpenGL driver's renderer string behind an OpenGL renderer just made
// (its context is the current one); empty for other renderers.
std::string glRendererString(SDL_Renderer* r) {
  if (rendererName(r).rfind("opengl", 0) != 0 || !SDL_GL_GetCurrentContext()) return {};
  using GetString = const unsigned char* (*)(unsigned);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* s = getString ? getString(kGlRendererString) : nullptr;
  return s ? reinterpret_cast<const char*>(s) : "";
}

bool isSoftwareGl(std::string_view glRenderer) {
  return std::any_of(kSoftwareGl.begin(), kSoftwareGl.end(),
                     [&](std::string_view name) { return glRenderer.find(name) != std::string_view::npos; });
}
}  // namespace

Renderer::Renderer(SDL_Window* window, RendererChoice choice) : window_(window), id_(nextId++) {
  std::string gl;
  if (choice != RendererChoice::Software) {
    renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (renderer_) gl = glRendererString(renderer_);
    if (renderer_ && choice == RendererChoice::Auto && isSoftwareGl(gl)) {
      // A processor drawing through OpenGL spends several threads on what
      // the software renderer does with one.
      Log::info("OpenGL runs on the processor (" + gl + "): using the software renderer");
      SDL_DestroyRenderer(renderer_);
      renderer_ = nullptr;
      gl.clear();
      // The look-up loaded the OpenGL driver for the window; nothing draws
      // through it now, and a software driver keeps tens of megabytes
      // resident while it is loaded.
      SDL_GL_UnloadLibrary();
    }
  }
  if (!renderer_) renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) throw std::runtime_error(std::string("cannot create renderer: ") + SDL_GetError());
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  description_ = rendererName(renderer_) + (gl.empty() ? "" : ": " + gl);
  useBlend(true);
  currentRenderer = this;
}

Renderer::~Renderer() {
  // The kept layers hold pictures, whose renderer textures go first.
  keeping_.reset();
  lastLayer_.reset();
  spareLayer_.reset();
  if (currentRenderer == this) currentRenderer = nullptr;
  if (layerCopy_) SDL_DestroyTexture(layerCopy_);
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

void Renderer::setBlendAlways(bool on) {
  if (keeping_) stopKeeping();
  if (drawsIntoFrame()) fillPending();
  blendAlways_ = on;
  if (frame_) SDL_SetTextureBlendMode(frame_, on ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
}

void Renderer::useBlend(bool blend) {
  const SDL_BlendMode mode = blend || blendAlways_ ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
  if (mode == drawBlend_) return;
  SDL_SetRenderDrawBlendMode(renderer_, mode);
  drawBlend_ = mode;
}

void Renderer::useColor(Color c) {
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  useBlend(c.a != 255);
}

uint32_t Renderer::frameFormat() const {
  // The software renderer copies the frame to the window's own pixels: in
  // their format (without alpha) that is a plain copy, not a conversion of
  // every pixel. Drawing gives the same colours either way; the frame's
  // alpha, which nothing shows, reads back as opaque.
  if (software_) {
    const uint32_t window = SDL_GetWindowPixelFormat(window_);
    if (window == SDL_PIXELFORMAT_RGB888) return window;
  }
  return SDL_PIXELFORMAT_ARGB8888;
}

void Renderer::ensureFrameTexture() {
  const int w = std::max(outputWidth(), 1);
  const int h = std::max(outputHeight(), 1);
  if (frame_ && w == frameW_ && h == frameH_) return;
  if (frame_) SDL_DestroyTexture(frame_);
  frame_ = SDL_CreateTexture(renderer_, frameFormat(), SDL_TEXTUREACCESS_TARGET, w, h);
  // The frame stays opaque (cleared opaque, drawn on with opaque or
  // blending draws), so copying it replaces the window's pixels.
  if (frame_) SDL_SetTextureBlendMode(frame_, blendAlways_ ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  frameW_ = w;
  frameH_ = h;
}

void Renderer::beginFrame() {
  if (keeping_) stopKeeping();
  layerDepth_ = 0;
  // A software renderer's first frame draws straight into the window's
  // pixels, where the frame's copy would put the same: making the frame
  // texture, a zeroed buffer of the window's size, waits for the second.
  intoWindow_ = software_ && !begun_;
  begun_ = true;
  if (intoWindow_) {
    frameW_ = std::max(outputWidth(), 1);
    frameH_ = std::max(outputHeight(), 1);
  } else {
    ensureFrameTexture();
  }
  target_ = nullptr;
  SDL_SetRenderTarget(renderer_, frame_);
  setClip(std::nullopt);
  pending_.clear();
  clear({0, 0, 0, 255});
}

bool Renderer::drawsIntoFrame() const { return !intoCopy_ && (!target_ || !target_->isTarget()); }

Rect intersect(const Rect& a, const Rect& b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

namespace {
bool isEmpty(const Rect& r) { return r.w <= 0 || r.h <= 0; }
// The rows of r above and below the rows [top, bottom), as rectangles.
std::array<Rect, 2> rowsOutside(const Rect& r, int top, int bottom) {
  return {Rect{r.x, r.y, r.w, std::min(top, r.y + r.h) - r.y}, Rect{r.x, bottom, r.w, r.y + r.h - bottom}};
}
}  // namespace

Rect Renderer::drawable() const {
  const Rect frame{0, 0, frameW_, frameH_};
  return clip_ ? intersect(frame, *clip_) : frame;
}

void Renderer::fillOpaque(const Rect& rect) {
  // SDL fills rows of 16 pixels and more with streaming stores, which are
  // slow where they share a cache line with the plain stores of a row's
  // unaligned ends; the ends go as fills of their own, narrower than that.
  const int x0 = rect.x, x1 = rect.x + rect.w;
  const int a = (x0 + kStreamPixels - 1) / kStreamPixels * kStreamPixels, b = x1 / kStreamPixels * kStreamPixels;
  if (x0 < 0 || rect.w < 2 * kStreamPixels || (a == x0 && b == x1)) {
    const SDL_Rect r = toSdl(rect);
    SDL_RenderFillRect(renderer_, &r);
    return;
  }
  const std::array<SDL_Rect, 3> parts{SDL_Rect{x0, rect.y, a - x0, rect.h}, SDL_Rect{a, rect.y, b - a, rect.h},
                                      SDL_Rect{b, rect.y, x1 - b, rect.h}};
  for (const SDL_Rect& r : parts) {
    if (r.w > 0) SDL_RenderFillRect(renderer_, &r);
  }
}

void Renderer::fillNow(const PendingFill& f) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, f.color.r, f.color.g, f.color.b, f.color.a);
  useBlend(false);
  fillOpaque(f.rect);
  applyClip();
}

void Renderer::fillPending() {
  for (const PendingFill& f : pending_) fillNow(f);
  pending_.clear();
}

void Renderer::beforeDraw(const Rect& bounds) {
  if (pending_.empty() || !drawsIntoFrame()) return;
  const Rect d = intersect(bounds, drawable());
  if (isEmpty(d)) return;
  // The pending fills' rows that the draw crosses go first, in their order;
  // their other rows wait on.
  std::vector<PendingFill>& left = spare_;
  left.clear();
  for (const PendingFill& f : pending_) {
    if (isEmpty(intersect(f.rect, d))) {
      left.push_back(f);
      continue;
    }
    fillNow({intersect(f.rect, {f.rect.x, d.y, f.rect.w, d.h}), f.color});
    for (const Rect& part : rowsOutside(f.rect, d.y, d.y + d.h)) {
      if (!isEmpty(part)) left.push_back({part, f.color});
    }
  }
  pending_.swap(left);
}

void Renderer::endFrame() {
  if (keeping_) stopKeeping();
  if (drawsIntoFrame()) fillPending();
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  // Without a frame texture the frame was drawn into the window itself.
  if (frame_ && blendAlways_) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  if (frame_) SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
  // Later drawing and read-back (outside a frame) use the frame texture again.
  SDL_SetRenderTarget(renderer_, frame_);
  applyClip();
}

void Renderer::clear(Color c) {
  if (keeping_) {
    keeping_->clear(c);
    return;
  }
  if (!blendAlways_ && drawsIntoFrame()) {
    // Every pixel of the frame, whatever the clip: what waits is overdrawn.
    pending_.assign(1, {{0, 0, frameW_, frameH_}, c});
    return;
  }
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
}

void Renderer::fillRect(const Rect& rect, Color c) {
  if (rect.w <= 0 || rect.h <= 0) return;
  if (transformed()) {
    fillTransformed(rect, c);
    return;
  }
  if (keeping_) {
    keeping_->fillRect(rect, c);
    return;
  }
  if (c.a == 255 && !blendAlways_ && drawsIntoFrame()) {
    // An opaque fill of the frame waits: a later opaque fill across its
    // width takes its rows, and a draw over it makes it go first.
    const Rect r = intersect(rect, drawable());
    if (isEmpty(r)) return;
    std::vector<PendingFill>& left = spare_;
    left.clear();
    for (const PendingFill& f : pending_) {
      const bool acrossIt = r.x <= f.rect.x && r.x + r.w >= f.rect.x + f.rect.w;
      if (!acrossIt || isEmpty(intersect(f.rect, r))) {
        left.push_back(f);
        continue;
      }
      for (const Rect& part : rowsOutside(f.rect, r.y, r.y + r.h)) {
        if (!isEmpty(part)) left.push_back({part, f.color});
      }
    }
    left.push_back({r, c});
    if (left.size() > kMaxPendingFills) {
      fillNow(left.front());
      left.erase(left.begin());
    }
    pending_.swap(left);
    return;
  }
  beforeDraw(rect);
  useColor(c);
  if (drawBlend_ == SDL_BLENDMODE_NONE) {
    fillOpaque(rect);
    return;
  }
  const SDL_Rect r = toSdl(rect);
  SDL_RenderFillRect(renderer_, &r);
}

void Renderer::drawRect(const Rect& rect, Color c) {
  if (rect.w <= 0 || rect.h <= 0) return;
  if (keeping_) {
    keeping_->drawRect(rect, c);
    return;
  }
  beforeDraw(rect);
  useColor(c);
  const SDL_Rect r = toSdl(rect);
  SDL_RenderDrawRect(renderer_, &r);
}

void Renderer::drawLine(int x1, int y1, int x2, int y2, Color c) {
  if (keeping_) {
    keeping_->drawLine(x1, y1, x2, y2, c);
    return;
  }
  beforeDraw({std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1});
  useColor(c);
  SDL_RenderDrawLine(renderer_, x1, y1, x2, y2);
}

SDL_Texture* Renderer::prepare(const Texture& texture, Color tint, bool turned, const RectF& dst, double angle) {
  SDL_Texture* t = texture.sdlTexture();
  if (!t) return nullptr;
  if (angle == 0) {
    // A pixel of margin for the rounding of a fractional destination.
    const int x0 = static_cast<int>(std::floor(dst.x)) - 1, y0 = static_cast<int>(std::floor(dst.y)) - 1;
    const int x1 = static_cast<int>(std::ceil(dst.x + dst.w)) + 1, y1 = static_cast<int>(std::ceil(dst.y + dst.h)) + 1;
    beforeDraw({x0, y0, x1 - x0, y1 - y0});
  } else {
    beforeDraw({0, 0, frameW_, frameH_});
  }
  SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(t, tint.a);
  // An opaque picture drawn untinted, unturned and unflipped replaces the
  // pixels under it (the software renderer masks pictures it turns).
  const SDL_BlendMode mode =
      texture.isOpaque() && tint.a == 255 && !turned && !blendAlways_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  SDL_BlendMode now = SDL_BLENDMODE_INVALID;
  if (SDL_GetTextureBlendMode(t, &now) != 0 || now != mode) SDL_SetTextureBlendMode(t, mode);
  return t;
}

void Renderer::drawTexture(const Texture& texture, const Rect& src, const RectF& dst, double angle, Flip flip,
                           Color tint) {
  if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return;
  if (transformed()) {
    drawTextureTransformed(texture, src, dst, angle, {dst.x + dst.w / 2, dst.y + dst.h / 2}, flip, tint);
    return;
  }
  if (keeping_) {
    if (keeping_->drawTexture(texture, src, dst, angle, flip, tint)) return;
    stopKeeping();
  }
  SDL_Texture* t = prepare(texture, tint, angle != 0 || flip != Flip::None, dst, angle);
  if (!t) return;
  const SDL_Rect s = toSdl(src);
  const SDL_FRect d{dst.x, dst.y, dst.w, dst.h};
  SDL_RenderCopyExF(renderer_, t, &s, &d, angle, nullptr, static_cast<SDL_RendererFlip>(static_cast<int>(flip)));
}

void Renderer::drawTextureAbout(const Texture& texture, const Rect& src, const RectF& dst, double angle, PointF pivot,
                                Flip flip, Color tint) {
  if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return;
  if (transformed()) {
    drawTextureTransformed(texture, src, dst, angle, pivot, flip, tint);
    return;
  }
  if (keeping_) {
    if (keeping_->drawTextureAbout(texture, src, dst, angle, pivot, flip, tint)) return;
    stopKeeping();
  }
  SDL_Texture* t = prepare(texture, tint, angle != 0 || flip != Flip::None, dst, angle);
  if (!t) return;
  const SDL_Rect s = toSdl(src);
  const SDL_FRect d{dst.x, dst.y, dst.w, dst.h};
  const SDL_FPoint centre{pivot.x - dst.x, pivot.y - dst.y};
  SDL_RenderCopyExF(renderer_, t, &s, &d, angle, &centre, static_cast<SDL_RendererFlip>(static_cast<int>(flip)));
}

void Renderer::copyTexture(const Texture& texture, const RectF& dst) {
  if (dst.w <= 0 || dst.h <= 0) return;
  if (keeping_) stopKeeping();
  SDL_Texture* t = prepare(texture, {255, 255, 255, 255}, false, dst, 0);
  if (!t) return;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
  const SDL_FRect d{dst.x, dst.y, dst.w, dst.h};
  SDL_RenderCopyF(renderer_, t, nullptr, &d);
}

void Renderer::drawTriangles(const std::vector<Vertex>& vertices) {
  if (vertices.size() < 3) return;
  if (transformed()) {
    const Transform t = transforms_.back();
    std::vector<Vertex> mapped = vertices;
    for (Vertex& v : mapped) {
      const auto p = t.apply(v.x, v.y);
      v.x = p.x;
      v.y = p.y;
    }
    transforms_.push_back({});
    drawTriangles(mapped);
    transforms_.pop_back();
    return;
  }
  if (keeping_) {
    keeping_->drawTriangles(vertices);
    return;
  }
  std::vector<SDL_Vertex> v;
  v.reserve(vertices.size());
  bool opaque = true;
  float x0 = vertices[0].x, y0 = vertices[0].y, x1 = x0, y1 = y0;
  for (const auto& p : vertices) {
    v.push_back({{p.x, p.y}, {p.color.r, p.color.g, p.color.b, p.color.a}, {0, 0}});
    opaque = opaque && p.color.a == 255;
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  const int left = static_cast<int>(std::floor(x0)) - 1, top = static_cast<int>(std::floor(y0)) - 1;
  beforeDraw({left, top, static_cast<int>(std::ceil(x1)) + 2 - left, static_cast<int>(std::ceil(y1)) + 2 - top});
  useBlend(!opaque);
  SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size() - v.size() % 3), nullptr, 0);
}

void Renderer::setClip(std::optional<Rect> clip) {
  clip_ = clip;
  if (keeping_) {
    keeping_->setClip(clip);
    return;
  }
  applyClip();
}

void Renderer::applyClip() {
  if (clip_) {
    SDL_Rect r = toSdl(*clip_);
    if (r.w <= 0 || r.h <= 0) r = {0, 0, 0, 0};  // clips everything away
    SDL_RenderSetClipRect(renderer_, &r);
  } else {
    SDL_RenderSetClipRect(renderer_, nullptr);
  }
}

void Renderer::setTarget(const Texture* target) {
  if (keeping_) stopKeeping();
  if (drawsIntoFrame()) fillPending();
  target_ = target;
  if (target && target->isTarget()) {
    SDL_SetRenderTarget(renderer_, target->sdlTexture());
  } else {
    if (!intoWindow_) ensureFrameTexture();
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
  if (keeping_) stopKeeping();
  if (drawsIntoFrame()) fillPending();
  std::vector<uint32_t> out(static_cast<size_t>(rect.w) * static_cast<size_t>(rect.h));
  const SDL_Rect r = toSdl(rect);
  if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ARGB8888, out.data(), rect.w * 4) != 0) return {};
  return out;
}

uint32_t Renderer::readPixel(int x, int y) {
  const auto p = readPixels({x, y, 1, 1});
  return p.empty() ? 0 : p[0];
}

void Renderer::setLayerCache(bool on) {
  if (keeping_) stopKeeping();
  layerCache_ = on;
  lastLayer_.reset();
  copyFresh_ = false;
}

void Renderer::beginCachedLayer() {
  if (++layerDepth_ > 1) return;
  if (!layerCache_ || blendAlways_ || (!frame_ && !intoWindow_) || !drawsIntoFrame()) {
    lastLayer_.reset();
    copyFresh_ = false;
    return;
  }
  keeping_ = spareLayer_ ? std::move(spareLayer_) : std::make_unique<DrawList>();
  keeping_->reset();
  // Drawn again later, the layer starts from the clip in force now.
  keeping_->setClip(clip_);
}

void Renderer::stopKeeping() {
  // What was kept is drawn now, and the rest of the layer as it comes.
  std::unique_ptr<DrawList> kept = std::move(keeping_);
  kept->drawOnto(*this);
  spareLayer_ = std::move(kept);
  lastLayer_.reset();
  copyFresh_ = false;
}

void Renderer::endCachedLayer() {
  if (layerDepth_ == 0 || --layerDepth_ > 0 || !keeping_) return;
  std::unique_ptr<DrawList> layer = std::move(keeping_);
  const bool same = lastLayer_ && *lastLayer_ == *layer;
  if (!layer->coversWhole({0, 0, frameW_, frameH_}) || !same) {
    // Drawn as it comes; a layer drawn the same next frame is copied.
    layer->drawOnto(*this);
    spareLayer_ = std::move(lastLayer_);
    lastLayer_ = layer->coversWhole({0, 0, frameW_, frameH_}) ? std::move(layer) : nullptr;
    copyFresh_ = false;
    return;
  }
  spareLayer_ = std::move(layer);
  if (!copyFresh_ || copyW_ != frameW_ || copyH_ != frameH_) drawLayerIntoCopy();
  if (copyFresh_) {
    showLayerFromCopy();
  } else {
    lastLayer_->drawOnto(*this);
  }
}

void Renderer::drawLayerIntoCopy() {
  if (!layerCopy_ || copyW_ != frameW_ || copyH_ != frameH_) {
    if (layerCopy_) SDL_DestroyTexture(layerCopy_);
    layerCopy_ = SDL_CreateTexture(renderer_, frameFormat(), SDL_TEXTUREACCESS_TARGET, frameW_, frameH_);
    copyW_ = frameW_;
    copyH_ = frameH_;
    // Opaque all over (the layer's first draw fills it opaque): its copy
    // replaces the frame's pixels.
    if (layerCopy_) SDL_SetTextureBlendMode(layerCopy_, SDL_BLENDMODE_NONE);
  }
  copyFresh_ = false;
  if (!layerCopy_ || SDL_SetRenderTarget(renderer_, layerCopy_) != 0) return;
  const std::optional<Rect> clip = clip_;
  intoCopy_ = true;
  lastLayer_->drawOnto(*this);
  intoCopy_ = false;
  SDL_SetRenderTarget(renderer_, frame_);
  clip_ = clip;
  applyClip();
  copyFresh_ = true;
}

void Renderer::showLayerFromCopy() {
  // Every pixel of the frame is the layer's: what waits is overdrawn.
  pending_.clear();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderCopy(renderer_, layerCopy_, nullptr, nullptr);
  clip_ = lastLayer_->clipAtEnd();
  applyClip();
  ++layersFromCopy_;
}

}  // namespace platform
