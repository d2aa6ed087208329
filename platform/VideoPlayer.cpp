/*
 * Plays a video with a worker thread that decodes and keeps time, while the caller's thread posts
 * requests and shows the pictures. The two share state under mutex_: calls such as play() and
 * seek() leave a request and notify wake_, and run() acts on it. During playback a decoded picture
 * waits in held_ until its time and moves to ready_, from where update() takes it into the
 * texture. Handlers run from update() too, so nothing is shown or reported unless it is called.
 * texture_ and the handler lists are used without the lock and belong to the caller's thread.
 */
#include "platform/VideoPlayer.h"

#include <algorithm>
#include <chrono>
#include <exception>

#include "platform/GameError.h"
#include "platform/Log.h"
#include "platform/Texture.h"
#include "platform/VideoSoundOutput.h"

namespace platform {

namespace {
using Clock = std::chrono::steady_clock;

Clock::duration secondsToDuration(double seconds) {
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}
}  // namespace

VideoPlayer::VideoPlayer() = default;

// The lock is released before join(), since the worker needs it to leave its wait. The output is
// cleared last because the worker may push sound until it has ended.
VideoPlayer::~VideoPlayer() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
  if (soundOutput_) soundOutput_->clear();
}

void VideoPlayer::startThread() {
  if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
}

// The same path leaves playback alone. A new one only has the worker drop its decoder; opening
// waits for prepare() or play().
void VideoPlayer::setPath(std::string path) {
  if (path == path_) return;
  path_ = std::move(path);
  texture_.reset();  // the old video's picture
  std::lock_guard lock(mutex_);
  openRequest_.reset();
  seekRequest_.reset();
  closeRequest_ = true;
  isPrepared_ = false;
  failed_ = false;
  playing_ = false;
  held_.reset();
  ready_.reset();
  position_ = 0;
  wake_.notify_all();
}

// The caller holds mutex_. A pending close is cancelled, as opening drops the old decoder anyway;
// playing_ is left alone, so playback can follow the opening.
void VideoPlayer::requestOpenLocked() {
  openRequest_ = path_;
  seekRequest_.reset();
  closeRequest_ = false;
  isPrepared_ = false;
  failed_ = false;
  ended_ = false;
  preparedDue_ = false;
  errorDue_ = false;
  held_.reset();
  ready_.reset();
  position_ = 0;
}

void VideoPlayer::prepare() {
  {
    std::lock_guard lock(mutex_);
    requestOpenLocked();
  }
  startThread();
  wake_.notify_all();
}

void VideoPlayer::play() {
  {
    // One lock for both: a preparation failing at once must not be
    // followed by playing set after the failure.
    std::lock_guard lock(mutex_);
    // After a failure isPrepared_ is false, so play() tries to open the file again.
    if (!isPrepared_ && !openRequest_) requestOpenLocked();
    if (!playing_) {
      playing_ = true;
      if (ended_) {
        ended_ = false;
        seekRequest_ = 0.0;
      }
      // A picture at time t is due at playStart_ + (t - playFrom_): resumed at 3.0, the one at
      // 3.04 is due 40 ms from now.
      playStart_ = Clock::now();
      playFrom_ = position_;
      openSoundLocked();
    }
  }
  startThread();
  wake_.notify_all();
}

void VideoPlayer::stop() {
  std::shared_ptr<VideoSoundOutput> output;
  {
    std::lock_guard lock(mutex_);
    playing_ = false;
    ended_ = false;
    held_.reset();
    // The worker carries out a seek even while playing_ is false, so the first picture comes back
    // on show.
    if (isPrepared_ || openRequest_) seekRequest_ = 0.0;
    position_ = 0;
    output = soundOutput_;
    wake_.notify_all();
  }
  if (output) output->clear();
}

void VideoPlayer::seek(double seconds) {
  std::shared_ptr<VideoSoundOutput> output;
  {
    std::lock_guard lock(mutex_);
    seekRequest_ = std::max(0.0, seconds);
    // With ended_ cleared, a later play() goes on from the new position instead of from 0.
    ended_ = false;
    held_.reset();
    output = soundOutput_;
    wake_.notify_all();
  }
  if (output) output->clear();
}

bool VideoPlayer::isPlaying() const {
  std::lock_guard lock(mutex_);
  return playing_;
}
bool VideoPlayer::isPrepared() const {
  std::lock_guard lock(mutex_);
  return isPrepared_;
}
bool VideoPlayer::hasFailed() const {
  std::lock_guard lock(mutex_);
  return failed_;
}
std::string VideoPlayer::error() const {
  std::lock_guard lock(mutex_);
  return error_;
}
double VideoPlayer::position() const {
  std::lock_guard lock(mutex_);
  return position_;
}
bool VideoPlayer::looping() const {
  std::lock_guard lock(mutex_);
  return looping_;
}
void VideoPlayer::setLooping(bool on) {
  std::lock_guard lock(mutex_);
  looping_ = on;
  if (on && ended_) {
    ended_ = false;
    playing_ = true;
    seekRequest_ = 0.0;
    wake_.notify_all();
  }
}
void VideoPlayer::setSound(bool on, float volume) {
  std::shared_ptr<VideoSoundOutput> output;
  {
    std::lock_guard lock(mutex_);
    soundOn_ = on;
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (!on) output = soundOutput_;
    if (on && playing_) openSoundLocked();
  }
  if (output) output->clear();
}
bool VideoPlayer::soundOn() const {
  std::lock_guard lock(mutex_);
  return soundOn_;
}
float VideoPlayer::volume() const {
  std::lock_guard lock(mutex_);
  return volume_;
}
void VideoPlayer::setSoundOutput(std::shared_ptr<VideoSoundOutput> output) {
  std::lock_guard lock(mutex_);
  soundOutput_ = std::move(output);
  deviceTried_ = soundOutput_ != nullptr;
}

// The caller holds mutex_. deviceTried_ limits this to one attempt, so a device that failed to
// open is not tried again at each play().
void VideoPlayer::openSoundLocked() {
  if (!soundOn_ || !hasSound_ || soundOutput_ || deviceTried_) return;
  deviceTried_ = true;
  soundOutput_ = VideoSoundOutput::openDevice();
}

int VideoPlayer::onPrepared(Handler handler) {
  prepared_.emplace_back(nextId_, std::move(handler));
  return nextId_++;
}
int VideoPlayer::onError(Handler handler) {
  errors_.emplace_back(nextId_, std::move(handler));
  return nextId_++;
}
// Both lists draw their ids from one counter, so an id is in one of them at most and searching
// both cannot remove a stranger.
void VideoPlayer::unsubscribe(int id) {
  auto drop = [id](auto& list) {
    std::erase_if(list, [id](const auto& entry) { return entry.first == id; });
  };
  drop(prepared_);
  drop(errors_);
}

// A handler unsubscribed during the round still runs in it if its turn comes later.
void VideoPlayer::raise(const std::vector<std::pair<int, Handler>>& list) {
  // A copy: handlers may unsubscribe (or subscribe) while they run.
  auto handlers = list;
  for (auto& [id, handler] : handlers) {
    if (handler) handler(*this);
  }
}

void VideoPlayer::update() {
  std::optional<VideoDecoder::Frame> frame;
  bool preparedDue, errorDue;
  {
    std::lock_guard lock(mutex_);
    frame = std::move(ready_);
    // A moved-from optional still holds a value, so it has to be emptied by hand, or the next
    // update() would find a picture again.
    ready_.reset();
    preparedDue = std::exchange(preparedDue_, false);
    errorDue = std::exchange(errorDue_, false);
    // A play() before the opening could not yet know whether the video has sound, so the device is
    // opened now.
    if (preparedDue && playing_) openSoundLocked();
  }
  if (frame) {
    // A picture of the size shown goes into the texture already made, unless
    // someone keeps that one: no new renderer texture for every frame.
    const bool reuse = texture_ && texture_.use_count() == 1 && texture_->width() == frame->width &&
                       texture_->height() == frame->height &&
                       frame->argb.size() == static_cast<size_t>(frame->width) * static_cast<size_t>(frame->height);
    if (reuse) {
      texture_->writePixels(frame->argb);
      texture_->upload();
      ++picturesShown_;
    } else if (auto texture = Texture::fromPixels(frame->width, frame->height, frame->argb)) {
      texture_ = std::move(texture);
      ++picturesShown_;
    }
  }
  // The handlers come after the texture, so they find the first picture there, and run without
  // mutex_, so they can call the player.
  if (preparedDue) raise(prepared_);
  if (errorDue) raise(errors_);
}

// Runs on the worker inside decoder->next(), so run() must have released mutex_ by then.
void VideoPlayer::sound(std::span<const int16_t> samples) {
  std::shared_ptr<VideoSoundOutput> output;
  float volume;
  {
    std::lock_guard lock(mutex_);
    if (!soundOn_ || !playing_ || !soundOutput_ || volume_ <= 0) return;
    output = soundOutput_;
    volume = volume_;
  }
  if (volume >= 1.0f) {
    output->push(samples);
    return;
  }
  std::vector<int16_t> scaled(samples.begin(), samples.end());
  // volume is below 1 here, so the product fits into 16 bits; 10001 at 0.5 gives 5000.
  for (auto& s : scaled) s = static_cast<int16_t>(s * volume);
  output->push(scaled);
}

// Each turn does one step and starts over, so requests are looked at again after a wait or a
// decoding, in the order close, open, seek, play. mutex_ is released while the decoder opens,
// seeks or decodes, so callers do not wait for that.
void VideoPlayer::run() {
  // The decoder belongs to this thread alone.
  std::unique_ptr<VideoDecoder> decoder;
  const VideoDecoder::Sound toSound = [this](std::span<const int16_t> s) { sound(s); };
  std::string current;  // the path being opened or played
  std::unique_lock lock(mutex_);
  // Needs the lock held. It only marks the error as due; update() raises it on the caller's
  // thread.
  auto fail = [&](std::string why) {
    decoder.reset();
    isPrepared_ = false;
    failed_ = true;
    playing_ = false;
    error_ = std::move(why);
    errorDue_ = true;
    Log::warning("video " + current + ": " + error_);
  };
  while (!quit_) {
    try {
      if (closeRequest_) {
        closeRequest_ = false;
        lock.unlock();
        decoder.reset();
        lock.lock();
        continue;
      }
      if (openRequest_) {
        current = *openRequest_;
        openRequest_.reset();
        lock.unlock();
        decoder.reset();
        std::string why;
        auto opened = VideoDecoder::open(current, why);
        std::optional<VideoDecoder::Frame> first;
        if (opened) first = opened->next(nullptr);
        lock.lock();
        if (openRequest_ || closeRequest_) continue;  // asked for something else meanwhile
        if (!opened) {
          fail(why);
          continue;
        }
        if (!first) {
          fail("no picture could be decoded");
          continue;
        }
        decoder = std::move(opened);
        hasSound_ = decoder->hasSound();
        isPrepared_ = true;
        failed_ = false;
        preparedDue_ = true;
        position_ = first->seconds;
        ready_ = std::move(first);
        // The clock starts after the opening; otherwise the time that took would make the next
        // pictures overdue.
        playStart_ = Clock::now();
        playFrom_ = position_;
        continue;
      }
      // A seek asked for during the opening stays pending past this point until there is a decoder
      // to carry it out.
      if (!decoder) {
        wake_.wait(lock);
        continue;
      }
      if (seekRequest_) {
        double to = *seekRequest_;
        seekRequest_.reset();
        held_.reset();
        lock.unlock();
        std::optional<VideoDecoder::Frame> at;
        if (decoder->seek(to)) at = decoder->next(nullptr);
        lock.lock();
        if (at) {
          position_ = at->seconds;
          ready_ = std::move(at);
        }
        playStart_ = Clock::now();
        playFrom_ = position_;
        continue;
      }
      if (!playing_) {
        wake_.wait(lock);
        continue;
      }
      if (!held_) {
        lock.unlock();
        auto frame = decoder->next(toSound);
        lock.lock();
        // A picture decoded before a request or stop() came in is thrown away.
        if (openRequest_ || closeRequest_ || seekRequest_ || !playing_) continue;
        if (!frame) {
          if (!looping_) {
            playing_ = false;
            ended_ = true;
            continue;
          }
          // Again from the start, once the last picture has had its time.
          auto endsAt = playStart_ + secondsToDuration(position_ + decoder->frameSeconds() - playFrom_);
          lock.unlock();
          if (decoder->seek(0)) frame = decoder->next(toSound);
          lock.lock();
          if (!frame) {
            fail("cannot go back to the start");
            continue;
          }
          // The new round starts when the last picture ends, not when the seek is done: a last
          // picture at 9.96 lasting 0.04, played from 0, gives playStart_ + 10 s.
          playStart_ = endsAt;
          playFrom_ = frame->seconds;
        }
        held_ = std::move(frame);
        continue;
      }
      auto due = playStart_ + secondsToDuration(held_->seconds - playFrom_);
      // A late picture goes out at once, and it replaces one in ready_ that update() has not taken
      // yet.
      if (Clock::now() >= due) {
        position_ = held_->seconds;
        ready_ = std::move(held_);
        held_.reset();
        continue;
      }
      wake_.wait_until(lock, due);
    } catch (const std::exception& e) {
      // The thread's guard: a failure ends this video, never the program.
      if (!lock.owns_lock()) lock.lock();
      // The exception may come from decoder work done with the lock released, but fail() writes
      // shared state and needs it.
      fail(e.what());
    }
  }
}

}  // namespace platform
