#include "tests/support/TestServer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <random>
#include <stdexcept>

namespace testsupport {

namespace {

bool isLongLength(int8_t command) {
  for (int c : {-87, -74, -67, -66, -32, 11, 66}) {
    if (command == c) return true;
  }
  return false;
}

constexpr int8_t kKeyCommand = -27;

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

// ---- payloads ----

PayloadWriter& PayloadWriter::i8(int v) {
  bytes_.push_back(static_cast<uint8_t>(v));
  return *this;
}

PayloadWriter& PayloadWriter::i16(int v) {
  bytes_.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
  bytes_.push_back(static_cast<uint8_t>(v & 0xFF));
  return *this;
}

PayloadWriter& PayloadWriter::i32(int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  for (int shift = 24; shift >= 0; shift -= 8) bytes_.push_back(static_cast<uint8_t>(u >> shift));
  return *this;
}

PayloadWriter& PayloadWriter::i64(int64_t v) {
  const auto u = static_cast<uint64_t>(v);
  for (int shift = 56; shift >= 0; shift -= 8) bytes_.push_back(static_cast<uint8_t>(u >> shift));
  return *this;
}

PayloadWriter& PayloadWriter::utf(std::string_view text) {
  i16(static_cast<int>(text.size()));
  bytes_.insert(bytes_.end(), text.begin(), text.end());
  return *this;
}

PayloadWriter& PayloadWriter::raw(std::span<const uint8_t> bytes) {
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
  return *this;
}

bool PayloadReader::need(size_t n) {
  if (left() >= n) return true;
  ADD_FAILURE() << "client payload too short: need " << n << " bytes at " << pos_ << ", " << left() << " left";
  pos_ = bytes_.size();
  return false;
}

int PayloadReader::i8() { return need(1) ? static_cast<int8_t>(bytes_[pos_++]) : 0; }

int PayloadReader::u8() { return need(1) ? bytes_[pos_++] : 0; }

int PayloadReader::i16() { return static_cast<int16_t>(u16()); }

int PayloadReader::u16() {
  if (!need(2)) return 0;
  const int v = bytes_[pos_] << 8 | bytes_[pos_ + 1];
  pos_ += 2;
  return v;
}

int32_t PayloadReader::i32() {
  if (!need(4)) return 0;
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v = v << 8 | bytes_[pos_++];
  return static_cast<int32_t>(v);
}

int64_t PayloadReader::i64() {
  if (!need(8)) return 0;
  uint64_t v = 0;
  for (int i = 0; i < 8; ++i) v = v << 8 | bytes_[pos_++];
  return static_cast<int64_t>(v);
}

std::string PayloadReader::utf() {
  const size_t n = static_cast<size_t>(u16());
  if (!need(n)) return {};
  std::string s(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_), bytes_.begin() + static_cast<std::ptrdiff_t>(pos_ + n));
  pos_ += n;
  return s;
}

Bytes KeySpec::payload() const {
  PayloadWriter w;
  w.i8(static_cast<int>(rawKey.size())).raw(rawKey).utf(ip2).i32(port2).i8(isConnect2);
  return w.bytes();
}

Bytes KeySpec::stream() const {
  Bytes key = rawKey;
  for (size_t i = 1; i < key.size(); ++i) key[i] = static_cast<uint8_t>(key[i - 1] ^ rawKey[i]);
  return key;
}

// ---- one connection ----

TestServer::Client::Client(int fd, std::optional<KeySpec> autoKey) : fd_(fd), autoKey_(std::move(autoKey)) {
  reader_ = std::thread([this] { readLoop(); });
}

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
      parse();
      sendAutoKey = autoKey_ && before == 0 && !frames_.empty() && frames_[0].command == kKeyCommand;
      changed_.notify_all();
    }
    if (sendAutoKey) sendKey(*autoKey_);
  }
}

void TestServer::Client::parse() {
  for (;;) {
    // The key request is in the clear; later frames go through the key stream
    // once it is on.
    const bool keyed = keyOn_ && !frames_.empty();
    auto at = [&](size_t offset) -> uint8_t {
      uint8_t b = received_[parsed_ + offset];
      if (keyed) b ^= key_[(readPos_ + offset) % key_.size()];
      return b;
    };
    const size_t have = received_.size() - parsed_;
    if (have < 3) return;
    const size_t length = static_cast<size_t>(at(1)) << 8 | at(2);
    if (have < 3 + length) return;
    WireFrame f;
    f.command = static_cast<int8_t>(at(0));
    f.payload.reserve(length);
    for (size_t i = 0; i < length; ++i) f.payload.push_back(at(3 + i));
    if (keyed) readPos_ = (readPos_ + 3 + length) % key_.size();
    parsed_ += 3 + length;
    frames_.push_back(std::move(f));
  }
}

template <class Pred>
bool TestServer::Client::waitUntil(std::chrono::milliseconds timeout, Pred pred) const {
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

std::optional<WireFrame> TestServer::Client::waitForFrame(int8_t command, std::chrono::milliseconds timeout) const {
  std::optional<WireFrame> found;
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

void TestServer::Client::sendKey(const KeySpec& key) {
  std::lock_guard send(sendMutex_);
  const Bytes payload = key.payload();
  Bytes frame = {static_cast<uint8_t>(kKeyCommand), static_cast<uint8_t>(payload.size() >> 8),
                 static_cast<uint8_t>(payload.size() & 0xFF)};
  frame.insert(frame.end(), payload.begin(), payload.end());
  {
    std::lock_guard lock(mutex_);
    key_ = key.stream();
    keyOn_ = !key_.empty();
    readPos_ = 0;
    writePos_ = 0;
  }
  writeAll(fd_, frame.data(), frame.size());
}

Bytes serverFrame(int8_t command, std::span<const uint8_t> payload) {
  Bytes frame = {static_cast<uint8_t>(command)};
  const size_t n = payload.size();
  if (isLongLength(command)) {
    if (n > 0xFFFFFF) ADD_FAILURE() << "payload too long for a 3-byte length";
    frame.push_back(static_cast<uint8_t>((n & 0xFF) ^ 0x80));
    frame.push_back(static_cast<uint8_t>(((n >> 8) & 0xFF) ^ 0x80));
    frame.push_back(static_cast<uint8_t>(((n >> 16) & 0xFF) ^ 0x80));
  } else {
    if (n > 0xFFFF) ADD_FAILURE() << "payload too long for a 2-byte length";
    frame.push_back(static_cast<uint8_t>((n >> 8) & 0xFF));
    frame.push_back(static_cast<uint8_t>(n & 0xFF));
  }
  frame.insert(frame.end(), payload.begin(), payload.end());
  return frame;
}

void applyKey(std::span<uint8_t> bytes, const Bytes& key, size_t& pos) {
  for (auto& b : bytes) {
    b ^= key[pos];
    pos = (pos + 1) % key.size();
  }
}

Bytes TestServer::Client::encodeFrame(int8_t command, std::span<const uint8_t> payload) {
  Bytes frame = serverFrame(command, payload);
  std::lock_guard lock(mutex_);
  if (keyOn_) applyKey(frame, key_, writePos_);
  return frame;
}

void TestServer::Client::sendFrame(int8_t command, std::span<const uint8_t> payload, const SendPlan& plan) {
  std::lock_guard send(sendMutex_);
  const Bytes frame = encodeFrame(command, payload);
  size_t size = frame.size();
  if (plan.truncateAt) size = std::min(size, *plan.truncateAt);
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

void TestServer::Client::close() { ::shutdown(fd_, SHUT_RDWR); }

// ---- the listener ----

TestServer::TestServer() { listen({0}); }

TestServer::TestServer(ListPort) {
  // A free port the server list's signed 16-bit port field can hold.
  std::vector<int> ports;
  for (int p = 20000; p <= 32767; ++p) ports.push_back(p);
  std::shuffle(ports.begin(), ports.end(), std::mt19937(std::random_device{}()));
  ports.resize(200);
  listen(ports);
}

void TestServer::listen(const std::vector<int>& candidates) {
  for (int candidate : candidates) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
      ADD_FAILURE() << "test server: no socket";
      return;
    }
    const int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(candidate));
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 16) != 0) {
      ::close(fd);
      continue;
    }
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    listenFd_ = fd;
    port_ = ntohs(addr.sin_port);
    acceptor_ = std::thread([this] { acceptLoop(); });
    return;
  }
  ADD_FAILURE() << "test server: cannot listen on 127.0.0.1";
}

TestServer::~TestServer() {
  stopListening();
  std::lock_guard lock(mutex_);
  clients_.clear();
}

void TestServer::stopListening() {
  stop_ = true;
  if (acceptor_.joinable()) acceptor_.join();
  if (listenFd_ >= 0) {
    ::close(listenFd_);
    listenFd_ = -1;
  }
}

void TestServer::acceptLoop() {
  while (!stop_) {
    pollfd p{listenFd_, POLLIN, 0};
    const int pr = ::poll(&p, 1, 20);
    if (pr <= 0) continue;
    const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    std::lock_guard lock(mutex_);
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
  if (!waitForClients(i + 1)) throw std::runtime_error("test server: connection " + std::to_string(i) + " never came");
  std::lock_guard lock(mutex_);
  return *clients_[i];
}

}  // namespace testsupport
