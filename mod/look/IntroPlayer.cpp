/*
 * Plays the intro video, leads on to the game scene and serves the menu side of the intro's
 * settings. awake has to run before start, since it makes the player and reads the settings start
 * decides on; update and onGui then watch for the end or a skip. Each way out goes through
 * loadGameScene, which acts once per object. The settings are static, so the menu items, the file
 * picker's result and the volume prompt change them without an IntroPlayer object.
 */
#include "mod/look/IntroPlayer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <thread>

#include "client/core/CanvasKey.h"
#include "client/core/GameCanvas.h"
#include "client/core/Main.h"
#include "client/core/MyKeyMap.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/TField.h"
#include "mod/foundation/MainThreadDispatcher.h"
#include "mod/foundation/MenuBuilder.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "mod/foundation/WorkerThreads.h"
#include "mod/look/IntroPlayerChatable.h"
#include "mod/menu/ModMenuItemBooleanConfig.h"
#include "mod/menu/ModMenuItemFunctionConfig.h"
#include "mod/menu/ModMenuItemValuesConfig.h"
#include "platform/FileChooser.h"
#include "platform/GameError.h"
#include "platform/Log.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Text.h"
#include "platform/Texture.h"
#include "platform/VideoPlayer.h"

namespace CLIENT_NS {
namespace {

// The key code Return and the keypad's Enter map to: the one that sets the
// canvas's fire keys.
constexpr int kFireKeyCode = -5;
constexpr int kPrimaryButton = 0;
constexpr float kPercent = 100.0f;
const std::vector<std::string> kVideoTypes{"video/mp4"};

// A setting that cannot be read keeps its value: start-up goes on.
template <class Read>
void readSetting(const char* key, Read&& read) {
  // Only GameError is absorbed; another exception type still leaves awake.
  try {
    read();
  } catch (const GameError& e) {
    platform::Log::error(std::string("intro setting ") + key + " not read: " + e.what());
  }
}

bool fireKeyHeld() {
  // The canvas keeps the fire key at a different index on PC than on other devices.
  const size_t fire = Main::isPC ? CanvasKey::DESK_FIRE : CanvasKey::PAD_FIRE;
  return GameCanvas::keyPressed[fire];
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// VideoPlayer, and the unique_ptr member needs the complete type to delete it.
IntroPlayer::IntroPlayer() = default;
IntroPlayer::~IntroPlayer() = default;

void IntroPlayer::awake() {
  player_ = makePlayer ? makePlayer() : std::make_unique<platform::VideoPlayer>();
  readSetting(kEnabledKey, [] {
    // A key with no stored value leaves the field's default, here false.
    if (const auto on = Utils::TryLoadDataBool(kEnabledKey)) isEnabled = *on;
  });
  readSetting(kPathKey, [] {
    if (auto p = Utils::TryLoadDataString(kPathKey)) path = std::move(*p);
  });
  readSetting(kVolumeKey, [] {
    if (const auto v = Utils::TryLoadDataLong(kVolumeKey)) {
      // Clamped as a 64-bit number before the conversion, so a stored 250 becomes 100 and then
      // 1.0f.
      volume = static_cast<float>(std::clamp<int64_t>(*v, kMinVolume, kMaxVolume)) / kPercent;
    }
  });
}

void IntroPlayer::start() {
  std::error_code ec;
  // The checks run left to right, so an unset path is not dereferenced. With the error code, a
  // failed file check gives false instead of throwing.
  const bool hasFile = path && !path->empty() && std::filesystem::is_regular_file(*path, ec);
  if (!isEnabled || !hasFile) {
    loadGameScene();
    return;
  }
  // The mod's start-up hook stays with the game scene's start: run here
  // first, its stored window size would be overridden by the client's own
  // size choice that follows it there.
  player_->setPath(*path);
  player_->setSound(volume != 0, volume);
  // Both callbacks are set before prepare, so neither outcome can come before its handler.
  // isPlaying turns true only once playback has been asked for, which update relies on.
  player_->onPrepared([](platform::VideoPlayer& p) {
    p.play();
    isPlaying = true;
  });
  // A file that exists can still fail to play; leaving from here keeps the intro scene from
  // waiting for an end that would not come.
  player_->onError([this](platform::VideoPlayer& p) {
    platform::Log::error("intro video " + p.path() + " cannot play: " + p.error());
    loadGameScene();
  });
  player_->prepare();
}

void IntroPlayer::update() {
  player_->update();
  // Without the isPlaying test a player that is still preparing would count as finished.
  // loadGameScene clears the flag, so later updates do not pass here again.
  if (isPlaying && !player_->isPlaying()) loadGameScene();
}

void IntroPlayer::onGui(const platform::GuiEvent& e) {
  if (e.isRepaint()) {
    const auto picture = player_->texture();
    platform::Renderer* renderer = platform::Renderer::current();
    if (!isPlaying || !player_->isPlaying() || !picture || !renderer) return;
    const float w = static_cast<float>(platform::Screen::width()), h = static_cast<float>(platform::Screen::height());
    const float tw = static_cast<float>(picture->width()), th = static_cast<float>(picture->height());
    // The smaller ratio shows the whole picture: 1920x1080 on a 1280x1024 screen scales by 2/3 to
    // 1280x720, with 152 pixels free above and below.
    const float scale = std::min(w / tw, h / th);
    renderer->drawTexture(*picture, {0, 0, picture->width(), picture->height()},
                          {(w - tw * scale) / 2, (h - th * scale) / 2, tw * scale, th * scale});
    return;
  }
  const bool click = e.type == platform::GuiEvent::Type::MouseDown && e.button == kPrimaryButton;
  const bool fire = e.type == platform::GuiEvent::Type::KeyDown && MyKeyMap::map(e.keyCode) == kFireKeyCode;
  // isPlaying is not asked for, so the intro can also be skipped while the video is still
  // preparing. The held key is looked up on any event other than a repaint.
  if (click || fire || fireKeyHeld()) loadGameScene();
}

void IntroPlayer::loadGameScene() {
  // More than one exit can come up, such as a click just as the video ends. leaving_ is not reset,
  // so the scene is asked for once.
  if (leaving_) return;
  leaving_ = true;
  isPlaying = false;
  player_->stop();
  platform::SceneManager::loadScene(std::string(kSceneName));
}

// Rounded: a stored 29 % is the fraction 0.29f, whose hundredfold falls just
// short of 29.
int IntroPlayer::VolumePercent() { return static_cast<int>(std::lround(volume * kPercent)); }
// Stores the percent without a range check, 45 as 0.45f; OnVolumeAnswer checks the range before it
// calls this.
void IntroPlayer::SetVolumePercent(int percent) { volume = static_cast<float>(percent) / kPercent; }

std::shared_ptr<ModMenuItemBooleanConfig> IntroPlayer::IntroToggleItem() {
  auto item = std::make_shared<ModMenuItemBooleanConfig>();
  item->ID = "Intro_Toggle";
  item->Title = Strings::introTitle;
  item->Description = Strings::introDescription;
  // The same key that awake reads, so the two have to stay equal for the switch to survive a
  // restart.
  item->RMSName = kEnabledKey;
  item->GetValueFunc = [] { return isEnabled; };
  item->SetValueAction = [](bool value) { isEnabled = value; };
  return item;
}

std::shared_ptr<ModMenuItemValuesConfig> IntroPlayer::IntroVolumeItem() {
  auto item = std::make_shared<ModMenuItemValuesConfig>();
  item->ID = "Set_IntroVolume";
  item->Title = Strings::setIntroVolumeTitle;
  item->Description = Strings::setIntroVolumeDescription;
  item->RMSName = kVolumeKey;
  item->GetValueFunc = [] { return static_cast<double>(VolumePercent()); };
  // The cast drops a fraction: 45.9 sets 45.
  item->SetValueAction = [](double value) { SetVolumePercent(static_cast<int>(value)); };
  item->TextFieldTitle = Strings::introInputVolume;
  item->TextFieldHint = Strings::introInputVolumeHint;
  item->MinValue = kMinVolume;
  item->MaxValue = kMaxVolume;
  return item;
}

std::shared_ptr<ModMenuItemFunctionConfig> IntroPlayer::OpenIntroMenuItem() {
  auto item = std::make_shared<ModMenuItemFunctionConfig>();
  item->ID = "OpenIntroMenu";
  item->Title = Strings::openIntroMenuTitle;
  item->Description = Strings::openIntroMenuDescription;
  item->Action = [] { ShowMenu(); };
  return item;
}

std::shared_ptr<MenuBuilder> IntroPlayer::BuildMenu() {
  auto menu = MenuBuilder::make();
  menu->setChatPopup(path && !path->empty() ? Strings::introCurrentPath + ": " + *path : Strings::introNoVideo + ".")
      .addItem(Strings::introChangeVideoPath, [] { SelectVideo(); })
      .addItem(Strings::setIntroVolumeTitle, [] { OpenVolumePrompt(); });
  return menu;
}

void IntroPlayer::ShowMenu() { BuildMenu()->start(); }

void IntroPlayer::SelectVideo() {
  auto worker = std::make_shared<WorkerThreads::Worker>();
  worker->name = "IntroPlayer.SelectVideo";
  // enrol runs on the calling thread while the capture is built, so the worker is enrolled before
  // its thread starts; its result lives as long as the lambda.
  WorkerThreads::spawn([worker, running = WorkerThreads::enrol(worker)] {
    worker->thread = std::this_thread::get_id();
    try {
      const auto files = platform::FileChooser::Open(kVideoTypes);
      // The list is copied into the dispatched call because this thread's copy ends with the
      // block, and path may only be touched on the main thread. No choice or an empty list
      // dispatches nothing.
      if (files && !files->empty()) MainThreadDispatcher::Dispatch([files = *files] { UseChosenVideo(files); });
    } catch (const GameError& e) {
      platform::Log::error(std::string("choosing the intro video failed: ") + e.what());
    }
  });
}

void IntroPlayer::UseChosenVideo(const std::vector<std::string>& files) {
  if (files.empty()) return;
  // Only the path is kept, not the video's content, so the file has to stay where it is for start
  // to find it.
  path = files.front();
  Utils::TrySaveData(kPathKey, std::string_view(*path));
}

void IntroPlayer::OpenVolumePrompt() {
  auto& tf = ChatTextField::gI();
  // This title also marks whose prompt is open: OnVolumeAnswer compares it before taking an
  // answer.
  tf.strChat = Strings::introInputVolume;
  tf.tfChat->name = Strings::introInputVolumeHint;
  tf.tfChat->inputType = TField::INPUT_TYPE_NUMERIC;
  tf.startChat2(&IntroPlayerChatable::gI(), "");
  tf.tfChat->setText(std::to_string(VolumePercent()));
}

void IntroPlayer::OnVolumeAnswer(const std::string& text) {
  // An empty answer, or one given while the field shows another prompt's title, is dropped without
  // a message.
  if (text.empty() || ChatTextField::gI().strChat != Strings::introInputVolume) return;
  const auto n = platform::text::parseInt<int>(text, platform::text::kTyped);
  // Text that is no number and a number outside the range, such as 150, each show a dialog and
  // leave the volume and its stored value as they were.
  if (!n) {
    GameCanvas::startOKDlg(Strings::invalidValue + "!");
  } else if (*n < kMinVolume || *n > kMaxVolume) {
    GameCanvas::startOKDlg(
        platform::text::format(Strings::inputNumberOutOfRange, {std::to_string(kMinVolume), std::to_string(kMaxVolume)}) +
        "!");
  } else {
    SetVolumePercent(*n);
    // Stored as the whole percent, not the fraction, which is the form awake reads back and
    // divides by 100.
    Utils::TrySaveData(kVolumeKey, int64_t{*n});
    Utils::ShowInfo(platform::text::format(Strings::valueChanged, {Strings::setIntroVolumeTitle, std::to_string(*n)}) +
                    "!");
  }
}

}  // namespace CLIENT_NS
