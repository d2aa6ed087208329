#pragma once
// A scripted game server for tests: listens on 127.0.0.1 (a free port),
// records what each client sends and sends what the test scripts. Its framing
// and key stream are written from the protocol description, independently of
// the client's code, so a mistake made on both sides cannot pass.
//
// Protocol, as this server speaks it:
//  - client frame: command byte, 2-byte big-endian length, payload;
//  - server frame: command byte, 2-byte big-endian length, payload; for the
//    commands -87, -74, -67, -66, -32, 11 and 66 a 3-byte length instead,
//    least significant byte first, each byte XOR 0x80;
//  - the client's first frame is the key request (-27, empty), in the clear;
//    the server's key message (-27) goes out in the clear, and from then on
//    every byte in both directions is XORed with the key stream, each
//    direction with its own position.
#include <chrono>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace testsupport {

using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;

// A frame as decoded from the wire.
struct WireFrame {
  int8_t command = 0;
  Bytes payload;
};

// Builds a payload: big-endian numbers, texts as 2-byte length + UTF-8.
class PayloadWriter {
 public:
  PayloadWriter& i8(int v);
  PayloadWriter& boolean(bool v) { return i8(v ? 1 : 0); }
  PayloadWriter& i16(int v);
  PayloadWriter& i32(int32_t v);
  PayloadWriter& i64(int64_t v);
  PayloadWriter& utf(std::string_view text);
  PayloadWriter& raw(std::span<const uint8_t> bytes);
  const Bytes& bytes() const { return bytes_; }

 private:
  Bytes bytes_;
};

// Reads a client payload; fails the current test (and returns 0 / "") when
// the payload is too short.
class PayloadReader {
 public:
  explicit PayloadReader(const Bytes& bytes) : bytes_(bytes) {}
  int i8();
  int u8();
  bool boolean() { return i8() != 0; }
  int i16();
  int u16();
  int32_t i32();
  int64_t i64();
  std::string utf();
  size_t left() const { return bytes_.size() - pos_; }

 private:
  bool need(size_t n);
  Bytes bytes_;
  size_t pos_ = 0;
};

// The key message's contents.
struct KeySpec {
  Bytes rawKey = {0x11, 0x22, 0x33};  // k0..k(n-1) as sent; the key is their running XOR
  std::string ip2 = "";
  int32_t port2 = 0;
  int8_t isConnect2 = 0;

  Bytes payload() const;
  Bytes stream() const;  // key[0] = k0, key[i] = key[i-1] ^ k(i)
};

// A server frame in the clear: command, the length its command takes, payload.
Bytes serverFrame(int8_t command, std::span<const uint8_t> payload);
// Runs bytes through a key stream (KeySpec::stream) from position pos,
// which moves on past them.
void applyKey(std::span<uint8_t> bytes, const Bytes& key, size_t& pos);

// How a scripted frame goes onto the wire.
struct SendPlan {
  size_t segment = 0;  // bytes per write; 0 writes the whole frame at once
  std::chrono::milliseconds gap = 2ms;  // pause between segments
  std::optional<size_t> truncateAt = std::nullopt;  // write only the first bytes of the encoded frame
};

class TestServer {
 public:
  // One accepted connection.
  class Client {
   public:
    Client(int fd, std::optional<KeySpec> autoKey);
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // Every byte received, as it came off the wire.
    Bytes received() const;
    bool waitForBytes(size_t n, std::chrono::milliseconds timeout = 5s) const;
    // Decoded frames, the key request first.
    std::vector<WireFrame> frames() const;
    bool waitForFrames(size_t n, std::chrono::milliseconds timeout = 5s) const;
    // The first frame with this command (already received or arriving in time).
    std::optional<WireFrame> waitForFrame(int8_t command, std::chrono::milliseconds timeout = 5s) const;
    // True when the client closed its side.
    bool waitForPeerClose(std::chrono::milliseconds timeout = 5s) const;

    // Sends the key message in the clear and turns on the key stream (both
    // positions at 0). For a second key on a keyed connection use sendFrame.
    void sendKey(const KeySpec& key);
    // Sends one frame with the length form its command takes, through the
    // key stream once it is on.
    void sendFrame(int8_t command, std::span<const uint8_t> payload, const SendPlan& plan = {});
    // Encodes a frame (advancing the key stream) without sending it.
    Bytes encodeFrame(int8_t command, std::span<const uint8_t> payload);
    // Bytes exactly as given.
    void sendRaw(std::span<const uint8_t> bytes, const SendPlan& plan = {});
    // Closes the connection.
    void close();

   private:
    friend class TestServer;
    void readLoop();
    void parse();  // with mutex_ held
    template <class Pred>
    bool waitUntil(std::chrono::milliseconds timeout, Pred pred) const;

    int fd_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    Bytes received_;
    size_t parsed_ = 0;
    std::vector<WireFrame> frames_;
    bool peerClosed_ = false;
    // Key stream.
    Bytes key_;
    bool keyOn_ = false;
    size_t readPos_ = 0;  // client -> server
    size_t writePos_ = 0;  // server -> client
    std::optional<KeySpec> autoKey_;
    std::mutex sendMutex_;
    std::thread reader_;
  };

  // Asks for a port the client's server list can name (at most 32767).
  struct ListPort {};

  TestServer();
  explicit TestServer(ListPort);
  ~TestServer();
  TestServer(const TestServer&) = delete;
  TestServer& operator=(const TestServer&) = delete;

  int port() const { return port_; }
  // When set, every new connection gets this key as soon as its key request
  // has arrived.
  void setAutoKey(std::optional<KeySpec> key);
  bool waitForClients(size_t n, std::chrono::milliseconds timeout = 5s) const;
  size_t clientCount() const;
  // The i-th accepted connection; waits for it up to 5 s and throws (failing
  // the test) when it does not come.
  Client& client(size_t i = 0);
  // Stops accepting; the port is closed.
  void stopListening();

 private:
  void listen(const std::vector<int>& candidates);
  void acceptLoop();

  int listenFd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::deque<std::unique_ptr<Client>> clients_;
  std::optional<KeySpec> autoKey_;
  std::thread acceptor_;
};

// Waits for cond (polled every 2 ms) up to timeout.
template <class Cond>
bool eventually(Cond cond, std::chrono::milliseconds timeout = 5s) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!cond()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(2ms);
  }
  return true;
}

}  // namespace testsupport
