// Immediate drawing in screen pixels: lines, curves, circles, frames and
// turned pictures.
#include <cmath>
#include <cstdint>
#include <vector>

#include "client/ui/Image.h"
#include "client/ui/TextStyle.h"
#include "client/ui/mGraphics.h"
#include "client/world/GameScr.h"
#include "client/world/IMapObject.h"
#include "mod/look/CustomGraphics.h"
#include "platform/Font.h"
#include "platform/Text.h"
#include "platform/Texture.h"

namespace CLIENT_NS {

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu, kClearWhite = 0x00FFFFFFu;
constexpr float kShortest = 0.001f;
// The anti-aliased line texture's transparent rows widen the line threefold.
constexpr float kSoftWidth = 3;
// A quarter circle's control points stand this share of the radius out.
constexpr float kCircleControl = 0.55191505f;
constexpr int kCircleSegments = 10;
constexpr double kDegreesPerRadian = 57.29578;

// Read at draw time, so guiColor must be set before drawWhole is called.
platform::Color tint() { return CustomGraphics::guiColor.toBytes(); }

float zoom() { return static_cast<float>(mGraphics::zoomLevel); }

// The whole texture into dst, tinted by the GUI colour.
void drawWhole(platform::Renderer& r, const platform::Texture& t, const platform::RectF& dst) {
  r.drawTexture(t, {0, 0, t.width(), t.height()}, dst, 0, platform::Flip::None, tint());
}

// A text label of the style at r: its first line from r's top, aligned
// inside r's width.
void label(platform::Renderer& renderer, const platform::RectF& r, std::string_view t, const TextStyle& style) {
  // Without a font or text there is nothing to measure, so the call draws nothing.
  if (!style.font || t.empty()) return;
  const auto align = style.alignment == TextStyle::Alignment::UpperCenter  ? platform::TextAlign::Center
                     : style.alignment == TextStyle::Alignment::UpperRight ? platform::TextAlign::Right
                                                                           : platform::TextAlign::Left;
  // The text is rendered in white and gets its colour only from the tint below, which is why
  // DrawOutline can recolour it by changing style.textColor alone.
  const auto texture = style.font->render(t, {255, 255, 255, 255}, align);
  if (!texture) return;
  const auto tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
  float x = r.x;
  // With r.w 100 and a text 40 wide, centring moves x by 30 and right alignment by 60. A text
  // wider than r moves left of r.x instead, as nothing is cut here.
  if (align == platform::TextAlign::Center) x += (r.w - tw) / 2;
  if (align == platform::TextAlign::Right) x += r.w - tw;
  renderer.drawTexture(*texture, {0, 0, texture->width(), texture->height()}, {x, r.y, tw, th}, 0,
                       platform::Flip::None, style.textColor.toBytes());
}

}  // namespace

void CustomGraphics::DrawOutline(const platform::RectF& r, std::string_view t, TextStyle& style, int strength,
                                 const EngineColor& outlineColor) {
  platform::Renderer* renderer = platform::Renderer::current();
  if (!renderer) return;
  // The style belongs to the caller and is changed in place, because label reads the colour from
  // it.
  const EngineColor kept = style.textColor;
  style.textColor = outlineColor;
  const auto moved = [&](int dx, int dy) {
    label(*renderer, {r.x + static_cast<float>(dx), r.y + static_cast<float>(dy), r.w, r.h}, t, style);
  };
  // The two loops walk the edge of a square of offsets. This one takes the left and right columns
  // with their corners, the next one the rows between them, so no corner is drawn twice: strength
  // 1 makes 6 + 2 = 8 copies, strength 2 makes 10 + 6 = 16.
  for (int j = -strength; j <= strength; ++j) {
    moved(-strength, j);
    moved(strength, j);
  }
  for (int i = -strength + 1; i <= strength - 1; ++i) {
    moved(i, -strength);
    moved(i, strength);
  }
  style.textColor = kept;
  // Drawn last so that the text covers the inner parts of its outline.
  label(*renderer, r, t, style);
}

void CustomGraphics::Initialize() {
  // A texture that exists is kept, so DrawLine can call this before every line without making new
  // ones.
  if (!lineTex) lineTex = platform::Texture::fromPixels(1, 1, std::vector<uint32_t>{kWhite});
  if (!aaLineTex) aaLineTex = platform::Texture::fromPixels(1, 3, std::vector<uint32_t>{kClearWhite, kWhite, kClearWhite});
}

void CustomGraphics::DrawLine(Point pointA, Point pointB, const EngineColor& color, float width, bool antiAlias) {
  const float dx = pointB.x - pointA.x, dy = pointB.y - pointA.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  // Written as a negated comparison so that a NaN length is turned away too. It also keeps the
  // divisions by length below away from zero.
  if (!(length >= kShortest)) return;
  platform::Renderer* r = platform::Renderer::current();
  if (!r) return;
  Initialize();
  // Only the middle one of the texture's three rows is opaque: a width of 2 becomes 6, which
  // leaves 2 for that row and 2 for each soft edge.
  if (antiAlias) width *= kSoftWidth;
  const auto& texture = antiAlias ? aaLineTex : lineTex;
  // The colour stays set after the return; a caller that needs the old one keeps it, as the
  // anti-aliased DrawCircle does.
  guiColor = color;
  // (-nx, ny) is perpendicular to the line and width long, and the origin is moved back by half of
  // it to centre the line. From (0, 0) to (10, 0) with width 2, nx is 0 and ny is 2, so the square
  // starts at (0, -1) and covers y from -1 to 1.
  const float nx = dy * width / length, ny = dx * width / length;
  // The unit square's x edge runs a to b, its y edge across the line.
  platform::Renderer::TransformScope along(
      *r, platform::Transform::axes(dx, dy, -nx, ny, pointA.x + nx * 0.5f, pointA.y - ny * 0.5f));
  drawWhole(*r, *texture, {0, 0, 1, 1});
}

// The end point comes before its control point in the arguments, so weight c goes with et and d
// with e. The four weights add up to 1: t 0 gives s and t 1 gives e. Values of t outside 0 to 1
// are not clamped and run past the ends.
CustomGraphics::Point CustomGraphics::CubeBezier(Point s, Point st, Point e, Point et, float t) {
  const float u = 1 - t;
  const float a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
  return {a * s.x + b * st.x + c * et.x + d * e.x, a * s.y + b * st.y + c * et.y + d * e.y};
}

void CustomGraphics::DrawBezierLine(Point start, Point startTangent, Point end, Point endTangent,
                                    const EngineColor& color, float width, bool antiAlias, int segments) {
  if (segments < 1) return;
  Point last = start;
  // Counting starts at 1 because last already holds the start point, and the final step has t = 1,
  // so the line reaches the end point.
  for (int i = 1; i <= segments; ++i) {
    const Point next = CubeBezier(start, startTangent, end, endTangent, static_cast<float>(i) / segments);
    DrawLine(last, next, color, width, antiAlias);
    last = next;
  }
}

void CustomGraphics::DrawCircle(Point center, int radius, const EngineColor& color, float thickness, bool antiAlias,
                                int segmentsPerQuarter) {
  // For radius 100 the control points lie about 55.19 from the axis points, along the tangents.
  // The arcs run top, right, bottom, left, and each starts where the one before ended.
  const float cx = center.x, cy = center.y, r = static_cast<float>(radius), k = r * kCircleControl;
  const Point arcs[4][4] = {
      {{cx, cy - r}, {cx + k, cy - r}, {cx + r, cy - k}, {cx + r, cy}},
      {{cx + r, cy}, {cx + r, cy + k}, {cx + k, cy + r}, {cx, cy + r}},
      {{cx, cy + r}, {cx - k, cy + r}, {cx - r, cy + k}, {cx - r, cy}},
      {{cx - r, cy}, {cx - r, cy - k}, {cx - k, cy - r}, {cx, cy - r}},
  };
  // a[3] goes before a[2] because DrawBezierLine expects the end point ahead of its control point.
  for (const auto& a : arcs) DrawBezierLine(a[0], a[1], a[3], a[2], color, thickness, antiAlias, segmentsPerQuarter);
}

void CustomGraphics::DrawCircle(const EngineColor& color, float x, float y, float radius, float thickness) {
  // DrawLine overwrites guiColor for each segment, so it is kept here and given back after the
  // last one.
  const EngineColor kept = guiColor;
  DrawCircle({x, y}, static_cast<int>(std::nearbyint(radius)), color, thickness, true, kCircleSegments);
  guiColor = kept;
}

void CustomGraphics::DrawCircle(const EngineColor& color, IMapObject& mapObject, float radius, float thickness) {
  const float z = zoom();
  // The camera offset is in world units and must come off before scaling: an object at 150 with
  // cmx 100 lands at 100 when the zoom is 2.
  DrawCircle(color, z * static_cast<float>(mapObject.getX() - GameScr::cmx),
             z * static_cast<float>(mapObject.getY() - GameScr::cmy), z * radius, z * thickness);
}

// The right and bottom strips start at x + w and y + h, outside the box, so a 10 x 6 frame of
// thickness 1 covers 11 x 7.
void CustomGraphics::drawRect(mGraphics& g, int x, int y, int w, int h, int thickness) {
  g.fillRect(x, y, w, thickness);
  g.fillRect(x, y, thickness, h);
  g.fillRect(x + w, y, thickness, h + thickness);
  g.fillRect(x, y + h, w + thickness, thickness);
}

void CustomGraphics::drawLine(const EngineColor& color, float x1, float y1, float x2, float y2, int thickness) {
  // Equal points have no direction: the slope below would be 0 / 0.
  if (x1 == x2 && y1 == y2) return;
  platform::Renderer* r = platform::Renderer::current();
  if (!r || thickness <= 0) return;
  // The pixels carry the colour themselves, so the key needs all four channels as well as the
  // thickness.
  const std::string key = platform::text::format(
      "texture_drawline_{0}_{1}_{2}_{3}_{4}",
      {platform::text::formatShortest(color.r), platform::text::formatShortest(color.g),
       platform::text::formatShortest(color.b), platform::text::formatShortest(color.a), std::to_string(thickness)});
  auto& texture = cachedTextures[key];
  if (!texture) {
    const std::vector<uint32_t> px(static_cast<size_t>(thickness) * static_cast<size_t>(thickness), color.toArgb());
    texture = platform::Texture::fromPixels(thickness, thickness, px);
  }
  // atan only yields -90 to 90 degrees, so a line running left needs another half turn: (0, 0) to
  // (-10, 10) has slope -1, hence -45 + 180 = 135. A vertical line divides by zero, which gives an
  // infinite slope and the right 90 or -90.
  double angle = std::atan((y2 - y1) / (x2 - x1)) * kDegreesPerRadian;
  if (x2 < x1) angle += 180;
  const float length = std::hypot(x2 - x1, y2 - y1);
  platform::Renderer::TransformScope turned(*r, platform::Transform::rotateAbout(angle, x1, y1));
  // The rectangle starts on (x1, y1) and grows by thickness to one side, below a line running
  // right, whereas DrawLine centres its width.
  drawWhole(*r, *texture, {x1, y1, length, static_cast<float>(thickness)});
}

void CustomGraphics::fillRect(int x, int y, int w, int h, const EngineColor& color, bool scale) {
  platform::Renderer* r = platform::Renderer::current();
  if (!r || w < 0 || h < 0) return;
  if (scale) {
    x *= mGraphics::zoomLevel;
    y *= mGraphics::zoomLevel;
  }
  r->fillRect({x, y, w, h}, color.toBytes());
}

void CustomGraphics::DrawImage(const Image& image, float x, float y, float degAngle, bool scale) {
  platform::Renderer* r = platform::Renderer::current();
  if (!r || !image.texture) return;
  if (scale) {
    x *= zoom();
    y *= zoom();
  }
  const int w = image.texture->width(), h = image.texture->height();
  // Integer division drops the odd pixel: a picture 15 wide turns about x + 7.
  const float half = static_cast<float>(w / 2);
  platform::Renderer::TransformScope turned(*r, platform::Transform::rotateAbout(degAngle, x + half, y + half));
  const platform::RectF box{x, y, static_cast<float>(w), static_cast<float>(h)};
  // The turn is set before the clip, so the box turns along with the picture. Positions inside the
  // group count from the box's corner, hence the 0, 0 below.
  platform::Renderer::ClipGroup group(*r, box);
  drawWhole(*r, *image.texture, {0, 0, box.w, box.h});
}

void CustomGraphics::DrawAPartOfImage(const Image& image, float x, float y, float w, float h, int imageX, int imageY,
                                      float degAngle, bool scale) {
  platform::Renderer* r = platform::Renderer::current();
  if (!r || !image.texture) return;
  float ix = static_cast<float>(imageX), iy = static_cast<float>(imageY);
  if (scale) {
    const float z = zoom();
    x *= z;
    y *= z;
    w *= z;
    h *= z;
    ix *= z;
    iy *= z;
  }
  platform::Renderer::TransformScope turned(*r, platform::Transform::rotateAbout(degAngle, x + w * 0.5f, y + h * 0.5f));
  platform::Renderer::ClipGroup group(*r, {x, y, w, h});
  // The whole picture is moved left and up until the wanted part lies at the group's corner, and
  // the clip hides the rest: with imageX 16 and no scaling it starts at -16.
  drawWhole(*r, *image.texture, {-ix, -iy, static_cast<float>(image.w), static_cast<float>(image.h)});
}

}  // namespace CLIENT_NS
