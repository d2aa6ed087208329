/*
 * Forwards each write to its myWriter, so how a field is encoded is decided there and nothing is
 * added around it. Bytes gather in call order, and toByteArray returns them by value without
 * ending the stream.
 */
#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "client/core/Tab.h"
#include "client/net/myWriter.h"

namespace CLIENT_NS {

// A byte writer for the record store and the image caches.
class DataOutputStream {
 public:
  myWriter w;

  void writeByte(int8_t value) { w.writeByte(value); }
  void writeShort(int16_t value) { w.writeShort(value); }
  void writeInt(int32_t value) { w.writeInt(value); }
  void writeBoolean(bool value) { w.writeBoolean(value); }
  void writeUTF(std::string_view text) { w.writeUTF(text); }
  void write(std::span<const int8_t> data) { w.write(data); }
  std::vector<int8_t> toByteArray() const { return w.getData(); }
  void close() { w.close(); }
};

}  // namespace CLIENT_NS
