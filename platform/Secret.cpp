#include "platform/Secret.h"

#include <sodium.h>

namespace platform::secret {

void wipe(void* bytes, size_t size) {
  if (size > 0) sodium_memzero(bytes, size);
}

namespace {
template <class Buffer>
void wipeAll(Buffer& b) {
  // Grown to its capacity without a new allocation, so every byte it
  // holds can be written.
  b.resize(b.capacity());
  wipe(b.data(), b.size() * sizeof(typename Buffer::value_type));
  b.clear();
}
}  // namespace

void wipe(std::string& text) { wipeAll(text); }
void wipe(std::vector<uint8_t>& bytes) { wipeAll(bytes); }
void wipe(std::vector<int8_t>& bytes) { wipeAll(bytes); }

}  // namespace platform::secret
