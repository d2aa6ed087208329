// The intro video in a headless engine with the generated three-picture
// video: what starts it, its sound, skipping, its end, the replacing load of
// the game scene; and the volume prompt on a started client.
#include "mod/look/IntroPlayer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "client/core/GameCanvas.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/Dialog.h"
#include "client/ui/MsgDlg.h"
#include "client/ui/TField.h"
#include "mod/foundation/ExtensionMethods.h"
#include "mod/foundation/Strings.h"
#include "mod/foundation/Utils.h"
#include "mod/foundation/WorkerThreads.h"
#include "platform/FilePicker.h"
#include "platform/Engine.h"
#include "platform/Renderer.h"
#include "mod/menu/ModMenuItemValuesConfig.h"
#include "platform/Text.h"
#include "platform/VideoPlayer.h"
#include "tests/mod/support/CommandFixture.h"
#include "tests/mod/support/MenuEntries.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/MediaFiles.h"

namespace {

namespace fs = std::filesystem;
using namespace CLIENT_NS;
using testsupport::mediaFile;

// Runs the intro component in a headless engine with three small scenes: the intro, a host whose
// component survives scene loads, and a game scene holding one empty component. IntroTest writes
// the settings to files, loads the intro and the host, and steps frames by hand until the game
// scene appears. The settings and the player factory are static members of IntroPlayer, so they
// outlast an engine and both fixtures clear the settings before and after a test.
// IntroVolumePrompt covers the same settings from the menu side: the volume prompt, the file
// picker and what they store.
struct Keeper final : platform::Behaviour {
  int updates = 0;
  Keeper() { dontDestroyOnLoad(); }
  void update() override { ++updates; }
};
struct GameMarker final : platform::Behaviour {};

// The settings exist twice, as files under the data path and as static members, so both are put
// back. Removing the files alone would leave the previous test's path and volume in memory. The
// error code keeps a failed removal from throwing, and a file that is not there is no error.
void clearSettings() {
  std::error_code ec;
  for (const char* key : {IntroPlayer::kEnabledKey, IntroPlayer::kPathKey, IntroPlayer::kVolumeKey}) {
    fs::remove(Utils::dataPath() / key, ec);
  }
  IntroPlayer::isEnabled = false;
  IntroPlayer::path.reset();
  IntroPlayer::volume = 1.0f;
  IntroPlayer::isPlaying = false;
}

class IntroTest : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(Utils::dataPath());
    clearSettings();
    sound = std::make_shared<testsupport::RecordedSound>();
    // The factory hands the intro a player whose sound goes to the recorder. It captures this
    // fixture, so TearDown has to clear it before the fixture is gone.
    IntroPlayer::makePlayer = [this] {
      auto p = std::make_unique<platform::VideoPlayer>();
      p->setSoundOutput(sound);
      return p;
    };
    engine = testsupport::makeHeadlessEngine(320, 240);
    // The callbacks set keeper and intro when their scenes are built, not here. Both are plain
    // pointers to objects the scenes own, so intro must not be used once the intro scene is
    // unloaded.
    engine->registerScene("host", [this](platform::Scene& s) { keeper = &s.add(std::make_unique<Keeper>()); });
    engine->registerScene(std::string(kSceneName), [](platform::Scene& s) { s.add(std::make_unique<GameMarker>()); });
    engine->registerScene("Intro", [this](platform::Scene& s) { intro = &s.add(std::make_unique<IntroPlayer>()); });
  }
  void TearDown() override {
    // The engine goes first, while the factory and the settings its components may use are still
    // in place.
    engine.reset();
    IntroPlayer::makePlayer = nullptr;
    clearSettings();
  }
  // Must run before begin(), because the intro reads these files when it wakes. Without a volume
  // no volume file is written, and the default of 1.0 stays.
  void store(bool enabled, const std::string& file, std::optional<int64_t> volume = std::nullopt) {
    Utils::SaveData(IntroPlayer::kEnabledKey, enabled);
    Utils::SaveData(IntroPlayer::kPathKey, std::string_view(file));
    if (volume) Utils::SaveData(IntroPlayer::kVolumeKey, *volume);
  }
  void begin() {
    engine->loadSceneAdditive("Intro");
    engine->loadSceneAdditive("host");
  }
  void frame() {
    // The engine is told that 1/60 s went by whatever the real time was; the sleep adds real time
    // for work that does not follow the engine's clock.
    engine->stepFrame(1.0f / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(4));
  }
  bool gameLoaded() const { return engine->isSceneLoaded(std::string(kSceneName)); }
  template <class Pred>
  bool framesUntil(Pred pred) {
    // Gives up after 750 frames, which is 12.5 s of engine time and at least 3 s of sleeping. The
    // predicate is asked again after the loop, so it must bear being called twice in the same
    // state.
    for (int i = 0; i < 750 && !pred(); ++i) frame();
    return pred();
  }
  void expectGameSceneAlone() {
    EXPECT_TRUE(gameLoaded());
    EXPECT_FALSE(engine->isSceneLoaded("Intro"));
    EXPECT_TRUE(engine->isSceneLoaded("host")) << "the host's watcher survives";
    // One frame has to bring exactly one update. No update would mean the load took the watcher
    // with it, and two would mean it is being run twice.
    const int before = keeper->updates;
    frame();
    EXPECT_EQ(keeper->updates, before + 1);
  }

  std::shared_ptr<testsupport::RecordedSound> sound;
  std::unique_ptr<platform::Engine> engine;
  IntroPlayer* intro = nullptr;
  Keeper* keeper = nullptr;
};

TEST_F(IntroTest, AnIntroThatIsOffMissingOrBrokenLoadsTheGameSceneAtOnce) {
  const fs::path text = Utils::dataPath() / "not-a-video.mp4";
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // player opens the file.
  std::ofstream(text) << "plain text";
  struct Case {
    const char* what;
    std::optional<bool> enabled;
    std::string file;
    // With nothing to open, the game scene must be there after a single frame. The text file
    // exists and is refused only when it is opened as a video, so that case gets up to 200 frames.
    int framesAllowed;
  };
  const Case cases[] = {
      {"nothing stored", std::nullopt, mediaFile(media_fixtures::kMp4), 1},
      {"switched off", false, mediaFile(media_fixtures::kMp4), 1},
      {"missing file", true, (Utils::dataPath() / "gone.mp4").string(), 1},
      {"a folder", true, Utils::dataPath().string(), 1},
      {"not a video", true, text.string(), 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The framework has already called SetUp for the first round, so a round starts by ending the
    // previous engine and building a new one. The last round is ended by the framework's own
    // TearDown.
    TearDown();
    SetUp();
    // The first case stores nothing, not even the path, and so shows that the intro is off by
    // default.
    if (c.enabled) store(*c.enabled, c.file);
    begin();
    for (int i = 0; i < c.framesAllowed && !gameLoaded(); ++i) frame();
    expectGameSceneAlone();
    EXPECT_FALSE(IntroPlayer::isPlaying);
  }
  fs::remove(text);
}

TEST_F(IntroTest, TheVideoPlaysWithItsVolumeAndItsEndLoadsTheGameScene) {
  struct Case {
    // The stored value is a percentage and volume is the factor made from it: 40 gives 0.4, while
    // 150 and -5 are held to the range and give 1.0 and 0.0. A result of zero switches the sound
    // off.
    int64_t stored;
    bool soundOn;
    float volume;
  };
  for (const Case c : {Case{0, false, 0.0f}, Case{100, true, 1.0f}, Case{40, true, 0.4f}, Case{150, true, 1.0f},
                       Case{-5, false, 0.0f}}) {
    SCOPED_TRACE(c.stored);
    TearDown();
    SetUp();
    store(true, mediaFile(media_fixtures::kMp4), c.stored);
    begin();
    ASSERT_TRUE(framesUntil([] { return IntroPlayer::isPlaying; }));
    EXPECT_FALSE(gameLoaded());
    // The player can be read here because the video is still running. Its end unloads the intro
    // scene, so nothing below goes through intro again.
    EXPECT_EQ(intro->player()->soundOn(), c.soundOn);
    EXPECT_FLOAT_EQ(IntroPlayer::volume, c.volume);
    if (c.soundOn) {
      EXPECT_FLOAT_EQ(intro->player()->volume(), c.volume);
    }
    ASSERT_TRUE(framesUntil([this] { return gameLoaded(); })) << "the end of the video";
    // SetUp made a new recorder for this case, so samples found here belong to this video. A muted
    // video must not send even silent samples.
    EXPECT_EQ(sound->samples().empty(), !c.soundOn);
    expectGameSceneAlone();
  }
}

TEST_F(IntroTest, ThePictureFillsTheScreenHeightCentred) {
  store(true, mediaFile(media_fixtures::kMp4), 0);
  begin();
  // Playing alone is not enough, as the texture may come later than the start; the extra frame
  // below then draws it.
  ASSERT_TRUE(framesUntil([this] { return IntroPlayer::isPlaying && intro->player()->texture(); }));
  frame();
  auto& r = engine->renderer();
  // At a height of 240 the square picture is 240 wide and leaves (320 - 240) / 2 = 40 pixels on
  // both sides. So x = 20 lies in the left band, and x = 45 further down lies just inside the
  // picture. The mask drops alpha from the comparison.
  const uint32_t middle = r.readPixel(160, 120), left = r.readPixel(20, 120);
  EXPECT_NE(middle & 0xFFFFFFu, 0u) << "the 16 x 16 picture drawn 240 x 240 in the middle";
  EXPECT_EQ(left & 0xFFFFFFu, 0u) << "the side bands stay black";
  EXPECT_NE(r.readPixel(45, 120) & 0xFFFFFFu, 0u);
}

TEST_F(IntroTest, ATapInTheFirstFrameOrTheFireKeySkipsTheIntro) {
  for (const bool tap : {true, false}) {
    SCOPED_TRACE(tap ? "tap" : "fire key");
    TearDown();
    SetUp();
    store(true, mediaFile(media_fixtures::kMp4), 100);
    begin();
    // The input is injected before the first frame is stepped, and one frame is all it gets, so
    // the intro has to notice it at once and not after the video has opened.
    if (tap) {
      engine->injectMouseButton(0, true, {100, 100});
    } else {
      engine->injectKey(platform::KeyCode::Return, true);
    }
    frame();
    expectGameSceneAlone();
    EXPECT_FALSE(IntroPlayer::isPlaying);
    if (!tap) engine->injectKey(platform::KeyCode::Return, false);
  }
}

class IntroVolumePrompt : public modtest::CommandFixture {
 protected:
  void SetUp() override {
    CommandFixture::SetUp();
    // A failed ASSERT in the base SetUp returns from that function only, so without this check the
    // set-up would go on with a client that did not start.
    if (HasFatalFailure()) return;
    fs::create_directories(Utils::dataPath());
    clearSettings();
    // A dialog left over from starting the client would otherwise be taken for an answer of the
    // prompt.
    GameCanvas::currentDialog.reset();
  }
  void TearDown() override {
    // The chat field is shared by the whole client, so the prompt's title, input type and receiver
    // are taken off it before the base fixture ends.
    ExtensionMethods::ResetTF(ChatTextField::gI());
    GameCanvas::currentDialog.reset();
    clearSettings();
    CommandFixture::TearDown();
  }
  // The OK dialog's lines joined by blanks ("" for none).
  static std::string dialog() {
    // Another kind of dialog also gives "", so the tests see the text of the OK dialog and nothing
    // else.
    if (!GameCanvas::currentDialog || GameCanvas::currentDialog != GameCanvas::msgdlg) return "";
    std::string out;
    for (const auto& l : GameCanvas::msgdlg->info) out += (out.empty() ? "" : " ") + l;
    return out;
  }
};

TEST_F(IntroVolumePrompt, AnswersInRangeAreStoredAndReadBackOthersShowTheirDialog) {
  const auto menu = IntroPlayer::BuildMenu();
  EXPECT_EQ(menu->chatPopup, Strings::introNoVideo + ".");
  modtest::choose(*menu, Strings::setIntroVolumeTitle);
  auto& tf = ChatTextField::gI();
  EXPECT_EQ(tf.strChat, Strings::introInputVolume);
  // The prompt opens with the current volume as a percentage, here the default 1.0 shown as 100.
  EXPECT_EQ(tf.tfChat->getText(), "100");
  EXPECT_EQ(tf.tfChat->inputType, TField::INPUT_TYPE_NUMERIC);

  const std::string range = "Số đã nhập phải trong khoảng 0 và 100!";
  struct Case {
    const char* answer;
    std::string dialog;
  };
  const Case refused[] = {{"-1", range}, {"101", range}, {"abc", Strings::invalidValue + "!"}, {"", ""}};
  for (const Case& c : refused) {
    IntroPlayer::OpenVolumePrompt();
    // Without this the empty answer, which must show no dialog, would still find the one left by
    // "abc".
    GameCanvas::currentDialog.reset();
    tf.parentScreen->onChatFromMe(c.answer, "");
    EXPECT_EQ(dialog(), c.dialog) << c.answer;
    EXPECT_FLOAT_EQ(IntroPlayer::volume, 1.0f) << c.answer;
    // A refused answer must leave no trace in the file either, or the next start would pick it up.
    EXPECT_FALSE(Utils::TryLoadDataLong(IntroPlayer::kVolumeKey)) << c.answer;
  }

  IntroPlayer::OpenVolumePrompt();
  tf.parentScreen->onChatFromMe("40", "");
  EXPECT_EQ(lastInfo(), platform::text::format(Strings::valueChanged, {Strings::setIntroVolumeTitle, "40"}) + "!");
  // The file holds the whole percentage 40, not the factor 0.4.
  EXPECT_EQ(Utils::TryLoadDataLong(IntroPlayer::kVolumeKey), 40);
  // The next start reads it back as 40 %, as a value set in the mod menu.
  IntroPlayer::volume = 1.0f;
  // This component belongs to no scene, so awake() is called by hand to load the stored settings.
  IntroPlayer reader;
  reader.awake();
  EXPECT_EQ(IntroPlayer::VolumePercent(), 40);
  // The mod menu's number item reads and sets the same value.
  const auto item = IntroPlayer::IntroVolumeItem();
  EXPECT_DOUBLE_EQ(item->GetValueFunc(), 40.0);
  item->SetValueAction(70);
  EXPECT_FLOAT_EQ(IntroPlayer::volume, 0.7f);
  // As a float 0.29 is slightly too small, about 0.28999999. Multiplied by 100 in double precision
  // and cut off, it would come back as 28, so the way back to a percentage has to round.
  Utils::SaveData(IntroPlayer::kVolumeKey, int64_t{29});
  reader.awake();
  EXPECT_EQ(IntroPlayer::VolumePercent(), 29);
}

TEST_F(IntroVolumePrompt, AChosenVideoBecomesThePathAndAnEmptyChoiceChangesNothing) {
  // An empty list is what a picker closed without a choice amounts to, and the path has to stay
  // unset.
  IntroPlayer::UseChosenVideo({});
  EXPECT_FALSE(IntroPlayer::path);
  // Of several files the first one counts.
  IntroPlayer::UseChosenVideo({"/videos/a.mp4", "/videos/b.mp4"});
  EXPECT_EQ(IntroPlayer::path, "/videos/a.mp4");
  EXPECT_EQ(Utils::TryLoadDataString(IntroPlayer::kPathKey), "/videos/a.mp4");
  EXPECT_EQ(IntroPlayer::BuildMenu()->chatPopup, Strings::introCurrentPath + ": /videos/a.mp4");
}

TEST_F(IntroVolumePrompt, TheMenuItemAsksThePickerForAVideoOnAWorkerAndStoresTheChoice) {
  const fs::path folder = Utils::dataPath() / "videos";
  fs::create_directories(folder);
  // The content does not matter here, since the list goes by the file name and choosing a video
  // does not play it.
  for (const char* name : {"clip.mp4", "photo.png"}) std::ofstream(folder / name) << "x";
  auto& picker = platform::FilePicker::instance();
  picker.setStartFolder(folder);
  modtest::choose(*IntroPlayer::BuildMenu(), Strings::introChangeVideoPath);
  const auto framesUntil = [this](auto pred) {
    // The picker is opened from a worker, so frames and real time both have to pass: up to 500
    // rounds with at least 5 ms each.
    for (int i = 0; i < 500 && !pred(); ++i) {
      frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return pred();
  };
  ASSERT_TRUE(framesUntil([&picker] { return picker.isOpening(); }));
  std::vector<std::string> shown;
  for (const auto& e : picker.entries()) shown.push_back(e.name);
  EXPECT_EQ(shown, (std::vector<std::string>{"..", "clip.mp4"})) << "MP4 videos only";
  // End marks the last row, which is clip.mp4 below "..", and Return takes it.
  engine->injectKey(platform::KeyCode::End, true);
  engine->injectKey(platform::KeyCode::Return, true);
  frame();
  EXPECT_TRUE(framesUntil([] { return IntroPlayer::path.has_value(); }));
  EXPECT_EQ(IntroPlayer::path, (folder / "clip.mp4").string());
  EXPECT_EQ(Utils::TryLoadDataString(IntroPlayer::kPathKey), (folder / "clip.mp4").string());
  // The worker has to be finished before the fixture is taken down, or it could still run while
  // the client ends.
  EXPECT_TRUE(framesUntil([] { return WorkerThreads::running() == 0; }));
  // The picker is a single shared object, so its start folder would carry over into later tests.
  picker.setStartFolder({});
}

}  // namespace
