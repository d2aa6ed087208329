// Adding backgrounds through the file picker on the started first client:
// the picker lists the picture and video kinds, and the files chosen in it
// join the list on the main thread.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "mod/foundation/MainThreadDispatcher.h"
#include "mod/foundation/Utils.h"
#include "mod/foundation/WorkerThreads.h"
#include "mod/look/CustomBackground.h"
#include "platform/FilePicker.h"
#include "tests/mod/support/CommandFixture.h"
#include "tests/support/MediaFiles.h"

namespace {

namespace fs = std::filesystem;
using namespace CLIENT_NS;

class BackgroundPicker : public modtest::CommandFixture {
 protected:
  void SetUp() override {
    CommandFixture::SetUp();
    if (HasFatalFailure()) return;
    CustomBackground::Reset();
    std::filesystem::remove(Utils::dataPath() / CustomBackground::kPathsKey);
    folder = Utils::dataPath() / "pictures";
    fs::remove_all(folder);
    fs::create_directories(folder);
    // The stubs hold one byte, as the picker test goes by their names: b.JPG has its ending in
    // capitals, and f.txt and g.webm are there to be left out of the listing.
    for (const char* name : {"b.JPG", "c.jpeg", "d.gif", "f.txt", "g.webm"}) std::ofstream(folder / name) << "x";
    // The two chosen ones load for real.
    fs::copy_file(testsupport::mediaFile(media_fixtures::kStillPng), folder / "a.png");
    fs::copy_file(testsupport::mediaFile(media_fixtures::kMp4), folder / "e.mp4");
    platform::FilePicker::instance().setStartFolder(folder);
  }
  void TearDown() override {
    platform::FilePicker::instance().setStartFolder({});
    // The workers stop before the list is reset, so that none is still at work on it, and the
    // queue is run while the client still stands.
    CustomBackground::StopWorkers();
    CustomBackground::Reset();
    MainThreadDispatcher::update();
    CommandFixture::TearDown();
  }
  template <class Pred>
  bool framesUntil(Pred pred) {
    // The condition is tested before each frame and once more after the last, so a wait gives up
    // with false after 500 frames, at least 2.5 seconds of sleeping.
    for (int i = 0; i < 500 && !pred(); ++i) {
      frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return pred();
  }
  void key(platform::KeyCode k) {
    // Press and release both go in before the one frame, so that frame gets a whole keystroke and
    // no key stays held for the next.
    engine->injectKey(k, true);
    engine->injectKey(k, false);
    frame();
  }
  fs::path folder;
};

TEST_F(BackgroundPicker, TwoMarkedFilesJoinTheListAndACancelAddsNothing) {
  auto& picker = platform::FilePicker::instance();
  CustomBackground::SelectBackgrounds();
  ASSERT_TRUE(framesUntil([&picker] { return picker.isOpening(); }));
  std::vector<std::string> shown;
  for (const auto& e : picker.entries()) shown.push_back(e.name);
  EXPECT_EQ(shown, (std::vector<std::string>{"..", "a.png", "b.JPG", "c.jpeg", "d.gif", "e.mp4"}));
  // One step down from ".." reaches a.png, and End jumps to the last entry, e.mp4; Space marks
  // each and Return takes both.
  key(platform::KeyCode::DownArrow);
  key(platform::KeyCode::Space);  // a.png
  key(platform::KeyCode::End);
  key(platform::KeyCode::Space);  // e.mp4
  key(platform::KeyCode::Return);
  ASSERT_TRUE(framesUntil([] { return CustomBackground::customBgs.size() == 2; }));
  EXPECT_EQ(CustomBackground::customBgs[0].first, (folder / "a.png").string());
  EXPECT_EQ(CustomBackground::customBgs[1].first, (folder / "e.mp4").string());

  CustomBackground::SelectBackgrounds();
  ASSERT_TRUE(framesUntil([&picker] { return picker.isOpening(); }));
  key(platform::KeyCode::Escape);
  // The picker's watcher reads through the main thread: frames until it ends.
  EXPECT_TRUE(framesUntil([] { return WorkerThreads::running() == 0; }));
  // One more frame runs what the watcher may have queued just before it ended, so a wrongly added
  // file would show in the count.
  frame();
  EXPECT_EQ(CustomBackground::customBgs.size(), 2u);
}

}  // namespace
