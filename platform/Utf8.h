#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// UTF-8 encoding and decoding. Decoding is strict (no overlong forms, no
// surrogates, nothing above U+10FFFF); each maximal ill-formed sequence
// becomes U+FFFD.
namespace platform::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// The code point at bytes[i]; advances i past it (at least one byte).
char32_t decodeOne(std::span<const uint8_t> bytes, size_t& i);
std::u32string decode(std::string_view text);
std::string sanitize(std::span<const uint8_t> bytes);

void append(std::string& out, char32_t cp);
std::string encode(std::u32string_view text);

// Removes the last character (all its bytes).
void popBack(std::string& text);

}  // namespace platform::utf8
