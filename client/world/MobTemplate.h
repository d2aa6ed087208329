#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "client/core/Tab.h"
#include "client/world/EffectData.h"

namespace CLIENT_NS {

// One monster kind of the map set; data holds its frames once loaded.
class MobTemplate {
 public:
  int mobTemplateId = 0;
  int8_t rangeMove = 0;
  int8_t speed = 0;
  int8_t type = 0;  // movement type (Mob::TYPE_*)
  int hp = 0;
  std::string name;
  std::shared_ptr<EffectData> data;
  int8_t dartType = 0;
};

}  // namespace CLIENT_NS
