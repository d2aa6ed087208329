#pragma once
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/VideoDecoder.h"

namespace platform {

class Texture;
class VideoSoundOutput;

// Plays one video file at a time. Decoding runs on the player's own thread;
// the newest picture is made a texture, and the events are raised, on the
// main thread in update(). Every other call is for the main thread too.
// The destructor stops the thread and waits for it. The controls are
// virtual so that a test can stand in a player of its own.
class VideoPlayer {
 public:
  using Handler = std::function<void(VideoPlayer&)>;

  VideoPlayer();
  virtual ~VideoPlayer();
  VideoPlayer(const VideoPlayer&) = delete;
  VideoPlayer& operator=(const VideoPlayer&) = delete;

  // The file to play; takes effect at the next prepare(). Setting another
  // path drops the prepared video.
  virtual void setPath(std::string path);
  const std::string& path() const { return path_; }

  // Opens the path and decodes its first picture on the player's thread;
  // the prepared event (or the error event) follows in a later update().
  virtual void prepare();
  // Starts or resumes playing; prepares first when needed.
  virtual void play();
  // Stops playing and goes back to the start.
  virtual void stop();
  // Goes to seconds (clamped at 0); the picture there shows after it decodes.
  virtual void seek(double seconds);

  virtual bool isPlaying() const;
  virtual bool isPrepared() const;
  // True when the last preparation failed; error() says why.
  bool hasFailed() const;
  std::string error() const;
  // Seconds of the picture shown last.
  virtual double position() const;

  bool looping() const;
  void setLooping(bool on);
  // Sound of the first audio track at volume 0..1; off plays silently.
  void setSound(bool on, float volume);
  bool soundOn() const;
  float volume() const;
  // Where the sound goes; null (the default) opens the sound device on the
  // first play with sound on.
  void setSoundOutput(std::shared_ptr<VideoSoundOutput> output);

  // Subscriptions; each returns an id for unsubscribe(). Raised on the main
  // thread in update(); a handler may unsubscribe itself.
  int onPrepared(Handler handler);
  int onError(Handler handler);
  void unsubscribe(int id);

  // Main thread, once a frame: makes the newest decoded picture the texture
  // and raises the events due.
  virtual void update();
  // The picture shown now; null before the first picture.
  virtual std::shared_ptr<Texture> texture() const { return texture_; }
  // Pictures made textures so far.
  uint64_t picturesShown() const { return picturesShown_; }

 protected:
  // Raises the prepared event now (a stand-in player calls it).
  void raisePrepared() { raise(prepared_); }

 private:
  void run();
  void startThread();
  void sound(std::span<const int16_t> samples);
  void openSoundLocked();
  void requestOpenLocked();
  void raise(const std::vector<std::pair<int, Handler>>& list);

  std::string path_;
  std::shared_ptr<Texture> texture_;
  uint64_t picturesShown_ = 0;
  std::vector<std::pair<int, Handler>> prepared_;
  std::vector<std::pair<int, Handler>> errors_;
  int nextId_ = 1;

  // Shared with the decoding thread.
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::thread thread_;
  bool quit_ = false;
  std::optional<std::string> openRequest_;
  std::optional<double> seekRequest_;
  std::optional<VideoDecoder::Frame> held_;   // decoded, not yet due
  std::optional<VideoDecoder::Frame> ready_;  // due, waiting for update()
  bool closeRequest_ = false;
  bool isPrepared_ = false;
  bool ended_ = false;     // played to the end without looping
  bool hasSound_ = false;  // the prepared file has a sound track
  bool deviceTried_ = false;
  bool failed_ = false;
  bool preparedDue_ = false;
  bool errorDue_ = false;
  std::string error_;
  bool playing_ = false;
  bool looping_ = false;
  bool soundOn_ = true;
  float volume_ = 1.0f;
  double position_ = 0;
  std::chrono::steady_clock::time_point playStart_{};
  double playFrom_ = 0;  // stream seconds at playStart_
  std::shared_ptr<VideoSoundOutput> soundOutput_;
};

}  // namespace platform
