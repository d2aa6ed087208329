#pragma once
// Secrets in memory (passwords, keys, texts that hold them): overwritten
// when done with, in a way the compiler cannot leave out as a dead store.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform::secret {

void wipe(void* bytes, size_t size);
inline void wipe(std::span<uint8_t> bytes) { wipe(bytes.data(), bytes.size()); }
// The whole buffer, also the part past the end that a shorter text left
// there, then empty (the buffer is kept).
void wipe(std::string& text);
void wipe(std::vector<uint8_t>& bytes);
void wipe(std::vector<int8_t>& bytes);

}  // namespace platform::secret
