// Benchmark entry: its own application folder (removed at exit) and headless
// SDL, like the tests; the shared two-tab set-up ends before the folder goes.
// Started with --startup-child, it is the process the start-up benchmark
// times (in the application folder its parent gave it).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "benchmarks/Startup.h"
#include "benchmarks/TwoTabs.h"

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], benchsupport::kStartupChildFlag) == 0) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return benchsupport::runStartupChild(std::strtoll(argv[2], nullptr, 10), std::atoi(argv[3]));
  }
  const auto home = std::filesystem::temp_directory_path() / ("twintab-bench-" + std::to_string(getpid()));
  std::filesystem::remove_all(home);
  std::filesystem::create_directories(home);
  setenv("TWINTAB_HOME", home.c_str(), 1);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  benchsupport::TwoTabs::shutdown();
  std::error_code ec;
  std::filesystem::remove_all(home, ec);
  return 0;
}
