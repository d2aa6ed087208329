/*
 * Writes values as big-endian bytes into a growing buffer and reads them back through a cursor
 * over the reader's own copy. Writer calls return the writer, so they chain in wire order. Every
 * read passes through need before touching a byte, and one short read leaves the reader at its end
 * for good. The short-read reporter is shared by all readers.
 */
#include "tools/world/Payload.h"

#include <utility>

namespace scripted {

namespace {
std::function<void(const std::string&)>& shortReadReporter() {
  static std::function<void(const std::string&)> reporter;
  return reporter;
}
}  // namespace

PayloadWriter& PayloadWriter::i8(int v) {
  // Only the low 8 bits are kept, so -1 and 255 both go out as FF.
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
  // The length counts bytes, not characters, so "Đ" is prefixed with 00 02. Two bytes can express
  // at most 65535.
  i16(static_cast<int>(text.size()));
  bytes_.insert(bytes_.end(), text.begin(), text.end());
  return *this;
}

PayloadWriter& PayloadWriter::array(std::span<const uint8_t> bytes) {
  i32(static_cast<int32_t>(bytes.size()));
  return raw(bytes);
}

PayloadWriter& PayloadWriter::raw(std::span<const uint8_t> bytes) {
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
  return *this;
}

void PayloadReader::setShortReadReporter(std::function<void(const std::string&)> reporter) {
  shortReadReporter() = std::move(reporter);
}

bool PayloadReader::need(size_t n) {
  if (left() >= n) return true;
  // ok_ is still true only at the first short read, so later ones are not reported again.
  if (ok_ && shortReadReporter()) {
    shortReadReporter()("client payload too short: need " + std::to_string(n) + " bytes at " + std::to_string(pos_) +
                        ", " + std::to_string(left()) + " left");
  }
  ok_ = false;
  // Skipping to the end keeps smaller reads from picking up the tail: when i32 fails with 3 bytes
  // left, a following i8 gives 0, not one of those bytes.
  pos_ = bytes_.size();
  return false;
}

int PayloadReader::i8() { return need(1) ? static_cast<int8_t>(bytes_[pos_++]) : 0; }

int PayloadReader::u8() { return need(1) ? bytes_[pos_++] : 0; }

// The same two bytes FF FE are 65534 from u16 and -2 here.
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
  // If the length itself is cut off, n is 0, need(0) succeeds and the result is empty.
  const size_t n = static_cast<size_t>(u16());
  if (!need(n)) return {};
  std::string s(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_), bytes_.begin() + static_cast<std::ptrdiff_t>(pos_ + n));
  pos_ += n;
  return s;
}

}  // namespace scripted
