#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

struct SDL_Texture;

namespace platform {

// A picture: its pixels kept in memory (ARGB, 0xAARRGGBB) for reading, and a
// renderer texture created on first draw. Render targets have no memory copy.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Asked between the steps of a decode (each read of the bytes, each row of
  // a GIF); true gives the decode up, and no picture is made.
  using GiveUp = std::function<bool()>;
  // How long fromEncoded without a GiveUp lets a decode run.
  static constexpr std::chrono::milliseconds kDecodeLimit{2000};

  // Decodes a PNG, GIF (its first frame, on its logical screen), BMP or JPEG
  // picture; null when the bytes do not decode, their header declares a
  // picture PictureHeader refuses, the decoded picture is over its bound, or
  // the decode is given up (after kDecodeLimit here).
  static std::shared_ptr<Texture> fromEncoded(std::span<const uint8_t> bytes);
  static std::shared_ptr<Texture> fromEncoded(std::span<const uint8_t> bytes, const GiveUp& giveUp);
  // A thread of ours that decoded pictures calls this as it ends: the
  // decoders' error texts live in per-thread memory the library frees only
  // for threads it made itself.
  static void endDecodingThread();
  // Null for non-positive sizes or a pixel span of the wrong length.
  static std::shared_ptr<Texture> fromPixels(int width, int height, std::span<const uint32_t> argb);
  // A texture the renderer can draw into (requires a running engine).
  static std::shared_ptr<Texture> createTarget(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  bool isTarget() const { return target_; }
  // Every pixel has alpha 255 (never true of a render target).
  bool isOpaque() const { return opaque_; }

  // ARGB pixel; 0 outside the picture. For a render target, reads back the
  // renderer's texture on demand.
  uint32_t pixel(int x, int y) const;
  std::vector<uint32_t> pixels() const;

  // Pixel writes into the memory copy; the renderer texture keeps what it
  // had until upload(). A render target has no memory copy: writing to one
  // raises GameError. setPixel outside the picture does nothing; writePixels
  // of a span of the wrong length raises GameError.
  void setPixel(int x, int y, uint32_t argb);
  void writePixels(std::span<const uint32_t> argb);
  // Hands the memory copy to the renderer texture (made on the next draw
  // when there is none yet).
  void upload();

  // Linear (smooth) or nearest-neighbour sampling.
  void setSmooth(bool smooth);
  bool smooth() const { return smooth_; }

  // The renderer's texture, created on first use; null without a renderer.
  SDL_Texture* sdlTexture() const;
  void releaseGpu() const;

 private:
  Texture() = default;
  void findOpaque();
  int width_ = 0;
  int height_ = 0;
  bool target_ = false;
  bool smooth_ = false;
  bool opaque_ = false;
  std::vector<uint32_t> pixels_;
  mutable SDL_Texture* gpu_ = nullptr;
  mutable uint64_t gpuRenderer_ = 0;  // id of the renderer that made gpu_
};

}  // namespace platform
