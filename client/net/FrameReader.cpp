/*
 * Turns a byte stream into whole Messages: the receiver asks space for room, writes into it,
 * commits, then calls next until it returns nothing. header and decodedAt only peek, decoding
 * without changing any state, so a half-received frame can be examined again and again. next alone
 * consumes, moving begin_ and keyPos_ together so that key and data stay in step.
 */
#include "client/net/FrameReader.h"

#include <algorithm>
#include <cstring>

namespace CLIENT_NS {

namespace {
constexpr uint8_t kLongLengthMask = 0x80;
}  // namespace

bool FrameReader::isLongFrame(int8_t command) {
  switch (command) {
    case -87:
    case -74:
    case -67:
    case -66:
    case -32:
    case 11:
    case 66:
      return true;
    default:
      return false;
  }
}

std::span<uint8_t> FrameReader::space(size_t n) {
  // Shifting or growing the buffer makes spans from earlier calls stale, so each write needs a
  // fresh one.
  if (buf_.size() - end_ < n) {
    if (begin_ > 0) {
      std::memmove(buf_.data(), buf_.data() + begin_, end_ - begin_);
      end_ -= begin_;
      begin_ = 0;
    }
    if (buf_.size() - end_ < n) buf_.resize(end_ + n);
  }
  return {buf_.data() + end_, buf_.size() - end_};
}

void FrameReader::commit(size_t n) { end_ = std::min(end_ + n, buf_.size()); }

void FrameReader::setKey(std::vector<int8_t> key) {
  // Only the first non-empty key is taken; a later one would restart keyPos_ in the middle of the
  // stream.
  if (key.empty() || !key_.empty()) return;
  key_ = std::move(key);
  keyPos_ = 0;
}

uint8_t FrameReader::decodedAt(size_t offset) const {
  const uint8_t b = buf_[begin_ + offset];
  if (key_.empty()) return b;
  return b ^ static_cast<uint8_t>(key_[(keyPos_ + offset) % key_.size()]);
}

FrameReader::Header FrameReader::header() const {
  Header h;
  h.command = static_cast<int8_t>(decodedAt(0));
  const size_t lengthBytes = isLongFrame(h.command) ? 3 : 2;
  h.headerBytes = 1 + lengthBytes;
  if (buffered() < h.headerBytes) return h;
  if (lengthBytes == 3) {
    // Bytes 0x85, 0x81, 0x80 unmask to 5, 1, 0 and give 5 + 256 = 261.
    h.length = static_cast<size_t>(decodedAt(1) ^ kLongLengthMask) |
               static_cast<size_t>(decodedAt(2) ^ kLongLengthMask) << 8 |
               static_cast<size_t>(decodedAt(3) ^ kLongLengthMask) << 16;
  } else {
    // Bytes 1 and 5 give 256 + 5 = 261.
    h.length = static_cast<size_t>(decodedAt(1)) << 8 | decodedAt(2);
  }
  return h;
}

bool FrameReader::hasFrame() const {
  if (buffered() == 0) return false;
  const Header h = header();
  return h.length && buffered() >= h.headerBytes + *h.length;
}

std::optional<Message> FrameReader::next() {
  if (!hasFrame()) return std::nullopt;
  const Header h = header();
  const size_t n = *h.length;
  std::vector<int8_t> payload(n);
  const uint8_t* in = buf_.data() + begin_ + h.headerBytes;
  if (key_.empty()) {
    if (n > 0) std::memcpy(payload.data(), in, n);  // an empty vector's data() may be null
  } else {
    // The header has used up key bytes too: keyPos_ 2, three header bytes and a 4-byte key start
    // the payload at 5 % 4 = 1.
    size_t k = (keyPos_ + h.headerBytes) % key_.size();
    for (size_t i = 0; i < n; ++i) {
      payload[i] = static_cast<int8_t>(in[i] ^ static_cast<uint8_t>(key_[k]));
      if (++k == key_.size()) k = 0;
    }
    keyPos_ = k;
  }
  begin_ += h.headerBytes + n;
  // With nothing left unread, resetting both gives space the whole buffer back without a memmove.
  if (begin_ == end_) begin_ = end_ = 0;
  return Message(h.command, std::move(payload));
}

std::string FrameReader::describeCutShort(const std::string& why) const {
  const Header h = header();
  const std::string command = std::to_string(h.command);
  if (!h.length) return "frame cut short in its length (command " + command + ", " + why + ")";
  return "frame cut short (command " + command + ", " + std::to_string(buffered() - h.headerBytes) + " of " +
         std::to_string(*h.length) + " bytes, " + why + ")";
}

}  // namespace CLIENT_NS
