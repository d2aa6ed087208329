#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "client/core/Tab.h"
#include "client/net/myReader.h"
#include "client/net/myWriter.h"

namespace CLIENT_NS {

// One protocol message: a command byte with a payload reader (received) or a
// payload writer (being built).
class Message {
 public:
  int8_t command = 0;

  Message();
  explicit Message(int command);
  explicit Message(int8_t command);
  // A received message reading data.
  Message(int8_t command, std::vector<int8_t> data);

  // GameError when the message has no reader (or no writer).
  myReader& reader();
  myWriter& writer();
  bool hasReader() const { return dis.has_value(); }

  // The payload written so far; empty when nothing was written.
  std::vector<int8_t> getData() const;
  // Reads four bytes, as readInt.
  int32_t readInt3Byte();
  void cleanup() {}

 private:
  std::optional<myReader> dis;
  std::optional<myWriter> dos;
};

}  // namespace CLIENT_NS
