/*
 * Splits the client's byte stream into frames and builds the server's frames, applying the XOR key
 * stream in both directions. decode buffers partial input between calls, while encode turns one
 * payload into one complete frame. keyMessage links the two: it installs the key they share and
 * resets their separate positions, so its result must go out before anything encoded after it.
 */
#include "tools/world/FrameCodec.h"

#include <stdexcept>

namespace scripted {

bool isLongLength(int8_t command) {
  for (int c : {-87, -74, -67, -66, -32, 11, 66}) {
    if (command == c) return true;
  }
  return false;
}

Bytes KeySpec::payload() const {
  PayloadWriter w;
  w.i8(static_cast<int>(rawKey.size())).raw(rawKey).utf(ip2).i32(port2).i8(isConnect2);
  return w.bytes();
}

Bytes KeySpec::stream() const {
  Bytes key = rawKey;
  // Each byte uses the one just computed: 0x11, 0x22, 0x33 becomes 0x11, 0x33, 0x00.
  for (size_t i = 1; i < key.size(); ++i) key[i] = static_cast<uint8_t>(key[i - 1] ^ rawKey[i]);
  return key;
}

std::vector<WireFrame> FrameCodec::decode(std::span<const uint8_t> bytes) {
  pending_.insert(pending_.end(), bytes.begin(), bytes.end());
  std::vector<WireFrame> out;
  size_t parsed = 0;
  for (;;) {
    // The key request is in the clear; later frames go through the key
    // stream once it is on.
    const bool keyed = keyOn_ && decoded_ > 0;
    auto at = [&](size_t offset) -> uint8_t {
      uint8_t b = pending_[parsed + offset];
      // Decrypts a copy and leaves pending_ as received, so an incomplete frame can be read again
      // from the same readPos_ on the next call.
      if (keyed) b ^= key_[(readPos_ + offset) % key_.size()];
      return b;
    };
    const size_t have = pending_.size() - parsed;
    if (have < 3) break;
    const size_t length = static_cast<size_t>(at(1)) << 8 | at(2);
    if (have < 3 + length) break;
    WireFrame f;
    f.command = static_cast<int8_t>(at(0));
    f.payload.reserve(length);
    for (size_t i = 0; i < length; ++i) f.payload.push_back(at(3 + i));
    // The position moves only once a whole frame is taken, and counts its three header bytes too.
    if (keyed) readPos_ = (readPos_ + 3 + length) % key_.size();
    parsed += 3 + length;
    ++decoded_;
    out.push_back(std::move(f));
  }
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(parsed));
  return out;
}

Bytes FrameCodec::keyMessage(const KeySpec& key) {
  const Bytes payload = key.payload();
  PayloadWriter frame;
  frame.i8(kKeyCommand).i16(static_cast<int>(payload.size())).raw(payload);
  key_ = key.stream();
  // An empty key leaves the stream off, which also keeps the modulo by key_.size() from dividing
  // by zero.
  keyOn_ = !key_.empty();
  readPos_ = 0;
  writePos_ = 0;
  return frame.bytes();
}

Bytes FrameCodec::encode(int8_t command, std::span<const uint8_t> payload) {
  Bytes frame = {static_cast<uint8_t>(command)};
  const size_t n = payload.size();
  if (isLongLength(command)) {
    if (n > 0xFFFFFF) throw std::length_error("payload too long for a 3-byte length");
    // For 300 bytes (0x00012C) the three length bytes are 0xAC, 0x81, 0x80.
    frame.push_back(static_cast<uint8_t>((n & 0xFF) ^ 0x80));
    frame.push_back(static_cast<uint8_t>(((n >> 8) & 0xFF) ^ 0x80));
    frame.push_back(static_cast<uint8_t>(((n >> 16) & 0xFF) ^ 0x80));
  } else {
    if (n > 0xFFFF) throw std::length_error("payload too long for a 2-byte length");
    frame.push_back(static_cast<uint8_t>((n >> 8) & 0xFF));
    frame.push_back(static_cast<uint8_t>(n & 0xFF));
  }
  frame.insert(frame.end(), payload.begin(), payload.end());
  // Command and length are keyed as well as the payload, and writePos_ carries over to the next
  // frame. A length_error above is thrown before the position moves.
  if (keyOn_) {
    for (auto& b : frame) {
      b ^= key_[writePos_];
      writePos_ = (writePos_ + 1) % key_.size();
    }
  }
  return frame;
}

}  // namespace scripted
