// Test entry: every test process gets its own application folder, removed at
// exit, so parallel tests never share records or settings. A fault the
// program reports (platform/Fault.h) fails the test that caused it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/Fault.h"
#include "tools/world/Payload.h"

int main(int argc, char** argv) {
  const auto home = std::filesystem::temp_directory_path() / ("twintab-test-" + std::to_string(getpid()));
  std::filesystem::remove_all(home);
  std::filesystem::create_directories(home);
  setenv("TWINTAB_HOME", home.c_str(), 1);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  testing::InitGoogleTest(&argc, argv);
  platform::Fault::setHandler([](std::string_view text) { ADD_FAILURE() << "fault: " << text; });
  // A client payload the scripted world cannot read fails the running test.
  scripted::PayloadReader::setShortReadReporter([](const std::string& what) { ADD_FAILURE() << what; });
  const int rc = RUN_ALL_TESTS();
  std::error_code ec;
  std::filesystem::remove_all(home, ec);
  return rc;
}
