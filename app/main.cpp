// twintab: two game clients side by side, one per tab.
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "app/InstanceRegistry.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace {
volatile std::sig_atomic_t stopSignal = 0;
void onSignal(int) { stopSignal = 1; }

void usage() {
  std::cout << "usage: twintab [--headless] [--touch] [--frames N] [--size WxH] [--renderer KIND]\n"
               "  --headless       no window (SDL offscreen video, no sound device)\n"
               "  --touch          touch mode: the mouse acts as a finger\n"
               "  --frames N       quit after N frames\n"
               "  --size WxH       window size before the client sets its own\n"
               "  --renderer KIND  auto (default: the GPU's, or software where OpenGL runs on the\n"
               "                   processor), software or accelerated\n";
}
}  // namespace

int main(int argc, char** argv) {
  platform::EngineOptions options;
  long frames = -1;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--headless") {
      options.headless = true;
    } else if (a == "--touch") {
      platform::Application::setForceTouch(true);
    } else if (a == "--frames" && i + 1 < argc) {
      frames = std::strtol(argv[++i], nullptr, 10);
    } else if (a == "--size" && i + 1 < argc) {
      const std::string s = argv[++i];
      const auto x = s.find('x');
      if (x != std::string::npos) {
        options.width = std::atoi(s.substr(0, x).c_str());
        options.height = std::atoi(s.substr(x + 1).c_str());
      }
    } else if (a == "--renderer" && i + 1 < argc) {
      const std::string kind = argv[++i];
      if (kind == "software") {
        options.renderer = platform::RendererChoice::Software;
      } else if (kind == "accelerated") {
        options.renderer = platform::RendererChoice::Accelerated;
      } else if (kind != "auto") {
        std::cerr << "unknown renderer: " << kind << "\n";
        usage();
        return 2;
      }
    } else if (a == "--help" || a == "-h") {
      usage();
      return 0;
    } else if (a == "-port" && i + 1 < argc) {
      ++i;  // the external account manager's port; read by the mod layer
    } else {
      std::cerr << "unknown argument: " << a << "\n";
      usage();
      return 2;
    }
  }
  if (!options.headless && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    platform::Log::info("no display found: running headless");
    options.headless = true;
  }
  if (const char* t = std::getenv("TWINTAB_TOUCH"); t && std::strcmp(t, "1") == 0) {
    platform::Application::setForceTouch(true);
  }

  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);

  platform::Engine engine(options);
  InstanceRegistry::startApplication(engine);

  // The loop checks the signal flag between frames.
  struct Watch final : platform::Behaviour {
    long remaining;
    explicit Watch(long n) : remaining(n) {}
    void update() override {
      if (stopSignal) platform::Application::quit();
      if (remaining > 0 && --remaining == 0) platform::Application::quit();
    }
  };
  engine.registerScene("host", [frames](platform::Scene& s) { s.add(std::make_unique<Watch>(frames)); });
  engine.loadSceneAdditive("host");
  return engine.run();
}
