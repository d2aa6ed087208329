// The file chooser's main-thread queue and the desktop picker, headless:
// the picker driven by injected keys and clicks while a background thread
// waits in Open.
#include "platform/FileChooser.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "platform/Engine.h"
#include "platform/FilePicker.h"
#include "platform/Renderer.h"
#include "tests/support/HeadlessEngine.h"

namespace {

namespace fs = std::filesystem;
using platform::FileChooser;
using platform::FilePicker;
using platform::KeyCode;
using Files = std::optional<std::vector<std::string>>;

// One client's frame hook.
struct Pump final : platform::Behaviour {
  // Runs inside stepFrame, so whatever RunOnMainThread has queued is carried out on the thread
  // that steps the engine.
  void update() override { FileChooser::Update(); }
};

// A client's paint: the whole frame red.
struct RedFrame final : platform::Behaviour {
  void onGui(const platform::GuiEvent& e) override {
    if (!e.isRepaint()) return;
    auto& r = *platform::Renderer::current();
    // The fill covers the whole output, so a pixel read back as red means that nothing was painted
    // over the clients at that spot.
    r.fillRect({0, 0, r.outputWidth(), r.outputHeight()}, platform::Color::fromRgb(0xFF0000));
  }
};

// Counts input reaching the clients: repaints add 0 and other GUI events add 1, so a total that
// stays the same while the picker is open shows that it kept the input to itself.
struct EventCount final : platform::Behaviour {
  int events = 0;
  void onGui(const platform::GuiEvent& e) override { events += e.isRepaint() ? 0 : 1; }
};

const std::vector<std::string> kVideo{"video/mp4"};

class FileChooserTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time in separate folders;
    // remove_all clears what an earlier process with the same id may have left.
    root = fs::temp_directory_path() / ("file-chooser-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "sub");
    // The names cover a second file of the asked kind with an upper-case ending, two other kinds,
    // a hidden file of the asked kind and one inside a folder. The expected listings below depend
    // on this exact set.
    for (const char* name : {"a.mp4", "b.MP4", "c.txt", "d.png", ".hidden.mp4", "sub/e.mp4"}) {
      std::ofstream(root / name) << "x";
    }
    FilePicker::instance().setStartFolder(root);
  }
  void TearDown() override {
    // The engine goes first, which ends the scene and leaves counter dangling until the next
    // startEngine. The picker is one shared instance, so its start folder must be put back or a
    // later test would begin in a removed folder.
    engine.reset();
    FilePicker::instance().setStartFolder({});
    fs::remove_all(root);
  }
  void startEngine(int pumps = 1) {
    engine = testsupport::makeHeadlessEngine();
    engine->registerScene("clients", [this, pumps](platform::Scene& s) {
      for (int i = 0; i < pumps; ++i) s.add(std::make_unique<Pump>());
      // The scene owns the behaviour; counter merely points at it and is valid until the engine is
      // reset. It is set when the scene is built.
      counter = &s.add(std::make_unique<EventCount>());
      s.add(std::make_unique<RedFrame>());
    });
    engine->loadSceneAdditive("clients");
  }
  void frame() {
    engine->stepFrame(1.0f / 60);
    // The pause gives the background thread time to queue its request or take its result between
    // two frames.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Frames until pred holds, at most about five seconds.
  template <class Pred>
  bool framesUntil(Pred pred) {
    // The condition is tested before each frame, so one that already holds costs no frame.
    for (int i = 0; i < 1000 && !pred(); ++i) frame();
    return pred();
  }
  // Open blocks its caller until the picker closes, so it runs on a thread of its own while this
  // one steps the frames that bring the picker up. The types are copied into the lambda because
  // the argument is gone once this method returns.
  std::future<Files> openAsync(std::vector<std::string> types) {
    auto f = std::async(std::launch::async, [types] { return FileChooser::Open(types); });
    EXPECT_TRUE(framesUntil([] { return FilePicker::instance().isOpening(); }));
    return f;
  }
  Files finish(std::future<Files>& f) {
    // A wait of zero seconds just polls the future. Calling get() at once would stop the frames
    // that the waiting thread needs to get its answer.
    EXPECT_TRUE(framesUntil([&f] { return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    return f.get();
  }
  void key(KeyCode k) {
    engine->injectKey(k, true);
    engine->injectKey(k, false);
    frame();
  }
  void click(int row) {
    const int h = FilePicker::instance().rowHeight();
    // Aims at the middle of a row, below a strip one row high at the top of the picker. With a row
    // height of 20, row 1 is clicked at y = 2 * 20 + 10 = 50.
    const platform::Vec2 at{20, static_cast<float>((row + 1) * h + h / 2)};
    engine->injectMouseButton(0, true, at);
    engine->injectMouseButton(0, false, at);
    frame();
  }
  // The listing as the picker holds it, with "*" after each marked name, so that one comparison
  // checks order, filter and marks.
  static std::vector<std::string> names() {
    std::vector<std::string> out;
    for (const auto& e : FilePicker::instance().entries()) out.push_back(e.name + (e.marked ? "*" : ""));
    return out;
  }
  std::string path(const char* name) const { return (root / name).string(); }

  fs::path root;
  std::unique_ptr<platform::Engine> engine;
  EventCount* counter = nullptr;
};

TEST_F(FileChooserTest, WithoutAWindowOpenGivesNothingAndQueuesNothing) {
  ASSERT_FALSE(FilePicker::instance().hosted());
  // The queue outlives a single test, so the count is compared with its earlier value and not with
  // 0.
  const auto before = FileChooser::Pending();
  EXPECT_FALSE(std::async(std::launch::async, [] { return FileChooser::Open(kVideo); }).get().has_value());
  EXPECT_EQ(FileChooser::Pending(), before);
}

TEST_F(FileChooserTest, QueuedActionsRunOnceInOrderWhicheverClientPumpsAndAFailureStopsNone) {
  startEngine(2);
  frame();
  std::vector<int> ran;
  FileChooser::RunOnMainThread([&ran] { ran.push_back(1); });
  FileChooser::RunOnMainThread([] { throw GameError("broken action"); });
  FileChooser::RunOnMainThread([&ran] { ran.push_back(3); });
  // Joining at once puts action 4 in the queue after 3, which makes the expected order certain.
  std::thread([&ran] { FileChooser::RunOnMainThread([&ran] { ran.push_back(4); }); }).join();
  // Two frames with two pumps call Update four times; an action left in the queue after running
  // would show up twice in ran.
  frame();
  frame();
  EXPECT_EQ(ran, (std::vector<int>{1, 3, 4}));
  EXPECT_EQ(FileChooser::Pending(), 0u);
}

TEST_F(FileChooserTest, TheMainThreadMayNotWaitForThePicker) {
  startEngine();
  frame();
  // Called on the thread that steps the frames: waiting here would hold up the very frames that
  // could end the wait, so Open answers with no value and leaves nothing queued.
  EXPECT_FALSE(FileChooser::Open(kVideo).has_value());
  EXPECT_EQ(FileChooser::Pending(), 0u);
  EXPECT_FALSE(FilePicker::instance().isOpening());
}

TEST_F(FileChooserTest, TwoMarkedFilesComeBackInMarkingOrderAndTheClientsSeeNoInput) {
  startEngine();
  auto f = openAsync(kVideo);
  // "..", folders, then the asked kinds only; hidden entries left out.
  EXPECT_EQ(names(), (std::vector<std::string>{"..", "sub", "a.mp4", "b.MP4"}));
  // Taken once the picker is open, so input events from before that do not count.
  const int seen = counter->events;
  key(KeyCode::End);
  key(KeyCode::Space);  // b.MP4
  key(KeyCode::UpArrow);
  key(KeyCode::Space);  // a.mp4
  EXPECT_EQ(names(), (std::vector<std::string>{"..", "sub", "a.mp4*", "b.MP4*"}));
  key(KeyCode::Return);
  // b.MP4 was marked first and comes first, though the listing has a.mp4 above it.
  EXPECT_EQ(finish(f), (std::vector<std::string>{path("b.MP4"), path("a.mp4")}));
  EXPECT_EQ(counter->events, seen);
  EXPECT_FALSE(FilePicker::instance().isOpening());
}

TEST_F(FileChooserTest, FoldersOpenAndCloseByKeysAndClicks) {
  startEngine();
  auto f = openAsync(kVideo);
  // Row 0 is "..", so the first folder is row 1.
  click(1);  // "sub"
  EXPECT_EQ(FilePicker::instance().folder(), root / "sub");
  EXPECT_EQ(names(), (std::vector<std::string>{"..", "e.mp4"}));
  click(1);  // marks e.mp4
  key(KeyCode::Backspace);
  EXPECT_EQ(FilePicker::instance().folder(), root);
  click(1);  // into "sub" again: the mark is still there
  EXPECT_EQ(names(), (std::vector<std::string>{"..", "e.mp4*"}));
  key(KeyCode::Home);
  key(KeyCode::Space);  // ".." is no file: nothing marked
  key(KeyCode::Return);
  EXPECT_EQ(finish(f), (std::vector<std::string>{path("sub/e.mp4")}));
}

TEST_F(FileChooserTest, EnterWithoutMarksReturnsTheFileUnderTheCursor) {
  startEngine();
  auto f = openAsync({"image/png", "image/jpeg", "image/gif", "video/mp4"});
  EXPECT_EQ(names(), (std::vector<std::string>{"..", "sub", "a.mp4", "b.MP4", "d.png"}));
  key(KeyCode::End);
  key(KeyCode::Return);
  EXPECT_EQ(finish(f), (std::vector<std::string>{path("d.png")}));
}

TEST_F(FileChooserTest, EscapeAFailedOpenAndAnUnreadableFolderGiveEmptyLists) {
  startEngine();
  auto f = openAsync({"*/*"});
  EXPECT_EQ(names(), (std::vector<std::string>{"..", "sub", "a.mp4", "b.MP4", "c.txt", "d.png"}));
  key(KeyCode::Space);
  key(KeyCode::Escape);
  EXPECT_EQ(finish(f), std::vector<std::string>{});

  // The picker is open already: the second one cannot start.
  FilePicker::instance().chooseFiles(kVideo);
  // Started without openAsync, whose wait for isOpening would be met at once by the picker that is
  // already open.
  auto second = std::async(std::launch::async, [] { return FileChooser::Open(kVideo); });
  EXPECT_EQ(finish(second), std::vector<std::string>{});
  FilePicker::instance().cancel();

  FilePicker::instance().setStartFolder(root / "missing");
  auto third = openAsync(kVideo);
  // A folder that cannot be read still offers "..", and escape ends the wait as usual.
  EXPECT_EQ(names(), (std::vector<std::string>{".."}));
  key(KeyCode::Escape);
  EXPECT_EQ(finish(third), std::vector<std::string>{});
}

TEST_F(FileChooserTest, TheOpenPickerCoversTheClientsFrame) {
  startEngine();
  frame();
  auto& r = engine->renderer();
  // The mask drops the alpha byte, so the colour alone decides.
  const auto red = [&r] { return (r.readPixel(300, 230) & 0xFFFFFFu) == 0xFF0000u; };
  EXPECT_TRUE(red());
  auto f = openAsync(kVideo);
  frame();
  EXPECT_FALSE(red());
  key(KeyCode::Escape);
  finish(f);
  EXPECT_TRUE(red());
}

TEST_F(FileChooserTest, AWaitingCallerEndsWhenTheWindowCloses) {
  startEngine();
  auto f = openAsync(kVideo);
  engine.reset();
  // The engine is gone and no more frames will come, so the wait has to end by itself; the
  // exception thrown in Open travels through the future and is thrown again by get().
  EXPECT_THROW(f.get(), GameError);
  EXPECT_FALSE(FilePicker::instance().isOpening());
}

}  // namespace
