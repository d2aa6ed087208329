#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// A growing byte buffer: big-endian numbers, UTF-8 texts with a 2-byte length.
class myWriter {
 public:
  myWriter();

  void writeSByte(int8_t value);
  void writeByte(int8_t value) { writeSByte(value); }
  void writeByte(int value) { writeSByte(static_cast<int8_t>(value)); }
  void writeUnsignedByte(uint8_t value) { writeSByte(static_cast<int8_t>(value)); }
  void write(int8_t value) { writeSByte(value); }
  void writeShort(int16_t value);
  void writeShort(int value) { writeShort(static_cast<int16_t>(value)); }
  void writeUnsignedShort(uint16_t value) { writeShort(static_cast<int16_t>(value)); }
  void writeInt(int32_t value);
  void writeLong(int64_t value);
  void writeBoolean(bool value) { writeSByte(value ? 1 : 0); }
  void writeBool(bool value) { writeBoolean(value); }
  // A zero byte, then the character's low byte.
  void writeChar(char16_t value);
  // The text's UTF-8 bytes after their 2-byte count; GameError above 65535
  // bytes, which the length field cannot hold.
  void writeUTF(std::string_view text);
  // The 2-byte count of UTF-16 characters, then the low byte of each.
  void writeString(std::string_view text);

  void writeSByte(std::span<const int8_t> data);
  void write(std::span<const int8_t> data) { writeSByte(data); }
  void writeUnsignedByte(std::span<const uint8_t> data);
  void write(std::span<const int8_t> data, int off, int len);

  // Exactly the bytes written; empty when nothing was written.
  std::vector<int8_t> getData() const;
  void close();
  void Close() { close(); }
  int size() const { return posWrite; }
  int capacity() const { return lenght; }

 private:
  void ensure(size_t k);
  void put(uint64_t value, int bytes);

  std::vector<int8_t> buffer;
  int posWrite = 0;  // bytes written
  int lenght = 0;    // capacity
};

}  // namespace CLIENT_NS
