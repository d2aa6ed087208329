/*
 * Connects to a numeric address within a time limit, then sends and receives over a blocking
 * socket. Receives wait in poll on both the socket and a pipe, and shutdown writes to that pipe so
 * a waiting thread wakes at once. The atomic flag shut_ tells sendAll and receive that the
 * connection is finished.
 */
#include "platform/TcpClient.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/GameError.h"

namespace platform {
namespace {

std::string errnoText() { return std::strerror(errno); }

bool isLoopback(const sockaddr_storage& a) {
  if (a.ss_family == AF_INET) {
    const auto& v4 = reinterpret_cast<const sockaddr_in&>(a);
    return (ntohl(v4.sin_addr.s_addr) >> 24) == 127;
  }
  if (a.ss_family == AF_INET6) {
    const auto& v6 = reinterpret_cast<const sockaddr_in6&>(a).sin6_addr;
    if (IN6_IS_ADDR_LOOPBACK(&v6)) return true;
    // A mapped IPv4 address fills the last four of the sixteen bytes, so byte 12 is its first
    // octet.
    return IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127;
  }
  return false;
}

std::string numeric(const sockaddr* a, socklen_t len) {
  char host[NI_MAXHOST] = {};
  if (::getnameinfo(a, len, host, sizeof host, nullptr, 0, NI_NUMERICHOST) != 0) return "";
  return host;
}

}  // namespace

TcpClient::TcpClient(const std::string& address, int port, std::chrono::milliseconds timeout) {
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  // Numeric only, so no name lookup can block outside the timeout.
  hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
  addrinfo* found = nullptr;
  if (::getaddrinfo(address.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || !found) {
    throw GameError("not a numeric address: " + address);
  }
  // Non-blocking for the connect alone, so that the wait can be bounded by poll.
  const int fd = ::socket(found->ai_family, found->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, found->ai_protocol);
  if (fd < 0) {
    ::freeaddrinfo(found);
    throw GameError("socket: " + errnoText());
  }
  const int rc = ::connect(fd, found->ai_addr, found->ai_addrlen);
  ::freeaddrinfo(found);
  // EINPROGRESS means the connect goes on in the background; any other error is final.
  if (rc != 0 && errno != EINPROGRESS) {
    const std::string why = errnoText();
    ::close(fd);
    throw GameError("cannot connect to " + address + ":" + std::to_string(port) + ": " + why);
  }
  if (rc != 0) {
    pollfd p{fd, POLLOUT, 0};
    const int pr = ::poll(&p, 1, static_cast<int>(timeout.count()));
    int err = 0;
    socklen_t len = sizeof err;
    // poll reports only that the attempt has ended, and a refused connection ends it too. SO_ERROR
    // holds the actual result.
    if (pr <= 0 || ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0 || err != 0) {
      ::close(fd);
      throw GameError("cannot connect to " + address + ":" + std::to_string(port) + ": " +
                      (pr == 0 ? std::string("timed out") : std::string(std::strerror(err ? err : errno))));
    }
  }
  // Blocking from here on; receives wait in poll.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  fd_ = fd;
  if (::pipe2(wake_, O_CLOEXEC) != 0) {
    ::close(fd_);
    throw GameError("pipe: " + errnoText());
  }
  sockaddr_storage peer{};
  socklen_t len = sizeof peer;
  // If this fails, the address stays empty and the peer counts as not loopback.
  if (::getpeername(fd_, reinterpret_cast<sockaddr*>(&peer), &len) == 0) {
    peer_ = numeric(reinterpret_cast<sockaddr*>(&peer), len);
    peerLoopback_ = isLoopback(peer);
  }
}

// No other thread may still be in sendAll or receive at this point, because the descriptors are
// closed here.
TcpClient::~TcpClient() {
  shutdown();
  ::close(fd_);
  ::close(wake_[0]);
  ::close(wake_[1]);
}

void TcpClient::sendAll(std::span<const uint8_t> bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    if (shut_) throw GameError("connection closed");
    // MSG_NOSIGNAL turns a write to a broken connection into an error, and so a GameError, instead
    // of a SIGPIPE that would end the process. One send may take only part of the bytes, so the
    // loop goes on from done.
    const ssize_t n = ::send(fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw GameError("send: " + errnoText());
    done += static_cast<size_t>(n);
  }
}

// max must be above 0: a receive of no bytes gives an empty vector, which callers read as a closed
// connection.
std::optional<std::vector<uint8_t>> TcpClient::receive(size_t max, std::optional<std::chrono::milliseconds> timeout) {
  if (shut_) return std::vector<uint8_t>{};
  pollfd p[2] = {{fd_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
  int pr = 0;
  do {
    pr = ::poll(p, 2, timeout ? static_cast<int>(timeout->count()) : -1);
  } while (pr < 0 && errno == EINTR);
  if (pr < 0) throw GameError("poll: " + errnoText());
  if (pr == 0) return std::nullopt;
  // Shutdown wins over data that has arrived, which is then left unread. The wake byte is never
  // taken out of the pipe, so later polls would return at once too.
  if (shut_ || (p[1].revents & POLLIN)) return std::vector<uint8_t>{};
  std::vector<uint8_t> out(max);
  ssize_t n = 0;
  do {
    n = ::recv(fd_, out.data(), max, 0);
  } while (n < 0 && errno == EINTR);
  if (n < 0) throw GameError("receive: " + errnoText());
  out.resize(static_cast<size_t>(n));
  return out;
}

void TcpClient::shutdown() {
  // The exchange lets only the first caller through. The flag is set before the byte is written,
  // so a woken receive finds it set.
  if (shut_.exchange(true)) return;
  ::shutdown(fd_, SHUT_RDWR);
  const char b = 1;
  [[maybe_unused]] const ssize_t n = ::write(wake_[1], &b, 1);
}

std::string loopbackAddressOfHostName() {
  char name[256] = {};
  // One byte less than the buffer keeps a terminating zero even if the name is cut short.
  if (::gethostname(name, sizeof name - 1) != 0) return "127.0.0.1";
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (::getaddrinfo(name, nullptr, &hints, &found) != 0) return "127.0.0.1";
  std::string out = "127.0.0.1";
  for (addrinfo* ai = found; ai; ai = ai->ai_next) {
    sockaddr_storage s{};
    std::memcpy(&s, ai->ai_addr, ai->ai_addrlen);
    if (isLoopback(s)) {
      const std::string a = numeric(ai->ai_addr, ai->ai_addrlen);
      if (!a.empty()) {
        out = a;
        break;
      }
    }
  }
  ::freeaddrinfo(found);
  return out;
}

}  // namespace platform
