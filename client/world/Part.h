#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "client/core/Tab.h"
#include "client/world/PartImage.h"

namespace CLIENT_NS {

// A body part of the part table (record "ZQ_part"): its kind and one picture
// per picture slot (docs/data-formats.md, "ZQ_part").
class Part {
 public:
  static constexpr int TYPE_HEAD = 0;
  static constexpr int TYPE_LEG = 1;
  static constexpr int TYPE_BODY = 2;
  static constexpr int TYPE_BAG = 3;

  int type = 0;
  std::vector<PartImage> pi;

  Part() = default;
  explicit Part(int type) : type(type) {}

  // Reads a whole part table; GameError on a short table, a negative count
  // or a count larger than what is left.
  static std::vector<std::shared_ptr<Part>> readParts(std::span<const int8_t> data);
};

}  // namespace CLIENT_NS
