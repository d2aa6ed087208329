/*
 * Decodes a byte array held in memory through a cursor, posRead, that moves forward as values are
 * taken. Multi-byte reads check the remaining length with require first and then assemble the
 * value in takeBigEndian, which does no checking itself. Closing drops the bytes, after which
 * available is 0 and typed reads throw.
 */
#include "client/net/myReader.h"

#include <algorithm>

#include "platform/GameError.h"
#include "client/net/Utf8.h"
#include "platform/Resources.h"

namespace CLIENT_NS {

myReader::myReader(std::vector<int8_t> data) : buffer(std::move(data)) {}

myReader::myReader(const std::string& path) {
  auto bytes = platform::Resources::readBytes(path);
  if (!bytes) throw GameError("resource not found: " + path);
  buffer.assign(bytes->begin(), bytes->end());
}

int myReader::available() const { return closed_ ? 0 : static_cast<int>(buffer.size()) - posRead; }

void myReader::checkCount(int n, int minEntryBytes, const char* what) const {
  if (n < 0) throw GameError(std::string("negative count: ") + what);
  // The product is taken in 64 bits so a huge count cannot wrap. With 10 bytes left, 3 entries of
  // 4 bytes need 12 and are refused. Calling this before sizing a container keeps a bad count from
  // causing a huge allocation.
  if (static_cast<int64_t>(n) * std::max(minEntryBytes, 0) > available()) {
    throw GameError(std::string("count beyond the payload: ") + what);
  }
}

std::vector<int8_t> myReader::readByteArray(const char* what) {
  const int32_t length = readInt();
  // Checked before the vector is allocated. On failure the 4 length bytes stay consumed.
  if (length < 0 || length > available()) throw GameError(std::string("byte array length out of range: ") + what);
  std::vector<int8_t> data(static_cast<size_t>(length));
  std::copy_n(buffer.begin() + posRead, length, data.begin());
  posRead += length;
  return data;
}

void myReader::require(int n, const char* what) const {
  if (closed_) throw GameError(std::string("read on a closed reader: ") + what);
  if (n < 0 || posRead < 0 || n > available()) throw GameError(std::string("read past the end: ") + what);
}

uint64_t myReader::takeBigEndian(int n) {
  uint64_t value = 0;
  // The unsigned cast stops sign extension from overwriting the higher bytes: 0x01 0xFF gives 511.
  for (int i = 0; i < n; ++i) value = (value << 8) | static_cast<uint8_t>(buffer[posRead++]);
  return value;
}

int8_t myReader::readSByte() {
  if (closed_ || posRead < 0 || posRead >= static_cast<int>(buffer.size())) {
    // A failed read moves the cursor to the end, so later reads fail too, unless reset moves it
    // back.
    posRead = static_cast<int>(buffer.size());
    throw GameError(" loi doc sbyte eof ");
  }
  return buffer[posRead++];
}

int myReader::readUnsignedByte() { return static_cast<uint8_t>(readSByte()); }

int16_t myReader::readShort() {
  require(2, "short");
  return static_cast<int16_t>(takeBigEndian(2));
}

int myReader::readUnsignedShort() {
  require(2, "unsigned short");
  return static_cast<int>(takeBigEndian(2));
}

int32_t myReader::readInt() {
  require(4, "int");
  return static_cast<int32_t>(takeBigEndian(4));
}

int64_t myReader::readLong() {
  require(8, "long");
  return static_cast<int64_t>(takeBigEndian(8));
}

// The byte is signed, so 0x80 to 0xFF count as false, like 0.
bool myReader::readBool() { return readSByte() > 0; }

std::string myReader::readUTF() {
  require(2, "text length");
  const int16_t length = static_cast<int16_t>(takeBigEndian(2));
  // The length is signed, so 32767 bytes is the longest text accepted. Both failures step back
  // over the length, leaving the cursor where the call found it.
  if (length < 0) {
    posRead -= 2;
    throw GameError("bad text length");
  }
  if (length > available()) {
    posRead -= 2;
    throw GameError("read past the end: text");
  }
  const auto* start = reinterpret_cast<const uint8_t*>(buffer.data() + posRead);
  posRead += length;
  return Utf8::sanitize({start, static_cast<size_t>(length)});
}

int myReader::read() {
  if (closed_ || posRead < 0 || posRead >= static_cast<int>(buffer.size())) return -1;
  return buffer[posRead++];
}

int myReader::read(std::vector<int8_t>& data) { return read(data, 0, static_cast<int>(data.size())); }

int myReader::read(std::vector<int8_t>& data, int off, int len) {
  // The sum is formed in size_t, since two large ints could overflow.
  if (off < 0 || len < 0 || static_cast<size_t>(off) + static_cast<size_t>(len) > data.size()) {
    throw GameError("bad range for read");
  }
  require(len, "bytes");
  std::copy_n(buffer.begin() + posRead, len, data.begin() + off);
  posRead += len;
  return len;
}

void myReader::readFully(std::vector<int8_t>& data) {
  // This test keeps a short buffer from throwing: data stays untouched and the cursor does not
  // move.
  if (data.size() > static_cast<size_t>(std::max(available(), 0))) return;
  read(data);
}

// The limit is ignored; a mark stays valid however far reading goes. Without a mark, reset returns
// to the start.
void myReader::mark(int /*readlimit*/) { posMark = posRead; }

void myReader::reset() { posRead = posMark; }

void myReader::close() {
  buffer.clear();
  buffer.shrink_to_fit();
  closed_ = true;
}

std::vector<uint8_t> myReader::convertSbyteToByte(const std::vector<int8_t>& data) {
  return {data.begin(), data.end()};
}

}  // namespace CLIENT_NS
