/*
 * Turns bytes into base64 text and back, three bytes to four characters, through a 24-bit value.
 * Both directions rest on one alphabet, from which the decoding table is built at compile time.
 */
#include "platform/Base64.h"

#include <algorithm>
#include <array>

namespace platform::base64 {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kBad = -1;
constexpr size_t kGroup = 4;

constexpr std::array<int, 256> reverseTable() {
  std::array<int, 256> t{};
  t.fill(kBad);
  // The cast matters where char is signed: a character above 127 would otherwise index below zero.
  for (size_t i = 0; i < kAlphabet.size(); ++i) t[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int>(i);
  return t;
}
constexpr auto kReverse = reverseTable();

}  // namespace

std::string encode(std::span<const uint8_t> bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * kGroup);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t n = std::min<size_t>(3, bytes.size() - i);
    // A short group leaves its missing bytes zero and marks them with "=": the two bytes 4D 61
    // make 4D6100, written "TWE=".
    uint32_t v = static_cast<uint32_t>(bytes[i]) << 16;
    if (n > 1) v |= static_cast<uint32_t>(bytes[i + 1]) << 8;
    if (n > 2) v |= bytes[i + 2];
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += n > 1 ? kAlphabet[(v >> 6) & 63] : '=';
    out += n > 2 ? kAlphabet[v & 63] : '=';
  }
  return out;
}

std::optional<std::vector<uint8_t>> decode(std::string_view text) {
  if (text.size() % kGroup != 0) return std::nullopt;
  std::vector<uint8_t> out;
  out.reserve(text.size() / kGroup * 3);
  for (size_t i = 0; i < text.size(); i += kGroup) {
    const bool last = i + kGroup == text.size();
    int pad = 0;
    uint32_t v = 0;
    for (size_t k = 0; k < kGroup; ++k) {
      const char c = text[i + k];
      // Padding counts only in the last two places of the last group. The shift keeps the other
      // bits in position, and the pad test below refuses a character after a "=", as in "TW=E".
      // Empty text gives an empty result, not nullopt.
      if (c == '=' && last && k >= 2) {
        ++pad;
        v <<= 6;
        continue;
      }
      const int d = kReverse[static_cast<uint8_t>(c)];
      if (d == kBad || pad > 0) return std::nullopt;
      v = (v << 6) | static_cast<uint32_t>(d);
    }
    out.push_back(static_cast<uint8_t>(v >> 16));
    if (pad < 2) out.push_back(static_cast<uint8_t>(v >> 8));
    if (pad < 1) out.push_back(static_cast<uint8_t>(v));
  }
  return out;
}

}  // namespace platform::base64
