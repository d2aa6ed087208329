/*
 * Builds a message body in a buffer that is kept larger than its content: posWrite counts the
 * bytes written and lenght the bytes allocated. Numbers go through put, high byte first, and
 * blocks through the span form of writeSByte; both call ensure before touching the buffer. getData
 * copies out just the written part.
 */
#include "client/net/myWriter.h"

#include <algorithm>
#include <limits>

#include "platform/GameError.h"
#include "client/net/Utf8.h"

namespace CLIENT_NS {

namespace {
constexpr int kInitialCapacity = 2048;
constexpr int kGrowth = 1024;
constexpr size_t kMaxField = 0xFFFF;
}  // namespace

myWriter::myWriter() : buffer(kInitialCapacity), lenght(kInitialCapacity) {}

void myWriter::ensure(size_t k) {
  if (static_cast<size_t>(posWrite) + k <= static_cast<size_t>(lenght)) return;
  // Adds spare room beyond the request so that small writes seldom reallocate: a full 2048-byte
  // buffer needing 4 more grows to 3076. The int limit holds because posWrite and lenght are ints.
  // After close this starts again from 0.
  const size_t grown = static_cast<size_t>(lenght) + kGrowth + k;
  if (grown > static_cast<size_t>(std::numeric_limits<int>::max())) throw GameError("writer too large");
  buffer.resize(grown);
  lenght = static_cast<int>(grown);
}

void myWriter::put(uint64_t value, int bytes) {
  ensure(static_cast<size_t>(bytes));
  // Highest byte first: 0x0102 in two bytes is stored as 01, 02.
  for (int i = bytes - 1; i >= 0; --i) buffer[posWrite++] = static_cast<int8_t>(value >> (8 * i));
}

void myWriter::writeSByte(int8_t value) { put(static_cast<uint8_t>(value), 1); }

void myWriter::writeShort(int16_t value) { put(static_cast<uint16_t>(value), 2); }

void myWriter::writeInt(int32_t value) { put(static_cast<uint32_t>(value), 4); }

void myWriter::writeLong(int64_t value) { put(static_cast<uint64_t>(value), 8); }

void myWriter::writeChar(char16_t value) {
  writeSByte(0);
  writeSByte(static_cast<int8_t>(value & 0xFF));
}

void myWriter::writeUTF(std::string_view text) {
  if (text.size() > kMaxField) throw GameError("text too long for its length field: " + std::to_string(text.size()));
  // The narrowing to 16 bits keeps the bit pattern, so 40000 goes out as 0x9C40 and reads back
  // correctly as an unsigned short. An oversized text is refused before any byte is written.
  writeShort(static_cast<int>(text.size()));
  writeSByte(std::span(reinterpret_cast<const int8_t*>(text.data()), text.size()));
}

void myWriter::writeString(std::string_view text) {
  // The count is in UTF-16 units, so a character outside the basic plane counts as two and sends
  // two bytes. Characters above U+00FF lose their high byte.
  const std::u16string units = Utf8::toUtf16(text);
  if (units.size() > kMaxField) throw GameError("text too long for its length field: " + std::to_string(units.size()));
  writeShort(static_cast<int>(units.size()));
  ensure(units.size());
  for (char16_t c : units) buffer[posWrite++] = static_cast<int8_t>(c & 0xFF);
}

void myWriter::writeSByte(std::span<const int8_t> data) {
  // Must come before buffer.begin() is taken, because growing may move the storage.
  ensure(data.size());
  std::copy(data.begin(), data.end(), buffer.begin() + posWrite);
  posWrite += static_cast<int>(data.size());
}

void myWriter::writeUnsignedByte(std::span<const uint8_t> data) {
  writeSByte(std::span(reinterpret_cast<const int8_t*>(data.data()), data.size()));
}

void myWriter::write(std::span<const int8_t> data, int off, int len) {
  // subspan does not check its range, so a bad one has to be stopped here.
  if (off < 0 || len < 0 || static_cast<size_t>(off) + static_cast<size_t>(len) > data.size()) {
    throw GameError("bad range for write");
  }
  writeSByte(data.subspan(static_cast<size_t>(off), static_cast<size_t>(len)));
}

std::vector<int8_t> myWriter::getData() const {
  if (posWrite <= 0) return {};
  return {buffer.begin(), buffer.begin() + posWrite};
}

void myWriter::close() {
  buffer.clear();
  buffer.shrink_to_fit();
  posWrite = 0;
  lenght = 0;
}

}  // namespace CLIENT_NS
