#pragma once
// A blocking TCP client connection with bounded connects and receives, for
// links to helper processes on the same machine. One thread receives while
// others send; sends are whole (the caller serialises them when several
// threads send). shutdown() may be called from any thread and wakes a
// receive under way.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

class TcpClient {
 public:
  // Connects to address (a numeric IPv4 or IPv6 address) and port within
  // timeout; throws GameError when it cannot.
  TcpClient(const std::string& address, int port, std::chrono::milliseconds timeout);
  ~TcpClient();
  TcpClient(const TcpClient&) = delete;
  TcpClient& operator=(const TcpClient&) = delete;

  // Writes every byte; throws GameError when the connection is broken or
  // was shut down.
  void sendAll(std::span<const uint8_t> bytes);
  // One receive of at most max bytes. Empty when the peer closed its end (or
  // the connection was shut down); nullopt when nothing came within timeout
  // (none: wait for ever). Throws GameError on a socket error.
  std::optional<std::vector<uint8_t>> receive(size_t max, std::optional<std::chrono::milliseconds> timeout);
  // Shuts the connection down both ways; later calls do nothing.
  void shutdown();

  // The peer's numeric address, and whether it is a loopback address
  // (127.0.0.0/8, ::1 or ::ffff:127.0.0.0/104).
  const std::string& peerAddress() const { return peer_; }
  bool peerIsLoopback() const { return peerLoopback_; }

 private:
  int fd_ = -1;
  std::atomic<bool> shut_{false};
  int wake_[2] = {-1, -1};  // a pipe that wakes a receive on shutdown
  std::string peer_;
  bool peerLoopback_ = false;
};

// The first loopback address that the machine's own host name resolves to,
// else "127.0.0.1".
std::string loopbackAddressOfHostName();

}  // namespace platform
