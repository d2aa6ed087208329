#pragma once
// Not yet built: effect frame data. Only what the game data sets.
#include <cstdint>
#include <memory>
#include <vector>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class Image;
class myReader;

class EffectData {
 public:
  int ID = 0;
  std::shared_ptr<Image> img;
  std::vector<std::vector<int16_t>> anim_data;
  int typeData = 0;
  int width = 0;
  int height = 0;

  // Filled in with the effects.
  void readData(myReader& /*r*/) {}
  void readDataNewBoss(myReader& /*r*/, int /*kind*/) {}
};

}  // namespace CLIENT_NS
