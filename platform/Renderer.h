#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class Texture;

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
};
struct RectF {
  float x = 0, y = 0, w = 0, h = 0;
};
struct PointF {
  float x = 0, y = 0;
};
struct Color {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  static Color fromRgb(uint32_t rgb, uint8_t alpha = 255) {
    return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb), alpha};
  }
};

enum class Flip { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

// Immediate drawing into the frame (or a render target), in window pixels.
// Each frame is drawn into an off-screen frame texture, then shown; pixels
// can be read back from it, also headless.
class Renderer {
 public:
  Renderer(SDL_Window* window, bool software);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  static Renderer* current();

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
  // Filled triangles with a colour per vertex (positions in window pixels).
  struct Vertex {
    float x, y;
    Color color;
  };
  void drawTriangles(const std::vector<Vertex>& vertices);

  void setClip(std::optional<Rect> clip);
  std::optional<Rect> clip() const { return clip_; }

  // nullptr draws into the frame again.
  void setTarget(const Texture* target);
  // The whole of what is drawn into now (the frame unless a target is set),
  // from (0, 0).
  Rect targetRect() const;

  // ARGB pixels of the current target (the frame unless a target is set).
  std::vector<uint32_t> readPixels(const Rect& rect);
  uint32_t readPixel(int x, int y);

  SDL_Renderer* sdl() const { return renderer_; }
  // Distinct for every renderer ever made; textures use it to know whether
  // their renderer texture still exists.
  uint64_t id() const { return id_; }

 private:
  void ensureFrameTexture();
  SDL_Window* window_;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* frame_ = nullptr;
  int frameW_ = 0, frameH_ = 0;
  const Texture* target_ = nullptr;
  std::optional<Rect> clip_;
  uint64_t id_;
};

}  // namespace platform
