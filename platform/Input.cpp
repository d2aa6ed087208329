/*
 * Keeps one process-wide record of keys, mouse and typed text, which the setters feed and the
 * getters read. beginFrame clears the down and up edges, the wheel movement and the text but
 * leaves held keys, held buttons and the pointer, so it has to run before a frame's events are fed
 * in. There is no lock: feeding and reading must not overlap on different threads.
 */
#include "platform/Input.h"

#include <array>
#include <bitset>

namespace platform::Input {
namespace {
constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);
constexpr int kButtons = 3;

struct State {
  std::bitset<kKeys> held, down, up;
  std::array<bool, kButtons> buttonHeld{}, buttonDown{}, buttonUp{};
  Vec2 mouse;
  Vec2 scroll;
  std::string text;
};
State state;

// Sends a value outside the enum to slot 0, which setKey never sets, so it reads as not pressed. A
// negative value becomes huge in the cast and lands there too.
size_t index(KeyCode key) {
  const auto i = static_cast<size_t>(key);
  return i < kKeys ? i : 0;
}
bool validButton(int b) { return b >= 0 && b < kButtons; }
}  // namespace

bool getKey(KeyCode key) { return key != KeyCode::None && state.held[index(key)]; }
bool getKeyDown(KeyCode key) { return key != KeyCode::None && state.down[index(key)]; }
bool getKeyUp(KeyCode key) { return key != KeyCode::None && state.up[index(key)]; }
bool anyKeyDown() { return state.down.any(); }

bool getMouseButton(int b) { return validButton(b) && state.buttonHeld[b]; }
bool getMouseButtonDown(int b) { return validButton(b) && state.buttonDown[b]; }
bool getMouseButtonUp(int b) { return validButton(b) && state.buttonUp[b]; }
Vec2 mousePosition() { return state.mouse; }
Vec2 mouseScrollDelta() { return state.scroll; }
const std::string& inputString() { return state.text; }

void beginFrame() {
  state.down.reset();
  state.up.reset();
  state.buttonDown.fill(false);
  state.buttonUp.fill(false);
  state.scroll = {};
  state.text.clear();
}

void setKey(KeyCode key, bool down) {
  const size_t i = index(key);
  if (i == 0) return;
  // An edge needs a change of the held state, so repeated down reports for a held key give one
  // edge. A press and release within one frame leave both down and up set.
  if (down && !state.held[i]) state.down[i] = true;
  if (!down && state.held[i]) state.up[i] = true;
  state.held[i] = down;
}

void setMouseButton(int b, bool down) {
  if (!validButton(b)) return;
  if (down && !state.buttonHeld[b]) state.buttonDown[b] = true;
  if (!down && state.buttonHeld[b]) state.buttonUp[b] = true;
  state.buttonHeld[b] = down;
}

void setMousePosition(Vec2 fromBottom) { state.mouse = fromBottom; }
void addScroll(Vec2 delta) {
  state.scroll.x += delta.x;
  state.scroll.y += delta.y;
}
void addText(const std::string& utf8) { state.text += utf8; }
void reset() { state = State{}; }

}  // namespace platform::Input
