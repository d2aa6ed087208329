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

// A text file's bytes as UTF-8 text. UTF-8 unless the file begins with a
// byte-order mark of UTF-8, UTF-16 or UTF-32 in either byte order (FF FE 00 00
// is UTF-32, not UTF-16 with a NUL); the mark is not part of the text. Each
// ill-formed sequence (a stray surrogate, a value past U+10FFFF, a cut-off
// last unit) becomes U+FFFD and sets malformed.
std::string decodeMarked(std::span<const uint8_t> bytes, bool& malformed);

}  // namespace platform::utf8
