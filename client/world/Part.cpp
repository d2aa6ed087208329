/*
 * Decodes the binary part table into shared Part objects, checking each count against the bytes
 * left before it sizes a vector.
 */
#include "client/world/Part.h"

#include <string>

#include "platform/GameError.h"
#include "client/net/myReader.h"

namespace CLIENT_NS {

std::vector<std::shared_ptr<Part>> Part::readParts(std::span<const int8_t> data) {
  myReader r(std::vector<int8_t>(data.begin(), data.end()));
  const int n = r.readShort();
  // A part takes at least 2 bytes, its type and picture count, so a count of 10 needs 20 bytes
  // left.
  if (n < 0 || n * 2 > r.available()) throw GameError("bad part count " + std::to_string(n));
  std::vector<std::shared_ptr<Part>> parts;
  parts.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    auto part = std::make_shared<Part>(r.readByte());
    const int k = r.readUnsignedByte();
    // A picture takes 4 bytes: a short id and two signed offsets.
    if (k * 4 > r.available()) {
      throw GameError("bad picture count " + std::to_string(k) + " in part " + std::to_string(i));
    }
    part->pi.resize(static_cast<size_t>(k));
    for (auto& p : part->pi) {
      p.id = r.readShort();
      p.dx = r.readByte();
      p.dy = r.readByte();
    }
    parts.push_back(std::move(part));
  }
  return parts;
}

}  // namespace CLIENT_NS
