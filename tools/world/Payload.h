#pragma once
// Payloads of the game protocol as the scripted world writes and reads them:
// big-endian numbers, texts as a 2-byte length and UTF-8. Written from the
// protocol description, independently of the client's streams, so that a
// mistake made on both sides cannot pass.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace scripted {

using Bytes = std::vector<uint8_t>;

// A frame as decoded from the wire.
struct WireFrame {
  int8_t command = 0;
  Bytes payload;
};

// Builds a payload.
class PayloadWriter {
 public:
  PayloadWriter& i8(int v);
  PayloadWriter& boolean(bool v) { return i8(v ? 1 : 0); }
  PayloadWriter& i16(int v);
  PayloadWriter& i32(int32_t v);
  PayloadWriter& i64(int64_t v);
  PayloadWriter& utf(std::string_view text);
  // A 4-byte length, then the bytes.
  PayloadWriter& array(std::span<const uint8_t> bytes);
  PayloadWriter& raw(std::span<const uint8_t> bytes);
  const Bytes& bytes() const { return bytes_; }

 private:
  Bytes bytes_;
};

// Reads a client payload. A read past the end gives 0 (or ""), marks the
// reader and tells the short-read reporter, when one is set (the tests set
// one that fails the current test).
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
  // False once a read went past the end.
  bool ok() const { return ok_; }

  static void setShortReadReporter(std::function<void(const std::string&)> reporter);

 private:
  bool need(size_t n);
  Bytes bytes_;
  size_t pos_ = 0;
  bool ok_ = true;
};

}  // namespace scripted
