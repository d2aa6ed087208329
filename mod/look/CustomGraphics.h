#pragma once
// The mod's drawing toolbox: item row markers, pictures made from pictures,
// and immediate drawing.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "client/core/Tab.h"
#include "client/ui/EngineColor.h"
#include "platform/Renderer.h"

namespace platform {
class Texture;
}

namespace CLIENT_NS {

class IMapObject;
class Image;
class Item;
class Panel;
class mGraphics;
struct TextStyle;

class CustomGraphics {
 public:
  // The upgrade sparkle around an item cell of size w x h centred on x, y.
  static void PaintItemEffectInPanel(mGraphics& g, int x, int y, int w, int h, const std::shared_ptr<Item>& item);
  // The "$" and star markers at the right end of the panel's item row at y.
  static void PaintItemOptions(mGraphics& g, Panel& panel, const std::shared_ptr<Item>& item, int y);
  // The star counts with their pictures, right-aligned at x.
  static void PaintStarOption(mGraphics& g, int x, int y, uint32_t star, uint32_t starE);
  // A point running clockwise around a w x h border, one side per w (or h)
  // ticks, from the top-left corner.
  static int upgradeEffectX(int tick, int w);
  static int upgradeEffectY(int tick, int h);
  // The sparkle's fill by level (4 to 7), square sides by trail position,
  // and colours by trail and position.
  static constexpr int array2[8] = {0x000000, 0x000000, 0x000000, 0x000000, 0x092B09, 0x331200, 0x3C0033, 0x66000A};
  static constexpr int size[6] = {2, 1, 1, 1, 1, 1};
  static constexpr int colorBorder[5][6] = {
      {0x0048FF, 0x0041E5, 0x003ACC, 0x0033B3, 0x002B99, 0x002480},
      {0x00B300, 0x009900, 0x008000, 0x006600, 0x004D00, 0x003300},
      {0xFF7F00, 0xE57300, 0xCC6600, 0xB35900, 0x994C00, 0x804000},
      {0xCE00FF, 0xB800E5, 0xA300CC, 0x8F00B3, 0x7A0099, 0x660080},
      {0xFF0019, 0xE50017, 0xCC0014, 0xB30012, 0x99000F, 0x80000D},
  };
  // A cooldown sector of share value (0 nothing, 1 the full turn) of a w x h
  // box centred on the logical point (x, y), swept clockwise from twelve
  // o'clock, through this client's UIImage; nothing before UIImage::OnStart.
  static void drawCooldownRect(const mGraphics& g, float x, float y, float w, float h, float value,
                               const EngineColor& color);

  // Pictures made from pictures. Each reads every pixel once, on the main
  // thread; a render target's pixels are read back from the renderer.

  // A new width x height picture of the texture's content scaled to it, drawn
  // through a render target (the texture's own smoothing applies). The
  // target and clip in force before are in force again afterwards, also when
  // it fails. Null for no texture, a size of 0 or below, or no renderer; a
  // GameError when the renderer cannot make the target.
  static std::shared_ptr<platform::Texture> Resize(const std::shared_ptr<platform::Texture>& texture, int width,
                                                   int height);
  // New pictures whose pixel (x, y) is the source's (w - 1 - x, y), or
  // (x, h - 1 - y). Null for no texture.
  static std::shared_ptr<platform::Texture> FlipTextureHorizontally(const std::shared_ptr<platform::Texture>& texture);
  static std::shared_ptr<platform::Texture> FlipTextureVertically(const std::shared_ptr<platform::Texture>& texture);
  // Cuts the square texture to a circle: pixels at width / 2 - 1 or more from
  // the centre become transparent, the borderThickness pixels inside that
  // ring opaque grey. Uploaded when isApply. GameError for no texture, a
  // texture that is not square, or a render target.
  static const std::shared_ptr<platform::Texture>& CropToCircle(const std::shared_ptr<platform::Texture>& textureToCrop,
                                                                int borderThickness, bool isApply);
  // Makes the pixels of each radius x radius corner square farther than
  // radius from the square's inner corner transparent, the four corners
  // mirror images of each other. Not uploaded: the
  // caller calls upload(). GameError for no texture or a render target.
  static const std::shared_ptr<platform::Texture>& RoundCorner(const std::shared_ptr<platform::Texture>& texture,
                                                               int radius);
  static double getDistance(int x1, int y1, int x2, int y2);

  // Immediate drawing in screen pixels (CustomGraphicsDrawing.cpp), through
  // the renderer's transform stack and clip groups. Pictures are tinted by
  // the GUI colour; nothing is drawn without a renderer.
  using Point = platform::PointF;
  static inline EngineColor guiColor{1, 1, 1, 1};
  // 1 x 1 opaque white, and 1 x 3 transparent, opaque, transparent white.
  static inline std::shared_ptr<platform::Texture> lineTex, aaLineTex;
  // drawLine's squares by colour and thickness, kept for the client's life.
  static inline std::map<std::string, std::shared_ptr<platform::Texture>> cachedTextures;
  // Makes the two line textures when they are missing.
  static void Initialize();

  // A line of width centred on a to b (three times as wide, soft-edged, when
  // antiAlias); sets the GUI colour to color. Nothing under 0.001 long.
  static void DrawLine(Point pointA, Point pointB, const EngineColor& color, float width, bool antiAlias);
  // The cubic curve from s (control st) to e (control et) at t.
  static Point CubeBezier(Point s, Point st, Point e, Point et, float t);
  // segments straight lines along the curve; nothing under one segment.
  static void DrawBezierLine(Point start, Point startTangent, Point end, Point endTangent, const EngineColor& color,
                             float width, bool antiAlias, int segments);
  // Four quarter arcs of segmentsPerQuarter lines each.
  static void DrawCircle(Point center, int radius, const EngineColor& color, float thickness, bool antiAlias,
                         int segmentsPerQuarter);
  // Radius rounded to even, anti-aliased, 10 segments a quarter; the GUI
  // colour is kept.
  static void DrawCircle(const EngineColor& color, float x, float y, float radius, float thickness);
  // Around a world object, following the camera and the zoom level.
  static void DrawCircle(const EngineColor& color, IMapObject& mapObject, float radius, float thickness);
  // A frame of four fills in the context's colour.
  static void drawRect(mGraphics& g, int x, int y, int w, int h, int thickness);
  // A line of thickness from a cached square of the colour turned about (x1, y1).
  static void drawLine(const EngineColor& color, float x1, float y1, float x2, float y2, int thickness);
  // With scale, x and y (not w and h) times the zoom level; nothing for a
  // negative w or h.
  static void fillRect(int x, int y, int w, int h, const EngineColor& color, bool scale);
  // The picture at its pixel size inside a clip group of its rectangle,
  // turned by degAngle about (x + w / 2, y + w / 2), half the width for both.
  static void DrawImage(const Image& image, float x, float y, float degAngle, bool scale);
  // The w x h part at (imageX, imageY) of the picture (at its stored size),
  // drawn at (x, y) turned by degAngle about the part's centre; with scale
  // all six times the zoom level.
  static void DrawAPartOfImage(const Image& image, float x, float y, float w, float h, int imageX, int imageY,
                               float degAngle, bool scale);
  // t in style at r (screen pixels) over an outline strength pixels wide in
  // outlineColor; the style's colour is changed while the outline is drawn
  // and given back.
  static void DrawOutline(const platform::RectF& r, std::string_view t, TextStyle& style, int strength,
                          const EngineColor& outlineColor);
};

}  // namespace CLIENT_NS
