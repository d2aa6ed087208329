#pragma once
// Not yet built: darts thrown by monsters. Only the start of one; it shows
// nothing yet. Filled in with the effects.
#include <memory>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class Char;

class MonsterDart {
 public:
  static void addMonsterDart(int, int, bool, int, int, const std::shared_ptr<Char>&, int) {}
};

}  // namespace CLIENT_NS
