#pragma once
#include <memory>

#include "platform/Engine.h"
#include "platform/Input.h"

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

// Presses and releases F1, the tab switch, with one frame (frame()) after
// each.
template <class Frame>
void pressF1(platform::Engine& engine, Frame&& frame) {
  engine.injectKey(platform::KeyCode::F1, true);
  frame();
  engine.injectKey(platform::KeyCode::F1, false);
  frame();
}

}  // namespace testsupport
