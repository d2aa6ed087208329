/*
 * Opens a listening TCP socket on the IPv4 loopback address by trying the caller's ports in order
 * until one both binds and listens. The shuffled ports from listPortCandidates can serve as that
 * list. The caller owns the returned descriptor and has to close it.
 */
#include "tools/world/Loopback.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>
#include <stdexcept>
#include <string>

namespace scripted {

namespace {
constexpr int kFirstListPort = 20000;
constexpr size_t kListPortTries = 200;
constexpr int kBacklog = 16;
}  // namespace

std::vector<int> listPortCandidates() {
  std::vector<int> ports;
  for (int p = kFirstListPort; p <= kMaxListPort; ++p) ports.push_back(p);
  std::shuffle(ports.begin(), ports.end(), std::mt19937(std::random_device{}()));
  // The range holds 12768 ports, so this only cuts the shuffled list down to 200 distinct ones.
  ports.resize(kListPortTries);
  return ports;
}

Listener listenOnLoopback(const std::vector<int>& candidates, bool nonBlocking) {
  std::string why = "no port to try";
  for (int candidate : candidates) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | (nonBlocking ? SOCK_NONBLOCK : 0), 0);
    if (fd < 0) throw std::runtime_error(std::string("no socket: ") + std::strerror(errno));
    const int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(candidate));
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, kBacklog) != 0) {
      // The text is built before close, which may overwrite errno; the last failing port is the
      // one reported.
      why = "127.0.0.1:" + std::to_string(candidate) + ": " + std::strerror(errno);
      ::close(fd);
      continue;
    }
    // For candidate 0 the port is known only after binding, so it is read back.
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    return {fd, ntohs(addr.sin_port)};
  }
  throw std::runtime_error("cannot listen on " + why);
}

}  // namespace scripted
