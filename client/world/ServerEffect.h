#pragma once
// Not yet built: effects ordered by the server. Only the calls of the world
// objects; they show nothing yet. Filled in with the effects.
#include <memory>

#include "client/core/Tab.h"

namespace CLIENT_NS {

class Char;
class Mob;

class ServerEffect {
 public:
  static void addServerEffect(int, int, int, int) {}
  static void addServerEffect(int, int, int, int, int) {}
  static void addServerEffect(int, const std::shared_ptr<Mob>&, int) {}
  static void addServerEffect(int, const std::shared_ptr<Char>&, int) {}
  static void addServerEffect(int, const std::shared_ptr<Char>&, int, int) {}
};

}  // namespace CLIENT_NS
