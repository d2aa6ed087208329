/*
 * Turns logical drawing calls into renderer calls in screen pixels, using the zoom level, the
 * accumulated translation, the clip and the current colour held in the context. Shapes end in
 * fillScreenRect, apart from sloped lines; pictures go through paintRegion, which anchors, flips,
 * turns and cuts them; text goes through the label cache or a TextLayout. The renderer's clip is
 * set just while a shape or a text is drawn, whereas pictures are cut by arithmetic. Callers set
 * colour, translation and clip before they draw, and these stay in force until changed.
 */
#include "client/ui/mGraphics.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "client/core/GameCanvas.h"
#include "client/ui/Image.h"
#include "client/ui/RichText.h"
#include "client/ui/TextLayout.h"
#include "mod/hooks/GameEvents.h"
#include "platform/Font.h"
#include "platform/Renderer.h"
#include "platform/Screen.h"
#include "platform/Texture.h"

namespace CLIENT_NS {
namespace {

// White pictures of label texts by font, alignment and text, tinted when
// drawn. Flushed whole when it grows past its bound.
constexpr size_t kMaxCachedLabels = 512;
// Each entry keeps its font, so a font's address is never reused while cached.
struct Label {
  std::shared_ptr<platform::Font> font;
  std::shared_ptr<platform::Texture> texture;
};
// Looked up with the text as a view: a label drawn again makes no copy of
// its text.
struct LabelKey {
  const platform::Font* font;
  platform::TextAlign align;
  std::string text;
};
// Borrows the caller's text, so it must not outlive the lookup it is built for.
struct LabelKeyView {
  const platform::Font* font;
  platform::TextAlign align;
  std::string_view text;
};
// Orders stored keys and borrowed views alike, by font address, then alignment, then text. The
// is_transparent member is what lets std::map::find take a LabelKeyView without building a
// LabelKey first.
struct LabelOrder {
  using is_transparent = void;
  static std::tuple<const platform::Font*, platform::TextAlign, std::string_view> of(const LabelKey& k) {
    return {k.font, k.align, k.text};
  }
  static std::tuple<const platform::Font*, platform::TextAlign, std::string_view> of(const LabelKeyView& k) {
    return {k.font, k.align, k.text};
  }
  template <class A, class B>
  bool operator()(const A& a, const B& b) const {
    return of(a) < of(b);
  }
};
std::map<LabelKey, Label, LabelOrder> labelCache;

}  // namespace

// Needs a font, since a miss dereferences it; drawString checks for one before calling. Colour is
// not part of the key: one picture serves the same label in red and in blue, each draw passing its
// own tint.
std::shared_ptr<platform::Texture> mGraphics::labelTexture(const std::shared_ptr<platform::Font>& font,
                                                           platform::TextAlign align, std::string_view text) {
  if (auto it = labelCache.find(LabelKeyView{font.get(), align, text}); it != labelCache.end()) {
    return it->second.texture;
  }
  // Emptying before the insert keeps the map at 512 entries or fewer. A texture that a caller
  // still holds survives this, as the map gives up just its own reference.
  if (labelCache.size() >= kMaxCachedLabels) labelCache.clear();
  auto texture = font->render(text, {255, 255, 255, 255}, align);
  // The result is stored even when render gives no texture, so later calls for that label find the
  // null pointer and drawString leaves the label out.
  labelCache.emplace(LabelKey{font.get(), align, std::string(text)}, Label{font, texture});
  return texture;
}

namespace {

// Restores the renderer's clip when it goes out of scope.
class ClipScope {
 public:
  // With clip false the renderer's own clip stays as it is and rect is ignored. The old clip is
  // read before the new one is set, so nested scopes return to the outer rectangle.
  ClipScope(platform::Renderer& r, bool clip, const platform::Rect& rect) : r_(r), saved_(r.clip()), active_(clip) {
    if (active_) r_.setClip(rect);
  }
  ~ClipScope() {
    if (active_) r_.setClip(saved_);
  }
  // A copy would put the saved clip back a second time, at the end of its own life.
  ClipScope(const ClipScope&) = delete;
  ClipScope& operator=(const ClipScope&) = delete;

 private:
  platform::Renderer& r_;
  std::optional<platform::Rect> saved_;
  bool active_;
};

// Flip and rotation of one transform: the region is flipped first, then
// rotated clockwise about the centre of the unclipped destination.
struct TransformSpec {
  bool flipX;
  bool flipY;
  double rotation;
};

// Half turns are written as flips: a mirror followed by 180 degrees equals one vertical flip.
// Their rotation stays 0, which sends them down the unturned path of paintRegion. By the same rule
// TRANS_MIRROR_ROT90 is a vertical flip plus 270 degrees, since 180 + 270 = 450 is the same turn
// as 90. An unknown value draws the region plain.
TransformSpec transformSpec(int transform) {
  switch (transform) {
    case mGraphics::TRANS_MIRROR_ROT180: return {false, true, 0};
    case mGraphics::TRANS_MIRROR: return {true, false, 0};
    case mGraphics::TRANS_ROT180: return {true, true, 0};
    case mGraphics::TRANS_MIRROR_ROT270: return {true, false, 270};
    case mGraphics::TRANS_ROT90: return {false, false, 90};
    case mGraphics::TRANS_ROT270: return {false, false, 270};
    case mGraphics::TRANS_MIRROR_ROT90: return {false, true, 270};
    default: return {false, false, 0};
  }
}

// Drops the fraction towards zero: 7.9 gives 7 and -7.5 gives -7.
int truncated(float v) { return static_cast<int>(v); }

// Cuts the source region (sx, sy) of W x H destination pixels at scale q to
// the texture, moving the destination (X, Y) with it: a flipped axis loses on
// the destination the side opposite to the source's. False when nothing of
// the region lies on the texture.
bool cutToPicture(const platform::Texture& texture, float& sx, float& sy, float& W, float& H, float q, float& X,
                  float& Y, bool flipX, bool flipY) {
  constexpr float kSlack = 0.01f;  // source pixels: float error of regions that fit
  // Handles one axis; s is in texture pixels, size and d in screen pixels, hence the factor q.
  // With s = 90, size = 40, q = 2 and a limit of 100 the region ends at 110, so over is 10, after
  // is 20 and size becomes 20. Unflipped, d stays; flipped, the lost end is at the near side of
  // the destination and d moves by 20.
  const auto cut = [q](float& s, float& size, float& d, float limit, bool flip) {
    const float over = s + size / q - limit;
    const float before = s < -kSlack ? -s * q : 0.0f;
    const float after = over > kSlack ? over * q : 0.0f;
    if (before == 0.0f && after == 0.0f) return true;
    // Losing the whole size or more means no overlap with the texture, and a size of zero or less
    // must not go on to be drawn.
    if (before + after >= size) return false;
    s += before / q;
    d += flip ? after : before;
    size -= before + after;
    return true;
  };
  return cut(sx, W, X, static_cast<float>(texture.width()), flipX) &&
         cut(sy, H, Y, static_cast<float>(texture.height()), flipY);
}

}  // namespace

void mGraphics::setColor(int rgb) { setColor(rgb, 1.0f); }

void mGraphics::setColor(int rgb, float alpha) {
  const auto c = EngineColor::fromRgb256(rgb, alpha);
  r = c.r;
  g = c.g;
  b = c.b;
  a = c.a;
}

// Takes over the three colour channels and leaves a as it was; the opacity inside colour is not
// used.
void mGraphics::setColor(const EngineColor& colour) {
  r = colour.r;
  g = colour.g;
  b = colour.b;
}

// Translations add up and are stored in screen pixels, so at zoom 2 translate(5, 0) adds 10. When
// calls cancel out, isTranslate goes back to false and screenX and screenY add nothing.
void mGraphics::translate(int tx, int ty) {
  translateX += zoomLevel * tx;
  translateY += zoomLevel * ty;
  isTranslate = translateX != 0 || translateY != 0;
}

int mGraphics::getTranslateX() const { return translateX / zoomLevel; }

// The keyboard shift is added to the reported value alone; screenY does not use it, so it does not
// move what is drawn.
int mGraphics::getTranslateY() const { return translateY / zoomLevel + addYWhenOpenKeyBoard; }

void mGraphics::setClip(int x, int y, int w, int h) {
  // A rectangle that covers the logical screen counts as no clip, which spares later draws the
  // cutting.
  if (x <= 0 && y <= 0 && w >= GameCanvas::w && h >= GameCanvas::h) {
    isClip = false;
    return;
  }
  clipTX = translateX;
  clipTY = translateY;
  const int z = zoomLevel;
  clipX = z * x;
  clipY = z * y;
  clipW = z * w;
  clipH = z * h;
  isClip = true;
}

// Drops clip and translation but keeps colour and opacity.
void mGraphics::reset() {
  isClip = false;
  isTranslate = false;
  translateX = 0;
  translateY = 0;
}

// While isTranslate holds, the clip is placed by the translation saved in setClip, not by the
// present one. At zoom 1, translate(0, 50), setClip(0, 0, 100, 20) and translate(0, -10) leave the
// clip at y = 50.
mGraphics::ScreenRect mGraphics::effectiveClip() const {
  if (isTranslate) return {clipX + clipTX, clipY + clipTY, clipW, clipH};
  return {clipX, clipY, clipW, clipH};
}

// Takes screen pixels that are already translated. An empty rectangle or a missing renderer draws
// nothing.
void mGraphics::fillScreenRect(int X, int Y, int W, int H, const EngineColor& colour) {
  platform::Renderer* renderer = platform::Renderer::current();
  if (!renderer || W <= 0 || H <= 0) return;
  const ScreenRect c = effectiveClip();
  ClipScope scope(*renderer, isClip, {c.x, c.y, c.w, c.h});
  renderer->fillRect({X, Y, W, H}, colour.toBytes());
}

// Corner and size are scaled by the same whole factor, so rectangles at x and x + w meet without a
// gap: z * x + z * w = z * (x + w).
void mGraphics::fillRect(int x, int y, int w, int h) {
  const int z = zoomLevel;
  const int W = z * w, H = z * h;
  if (W < 0 || H < 0) return;
  const int X = screenX(x), Y = screenY(y);
  fillScreenRect(X, Y, W, H, current());
}

// Fills at half opacity whatever the last argument is. The colour and the 0.5 remain current
// afterwards.
void mGraphics::fillRect(int x, int y, int w, int h, int color, int) {
  setColor(color, 0.5f);
  fillRect(x, y, w, h);
}

// The frame covers w + 1 by h + 1 logical pixels, as its right and bottom edges lie at x + w and y
// + h. For w = 10 the top edge fills x to x + 9 and the right edge x + 10; the extra 1 in the last
// two calls closes the far corner.
void mGraphics::drawRect(int x, int y, int w, int h) {
  fillRect(x, y, w, 1);
  fillRect(x, y, 1, h);
  fillRect(x + w, y, 1, h + 1);
  fillRect(x, y + h, w + 1, 1);
}

// The corner sizes are ignored, so the corners come out square.
void mGraphics::drawRoundRect(int x, int y, int w, int h, int, int) { drawRect(x, y, w, h); }

void mGraphics::fillRoundRect(int x, int y, int w, int h, int, int) { fillRect(x, y, w, h); }

// Both angles are ignored: the whole bounding rectangle is filled.
void mGraphics::fillArg(int x, int y, int w, int h, int, int) { fillRect(x, y, w, h); }

// The image is ignored; half-opaque black is laid over the rectangle and stays the current colour.
void mGraphics::fillTrans(const Image*, int x, int y, int w, int h) {
  setColor(0, 0.5f);
  fillRect(x, y, w, h);
}

// Straight lines become rectangles one logical pixel thick, so they thicken with the zoom. The far
// end is left out: from x = 3 to x = 8 fills 3 to 7, and two equal points draw nothing.
void mGraphics::drawLine(int x1, int y1, int x2, int y2) {
  if (y1 == y2) {
    fillRect(std::min(x1, x2), y1, std::abs(x2 - x1), 1);
    return;
  }
  if (x1 == x2) {
    fillRect(x1, std::min(y1, y2), 1, std::abs(y2 - y1));
    return;
  }
  platform::Renderer* renderer = platform::Renderer::current();
  if (!renderer) return;
  const int z = zoomLevel;
  int X1 = z * x1, Y1 = z * y1, X2 = z * x2, Y2 = z * y2;
  if (isTranslate) {
    X1 += translateX;
    X2 += translateX;
    Y1 += translateY;
    Y2 += translateY;
  }
  const ScreenRect c = effectiveClip();
  ClipScope scope(*renderer, isClip, {c.x, c.y, c.w, c.h});
  renderer->drawLine(X1, Y1, X2, Y2, EngineColor{r, g, b, 1}.toBytes());
}

// Order matters here: anchor offsets come from the full size, then the region is cut, then the
// visible part is mapped back to source pixels. Cutting first would anchor a clipped picture by
// its remainder. X and Y arrive already scaled and translated.
void mGraphics::paintRegion(const Image* image, float sx, float sy, float W, float H, float q, int transform, float X,
                            float Y, int anchor, bool wholeOffsets) {
  if (!image || !image->texture) return;
  // Every picture passes here: the hidden interface and reduced graphics
  // leave some out.
  if (GameEvents::OnMGraphicsDrawImage(image)) return;

  platform::Renderer* renderer = platform::Renderer::current();
  if (!renderer) return;

  // LEFT and TOP add no offset, being the default. With wholeOffsets a centred width of 15 gives
  // -7.5, truncated to -7, so whole coordinates stay whole; otherwise the half pixel is kept.
  float dx = (anchor & HCENTER) ? -W / 2 : 0;
  float dy = (anchor & VCENTER) ? -H / 2 : 0;
  if (anchor & RIGHT) dx -= W;
  if (anchor & BOTTOM) dy -= H;
  if (wholeOffsets) {
    dx = static_cast<float>(truncated(dx));
    dy = static_cast<float>(truncated(dy));
  }
  X += dx;
  Y += dy;

  const TransformSpec t = transformSpec(transform);
  std::optional<ScreenRect> view;
  if (isClip) view = effectiveClip();
  if (t.rotation == 0) {
    // Drawn unturned, a region is first cut to the picture, then to what is
    // drawn into (a server's part may claim tens of thousands of pixels).
    if (!cutToPicture(*image->texture, sx, sy, W, H, q, X, Y, t.flipX, t.flipY)) return;
    const platform::Rect target = renderer->targetRect();
    ScreenRect whole{target.x, target.y, target.w, target.h};
    if (view) {
      const int left = std::max(view->x, whole.x), top = std::max(view->y, whole.y);
      const int right = std::min(view->x + view->w, whole.x + whole.w);
      const int bottom = std::min(view->y + view->h, whole.y + whole.h);
      // When clip and target do not meet, the size is held at 0 and the width and height test
      // below returns.
      whole = {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
    }
    const auto f = [](int v) { return static_cast<float>(v); };
    // A picture wholly inside keeps view as it was. Without a clip it then skips the cut below,
    // which would truncate its size to whole pixels.
    const bool inside =
        X >= f(whole.x) && Y >= f(whole.y) && X + W <= f(whole.x + whole.w) && Y + H <= f(whole.y + whole.h);
    if (!inside) view = whole;
  }

  float VW = W, VH = H, offX = 0, offY = 0;
  if (view) {
    const ScreenRect c = *view;
    const float left = std::max(X, static_cast<float>(c.x));
    const float top = std::max(Y, static_cast<float>(c.y));
    // The visible size is cut down to whole pixels, 12.6 to 12. Zero or less means that nothing
    // shows.
    const int width = std::max(truncated(std::min(X + W, static_cast<float>(c.x + c.w)) - left), -30000);
    const int height = std::max(truncated(std::min(Y + H, static_cast<float>(c.y + c.h)) - top), -30000);
    if (width <= 0 || height <= 0) return;
    VW = static_cast<float>(width);
    VH = static_cast<float>(height);
    offX = left - X;
    offY = top - Y;
  }

  // A flipped axis shows the part of the source that the cut on its
  // opposite side leaves: the visible part of the flipped whole.
  const float srcOffX = t.flipX ? W - VW - offX : offX;
  // With H = 20, flipY and a clip that leaves the top 5 rows, offY is 0 and VH is 5, so srcOffY is
  // 20 - 5 - 0 = 15: the top of the flipped picture is the bottom of the source.
  const float srcOffY = t.flipY ? H - VH - offY : offY;
  // Dividing by q returns to texture pixels. A sliver can round to zero, as 1 / 4 does, so at
  // least one source pixel is taken.
  const platform::Rect src{
      static_cast<int>(std::lround(sx + srcOffX / q)), static_cast<int>(std::lround(sy + srcOffY / q)),
      std::max(1, static_cast<int>(std::lround(VW / q))), std::max(1, static_cast<int>(std::lround(VH / q)))};
  const platform::RectF dst{X + offX, Y + offY, VW, VH};
  // The cast relies on platform::Flip using 1 for flipX, 2 for flipY and 3 for both.
  const auto flip = static_cast<platform::Flip>((t.flipX ? 1 : 0) | (t.flipY ? 2 : 0));
  if (t.rotation == 0) {
    renderer->drawTexture(*image->texture, src, dst, 0, flip);
  } else {
    // The turn is about the centre of the uncut region, not of dst; otherwise a partly clipped
    // picture would shift when turned.
    renderer->drawTextureAbout(*image->texture, src, dst, t.rotation, {X + W / 2, Y + H / 2}, flip);
  }
}

// Scales source and destination alike with q = 1, so the texture must hold the picture at zoom
// size. At zoom 2 a 16 by 16 region at (10, 0) reads 32 by 32 texture pixels from (20, 0) and
// covers 32 by 32 on screen.
void mGraphics::drawRegion(const Image* image, int x0, int y0, int w0, int h0, int transform, int x, int y,
                           int anchor) {
  const int z = zoomLevel;
  const int X = screenX(x), Y = screenY(y);
  paintRegion(image, static_cast<float>(z * x0), static_cast<float>(z * y0), static_cast<float>(z * w0),
              static_cast<float>(z * h0), 1, transform, static_cast<float>(X), static_cast<float>(Y), anchor, true);
}

// The extra flag is ignored; clipping follows the context's own isClip.
void mGraphics::drawRegion(const Image* image, int x0, int y0, int w0, int h0, int transform, int x, int y, int anchor,
                           bool) {
  drawRegion(image, x0, y0, w0, h0, transform, x, y, anchor);
}

// Keeps the fractions of the position and of the anchor offset, where the integer form works in
// whole pixels.
void mGraphics::drawRegion(const Image* image, int x0, int y0, int w0, int h0, int transform, float fx, float fy,
                           int anchor) {
  const int z = zoomLevel;
  const float X = screenX(fx), Y = screenY(fy);
  paintRegion(image, static_cast<float>(z * x0), static_cast<float>(z * y0), static_cast<float>(z * w0),
              static_cast<float>(z * h0), 1, transform, X, Y, anchor, false);
}

void mGraphics::drawImage(const Image* image, int x, int y, int anchor) {
  // Checked here because getWidth is called on the image before paintRegion makes the same test.
  if (!image || !image->texture) return;
  drawRegion(image, 0, 0, image->getWidth(), image->getHeight(), TRANS_NONE, x, y, anchor);
}

void mGraphics::drawImage(const Image* image, int x, int y) { drawImage(image, x, y, LEFT | TOP); }

void mGraphics::drawImage(const Image* image, float fx, float fy, int anchor) {
  if (!image || !image->texture) return;
  drawRegion(image, 0, 0, image->getWidth(), image->getHeight(), TRANS_NONE, fx, fy, anchor);
}

// The scale also serves as q, so W / q gives back the full texture width: a picture 20 wide at
// zoom 2 and scale 1.5 covers 60 screen pixels and reads 40 texture pixels. Zero or less is
// refused, as paintRegion divides by it.
void mGraphics::drawImageScaled(const Image* image, float cx, float cy, float scale) {
  if (!image || !image->texture || scale <= 0) return;
  const auto z = static_cast<float>(zoomLevel);
  const float X = screenX(cx), Y = screenY(cy);
  paintRegion(image, 0, 0, z * static_cast<float>(image->getWidth()) * scale,
              z * static_cast<float>(image->getHeight()) * scale, scale, TRANS_NONE, X, Y, HCENTER | VCENTER, false);
}

void mGraphics::drawImageFog(const Image* image, int x, int y, int anchor) { drawImage(image, x, y, anchor); }

void mGraphics::drawRegionBigImage(const Image* image, int x0, int y0, int w0, int h0, int transform, int x, int y,
                                   int anchor) {
  const int z = zoomLevel;
  const int X = screenX(x), Y = screenY(y);
  // The source is not multiplied by z; q carries the zoom instead. At zoom 2 a region 16 wide
  // covers 32 screen pixels and reads 16 from the texture. The floor of 1 keeps q from being zero
  // in the divisions.
  paintRegion(image, static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(z * w0),
              static_cast<float>(z * h0), static_cast<float>(std::max(z, 1)), transform, static_cast<float>(X),
              static_cast<float>(Y), anchor, true);
}

int mGraphics::getImageWidth(const Image* image) { return image ? image->getWidth() : 0; }

int mGraphics::getImageHeight(const Image* image) { return image ? image->getHeight() : 0; }

void mGraphics::drawString(std::string_view s, int x, int y, const TextStyle& style) {
  platform::Renderer* renderer = platform::Renderer::current();
  if (!renderer || s.empty() || !style.font) return;
  if (RichText::hasTags(s)) {
    drawRichString(*renderer, s, x, y, style);
    return;
  }
  const auto lines = style.alignment == TextStyle::Alignment::UpperCenter  ? platform::TextAlign::Center
                     : style.alignment == TextStyle::Alignment::UpperRight ? platform::TextAlign::Right
                                                                           : platform::TextAlign::Left;
  const auto texture = labelTexture(style.font, lines, s);
  if (!texture) return;
  const int X = screenX(x), Y = screenY(y);
  const int rectW = platform::Screen::width();
  const int tw = texture->width();
  int left = X;
  // X is the left of the label rectangle, not the centre of the text. On a screen 800 wide a text
  // of 100 at X = 0 starts at 350 when centred and at 700 when aligned right.
  if (style.alignment == TextStyle::Alignment::UpperCenter) left = X + (rectW - tw) / 2;
  if (style.alignment == TextStyle::Alignment::UpperRight) left = X + rectW - tw;
  const ScreenRect c = effectiveClip();
  ClipScope scope(*renderer, isClip, {c.x, c.y, c.w, c.h});
  renderer->drawTexture(
      *texture, {0, 0, tw, texture->height()},
      {static_cast<float>(left), static_cast<float>(Y), static_cast<float>(tw), static_cast<float>(texture->height())},
      0, platform::Flip::None, style.textColor.toBytes());
}

// Lays the text out anew on each call and discards the result; a caller that keeps a TextLayout
// and uses drawLayout spares that work.
void mGraphics::drawRichString(platform::Renderer& renderer, std::string_view s, int x, int y,
                               const TextStyle& style) {
  TextLayout layout;
  layout.set(style, s);
  drawLayout(renderer, layout, x, y);
}

void mGraphics::drawLayout(const TextLayout& layout, int x, int y) {
  platform::Renderer* renderer = platform::Renderer::current();
  if (!renderer || layout.empty()) return;
  drawLayout(*renderer, layout, x, y);
}

// A plain layout is one picture tinted by the style. A rich one is walked line by line, each line
// aligned by its own width and each run tinted by its own colour.
void mGraphics::drawLayout(platform::Renderer& renderer, const TextLayout& layout, int x, int y) {
  const TextStyle& style = layout.style();
  const int X = screenX(x);
  int Y = screenY(y);
  const int rectW = platform::Screen::width();
  const ScreenRect c = effectiveClip();
  ClipScope scope(renderer, isClip, {c.x, c.y, c.w, c.h});
  if (!layout.rich()) {
    const auto& texture = layout.plainTexture();
    if (!texture) return;
    const int tw = texture->width();
    int left = X;
    if (style.alignment == TextStyle::Alignment::UpperCenter) left = X + (rectW - tw) / 2;
    if (style.alignment == TextStyle::Alignment::UpperRight) left = X + rectW - tw;
    renderer.drawTexture(
        *texture, {0, 0, tw, texture->height()},
        {static_cast<float>(left), static_cast<float>(Y), static_cast<float>(tw), static_cast<float>(texture->height())},
        0, platform::Flip::None, style.textColor.toBytes());
    return;
  }
  for (const TextLayout::Line& line : layout.lines()) {
    int left = X;
    if (style.alignment == TextStyle::Alignment::UpperCenter) left = X + (rectW - line.width) / 2;
    if (style.alignment == TextStyle::Alignment::UpperRight) left = X + rectW - line.width;
    for (const TextLayout::Run& run : line.runs) {
      if (const auto& texture = run.texture) {
        // Runs of one line share its bottom, as the tallest run sets it.
        const int top = Y + line.height - texture->height();
        renderer.drawTexture(*texture, {0, 0, texture->width(), texture->height()},
                             {static_cast<float>(left), static_cast<float>(top), static_cast<float>(texture->width()),
                              static_cast<float>(texture->height())},
                             0, platform::Flip::None, run.color.toBytes());
      }
      // Advances even for a run without a texture, so the runs after it keep their places.
      left += run.width;
    }
    Y += line.height;
  }
}

std::shared_ptr<Image> mGraphics::blend(const Image* image, float level, int rgb) {
  if (!image || !image->texture) return nullptr;
  const auto target = EngineColor::fromRgb256(rgb);
  auto pixels = image->texture->pixels();
  if (pixels.empty()) return nullptr;
  // At level 0.5 a channel of 100 going towards 1.0 becomes 100 + (255 - 100) * 0.5 = 177.5, cut
  // to 177. The clamp keeps levels outside 0 to 1 from spilling into the next byte.
  const auto towards = [level](uint32_t channel, float to) {
    const float c = static_cast<float>(channel) + (to * 255.0f - static_cast<float>(channel)) * level;
    return static_cast<uint32_t>(std::clamp(c, 0.0f, 255.0f));
  };
  for (auto& p : pixels) {
    // Transparent pixels keep their exact value, so isNotTranColor still recognises them in the
    // new image.
    if (!isNotTranColor(EngineColor::fromBytes(p))) continue;
    p = (p & 0xFF000000u) | towards((p >> 16) & 0xFF, target.r) << 16 | towards((p >> 8) & 0xFF, target.g) << 8 |
        towards(p & 0xFF, target.b);
  }
  return Image::createImage(image->texture->width(), image->texture->height(), pixels);
}

int mGraphics::blendColor(float level, int color, int colorBlend) {
  const float c = static_cast<float>(color & 0xFF) / 256.0f;
  const float k = static_cast<float>(colorBlend & 0xFF) / 256.0f * 255.0f;
  return static_cast<int>(std::clamp(c + level * (c + k), 0.0f, 255.0f));
}

// Drops the opacity and cuts fractions: (1, 0.5, 0) gives 0xFF7F00, as 127.5 becomes 127. The mask
// keeps a channel out of its neighbour's bits.
int mGraphics::getIntByColor(const EngineColor& colour) {
  const auto channel = [](float v) { return static_cast<int>(v * 255.0f) & 0xFF; };
  return channel(colour.r) << 16 | channel(colour.g) << 8 | channel(colour.b);
}

// True for a colour that is neither clear black nor transParentColor. The limit of 1e-10 absorbs
// float error yet lies far below the square of one 1/255 step, about 1.5e-5, so neighbouring byte
// values stay distinct. Changing transParentColor changes which pixels blend skips.
bool mGraphics::isNotTranColor(const EngineColor& colour) {
  const auto same = [&colour](const EngineColor& o) {
    const float dr = colour.r - o.r, dg = colour.g - o.g, db = colour.b - o.b, da = colour.a - o.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
  };
  return !same({0, 0, 0, 0}) && !same(transParentColor);
}

}  // namespace CLIENT_NS
