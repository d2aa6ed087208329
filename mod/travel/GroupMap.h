#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// One destination group of the travel menu: its captions (one per client
// language: Vietnamese, English, Indonesian) and its maps. Copies of a group
// share its map list.
struct GroupMap {
  std::vector<std::string> names;
  std::shared_ptr<std::vector<int32_t>> maps = std::make_shared<std::vector<int32_t>>();
};

}  // namespace CLIENT_NS
