#pragma once
// Listening sockets on 127.0.0.1 for the scripted world's servers.
#include <vector>

namespace scripted {

// The highest port the client's server list can name (a signed short).
constexpr int kMaxListPort = 32767;

// Ports to try for a listener the server list can name: a shuffled sample of
// 20000 to kMaxListPort.
std::vector<int> listPortCandidates();

struct Listener {
  int fd = -1;
  int port = 0;
};
// Listens on 127.0.0.1 at the first of the candidate ports that is free (0
// lets the system pick). Throws std::runtime_error when none is.
Listener listenOnLoopback(const std::vector<int>& candidates, bool nonBlocking);

}  // namespace scripted
