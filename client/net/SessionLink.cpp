/*
 * Runs one TCP connection over POSIX sockets: it connects within a time limit, then carries frames
 * both ways. A link first gets its socket from open or adopt; writeFrame and readFrame then block
 * on that socket, and setKey switches both directions to the key stream from the next byte on.
 * shutdown may come from another thread: it raises shut_, which the waiting loops test, and wakes
 * blocked socket calls, while the descriptor is closed only when replaced or destroyed.
 */
#include "client/net/SessionLink.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include "platform/GameError.h"

namespace CLIENT_NS {

namespace {
constexpr size_t kReadChunk = 64 * 1024;
// Longest single wait in open's poll, so a raised shut_ is noticed within about 50 ms even when
// the socket stays silent.
constexpr auto kPollSlice = std::chrono::milliseconds(50);

std::string errnoText(int err) { return std::strerror(err); }
}  // namespace

SessionLink::~SessionLink() {
  if (fd_ >= 0) ::close(fd_);
}

void SessionLink::open(const std::string& host, int port, std::chrono::milliseconds timeout) {
  if (port < 1 || port > 65535) throw GameError("bad port " + std::to_string(port));
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_NUMERICSERV;
  addrinfo* found = nullptr;
  const int rc = ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found);
  if (rc != 0) throw GameError("cannot resolve " + host + ": " + ::gai_strerror(rc));
  const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> guard(found, &::freeaddrinfo);

  // The clock starts after name resolution, so getaddrinfo's own time is not counted. All
  // addresses share this one deadline.
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  std::string lastError = "no address";
  bool timedOut = false;
  for (const addrinfo* ai = found; ai != nullptr; ai = ai->ai_next) {
    const int fd = ::socket(ai->ai_family, ai->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, ai->ai_protocol);
    if (fd < 0) {
      lastError = errnoText(errno);
      continue;
    }
    {
      // Storing the socket and testing shut_ under one lock leaves no gap: an earlier shutdown is
      // seen here, a later one finds the descriptor in fd_. The socket of a failed previous
      // address is closed here too, and the destructor closes the last one.
      std::lock_guard lock(fdMutex_);
      if (fd_ >= 0) ::close(fd_);
      fd_ = fd;
      if (shut_) throw GameError("closed while connecting");
    }
    bool up = ::connect(fd, ai->ai_addr, ai->ai_addrlen) == 0;
    if (!up && errno != EINPROGRESS) {
      lastError = errnoText(errno);
      continue;
    }
    while (!up) {
      if (shut_) throw GameError("closed while connecting");
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) {
        lastError = "timed out";
        timedOut = true;
        break;
      }
      pollfd p{fd, POLLOUT, 0};
      const int pr = ::poll(&p, 1, static_cast<int>(std::min(left, kPollSlice).count()));
      if (pr < 0 && errno == EINTR) continue;
      if (pr < 0) {
        lastError = errnoText(errno);
        break;
      }
      if (pr == 0) continue;
      int err = 0;
      socklen_t len = sizeof err;
      // A refused connection also makes the socket writable, so poll alone does not prove success;
      // SO_ERROR holds the real outcome.
      if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0) err = errno;
      if (err != 0) {
        lastError = errnoText(err);
        break;
      }
      up = true;
    }
    if (!up) {
      // A refused address leads on to the next one, but a timeout ends the search because no time
      // is left for the others.
      if (timedOut) break;
      continue;
    }
    // Non-blocking mode served only the timed connect. fill and writeFrame count on calls that
    // wait and would take EAGAIN for a failure.
    const int flags = ::fcntl(fd, F_GETFL);
    ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    sockaddr_storage local{};
    socklen_t localLen = sizeof local;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localLen) == 0) {
      localPort_ = ntohs(local.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(local).sin6_port
                                                     : reinterpret_cast<const sockaddr_in&>(local).sin_port);
    }
    if (shut_) throw GameError("closed while connecting");
    return;
  }
  throw GameError("cannot connect to " + host + ":" + std::to_string(port) + ": " + lastError);
}

// The link takes ownership of fd and closes it in the destructor.
void SessionLink::adopt(int fd) {
  std::lock_guard lock(fdMutex_);
  if (fd_ >= 0) ::close(fd_);
  fd_ = fd;
}

// Leaves the descriptor open on purpose: closing it here would let the system reuse its number
// while another thread is still in send or recv on it.
void SessionLink::shutdown() {
  std::lock_guard lock(fdMutex_);
  shut_ = true;
  if (fd_ >= 0) ::shutdown(fd_, SHUT_RDWR);
}

// Only the first non-empty key counts; an empty one would make writeFrame divide by zero. keyed_
// is stored last, with release order, so a thread that sees isKeyed true also sees the finished
// key_.
void SessionLink::setKey(std::vector<int8_t> key) {
  if (key.empty() || isKeyed()) return;
  key_ = std::move(key);
  in_.setKey(key_);
  keyed_.store(true, std::memory_order_release);
}

void SessionLink::writeFrame(int8_t command, std::span<const int8_t> payload) {
  if (payload.size() > 0xFFFF) throw GameError("payload too long for its length field");
  std::vector<uint8_t> out;
  out.reserve(3 + payload.size());
  out.push_back(static_cast<uint8_t>(command));
  out.push_back(static_cast<uint8_t>(payload.size() >> 8));
  out.push_back(static_cast<uint8_t>(payload.size() & 0xFF));
  for (int8_t b : payload) out.push_back(static_cast<uint8_t>(b));
  // The command and length bytes are XORed as well. curW_ runs on across frames: with a 3-byte
  // key, a first keyed frame of 5 bytes leaves it at 2, where the next frame starts.
  if (isKeyed()) {
    for (auto& b : out) {
      b ^= static_cast<uint8_t>(key_[curW_]);
      curW_ = (curW_ + 1) % key_.size();
    }
  }
  size_t sent = 0;
  while (sent < out.size()) {
    if (shut_) throw GameError("connection closed");
    // send may take only part of the frame, hence the loop. MSG_NOSIGNAL turns a broken connection
    // into an error return instead of a SIGPIPE that would end the process.
    const ssize_t n = ::send(fd_, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw GameError("write failed: " + errnoText(errno));
    sent += static_cast<size_t>(n);
  }
  ++framesWritten_;
}

bool SessionLink::fill(std::string& why) {
  for (;;) {
    if (shut_) {
      why = "connection closed";
      return false;
    }
    // hasFrameWaiting may already have met the end of the stream; its stored reason is reported
    // here rather than reading again.
    if (ended_) {
      why = *ended_;
      return false;
    }
    const std::span<uint8_t> room = in_.space(kReadChunk);
    const ssize_t n = ::recv(fd_, room.data(), room.size(), 0);
    if (n > 0) {
      in_.commit(static_cast<size_t>(n));
      return true;
    }
    if (n < 0 && errno == EINTR) continue;
    why = n == 0 ? "end of stream" : "read failed: " + errnoText(errno);
    return false;
  }
}

// Shares in_ with readFrame, so it belongs on the receive thread. An end or error met here is kept
// in ended_ and still answers false.
bool SessionLink::hasFrameWaiting() {
  if (in_.hasFrame()) return true;
  if (shut_ || ended_) return false;
  for (;;) {
    const std::span<uint8_t> room = in_.space(kReadChunk);
    const ssize_t n = ::recv(fd_, room.data(), room.size(), MSG_DONTWAIT);
    if (n > 0) {
      in_.commit(static_cast<size_t>(n));
      if (in_.hasFrame()) return true;
      continue;  // a frame larger than what was taken: take more while it is there
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return false;
    ended_ = n == 0 ? "end of stream" : "read failed: " + errnoText(errno);
    return false;
  }
}

std::optional<Message> SessionLink::readFrame(std::string& why) {
  for (;;) {
    // Buffered frames are handed out before fill looks at shut_ or ended_, so whole frames that
    // arrived ahead of the end are still delivered.
    if (auto m = in_.next()) return m;
    if (!fill(why)) {
      if (in_.buffered() > 0) why = in_.describeCutShort(why);
      return std::nullopt;
    }
  }
}

}  // namespace CLIENT_NS
