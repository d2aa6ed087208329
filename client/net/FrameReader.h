#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "client/core/Tab.h"
#include "client/net/Message.h"

namespace CLIENT_NS {

// The server's frames out of the bytes received so far: command byte, a
// 2-byte big-endian length (3 bytes, least significant first, each XOR 0x80,
// for the bulk commands), payload; every byte through the running-XOR key
// stream once the key is set. Bytes are decoded when their frame is taken,
// so a key that arrives in a frame applies to the bytes after it even when
// they came in the same read. One thread at a time.
class FrameReader {
 public:
  // The server frames whose length has three bytes.
  static bool isLongFrame(int8_t command);

  // Room for at least n more bytes after the buffered ones (the buffer
  // moves its unread bytes to the front, and grows only when they fill it);
  // write into it, then commit what was written.
  std::span<uint8_t> space(size_t n);
  void commit(size_t n);

  // The next whole frame, taken out of the buffer; nothing while the
  // buffered bytes hold no whole frame.
  std::optional<Message> next();
  // A whole frame is buffered.
  bool hasFrame() const;
  // Bytes received and not yet taken.
  size_t buffered() const { return end_ - begin_; }
  // What the buffered part of a frame lacks, for a stream that ended there
  // ("frame cut short (command 40, 4 of 10 bytes, " + why + ")").
  std::string describeCutShort(const std::string& why) const;

  // The key (already the running XOR); every byte not yet taken goes through it.
  void setKey(std::vector<int8_t> key);

 private:
  struct Header {
    int8_t command = 0;
    size_t headerBytes = 0;           // command and length
    std::optional<size_t> length;     // nothing while the length is cut short
  };
  uint8_t decodedAt(size_t offset) const;  // the byte at begin_ + offset, decoded
  Header header() const;                   // of the frame at begin_; buffered() > 0

  std::vector<uint8_t> buf_;
  size_t begin_ = 0, end_ = 0;  // unread bytes
  std::vector<int8_t> key_;
  size_t keyPos_ = 0;  // key position of the byte at begin_
};

}  // namespace CLIENT_NS
