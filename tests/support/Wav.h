#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace testsupport {

// A mono 8-bit PCM WAV file of a quiet tone, millis long.
inline std::vector<uint8_t> makeWav(int millis, int rate = 8000) {
  const uint32_t n = static_cast<uint32_t>(rate) * static_cast<uint32_t>(millis) / 1000;
  std::vector<uint8_t> w(44 + n);
  size_t at = 0;
  auto text = [&](const char* s) {
    for (int i = 0; i < 4; ++i) w[at++] = static_cast<uint8_t>(s[i]);
  };
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) w[at++] = static_cast<uint8_t>(v >> (8 * i));
  };
  auto u16 = [&](uint16_t v) {
    w[at++] = static_cast<uint8_t>(v);
    w[at++] = static_cast<uint8_t>(v >> 8);
  };
  text("RIFF");
  u32(36 + n);
  text("WAVE");
  text("fmt ");
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(static_cast<uint32_t>(rate));
  u32(static_cast<uint32_t>(rate));
  u16(1);
  u16(8);
  text("data");
  u32(n);
  for (uint32_t i = 0; i < n; ++i) {
    w[at++] = static_cast<uint8_t>(128 + 8 * std::sin(2 * 3.14159265 * 440 * i / rate));
  }
  return w;
}

inline void writeWav(const std::filesystem::path& file, int millis) {
  std::filesystem::create_directories(file.parent_path());
  const auto bytes = makeWav(millis);
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
}

// The client's sound bank under root: "res/music/0..2" and "res/sound/0..30"
// (no extension), each a clip millis long; effect ids in `missing` are left
// out.
inline void writeSoundBank(const std::filesystem::path& root, int millis, std::vector<int> missing = {}) {
  for (int i = 0; i < 3; ++i) writeWav(root / "res" / "music" / std::to_string(i), millis);
  for (int i = 0; i < 31; ++i) {
    if (std::find(missing.begin(), missing.end(), i) == missing.end()) {
      writeWav(root / "res" / "sound" / std::to_string(i), millis);
    }
  }
}

}  // namespace testsupport
