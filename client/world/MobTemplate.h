#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class EffectData;

// One monster kind of the map set; its animation data comes on demand.
class MobTemplate {
 public:
  int8_t mobTemplateId = 0;
  int8_t rangeMove = 0;
  int8_t speed = 0;
  int8_t type = 0;
  int hp = 0;
  std::string name;
  // Null until the server sends the template's images.
  std::shared_ptr<EffectData> data;
  int8_t dartType = 0;
};

}  // namespace CLIENT_NS
