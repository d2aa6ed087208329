#pragma once
// The game protocol's framing and key stream, as the scripted world speaks
// them, written from the protocol description independently of the client:
//  - client frame: command byte, 2-byte big-endian length, payload;
//  - server frame: command byte, 2-byte big-endian length, payload; for the
//    commands -87, -74, -67, -66, -32, 11 and 66 a 3-byte length instead,
//    least significant byte first, each byte XOR 0x80;
//  - the client's first frame is the key request (-27, empty), in the clear;
//    the server's key message (-27) goes out in the clear, and from then on
//    every byte in both directions is XORed with the key stream, each
//    direction with its own position.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "tools/world/Payload.h"

namespace scripted {

constexpr int8_t kKeyCommand = -27;

// Whether the server sends this command with the 3-byte length.
bool isLongLength(int8_t command);

// The key message's contents.
struct KeySpec {
  Bytes rawKey = {0x11, 0x22, 0x33};  // k0..k(n-1) as sent; the key is their running XOR
  std::string ip2 = "";
  int32_t port2 = 0;
  int8_t isConnect2 = 0;

  Bytes payload() const;
  Bytes stream() const;  // key[0] = k0, key[i] = key[i-1] ^ k(i)
};

// One connection's codec, seen from the server. Not thread-safe: its owner
// serialises the calls.
class FrameCodec {
 public:
  // Takes received bytes; the frames they complete, in order.
  std::vector<WireFrame> decode(std::span<const uint8_t> bytes);
  // The key message, in the clear; the key stream is on from then on, both
  // positions at 0.
  Bytes keyMessage(const KeySpec& key);
  // One server frame with the length form its command takes, through the key
  // stream once it is on. Throws std::length_error when the payload does not
  // fit that length.
  Bytes encode(int8_t command, std::span<const uint8_t> payload);

 private:
  Bytes pending_;
  size_t decoded_ = 0;
  Bytes key_;
  bool keyOn_ = false;
  size_t readPos_ = 0;   // client -> server
  size_t writePos_ = 0;  // server -> client
};

}  // namespace scripted
