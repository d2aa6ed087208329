#pragma once
// A scripted game server for tests: listens on 127.0.0.1 (a free port),
// records what each client sends and sends what the test scripts. Its framing
// and key stream are the scripted world's (tools/world/FrameCodec.h), written
// from the protocol description independently of the client's code, so a
// mistake made on both sides cannot pass.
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

#include "tools/world/FrameCodec.h"
#include "tools/world/FrameSink.h"
#include "tools/world/Loopback.h"
#include "tools/world/Payload.h"

namespace testsupport {

// The scripted world's payloads, frames and key under the tests' names.
using namespace scripted;
using namespace std::chrono_literals;

// How many of frames carry this command.
size_t count(std::span<const WireFrame> frames, int8_t command);

// The flush marker: a command the client's protocol uses in neither
// direction, so the client leaves it unhandled and the scripted servers
// ignore it.
constexpr int8_t kMarker = 98;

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
  class Client final : public FrameSink {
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
    // How many frames with this command were received; waits until at
    // least n have.
    size_t count(int8_t command) const;
    bool waitForCount(int8_t command, size_t n, std::chrono::milliseconds timeout = 5s) const;
    // The first frame with this command (already received or arriving in time).
    std::optional<WireFrame> waitForFrame(int8_t command, std::chrono::milliseconds timeout = 5s) const;
    // True when the client closed its side.
    bool waitForPeerClose(std::chrono::milliseconds timeout = 5s) const;
    // How many frames have been decoded so far.
    size_t frameCount() const;
    // Whole frames sent (by sendKey, sendFrame or as the automatic key),
    // each counted before its first byte goes out; raw bytes are not.
    size_t framesSent() const { return framesSent_.load(); }
    // The port of the client's end of the connection.
    int peerPort() const { return peerPort_; }

    // Sends the key message in the clear and turns on the key stream (both
    // positions at 0). For a second key on a keyed connection use sendFrame.
    void sendKey(const KeySpec& key);
    // Sends one frame with the length form its command takes, through the
    // key stream once it is on.
    void sendFrame(int8_t command, std::span<const uint8_t> payload, const SendPlan& plan = {});
    // The world's frames go out as sendFrame sends them.
    void send(int8_t command, std::span<const uint8_t> payload) override { sendFrame(command, payload); }
    // Encodes a frame (advancing the key stream) without sending it.
    Bytes encodeFrame(int8_t command, std::span<const uint8_t> payload);
    // Bytes exactly as given.
    void sendRaw(std::span<const uint8_t> bytes, const SendPlan& plan = {});
    // Closes the connection.
    void close();

   private:
    friend class TestServer;
    void readLoop();
    void writeKey(const KeySpec& key);
    template <class Pred>
    bool waitUntil(std::chrono::milliseconds timeout, Pred pred) const;

    int fd_;
    int peerPort_ = 0;
    std::atomic<size_t> framesSent_{0};
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    Bytes received_;
    std::vector<WireFrame> frames_;
    bool peerClosed_ = false;
    FrameCodec codec_;  // with mutex_ held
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
