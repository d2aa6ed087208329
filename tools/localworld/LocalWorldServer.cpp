/*
 * Serves the clients from one thread in rounds: poll, accept, read, advance the realm, write, then
 * drop what has closed. Bytes from a socket pass through that connection's codec to its
 * WorldSession, which calls the realm. Replies come back through Connection::send, which only
 * queues them until the round's flush. A failure anywhere just sets a connection's closed flag,
 * and run alone destroys connections, so nothing vanishes while the realm is still sending. listen
 * must come before run, which closes the port when it ends.
 */
#include "tools/localworld/LocalWorldServer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>
#include <stdexcept>

#include "tools/world/FrameCodec.h"
#include "tools/world/Loopback.h"
#include "tools/world/WorldSession.h"

namespace localworld {

namespace {

// An atomic built on a lock could deadlock if the signal arrived while the interrupted thread held
// that lock.
static_assert(std::atomic<bool>::is_always_lock_free, "stop() is called from signal handlers");

// Bounds an idle wait in poll, and so how late run notices stop() or its deadline and how far
// apart the realm's ticks lie when no client sends.
constexpr int kPollMillis = 50;
// A client that stops reading is dropped once this much waits for it.
constexpr size_t kMaxPending = 8u << 20;
// In bytes.
constexpr size_t kKeyLength = 6;

// Bytes are drawn from 1 to 255, so a key holds no zero. The draw is made as int because the
// standard does not allow uniform_int_distribution on uint8_t.
scripted::KeySpec randomKey(std::mt19937& random) {
  scripted::KeySpec key;
  key.rawKey.resize(kKeyLength);
  for (auto& b : key.rawKey) b = static_cast<uint8_t>(std::uniform_int_distribution<int>(1, 255)(random));
  return key;
}

}  // namespace

// One client: its socket, codec and world session. The session writes through
// it; what the socket does not take at once waits for the next round.
class LocalWorldServer::Connection final : public scripted::FrameSink {
 public:
  Connection(int fd, int number) : fd_(fd), number_(number) {}
  // The session goes first, since it holds a reference to this object as its sink.
  ~Connection() override {
    session.reset();
    ::close(fd_);
  }
  // Not copyable: a copy would close the same descriptor a second time.
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Called by the session, also in the middle of a realm broadcast, so it neither writes to the
  // socket nor removes the connection.
  void send(int8_t command, std::span<const uint8_t> payload) override {
    if (closed) return;
    try {
      const scripted::Bytes frame = codec.encode(command, payload);
      pending.insert(pending.end(), frame.begin(), frame.end());
    } catch (const std::length_error&) {
      closed = true;  // the world never writes such a frame; drop the client rather than send a broken one
    }
    // Checked after appending: the frame that crosses the limit is queued, but flush writes
    // nothing once closed is set.
    if (pending.size() > kMaxPending) closed = true;
  }
  void sendRaw(const scripted::Bytes& bytes) { pending.insert(pending.end(), bytes.begin(), bytes.end()); }
  // Writes what the socket takes now.
  void flush() {
    while (!closed && !pending.empty()) {
      // MSG_NOSIGNAL turns a write to a gone peer into an error; without it SIGPIPE would by
      // default end the whole server.
      const ssize_t n = ::send(fd_, pending.data(), pending.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
      if (n <= 0) {
        closed = true;
        return;
      }
      // The socket may take only a part: of 10000 bytes with 4000 taken, 6000 stay in front for
      // the next try.
      pending.erase(pending.begin(), pending.begin() + n);
    }
  }
  int fd() const { return fd_; }
  int number() const { return number_; }

  scripted::FrameCodec codec;
  scripted::Bytes pending;
  // False until the client's key request has been answered; before that no frame reaches the
  // session.
  bool keyed = false;
  bool closed = false;
  std::shared_ptr<scripted::WorldSession> session;

 private:
  int fd_;
  int number_;
};

// world_ is declared before realm_ and so is copied before the parameter is moved into the realm.
// Swapping the two members would copy a moved-from world.
LocalWorldServer::LocalWorldServer(scripted::World world, scripted::GameData data, std::vector<Walker> walkers,
                                   std::vector<Drop> drops)
    : world_(world), data_(std::move(data)), realm_(std::move(world), std::move(walkers), std::move(drops)) {}

LocalWorldServer::~LocalWorldServer() {
  connections_.clear();
  if (listenFd_ >= 0) ::close(listenFd_);
}

void LocalWorldServer::setLog(std::function<void(const std::string&)> log) {
  log_ = log;
  realm_.setLog(std::move(log));
}

void LocalWorldServer::say(const std::string& line) const {
  if (log_) log_(line);
}

void LocalWorldServer::listen(int port) {
  if (port < 0 || port > 65535) throw std::runtime_error("port " + std::to_string(port) + " is not a port");
  const scripted::Listener l = scripted::listenOnLoopback(port == 0 ? scripted::listPortCandidates() : std::vector{port}, true);
  listenFd_ = l.fd;
  port_ = l.port;
}

// Takes clients until accept4 fails. The listener has to be non-blocking: a blocking one would
// hold the only thread here once nobody is waiting.
void LocalWorldServer::accept() {
  for (;;) {
    const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) return;
    // Without Nagle's delay small frames leave at once instead of waiting for earlier ones to be
    // acknowledged.
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    // On the heap because the session keeps a reference to the connection, whose address must
    // survive growth of connections_.
    auto c = std::make_unique<Connection>(fd, ++connected_);
    c->session = std::make_shared<scripted::WorldSession>(*c, data_, world_, &realm_);
    realm_.join(c->session);
    say("client " + std::to_string(c->number()) + " connected");
    connections_.push_back(std::move(c));
  }
}

// Reads what the client sent: the key request first, then the world's frames.
void LocalWorldServer::serve(Connection& c) {
  uint8_t buf[4096];
  for (;;) {
    const ssize_t n = ::recv(c.fd(), buf, sizeof buf, MSG_DONTWAIT);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
    if (n <= 0) {
      c.closed = true;
      return;
    }
    for (const auto& f : c.codec.decode(std::span<const uint8_t>(buf, static_cast<size_t>(n)))) {
      if (!c.keyed) {
        if (f.command != scripted::kKeyCommand) {
          c.closed = true;  // not a client of this game
          return;
        }
        c.keyed = true;
        c.sendRaw(c.codec.keyMessage(randomKey(random_)));
        continue;
      }
      c.session->onFrame(f);
      // Handling a frame can close the connection through send; the frames left from this read are
      // then dropped.
      if (c.closed) return;
    }
  }
}

void LocalWorldServer::run(std::optional<std::chrono::milliseconds> limit) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = limit ? std::optional(Clock::now() + *limit) : std::nullopt;
  while (!stop_.load() && (!deadline || Clock::now() < *deadline)) {
    std::vector<pollfd> fds{{listenFd_, POLLIN, 0}};
    for (const auto& c : connections_) {
      // POLLOUT is asked for only while bytes wait; an idle socket is nearly always writable and
      // would make poll return at once every round.
      fds.push_back({c->fd(), static_cast<short>(POLLIN | (c->pending.empty() ? 0 : POLLOUT)), 0});
    }
    if (::poll(fds.data(), fds.size(), kPollMillis) < 0 && errno != EINTR) break;
    if (fds[0].revents & POLLIN) accept();
    // accept only appends, so entry i of fds still belongs to connection i - 1. Clients accepted
    // in this round are beyond fds and are served from the next one.
    for (size_t i = 1; i < fds.size(); ++i) {
      Connection& c = *connections_[i - 1];
      // Hang-ups and errors go to serve as well, where recv reports them and the connection is
      // marked closed.
      if (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) serve(c);
    }
    realm_.tick(Clock::now());
    for (const auto& c : connections_) c->flush();
    std::erase_if(connections_, [this](const std::unique_ptr<Connection>& c) {
      if (!c->closed) return false;
      // Must run while the session still exists. The notice it queues for the others in the map
      // goes out with the next round's flush.
      realm_.gone(*c->session);
      say("client " + std::to_string(c->number()) + " left");
      return true;
    });
  }
  for (const auto& c : connections_) realm_.gone(*c->session);
  connections_.clear();
  ::close(listenFd_);
  listenFd_ = -1;
}

}  // namespace localworld
