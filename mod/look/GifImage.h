#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "mod/look/IBackground.h"
#include "platform/WorkerPool.h"

namespace CLIENT_NS {

// An animated GIF background. Its frames are decoded on a pooled worker,
// which hands each one to the main thread (one action per frame) and waits
// for it to become a texture before decoding the next. Until every frame is
// there it draws black; a file that cannot be used draws nothing.
class GifImage : public IBackground, public std::enable_shared_from_this<GifImage> {
 public:
  // The decoding workers of this client.
  static constexpr int kDecodeThreads = 2;
  // How often a worker looks whether its frame has become a texture.
  static constexpr int kPollMs = 10;

  // Queues the decoding and returns at once; never fails on a bad file.
  static std::shared_ptr<GifImage> Create(const std::string& path);
  // Drops the queued decodings and waits for the running ones (the quit; tests).
  static void StopDecoding();

  void Paint(mGraphics* g, int x, int y) override;
  std::vector<std::shared_ptr<platform::Texture>> Textures() override { return frames; }
  bool IsLoaded() const override { return isLoaded_; }
  // The worker has not ended yet.
  bool IsDecoding() const { return decoding_; }
  // The file could not be used (it then draws nothing).
  bool HasFailed() const { return failed_; }
  const std::string& Path() const { return path_; }

  std::vector<std::shared_ptr<platform::Texture>> frames;
  std::vector<float> delays;  // milliseconds, one per frame
  int paintFrameIndex = 0;
  int64_t lastTimePaintAFrame = 0;
  float speed = 1;

  explicit GifImage(std::string path);

 private:
  void Decode(platform::WorkerPool& pool);
  void Fail(const std::string& why);
  static platform::WorkerPool& Pool();

  std::string path_;
  std::atomic<bool> isLoaded_{false};
  std::atomic<bool> decoding_{true};
  std::atomic<bool> failed_{false};
  static inline std::mutex poolMutex_;
  static inline std::unique_ptr<platform::WorkerPool> pool_;
};

}  // namespace CLIENT_NS
