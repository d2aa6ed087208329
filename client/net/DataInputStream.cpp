/*
 * Wraps a byte reader over a resource or a buffer, and loads a requested resource into a shared
 * slot when update runs.
 */
#include "client/net/DataInputStream.h"

#include "platform/GameError.h"
#include "platform/Resources.h"

namespace CLIENT_NS {

std::unique_ptr<DataInputStream> DataInputStream::istemp;

DataInputStream::DataInputStream(const std::string& path) : r(path) {}

DataInputStream::DataInputStream(std::vector<int8_t> data) : r(std::move(data)) {}

std::optional<DataInputStream> DataInputStream::getResourceAsStream(const std::string& path) {
  auto bytes = platform::Resources::readBytes(path);
  if (!bytes) return std::nullopt;
  return DataInputStream(std::vector<int8_t>(bytes->begin(), bytes->end()));
}

// Gives 0 to 255, or -1 at the end, so a 0xFF byte reads as 255.
int DataInputStream::read() {
  if (r.available() <= 0) return -1;
  return r.readUnsignedByte();
}

void DataInputStream::update() {
  if (status != 2) return;
  auto stream = getResourceAsStream(filenametemp);
  // A failed load leaves null here, and the status still returns to 0.
  istemp = stream ? std::make_unique<DataInputStream>(std::move(*stream)) : nullptr;
  status = 0;
}

}  // namespace CLIENT_NS
