#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/core/Tab.h"
#include "client/net/myReader.h"

namespace CLIENT_NS {

// A byte-resource reader for the record store and the resource loaders.
class DataInputStream {
 public:
  myReader r;

  // The byte resource at path; GameError when it is missing.
  explicit DataInputStream(const std::string& path);
  explicit DataInputStream(std::vector<int8_t> data);

  // A stream over the resource, or nothing when it is missing or unreadable.
  static std::optional<DataInputStream> getResourceAsStream(const std::string& path);

  // Next byte as 0..255, or -1 at the end.
  int read();
  int8_t readByte() { return r.readByte(); }
  int16_t readShort() { return r.readShort(); }
  int32_t readInt() { return r.readInt(); }
  int64_t readLong() { return r.readLong(); }
  bool readBoolean() { return r.readBoolean(); }
  std::string readUTF() { return r.readUTF(); }
  int readUnsignedByte() { return r.readUnsignedByte(); }
  int readUnsignedShort() { return r.readUnsignedShort(); }
  // Fill data completely; GameError when fewer bytes remain.
  int read(std::vector<int8_t>& data) { return r.read(data); }
  void readFully(std::vector<int8_t>& data) { r.read(data); }
  int available() const { return r.available(); }
  void close() { r.close(); }
  void Close() { close(); }

  // Hand-off slot for opening a resource on the main thread for another
  // thread; the logic tick serves a request (status 2) through update().
  static std::unique_ptr<DataInputStream> istemp;
  static inline int status = 0;
  static inline std::string filenametemp;
  static void update();
};

}  // namespace CLIENT_NS
