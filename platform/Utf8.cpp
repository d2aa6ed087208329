/*
 * Turns bytes into code points and code points back into UTF-8, replacing damaged input rather
 * than refusing it. decodeOne() reads one code point and moves the caller's index, so the loops
 * around it run until the index reaches the end, and append() writes one code point as UTF-8.
 * decodeMarked() picks a reader by the leading byte-order mark and hands it the bytes after the
 * mark. Nothing is kept between calls.
 */
#include "platform/Utf8.h"

#include <algorithm>
#include <initializer_list>

namespace platform::utf8 {

// The caller makes sure that i < bytes.size(), since the first byte is read unchecked. E2 82 AC
// gives 0x2, then 0x2 << 6 | 0x02 = 0x82, then 0x82 << 6 | 0x2C = 0x20AC.
char32_t decodeOne(std::span<const uint8_t> bytes, size_t& i) {
  const uint8_t b0 = bytes[i++];
  if (b0 < 0x80) return b0;
  int need = 0;
  char32_t cp = 0;
  uint8_t lower = 0x80;
  uint8_t upper = 0xBF;
  // C0 and C1 could only start overlong forms of ASCII, so two-byte leads begin at C2; those two,
  // stray continuation bytes and F5 to FF end in the replacement below.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    need = 1;
    cp = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    need = 2;
    cp = b0 & 0x0F;
    if (b0 == 0xE0) lower = 0xA0;  // no overlong forms
    if (b0 == 0xED) upper = 0x9F;  // no surrogates
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    need = 3;
    cp = b0 & 0x07;
    if (b0 == 0xF0) lower = 0x90;
    if (b0 == 0xF4) upper = 0x8F;  // nothing above U+10FFFF
  } else {
    return kReplacement;
  }
  for (int k = 0; k < need; ++k) {
    if (i >= bytes.size()) return kReplacement;
    const uint8_t b = bytes[i];
    // The byte that does not fit is left unread, so it can start the next character: E2 82 41
    // gives U+FFFD and then 'A'.
    if (b < lower || b > upper) return kReplacement;
    // The narrowed range holds for the second byte alone; later ones may be anything from 80 to
    // BF.
    lower = 0x80;
    upper = 0xBF;
    cp = (cp << 6) | (b & 0x3F);
    ++i;
  }
  return cp;
}

std::u32string decode(std::string_view text) {
  const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  std::u32string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < bytes.size()) out.push_back(decodeOne(bytes, i));
  return out;
}

std::string sanitize(std::span<const uint8_t> bytes) {
  std::string out;
  out.reserve(bytes.size());
  size_t i = 0;
  while (i < bytes.size()) append(out, decodeOne(bytes, i));
  return out;
}

void append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string encode(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char32_t c : text) append(out, c);
  return out;
}

// Continuation bytes (10xxxxxx) come off until a byte of another kind has gone too; empty text
// stays empty.
void popBack(std::string& text) {
  while (!text.empty()) {
    const auto c = static_cast<unsigned char>(text.back());
    text.pop_back();
    if ((c & 0xC0) != 0x80) break;
  }
}

namespace {

bool startsWith(std::span<const uint8_t> bytes, std::initializer_list<uint8_t> mark) {
  return bytes.size() >= mark.size() && std::equal(mark.begin(), mark.end(), bytes.begin());
}

// A replacement that stands for itself in the input is no sign of damage.
std::string fromUtf8(std::span<const uint8_t> bytes, bool& malformed) {
  std::string out;
  out.reserve(bytes.size());
  size_t i = 0;
  while (i < bytes.size()) {
    const size_t start = i;
    const char32_t cp = decodeOne(bytes, i);
    // Only a complete EF BF BD uses three bytes from an EF lead and gives U+FFFD; a damaged EF
    // sequence stops after at most two.
    if (cp == kReplacement && !(i - start == 3 && bytes[start] == 0xEF && bytes[start + 1] == 0xBF)) malformed = true;
    append(out, cp);
  }
  return out;
}

// Appends cp, or U+FFFD and the mark of damage when it is bad.
void appendOrReplace(std::string& out, char32_t cp, bool bad, bool& malformed) {
  malformed = malformed || bad;
  append(out, bad ? kReplacement : cp);
}

std::string fromUtf16(std::span<const uint8_t> bytes, bool bigEndian, bool& malformed) {
  const auto unit = [&](size_t i) -> char32_t {
    return bigEndian ? (bytes[i] << 8) | bytes[i + 1] : (bytes[i + 1] << 8) | bytes[i];
  };
  std::string out;
  size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) {
    const char32_t u = unit(i);
    // A pair needs both units whole: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A
    // high surrogate without its low one is replaced alone, and the unit after it is read afresh.
    if (u >= 0xD800 && u <= 0xDBFF && i + 3 < bytes.size()) {
      const char32_t low = unit(i + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        append(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
        i += 2;
        continue;
      }
    }
    appendOrReplace(out, u, u >= 0xD800 && u <= 0xDFFF, malformed);
  }
  if (i < bytes.size()) appendOrReplace(out, kReplacement, true, malformed);  // a cut-off last unit
  return out;
}

std::string fromUtf32(std::span<const uint8_t> bytes, bool bigEndian, bool& malformed) {
  std::string out;
  size_t i = 0;
  for (; i + 3 < bytes.size(); i += 4) {
    char32_t cp = 0;
    // Little-endian 00 F6 01 00 gives 0xF600 | 0x10000 = 0x1F600.
    for (size_t k = 0; k < 4; ++k) cp |= static_cast<char32_t>(bytes[i + k]) << (bigEndian ? 8 * (3 - k) : 8 * k);
    appendOrReplace(out, cp, cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF), malformed);
  }
  if (i < bytes.size()) appendOrReplace(out, kReplacement, true, malformed);
  return out;
}

}  // namespace

std::string decodeMarked(std::span<const uint8_t> bytes, bool& malformed) {
  malformed = false;
  if (startsWith(bytes, {0xEF, 0xBB, 0xBF})) return fromUtf8(bytes.subspan(3), malformed);
  // This has to come before the UTF-16 test for FF FE, which the same first two bytes would also
  // pass.
  if (startsWith(bytes, {0xFF, 0xFE, 0x00, 0x00})) return fromUtf32(bytes.subspan(4), false, malformed);
  if (startsWith(bytes, {0x00, 0x00, 0xFE, 0xFF})) return fromUtf32(bytes.subspan(4), true, malformed);
  if (startsWith(bytes, {0xFF, 0xFE})) return fromUtf16(bytes.subspan(2), false, malformed);
  if (startsWith(bytes, {0xFE, 0xFF})) return fromUtf16(bytes.subspan(2), true, malformed);
  return fromUtf8(bytes, malformed);
}

}  // namespace platform::utf8
