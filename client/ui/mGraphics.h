#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "client/core/Tab.h"
#include "client/ui/EngineColor.h"
#include "client/ui/TextStyle.h"

namespace CLIENT_NS {

class Image;
class TextLayout;

// The drawing context every paint operation receives. Callers draw in logical
// pixels; the context multiplies coordinates and sizes by the zoom level, adds
// its translation, keeps a clip rectangle and a current colour, and draws into
// the current renderer target.
class mGraphics {
 public:
  // Anchor flags: ordinary statics, combined with bitwise or.
  static inline int HCENTER = 1;
  static inline int VCENTER = 2;
  static inline int LEFT = 4;
  static inline int RIGHT = 8;
  static inline int TOP = 16;
  static inline int BOTTOM = 32;

  static constexpr int BASELINE = 64;
  static constexpr int SOLID = 0;
  static constexpr int DOTTED = 1;

  static constexpr int TRANS_NONE = 0;
  static constexpr int TRANS_MIRROR_ROT180 = 1;
  static constexpr int TRANS_MIRROR = 2;
  static constexpr int TRANS_ROT180 = 3;
  static constexpr int TRANS_MIRROR_ROT270 = 4;
  static constexpr int TRANS_ROT90 = 5;
  static constexpr int TRANS_ROT270 = 6;
  static constexpr int TRANS_MIRROR_ROT90 = 7;

  // Screen pixels per logical pixel.
  static inline int zoomLevel = 1;
  // Logical shift reported by getTranslateY while the touch keyboard is open.
  static inline int addYWhenOpenKeyBoard = 0;
  static inline EngineColor transParentColor{1, 1, 1, 0};

  // Current colour and opacity.
  float r = 0, g = 0, b = 0, a = 0;
  // Clip rectangle in screen pixels, without translation.
  int clipX = 0, clipY = 0, clipW = 0, clipH = 0;
  bool isClip = false;
  bool isTranslate = true;
  int translateX = 0, translateY = 0;
  // The translation in force when the clip was set.
  int clipTX = 0, clipTY = 0;

  void setColor(int rgb);
  void setColor(int rgb, float alpha);
  void setColor(const EngineColor& colour);

  void translate(int tx, int ty);
  int getTranslateX() const;
  int getTranslateY() const;
  void setClip(int x, int y, int w, int h);
  void resetClip() { isClip = false; }
  void reset();

  void fillRect(int x, int y, int w, int h);
  void fillRect(int x, int y, int w, int h, int color, int alpha);
  void drawRect(int x, int y, int w, int h);
  void drawRoundRect(int x, int y, int w, int h, int arcW, int arcH);
  void fillRoundRect(int x, int y, int w, int h, int arcW, int arcH);
  void fillArg(int x, int y, int w, int h, int start, int arc);
  void fillTrans(const Image* image, int x, int y, int w, int h);
  void drawLine(int x1, int y1, int x2, int y2);

  void drawRegion(const Image* image, int x0, int y0, int w0, int h0, int transform, int x, int y, int anchor);
  void drawRegion(const Image* image, int x0, int y0, int w0, int h0, int transform, int x, int y, int anchor,
                  bool isClip);
  void drawRegion(const Image* image, int x0, int y0, int w0, int h0, int transform, float fx, float fy, int anchor);
  void drawImage(const Image* image, int x, int y, int anchor);
  void drawImage(const Image* image, int x, int y);
  void drawImage(const Image* image, float fx, float fy, int anchor);
  void drawImageFog(const Image* image, int x, int y, int anchor);
  // The whole image enlarged by scale, centred on the logical point (cx, cy).
  void drawImageScaled(const Image* image, float cx, float cy, float scale);
  // Like drawRegion, but x0, y0, w0, h0 are pixels of the image's own texture:
  // the region keeps its texture pixels and is enlarged by the zoom level.
  void drawRegionBigImage(const Image* image, int x0, int y0, int w0, int h0, int transform, int x, int y, int anchor);
  static int getImageWidth(const Image* image);
  static int getImageHeight(const Image* image);

  // A text label with an engine style at the scaled and translated point; the
  // label rectangle is as wide as the screen and 100 pixels high. Colour and
  // size tags (RichText) are drawn, not shown.
  void drawString(std::string_view s, int x, int y, const TextStyle& style);
  // A label laid out before, drawn as drawString draws its text with its style.
  void drawLayout(const TextLayout& layout, int x, int y);
  // The white picture of a label's text in the font with its lines aligned,
  // shared by every label of that text (a bounded cache); tinted when drawn.
  static std::shared_ptr<platform::Texture> labelTexture(const std::shared_ptr<platform::Font>& font,
                                                         platform::TextAlign align, std::string_view text);

  static std::shared_ptr<Image> blend(const Image* image, float level, int rgb);
  static int blendColor(float level, int color, int colorBlend);
  static int getIntByColor(const EngineColor& colour);
  static bool isNotTranColor(const EngineColor& colour);
  // Start-up hook kept for its caller; lines need no material here.
  void CreateLineMaterial() {}

  // Shared pointer forms, for callers that hold images that way.
  template <class P>
  void drawImage(const std::shared_ptr<P>& image, int x, int y, int anchor) {
    drawImage(image.get(), x, y, anchor);
  }
  template <class P>
  void drawImage(const std::shared_ptr<P>& image, int x, int y) {
    drawImage(image.get(), x, y);
  }
  template <class P>
  void drawRegion(const std::shared_ptr<P>& image, int x0, int y0, int w0, int h0, int transform, int x, int y,
                  int anchor) {
    drawRegion(image.get(), x0, y0, w0, h0, transform, x, y, anchor);
  }

 private:
  // A logical point in window pixels: scaled by the zoom, then translated.
  template <class T>
  T screenX(T x) const {
    return static_cast<T>(zoomLevel) * x + (isTranslate ? static_cast<T>(translateX) : T{});
  }
  template <class T>
  T screenY(T y) const {
    return static_cast<T>(zoomLevel) * y + (isTranslate ? static_cast<T>(translateY) : T{});
  }
  struct ScreenRect {
    int x, y, w, h;
  };
  ScreenRect effectiveClip() const;
  void drawRichString(platform::Renderer& renderer, std::string_view s, int x, int y, const TextStyle& style);
  void drawLayout(platform::Renderer& renderer, const TextLayout& layout, int x, int y);
  void fillScreenRect(int X, int Y, int W, int H, const EngineColor& colour);
  // sx, sy: region origin in texture pixels; W, H: region size on screen; q:
  // screen pixels per texture pixel of the region.
  void paintRegion(const Image* image, float sx, float sy, float W, float H, float q, int transform, float X, float Y,
                   int anchor, bool wholeOffsets);
  EngineColor current() const { return {r, g, b, a}; }
};

}  // namespace CLIENT_NS
