#pragma once
#include <cstdint>
#include <vector>

#include "client/core/Tab.h"

namespace CLIENT_NS {

// One dart of the game data (record "ZQ_dart"): the small-image frames of
// its head and tail and the dart painter's motion and tail parameters, kept
// as sent.
class DartInfo {
 public:
  int16_t id = 0;
  int16_t nUpdate = 0;
  int16_t va = 0;
  int16_t xdPercent = 0;
  // Frame lists of small-image ids.
  std::vector<std::vector<int16_t>> head, headBorder;
  std::vector<int16_t> tail, tailBorder, xd1, xd2;
};

}  // namespace CLIENT_NS
