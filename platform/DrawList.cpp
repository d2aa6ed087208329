/*
 * Records drawing calls as a list of plain values, to be replayed on a Renderer in the same order.
 * Clip changes are entries of the list like the draws, so replay, comparison and the questions
 * about clipping all read the one sequence. Triangles lie apart in one shared vertex array, and
 * their entries hold a range of it, so both vectors must be emptied together.
 */
#include "platform/DrawList.h"

#include "platform/Texture.h"

namespace platform {

void DrawList::reset() {
  draws_.clear();
  vertices_.clear();
}

void DrawList::setClip(std::optional<Rect> clip) {
  if (clip) {
    add(Kind::Clip, *clip, {});
  } else {
    add(Kind::NoClip, {}, {});
  }
}

void DrawList::add(Kind kind, const Rect& rect, Color color) {
  draws_.push_back(Draw{.kind = kind, .rect = rect, .color = color});
}

void DrawList::clear(Color color) { add(Kind::Clear, {}, color); }

void DrawList::fillRect(const Rect& rect, Color color) { add(Kind::Fill, rect, color); }

void DrawList::drawRect(const Rect& rect, Color color) { add(Kind::Outline, rect, color); }

// The second end travels in w and h as a point, not a size; drawOnto unpacks it the same way.
void DrawList::drawLine(int x1, int y1, int x2, int y2, Color color) { add(Kind::Line, {x1, y1, x2, y2}, color); }

bool DrawList::addPicture(Kind kind, const Texture& texture, const Rect& src, const RectF& dst, double angle,
                          PointF pivot, Flip flip, Color tint) {
  if (texture.isTarget()) return false;
  // Gets a share in the caller's texture from a plain reference; it comes back null when no shared
  // pointer owns the texture, and the picture is refused before anything is added.
  std::shared_ptr<const Texture> held = texture.weak_from_this().lock();
  if (!held) return false;
  // The smoothing is noted for comparison alone: drawOnto does not use it, but a list made after
  // the setting changed compares unequal.
  draws_.push_back(Draw{.kind = kind,
                        .rect = src,
                        .dst = dst,
                        .pivot = pivot,
                        .angle = angle,
                        .flip = flip,
                        .color = tint,
                        .smooth = texture.smooth(),
                        .texture = std::move(held)});
  return true;
}

bool DrawList::drawTexture(const Texture& texture, const Rect& src, const RectF& dst, double angle, Flip flip,
                           Color tint) {
  return addPicture(Kind::Picture, texture, src, dst, angle, {}, flip, tint);
}

bool DrawList::drawTextureAbout(const Texture& texture, const Rect& src, const RectF& dst, double angle,
                                PointF pivot, Flip flip, Color tint) {
  return addPicture(Kind::PictureAbout, texture, src, dst, angle, pivot, flip, tint);
}

void DrawList::drawTriangles(const std::vector<Renderer::Vertex>& vertices) {
  // The start is taken before the vertices are appended: with 6 already kept, a triangle of 3 gets
  // first 6 and count 3.
  draws_.push_back(Draw{.kind = Kind::Triangles, .first = vertices_.size(), .count = vertices.size()});
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
}

void DrawList::drawOnto(Renderer& r) const {
  // Shared by all triangle draws of the pass, so its memory is reused; drawTriangles takes a whole
  // vector, hence the copy of each range.
  std::vector<Renderer::Vertex> triangle;
  for (const Draw& d : draws_) {
    switch (d.kind) {
      case Kind::Clip: r.setClip(d.rect); break;
      case Kind::NoClip: r.setClip(std::nullopt); break;
      case Kind::Clear: r.clear(d.color); break;
      case Kind::Fill: r.fillRect(d.rect, d.color); break;
      case Kind::Outline: r.drawRect(d.rect, d.color); break;
      case Kind::Line: r.drawLine(d.rect.x, d.rect.y, d.rect.w, d.rect.h, d.color); break;
      case Kind::Picture: r.drawTexture(*d.texture, d.rect, d.dst, d.angle, d.flip, d.color); break;
      case Kind::PictureAbout:
        r.drawTextureAbout(*d.texture, d.rect, d.dst, d.angle, d.pivot, d.flip, d.color);
        break;
      case Kind::Triangles: {
        const auto from = vertices_.begin() + static_cast<std::ptrdiff_t>(d.first);
        triangle.assign(from, from + static_cast<std::ptrdiff_t>(d.count));
        r.drawTriangles(triangle);
        break;
      }
    }
  }
}

namespace {
// Touching edges count as inside, so a rectangle contains itself.
bool contains(const Rect& outer, const Rect& inner) {
  return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w &&
         outer.y + outer.h >= inner.y + inner.h;
}
}  // namespace

// Clip entries are followed until the first real draw, which alone decides. For a whole of 800 by
// 600, an opaque fill of that size under a clip 400 wide gives false, as the right half would show
// what was there. A clear is judged by its alpha only, whatever the clip. A list with no draws, or
// with clips alone, gives false.
bool DrawList::coversWhole(const Rect& whole) const {
  Rect clip = whole;  // none: the whole
  for (const Draw& d : draws_) {
    switch (d.kind) {
      case Kind::Clip: clip = d.rect; continue;
      case Kind::NoClip: clip = whole; continue;
      case Kind::Clear: return d.color.a == 255;
      case Kind::Fill: return d.color.a == 255 && contains(d.rect, whole) && contains(clip, whole);
      default: return false;
    }
  }
  return false;
}

// Searches from the back, so the latest clip change wins. A clip that was lifted and one that was
// never set give the same answer.
std::optional<Rect> DrawList::clipAtEnd() const {
  for (auto it = draws_.rbegin(); it != draws_.rend(); ++it) {
    if (it->kind == Kind::Clip) return it->rect;
    if (it->kind == Kind::NoClip) return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace platform
