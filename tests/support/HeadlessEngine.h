#pragma once
#include <memory>

#include "platform/Engine.h"

namespace testsupport {

// A headless engine (offscreen video, dummy audio) for one test.
inline std::unique_ptr<platform::Engine> makeHeadlessEngine(int width = 320, int height = 240, bool audio = false) {
  platform::EngineOptions o;
  o.headless = true;
  o.width = width;
  o.height = height;
  o.audio = audio;
  return std::make_unique<platform::Engine>(o);
}

}  // namespace testsupport
