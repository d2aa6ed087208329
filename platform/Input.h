#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Keyboard, mouse, wheel and touch state of the current frame.
namespace platform {

enum class KeyCode : int32_t {
  None = 0,
  Backspace, Tab, Return, Escape, Space, Delete, Insert, Home, End, PageUp, PageDown,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
  KeypadPeriod, KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter, KeypadEquals,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Minus, Equals, LeftBracket, RightBracket, Backslash, Semicolon, Quote, Comma, Period, Slash,
  BackQuote, At,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, CapsLock,
  Count
};

struct Vec2 {
  float x = 0;
  float y = 0;
};

namespace Input {

bool getKey(KeyCode key);      // held
bool getKeyDown(KeyCode key);  // went down in this frame
bool getKeyUp(KeyCode key);    // went up in this frame
bool anyKeyDown();             // some key went down in this frame

// Mouse button 0 is the primary button; a touch counts as it.
bool getMouseButton(int button);
bool getMouseButtonDown(int button);
bool getMouseButtonUp(int button);

// Pointer position in window pixels, y measured from the BOTTOM edge.
Vec2 mousePosition();
// Wheel movement of this frame (y positive away from the user).
Vec2 mouseScrollDelta();

// Text typed in this frame (UTF-8).
const std::string& inputString();

// Engine side.
void beginFrame();
void setKey(KeyCode key, bool down);
void setMouseButton(int button, bool down);
void setMousePosition(Vec2 fromBottom);
void addScroll(Vec2 delta);
void addText(const std::string& utf8);
void reset();

}  // namespace Input
}  // namespace platform
