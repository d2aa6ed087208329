// twintab: two game clients side by side, one per tab.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/AutoPlay.h"
#include "app/CommandLine.h"
#include "app/InstanceRegistry.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Process.h"

namespace {
// The handler may run on any thread (the platform's own among them): a
// lock-free atomic is both safe in a handler and seen by the main thread.
std::atomic<bool> stopSignal{false};
static_assert(std::atomic<bool>::is_always_lock_free);
void onSignal(int) { stopSignal.store(true); }

// Ends the run on a signal, or after the frames --frames asked for.
struct Watch final : platform::Behaviour {
  long remaining;
  explicit Watch(long n) : remaining(n) {}
  void update() override {
    if (stopSignal) platform::Application::quit();
    if (remaining > 0 && --remaining == 0) platform::Application::quit();
  }
};
}  // namespace

int main(int argc, char** argv) {
  // Before anything reads a password or a key.
  if (!platform::process::keepOutOfCoreDumps()) {
    platform::Log::warning("core dumps could not be turned off: a crash may write passwords to disk");
  }
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  // Kept for the features that read them (the account manager's "-port").
  platform::process::setArguments({argv + 1, argv + argc});
  const auto parsed = CommandLine::parse(args);
  if (const auto* error = std::get_if<CommandLineError>(&parsed)) {
    std::cerr << "twintab: " << error->message << " (see --help)\n";
    return CommandLineError::kExitCode;
  }
  const CommandLine& line = std::get<CommandLine>(parsed);
  if (line.help) {
    std::cout << CommandLine::usage();
    return 0;
  }
  platform::EngineOptions options;
  options.headless = line.headless;
  options.renderer = line.renderer;
  if (line.width) options.width = *line.width;
  if (line.height) options.height = *line.height;
  if (line.touch) platform::Application::setForceTouch(true);
  if (!options.headless && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    platform::Log::info("no display found: running headless");
    options.headless = true;
  }
  if (const char* t = std::getenv("TWINTAB_TOUCH"); t && std::strcmp(t, "1") == 0) {
    platform::Application::setForceTouch(true);
  }

  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);

  std::unique_ptr<platform::Engine> engine;
  try {
    engine = std::make_unique<platform::Engine>(options);
  } catch (const std::exception& e) {
    std::cerr << "twintab: cannot start: " << e.what() << "\n";
    return 1;
  }
  InstanceRegistry::startApplication(*engine);

  // The loop checks the signal flag between frames.
  const long frames = line.frames.value_or(-1);
  const bool play = line.play;
  // The host's objects outlive the intro's replacing load of the game scene.
  engine->registerScene("host", [frames, play](platform::Scene& s) {
    s.add(std::make_unique<Watch>(frames)).dontDestroyOnLoad();
    if (play) s.add(std::make_unique<AutoPlay>()).dontDestroyOnLoad();
  });
  engine->loadSceneAdditive("host");
  const int rc = engine->run();
  // The quit retired the instances' workers; give the steps they are in a
  // moment, about half a second in all, before the process ends.
  Game1::clientInstance().awaitWorkers(std::chrono::milliseconds(250));
  Game2::clientInstance().awaitWorkers(std::chrono::milliseconds(250));
  return rc;
}
