// The renderer's transform stack and clip groups, and the draws a transform
// maps: quads drawn as two triangles.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/Renderer.h"
#include "platform/Texture.h"

namespace platform {

namespace {

// Indices into four corners listed round the edge (top left, top right, bottom right, bottom
// left), so the two triangles share the diagonal from corner 0 to corner 2.
constexpr std::array<int, 6> kQuad = {0, 1, 2, 0, 2, 3};

}  // namespace

// Pushes the current transform already combined with t, so a pop brings back the earlier mapping
// without inverting anything.
void Renderer::pushTransform(const Transform& t) { transforms_.push_back(transform().after(t)); }

void Renderer::popTransform() {
  if (!transforms_.empty()) transforms_.pop_back();
}

// Clips to the upright box around the four mapped corners, so under a rotation the clip is larger
// than the area itself. Pair each call with endClipGroup, which undoes both the clip and the
// translation.
void Renderer::beginClipGroup(const RectF& area) {
  const Transform t = transform();
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (const auto& [x, y] : {std::pair{area.x, area.y}, {area.x + area.w, area.y}, {area.x, area.y + area.h},
                            {area.x + area.w, area.y + area.h}}) {
    const auto p = t.apply(x, y);
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  // The size comes from the rounded edges, not from a rounded width, so areas that share an edge
  // meet without a gap. Edges 10.4 and 20.6 give left 10 and width 21 - 10 = 11; rounding the
  // width 10.2 would end the box at 20.
  const int l = static_cast<int>(std::lround(x0)), top = static_cast<int>(std::lround(y0));
  Rect box{l, top, std::max(0, static_cast<int>(std::lround(x1)) - l), std::max(0, static_cast<int>(std::lround(y1)) - top)};
  if (clip_) box = intersect(box, *clip_);
  // Saved before setClip replaces it, and without a clip too, so that endClipGroup can restore "no
  // clip".
  groupClips_.push_back(clip_);
  setClip(box);
  // Pushed only after the corners were mapped with t; drawing inside the group then starts at the
  // area's top left corner.
  pushTransform(Transform::translation(area.x, area.y));
}

void Renderer::endClipGroup() {
  // Tested before the pop, so an end without a begin leaves the transform stack alone.
  if (groupClips_.empty()) return;
  popTransform();
  setClip(groupClips_.back());
  groupClips_.pop_back();
}

void Renderer::fillTransformed(const Rect& rect, Color c) {
  const auto x = static_cast<float>(rect.x), y = static_cast<float>(rect.y);
  const auto w = static_cast<float>(rect.w), h = static_cast<float>(rect.h);
  // drawTriangles maps the corners by the transform.
  drawTriangles({{x, y, c}, {x + w, y, c}, {x + w, y + h, c}, {x, y, c}, {x + w, y + h, c}, {x, y + h, c}});
}

void Renderer::drawTextureTransformed(const Texture& texture, const Rect& src, const RectF& dst, double angle,
                                      PointF pivot, Flip flip, Color tint) {
  if (keeping_) stopKeeping();
  // The rotation acts first, in the coordinates of dst, and the stack's transform follows. The
  // pivot is therefore a point in the same space as dst, not an offset from its corner.
  const Transform t = transform().after(Transform::rotateAbout(angle, pivot.x, pivot.y));
  const std::array<Transform::Point, 4> corners{t.apply(dst.x, dst.y), t.apply(dst.x + dst.w, dst.y),
                                                t.apply(dst.x + dst.w, dst.y + dst.h), t.apply(dst.x, dst.y + dst.h)};
  // Texture coordinates are fractions of the texture's size: src.x 32 and src.w 16 in a texture
  // 128 wide give u0 = 0.25 and u1 = 0.375.
  float u0 = static_cast<float>(src.x) / static_cast<float>(texture.width());
  float v0 = static_cast<float>(src.y) / static_cast<float>(texture.height());
  float u1 = static_cast<float>(src.x + src.w) / static_cast<float>(texture.width());
  float v1 = static_cast<float>(src.y + src.h) / static_cast<float>(texture.height());
  // A flip swaps texture coordinates and leaves the corners in place, so it does not disturb the
  // rotation. The values are tested as bits, so both flips can apply at once.
  if (static_cast<int>(flip) & static_cast<int>(Flip::Horizontal)) std::swap(u0, u1);
  if (static_cast<int>(flip) & static_cast<int>(Flip::Vertical)) std::swap(v0, v1);
  const std::array<SDL_FPoint, 4> uv{SDL_FPoint{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
  for (const auto& p : corners) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  const RectF bounds{x0, y0, x1 - x0, y1 - y0};
  // Geometry takes its tint from the vertices, not the texture's colour mode.
  SDL_Texture* gpu = prepare(texture, {255, 255, 255, 255}, true, bounds, 0);
  if (!gpu) return;
  std::array<SDL_Vertex, 4> v{};
  // Corner i and uv[i] must follow the same order round the quad, the one kQuad expects.
  for (size_t i = 0; i < v.size(); ++i) v[i] = {{corners[i].x, corners[i].y}, {tint.r, tint.g, tint.b, tint.a}, uv[i]};
  SDL_RenderGeometry(renderer_, gpu, v.data(), static_cast<int>(v.size()), kQuad.data(), static_cast<int>(kQuad.size()));
}

}  // namespace platform
