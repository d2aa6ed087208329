#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mod/look/IBackground.h"

namespace platform {
class VideoPlayer;
}

namespace CLIENT_NS {

// An MP4 background played on one of the client's shared video players
// (looping, silent). It owns no player: it takes the next one not playing
// when it prepares, and remembers it.
class BackgroundVideo : public IBackground {
 public:
  // The players each client has.
  static constexpr int kPlayers = 2;
  // A player whose position has not moved for this long is restarted there.
  static constexpr int64_t kStallCheckMs = 5000;

  // Keeps the path; throws BackgroundFileMissing when the file or its folder
  // is not there. Nothing is opened yet.
  explicit BackgroundVideo(const std::string& path);
  ~BackgroundVideo() override;

  // This client's players, made on first use.
  static const std::vector<std::shared_ptr<platform::VideoPlayer>>& videoPlayers();
  // Replaces the players (tests stand in their own); empty makes them anew on next use.
  static void SetPlayers(std::vector<std::shared_ptr<platform::VideoPlayer>> players);
  // Main thread, every logic step: the players' newest pictures and events.
  static void UpdatePlayers();
  // Stops every player and lets them go (the quit; tests).
  static void ReleasePlayers();

  void Prepare();
  void BackgroundVideo_prepareCompleted(platform::VideoPlayer& player);
  void Play();
  void Stop();
  bool isPlaying() const;
  bool IsLoaded() const override;
  // Its player could not open the file: it is never prepared again, draws nothing.
  bool HasFailed() const { return failed_; }

  void Paint(mGraphics* g, int x, int y) override;
  // Always throws: a video has no array of textures.
  std::vector<std::shared_ptr<platform::Texture>> Textures() override;

  std::string url;
  bool isPreparing = false;
  int videoPlayerIndex = 0;
  int64_t lastTimeCheckTime = 0;
  double lastTime = 0;

 private:
  platform::VideoPlayer* Player() const;
  void Unsubscribe();

  std::weak_ptr<platform::VideoPlayer> subscribedTo_;
  int preparedId_ = 0;
  int errorId_ = 0;
  bool failed_ = false;
  static inline std::vector<std::shared_ptr<platform::VideoPlayer>> players_;
};

}  // namespace CLIENT_NS
