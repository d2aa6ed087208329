/*
 * Keeps a list of files and draws the one at bgIndex over the screen, moving on when its time is
 * up. A path enters the list without a background; clearing isAllBgsLoaded makes the next Update
 * run LoadingPass, which makes the backgrounds and saves the settings. Paint then draws the
 * current entry, prepares a video that comes next and advances the index. An entry can stay empty
 * after a failed load, so the pointer is checked before use. The file picker has its own thread
 * and hands its paths over through MainThreadDispatcher, because the list has no lock.
 */
#include "mod/look/CustomBackground.h"

#include <algorithm>
#include <filesystem>
#include <thread>

#include "client/core/mSystem.h"
#include "client/ui/TextCase.h"
#include "mod/foundation/MainThreadDispatcher.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "mod/foundation/WorkerThreads.h"
#include "mod/look/BackgroundFileMissing.h"
#include "mod/look/BackgroundVideo.h"
#include "mod/look/GifImage.h"
#include "mod/look/IBackground.h"
#include "mod/look/StaticImage.h"
#include "platform/FileChooser.h"
#include "platform/GameError.h"
#include "platform/Log.h"
#include "platform/Text.h"

namespace CLIENT_NS {

namespace {

// Makes the background of a path by its ending, in any case (the picker
// offers "X.GIF" as it offers "x.gif").
std::shared_ptr<IBackground> makeBackground(const std::string& path) {
  // Only the ending decides, not the content: "A.GIF" counts as ".gif", while a path with no
  // ending or an unknown one is tried as a still picture.
  const std::string ending = TextCase::toLower(std::filesystem::path(path).extension().string());
  if (ending == ".gif") return GifImage::Create(path);
  if (ending == ".mp4") return std::make_shared<BackgroundVideo>(path);
  return std::make_shared<StaticImage>(path);
}

}  // namespace

// Taking 64 bits lets callers pass values out of range: 5000 gives 10000 and 3000000000 gives
// 2147483647, so the cast to int cannot overflow.
int CustomBackground::ClampInterval(int64_t ms) {
  return static_cast<int>(std::clamp(ms, kMinIntervalMs, kMaxIntervalMs));
}

float CustomBackground::ClampSpeed(double value) {
  if (!(value >= 0)) return 0;  // NaN too
  return static_cast<float>(std::min<double>(value, kMaxSpeed));
}

int64_t CustomBackground::IntervalSeconds() { return intervalChangeBg / 1000; }

void CustomBackground::SetIntervalSeconds(int64_t seconds) {
  // In 64 bits with the product saturated: seconds * 1000 overflows an int.
  const int64_t limit = kMaxIntervalMs / 1000 + 1;
  // The limit is 2147484 s, one above the whole seconds that fit, so a huge input becomes
  // 2147484000 ms and ClampInterval still brings it to the maximum. An input of 5 s becomes 5000
  // ms and then 10000.
  intervalChangeBg = ClampInterval(std::clamp<int64_t>(seconds, -limit, limit) * 1000);
}

int CustomBackground::DefaultScaleMode() { return defaultScaleMode_; }

void CustomBackground::SetDefaultScaleMode(int mode) {
  if (mode < ExtensionMethods::SCALE_STRETCH_TO_FILL || mode > ExtensionMethods::SCALE_TO_FIT)
    mode = ExtensionMethods::SCALE_STRETCH_TO_FILL;
  defaultScaleMode_ = mode;
  for (auto& [path, bg] : customBgs) {
    if (bg && !overrideScaleMode.contains(path)) bg->SetScaleMode(mode);
  }
}

std::shared_ptr<IBackground> CustomBackground::CurrentBg() {
  // PaintStep can leave bgIndex one past the end until the next paint, and the list may be empty,
  // so the index is checked here.
  if (bgIndex < 0 || bgIndex >= static_cast<int>(customBgs.size())) return nullptr;
  return customBgs[static_cast<size_t>(bgIndex)].second;
}

int CustomBackground::IndexOf(const std::string& path) {
  for (size_t i = 0; i < customBgs.size(); ++i) {
    if (customBgs[i].first == path) return static_cast<int>(i);
  }
  return -1;
}

int CustomBackground::AddPaths(const std::vector<std::string>& paths) {
  int added = 0;
  for (const auto& path : paths) {
    if (path.empty() || IndexOf(path) >= 0) continue;
    if (path.find_first_of("|\r\n") != std::string::npos) {
      // The settings join paths with "|" and lines with line breaks.
      Utils::ShowInfo(platform::text::format(Strings::customBgPathRefused, {path}));
      continue;
    }
    customBgs.emplace_back(path, nullptr);
    ++added;
  }
  if (added > 0) isAllBgsLoaded = false;
  return added;
}

bool CustomBackground::RemovePath(const std::string& path) {
  const int i = IndexOf(path);
  if (i < 0) return false;
  if (auto video = std::dynamic_pointer_cast<BackgroundVideo>(customBgs[static_cast<size_t>(i)].second)) {
    if (video->isPlaying()) video->Stop();
  }
  customBgs.erase(customBgs.begin() + i);
  // Keeps bgIndex on the same background: with 4 entries and bgIndex 2, removing entry 0 makes it
  // 1. Removing entry 3 while it is shown leaves 3 entries, so the index goes back to 0. Removing
  // a shown entry further up puts its successor in its place.
  if (bgIndex > i) --bgIndex;
  if (bgIndex >= static_cast<int>(customBgs.size())) bgIndex = 0;
  return true;
}

void CustomBackground::RemoveAll() {
  // The own modes and the index stay (the next paint wraps the index).
  StopAllBackgroundVideo();
  customBgs.clear();
}

void CustomBackground::SetState(bool value) {
  isEnabled = value;
  if (!value) {
    for (auto& [path, bg] : customBgs) {
      if (auto video = std::dynamic_pointer_cast<BackgroundVideo>(bg)) video->Stop();
    }
  }
}

void CustomBackground::StopAllBackgroundVideo() {
  for (auto& [path, bg] : customBgs) {
    if (auto video = std::dynamic_pointer_cast<BackgroundVideo>(bg); video && video->isPlaying()) video->Stop();
  }
}

std::vector<std::string> CustomBackground::ChooseBackgroundFiles() {
  static const std::vector<std::string> kTypes{"image/png", "image/jpeg", "image/gif", "video/mp4"};
  return platform::FileChooser::Open(kTypes).value_or(std::vector<std::string>{});
}

void CustomBackground::SelectBackgrounds() {
  // The picker may wait for the user: its own thread, touching no game
  // state; what it gives reaches the list on the main thread.
  // It counts among the workers the quit waits for.
  auto worker = std::make_shared<WorkerThreads::Worker>();
  worker->name = "SelectBackgrounds";
  // enrol runs while the capture is built, on the calling thread, so the worker is registered
  // before the new thread starts. What it returns lives as long as the lambda.
  WorkerThreads::spawn([worker, running = WorkerThreads::enrol(worker)] {
    worker->thread = std::this_thread::get_id();
    std::vector<std::string> paths;
    try {
      paths = ChooseBackgroundFiles();
    } catch (const GameError& e) {
      platform::Log::error(std::string("background picker: ") + e.what());
      return;
    }
    if (paths.empty()) return;
    MainThreadDispatcher::Dispatch([paths = std::move(paths)] { AddPaths(paths); });
  });
}

void CustomBackground::Update() {
  BackgroundVideo::UpdatePlayers();
  if (!isAllBgsLoaded) LoadingPass();
  DropUndecodedPictures();
}

void CustomBackground::DropUndecodedPictures() {
  for (auto& [path, bg] : customBgs) {
    auto still = std::dynamic_pointer_cast<StaticImage>(bg);
    if (!still || !still->HasFailed()) continue;
    // As a picture refused when it was made: listed, nothing kept.
    const std::string why = "background picture does not decode: " + path;
    platform::Log::warning(why);
    Utils::ShowInfo(why);
    bg = nullptr;
  }
}

void CustomBackground::LoadingPass() {
  // A copy: removing a path must not disturb the walk.
  std::vector<std::string> paths;
  for (const auto& [path, bg] : customBgs) paths.push_back(path);
  // Goes from the last entry to the first. The index is looked up anew for each path, since
  // RemovePath below shifts the entries behind a removed one.
  for (auto it = paths.rbegin(); it != paths.rend(); ++it) {
    const std::string& path = *it;
    const int i = IndexOf(path);
    if (i < 0) continue;
    auto& slot = customBgs[static_cast<size_t>(i)].second;
    if (slot && slot->IsLoaded()) continue;
    if (auto gif = std::dynamic_pointer_cast<GifImage>(slot); gif && gif->IsDecoding()) continue;
    if (auto still = std::dynamic_pointer_cast<StaticImage>(slot); still && still->IsDecoding()) continue;
    // A made video prepares when its turn comes; making it again would leave
    // the old one holding a player.
    if (std::dynamic_pointer_cast<BackgroundVideo>(slot)) continue;
    // A missing file takes its path off the list. Another GameError leaves the entry in place but
    // empty; it is tried again only in a later pass, such as after AddPaths adds something.
    try {
      auto bg = makeBackground(path);
      auto mode = overrideScaleMode.find(path);
      bg->SetScaleMode(mode != overrideScaleMode.end() ? mode->second : defaultScaleMode_);
      slot = std::move(bg);
    } catch (const BackgroundFileMissing& e) {
      platform::Log::info(e.what());
      RemovePath(path);
    } catch (const GameError& e) {
      platform::Log::warning(e.what());
      Utils::ShowInfo(e.what());
    }
  }
  // Restarts the timer, so that time spent loading does not count against the shown background.
  lastTimeChangedBg = mSystem::currentTimeMillis();
  isAllBgsLoaded = true;
  SaveData();
}

void CustomBackground::Paint(mGraphics* g) {
  if (!isEnabled || customBgs.empty()) return;
  try {
    PaintStep(mSystem::currentTimeMillis(), g);
  } catch (const GameError& e) {
    platform::Log::error(std::string("custom background: ") + e.what());
  }
}

void CustomBackground::PaintStep(int64_t now, mGraphics* g) {
  const int n = static_cast<int>(customBgs.size());
  // The index may be out of range after the step forward below or after RemoveAll; with 3 entries,
  // 3 becomes 0.
  if (bgIndex < 0 || bgIndex >= n) bgIndex = 0;
  auto bg = customBgs[static_cast<size_t>(bgIndex)].second;
  // A background that did not load draws nothing, and the rotation goes on.
  if (bg) paintShown(bg, g);
  if (!isChangeBg) return;
  const int64_t shown = now - lastTimeChangedBg;
  // With the default 30000 ms, a video next in turn starts preparing once more than 28000 ms have
  // passed, and the change comes after 30000. The modulo makes the first entry follow the last.
  if (shown > intervalChangeBg - kPrepareAheadMs) {
    auto next = customBgs[static_cast<size_t>((bgIndex + 1) % n)].second;
    if (auto video = std::dynamic_pointer_cast<BackgroundVideo>(next);
        video && !video->isPreparing && !video->IsLoaded())
      video->Prepare();
  }
  if (shown > intervalChangeBg) {
    lastTimeChangedBg = now;
    // Stopped here because paintShown, which deals only with the current entry, does not see this
    // video again until its next turn.
    if (auto video = std::dynamic_pointer_cast<BackgroundVideo>(bg); video && video->isPlaying()) video->Stop();
    ++bgIndex;
  }
}

void CustomBackground::paintShown(const std::shared_ptr<IBackground>& bg, mGraphics* g) {
  // A video that is not playing is started by the paint that shows it, so SetState and SwitchTo
  // need not start one themselves.
  if (auto video = std::dynamic_pointer_cast<BackgroundVideo>(bg); video && !video->isPlaying()) {
    if (!video->IsLoaded() && !video->isPreparing) video->Prepare();
    video->Play();
  }
  if (auto gif = std::dynamic_pointer_cast<GifImage>(bg); gif && gif->speed != speed) gif->speed = speed;
  bg->Paint(g, 0, 0);
}

void CustomBackground::StopWorkers() {
  GifImage::StopDecoding();
  BackgroundVideo::ReleasePlayers();
}

void CustomBackground::Reset() {
  StopAllBackgroundVideo();
  customBgs.clear();
  overrideScaleMode.clear();
  isEnabled = false;
  intervalChangeBg = kDefaultIntervalMs;
  bgIndex = 0;
  isAllBgsLoaded = false;
  lastTimeChangedBg = 0;
  isChangeBg = true;
  speed = 1;
  defaultScaleMode_ = ExtensionMethods::SCALE_STRETCH_TO_FILL;
}

}  // namespace CLIENT_NS
