#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// A read cursor over a byte array: big-endian numbers, UTF-8 texts with a
// 2-byte length. Every read past the end or with a bad length raises
// GameError; nothing is read outside the buffer.
class myReader {
 public:
  myReader() = default;
  explicit myReader(std::vector<int8_t> data);
  // The byte resource at path; GameError when it is missing.
  explicit myReader(const std::string& path);

  int8_t readSByte();
  int8_t readByte() { return readSByte(); }
  int8_t readsbyte() { return readSByte(); }
  int readUnsignedByte();
  int16_t readShort();
  int readUnsignedShort();
  int32_t readInt();
  int64_t readLong();
  bool readBool();
  bool readBoolean() { return readBool(); }
  std::string readUTF();
  std::string readStringUTF() { return readUTF(); }
  std::string readString() { return readUTF(); }

  // The next byte as a signed value, or -1 at the end.
  int read();
  // Fills data; GameError when fewer bytes remain.
  int read(std::vector<int8_t>& data);
  int read(std::vector<int8_t>& data, int off, int len);
  // Fills data only when that many bytes remain; otherwise reads nothing.
  void readFully(std::vector<int8_t>& data);

  int available() const;
  // A count read from the payload: GameError when it is negative or when n
  // entries of at least minEntryBytes each cannot fit in what is left.
  void checkCount(int n, int minEntryBytes, const char* what) const;
  // An int length, then that many bytes; GameError for a negative length
  // or one longer than what is left.
  std::vector<int8_t> readByteArray(const char* what);
  void mark(int readlimit);
  void reset();
  void close();
  void Close() { close(); }
  bool isClosed() const { return closed_; }
  int position() const { return posRead; }

  static std::vector<uint8_t> convertSbyteToByte(const std::vector<int8_t>& data);
  static uint8_t convertSbyteToByte(int8_t value) { return static_cast<uint8_t>(value); }

 private:
  // Takes n bytes as one unsigned big-endian value.
  uint64_t takeBigEndian(int n);
  void require(int n, const char* what) const;

  std::vector<int8_t> buffer;
  int posRead = 0;  // next byte to read
  int posMark = 0;  // saved by mark
  bool closed_ = false;
};

}  // namespace CLIENT_NS
