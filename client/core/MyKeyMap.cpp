/*
 * Translates a key press into the one integer the canvas receives, trying three sources in order:
 * the character the platform reported, the Shift variant of the key, then the fixed table in map.
 * Nothing is stored between calls, so the same arguments give the same code.
 */
#include "client/core/MyKeyMap.h"

namespace CLIENT_NS {
namespace {

using K = platform::KeyCode;

// The symbols a standard keyboard prints over its top-row digits 0 to 9.
constexpr char kShiftedDigits[] = ")!@#$%^&*(";

// What Shift makes of a key that is not a letter; 0 for a key it leaves as
// it is (the keypad among them).
int shifted(K key) {
  if (key >= K::Alpha0 && key <= K::Alpha9) {
    // Indexing by distance from Alpha0 needs the digit keys to be consecutive in KeyCode: Alpha2
    // is index 2, '@'.
    return kShiftedDigits[static_cast<int>(key) - static_cast<int>(K::Alpha0)];
  }
  switch (key) {
    case K::Minus: return '_';
    case K::Equals: return '+';
    case K::LeftBracket: return '{';
    case K::RightBracket: return '}';
    case K::Backslash: return '|';
    case K::Semicolon: return ':';
    case K::Quote: return '"';
    case K::Comma: return '<';
    case K::Period: return '>';
    case K::Slash: return '?';
    case K::BackQuote: return '~';
    default: return 0;
  }
}

// Control characters and DEL are refused, so a Backspace reported as character 8 still reaches the
// table and becomes -8.
bool printable(char32_t c) { return c >= U' ' && c != U'\x7F'; }

}  // namespace

int MyKeyMap::map(platform::KeyCode key) {
  const int k = static_cast<int>(key);
  // The three range tests also rely on consecutive enum values. Keypad digits share the codes of
  // the top row.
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
    // Unshifted, this key gives a special code rather than '='; with Shift, pressCode gives '+'.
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
    // The rest of a standard keyboard's characters.
    case K::KeypadDivide: return '/';
    case K::KeypadMultiply: return '*';
    case K::KeypadMinus: return '-';
    case K::KeypadPlus: return '+';
    case K::KeypadEquals: return '=';
    case K::LeftBracket: return '[';
    case K::RightBracket: return ']';
    case K::Backslash: return '\\';
    case K::Semicolon: return ';';
    case K::Quote: return '\'';
    case K::Comma: return ',';
    case K::Slash: return '/';
    case K::BackQuote: return '`';
    default: return 0;
  }
}

int MyKeyMap::pressCode(platform::KeyCode key, char32_t typed, bool shift) {
  if (printable(typed)) return static_cast<int>(typed);
  const int code = map(key);
  if (!shift) return code;
  // ASCII capitals lie 32 below the small letters: 'a' 97 becomes 'A' 65. Special codes are
  // negative and cannot fall in this range.
  if (code >= 'a' && code <= 'z') return code - 32;
  if (const int symbol = shifted(key)) return symbol;
  return code;
}

}  // namespace CLIENT_NS
