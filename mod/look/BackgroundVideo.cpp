/*
 * Plays a video file as a background through a pool of players that all BackgroundVideo objects
 * share. Prepare picks a player, gives it the path and subscribes to its events; Play, Stop and
 * Paint then work on the player at the remembered index. Play sets no path itself, so Prepare has
 * to come first. As another object may take the same player later, IsLoaded and Paint compare its
 * path with url.
 */
#include "mod/look/BackgroundVideo.h"

#include <filesystem>
#include <system_error>

#include "client/core/mSystem.h"
#include "mod/foundation/Utils.h"
#include "mod/look/BackgroundFileMissing.h"
#include "platform/Texture.h"
#include "platform/VideoPlayer.h"

namespace CLIENT_NS {

BackgroundVideo::BackgroundVideo(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path p(path);
  // A bare file name has an empty parent path, so "." is tested instead. An error during either
  // check counts as missing, because exists then returns false.
  if (!std::filesystem::exists(p.parent_path().empty() ? "." : p.parent_path(), ec) ||
      !std::filesystem::exists(p, ec))
    throw BackgroundFileMissing(path);
  url = path;
}

// The callbacks capture this, so they must be gone from the player before the object is.
BackgroundVideo::~BackgroundVideo() { Unsubscribe(); }

const std::vector<std::shared_ptr<platform::VideoPlayer>>& BackgroundVideo::videoPlayers() {
  // An empty pool is refilled here, so a call that needs a player after ReleasePlayers makes new
  // ones.
  if (players_.empty()) {
    for (int i = 0; i < kPlayers; ++i) {
      auto player = std::make_shared<platform::VideoPlayer>();
      player->setLooping(true);
      player->setSound(false, 0);
      players_.push_back(std::move(player));
    }
  }
  return players_;
}

void BackgroundVideo::SetPlayers(std::vector<std::shared_ptr<platform::VideoPlayer>> players) {
  players_ = std::move(players);
}

void BackgroundVideo::UpdatePlayers() {
  for (const auto& p : players_) p->update();
}

void BackgroundVideo::ReleasePlayers() {
  for (const auto& p : players_) p->stop();
  players_.clear();
}

platform::VideoPlayer* BackgroundVideo::Player() const {
  const auto& players = videoPlayers();
  if (players.empty()) return nullptr;
  // The remainder keeps the index valid when SetPlayers has put in a smaller pool: index 1 with
  // one player gives 0.
  return players[static_cast<size_t>(videoPlayerIndex) % players.size()].get();
}

void BackgroundVideo::Unsubscribe() {
  // The player may have been released already; then there is nothing to unsubscribe from.
  if (auto p = subscribedTo_.lock()) {
    p->unsubscribe(preparedId_);
    p->unsubscribe(errorId_);
  }
  subscribedTo_.reset();
}

void BackgroundVideo::Prepare() {
  const auto& players = videoPlayers();
  if (failed_ || players.empty()) return;
  isPreparing = true;
  // The next player not playing; when all play, the one used before.
  const int n = static_cast<int>(players.size());
  // With two players and index 0, player 1 is tried first, then 0; if both play, the loop ends on
  // 0 again.
  for (int tried = 0; tried < n; ++tried) {
    videoPlayerIndex = (videoPlayerIndex + 1) % n;
    if (!players[static_cast<size_t>(videoPlayerIndex)]->isPlaying()) break;
  }
  const auto& player = players[static_cast<size_t>(videoPlayerIndex)];
  // This must come before the ids are overwritten below, or the callbacks of an earlier Prepare
  // could no longer be removed.
  Unsubscribe();
  player->setPath(url);
  subscribedTo_ = player;
  preparedId_ = player->onPrepared([this](platform::VideoPlayer& p) { BackgroundVideo_prepareCompleted(p); });
  errorId_ = player->onError([this](platform::VideoPlayer& p) {
    isPreparing = false;
    // From here on Prepare, Play and Paint return early for this object.
    failed_ = true;
    Unsubscribe();
    Utils::ShowInfo("Video: " + url + ": " + p.error());
  });
  player->prepare();
}

void BackgroundVideo::BackgroundVideo_prepareCompleted(platform::VideoPlayer&) {
  isPreparing = false;
  Unsubscribe();
}

void BackgroundVideo::Play() {
  if (failed_) return;
  if (auto* p = Player()) p->play();
}

void BackgroundVideo::Stop() {
  if (auto* p = Player()) p->stop();
}

bool BackgroundVideo::isPlaying() const {
  auto* p = Player();
  return p && p->isPlaying();
}

bool BackgroundVideo::IsLoaded() const {
  auto* p = Player();
  return !failed_ && p && p->isPrepared() && p->path() == url;
}

std::vector<std::shared_ptr<platform::Texture>> BackgroundVideo::Textures() {
  throw GameError("Video does not have an array of texture!");
}

void BackgroundVideo::Paint(mGraphics*, int x, int y) {
  auto* p = Player();
  if (!p || failed_) return;
  const int64_t now = mSystem::currentTimeMillis();
  // lastTime is refreshed on each Paint that gets past the early return, so the position is
  // compared with that of the preceding Paint. lastTimeCheckTime starts at 0, which makes the
  // first Paint check too.
  if (now - lastTimeCheckTime > kStallCheckMs) {
    lastTimeCheckTime = now;
    if (p->position() == lastTime) {
      // Stuck (or paused by someone else): again from where it stopped.
      p->stop();
      p->play();
      p->seek(lastTime);
    }
  }
  lastTime = p->position();
  if (p->path() != url) return;  // the player shows another video now
  if (auto texture = p->texture()) DrawScaled(*texture, x, y, ScaleMode());
}

}  // namespace CLIENT_NS
