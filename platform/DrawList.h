#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Renderer.h"

namespace platform {

class Texture;

// The draws of one stretch of a frame, kept instead of drawn: drawn later
// onto a renderer in their order, and compared with the same stretch of
// another frame. Pictures are held while kept, so that one compared by
// address is the same picture, never a new one where an old one was.
class DrawList {
 public:
  void reset();
  bool empty() const { return draws_.empty(); }
  bool operator==(const DrawList& other) const = default;

  void setClip(std::optional<Rect> clip);
  void clear(Color color);
  void fillRect(const Rect& rect, Color color);
  void drawRect(const Rect& rect, Color color);
  void drawLine(int x1, int y1, int x2, int y2, Color color);
  // False when the picture cannot be kept (a render target, whose pixels
  // change, or one no shared pointer owns): nothing was added.
  bool drawTexture(const Texture& texture, const Rect& src, const RectF& dst, double angle, Flip flip, Color tint);
  bool drawTextureAbout(const Texture& texture, const Rect& src, const RectF& dst, double angle, PointF pivot,
                        Flip flip, Color tint);
  void drawTriangles(const std::vector<Renderer::Vertex>& vertices);

  // Draws everything kept onto renderer (which must not keep draws now).
  void drawOnto(Renderer& renderer) const;
  // True when what is drawn does not depend on the pixels under it: the
  // first draw is an opaque clear, or an opaque fill that covers all of
  // `whole` inside the clip in force.
  bool coversWhole(const Rect& whole) const;
  // The clip in force after the last draw; nullopt for none.
  std::optional<Rect> clipAtEnd() const;

 private:
  enum class Kind { Clip, NoClip, Clear, Fill, Outline, Line, Picture, PictureAbout, Triangles };
  struct Draw {
    Kind kind = Kind::Fill;
    Rect rect{};  // Clip, Fill, Outline; Picture: the source; Line: the ends as x, y and w, h
    RectF dst{};
    PointF pivot{};
    double angle = 0;
    Flip flip = Flip::None;
    Color color{};  // Picture: the tint
    bool smooth = false;
    size_t first = 0, count = 0;  // Triangles: their vertices in vertices_
    std::shared_ptr<const Texture> texture{};
    bool operator==(const Draw&) const = default;
  };
  void add(Kind kind, const Rect& rect, Color color);
  bool addPicture(Kind kind, const Texture& texture, const Rect& src, const RectF& dst, double angle, PointF pivot,
                  Flip flip, Color tint);
  std::vector<Draw> draws_;
  std::vector<Renderer::Vertex> vertices_;
};

}  // namespace platform
