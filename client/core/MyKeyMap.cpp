#include "client/core/MyKeyMap.h"

namespace CLIENT_NS {

int MyKeyMap::map(platform::KeyCode key) {
  using K = platform::KeyCode;
  const int k = static_cast<int>(key);
  if (key >= K::A && key <= K::Z) return 'a' + (k - static_cast<int>(K::A));
  if (key >= K::Alpha0 && key <= K::Alpha9) return '0' + (k - static_cast<int>(K::Alpha0));
  if (key >= K::Keypad0 && key <= K::Keypad9) return '0' + (k - static_cast<int>(K::Keypad0));
  switch (key) {
    case K::KeypadPeriod: return 46;
    case K::KeypadEnter: return -5;
    case K::Space: return 32;
    case K::F1: return -21;
    case K::F2: return -22;
    case K::F3: return -23;
    case K::Equals: return -25;
    case K::Minus: return 45;
    case K::UpArrow: return -1;
    case K::DownArrow: return -2;
    case K::LeftArrow: return -3;
    case K::RightArrow: return -4;
    case K::Backspace: return -8;
    case K::Return: return -5;
    case K::Period: return 46;
    case K::At: return 64;
    case K::Tab: return TAB;
    default: return 0;
  }
}

}  // namespace CLIENT_NS
