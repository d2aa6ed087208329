#pragma once
#include <cstdint>
#include <span>

namespace scripted {

// Where the scripted world's frames for one client go: the connection, which
// frames them and puts them on the wire.
class FrameSink {
 public:
  virtual ~FrameSink() = default;
  virtual void send(int8_t command, std::span<const uint8_t> payload) = 0;
};

}  // namespace scripted
