/*
 * Changes case by code point ranges, without using the locale, for ASCII and the accented Latin
 * letters; other characters come back unchanged. The string versions decode UTF-8 first, so
 * multi-byte letters are folded whole.
 */
#include "client/ui/TextCase.h"

#include "platform/Utf8.h"

namespace CLIENT_NS {
namespace {

// Ranges where upper and lower case alternate, the upper-case letter on the
// even code point.
bool pairedRange(char32_t c) {
  // The gap from 0x138 to 0x149 is left out because upper case falls on odd code points there.
  return (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177) || (c >= 0x1E00 && c <= 0x1E95) ||
         (c >= 0x1EA0 && c <= 0x1EFF);
}

}  // namespace

char32_t TextCase::toLower(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 32;
  // 0xD7 is the multiplication sign, which has no lower case.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  if (pairedRange(c)) return (c % 2 == 0) ? c + 1 : c;
  switch (c) {
    case 0x1A0: return 0x1A1;  // O with horn
    case 0x1AF: return 0x1B0;  // U with horn
    default: return c;
  }
}

char32_t TextCase::toUpper(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 32;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  if (pairedRange(c)) return (c % 2 == 1) ? c - 1 : c;
  switch (c) {
    case 0x1A1: return 0x1A0;
    case 0x1B0: return 0x1AF;
    default: return c;
  }
}

std::string TextCase::toLower(std::string_view text) {
  std::u32string s = platform::utf8::decode(text);
  for (char32_t& c : s) c = toLower(c);
  return platform::utf8::encode(s);
}

bool TextCase::containsIgnoreCase(std::string_view text, std::string_view part) {
  // Both sides are folded first; an empty part matches any text.
  return toLower(text).find(toLower(part)) != std::string::npos;
}

}  // namespace CLIENT_NS
