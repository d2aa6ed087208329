// The frame reader and its key stream. The input is what a server sends, as
// it comes off the wire: the key message (-27) in the clear, then frames
// through the key stream. It waits in one end of a local socket pair, closed
// after it, and the client's link reads frames from the other end until the
// stream ends or a frame is cut short.
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "client/net/SessionLink.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using CLIENT_NS::Message;
using CLIENT_NS::SessionLink;

constexpr int8_t kKeyCommand = -27;
constexpr int kMaxFrames = 4096;

// The key a key message carries, as the session takes it: a length byte,
// that many raw bytes, and the key is their running XOR. Empty when the
// message does not hold one.
std::vector<int8_t> keyOf(Message& m) {
  std::vector<int8_t> key;
  fuzzsupport::refusing([&] {
    auto& r = m.reader();
    const int n = r.readSByte();
    if (n < 1 || r.available() < n) return;
    key.resize(static_cast<size_t>(n));
    r.read(key);
    for (size_t i = 1; i < key.size(); ++i) key[i] = static_cast<int8_t>(key[i - 1] ^ key[i]);
  });
  return key;
}

}  // namespace

void fuzzsupport::setUpTarget() {}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int fds[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) std::abort();
  // What does not fit into the socket's buffer is left out: a shorter stream.
  size_t sent = 0;
  while (sent < size) {
    const ssize_t n = ::send(fds[1], data + sent, size - sent, MSG_DONTWAIT | MSG_NOSIGNAL);
    if (n <= 0) break;
    sent += static_cast<size_t>(n);
  }
  ::close(fds[1]);

  SessionLink link;
  link.adopt(fds[0]);
  std::string why;
  for (int i = 0; i < kMaxFrames; ++i) {
    auto m = link.readFrame(why);
    if (!m) break;
    if (m->command == kKeyCommand && !link.isKeyed()) {
      link.setKey(keyOf(*m));
      continue;
    }
    fuzzsupport::require(m->hasReader(), "a frame read carries its payload");
  }
  return 0;
}
