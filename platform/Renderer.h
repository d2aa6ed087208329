#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Transform.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class DrawList;
class Texture;

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const Rect&) const = default;
};
// The part of a that lies inside b; no width or height when they do not meet.
Rect intersect(const Rect& a, const Rect& b);
struct RectF {
  float x = 0, y = 0, w = 0, h = 0;
  bool operator==(const RectF&) const = default;
};
struct PointF {
  float x = 0, y = 0;
  bool operator==(const PointF&) const = default;
};
struct Color {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Color&) const = default;
  static Color fromRgb(uint32_t rgb, uint8_t alpha = 255) {
    return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb), alpha};
  }
};

enum class Flip { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

// Which SDL renderer a window gets. Auto takes the accelerated one unless it
// runs on a software OpenGL driver, where SDL's own software renderer costs
// far less; the two others force one or the other.
enum class RendererChoice { Auto, Software, Accelerated };

// Immediate drawing into the frame (or a render target), in window pixels.
// Each frame is drawn into an off-screen frame texture, then shown; pixels
// can be read back from it, also headless. Opaque fills, lines and the
// frame's copy to the window replace pixels; translucent ones blend, which
// gives the same pixels for opaque colours at a fraction of the cost.
class Renderer {
 public:
  Renderer(SDL_Window* window, RendererChoice choice);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  static Renderer* current();

  // True for SDL's software renderer.
  bool isSoftware() const { return software_; }
  // The SDL renderer's name and, for an OpenGL one, the driver's renderer
  // string ("opengl: llvmpipe (...)").
  const std::string& description() const { return description_; }

  int outputWidth() const;
  int outputHeight() const;
  void setVSync(bool on);

  void beginFrame();  // frame texture as target, cleared to opaque black
  void endFrame();    // shows the frame

  void clear(Color color);
  void fillRect(const Rect& rect, Color color);
  void drawRect(const Rect& rect, Color color);
  void drawLine(int x1, int y1, int x2, int y2, Color color);
  // Draws src of the texture into dst, rotated by angle degrees clockwise
  // about dst's centre, flipped first. tint multiplies colour and alpha.
  void drawTexture(const Texture& texture, const Rect& src, const RectF& dst, double angle = 0,
                   Flip flip = Flip::None, Color tint = {255, 255, 255, 255});
  // The same, rotated about pivot (window pixels) instead of dst's centre.
  void drawTextureAbout(const Texture& texture, const Rect& src, const RectF& dst, double angle, PointF pivot,
                        Flip flip = Flip::None, Color tint = {255, 255, 255, 255});
  // The whole texture scaled into dst, replacing the pixels under it, alpha
  // included: for making one picture out of another in a render target.
  void copyTexture(const Texture& texture, const RectF& dst);
  // Filled triangles with a colour per vertex (positions in window pixels).
  struct Vertex {
    float x, y;
    Color color;
    bool operator==(const Vertex&) const = default;
  };
  void drawTriangles(const std::vector<Vertex>& vertices);

  void setClip(std::optional<Rect> clip);
  std::optional<Rect> clip() const { return clip_; }

  // The transform stack (RendererTransform.cpp): fills, pictures and
  // triangles drawn while a transform is pushed are mapped by it; lines and
  // outlines are not. pushTransform(t) maps what follows by t first, then by
  // what was in force.
  void pushTransform(const Transform& t);
  void popTransform();
  Transform transform() const { return transforms_.empty() ? Transform{} : transforms_.back(); }
  class TransformScope {
   public:
    TransformScope(Renderer& r, const Transform& t) : r_(r) { r_.pushTransform(t); }
    ~TransformScope() { r_.popTransform(); }
    TransformScope(const TransformScope&) = delete;
    TransformScope& operator=(const TransformScope&) = delete;

   private:
    Renderer& r_;
  };
  // A clip group: draws inside are clipped to area (in the coordinates in
  // force, as its bounding box on screen, inside any clip already in force)
  // and measured from its top-left corner. Groups nest.
  void beginClipGroup(const RectF& area);
  void endClipGroup();
  class ClipGroup {
   public:
    ClipGroup(Renderer& r, const RectF& area) : r_(r) { r_.beginClipGroup(area); }
    ~ClipGroup() { r_.endClipGroup(); }
    ClipGroup(const ClipGroup&) = delete;
    ClipGroup& operator=(const ClipGroup&) = delete;

   private:
    Renderer& r_;
  };

  // nullptr draws into the frame again. Drops the clip.
  void setTarget(const Texture* target);
  // What is drawn into now; nullptr for the frame.
  const Texture* target() const { return target_; }
  // Draws into target while it lives, then makes the target and the clip in
  // force before it current again, on every path out.
  class TargetScope {
   public:
    TargetScope(Renderer& r, const Texture* target) : r_(r), saved_(r.target()), clip_(r.clip()) {
      r_.setTarget(target);
    }
    ~TargetScope() {
      r_.setTarget(saved_);
      r_.setClip(clip_);
    }
    TargetScope(const TargetScope&) = delete;
    TargetScope& operator=(const TargetScope&) = delete;

   private:
    Renderer& r_;
    const Texture* saved_;
    std::optional<Rect> clip_;
  };
  // The whole of what is drawn into now (the frame unless a target is set),
  // from (0, 0).
  Rect targetRect() const;

  // ARGB pixels of the current target (the frame unless a target is set).
  std::vector<uint32_t> readPixels(const Rect& rect);
  uint32_t readPixel(int x, int y);

  // Blends every draw, the opaque ones too, as the renderer once did: the
  // reference that frame comparisons hold the direct path to.
  void setBlendAlways(bool on);

  // The draws between beginCachedLayer and endCachedLayer, when they are the
  // same as those of the last frame's layer (the same pictures, places,
  // colours and clips) and do not depend on what lies under them (the
  // first is an opaque fill of the whole frame), are shown from a copy of
  // the frame made the last time instead of being drawn again; otherwise
  // they are drawn as they come. One layer a frame (the scenery behind
  // the world); a layer begun inside another, into a render target or while
  // every draw blends is drawn as it comes. CachedLayer ends it on every path.
  void beginCachedLayer();
  void endCachedLayer();
  class CachedLayer {
   public:
    explicit CachedLayer(Renderer* r) : r_(r) {
      if (r_) r_->beginCachedLayer();
    }
    ~CachedLayer() {
      if (r_) r_->endCachedLayer();
    }
    CachedLayer(const CachedLayer&) = delete;
    CachedLayer& operator=(const CachedLayer&) = delete;

   private:
    Renderer* r_;
  };
  // Off: every layer is drawn as it comes (the reference that frame
  // comparisons hold the cached layer to).
  void setLayerCache(bool on);
  // Layers shown from the copy since the renderer was made.
  uint64_t cachedLayersShown() const { return layersFromCopy_; }

  SDL_Renderer* sdl() const { return renderer_; }
  // Distinct for every renderer ever made; textures use it to know whether
  // their renderer texture still exists.
  uint64_t id() const { return id_; }

 private:
  void ensureFrameTexture();
  // The pixel format of the frame texture (and the layer's copy).
  uint32_t frameFormat() const;
  // Sets the draw colour and the blend mode it needs.
  void useColor(Color c);
  void useBlend(bool blend);
  // Opaque fills of the frame wait (at most kMaxPendingFills), so that the
  // rows a later opaque fill covers are never filled twice; a draw over
  // one makes its rows go first, and reading, a change of target and the
  // frame's end make all go.
  struct PendingFill {
    Rect rect;  // inside the frame and the clip it was drawn with
    Color color;
  };
  static constexpr size_t kMaxPendingFills = 16;
  void beforeDraw(const Rect& bounds);
  void fillNow(const PendingFill& fill);
  // An opaque fill (blending off) of rect, in pieces where that is faster.
  void fillOpaque(const Rect& rect);
  static constexpr int kStreamPixels = 16;  // a cache line of pixels
  void fillPending();
  // The frame cut by the clip: what a draw can change.
  Rect drawable() const;
  void applyClip();
  bool drawsIntoFrame() const;
  // The texture's renderer texture set up for a draw with tint into dst,
  // turned (rotated or flipped) or not; null when it has none.
  SDL_Texture* prepare(const Texture& texture, Color tint, bool turned, const RectF& dst, double angle);
  bool transformed() const { return !transforms_.empty() && !transforms_.back().isIdentity(); }
  void fillTransformed(const Rect& rect, Color c);
  // dst turned by angle about pivot, then mapped by the transform.
  void drawTextureTransformed(const Texture& texture, const Rect& src, const RectF& dst, double angle, PointF pivot,
                              Flip flip, Color tint);
  std::vector<Transform> transforms_;
  std::vector<std::optional<Rect>> groupClips_;
  SDL_Window* window_;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* frame_ = nullptr;
  int frameW_ = 0, frameH_ = 0;
  bool begun_ = false;       // a frame has begun
  bool intoWindow_ = false;  // the first frame and after it: no frame texture yet
  const Texture* target_ = nullptr;
  std::optional<Rect> clip_;
  uint64_t id_;
  bool software_ = false;
  std::string description_;
  bool blendAlways_ = false;
  int drawBlend_ = -1;  // SDL blend mode last set for drawing; -1 unknown
  std::vector<PendingFill> pending_;
  std::vector<PendingFill> spare_;  // the next pending_, built without allocating
  // The cached layer: the draws being kept (non-null while a layer is
  // kept), the last frame's layer, and the copy of the frame it drew.
  void stopKeeping();
  void showLayerFromCopy();
  void drawLayerIntoCopy();
  std::unique_ptr<DrawList> keeping_;
  std::unique_ptr<DrawList> lastLayer_;
  std::unique_ptr<DrawList> spareLayer_;  // the next keeping_, reused
  int layerDepth_ = 0;  // layers begun and not yet ended
  bool copyFresh_ = false;  // layerCopy_ holds lastLayer_'s pixels
  bool layerCache_ = true;
  bool intoCopy_ = false;  // drawing into layerCopy_
  SDL_Texture* layerCopy_ = nullptr;
  int copyW_ = 0, copyH_ = 0;
  uint64_t layersFromCopy_ = 0;
};

}  // namespace platform
