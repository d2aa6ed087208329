/*
 * Turns a GIF file into a list of textures with delays and paints them as a looping background.
 * Create posts a job that keeps the image alive; on the worker, Decode reads the file and queues
 * each frame for the main thread, where the textures are made and stored. Paint shows black until
 * isLoaded_ is set, so it does not read the lists while they still grow. Fail ends a decoding that
 * cannot go on.
 */
#include "mod/look/GifImage.h"

#include <chrono>
#include <thread>

#include "client/core/mSystem.h"
#include "mod/foundation/MainThreadDispatcher.h"
#include "mod/foundation/Utils.h"
#include "platform/GifDecoder.h"
#include "platform/Log.h"
#include "platform/Renderer.h"
#include "platform/Resources.h"
#include "platform/Screen.h"
#include "platform/Texture.h"
#include "platform/WorkerPool.h"

namespace CLIENT_NS {

namespace {
// A frame's state between the worker and the main thread.
enum FrameHandOver : int { kFramePending = 0, kFrameMade = 1, kFrameRefused = 2 };
}  // namespace

GifImage::GifImage(std::string path) : path_(std::move(path)) {}

platform::WorkerPool& GifImage::Pool() {
  std::lock_guard lock(poolMutex_);
  if (!pool_) pool_ = std::make_unique<platform::WorkerPool>(kDecodeThreads, "gif decoding");
  return *pool_;
}

void GifImage::StopDecoding() {
  std::unique_ptr<platform::WorkerPool> pool;
  {
    // Only the move happens under the lock, so Pool() is not blocked while stop() waits for
    // running jobs. pool_ is left empty, and a later Create starts a new pool.
    std::lock_guard lock(poolMutex_);
    pool = std::move(pool_);
  }
  if (pool) pool->stop();
}

std::shared_ptr<GifImage> GifImage::Create(const std::string& path) {
  auto gif = std::make_shared<GifImage>(path);
  // The worker shares ownership: it may outlive the list's hold on the GIF.
  platform::WorkerPool& pool = Pool();
  // The pool outlives its jobs: stopping it waits for them.
  if (!pool.post([gif, &pool] { gif->Decode(pool); })) gif->Fail("decoding is stopped");
  return gif;
}

void GifImage::Fail(const std::string& why) {
  failed_ = true;
  platform::Log::warning("gif background " + path_ + ": " + why);
  MainThreadDispatcher::Dispatch([text = "GIF: " + path_ + ": " + why] { Utils::ShowInfo(text); });
  // Ended only once the message is queued: whoever waits for the end also sees it.
  decoding_ = false;
}

void GifImage::Decode(platform::WorkerPool& pool) {
  const auto bytes = platform::Resources::readFile(path_);
  if (!bytes) {
    Fail("cannot be read");
    return;
  }
  std::string error;
  auto decoder = platform::GifDecoder::open(*bytes, error);
  if (!decoder) {
    Fail(error);
    return;
  }
  while (auto frame = decoder->next()) {
    // The flag and the picture are shared because the worker may leave on a stop while the action
    // is still queued.
    auto handOver = std::make_shared<std::atomic<int>>(kFramePending);
    auto picture = std::make_shared<platform::GifDecoder::Frame>(std::move(*frame));
    std::weak_ptr<GifImage> self = weak_from_this();
    MainThreadDispatcher::Dispatch([self, picture, handOver] {
      auto gif = self.lock();
      auto texture = platform::Texture::fromPixels(picture->width, picture->height, picture->argb);
      if (!gif || !texture) {
        *handOver = kFrameRefused;
        return;
      }
      texture->setSmooth(false);
      gif->frames.push_back(std::move(texture));
      gif->delays.push_back(static_cast<float>(picture->delayMs));
      *handOver = kFrameMade;
    });
    while (*handOver == kFramePending) {
      // The main thread may itself be waiting in stop() and so not run the action; without this
      // test both threads would wait forever.
      if (pool.stopping()) {
        decoding_ = false;
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
    }
    if (*handOver == kFrameRefused) {
      Fail("a frame could not be made a texture");
      return;
    }
  }
  if (!decoder->error().empty()) {
    Fail(decoder->error());
    return;
  }
  // Set before decoding_ is cleared, so whoever waits for the end of a completed decoding also
  // finds the image loaded.
  isLoaded_ = true;
  decoding_ = false;
}

void GifImage::Paint(mGraphics*, int x, int y) {
  if (failed_) return;
  if (!isLoaded_ || frames.empty()) {
    if (auto* r = platform::Renderer::current())
      r->fillRect({x, y, platform::Screen::width(), platform::Screen::height()}, {0, 0, 0, 255});
    return;
  }
  // The index is stepped past the last frame below; this wraps it back to 0 at the next paint.
  if (paintFrameIndex < 0 || paintFrameIndex >= static_cast<int>(frames.size())) paintFrameIndex = 0;
  DrawScaled(*frames[paintFrameIndex], x, y, ScaleMode());
  // Speed 0 (or below) holds the frame; one frame advances per paint at most.
  if (speed <= 0) return;
  const int64_t now = mSystem::currentTimeMillis();
  // With a delay of 100 ms and speed 2, the next frame is due once more than 50 ms have passed.
  if (delays[paintFrameIndex] / speed < static_cast<float>(now - lastTimePaintAFrame)) {
    lastTimePaintAFrame = now;
    ++paintFrameIndex;
  }
}

}  // namespace CLIENT_NS
