/*
 * Decodes pictures on one background thread and hands the results to their images later, when
 * deliver is called. A job travels from add through the worker's queue to the list of finished
 * ones, all under one mutex that is released while decoding. The worker never changes an Image;
 * deliver does that on its caller's thread, so it has to be called regularly for pictures to
 * appear. Images are held weakly, so one dropped by its owner is skipped.
 */
#include "client/ui/PictureDecoder.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "client/ui/Image.h"
#include "platform/Log.h"
#include "platform/Texture.h"

namespace CLIENT_NS {
namespace {

struct Job {
  std::weak_ptr<Image> image;
  std::vector<uint8_t> bytes;
  std::string name;
};

struct Done {
  std::weak_ptr<Image> image;
  std::shared_ptr<platform::Texture> texture;  // null: did not decode
  std::string name;
  bool givenUp = false;
};

// A decode's time limit, checked by the decoders between their steps.
class Deadline {
 public:
  explicit Deadline(std::chrono::milliseconds limit) : until_(std::chrono::steady_clock::now() + limit) {}
  bool passed() {
    // Once passed, the answer stays true. hasPassed reads that answer without looking at the clock
    // again.
    passed_ = passed_ || std::chrono::steady_clock::now() >= until_;
    return passed_;
  }
  bool hasPassed() const { return passed_; }

 private:
  std::chrono::steady_clock::time_point until_;
  bool passed_ = false;
};

// The worker starts with the first picture and is joined when the program
// ends: the picture it is decoding then is given up at its next step.
class Worker {
 public:
  ~Worker() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

  void add(Job job) {
    {
      std::lock_guard lock(mutex_);
      todo_.push_back(std::move(job));
      // Started under the lock, so two first calls cannot create two threads.
      if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    wake_.notify_all();
  }

  void setTimeLimit(std::chrono::milliseconds limit) {
    std::lock_guard lock(mutex_);
    limit_ = limit;
  }

  std::deque<Done> takeDone() {
    std::lock_guard lock(mutex_);
    // Takes the whole list at once and leaves an empty one, so the images are updated without
    // holding the lock.
    return std::exchange(done_, {});
  }

  bool waitIdle(std::chrono::milliseconds within) {
    std::unique_lock lock(mutex_);
    // Idle means decoded, not delivered: results may still wait for deliver. False means the time
    // ran out first.
    return idle_.wait_for(lock, within, [this] { return todo_.empty() && !busy_; });
  }

 private:
  void run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return stop_ || !todo_.empty(); });
      if (stop_) {
        platform::Texture::endDecodingThread();
        return;
      }
      Job job = std::move(todo_.front());
      todo_.pop_front();
      // Nobody holds the image any more, so decoding is skipped, but waiters must still hear that
      // the queue may be empty.
      if (job.image.expired()) {
        notifyIfIdle();
        continue;
      }
      busy_ = true;
      Deadline deadline(limit_);
      // Unlocked for the slow part, so add and takeDone do not wait for a decode.
      lock.unlock();
      auto texture =
          platform::Texture::fromEncoded(job.bytes, [this, &deadline] { return stop_ || deadline.passed(); });
      lock.lock();
      busy_ = false;
      // Tells a timeout from bad data: it is true only if a check during the decode found the
      // limit passed.
      const bool givenUp = !texture && deadline.hasPassed();
      done_.push_back({std::move(job.image), std::move(texture), std::move(job.name), givenUp});
      notifyIfIdle();
    }
  }

  void notifyIfIdle() {
    // Call with the lock held and busy_ already false, or the waiter's condition fails and it
    // sleeps on.
    if (todo_.empty()) idle_.notify_all();
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Job> todo_;
  std::deque<Done> done_;
  std::chrono::milliseconds limit_ = platform::Texture::kDecodeLimit;
  bool busy_ = false;
  std::atomic<bool> stop_ = false;  // also read by a decode between its steps
  std::thread thread_;
};

Worker& worker() {
  static Worker w;
  return w;
}

}  // namespace

void PictureDecoder::add(const std::shared_ptr<Image>& image, std::vector<uint8_t> bytes, std::string name) {
  worker().add({image, std::move(bytes), std::move(name)});
}

void PictureDecoder::deliver() {
  for (auto& d : worker().takeDone()) {
    const auto image = d.image.lock();
    if (!image) continue;
    if (!d.texture) {
      image->decoding = Image::Decoding::Failed;
      platform::Log::error("picture " + d.name +
                           (d.givenUp ? " given up: still decoding after the time limit" : " does not decode"));
      continue;
    }
    // Size and texture are set before the state becomes Done.
    image->w = d.texture->width();
    image->h = d.texture->height();
    image->texture = std::move(d.texture);
    image->decoding = Image::Decoding::Done;
    Image::setTextureQuality(image.get());
  }
}

bool PictureDecoder::waitIdle(std::chrono::milliseconds within) { return worker().waitIdle(within); }

void PictureDecoder::setTimeLimit(std::chrono::milliseconds limit) { worker().setTimeLimit(limit); }

}  // namespace CLIENT_NS
