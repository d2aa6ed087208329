/*
 * Accepts loopback connections on one thread and gives each connection a reader thread that stores
 * the raw bytes, decodes them into frames and wakes the waiting test. In a connection, mutex_
 * guards what was received and the codec, while sendMutex_ keeps each message whole and in order
 * on the wire. Code that needs both takes sendMutex_ first. The listener has its own mutex_ for
 * the list of connections and the automatic key. Shutdown runs in order: the accepting thread ends
 * before the connections are destroyed, and each reader ends before its socket is closed.
 */
#include "tests/support/TestServer.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace testsupport {

namespace {

// Loops because send may take only part of the data. MSG_NOSIGNAL turns a write to a closed
// connection into an error return, where SIGPIPE would end the test process.
void writeAll(int fd, const uint8_t* data, size_t size) {
  size_t sent = 0;
  while (sent < size) {
    const ssize_t n = ::send(fd, data + sent, size - sent, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // the client went away; the test sees it elsewhere
    sent += static_cast<size_t>(n);
  }
}

}  // namespace

size_t count(std::span<const WireFrame> frames, int8_t command) {
  return static_cast<size_t>(
      std::count_if(frames.begin(), frames.end(), [&](const WireFrame& f) { return f.command == command; }));
}

// ---- one connection ----

TestServer::Client::Client(int fd, std::optional<KeySpec> autoKey) : fd_(fd), autoKey_(std::move(autoKey)) {
  sockaddr_storage peer{};
  socklen_t len = sizeof peer;
  if (::getpeername(fd_, reinterpret_cast<sockaddr*>(&peer), &len) == 0) {
    peerPort_ = ntohs(peer.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(peer).sin6_port
                                                 : reinterpret_cast<const sockaddr_in&>(peer).sin_port);
  }
  // Started last, so the thread finds the port and the other members already set.
  reader_ = std::thread([this] { readLoop(); });
}

// The shutdown wakes a reader blocked in recv, so the join can finish. The descriptor is closed
// only after that, so the reader never uses a number the system has given to another file.
TestServer::Client::~Client() {
  ::shutdown(fd_, SHUT_RDWR);
  if (reader_.joinable()) reader_.join();
  ::close(fd_);
}

void TestServer::Client::readLoop() {
  uint8_t buf[4096];
  for (;;) {
    const ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
    if (n < 0 && errno == EINTR) continue;
    bool sendAutoKey = false;
    {
      std::lock_guard lock(mutex_);
      if (n <= 0) {
        peerClosed_ = true;
        changed_.notify_all();
        return;
      }
      received_.insert(received_.end(), buf, buf + n);
      const size_t before = frames_.size();
      for (auto& f : codec_.decode(std::span<const uint8_t>(buf, static_cast<size_t>(n)))) frames_.push_back(std::move(f));
      // Only a key request that is the connection's very first frame gets the automatic key; a
      // later one is just recorded.
      sendAutoKey = autoKey_ && before == 0 && !frames_.empty() && frames_[0].command == kKeyCommand;
      // Counted while the key request becomes visible: a look at both counts
      // never finds the connection quiet with the key still to go.
      if (sendAutoKey) ++framesSent_;
      changed_.notify_all();
    }
    // Done after mutex_ is released, because writeKey locks it again and takes sendMutex_ before
    // it.
    if (sendAutoKey) writeKey(*autoKey_);
  }
}

template <class Pred>
bool TestServer::Client::waitUntil(std::chrono::milliseconds timeout, Pred pred) const {
  // pred runs with mutex_ held, so it must read the members directly; calling a locking method
  // such as frames() from it would deadlock. On timeout the result is pred's last value.
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, timeout, pred);
}

Bytes TestServer::Client::received() const {
  std::lock_guard lock(mutex_);
  return received_;
}

bool TestServer::Client::waitForBytes(size_t n, std::chrono::milliseconds timeout) const {
  return waitUntil(timeout, [&] { return received_.size() >= n; });
}

std::vector<WireFrame> TestServer::Client::frames() const {
  std::lock_guard lock(mutex_);
  return frames_;
}

bool TestServer::Client::waitForFrames(size_t n, std::chrono::milliseconds timeout) const {
  return waitUntil(timeout, [&] { return frames_.size() >= n; });
}

size_t TestServer::Client::count(int8_t command) const {
  std::lock_guard lock(mutex_);
  return testsupport::count(frames_, command);
}

bool TestServer::Client::waitForCount(int8_t command, size_t n, std::chrono::milliseconds timeout) const {
  return waitUntil(timeout, [&] { return testsupport::count(frames_, command) >= n; });
}

std::optional<WireFrame> TestServer::Client::waitForFrame(int8_t command, std::chrono::milliseconds timeout) const {
  std::optional<WireFrame> found;
  // Each wake searches again from the first frame, and frames are not consumed, so a second call
  // for the same command returns the same frame.
  waitUntil(timeout, [&] {
    for (const auto& f : frames_) {
      if (f.command == command) {
        found = f;
        return true;
      }
    }
    return false;
  });
  return found;
}

bool TestServer::Client::waitForPeerClose(std::chrono::milliseconds timeout) const {
  return waitUntil(timeout, [&] { return peerClosed_; });
}

size_t TestServer::Client::frameCount() const {
  std::lock_guard lock(mutex_);
  return frames_.size();
}

void TestServer::Client::sendKey(const KeySpec& key) {
  ++framesSent_;
  writeKey(key);
}

void TestServer::Client::writeKey(const KeySpec& key) {
  // Held from encoding to the last byte, so no other message slips in between. mutex_ covers only
  // the codec, which lets the reader go on receiving during a slow write.
  std::lock_guard send(sendMutex_);
  Bytes frame;
  {
    std::lock_guard lock(mutex_);
    frame = codec_.keyMessage(key);
  }
  writeAll(fd_, frame.data(), frame.size());
}

Bytes serverFrame(int8_t command, std::span<const uint8_t> payload) {
  try {
    return FrameCodec().encode(command, payload);  // no key yet: in the clear
  } catch (const std::length_error& e) {
    ADD_FAILURE() << e.what();
    return {};
  }
}

// XOR undoes itself, so the same call encodes and decodes. The key must not be empty and pos must
// lie inside it. With a 3-byte key and pos 2, two bytes use key[2] and key[0], and pos ends at 1.
void applyKey(std::span<uint8_t> bytes, const Bytes& key, size_t& pos) {
  for (auto& b : bytes) {
    b ^= key[pos];
    pos = (pos + 1) % key.size();
  }
}

// Takes only mutex_, so sendFrame can call it while holding sendMutex_. A payload too long for its
// length form fails the test and gives empty bytes.
Bytes TestServer::Client::encodeFrame(int8_t command, std::span<const uint8_t> payload) {
  std::lock_guard lock(mutex_);
  try {
    return codec_.encode(command, payload);
  } catch (const std::length_error& e) {
    ADD_FAILURE() << e.what();
    return {};
  }
}

void TestServer::Client::sendFrame(int8_t command, std::span<const uint8_t> payload, const SendPlan& plan) {
  std::lock_guard send(sendMutex_);
  const Bytes frame = encodeFrame(command, payload);
  size_t size = frame.size();
  // Cut after encoding, so the codec has already processed the whole frame.
  if (plan.truncateAt) size = std::min(size, *plan.truncateAt);
  if (size == frame.size()) ++framesSent_;
  // A 10-byte frame with segment 4 goes out as 4, 4 and 2 bytes, with a gap before the second and
  // third.
  const size_t step = plan.segment == 0 ? size : plan.segment;
  for (size_t off = 0; off < size; off += step) {
    if (off > 0) std::this_thread::sleep_for(plan.gap);
    writeAll(fd_, frame.data() + off, std::min(step, size - off));
  }
}

void TestServer::Client::sendRaw(std::span<const uint8_t> bytes, const SendPlan& plan) {
  std::lock_guard send(sendMutex_);
  size_t size = bytes.size();
  if (plan.truncateAt) size = std::min(size, *plan.truncateAt);
  const size_t step = plan.segment == 0 ? std::max<size_t>(size, 1) : plan.segment;
  for (size_t off = 0; off < size; off += step) {
    if (off > 0) std::this_thread::sleep_for(plan.gap);
    writeAll(fd_, bytes.data() + off, std::min(step, size - off));
  }
}

// Only shuts the socket down: the reader then sees the end and sets peerClosed_, and the
// destructor closes the descriptor.
void TestServer::Client::close() { ::shutdown(fd_, SHUT_RDWR); }

// ---- the listener ----

TestServer::TestServer() { listen({0}); }

TestServer::TestServer(ListPort) { listen(listPortCandidates()); }

// A failure to listen is recorded as a test failure and not thrown, leaving port_ at 0 and no
// accepting thread.
void TestServer::listen(const std::vector<int>& candidates) {
  try {
    const Listener l = listenOnLoopback(candidates, false);
    listenFd_ = l.fd;
    port_ = l.port;
    acceptor_ = std::thread([this] { acceptLoop(); });
  } catch (const std::runtime_error& e) {
    ADD_FAILURE() << "test server: " << e.what();
  }
}

TestServer::~TestServer() {
  // Comes before the lock, since the accepting thread needs mutex_ to finish and joining it with
  // the lock held could hang.
  stopListening();
  std::lock_guard lock(mutex_);
  clients_.clear();
}

void TestServer::stopListening() {
  stop_ = true;
  // Joined before the descriptor is closed, because the loop still polls it. A second call finds
  // nothing left to do.
  if (acceptor_.joinable()) acceptor_.join();
  if (listenFd_ >= 0) {
    ::close(listenFd_);
    listenFd_ = -1;
  }
}

void TestServer::acceptLoop() {
  while (!stop_) {
    pollfd p{listenFd_, POLLIN, 0};
    // The 20 ms limit lets the loop notice stop_ when nobody connects.
    const int pr = ::poll(&p, 1, 20);
    if (pr <= 0) continue;
    const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    // Sends small segments at once, so those of a SendPlan are not held back to be merged.
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    std::lock_guard lock(mutex_);
    // The key is handed over here, so setAutoKey affects only connections accepted after it.
    clients_.push_back(std::make_unique<Client>(fd, autoKey_));
    changed_.notify_all();
  }
}

void TestServer::setAutoKey(std::optional<KeySpec> key) {
  std::lock_guard lock(mutex_);
  autoKey_ = std::move(key);
}

bool TestServer::waitForClients(size_t n, std::chrono::milliseconds timeout) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, timeout, [&] { return clients_.size() >= n; });
}

size_t TestServer::clientCount() const {
  std::lock_guard lock(mutex_);
  return clients_.size();
}

TestServer::Client& TestServer::client(size_t i) {
  // Waits before locking, as waitForClients takes mutex_ itself. The returned reference stays
  // valid until the server is destroyed, since connections are not removed earlier, even when
  // closed.
  if (!waitForClients(i + 1)) throw std::runtime_error("test server: connection " + std::to_string(i) + " never came");
  std::lock_guard lock(mutex_);
  return *clients_[i];
}

}  // namespace testsupport
