#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "client/core/Tab.h"
#include "client/net/FrameReader.h"
#include "client/net/Message.h"

namespace CLIENT_NS {

// One TCP connection of a session: connect with a time-out, frames in both
// directions and the running-XOR key stream with independent read and write
// positions. Reading is done by one thread, writing by one thread at a time.
class SessionLink {
 public:
  SessionLink() = default;
  ~SessionLink();
  SessionLink(const SessionLink&) = delete;
  SessionLink& operator=(const SessionLink&) = delete;

  // Connects to host:port; GameError with the reason when it fails, times
  // out or the link is shut down meanwhile.
  void open(const std::string& host, int port, std::chrono::milliseconds timeout);
  // Takes a connected stream socket made elsewhere (one end of a local socket
  // pair, for reading frames without a network) in place of open.
  void adopt(int fd);
  // Ends the connection: blocked reads and writes return and open gives up.
  void shutdown();
  bool isShutDown() const { return shut_.load(); }

  // Writes command, 2-byte big-endian length and payload as one write,
  // through the key stream once keyed. GameError when the write fails.
  void writeFrame(int8_t command, std::span<const int8_t> payload);
  // Reads one frame, waiting for its bytes. Nothing at the end of the
  // stream, on a read error or for a frame cut short by the end of the
  // stream; why then says which.
  std::optional<Message> readFrame(std::string& why);
  // A whole frame has arrived and waits to be read: in the link's buffer,
  // or in the socket's (taken in without waiting).
  bool hasFrameWaiting();

  // The key (already the running XOR); every later byte in both directions
  // goes through it.
  void setKey(std::vector<int8_t> key);
  bool isKeyed() const { return keyed_.load(std::memory_order_acquire); }

  int64_t timeConnected = 0;  // steady milliseconds of the TCP connect

  // The local port of the connection opened (0 before, and for an adopted
  // socket), for a peer in the same process to find its end by.
  int localPort() const { return localPort_.load(); }
  // Frames written whole, the key request included.
  uint64_t framesWritten() const { return framesWritten_.load(); }
  // Frames read and handed on (the receive thread counts each once it has
  // queued or applied it).
  uint64_t framesHandled() const { return framesHandled_.load(); }
  void countHandled() { ++framesHandled_; }

 private:
  // Waits for more bytes; false at the end of the stream or on an error.
  bool fill(std::string& why);

  std::mutex fdMutex_;
  int fd_ = -1;
  std::atomic<bool> shut_{false};
  std::atomic<bool> keyed_{false};
  std::atomic<int> localPort_{0};
  std::atomic<uint64_t> framesWritten_{0};
  std::atomic<uint64_t> framesHandled_{0};
  std::vector<int8_t> key_;
  size_t curW_ = 0;  // writing thread only
  FrameReader in_;   // receive thread only
  // Why the stream ended, when a look without waiting found its end.
  std::optional<std::string> ended_;
};

}  // namespace CLIENT_NS
